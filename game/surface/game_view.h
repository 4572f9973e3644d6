#pragma once

// The game's main touch surface, the square play area that every screen of the game registers
// its touch areas on while it draws. A touch area carries a component kind (`ID_`) and a value;
// a value with a kind (`VALUE_`, bits 16 and up) is handed to the top screen as a touch value,
// a value without one stands for a key.

#include <cstdint>

#include "library/core/object.h"
#include "library/input/touch/surface_base.h"

namespace selka::tessel::ui {
class Graphics;
class Seb;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class TouchComponent;
class TouchEvent;
class TouchOption;
}  // namespace selka::tessel::surface

namespace marrowtide::surface {

class TouchEffect;

class GameView : public selka::tessel::surface::SurfaceBase {
 public:
  // Touch-value kinds: kind number n is n × 65536.
  static constexpr int32_t VALUE_KEY = 1 << 16;
  static constexpr int32_t VALUE_SELECT = 2 << 16;
  static constexpr int32_t VALUE_SELMENU = 3 << 16;
  static constexpr int32_t VALUE_SCROLL = 4 << 16;
  static constexpr int32_t VALUE_BUILDCATEGORY = 5 << 16;
  static constexpr int32_t VALUE_QUALITY = 6 << 16;
  static constexpr int32_t VALUE_GAMESPEED = 7 << 16;
  static constexpr int32_t VALUE_BGM_VOLUME = 8 << 16;
  static constexpr int32_t VALUE_SE_VOLUME = 9 << 16;
  static constexpr int32_t VALUE_CURRENCY = 10 << 16;
  static constexpr int32_t VALUE_ORIENTATION = 11 << 16;
  static constexpr int32_t VALUE_SELECT_X = 12 << 16;
  static constexpr int32_t VALUE_SELECT_Y = 13 << 16;
  static constexpr int32_t VALUE_1 = 14 << 16;
  static constexpr int32_t VALUE_2 = 15 << 16;
  static constexpr int32_t VALUE_3 = 16 << 16;
  static constexpr int32_t VALUE_4 = 17 << 16;
  static constexpr int32_t VALUE_5 = 18 << 16;
  static constexpr int32_t VALUE_6 = 19 << 16;
  static constexpr int32_t VALUE_7 = 20 << 16;
  static constexpr int32_t VALUE_RESLUT = 21 << 16;
  static constexpr int32_t VALUE_FOCUS = 22 << 16;
  static constexpr int32_t VALUE_MODE = 23 << 16;
  static constexpr int32_t VALUE_TAB = 24 << 16;
  static constexpr int32_t VALUE_PAGE = 25 << 16;
  static constexpr int32_t VALUE_WHARF_DEST_SELECT = 26 << 16;
  static constexpr int32_t VALUE_EDIT_FORCE = 27 << 16;
  static constexpr int32_t VALUE_SHIP_STOREY = 28 << 16;
  static constexpr int32_t VALUE_SUGOROKU_ITEM = 29 << 16;
  static constexpr int32_t VALUE_POWERUP = 30 << 16;
  static constexpr int32_t VALUE_SHORTCUT = 31 << 16;
  static constexpr int32_t VALUE_8 = 32 << 16;
  static constexpr int32_t VALUE_SAVE_SLOT = 33 << 16;
  static constexpr int32_t VALUE_WEEKLY_BONUS = 34 << 16;
  static constexpr int32_t VALUE_VIEW_MODE = 35 << 16;
  static constexpr int32_t VALUE_HIGH_SPEED = 36 << 16;
  static constexpr int32_t VALUE_CHECK_BOX = 37 << 16;
  static constexpr int32_t VALUE_EDIT_EQUIP = 38 << 16;
  static constexpr int32_t VALUE_MOVIE = 39 << 16;
  static constexpr int32_t VALUE_BUILDCATEGORY_LEFT = 40 << 16;
  static constexpr int32_t VALUE_BUILDCATEGORY_RIGHT = 41 << 16;
  // The kind bits of a touch value.
  static constexpr int32_t VALUE_KIND_MASK = static_cast<int32_t>(0xFFFF0000);

  // Component kinds of the touch areas.
  static constexpr int32_t ID_TITLEMENU = 0;
  static constexpr int32_t ID_DLGPAGE = 1;
  static constexpr int32_t ID_DLGSEL = 3;
  static constexpr int32_t ID_KEYCLICK = 4;
  static constexpr int32_t ID_SUBMENU = 9;
  static constexpr int32_t ID_SLIST = 11;
  static constexpr int32_t ID_VSCROLLBAR = 12;
  static constexpr int32_t ID_CAMERA = 17;
  static constexpr int32_t ID_ARROW = 18;
  static constexpr int32_t ID_ARROWPRESS = 23;
  static constexpr int32_t ID_ARROW_UD_PRESS = 28;
  static constexpr int32_t ID_ENTER = 31;
  static constexpr int32_t ID_EXT_BUTTON = 32;
  static constexpr int32_t ID_DRUG_CLICK = 33;
  static constexpr int32_t ID_UP = 34;
  static constexpr int32_t ID_DRUG_SEL = 35;
  static constexpr int32_t ID_SCROLL_SUB = 36;
  static constexpr int32_t ID_HSCROLLBAR = 37;

  GameView();

  // The single surface, made on first use.
  static Ptr<GameView> GetInstance();

  // The logical size that every screen lays out against.
  int32_t GetGameWidth() override;
  int32_t GetGameHeight() override;
  // The width of one side soft-key column: 0 unless the pad lies over the game or `force`.
  int32_t GetSideSoftWidth(bool force);

  // Registration on the single surface, in the origin of `g`.
  static Ptr<selka::tessel::surface::TouchComponent> AddTouch(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
      int32_t value, Ptr<selka::tessel::surface::TouchOption> opt = nullptr);
  // An area sized to a sprite frame at (x, y), drawn as an arrow for the arrow kinds.
  static Ptr<selka::tessel::surface::TouchComponent> AddTouch(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y,
      Ptr<selka::tessel::ui::Seb> seb, int32_t frame, int32_t value,
      Ptr<selka::tessel::surface::TouchOption> opt = nullptr);

  // Starts a touch effect; the caller sets its argument and speed.
  Ptr<TouchEffect> AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                             Ptr<selka::tessel::surface::TouchComponent> c);
  // Whether the extra button `keyID` was clicked since the last question.
  bool IsClickExtButton(int32_t keyID);

  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> evt) override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  bool IsGameSurface() override { return true; }
  void RotateClear() override;
};

}  // namespace marrowtide::surface
