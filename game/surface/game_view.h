#pragma once

// The game's main touch surface, the square play area that every screen of the game registers
// its touch areas on while it draws. A touch area carries a component kind (`ID_`) and a value;
// a value with a kind (`VALUE_`, bits 16 and up) is handed to the top screen as a touch value,
// a value without one stands for a key.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ext/game_surface.h"
#include "library/core/object.h"
#include "library/input/keys.h"
#include "library/input/touch/surface_base.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Font;
class Graphics;
class Image;
class Seb;
}  // namespace selka::tessel::ui
namespace selka::tessel::util {
class JarInflater;
}
namespace selka::tessel::surface {
class TouchValueAccessor;
class TouchComponent;
class TouchEvent;
class TouchOption;
}  // namespace selka::tessel::surface

namespace marrowtide::surface {

class TouchEffect;

// The key ids (KEYID_1, KEYID_SELECT, ...) are the canvas's, from KeyBits.
class GameView : public selka::tessel::surface::SurfaceBase,
                 public ext::util::GameSurface,
                 public selka::tessel::ui::KeyBits {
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
  static constexpr int32_t ID_DLGCMD = 2;
  static constexpr int32_t ID_DLGSEL = 3;
  static constexpr int32_t ID_KEYCLICK = 4;
  static constexpr int32_t ID_KEYPRESS = 5;
  static constexpr int32_t ID_KEYDOWN = 6;
  static constexpr int32_t ID_KEYUP = 7;
  static constexpr int32_t ID_MAINMENU = 8;
  static constexpr int32_t ID_SUBMENU = 9;
  static constexpr int32_t ID_LIST = 10;
  static constexpr int32_t ID_SLIST = 11;
  static constexpr int32_t ID_VSCROLLBAR = 12;
  static constexpr int32_t ID_VSCROLLBTN = 13;
  static constexpr int32_t ID_VSCROLLBAR2 = 14;
  static constexpr int32_t ID_VSCROLLBAR3 = 15;
  static constexpr int32_t ID_UNMARKER = 16;
  static constexpr int32_t ID_CAMERA = 17;
  static constexpr int32_t ID_ARROW = 18;
  static constexpr int32_t ID_TRACKBAR = 19;
  static constexpr int32_t ID_PLUS = 20;
  static constexpr int32_t ID_MINUS = 21;
  static constexpr int32_t ID_OVER = 22;
  static constexpr int32_t ID_ARROWPRESS = 23;
  static constexpr int32_t ID_ARROWPRESS_L = 24;
  static constexpr int32_t ID_ARROWPRESS_R = 25;
  static constexpr int32_t ID_NOTES = 26;
  static constexpr int32_t ID_ARROW_UD = 27;
  static constexpr int32_t ID_ARROW_UD_PRESS = 28;
  static constexpr int32_t ID_SIDE_KEY = 29;
  static constexpr int32_t ID_SIDE_PAD_OPEN = 30;
  static constexpr int32_t ID_ENTER = 31;
  static constexpr int32_t ID_EXT_BUTTON = 32;
  static constexpr int32_t ID_DRUG_CLICK = 33;
  static constexpr int32_t ID_UP = 34;
  static constexpr int32_t ID_DRUG_SEL = 35;
  // 36 and 37 are GameSurface's ID_SCROLL_SUB and ID_HSCROLLBAR.
  static constexpr int32_t ID_DRUG_SEL2 = 38;
  static constexpr int32_t ID_COUNT = 39;

  // The columns of a touch-parameter row: extra margins, overlap splitting, screen clamp.
  static constexpr int32_t TPARAM_LEFT = 0;
  static constexpr int32_t TPARAM_RIGHT = 1;
  static constexpr int32_t TPARAM_TOP = 2;
  static constexpr int32_t TPARAM_BOTTOM = 3;
  static constexpr int32_t TPARAM_COLLISION = 4;
  static constexpr int32_t TPARAM_SCREEN = 5;
  static const int32_t TOUCHPARAMS[ID_COUNT][6];

  // The surface's small texture set: image index, drawing offset from the given point and source
  // rectangle, in the nominal pixels of the image (IMAGE_WIDTH wide). Names ending in _L are the
  // pressed forms.
  static constexpr int32_t T_IMG = 0;
  static constexpr int32_t T_X = 1;
  static constexpr int32_t T_Y = 2;
  static constexpr int32_t T_U = 3;
  static constexpr int32_t T_V = 4;
  static constexpr int32_t T_W = 5;
  static constexpr int32_t T_H = 6;
  static constexpr int32_t TEX_LEFT_ARW = 0;
  static constexpr int32_t TEX_RIGHT_ARW = 1;
  static constexpr int32_t TEX_LEFT_ARW_L = 2;
  static constexpr int32_t TEX_RIGHT_ARW_L = 3;
  static constexpr int32_t TEX_MINUS = 4;
  static constexpr int32_t TEX_PLUS = 5;
  static constexpr int32_t TEX_MINUS_L = 6;
  static constexpr int32_t TEX_PLUS_L = 7;
  static constexpr int32_t TEX_MARKER_LEFT = 8;
  static constexpr int32_t TEX_MARKER_CENTER = 9;
  static constexpr int32_t TEX_MARKER_RIGHT = 10;
  static constexpr int32_t TEX_TRACK_BAR = 11;
  static constexpr int32_t TEX_NOTES = 12;
  static constexpr int32_t TEX_UP_ARW = 13;
  static constexpr int32_t TEX_DOWN_ARW = 14;
  static constexpr int32_t TEX_UP_ARW_L = 15;
  static constexpr int32_t TEX_DOWN_ARW_L = 16;
  static constexpr int32_t TEX_COUNT = 17;
  static constexpr int32_t TEXTURES[TEX_COUNT][7] = {
      {0, -5, -8, 0, 57, 15, 20},    {0, -4, -8, 15, 57, 15, 20},   {0, -9, -12, 31, 57, 20, 26},
      {0, -6, -12, 52, 57, 20, 26},  {0, -11, -11, 1, 85, 22, 21},  {0, -11, -11, 24, 85, 22, 21},
      {0, -14, -14, 47, 85, 28, 28}, {0, -14, -14, 76, 85, 28, 28}, {0, 0, 0, 70, 1, 7, 26},
      {0, 0, 0, 78, 1, 8, 26},       {0, 0, 0, 87, 1, 7, 26},       {0, -2, -13, 73, 57, 9, 23},
      {1, 0, 0, 0, 0, 63, 22},       {0, -8, -15, 0, 0, 20, 18},    {0, -8, 0, 0, 19, 20, 18},
      {0, -13, -15, 21, 0, 26, 19},  {0, -13, -4, 21, 20, 26, 19}};
  // The surface's pictures in the application archive, and their nominal widths.
  static constexpr std::u16string_view FILENAMES[2] = {u"buttoneffect.png", u"notes.png"};
  static constexpr int32_t IMAGE_WIDTH[2] = {128, 63};

  GameView();

  // The single surface, made on first use.
  static Ptr<GameView> GetInstance();
  // Takes the surface's pictures from the application archive; a missing one stays empty.
  static void Load(Ptr<selka::tessel::util::JarInflater> jar);

  // The logical size that every screen lays out against.
  int32_t GetGameWidth() override;
  int32_t GetGameHeight() override;
  bool IsTouched(int32_t id, int32_t value) override { return CheckTouch(id, value); }
  bool IsFirstTouched(int32_t id) override { return CheckFirstTouch(id); }
  // The one registration routine behind every `AddTouch`.
  Ptr<selka::tessel::surface::TouchComponent> AddTouchArea(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
      int32_t value, Ptr<selka::tessel::surface::TouchOption> opt) override;
  // The width of one side soft-key column: 0 unless the pad lies over the game or `force`.
  int32_t GetSideSoftWidth(bool force);

  // The height of one side soft key: 0 unless the pad lies over the game or `force`.
  int32_t GetSideSoftHeight(bool force);

  // Whether the pad lies over the game's sides.
  static bool IsSideMode();

  // A texture's drawing offset and size {x, y, w, h}, in a buffer shared by every call.
  static Array<float> GetImageRect(int32_t imgId);
  // Texture `imgId` at (x, y), at its drawn size or stretched to w × h.
  static void DrawImage(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t imgId);
  static void DrawScaledImage(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float w,
                              float h, int32_t imgId);
  // A vertical scroll bar (type 0 plain, 1 framed) for position `value` of a list whose last
  // position is `maximum`, `largeChange` items showing; returns {thumb top, thumb height} in a
  // buffer shared by every call, or null when the thumb would be under a pixel high.
  Array<int32_t> DrawVerticalScroll(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                    int32_t w, int32_t h, int32_t value, int32_t maximum,
                                    int32_t largeChange, bool touch, int32_t type);
  // Queues a frame drawn at the end of registration, over everything: {kind, x, y, w, h} in game
  // pixels from the surface's origin; the graphics scale is kept with it.
  void AddDelayPaintBuffer(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& paint);

  // A touch value from a kind (the small number or already shifted) and a 16-bit value.
  static int32_t Join(int32_t type, int32_t v);
  // The top screen's current value of the kind of `type`.
  static int32_t Get(int32_t type);
  static int32_t Get(Ptr<selka::tessel::surface::TouchValueAccessor> va, int32_t type);
  // Stores an area's value (kind and signed low half) in the top screen.
  static void Set(int32_t value, Ptr<selka::tessel::surface::TouchComponent> c);
  // Stores a whole int under the kind of `type` in the top screen.
  static void Set(int32_t type, int32_t value, Ptr<selka::tessel::surface::TouchComponent> c);
  static void Set(Ptr<selka::tessel::surface::TouchValueAccessor> va, int32_t type, int32_t value,
                  Ptr<selka::tessel::surface::TouchComponent> c);

  // Whether the rectangles overlap; touching edges count.
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                           int32_t w2, int32_t h2);

