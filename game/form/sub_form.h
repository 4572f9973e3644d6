#pragma once

// Every modal screen that opens over the game screen, the title or another sub-screen: the main
// menu, a message dialog, a crew list, a shop, a battle view and some 125 others. They are all one
// class, told apart by the screen type `type_`, and they share the state of this object: the
// per-screen slots (`value1_` to `value8_`, `select_`, `text_`, `ary1_`, ...), whose meaning each
// screen gives, and the widget kit below (dialogs, talk windows, command menus, scroll lists and
// the camera drag that moves them).
//
// What a screen type does in each step, and how it looks to the rest of the stack, comes from its
// row in the screen table, `SubFormScreens`; the framework decides nothing by type itself. Each
// family of screens lives in a folder of `game/subscreens/` and fills its rows in one register
// call, which the game's start-up makes; the framework fills the rows of the small screens it runs
// itself (dialogs, talk windows, the event picture, the save message, the save-slot menu, the
// wait). A type that has no row yet opens as a plain dialog that says it is not available.
//
// The opener pushes a sub-screen, keeps it, and on a later frame reads its `result_` (−1 unless
// the screen stored another value). While a screen on top waits for slow work it runs a worker
// thread whose body is the row's worker; the thread only writes the result fields marked below.

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "game/form/sub_form_screens.h"
#include "game/ids/screen_types.h"
#include "game/state/sub_screen.h"
#include "library/core/java/lang/j_runnable.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace java::util {
template <typename T>
class Vector;
class JDate;
}  // namespace java::util
namespace java::lang {
class JThread;
}
namespace selka::tessel::ui {
class Graphics;
class Offscreen;
class ResourceManager;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class TouchEvent;
}
namespace selka::tessel::m3d4::util3d {
class Vector3D;
}
namespace marrowtide::game {
class Character;
class CampaignFriend;
class Crew;
class Egg;
class FieldBase;
class Human;
class Monster;
class NetBattle;
class NetBattleData;
class NetForce;
class SearchBattle;
class SearchCourse;
class Wharf;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class LandChip;
class MapBase;
class ShipInBuild;
}  // namespace marrowtide::game::map
namespace marrowtide::system::coin::ui {
class CoinLogRecord;
}
namespace marrowtide::system::friends::ui {
class Friend;
}
namespace marrowtide::system::form {
class FriendForm;
}
namespace marrowtide::data {
class BaseDataExt;
class Cannon;
class Cheer;
class CourseData;
class EquipData;
class ItemData;
class LandArea;
class ShipData;
class Treasure;
class WharfArea;
}  // namespace marrowtide::data

