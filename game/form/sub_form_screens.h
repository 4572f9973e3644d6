#pragma once

// The screen table: what the sub-screen framework knows of each screen type, one row a type. The
// framework fills the rows of its own small screens; each family of screens fills its rows in its
// register call, which the game's start-up makes. Apart from the sub-screen class itself, this is
// all a register call or a test that refills the table needs to see.

#include <cstdint>

#include "game/ids/soft_labels.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace selka::tessel::surface {
class TouchEvent;
}

namespace marrowtide::form {

class SubForm;

// What the framework needs to know of one screen type: how it looks to the rest of the stack
// (its soft keys, whether it is a menu, where its window stands) and its operations in each step.
// A null operation means that the framework does nothing in that step for the type (no set-up,
// an update that returns true, no drawing, touches passed on). Rows are written with designated
// initialisers, in the order of the fields.
struct SubFormScreen {
  using Graphics = selka::tessel::ui::Graphics;
  using TouchEvent = selka::tessel::surface::TouchEvent;
  using SoftLabels = main::SoftLabels;

  // Where a window moves on a bezel-less screen whose bottom inset matters: up by half the
  // inset, not at all, up by the whole inset (the tall lists) or down by half of it.
  enum class Inset : int8_t { RaiseHalf, Stay, RaiseWhole, LowerHalf };

  // The soft-key labels, left and right, as SOFT_ indices of the game's label table.
  int32_t softLeft = SoftLabels::SOFT_NONE;
  int32_t softRight = SoftLabels::SOFT_NONE;
  // A menu screen: the screens under a stack of menus stay drawn, and the pad and the game view
  // treat the screen as a menu.
  bool menu = false;
  // The left and right keys work a command menu on this screen, or on a screen just over it:
  // right chooses the entry, left backs out (the main menu and the menus it opens).
  bool menuSideKeys = false;
  Inset inset = Inset::RaiseHalf;
  // True when a change to `step` keeps the keys of the frame; by default the two updates after
  // any step change see no key, so that a key pressed for one step never acts on the next.
  bool (*keepsKeys)(int32_t step) = nullptr;
  // Closing over the game screen's build state leaves the field to the build (the building
  // screen); every other screen asks the game screen to draw its field again.
  bool keepsBuildField = false;
  // What the touch surfaces treat apart: the main menu, to which a tap on one of its items goes
  // back from a sub-menu open over it; the quest's clearing, whose select button repeats while
  // held, as the arrows do; a battle view, net or quest, which the mouse wheel scrolls across.
  enum class Role : int8_t { Plain, MainMenu, QuestClear, BattleView };
  Role role = Role::Plain;

  // The type-specific set-up of `Init`, before the soft labels are set.
  void (*init)(Ptr<SubForm> form) = nullptr;
  // The frame step; `flag` is false for a screen embedded in another one. Returns the
  // frame-loop result: false asks for another update in the same frame.
  bool (*step)(Ptr<SubForm> form, bool flag) = nullptr;
  // The drawing; `current` is false when another screen draws this one embedded.
  void (*draw)(Ptr<SubForm> form, Ptr<Graphics> g, bool current) = nullptr;
  // The type's own touch handling after the drag areas; true lets the surface's generic
  // handling run afterwards.
  bool (*touch)(Ptr<SubForm> form, Ptr<TouchEvent> e) = nullptr;
  // The worker thread's body. It may throw: the thread then records the failure.
  void (*worker)(Ptr<SubForm> form) = nullptr;
  // A touch value that the type handles itself, before the kinds that every sub-screen knows;
  // `type` is the kind shifted left by 16. True when it was handled.
  bool (*touchValue)(Ptr<SubForm> form, int32_t type, int32_t value) = nullptr;
  // After a touch chose another tab; `oldTab` is the one shown before.
  void (*tabChanged)(Ptr<SubForm> form, int32_t oldTab) = nullptr;
  // A camera with limits of its own; by default each offset is kept in 0 … value.
  void (*camera)(Ptr<SubForm> form, float x, float y, int32_t value) = nullptr;
  // The type's own release in `Finish`, after the NEW marks of the shared lists.
  void (*finish)(Ptr<SubForm> form) = nullptr;
};

// The table of screen types, indexed by type. The framework's own rows are there from the first
// use; the features fill theirs through the one call list of the game's start-up. Nothing fills
// a row from a static initialiser.
class SubFormScreens {
 public:
  // What a shortcut icon on the sub-screen `form` does for `value`, one of the SHORTCUT_ ids of
  // the game object: it leaves the screen for the place that the icon names.
  using Shortcut = void (*)(Ptr<SubForm> form, int32_t value);

  // Replaces the row of `type`. Raises IllegalArgumentException outside 0 … TYPE_COUNT − 1.
  static void Set(int32_t type, const SubFormScreen& row);
  // The row of `type`, or null when no screen of that type has been built.
  static const SubFormScreen* Find(int32_t type);
  // The targets of the shortcut icons, which belong to the screens they open.
  static void SetShortcuts(Shortcut open);
  static Shortcut Shortcuts();
  // Forgets every row but the framework's, and the shortcut targets (tests that fill their own).
  static void Reset();
};

}  // namespace marrowtide::form