  static void ClearMarker();
  static bool CheckMarker(int32_t id, int32_t value);
  static bool CheckMarker(int64_t key);

  // Registration on the single surface, in the origin of `g`.
  static Ptr<selka::tessel::surface::TouchComponent> AddTouch(int32_t id, int32_t value = 0);
  static Ptr<selka::tessel::surface::TouchComponent> AddTouch(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
      int32_t value, Ptr<selka::tessel::surface::TouchOption> opt = nullptr);
  // An area sized to a sprite frame at (x, y), drawn as an arrow for the arrow kinds.
  static Ptr<selka::tessel::surface::TouchComponent> AddTouch(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y,
      Ptr<selka::tessel::ui::Seb> seb, int32_t frame, int32_t value,
      Ptr<selka::tessel::surface::TouchOption> opt = nullptr);

  // Starts a touch effect on this surface at (x, y); with a texture (imgId not -1) it starts at
  // the texture's offset and carries its picture. The caller may set its speed.
  Ptr<TouchEffect> AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                             Ptr<selka::tessel::surface::TouchComponent> c);
  // Whether the extra button `keyID` was clicked since the last question.
  bool IsClickExtButton(int32_t keyID);
  void ClickExtButtonState(int32_t keyID);

  // The mouse wheel steps the title's menu and the idle field as the up and down keys, and
  // turns the net and quest battles' views as the left and right keys.
  int32_t GetMouseWheelMode() override;
  int32_t GetMouseWheelOrientation() override;
  // The side pad of wide layouts never opens in this game.
  int32_t GetSidePadX() const { return 0; }
  bool IsSidePadOpen() const { return sidePadOpen_; }
  // {x, y, w, h} in device pixels of the place under which the game screen puts its shortcut
  // button in the overlap layout, in a buffer shared by every call.
  Array<int32_t> GetSidePadOpenButtonBBox();

  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> evt) override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  bool IsGameSurface() override { return true; }
  void RotateClear() override;
  void OnKeyDown(int32_t key) override;
  void EndTouchRegist(Ptr<selka::tessel::ui::Graphics> g) override;

  int64_t markComponentKey_ = -1;
  int32_t markComponentFrame_ = 0;
  bool addScrollMargin_ = false;
  int32_t loopFrame_ = 0;
  bool sidePadOpen_ = false;
  int32_t sideOpenFrame_ = 0;
  int32_t sideFrameOpenFrame_ = 0;
  Array<int32_t> sidePadOpenButtonBBox_ = Array<int32_t>(4);
  Ref<selka::tessel::ui::Font> font_;
  static inline Array<Ref<selka::tessel::ui::Image>> images_ =
      Array<Ref<selka::tessel::ui::Image>>(2);
  static inline Array<float> GetImageRect_result = Array<float>(4);
  Array<int32_t> drawVerticalScroll_tmp = Array<int32_t>(2);
  Ref<java::util::Vector<Array<int32_t>>> delayPaintBuffer_;
  // Key id and clicked flag of every extra button clicked so far.
  std::vector<std::pair<int32_t, bool>> extButtonState_;

 private:
  // Whether a negative value stopped the registration.
  static bool RejectValue(int32_t value);
  void DrawAreaKind(Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t& x, int32_t& y,
                    int32_t& w, int32_t& h, int32_t value,
                    Ptr<selka::tessel::surface::TouchOption>& opt);
  void DrawScrollBarArea(Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t& x, int32_t& y,
                         int32_t& w, int32_t& h, int32_t value,
                         Ptr<selka::tessel::surface::TouchOption>& opt);
  void DrawHighlights(Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y,
                      int32_t w, int32_t h, int32_t value,
                      Ptr<selka::tessel::surface::TouchOption> opt, int32_t ox, int32_t oy);
  // Draws the arrow of an arrow area at (x, y), which it moves, and reshapes the area a.
  void DrawArrowArea(Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t frame, int32_t value,
                     int32_t& x, int32_t& y, int32_t& ax, int32_t& ay, int32_t& aw, int32_t& ah);
  void DrawMarkerFrame(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                       int32_t h);
  void DrawDelayPaint(Ptr<selka::tessel::ui::Graphics> g);
  // The crossing lines of the last touch and the frame-rate and memory boxes.
  void DrawDebugOverlays(Ptr<selka::tessel::ui::Graphics> g);
  // Reshapes the edges l, t, r and b of an area of kind `id`, drawn at x and w wide, as its kind
  // reaches: a main menu under another screen, a sub-menu beside the main menu, the rows of a
  // scroll list beside its bar, a scroll bar, a held slider and a scroll button over a dialog.
  void ShapeByKind(int32_t id, int32_t x, int32_t w, int32_t value,
                   Ptr<selka::tessel::surface::TouchOption>& opt, int32_t& l, int32_t& t,
                   int32_t& r, int32_t& b);
  // Splits `n` against each registered area that it may not overlap.
  void SplitOverlaps(Ptr<selka::tessel::surface::TouchComponent> n);
  // Gives the area the mark unless it has it; true when it took the mark.
  bool TakeMarker(Ptr<selka::tessel::surface::TouchComponent> c);
  void Press(Ptr<selka::tessel::surface::TouchComponent> c, int32_t key);
  void Release(Ptr<selka::tessel::surface::TouchComponent> c, int32_t key);
  void Click(Ptr<selka::tessel::surface::TouchComponent> c, int32_t key);
  // The handlers of the area kinds; each receives the event type and the area's value.
  void OnTouchTitleMenu(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDlgPage(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDlgCmd(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchSubMenu(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDlgSel(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchList(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchScrollList(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDrugSel(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchKeyClick(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchKeyPress(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchKeyDown(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchKeyUp(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchArrowPress(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchUpDownArrow(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchTrackBar(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchOver(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchEnter(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchExtButton(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDrugClick(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchUp(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchDrugSel2(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  // Starts the pressed picture of an arrow area at its paint position, moving across at vx.
  void StartArrowEffect(Ptr<selka::tessel::surface::TouchComponent> c, float vx);
  void OnTouchMainMenu(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchKey(int32_t id, int32_t type, int32_t v,
                  Ptr<selka::tessel::surface::TouchComponent> c);
  void OnTouchVScrollBar(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchEvent> e);
  void OnTouchVScrollButton(int32_t type, int32_t v, Ptr<selka::tessel::surface::TouchComponent> c);
  void OnTouchUnMarker(int32_t type);
};

}  // namespace marrowtide::surface