namespace marrowtide::form {

class SubForm;
class SentHighScore;

class SubForm : public MyFormBase,
                public java::lang::JRunnable,
                public main::SubScreen,
                public main::ScreenTypes {
 public:
  using Graphics = selka::tessel::ui::Graphics;
  using TouchEvent = selka::tessel::surface::TouchEvent;
  using ResourceManager = selka::tessel::ui::ResourceManager;
  using Vector3D = selka::tessel::m3d4::util3d::Vector3D;
  using List = java::util::Vector<Object>;

  // Every screen of the stack whose form id is this is a sub-screen.
  static constexpr int32_t FORMID_SUBFORM = 4;

  // The screen types (TYPE_TALK, ...) are ScreenTypes'.

  // ---- worker thread ----
  static constexpr int32_t THSTATE_NONE = 0;
  static constexpr int32_t THSTATE_RUN = 1;
  static constexpr int32_t THSTATE_SUCCESS = 2;
  static constexpr int32_t THSTATE_FAILURE = 3;
  // The tasks of the data-transfer body.
  static constexpr int32_t MIGRATION_THREAD_START = 0;
  static constexpr int32_t MIGRATION_THREAD_READ = 1;
  static constexpr int32_t MIGRATION_THREAD_CANCEL = 2;
  static constexpr int32_t MIGRATION_THREAD_STATE = 3;

  // The frames of each half of the battle views' dark fade.
  static constexpr int32_t DARK_FADE_MAX = 6;

  // ---- command menu ids; their captions are MENU_STR ----
  static constexpr int32_t MENU_CONTINUE = 0;
  static constexpr int32_t MENU_NEWGAME = 1;
  static constexpr int32_t MENU_DELETE = 2;
  static constexpr int32_t MENU_FRIEND_LIST = 3;
  static constexpr int32_t MENU_EDIT_FORCE = 4;
  static constexpr int32_t MENU_GOOD_BYE = 5;
  static constexpr int32_t MENU_CHANGE_EQUIP = 6;
  static constexpr int32_t MENU_SHOW_PARAM = 7;
  static constexpr int32_t MENU_REMOVE = 8;

  // ---- dialog tags an opener may set in `dialogId_` ----
  static constexpr int32_t DIALOG_ID_NONE = -1;
  static constexpr int32_t DIALOG_ID_OPEN_BROWSER = 0;
  static constexpr int32_t DIALOG_ID_APPLI_END = 1;
  static constexpr int32_t DIALOG_ID_TITLE = 2;

  // The captions of the menu ids, untranslated; the menu drawer translates them.
  static const Array<String>& MENU_STR();
  // The tab-separated yes and no buttons of a confirmation.
  static constexpr char16_t BUTTONSTR_HAI_IIE[] = u"はい\tいいえ";
  // The two colour sets of the widening window: body outer, inner, fill, title outer, inner,
  // fill, each {r, g, b}.
  static constexpr int32_t MOVE_COLOR[2][6][3] = {
      {{57, 68, 170},
       {145, 211, 255},
       {141, 151, 237},
       {39, 46, 119},
       {99, 161, 255},
       {85, 92, 188}},
      {{0, 96, 0}, {159, 191, 127}, {135, 175, 95}, {0, 96, 0}, {159, 191, 127}, {20, 150, 20}}};

  // ---- construction ----
  // A talk screen until the creator sets `type_`.
  SubForm();
  explicit SubForm(int32_t type);
  SubForm(int32_t type, int32_t x, int32_t y);
  ~SubForm() override;

  const char* TypeName() const override { return "SubForm"; }
  // "SubForm:" type "," step "," errLine.
  String ToString() const override;

  // A screen that shows nothing and closes itself after `wait` frames.
  static Ref<SubForm> MakeWait(int32_t wait);
  // The event picture and text of entry `eventID` of the event message table, placeholders
  // filled from `rep`.
  static Ref<SubForm> MakeEvent(int32_t eventID, const String& rep);
  static Ref<SubForm> MakeEvent(int32_t type, const String& event, const String& arg);

  // Loads event picture set `index` (0 … 6) into `resEvent_`, retrying twice when memory runs
  // out. Raises an exception when no set could be loaded.
  void SetEvent(int32_t index);
  // Appends the entry {menuId, state} to the command menu.
  void AddMenu(int32_t menuId, int32_t state);
  // From now on the screen is always drawn, and each update redraws every screen.
  void ForceDraw() { forceDraw_ = true; }

  // ---- life cycle (sub_form_life.cpp) ----
  bool Init() override;
  bool Update() override { return Update(true); }
  // `flag` is false when another screen runs this one embedded, so that the shared sprite
  // animation advances only once a frame.
  bool Update(bool flag);
  void Draw(Ptr<Graphics> g) override { Draw(g, true); }
  // `current` is false when another screen draws this one embedded; the visibility rule for
  // screens under the top one is then skipped.
  void Draw(Ptr<Graphics> g, bool current);
  void _draw(Ptr<Graphics> g, bool current);
  bool Resume() override;
  bool Finish() override;
  // The device back key acts as the select key.
  bool ProcessBackKey() override;
  bool CheckMainWindow() override { return false; }
  void SetSoftlabel();
  // A menu screen, and what the surfaces treat apart, by its row; false for a type without one.
  bool IsMenu() const override;
  bool IsMainMenu() const override;
  bool IsQuestClear() const override;
  bool IsBattleView() const override;
  Ptr<selka::tessel::surface::TouchValueAccessor> GetOpenMenu() const override;
  // The camera's fling: once a frame, before the screen's step.
  void RunCameraInertia();
  // The dark fade of battle views: one step a frame, then its drawing.
  void DarkFadePro();
  void DarkFadeDraw(Ptr<Graphics> g);

  // ---- worker thread (sub_form_thread.cpp) ----
  // Starts task `thMode` of the data transfer with `arg`, stopping a thread that still runs.
  void ThreadStart(int32_t thMode, Ptr<Object> arg);
  // Starts the worker over this screen for the screens that do not use `ThreadStart`.
  void StartThread();
  // Interrupts the thread and waits for it at most about a second.
  void ThreadInterrupt();
  // The thread body. Never lets an exception out.
  void Run() override;
  // The text-entry panel's answer on the data-transfer code entry; null when cancelled.
  void OnMigrationCodeEntered(const String& code);
  // The text-entry panel's answer on the start game's name rows; null when cancelled.
  void OnNameEntered(int32_t index, const String& name);

  // ---- touch handling and touch values (sub_form_touch.cpp) ----
  // False when the event was consumed here.
  bool OnTouchEvent(Ptr<TouchEvent> e) override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  // A drag on an ID_CAMERA area whose value `v` is the scroll limit.
  void OnTouchCamera(int32_t type, int32_t v, Ptr<TouchEvent> e);
  // Sets the camera offsets, each kept in 0 … value.
  void SetCamera(float x, float y, int32_t value);
  void SetCamera(float x, float y) { SetCamera(x, y, setCameraTmp_); }
  // A click on the field's camera means nothing on a sub-screen.
  void CameraClick(int32_t, int32_t, int32_t) {}
  // Sub-screens have no notes list.
  Ptr<List> GetNotes() { return nullptr; }

  // ---- scroll lists (sub_form_scroll.cpp) ----
  void AddTouchSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t step,
                          int32_t num, int32_t showMax, int32_t div = 1);
  void DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                      int32_t showMax, int32_t focus, int32_t scroll, int32_t div);
  void DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                      int32_t showMax) {
    DrawSlipScroll(g, x, y, h, listSize, showMax, select_, scrollValue_, 1);
  }
  void DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                      int32_t showMax, int32_t focus) {
    DrawSlipScroll(g, x, y, h, listSize, showMax, focus, scrollValue_, 1);
  }
  // `margin` is {left, top, right, bottom} or null.
  void AddTouchSlipClick(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                         bool isMark = false, const Array<int32_t>& margin = nullptr);
  int32_t SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div,
                            int32_t value);
  int32_t SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div = 1);
  void SlipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t stepH,
                        int32_t div = 1);
  void SlipScrollUpdate(int32_t listSize, int32_t showMax, int32_t stepH) {
    SlipScrollUpdate(select_, listSize, showMax, stepH, 1);
  }
  void SlipScrollControlDirect(int32_t listSize, int32_t showMax, int32_t step, int32_t div,
                               bool loop);
  int32_t GetSlipScrollValue(int32_t stepH) const { return _getSlipScrollValue(stepH, 1); }
  int32_t _getSlipScrollValue(int32_t step, int32_t VH) const;
  int32_t _slipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t value,
                             int32_t div, int32_t VH);
  void _slipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t step,
                         int32_t div, int32_t VH);
  int32_t SlipHorizontallScrollControl(int32_t listSize, int32_t showMax, int32_t stepW,
                                       int32_t div, int32_t value);
  int32_t SlipHorizontallScrollControl(int32_t listSize, int32_t showMax, int32_t stepW,
                                       int32_t div = 1);
  void SlipHorizontallScrollUpdate(int32_t listSize, int32_t showMax, int32_t stepW,
                                   int32_t div = 1);
  int32_t GetSlipHorizontallScrollValue(int32_t stepW) const {
    return _getSlipScrollValue(stepW, 0);
  }
  void DrawHorizontallScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t listSize,
                             int32_t showMax, int32_t focus, int32_t scroll, int32_t div);
  void DrawHorizontallScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t listSize,
                             int32_t showMax, int32_t div = 1) {
    DrawHorizontallScroll(g, x, y, w, listSize, showMax, select_, scrollValue_, div);
  }
  void OnTouchScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e);
  void OnTouchHorizontalScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e);
  // Stops any drag and fling of the camera; the offsets stay.
  void ResetSlipCameraValue();
  // The next keep-in-view treats the list as new.
  void ForceUpdateSlipScroll();
  // The eased key scroll, shared by all screens.
  static void SetKeyScroll(int32_t start, int32_t end, int32_t speed);
  static int32_t UpdateKeyScroll(int32_t speed);
  static bool EndKeyScroll();
  // Plain lists: a cursor and a first shown row.
  int32_t ScrollControl(int32_t num, int32_t showMax, int32_t value);
  void ScrollControl(int32_t num, int32_t showMax) {
    select_ = ScrollControl(num, showMax, select_);
  }
  // The first shown row for cursor `value` starting from `scrollValue`, not stored.
  static int32_t ScrollUpdate(int32_t num, int32_t showMax, int32_t value, int32_t scrollValue);
  // Moves `scrollValue_` so that row `value` is shown.
  void ScrollUpdate(int32_t num, int32_t showMax, int32_t value);
  void ScrollUpdate(int32_t num, int32_t showMax) { ScrollUpdate(num, showMax, select_); }
  // `wnd` is a window drawer's result; the bar stands beside its inner box.
  void DrawScroll(Ptr<Graphics> g, const Array<int32_t>& wnd, int32_t num, int32_t showMax,
                  int32_t expand, int32_t value);
  void DrawScroll(Ptr<Graphics> g, const Array<int32_t>& wnd, int32_t num, int32_t showMax,
                  int32_t expand) {
    DrawScroll(g, wnd, num, showMax, expand, scrollValue_);
  }
  // Registers the touch strip of a plain list; dragging it moves `scrollValue_` and the field
  // of `valueType`.
  static void DrawScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t num,
                         int32_t showMax, int32_t valueType);
  static void DrawScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t num,
                         int32_t showMax);
  void ScrollControlTable(int32_t num, int32_t showMax);
  void ScrollUpdateTable(int32_t num, int32_t showMax);
  void DrawScrollTable(Ptr<Graphics> g, const Array<int32_t>& wnd, int32_t num, int32_t showMax,
                       int32_t expand);

  // ---- dialogs and talk windows (sub_form_dialog.cpp, sub_form_talk.cpp) ----
  // A dialog with the single button "了解".
  static Ref<SubForm> MakeDialog(const String& text);
  // `buttons` is a tab-separated list of captions; an empty one gives "了解".
  static Ref<SubForm> MakeDialog(const String& text, const String& buttons,
                                 int32_t defaultSelect = 0);
  // A yes/no question whose yes opens the official site.
  static Ref<SubForm> MakeNoMymenu(const String& text);
  // The reward pop-up of a reward script ({11, 1, n} shows n medals), saving the game
  // afterwards when `save`; mode 1 adds no bonus.
  static Ref<SubForm> CretateGetEvent(const Array<int32_t>& scr, bool save, int32_t mode);
  static constexpr int32_t GET_EVENT_MODE_NORMAL = 0;
  static constexpr int32_t GET_EVENT_MODE_NO_BONUS = 1;
  // The data-transfer status screen in mode `state` (MIGRATION_THREAD_CANCEL cancels the
  // hand-over, MIGRATION_THREAD_STATE asks how it stands).
  static Ref<SubForm> CreateMigrationState(int32_t state);
  // The worker screen that builds the new game of slot `selectSave` from the choices of the
  // start-game screen `form`, and opens the game.
  static Ref<SubForm> CreateNewGameThread(int32_t selectSave, Ptr<SubForm> form);
  void InitDialog(const String& text, const String& buttons);
  bool ProDialog();
  void DrawDialog(Ptr<Graphics> g) { DrawDialog(g, false); }
  void DrawDialog(Ptr<Graphics> g, bool embedded);
  void DrawLowCostDialog(Ptr<Graphics> g) { DrawDialog(g, false); }
  // Conversation `msgID` of the talk table; `charType` TALK_DEFAULT takes the record's speaker.
  static Ref<SubForm> MakeTalkForm(int32_t msgID, int32_t charType, int32_t talkChar,
                                   const String& rep = nullptr, const String& name = nullptr);
  // A talk window for a ready text, pages separated by tabs.
  static Ref<SubForm> MakeTalkForm(const String& txt, const String& rep, int32_t talkType,
                                   int32_t talkChar, const String& name);
  static Ref<SubForm> MakeTalkForm(int32_t talkType, const String& txt, const String& rep) {
    return MakeTalkForm(txt, rep, talkType, -1, u"");
  }
  // The reward notice of a treasure level: what `getInfo` gives, shown when the level is obtained.
  static Ref<SubForm> CreateTreasurePrize(Ptr<data::Treasure> treasure,
                                          const Array<int32_t>& getInfo);
  // The built-in page overrides of a few conversations; null for the others.
  static String ConvTalkText(int32_t msgID, const String& talk);
  bool ProTalk();
  void DrawTalk(Ptr<Graphics> g);
  // The text in the box at the foot of an event scene, unrolled downward over `unrollFrames`
  // frames of the screen's counter `frame_`.
  void DrawEventText(Ptr<Graphics> g, const String& text, int32_t unrollFrames);
  static Ref<selka::tessel::ui::TextLayout> CreateTextLayout(int32_t width, int32_t height,
                                                             int32_t speed, int32_t color,
                                                             int32_t lineSpace,
                                                             const String& text = nullptr);

  // ---- menus, command and selection boxes (sub_form_menu.cpp) ----
  // `type` 2 is the main menu's look; `cursor` shows the pointing finger; `alpha` dims it.
  void DrawMenu(Ptr<Graphics> g, int32_t type, bool cursor = true, bool alpha = false);
  // The chosen entry {menu id, state} on the frame it is chosen, else null.
  Array<int32_t> FrameMenu(int32_t backResult = -1);
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor,
                             const Array<int32_t>& touch);
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor,
                             int32_t color, const Array<int32_t>& touch);
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y, int32_t w,
                             int32_t anchor, bool active, bool cursor, const Array<int32_t>& touch);
  Array<int32_t> DrawSelect(Ptr<Graphics> g, const String& str, int32_t x, int32_t y, bool active,
                            bool cursor, const Array<int32_t>& touch) {
    return DrawCommand(g, str, x, y, 0, active, 1, cursor, touch);
  }
  Array<int32_t> DrawSelect(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                            int32_t anchor, bool active, bool cursor, const Array<int32_t>& touch) {
    return DrawCommand(g, str, x, y, anchor, active, 1, cursor, touch);
  }
  Array<int32_t> DrawSelect(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                            int32_t anchor, bool active, int32_t margin, bool cursor,
                            const Array<int32_t>& touch) {
    return DrawCommand(g, str, x, y, anchor, active, margin, cursor, touch);
  }
  Array<int32_t> DrawSelect(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                            int32_t anchor, bool active, int32_t margin, bool cursor, int32_t color,
                            const Array<int32_t>& touch) {
    return DrawCommand(g, str, x, y, anchor, active, margin, cursor, color, touch);
  }
  Array<int32_t> DrawSelect(Ptr<Graphics> g, const String& str, int32_t x, int32_t y, int32_t w,
                            int32_t anchor, bool active, bool cursor, const Array<int32_t>& touch) {
    return DrawCommand(g, str, x, y, w, anchor, active, cursor, touch);
  }
  // A blue selection box of 101 × 21.
  void _drawSelectBox(Ptr<Graphics> g, const String& s, int32_t x, int32_t y, bool select,
                      const Array<int32_t>& touchValue);
  void DrawSubMenuBox(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t w,
                      int32_t h, bool focus, int32_t type, const Array<int32_t>& touchValue);
  void DrawSubMenuBox(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t w,
                      int32_t h, bool focus, const Array<int32_t>& touchValue) {
    DrawSubMenuBox(g, text, x, y, w, h, focus, 0, touchValue);
  }
  // The window widening open with easing; returns its corner, shared by every such window.
  static Array<int32_t> DrawMoveWindow(Ptr<Graphics> g, const String& title, int32_t ofY,
                                       int32_t width, int32_t height, int32_t frame,
                                       int32_t maxFrame, bool alpha, int32_t color = 0);
  static Array<int32_t> DrawMoveWindow(Ptr<Graphics> g, const String& title, int32_t ofY,
                                       int32_t width, int32_t height, bool alpha,
                                       int32_t color = 0) {
    return DrawMoveWindow(g, title, ofY, width, height, 1, 1, alpha, color);
  }
  // `enable` does not change the drawing; `keyID` −1 registers no touch area.
  void DrawExButton(Ptr<Graphics> g, const String& text, int32_t color, int32_t x, int32_t y,
                    int32_t anchor, bool enable, int32_t keyID, bool finger);
  static void SetColor(Ptr<Graphics> g, bool b, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                       int32_t g2, int32_t b2);
  // A sub-screen draws neither a value being entered nor a "connecting" box of its own: the
  // number entry and the service's connecting box belong to the screens of the service.
  void DrawInputValue(Ptr<Graphics>, int32_t, int32_t, int32_t, int32_t, bool, int32_t) {}
  void DrawConnect(Ptr<Graphics>, const String&, int32_t) {}

  // ---- the screen's state ----
  int32_t type_ = 0;
  int32_t scrollValue_ = 0;
  // Not drawn from construction until the first update.
  bool untilActiveHide_ = false;
  int32_t select_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t frame_ = 0;
  Ref<selka::tessel::ui::TextLayout> textLay_;
  // Command menu entries {menu id, state}.
  Array<Array<int32_t>> menus_;
  Array<String> selectButtons_;
  // The framework counts `TYPE_WAIT` down in `value1_`; the worker of the version check writes it.
  int32_t value1_ = 0;
  int32_t value2_ = 0;
  int32_t value3_ = 0;
  int32_t value4_ = 0;
  int32_t value5_ = 0;
  int32_t value6_ = 0;
  int32_t value7_ = 0;
  int32_t value8_ = 0;
  int32_t value9_ = 0;
  int32_t value10_ = 0;
  int32_t value11_ = 0;
  // `TYPE_SAVE` with SAVE_MODE_CARRY_OVER also saves the carry-over data.
  static constexpr int32_t SAVE_MODE_CARRY_OVER = -99;
  int32_t mode_ = 0;
  int32_t errLine_ = -1;
  Ref<Object> object_;
  String text_;
  String text2_;
  Array<String> textAry_;
  Array<String> textAry2_;
  int32_t textIdx_ = 0;
  int32_t pagesNum_ = 0;
  int32_t page_ = 0;
  int32_t humanCharaIndex_ = 0;
  int32_t oldSelect_ = 0;
  int32_t processStep_ = 0;
  int32_t select2_ = 0;
  int32_t focus_ = 0;
  int32_t selectX_ = 0;
  int32_t selectY_ = 0;
  String newsHeadLine_;
  String talkArg_;
  int32_t talkType_ = 0;
  Array<int32_t> list1_;
  Array<int32_t> list2_;
  Array<Array<int32_t>> qlist1_;
  int32_t tab_ = 0;
  Ref<List> ary1_;
  Ref<List> ary2_;
  Ref<List> ary3_;
  Ref<List> ary4_;
  Ref<List> ary5_;
  Array<Ref<List>> qary1_;
  Array<int32_t> eventAnim_;
  int32_t eventType_ = 0;
  String eventText_;
  // Played at the next update; −1 for none.
  int32_t jingle_ = -1;
  Ref<ResourceManager> resEvent_;
  // `TYPE_SAVE`: 0 show, 1 save, 2 done.
  int32_t saveState_ = 0;
  int32_t buildCategory_ = 0;
  Array<Array<Array<int32_t>>> buildList_;
  // Frames still to wait before the screen runs and is drawn.
  int32_t wait_ = 0;
  // 1 while the screen is drawn under a waiting screen.
  int32_t waitArg_ = 0;
  bool forceDraw_ = false;
  Ref<game::Crew> crew_;
  int64_t touchInvalidTime_ = 0;
  // The game screen dims its field behind the sub-screen.
  bool backAlpha_ = true;
  float camX_ = 0;
  float camY_ = 0;
  Ref<java::util::JDate> date_;
  Ref<selka::tessel::ui::Offscreen> offScreen_;
  bool resetOffscreenMapChange_ = false;
  bool isDrawSafeArea_ = false;
  int32_t darkFadeStep_ = 0;
  int32_t darkFadeFrame_ = 0;
  bool dialogKiyaku_ = false;
  int32_t dialogId_ = DIALOG_ID_NONE;
  // The main menu's nested menus, finished with it.
  Ref<SubForm> menuCurrent_;
  Ref<SubForm> menuSub_;
  int32_t oldFocus_ = -1;
  int32_t mainMenuTouchForcus_ = -1;
  bool callChat_ = false;
  bool refreshServerInfoCheck_ = false;
  bool takeData_ = false;
  int32_t arg1_ = 0;
  Ref<ResourceManager> resWorldMap_;
  Array<Array<Array<int32_t>>> worldChips_;
  Array<Ref<List>> friendList_;
  Ref<game::Human> itemUseHuman_;
  Array<String> CREW_SORT_LIST;
  Array<bool> checkFriendParamShortCutPush_;
  Array<Array<int32_t>> friendParamShortCutList_;
  Ref<game::Human> sampleHuman_;
  Ref<game::Wharf> tmpWharf_;
  int32_t fadeFrame_ = 0;
  int32_t endX_ = 0;
  int32_t endY_ = 0;
  int32_t scaleFrame_ = 0;
  int32_t orgScale_ = 0;
  Ref<game::map::LandChip> landChip_;
  Array<String> itemListTab_;
  Array<int64_t> playPoint_;
  int64_t playPointAll_ = 0;
  bool isHighScore_ = false;
  Ref<data::Treasure> treasure_;
  int8_t isBase_ = 1;
  String BASE_DIALOG_TEXT;
  Ref<game::map::ShipInBuild> shipInBuild_;
  Ref<data::CourseData> courceData_;
  Ref<data::LandArea> landArea_;
  int32_t questExp_ = 0;
  Array<Ref<Object>> netBattleBonus_;
  Ref<data::WharfArea> wharfArea_;
  Ref<data::EquipData> mainEquip_;
  Ref<data::EquipData> focusEquip_;
  int32_t startMode_ = 0;
  Ref<game::Human> goodByeHuman_;
  Ref<game::Character> jobChangeChar_;
  Ref<data::ItemData> useItem_;
  float moveSpeed_ = 0;
  int32_t totalMoveNum_ = 0;
  Ref<List> script_;
  int32_t insertScriptIndex_ = 0;
  Ref<List> dice_;
  // The dice board that a card list serves; the board outlives its card list.
  Weak<SubForm> sugorokuForm_;
  Ref<data::BaseDataExt> inItemData_;
  Ref<game::Egg> eggData_;
  String monsterPrevEvolutionName_;
  bool blink_ = false;
  Ref<data::ShipData> shipData_;
  Ref<game::SearchBattle> dummyField_;
  Array<String> CANNON_COMMAND_LIST;
  Ref<system::friends::ui::Friend> friend_;
  Ref<game::NetBattleData> netBattleData_;
  bool freeBattleDebug_ = false;
  Ref<game::NetForce> netForce_;
  Ref<game::NetBattle> netBattle_;
  Ref<game::Human> leftHuman_;
  Ref<game::Human> rightHuman_;
  Ref<system::form::FriendForm> fForm_;
  Array<Ref<game::Human>> campaignChar_;
  Ref<List> campaignFriend_;
  Ref<selka::tessel::form::FormBase> nextForm_;
  Ref<game::map::MapBase> map_;
  Ref<game::FieldBase> battleBase_;
  Ref<game::Monster> evoMonster_;
  Ref<game::SearchBattle> searchBattle_;
  Ref<game::SearchCourse> cource_;
  bool battleStop_ = false;
  int32_t cheerCommandReserve_ = -1;
  Ref<data::Cheer> lvupCheer_;
  Ref<data::Cannon> lvupCannon_;
  Array<Ref<game::Crew>> joys_;
  Ref<List> battleOption_;
  Ref<java::util::Vector<system::coin::ui::CoinLogRecord>> coinLogRecord_;
  // The high-score consent screen's callback.
  Ref<SentHighScore> sentHighScore_;
  int32_t weeklyBonusFocus_ = 0;
  Ref<Vector3D> touchCameraSpeed_;
  Ref<Vector3D> touchCameraDecimal_;
  // The last drag steps {dx, dy}, newest first, at most TOUCH_CAMERA_POINTS.
  Ref<java::util::Vector<Array<int32_t>>> touchCameraPoint_;
  static constexpr int32_t TOUCH_CAMERA_POINTS = 5;
  bool touchDragCamera_ = false;
  Array<int32_t> touchDrugStart_;
  int32_t setCameraTmp_ = 0;
  int32_t scrollMax_ = 0;
  // The remembered cursors and sizes of the scroll lists; NONE until the first call.
  static constexpr int32_t SCROLL_TMP_NONE = 2147483647;
  int32_t drawSlipScrollTmp_ = SCROLL_TMP_NONE;
  int32_t drawHorizontallScrollTmp_ = SCROLL_TMP_NONE;
  int32_t _slipScrollUpdateValueTmp_ = SCROLL_TMP_NONE;
  int32_t _slipScrollUpdateSizeTmp_ = SCROLL_TMP_NONE;

  // ---- shared with the worker thread ----
  // The running worker; the thread clears it as its very last act.
  Shared<Ref<java::lang::JThread>> th_;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  int32_t thMode_ = 0;
  Shared<Ref<Object>> thArguments_;
  // A String (as JString), an array of byte arrays or a boxed int, by task.
  Shared<Ref<Object>> thResult_;
  Shared<String> networkErr_;
  std::atomic<bool> networkInfo_{false};
  std::atomic<int64_t> serverTime_{0};
  Shared<Ref<system::friends::ui::Friend>> netBattleWinFriend_;
  Ref<java::lang::JThread> thread_;

  // ---- shared by every sub-screen on the stack ----
  // The key suppression after a type or step change.
  static int32_t oldType_;
  static int32_t oldProcessStep_;
  static int32_t skipKeyFrame_;
  // The widening window drawn last.
  static Array<int32_t> drawMoveWindowPos_;
  // The eased key scroll and the text position it moves.
  static int32_t textX_;
  static int32_t textY_;
  static int32_t startScroll_;
  static int32_t endScroll_;
  static int32_t frameScroll_;
  static int32_t speedScroll_;
  static bool activeScroll_;

 private:
  // The shared construction of the three constructors.
  void SetUp();
  // The row of the screen's type; null for a type that has not been built.
  const SubFormScreen* Row() const;
  void OpenUnavailable();
  // Raises the not-built error of a screen type without a row.
  void ReportUnbuiltType();
  bool ProUnavailable();
  bool RunStep(bool flag);
  void SuppressKeysAfterChange();
  void SetWindowOffset();
  bool IsTop();
  bool IsDrawnUnderTop();
  void DrawWaitedForm(Ptr<Graphics> g);
  void MarkFiguresShown();
  void ClearNewMarks();
  void RebuildGameField();
  void DrawDialogText(Ptr<Graphics> g);
  void DrawDialogButtons(Ptr<Graphics> g);
  String DrawTalkSpeaker(Ptr<Graphics> g);
  void BeginDrag(Ptr<TouchEvent> e);
  void EndDrag();
  void RecordDragStep(Ptr<TouchEvent> e);
  void OnTouchSlider(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e, int32_t VH);
  bool MenuSideKeys();
  void ChangeTab(int32_t value);
  void OpenShortcut(int32_t value);
  void FlipCheckBox(int32_t value);

  // Set when the type has no row: the screen is a dialog that says so.
  bool unavailable_ = false;
};

}  // namespace marrowtide::form
