#pragma once

// The title screen: the harbour scene behind it, the menu and the save-slot choice.
//
// Every time the title becomes current it drops any game in progress, loads its own set, starts
// its music and plays the intro: the parts of the scene slide into place, a white veil clears and
// the logo fades in. Then a menu of two lines: "スタート" opens the save-slot screen, where the
// player continues one of two slots (each with an automatic and a manual save) or starts a new
// game in the shown slot, from the beginning or as a carry-over play; "ハイスコア" opens the
// ranking. The soft keys quit the game or open the site, a corner button switches the language,
// and while a data migration is under way the title only shows its data code.
//
// The scene (title_form_scene.cpp) is repainted each frame into an offscreen of the game's size;
// the logo rides the waves over it. The rules live in title_form.cpp, the menu and the slot
// screen's drawing in title_form_draw.cpp.

#include <array>
#include <cstdint>
#include <vector>

#include "game/form/my_form_base.h"

namespace selka::tessel::ui {
class Offscreen;
}

namespace marrowtide::form {

class SubForm;

class TitleForm : public MyFormBase {
 public:
  static constexpr int32_t STATE_MENU = 0;
  static constexpr int32_t STATE_SAVESLOT = 1;
  // The menu lines; MENU_END is the bound.
  static constexpr int32_t MENU_START = 0;
  static constexpr int32_t MENU_RANKING = 1;
  static constexpr int32_t MENU_END = 2;
  // The kinds of the focusable lines of the save-slot screen.
  static constexpr int32_t SAVE_SLOT_AUTO = 0;
  static constexpr int32_t SAVE_SLOT_START = 1;
  static constexpr int32_t SAVE_SLOT_TAKE = 2;
  static constexpr int32_t SAVE_SLOT_NEW_GAME = 3;
  static constexpr int32_t FADE_NONE = -1;
  static constexpr int32_t FADE_IN = 0;
  static constexpr int32_t FADE_OUT = 1;
  // The intro's length in updates.
  static constexpr int32_t FADE_MAX_FRAME = 80;

  // The sheets of the title set.
  static constexpr int32_t RESTITLE_FOCUS = 0;
  static constexpr int32_t RESTITLE_ALPHA = 1;
  static constexpr int32_t RESTITLE_BACK = 2;
  static constexpr int32_t RESTITLE_CURTAIN = 3;
  static constexpr int32_t RESTITLE_MAP = 5;
  static constexpr int32_t RESTITLE_MENU = 6;
  static constexpr int32_t RESTITLE_SHIP = 7;
  static constexpr int32_t RESTITLE_WAVE = 8;
  static constexpr int32_t RESTITLE_WHARF = 9;
  static constexpr int32_t RESTITLE_WOOD_LEFT = 10;
  static constexpr int32_t RESTITLE_WOOD_RIGHT = 11;
  static constexpr int32_t RESTITLE_CLOUD = 12;
  static constexpr int32_t RESTITLE_LOGO = 13;
  // The images of the title set.
  static constexpr int32_t RESTITLE_IMG_CURTAIN_LEFT = 18;
  static constexpr int32_t RESTITLE_IMG_CURTAIN_RIGHT = 19;
  static constexpr int32_t RESTITLE_IMG_CURTAIN_FRONT = 20;
  static constexpr int32_t RESTITLE_IMG_CURTAIN_BACK = 21;
  static constexpr int32_t RESTITLE_IMG_MAP_LEFT = 22;
  static constexpr int32_t RESTITLE_IMG_MAP_RIGHT = 23;
  static constexpr int32_t RESTITLE_IMG_MAP_BACK = 24;

  // The columns of a scene row.
  static constexpr int32_t LAY_SEB = 0;
  static constexpr int32_t LAY_X = 1;
  static constexpr int32_t LAY_Y = 2;
  static constexpr int32_t LAY_BASE_X = 3;
  static constexpr int32_t LAY_BASE_Y = 4;
  static constexpr int32_t LAY_ALPHA = 5;
  static constexpr int32_t LAYOUT_ROWS = 12;
  // The scene is laid out for this width; wider screens get extra clouds this far apart.
  static constexpr int32_t DEFAULT_WIDTH = 240;
  static constexpr int32_t ADD_CLOUD_SPACE = 40;

  // The touch kind of the save-slot screen's lines.
  static constexpr int32_t VALUE_SAVE_FOCUS = 0x210000;

  // The scene's rows, painted in this order; reset by every initialisation.
  static std::array<std::array<int32_t, 6>, LAYOUT_ROWS> layout;
  // Where the extra clouds of a wide screen start: x, y, image.
  static constexpr int32_t addCloudLayout[4][3] = {
      {40, 60, 13}, {80, 20, 15}, {120, 80, 14}, {160, 50, 16}};

