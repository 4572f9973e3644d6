#pragma once

// An in-game web page: the platform's web view over the game, or the editor's dialog program.

#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui {

class WebBox : public Object {
 public:
  // The web boxes made so far, in order.
  static std::vector<Ref<WebBox>> WebList;

  // The platform's web view rather than the editor's program.
  bool IsEmbedded();
  bool IsFullscreen();
  bool IsDisposed();
  void Back();
};

}  // namespace selka::tessel::ui
