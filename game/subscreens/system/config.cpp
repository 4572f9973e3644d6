// The options: the picture quality, the observation mode, the volumes of music and effects and
// the screen's rotation, one row each, with the explanation of the selected row below. A change
// takes effect at once; leaving the screen writes the system save.

#include "library/util/config.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/steam_input_manager.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The row numbers index every CONFIG_ table below and are also the values of select_, so the
// tables must list their rows in this order. A new row needs an entry in each table and a higher
// CONFIG_ROWS.
constexpr int32_t CONFIG_QUALITY = 0;
[[maybe_unused]] constexpr int32_t CONFIG_VIEW_MODE = 1;
constexpr int32_t CONFIG_BGM = 2;
constexpr int32_t CONFIG_SE = 3;
constexpr int32_t CONFIG_ORIENTATION = 4;
constexpr int32_t CONFIG_ROWS = 5;

constexpr const char16_t* CONFIG_NAMES[CONFIG_ROWS] = {u"画面", u"観察ﾓｰﾄﾞ", u"BGM", u"効果音",
                                                       u"画面回転"};
// The choices of each row; the level rows have none.
constexpr const char16_t* CONFIG_VALUE_NAMES[CONFIG_ROWS][2] = {{u"速度優先", u"描画優先"},
                                                                {u"ON", u"OFF"},
                                                                {nullptr, nullptr},
                                                                {nullptr, nullptr},
                                                                {u"自動", u"固定"}};
// The key each row's setting is stored under. Taps and drags come back with the same key, and
// ConfigTouchValue finds the row by it, so no two rows may share one.
constexpr int32_t CONFIG_VALUES[CONFIG_ROWS] = {
    GameView::VALUE_QUALITY, GameView::VALUE_VIEW_MODE, GameView::VALUE_BGM_VOLUME,
    GameView::VALUE_SE_VOLUME, GameView::VALUE_ORIENTATION};
// The number of choices in a row, not the highest value: 2 gives the indexes 0 and 1, and 6 gives
// the levels 0 to 5.
constexpr int32_t CONFIG_VALUE_MAX[CONFIG_ROWS] = {2, 2, 6, 6, 2};
// Would swap the two choices of a row; no row does.
constexpr bool CONFIG_VALUE_REVERSE[CONFIG_ROWS] = {false, false, false, false, false};

// The quality's stored values: the fast picture and the fine one.
constexpr int32_t QUALITY_FAST = 2;
constexpr int32_t QUALITY_FINE = 0;
// The rotation that follows the device.
constexpr int32_t ORIENTATION_FREE = -1;

constexpr int32_t COLOR_TEXT = Rgb(30, 30, 30);
constexpr int32_t COLOR_CHOSEN = Rgb(159, 189, 255);
constexpr int32_t COLOR_DISABLED = Rgb(128, 128, 128);
constexpr int32_t ROW_PITCH = 24;
// The cells of the drag bar. This has to agree with the 6 of the level rows in CONFIG_VALUE_MAX,
// or dragging and the keys would cover different ranges.
constexpr int32_t LEVEL_CELLS = 6;

// The explanation of each row, two lines.
constexpr const char16_t* CONFIG_HELP[CONFIG_ROWS][2] = {
    {u"速度優先にすると一部の演出や", u"表示が削除されます"},
    {u"船内活動での数値演出を止めて", u"のんびりｷｬﾗｸﾀを観察するﾓｰﾄﾞ"},
    {u"ゲーム中のボリュームを", u"設定します"},
    {u"ゲーム中のボリュームを", u"設定します"},
    {u"本体の向きに合わせて", u"画面を回転するか設定します"}};

bool IsLevelRow(int32_t row) { return row == CONFIG_BGM || row == CONFIG_SE; }

// Turns a stored value into the position of its choice in the row. Quality 2 gives 0 and quality 0
// gives 1. The observation mode and the levels store the position itself and pass through
// unchanged.
int32_t IndexOf(int32_t row, int32_t value) {
  int32_t index = value;
  switch (row) {
    case CONFIG_QUALITY:
      index = value == QUALITY_FAST ? 0 : 1;
      break;
    case CONFIG_ORIENTATION:
      index = value == ORIENTATION_FREE ? 0 : 1;
      // A fixed rotation is stored as the orientation it was fixed at, so every value other than
      // -1 counts as the second choice.
      break;
    default:
      break;
  }
  if (CONFIG_VALUE_REVERSE[row]) index = CONFIG_VALUE_MAX[row] - 1 - index;
  return index;
}

