/*
 * Lists the trophies that have an achievement id and lets the user toggle one, unlock or reset
 * them all, or clear the review flag. Init builds the list, and the rest works on one numbering
 * for n trophies: 0 to n - 1 are the trophies, n and n + 1 the entries for all of them, n + 2 the
 * review flag. Update moves select_ through these numbers and hands it to Choose, while Draw lays
 * the entries out and registers their touch areas under VALUE_SELECT plus the same number. Choose,
 * Draw and the key range in Update must therefore agree on the order.
 */
#include "library/app/form/trophy_management_form.h"

#include <algorithm>

#include "library/input/canvas.h"
#include "library/input/steam_input_manager.h"
#include "library/input/touch/touch_component.h"
#include "library/io/player_prefs.h"
#include "library/platform/trophy.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::form {

using input::SteamInputManager;
using ui::Canvas;
using ui::Graphics;
using util::Trophy;

namespace {

constexpr int32_t TROPHY_IDS = 100;
constexpr int32_t LOG_FRAMES = 19;
constexpr int32_t DIM_ALPHA = 192;
constexpr int32_t FONT = 8;
constexpr int32_t LIST_X = 25;
constexpr int32_t LIST_Y = 10;
constexpr int32_t ROW_STEP = 11;
constexpr int32_t COLUMN_STEP = 150;
// The first column holds 15 trophies, every further one 14.
constexpr int32_t FIRST_COLUMN = 15;
constexpr int32_t COLUMN = 14;
constexpr int32_t CURSOR_X = 15;
constexpr int32_t STATE_GAP = 20;
constexpr int32_t MIN_ID_WIDTH = 80;
constexpr int32_t ROW_TOUCH_H = 16;
constexpr int32_t EXTRA_TOUCH_H = 14;
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t YELLOW = static_cast<int32_t>(0xFFFFFF00);

// Pads on the right, so 7 takes two characters just as 12 does. Two are enough because list
// positions stay below TROPHY_IDS.
String Padded(int32_t number) {
  String text = String::FromInt(number);
  while (text.Length() < 2) text = text + u" ";
  return text;
}

}  // namespace

TrophyManagementForm::TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

// Restarting the counter gives a message its full time even when it replaces one still showing.
void TrophyManagementForm::Log(const String& text) {
  log_ = text;
  logTime_ = 0;
}

bool TrophyManagementForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel(u"", SOFT_BACK, nullptr, nullptr);
  // Emptying the list first keeps a repeated Init from adding the trophies twice.
  trophyList_.clear();
  for (int32_t t = 0; t < TROPHY_IDS; t++) {
    const String id = Trophy::GetAchievementId(t);
    // Null ids are left out, so a place in the list need not equal the trophy's index. Choose and
    // Draw look up a single trophy's index from its id for that reason.
    if (!id.IsNull()) trophyList_.push_back(id);
  }
  return true;
}

bool TrophyManagementForm::Update() {
  LibraryFormBase::Update();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // The keys reach the trophies and the two "All" entries; "Thanks Reset" only by touch.
  const int32_t keyed = Count() + 2;
  // Adding keyed before the second remainder keeps the result from going negative, since -1 % 32
  // is -1 in C++. With 30 trophies keyed is 32, and moving up from 0 gives 31, "All Reset".
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) select_ = ((select_ - 1) % keyed + keyed) % keyed;
  if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % keyed;
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Choose(select_);
  } else if (IsPushSoftLabel(SOFT_BACK, 0)) {
    Pop();
  }
  // The counter passes LOG_FRAMES on the twentieth update, counting the one whose key press set
  // the message. A null log_ means that there is nothing to show.
  if (!log_.IsNull() && ++logTime_ > LOG_FRAMES) log_ = nullptr;
  return true;
}

void TrophyManagementForm::Choose(int32_t entry) {
  const int32_t n = Count();
  if (entry >= 0 && entry < n) {
    const String& id = trophyList_[static_cast<size_t>(entry)];
    const int32_t index = Trophy::GetAchievementIndex(id);
    if (Trophy::IsUnlock(index)) {
      Trophy::Lock(index);
      Log(u"[" + id + u"] をリセットしました");
    } else {
      Trophy::Unlock(index, true);
      Log(u"[" + id + u"] をアンロックしました");
    }
  } else if (entry == n) {
    for (int32_t number = 0; number < n; number++) Trophy::Unlock(number, false);
    Log(u"全ての実績をアンロックしました");
  } else if (entry == n + 1) {
    Trophy::Clear();
    Log(u"全ての実績をリセットしました");
  } else if (entry == n + 2) {
    io::PlayerPrefs::DeleteKey(SteamInputManager::PREF_STEAM_REVIEW);
    io::PlayerPrefs::Save();
    // The state in memory is set back with the stored key; deleting the key alone would leave the
    // old value in use while the program runs.
    SteamInputManager::steamThanksState_ = -1;
    Log(u"フラグをリセットしました");
  }
}

