#pragma once

// The game's local notifications.

#include "library/core/core.h"

namespace selka::tessel::native {

class NotifyManager : public Object {
 public:
  // None until created.
  static Ptr<NotifyManager> Instance();
  void DoNotify();
  void DoCancel();
  void UpdateValues();
};

}  // namespace selka::tessel::native