// The way back from a position to the value to store. The reversal is undone first here because
// IndexOf applies it last; the two must stay mirrored.
int32_t ValueOf(int32_t row, int32_t index) {
  if (CONFIG_VALUE_REVERSE[row]) index = CONFIG_VALUE_MAX[row] - 1 - index;
  switch (row) {
    case CONFIG_QUALITY:
      return index == 0 ? QUALITY_FAST : QUALITY_FINE;
    case CONFIG_ORIENTATION:
      // Fixing the rotation stores the orientation the application has at this moment, so the same
      // index can give different values at different times.
      return index == 0 ? ORIENTATION_FREE
                        : selka::tessel::ui::IApplication::GetCurrentApp()->GetOrientation();
    default:
      return index;
  }
}

int32_t CurrentIndex(Ptr<SubForm> form, int32_t row) {
  return IndexOf(row, form->GetTouchValue(CONFIG_VALUES[row], 0));
}

// The rotation stays as it is while advertising is configured.
void SetRowValue(Ptr<SubForm> form, int32_t row, int32_t value) {
  // Keys, taps and drags all end up here, so this one test holds the rotation for each of them.
  if (row == CONFIG_ORIENTATION && Config::ADMOB_ENABLE) return;
  // The qualified call goes straight to the base class's version. ConfigTouchValue calls this
  // function, so a call that led back to the screen's own touch handler would never end.
  form->MyFormBase::SetTouchValue(CONFIG_VALUES[row], value);
}

// Taps on a choice carry the value in sixteen bits: the rotation that follows the device comes
// back as its signed value.
bool ConfigTouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  for (int32_t row = 0; row < CONFIG_ROWS; ++row) {
    if (type != CONFIG_VALUES[row]) continue;
    // The value -1 cut to sixteen bits arrives as 65535. The cast makes it -1 again; without it
    // IndexOf would take it for a fixed rotation.
    SetRowValue(form, row, row == CONFIG_ORIENTATION ? static_cast<int16_t>(value) : value);
    return true;
  }
  // The type belongs to no row, and nothing has been stored.
  return false;
}

// Up and down move the selection first and the row is read afterwards, so a left or right key in
// the same step changes the newly selected row. Both directions wrap around.
bool ProConfig(Ptr<SubForm> form, bool) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding CONFIG_ROWS before taking the remainder keeps the operand from going negative: from
    // row 0, 0 + 5 - 1 = 4 selects the last row.
    form->select_ = IntRem(form->select_ + CONFIG_ROWS - 1, CONFIG_ROWS);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = IntRem(form->select_ + 1, CONFIG_ROWS);
  }
  const int32_t row = form->select_;
  const int32_t max = CONFIG_VALUE_MAX[row];
  const int32_t index = CurrentIndex(form, row);
  int32_t next = index;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // Levels wrap as choices do: left from 0 gives (0 - 1 + 6) % 6 = 5, and right from 5 gives 0.
    // In a row of two choices either key flips the choice.
    next = IntRem(index - 1 + max, max);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    next = IntRem(index + 1, max);
  }
  // Positions are compared, not values. A rotation fixed earlier may differ from the device's
  // present orientation, and comparing values would overwrite it without a key being pressed.
  if (next != index) SetRowValue(form, row, ValueOf(row, next));
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // A failed save is caught here so that the screen still closes; the settings already changed
    // stay in effect.
    try {
      AppData::GetInstance()->SaveSystem();
    } catch (const Exception& e) {
      if (Config::PRINT) selka::tessel::util::Log::Info(e.ToString());
    }
    form->Pop();
  }
  return true;
}