  TitleForm();
  ~TitleForm() override;

  const char* TypeName() const override { return "TitleForm"; }
  int32_t GetHashCode() const override { return Object::GetHashCode(); }
  // "TitleForm:" and the state.
  String ToString() const override;

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override;
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) override;

  void ChangeState(int32_t state);
  // Starts the loop of the title music once its lead-in has ended. The new-game set-up calls it
  // while it covers the title.
  void PlayBGM();
  // Opens the new-game set-up for the shown slot; `take` plays on with the carry-over data.
  void NewGame(bool take);
  // Loads the focused save of the shown slot, falling back to its backup, and opens the game.
  void ContinueGame();
  // Some save exists in either slot.
  bool IsEnableSaveData();
  // The automatic save (focus 0) or the manual save (any other focus) of slot `select` exists.
  bool IsEnableSaveData(int32_t focus, int32_t select);
  // A data migration has handed this device's game over, or completed.
  bool IsMigration();
  // After a change of language the game ends, so that the next start uses it.
  void OnLanguageChanged();

  // ---- the scene (title_form_scene.cpp) ----
  void InitLayout();
  void UpdateLayout();
  bool DynamicRender(Ptr<Graphics> g, Ptr<selka::tessel::ui::Offscreen> offscreen);
  void DrawLayout(Ptr<Graphics> g);
  void DrawFade(Ptr<Graphics> g);
  // The current bob of the sea, from the deck's wave table.
  int32_t WaveOffset() const;

  // ---- drawing (title_form_draw.cpp) ----
  void DrawMenu(Ptr<Graphics> g);
  void DrawSaveSlot(Ptr<Graphics> g);
  void DrawSaveSlotButton(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, bool select,
                          int32_t value);

  // The left and right soft labels of each state.
  static constexpr int32_t softLabels_[2][2] = {{11, 2}, {0, 3}};
  static constexpr const char16_t* menuList_[MENU_END] = {u"スタート", u"ハイスコア"};

  int32_t state_ = STATE_MENU;
  int32_t processStep_ = 0;
  int32_t selMenu_ = 0;
  int32_t selectSave_ = 0;
  Array<int32_t> saveSlotMenu_;
  int32_t saveSlotFocus_ = 0;
  int32_t oldFocusTakeOrNewGame_ = 0;
  Ref<SubForm> newGameDialog_;
  bool intro_ = false;
  int32_t POUND_PRESS_CNT = 0;
  bool STAR = false;
  bool NotificationEnableDialogShowFlag_ = false;
  int32_t frame_ = 0;

  // A crew member drawn in the scene: a job index and a gender.
  struct CrewEntry {
    int32_t job = 0;
    int32_t gender = 0;
  };
  Array<Array<int32_t>> clouds_;
  std::vector<std::array<int32_t, 3>> addClouds_;
  std::vector<CrewEntry> crews_;
  int32_t fadeFrame_ = 0;
  int32_t fadeType_ = FADE_NONE;
  int32_t seaFrame_ = 0;
  // The updates since the title was entered, counted up to the second, which follows its first
  // frame.
  int32_t enteredUpdates_ = 0;
  bool alphaOff_ = false;
  Ref<selka::tessel::ui::Offscreen> offscreen_;

 private:
  // The # key held so long marks the screen with a star.
  static constexpr int32_t STAR_PRESS_COUNT = 41;
  // A shorter hold of # resets the downloaded resources in developer builds.
  static constexpr int32_t DEV_RESET_MAX_PRESS = 19;

  void EndIntro();
  void UpdateMenu(int32_t lastPoundCount);
  bool UpdateSaveSlot();
  bool DeveloperReset(int32_t lastPoundCount);
  void BuildSaveSlotMenu();
  bool CarryOverMode();
  bool IsButton(int32_t line) const;
  void StepHorizontally(int32_t lr);
  void StepVertically(int32_t ud);
  void ChooseLine();
  void ChooseCrews();
  void DrawMigration(Ptr<Graphics> g, int32_t w, int32_t h);
  void DrawTranslatedTitle(Ptr<Graphics> g, int32_t w, int32_t h);
  void DrawDebugLines(Ptr<Graphics> g, int32_t w);
  void DrawSlotRow(Ptr<Graphics> g, int32_t row, int32_t d, bool any);
  // The clouds that drift across the sky of a game `h` high.
  void DrawClouds(Ptr<Graphics> g, int32_t h);
  void DrawFrameSprites(Ptr<Graphics> g, int32_t sheet, int32_t x, int32_t y, int32_t wave,
                        int32_t figureSheet, bool wharf);
};

}  // namespace marrowtide::form
