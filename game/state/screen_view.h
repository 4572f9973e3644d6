#pragma once

// How the modules below the screens find what they see of one: the game object and the touch
// surfaces hold screens by handles of any kind, and each view (FieldScreen, SubScreen,
// TouchScreen) is found behind such a handle by its own Of.

#include "library/core/object.h"

namespace marrowtide::main {

// The view `View` of the screen that `screen` holds, or null when it holds none or that screen
// is not one; `screen` is any handle, so the caller needs no more of the screen than its name.
template <typename View, typename Handle>
Ptr<View> ScreenViewOf(const Handle& screen) {
  Ptr<Object> object(screen.GetObject());
  return Is<View>(object) ? Cast<View>(object) : nullptr;
}

}  // namespace marrowtide::main
