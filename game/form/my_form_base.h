#pragma once

// The base of every screen of the game.
//
// At each `Init` a screen binds to the shared objects (the application, the canvas, the form
// manager, the game surface and the pad); it counts its updates and draws, which drive the
// bobbing of arrows, and brings the music back on devices that stop sound on resume. It gives
// every screen the game's helpers: translation and number texts, message dialogs that answer
// through `dialog_` and `result_`, soft labels, the side-view ratio, framed windows, boxes,
// buttons and arrows (my_form_base_window.cpp), and the touch areas and touch values through which
// a touch reaches a screen (my_form_base_touch.cpp).
//
// The dialog protocol: a screen that needs an answer pushes a dialog or sub-screen, keeps it in
// `dialog_` and returns from its step; when it is on top again it reads the dialog's `result_`,
// clears `dialog_` and goes on.

#include <concepts>
#include <cstdint>
#include <functional>

#include "game/form/news_banner_view.h"
#include "game/state/touch_screen.h"
#include "library/app/form/form_base.h"
#include "library/core/object.h"
#include "library/input/keys.h"

namespace selka::tessel::ui {
class Canvas;
class Graphics;
class IApplication;
class TextFormat;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class TouchEvent;
class TouchOption;
}  // namespace selka::tessel::surface
namespace marrowtide::main {
class AppData;
}
namespace marrowtide::surface {
class GameView;
class GamePad;
}  // namespace marrowtide::surface

namespace marrowtide::form {

class FormManager;
class SubForm;

class MyFormBase : public selka::tessel::form::FormBase, public main::TouchScreen {
 public:
  using Graphics = selka::tessel::ui::Graphics;

  // Windows: the height of a title bar, the window flags and the entries of a margin window's
  // result (relative to the window's corner).
  static constexpr int32_t TITLE_HEIGHT = 16;
  static constexpr int32_t WNDFLAG_LEFT_ARW = 1;
  static constexpr int32_t WNDFLAG_RIGHT_ARW = 2;
  static constexpr int32_t WNDFLAG_BOX = 4;
  static constexpr int32_t WNDRET_TOP = 0;
  static constexpr int32_t WNDRET_RIGHT = 1;
  static constexpr int32_t WNDRET_BOTTOM = 2;
  static constexpr int32_t WNDRET_LEFT = 3;
  static constexpr int32_t WNDRET_WIDTH = 4;
  static constexpr int32_t WNDRET_HEIGHT = 5;
  static constexpr int32_t WNDRET_BOX_TOP = 6;
  static constexpr int32_t WNDRET_BOX_RIGHT = 7;
  static constexpr int32_t WNDRET_BOX_BOTTOM = 8;
  static constexpr int32_t WNDRET_BOX_LEFT = 9;
  static constexpr int32_t WNDRET_BOX_WIDTH = 10;
  static constexpr int32_t WNDRET_BOX_HEIGHT = 11;
  static constexpr int32_t WNDRET_BOX_END = 12;
  // The growth of the modal command box per row.
  static constexpr int32_t SELECT_BOX_STEP = 30;
  // Counters run to this and wrap to 0.
  static constexpr int32_t COUNTER_WRAP = 2147483647;

  // The canvas's key ids that the windows and arrows hand out: a key id k stands for the key bit
  // 1 << k.
  static constexpr int32_t KEYID_LEFT = selka::tessel::ui::KeyBits::KEYID_LEFT;
  static constexpr int32_t KEYID_UP = selka::tessel::ui::KeyBits::KEYID_UP;
  static constexpr int32_t KEYID_RIGHT = selka::tessel::ui::KeyBits::KEYID_RIGHT;
  static constexpr int32_t KEYID_DOWN = selka::tessel::ui::KeyBits::KEYID_DOWN;
  static constexpr int32_t KEYID_SELECT = selka::tessel::ui::KeyBits::KEYID_SELECT;

  // Anchors of the drawing calls.
  static constexpr int32_t ANCHOR_LEFT_TOP = 17;
  static constexpr int32_t ANCHOR_CENTER = 2;
  static constexpr int32_t ANCHOR_CENTER_MIDDLE = 34;
  static constexpr int32_t ANCHOR_CENTER_BOTTOM = 66;