// The width of the bar behind a selected row's name. Japanese names of choice rows get a bar
// fitted to their length; the level rows and the other languages share one width.
int32_t HighlightWidth(int32_t row) {
  if (!SubForm::Jp() || IsLevelRow(row)) return 56;
  return row == CONFIG_QUALITY ? 38 : 50;
}

// The stored level is drawn as it is, since for these rows value and position are the same. The
// touch areas run left to right as minus, drag bar and plus.
void DrawLevelRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t row, int32_t y, int32_t l,
                  int32_t r) {
  const int32_t level = form->GetTouchValue(CONFIG_VALUES[row], 0);
  g->DrawString(String::FromInt(level), static_cast<float>(l + 63), static_cast<float>(y),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, COLOR_TEXT);
  // Minus and plus pair the row's selection with the left or right key, the same keys ProConfig
  // uses to step a level.
  GameView::AddTouch(
      g, GameView::ID_MINUS, l + 40, y - 6, 55, 24, GameView::VALUE_SELECT | row,
      TouchOption::Create()->ExtendValues(GameView::VALUE_KEY | MyFormBase::KEYID_LEFT));
  GameView::AddTouch(
      g, GameView::ID_PLUS, r - 35, y - 6, 240, 24, GameView::VALUE_SELECT | row,
      TouchOption::Create()->ExtendValues(GameView::VALUE_KEY | MyFormBase::KEYID_RIGHT));
  const int32_t bx = l + 100;
  // The bar runs from l + 100 to r - 40. That leaves 5 pixels after the minus area, which ends at
  // l + 95, and 5 before the plus area at r - 35.
  const int32_t bw = r - 15 - l - 125;
  // The drag cells are read where the finger is, in the surface's pixels, not the window's.
  GameView::AddTouch(
      g, GameView::ID_TRACKBAR, bx, y - 6, bw, 24, CONFIG_VALUES[row],
      TouchOption::Drag(bx + g->GetOriginX(), y - 6 + g->GetOriginY(), bw, 24, LEVEL_CELLS, 1));
}

// Splits the space right of the name evenly among the choices and marks the current one. Each
// choice's touch area carries the value to store, so a tap sets it directly instead of stepping to
// it.
void DrawChoiceRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t row, int32_t y, int32_t l,
                   int32_t r) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t count = CONFIG_VALUE_MAX[row];
  const int32_t chosen = CurrentIndex(form, row);
  for (int32_t i = 0; i < count; ++i) {
    // The part comes as its start and its end.
    Array<int32_t> part = app->GetEvenlyDivisionArea(l + 75, r - 15, 2, i, count);
    const int32_t px = part[0];
    const int32_t pw = part[1] - part[0];
    const int32_t cx = px + IntDiv(pw, 2);
    if (i == chosen) {
      const int32_t w = count == 3 ? 30 : 54;
      const int32_t shift = count == 3 ? 12 : 0;
      g->FillRect(static_cast<float>(cx - IntDiv(w, 2) + shift), static_cast<float>(y - 1),
                  static_cast<float>(w), 14, COLOR_CHOSEN);
    }
    // Only the colour changes here. The touch area is still registered, and SetRowValue is what
    // ignores the tap.
    const bool disabled = row == CONFIG_ORIENTATION && i == 0 && Config::ADMOB_ENABLE;
    g->DrawString(SubForm::LT(String::FromUtf16(CONFIG_VALUE_NAMES[row][i])),
                  static_cast<float>(cx), static_cast<float>(y),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  disabled ? COLOR_DISABLED : COLOR_TEXT);
    int32_t ax = px - 2;
    int32_t aw = pw + 4;
    // The outer areas reach past their text. The first begins at l + 40, where the area of the
    // row's name ends, and the last is 240 wide so that it runs on beyond the box.
    if (i == 0) {
      ax = l + 40;
      aw = px + pw - ax;
    } else if (i == count - 1) {
      aw = 240;
    }
    GameView::AddTouch(g, GameView::ID_KEYDOWN, ax, y - 6, aw, 24,
                       MyFormBase::Tv(CONFIG_VALUES[row], ValueOf(row, i)),
                       TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT | row));
  }
  // The arrows' offset goes 0, 1, 2, 3 and starts over, holding each step for five counts of
  // loopCounter_. It is subtracted on the left and added on the right, so the arrows move apart
  // together.
  const int32_t bob = IntDiv(IntRem(form->loopCounter_, 20), 5);
  app->resCom_->DrawSeb(g, static_cast<float>(l + 68 - bob), static_cast<float>(y + 4),
                        ResCom::RESCOM_SEB_BARW, 3);
  app->resCom_->DrawSeb(g, static_cast<float>(r - 15 + bob), static_cast<float>(y + 4),
                        ResCom::RESCOM_SEB_BARW, 1);
}

