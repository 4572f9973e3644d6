#pragma once

// What the game object and the touch surfaces ask of a sub-screen, which ranks above them:
// whether it is a menu, whether it is one of the few kinds that they treat apart, and the menu it
// has open. The sub-screen framework implements it; Of finds it behind any handle to a screen.

#include "game/state/screen_view.h"
#include "library/core/object.h"

namespace selka::tessel::surface {
class TouchValueAccessor;
}

namespace marrowtide::main {

class SubScreen {
 public:
  virtual ~SubScreen() = default;

  // The sub-screen that `screen` holds, or null when it holds none; `screen` is any handle, so
  // the caller needs no more of the sub-screen than its name.
  template <typename Handle>
  static Ptr<SubScreen> Of(const Handle& screen) {
    return ScreenViewOf<SubScreen>(screen);
  }

  // A menu screen by its row.
  virtual bool IsMenu() const = 0;
  // The main menu, from which the other menus open.
  virtual bool IsMainMenu() const = 0;
  // The quest's clearing, whose select button repeats while held, as the arrows do.
  virtual bool IsQuestClear() const = 0;
  // A battle view, net or quest, which the mouse wheel scrolls across.
  virtual bool IsBattleView() const = 0;
  // The menu open over the screen, which keeps the same touch values as the screen, or null.
  virtual Ptr<selka::tessel::surface::TouchValueAccessor> GetOpenMenu() const = 0;
};

}  // namespace marrowtide::main