int32_t TrophyManagementForm::GetTouchValue(int32_t type, int32_t index) {
  return LibraryFormBase::GetTouchValue(type, index);
}

void TrophyManagementForm::SetTouchValue(int32_t type, int32_t value) {
  LibraryFormBase::SetTouchValue(type, value);
}

// Returns false once a touch on one of the entries has been passed on, and true for every other
// touch, including one that hit no component.
bool TrophyManagementForm::OnTouchEvent(Ptr<surface::TouchEvent> e) {
  if (e->component && e->component->id == ID_DLGCMD) {
    OnTouchDlgCmd(e->type, e->component->value, e);
    return false;
  }
  return true;
}

void TrophyManagementForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // The layout below counts from the screen's corner, so the caller's origin is set aside and the
  // guard puts it back, along with the font.
  g->SetOrigin(0, 0);
  const auto [width, height] = ScreenSize();
  g->FillRect(0, 0, static_cast<float>(width), static_cast<float>(height),
              Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  g->PushFont(FONT);
  ScopeGuard restore([&] {
    g->PopFont();
    g->SetOrigin(originX, originY);
  });
  const int32_t n = Count();
  // The widest id sets the place of the state text, so that the states line up within a column;
  // short ids still get MIN_ID_WIDTH.
  int32_t idWidth = MIN_ID_WIDTH;
  for (const String& id : trophyList_) idWidth = std::max(idWidth, g->StringWidth(id));
  Ptr<surface::TouchOption> marker =
      surface::TouchOption::Create(surface::TouchOption::FLAG_MARKER);
  g->SetColor(WHITE);
  int32_t x = LIST_X;
  int32_t y = LIST_Y;
  int32_t bottom = LIST_Y;
  int32_t inColumn = 0;
  for (int32_t j = 0; j < n; j++) {
    if (j == select_) g->DrawString(u"○", static_cast<float>(x - CURSOR_X), static_cast<float>(y));
    g->DrawString(u"No." + Padded(j) + u" " + trophyList_[static_cast<size_t>(j)],
                  static_cast<float>(x), static_cast<float>(y));
    const int32_t index = Trophy::GetAchievementIndex(trophyList_[static_cast<size_t>(j)]);
    g->DrawString(Trophy::IsUnlock(index) ? u"[UNLOCK]" : u"[------]",
                  static_cast<float>(x + idWidth + STATE_GAP), static_cast<float>(y));
    AddTouch(ID_DLGCMD, x, y - 2, width, ROW_TOUCH_H, VALUE_SELECT + j, marker);
    y += ROW_STEP;
    bottom = std::max(bottom, y);
    ++inColumn;
    // The column advances only if another trophy follows. With exactly 15 trophies x stays at 25,
    // and the entries for all trophies land under them instead of beside an empty column.
    if (inColumn == (x == LIST_X ? FIRST_COLUMN : COLUMN) && j + 1 < n) {
      x += COLUMN_STEP;
      y = LIST_Y;
      inColumn = 0;
    }
  }
  // The entries for all trophies follow under the longest column, in the last column.
  const int32_t m = bottom - ROW_STEP;
  // The offsets count from m, the top of the lowest row. With 15 or more trophies bottom is 10 +
  // 15 * 11 = 175 and m is 164, which puts this rule at 175, the two entries at 180 and 191, the
  // next rule at 202 and the last entry at 207.
  g->FillRect(10, static_cast<float>(m + 11), static_cast<float>(width - 20), 1, WHITE);
  const String extras[] = {u"All Unlock", u"All Reset"};
  for (int32_t k = 0; k < 2; k++) {
    const int32_t ey = m + 16 + 11 * k;
    if (select_ == n + k) {
      g->DrawString(u"○", static_cast<float>(x - CURSOR_X), static_cast<float>(ey));
    }
    g->DrawString(extras[k], static_cast<float>(x), static_cast<float>(ey));
    AddTouch(ID_DLGCMD, x, ey - 1, width, EXTRA_TOUCH_H, VALUE_SELECT + n + k, marker);
  }
  g->FillRect(10, static_cast<float>(m + 38), static_cast<float>(width - 20), 1, WHITE);
  if (select_ == n + 2) {
    g->DrawString(u"○", static_cast<float>(x - CURSOR_X), static_cast<float>(m + 43));
  }
  g->DrawString(u"Thanks Reset", static_cast<float>(x), static_cast<float>(m + 43));
  AddTouch(ID_DLGCMD, x, m + 42, width, EXTRA_TOUCH_H, VALUE_SELECT + n + 2, marker);
  if (!log_.IsNull()) {
    g->DrawString(log_, static_cast<float>(width / 2), static_cast<float>(height - 10),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, YELLOW);
  }
}

}  // namespace selka::tessel::form