// The box edges returned by DrawWindow place everything else, so the window has to be drawn first.
// Its height grows with the rows: 24 * 5 + 67 = 187.
void DrawConfig(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Array<int32_t> w = form->DrawWindow(g, 210, ROW_PITCH * CONFIG_ROWS + 67, SubForm::LT(u"設定"), 4,
                                      4, 39, 80, MyFormBase::WNDFLAG_BOX, 0, -1);
  const int32_t l = w[MyFormBase::WNDRET_BOX_LEFT];
  const int32_t r = w[MyFormBase::WNDRET_BOX_RIGHT];
  const int32_t t = w[MyFormBase::WNDRET_BOX_TOP];
  const int32_t b = w[MyFormBase::WNDRET_BOX_BOTTOM];
  for (int32_t row = 0; row < CONFIG_ROWS; ++row) {
    const int32_t y = t + 10 + ROW_PITCH * row;
    if (row == form->select_) {
      g->FillRect(static_cast<float>(l + 9), static_cast<float>(y - 1),
                  static_cast<float>(HighlightWidth(row)), 14, COLOR_CHOSEN);
    }
    // Each area starts 6 above its text and is as high as the row pitch, so neighbours meet
    // without a gap: row 0 covers t + 4 to t + 28 and row 1 starts at t + 28.
    GameView::AddTouch(g, GameView::ID_KEYDOWN, -120, y - 6, l + 160, 24,
                       GameView::VALUE_SELECT | row);
    g->DrawString(SubForm::LT(String::FromUtf16(CONFIG_NAMES[row])), static_cast<float>(l + 10),
                  static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, COLOR_TEXT);
    if (IsLevelRow(row)) {
      DrawLevelRow(form, g, row, y, l, r);
    } else {
      DrawChoiceRow(form, g, row, y, l, r);
    }
  }
  const int32_t row = form->select_;
  // The Latin letters hang below the line ("p", "y", the comma): at B + 22 their tails fell on
  // the window's bottom border, which the kana and kanji stop short of.
  const int32_t second = SubForm::Jp() ? b + 22 : b + 20;
  g->DrawString(SubForm::LT(String::FromUtf16(CONFIG_HELP[row][0])), static_cast<float>(l + 15),
                static_cast<float>(b + 4), Graphics::ANCHOR_TOP_LEFT, COLOR_TEXT);
  g->DrawString(SubForm::LT(String::FromUtf16(CONFIG_HELP[row][1])), static_cast<float>(l + 15),
                static_cast<float>(second), Graphics::ANCHOR_TOP_LEFT, COLOR_TEXT);
  // On the desktop the controller's keyboard button stands beside the options.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && AppData::GetInstance()->IsTopForm(form)) {
    // This drops the origin the rows were drawn with and does not put it back, so anything placed
    // relative to the window has to come before it.
    g->SetOrigin(0, 0);
    auto touch = [](Ptr<Graphics> tg, int32_t id, int32_t x, int32_t y, int32_t tw, int32_t th,
                    int32_t value, Ptr<TouchOption> option) {
      GameView::AddTouch(tg, id, x, y, tw, th, value, option);
    };
    selka::tessel::input::SteamInputManager::DrawKeyboardButton(g, 21, 51, Graphics::ANCHOR_CENTER,
                                                                touch);
  }
}

}  // namespace

// There is no init: CurrentIndex reads the stored values on every step and draw, so the screen
// holds no copy that could fall out of date.
SubFormScreen ConfigScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProConfig,
                       .draw = DrawConfig,
                       .touchValue = ConfigTouchValue};
}

}  // namespace marrowtide::form