  // The vertical offset of the selection box; the sub-screens set it while they draw.
  static int32_t WINDOW_OFFSET_Y;
  // The game screen's bottom bar: 218 plus that bar's offset.
  static int32_t BAR_OFF_Y;
  // The global game object, bound by every Init. A weak link: a new game object replaces the old
  // one, and a screen that has not been initialised since must not reach the old one.
  static Weak<main::AppData> apdat_;

  explicit MyFormBase(int32_t id);
  ~MyFormBase() override;

  // ---- life cycle ----
  // Binds the shared objects and sets `result_` to −1. Returns false: derived screens call it
  // first and return their own result.
  bool Init() override;
  // Counts the update; on devices that stop sound on resume, brings the music back (except on
  // the boot screen). Returns false, as Init.
  bool Update() override;
  // Counts the draw, clears the clip and resets the origin of `g`; a null `g` only counts.
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override { return true; }
  void Suspend() override {}
  bool Finish() override { return true; }

  // ---- touch values (my_form_base_touch.cpp) ----
  // The settings kinds are handled here; a screen with kinds of its own handles them and passes
  // every other kind on. The low 16 bits of `type` never matter.
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  // False when the screen handled the event itself.
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) override;
  // Whether the main screen's field lies dimmed and still under this screen while it is on top;
  // a sub-screen says so by its backdrop flag, a screen of its own by overriding this.
  virtual bool DimsField() { return false; }

  // The screen's left and right soft labels from the game's label table; the third and fourth
  // are cleared.
  virtual void SetSoftLabel(int32_t left, int32_t right);

  // ---- language and texts ----
  static bool Jp();
  static bool En();
  static String LT(const String& text);
  // Translates `text`, then fills "<0>", "<1>", ... with the tab-separated, translated parts of
  // `arg`.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t arg);
  // The shared text format: each call re-initialises the same object.
  Ptr<selka::tessel::ui::TextFormat> LF(const String& format);
  static Ptr<selka::tessel::ui::TextFormat> LFs(const String& format);
  // A format that makes `text` fit into `width` pixels; null in Japanese.
  Ptr<selka::tessel::ui::TextFormat> LF(const String& format, Ptr<Graphics> g, const String& text,
                                        int32_t width);

