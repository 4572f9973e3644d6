#pragma once

// The platform's text-entry panel while it is open.

#include "library/core/core.h"

namespace selka::tessel::ui {

class FepPanel : public Object {
 public:
  // The open panel, none when closed.
  static Ptr<FepPanel> Current();
  // True when the panel closed, its text taken and its button action done.
  bool Update();
};

}  // namespace selka::tessel::ui
