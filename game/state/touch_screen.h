#pragma once

// A game screen as the touch surface sees it: the screen on top looks at every touch first. The
// screen framework implements it; Of finds it behind any handle to a screen.

#include "game/state/screen_view.h"
#include "library/core/object.h"

namespace selka::tessel::surface {
class TouchEvent;
}

namespace marrowtide::main {

class TouchScreen {
 public:
  virtual ~TouchScreen() = default;

  // The game screen that `screen` holds, or null when it holds none.
  template <typename Handle>
  static Ptr<TouchScreen> Of(const Handle& screen) {
    return ScreenViewOf<TouchScreen>(screen);
  }

  // False when the screen handled the event itself.
  virtual bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) = 0;
};

}  // namespace marrowtide::main