  static String Unit(int64_t value, bool cs);
  static String Comma(int64_t value) { return Unit(value, true); }
  static String Format(const String& str, int32_t len, char16_t padding = u' ');
  static String Format(int64_t v, int32_t len, char16_t padding = u' ');
  static String Replace(const String& text, const String& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);
  // Money: the unit after the amount, or in front of it when it is a single backslash. Without a
  // unit it is the game's own, "Ｇ" in Japanese and its translation, a plain "G", in English.
  static String YEN(const String& text, int64_t value, bool comma);
  static String YEN(int64_t value) { return YEN(LT(u"Ｇ"), value, true); }
  template <std::same_as<bool> B>
  static String YEN(int64_t value, B comma) {
    return YEN(LT(u"Ｇ"), value, comma);
  }
  static String YEN(const String& text, int64_t value) { return YEN(text, value, true); }
  static String YEN(int64_t value, const String& text) { return YEN(text, value, true); }
  static String YEN(int64_t value, const String& text, bool comma) {
    return YEN(text, value, comma);
  }
  static String UNI(const String& text, int64_t value, bool comma = true);
  void DrawStringShadow(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                        int32_t anchor = ANCHOR_LEFT_TOP);
  static bool Check(int32_t flag, int32_t bit) { return (flag & bit) != 0; }
  static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }

  // ---- the stack ----
  bool Active();
  // A message dialog without buttons; `dialog_` is left alone.
  bool Push(const String& text);
  // A dialog with the tab-separated buttons `cmds`, kept in `dialog_`.
  bool Push(const String& text, const String& cmds, int32_t defaultSelect = 0);
  using FormBase::Push;
  void Pop(int32_t result);
  using FormBase::Pop;
  // Every screen of the stack is drawn again this frame, for a screen that does not fill the
  // view and lets the ones under it go on moving.
  void DrawAllForms();

  // ---- side view ----
  float GetSideViewRatio();
  bool IsSmallSideView() { return GetSideViewRatio() > 0; }
  int32_t GetBarY(int32_t posY);

  // ---- news banner ----
  // The screen's news banner: nothing in the game creates one, so the hooks stay idle.
  class NewsBannerManage : public Object {
   public:
    static constexpr int32_t KEY_SCROLL_NEXT = 28;
    static constexpr int32_t KEY_SCROLL_PREV = 29;
    static constexpr int32_t KEY_OPEN_BROWSER = 30;

    // The news banner drawn at `scale` percent with the options `flag`, or none while the news
    // is off. The news belongs to the service-facing code, so the start-up hands over the maker;
    // a banner asked for before it has raises MissingHookException.
    static inline std::function<Ref<NewsBannerView>(int32_t scale, int32_t flag)> makeBanner_;

    NewsBannerManage(bool positionDown, float scale, int32_t flag);
    ~NewsBannerManage() override;
    // Asks for one update and one draw.
    void Run() { update_ = draw_ = true; }
    void Cancel() { update_ = draw_ = false; }
    void Update();
    void Draw(Ptr<Graphics> g);

    Ref<NewsBannerView> banner_;
    bool positionDown_ = false;
    bool update_ = false;
    bool draw_ = false;
  };
  void NewsBannerActive(bool positionDown, float scale, int32_t flag);
  void NewsBannerRun();
  void NewsBannerCancel();

  // ---- windows, boxes, buttons and arrows (my_form_base_window.cpp) ----
  // Margin windows: centred on the game surface; the origin of `g` is left at the window's
  // corner and the returned buffer (this screen's, overwritten by the next call) holds the
  // window's and its inner box's edges. `barArwSpace` does not change the result.
  Array<int32_t> DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, const String& title,
                            int32_t sideSpace, int32_t topSpace, int32_t bottomSpace, int32_t flag,
                            int32_t page = 0, int32_t pageMax = -1);
  Array<int32_t> DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, const String& title,
                            int32_t sideSpace, int32_t topSpace, int32_t bottomSpace,
                            int32_t barArwSpace, int32_t flag, int32_t page, int32_t pageMax);
  // Shifted windows, moved by (addX, addY) plus this screen's `windowAddX_`, `windowAddY_`.
  void DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX, int32_t addY,
                  const String& title, int32_t page = 0, int32_t pageMax = 0, bool origin = true,
                  bool front = true);
  void DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX, int32_t addY,
                  const String& title, int32_t page, int32_t pageMax, bool origin, bool titleBarUp,
                  bool front);
  void DrawWindowBase(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX, int32_t addY,
                      const String& title, int32_t titleBarOffY, bool front);
  static int32_t GetBoxHeaderY(int32_t boxTop) { return boxTop - 16; }
  static int32_t GetBoxFooterY(int32_t boxBottom) { return boxBottom + 4; }
  static void DrawMiniBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width);
  static void DrawMiniBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, const String& title,
                          int32_t color);
  // Moves the origin of `g` to the box's corner and leaves it there.
  static void DrawSelectBox(Ptr<Graphics> g, int32_t width, int32_t height);
  static void DrawSelectBox(Ptr<Graphics> g, int32_t width, int32_t height, int32_t offY);
  // Darkens the whole surface; the origin of `g` is restored, also on failure.
  static void FillFullAlpha(Ptr<Graphics> g);
  // The darkened modal box of touchable rows; returns the shared {x, y, width, height}.
  Array<int32_t> DrawSubCommandBox(Ptr<Graphics> g, const String& title,
                                   const Array<String>& command, int32_t focus, int32_t valueID,
                                   const Array<int8_t>& checkBox = nullptr,
                                   const Array<int32_t>& ext = nullptr, bool touchType = false);
  Array<int32_t> DrawSubCommandBox(Ptr<Graphics> g, const String& title,
                                   const Array<String>& command, int32_t focus, int32_t valueID,
                                   const Array<int32_t>& ext);
  void FillCommandArea(Ptr<Graphics> g, bool focus, int32_t x, int32_t y, int32_t w, int32_t h,
                       const Array<int32_t>& touch, const Array<int32_t>& margin = nullptr);
  void FillCommandArea(Ptr<Graphics> g, bool focus, int32_t x, int32_t y, int32_t w, int32_t h,
                       bool finger, const Array<int32_t>& touch,
                       const Array<int32_t>& margin = nullptr);
  // A command button, drawn by the game object and animated by this screen's frame counter.
  // Returns its area, which the next button overwrites; `color` is the focused caption's.
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor);
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor,
                             int32_t color);
  // A command button of the fixed width `w`.
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y, int32_t w,
                             int32_t anchor, bool active, bool cursor);
  static void DrawCommandString(Ptr<Graphics> g, bool focus, const String& text, int32_t x,
                                int32_t y, int32_t anchor = 0);
  static void DrawCommandString(Ptr<Graphics> g, bool focus, const String& text, int32_t x,
                                int32_t y, int32_t anchor, int32_t color);
  static void DrawCommandStringE(Ptr<selka::tessel::ui::TextFormat> lf, Ptr<Graphics> g, bool focus,
                                 const String& text, int32_t x, int32_t y, int32_t anchor,
                                 int32_t color);
  void DrawTouchButton(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t seb,
                       int32_t keyID);
  void DrawMapChangeButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame, int32_t keyID,
                           bool alpha, int32_t alphaFrame, bool effect);
  void AddTouchShortcut(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, int32_t value);
  void AddTouchShortcut(Ptr<Graphics> g, int32_t touchID, int32_t type, int32_t x, int32_t y,
                        int32_t value);
  void DrawLRArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, bool addTouch = true,
                   Ptr<selka::tessel::surface::TouchOption> opt = nullptr);
  void DrawLRArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w,
                   Ptr<selka::tessel::surface::TouchOption> opt);
  void DrawLRTouchMaxArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w);
  void DrawUDArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, bool addTouch);

  // ---- touch areas (my_form_base_touch.cpp) ----
  // Touch commands {component kind, value, marker}: each helper fills one shared buffer and
  // returns it, overwritten by the next call.
  static Array<int32_t> Drug(int32_t value, bool mark = false);
  static Array<int32_t> Drug_sel(int32_t value, bool mark);
  static Array<int32_t> Click(int32_t keyID = 0);
  static Array<int32_t> Slist(int32_t value, bool marker = true);
  static Array<int32_t> Enter(int32_t value);
  static Array<int32_t> Camera(int32_t value, bool marker = true);
  static Array<int32_t> Touch_up(int32_t value, bool marker);
  // Registers the area (in the origin of `g`) for the command and returns the shared {x, y, w,
  // h}; a null command registers nothing. `margin` {left, right, top, bottom} is used by the
  // drag-click kind only.
  Array<int32_t> AddTouch(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                          const Array<int32_t>& command, const Array<int32_t>& margin = nullptr);
  Array<int32_t> AddTouch(Ptr<Graphics> g, const Array<int32_t>& area,
                          const Array<int32_t>& command, const Array<int32_t>& margin = nullptr);
  void AddFillTouch(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);

  // ---- shared state ----
  Weak<selka::tessel::ui::IApplication> app_;
  Ref<selka::tessel::ui::Canvas> canvas_;
  Weak<FormManager> formMan_;
  Weak<surface::GameView> view_;
  Weak<surface::GamePad> pad_;
  int32_t update_ = 0;
  int32_t draw_ = 0;
  Ref<SubForm> dialog_;
  int32_t result_ = -1;
  int32_t loopCounter_ = 0;
  int32_t windowAddX_ = 0;
  int32_t windowAddY_ = 0;
  // Set by the derived screens while a drag has moved more than 3 pixels; blocks the drag-click
  // areas of this screen and of the screens that it opened.
  bool touchCommandCnacel_ = false;
  // The screen that opened this one as a sub-menu.
  Weak<MyFormBase> parent_;
  Array<int32_t> drawWindow_tmp;
  // The shortcut icon last seen pressed: {component id, value}, {−1, −1} when none.
  Array<int32_t> isTouchUp_;
  Ref<NewsBannerManage> newsBanner_;

 protected:
  // The shared buffers of the helpers.
  static Array<int32_t>& drawSubCommandBoxTmp();
  static Array<int32_t>& touchArea();
  static Array<int32_t>& touchCommand();

 private:
  static Array<int32_t> SetCommand(int32_t kind, int32_t value, int32_t marker);
  static int32_t NextCount(int32_t count) { return count >= COUNTER_WRAP - 1 ? 0 : count + 1; }
  int32_t Bob2() const { return (draw_ / 20) % 2; }
  int32_t Bob3() const { return (draw_ / 12) % 3; }
  int32_t Bob4() const { return (draw_ % 20) / 5; }
  void SetVolume(int32_t systemIndex, int32_t channel, int32_t value);
};

}  // namespace marrowtide::form
