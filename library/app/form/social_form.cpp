/*
 * Runs the screen as a small state machine. Update dispatches on state_: the menu state reads keys
 * and starts entries, the loading state waits for the worker, and other states only wait for Back.
 * Draw follows the same state_, and drawing the menu also registers its touch areas. Choosing the
 * score load starts Run on a worker, which reports back through two shared fields: dialogForm_
 * holds its answer, and a null th_ says it has ended. Until Init runs, state_ is -1 and both
 * Update and Draw stop after the base class's part.
 */
#include "library/app/form/social_form.h"

#include <span>

#include "library/app/dialog.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/j_random.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/platform/selka_plugin.h"
#include "library/platform/trophy.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/log.h"

namespace selka::tessel::form {

using R::Library::Zudovave;
using system::social::Achievement;
using system::social::Leaderboard;
using ui::Canvas;
using ui::Graphics;
using util::Log;

namespace {

constexpr char16_t MESSAGE[] = u"メッセージ";
// An achievement table whose first key is this starts its choice at the second entry.
constexpr char16_t NO_KEY[] = u"(null)";
// The worker's pause between two checks of the ranking load, in milliseconds.
constexpr int64_t POLL_MS = 50;
constexpr int32_t SCORE_RANGE = 100;
constexpr int32_t FULL_PROGRESS = 100;
constexpr int32_t LOADING_DIM = 64;
constexpr int32_t ROW_H = 28;
constexpr int32_t MENU_HALF_W = 76;
constexpr int32_t TITLE_W = 146;
constexpr int32_t TITLE_NAILS_W = 6;
constexpr int32_t FRAME_BORDER = 8;
constexpr int32_t TITLE_FRAME = 9;
constexpr int32_t BUTTON_FRAME = 1;
constexpr int32_t BUTTON_FRAME_FOCUS = 2;
constexpr int32_t KEY_FONT = 8;
constexpr int32_t LEFT_ARROW = 12;
constexpr int32_t RIGHT_ARROW = 14;
constexpr float ARROW_SCALE = 0.3f;
// Equal to ROW_H, so the arrow areas of neighbouring rows meet without overlapping.
constexpr int32_t ARROW_TOUCH = 28;
// The arrow areas also press the left or right key (key bits 16 and 18).
constexpr int32_t PRESS_LEFT = LibraryFormBase::VALUE_KEY | 16;
constexpr int32_t PRESS_RIGHT = LibraryFormBase::VALUE_KEY | 18;
constexpr int32_t LIST_ROWS = 39;
constexpr int32_t LIST_ROW_STEP = 32;
constexpr int32_t PANEL_MAX_H = 320;
constexpr int32_t GREY = 128;
constexpr int32_t FOCUS_LIGHT_ALPHA = 128;
constexpr float FOCUS_SCALE = 1.1f;
// Half of what FOCUS_SCALE adds (1.1 - 1 = 0.1), which keeps the enlarged image centred. The two
// have to change together.
constexpr float FOCUS_SHIFT = 0.05f;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int32_t TITLE_COLOR = static_cast<int32_t>(0xFFFAFAE1);
constexpr int32_t TEXT_COLOR = static_cast<int32_t>(0xFF2C150A);
constexpr int32_t FOCUS_COLOR = static_cast<int32_t>(0xFF30B5EC);

// Keeps an index within 0 to count - 1 in both directions. The % operator keeps the sign of its
// left side, so Wrap(-1, 7) goes from -1 to -1 + 7 = 6, while Wrap(7, 7) gives 0. The count must
// not be 0; TableSize returns at least 1 for this.
int32_t Wrap(int32_t value, int32_t count) { return ((value % count) + count) % count; }

}  // namespace

SocialForm::SocialForm()
    : LibraryFormBase(FORMID_SOCIAL),
      menus_(
          Array<String>::Of({u"Show Scores", u"Load Scores", u"Send Score", u"Show Achievements",
                             u"Log Achievements", u"Unlock Achievement", u"Reset Achievement"})) {
  // Both flags are read once, here, so a table set after the form is made does not enable its
  // entries.
  hasLeaderboards_ = !Leaderboard::GetData().IsNull();
  const auto achievements = Achievement::GetData();
  hasAchievements_ = !achievements.IsNull();
  // The length is tested before the first entry is read. Only the starting choice moves: the left
  // and right keys can still reach entry 0.
  if (hasAchievements_ && achievements.Length() > 0 && achievements[0]->key_ == NO_KEY) {
    selectACV_ = 1;
  }
}

String SocialForm::ToString() const { return u"SocialForm:" + String::FromInt(state_); }

// Restarts the frame count and sets the soft label together with the state. UpdateMenu and Update
// look for SOFT_BACK, so a state that should react to Back needs that label.
void SocialForm::ChangeState(int32_t state) {
  SetSoftLabel(u"", state == STATE_LOADING ? String(SOFT_CANCEL) : String(SOFT_BACK), nullptr,
               nullptr);
  frame_ = 0;
  state_ = state;
}

bool SocialForm::Init() {
  LibraryFormBase::Init();
  ChangeState(STATE_MENU);
  return true;
}

bool SocialForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel(u"", u"", nullptr, nullptr);
  return true;
}

bool SocialForm::IsLogin() { return native::SelkaPlugin::IsAuthenticateNativeUser(); }

void SocialForm::MakeInductionDialog() {
  GetFormManager()->Push(New<DialogForm>(
      ui::Dialog::DIALOG_INFO, LT(MESSAGE),
      LT(u"この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game "
         u"Center"),
      nullptr, false));
}

// The first three entries (0 to 2) depend on the score boards. DrawMenu uses this only to grey a
// button; Choose makes its own tests on the same flags, so a new condition belongs in both places.
bool SocialForm::IsEnabledMenu(int32_t menuIndex) const {
  if (menuIndex <= MENU_SEND_SCORE) return hasLeaderboards_;
  if (menuIndex == MENU_UNLOCK_ACHIEVEMENT) return hasAchievements_;
  return true;
}

// A null String means "no key". DrawMenu relies on that to leave out both the second line and the
// arrows, so an empty key is turned into null as well.
String SocialForm::GetMenuStringID(int32_t menuIndex) const {
  String key;
  if ((menuIndex == MENU_LOAD_SCORES || menuIndex == MENU_SEND_SCORE) && hasLeaderboards_) {
    key = Leaderboard::GetKey(selectLDB_);
  } else if (menuIndex == MENU_UNLOCK_ACHIEVEMENT && hasAchievements_) {
    key = Achievement::GetKey(selectACV_);
  }
  return key.IsNull() || key.IsEmpty() ? String() : key;
}

// A missing or empty table counts as one entry. Wrap then divides by 1 and the choice stays at 0.
int32_t SocialForm::TableSize(bool leaderboard) const {
  if (leaderboard) {
    const auto table = Leaderboard::GetData();
    return table.IsNull() || table.Length() == 0 ? 1 : table.Length();
  }
  const auto table = Achievement::GetData();
  return table.IsNull() || table.Length() == 0 ? 1 : table.Length();
}

bool SocialForm::Update() {
  LibraryFormBase::Update();
  if (state_ < 0) return true;
  ++frame_;
  switch (state_) {
    case STATE_MENU:
      UpdateMenu();
      break;
    case STATE_LOADING:
      UpdateLoading();
      break;
    default:
      if (IsPushSoftLabel(SOFT_BACK, 0)) ChangeState(STATE_MENU);
      break;
  }
  return true;
}

void SocialForm::UpdateMenu() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) select_ = Wrap(select_ - 1, MENU_COUNT);
  if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = Wrap(select_ + 1, MENU_COUNT);
  const bool onBoards = select_ <= MENU_SEND_SCORE;
  // A reference, so the same two lines below move either choice. Entries 0 to 2 share the score
  // board and entries 3 to 6 the achievement: a board picked on "Load Scores" is also the one
  // "Send Score" uses.
  int32_t& choice = onBoards ? selectLDB_ : selectACV_;
  if (canvas->CheckKeyRepeat(Canvas::KEY_LEFT)) choice = Wrap(choice - 1, TableSize(onBoards));
  if (canvas->CheckKeyRepeat(Canvas::KEY_RIGHT)) choice = Wrap(choice + 1, TableSize(onBoards));
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The sign-in test comes before Choose and covers every entry, the disabled ones included.
    if (IsLogin()) {
      Choose(select_);
    } else {
      MakeInductionDialog();
    }
  } else if (IsPushSoftLabel(SOFT_BACK, 0)) {
    Pop();
  }
}

void SocialForm::Choose(int32_t entry) {
  // Without score boards the three score entries do nothing, which also keeps GetKey and Send away
  // from a missing table.
  if (entry <= MENU_SEND_SCORE && !hasLeaderboards_) return;
  switch (entry) {
    case MENU_SHOW_SCORES:
      Leaderboard::Show();
      break;
    case MENU_LOAD_SCORES: {
      Leaderboard::StartRankingLoad();
      // The state has to change before the worker starts, since Run returns at once when it finds
      // another state.
      ChangeState(STATE_LOADING);
      // Drops the dialog of an earlier load, so that UpdateLoading cannot take its result for this
      // one's.
      dialogForm_ = nullptr;
      // The worker's function holds this reference, which keeps the form alive until Run has
      // returned, even if the form is closed meanwhile.
      Ref<SocialForm> self(this);
      Ref<java::lang::JThread> worker =
          New<java::lang::JThread>(std::function<void()>([self] { self->Run(); }));
      // Stored before Start. A quick worker could otherwise clear th_ first and have it set again
      // afterwards, and UpdateLoading would go on waiting for a thread that has ended.
      th_ = worker;
      worker->Start();
      break;
    }
    case MENU_SEND_SCORE: {
      // A trial score from 0 to 99, seeded from the clock.
      java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
      const int32_t score = random.NextInt(SCORE_RANGE);
      Leaderboard::Send(selectLDB_, score);
      Log::Info(Leaderboard::GetKey(selectLDB_) + u"へ\n" + String::FromInt(score) +
                u"点 を送信しました。");
      break;
    }
    case MENU_SHOW_ACHIEVEMENTS:
      Achievement::Show();
      break;
    case MENU_LOG_ACHIEVEMENTS:
      Achievement::LoadAll();
      break;
    case MENU_UNLOCK_ACHIEVEMENT:
      if (hasAchievements_) Achievement::Unlock(selectACV_, FULL_PROGRESS, true);
      break;
    case MENU_RESET_ACHIEVEMENT:
      Achievement::ResetAll();
      break;
    default:
      break;
  }
}

// The worker's dialog decides when the menu comes back. A worker that ended without one (its
// platform call failed) gives the menu back at once, since "ｷｬﾝｾﾙ" does nothing while loading.
void SocialForm::UpdateLoading() {
  // A local reference keeps the dialog alive while its result is read, whatever happens to the
  // shared field.
  Ref<DialogForm> dialog = dialogForm_.Get();
  if (dialog) {
    if (dialog->result_ != DialogForm::RESULT_OPEN) {
      dialogForm_ = nullptr;
      ChangeState(STATE_MENU);
    }
    return;
  }
  // dialogForm_ is read again after th_, because the worker may have stored its dialog and ended
  // since the first look. Without the second read the menu could come back underneath a dialog
  // that has just opened.
  if (!th_.Get() && !dialogForm_.Get()) ChangeState(STATE_MENU);
}

void SocialForm::Run() {
  // Clears th_ on every way out, by return or by exception. UpdateLoading takes the null as the
  // sign that the worker has ended.
  ScopeGuard done([this] { th_ = nullptr; });
  if (state_ != STATE_LOADING) return;
  try {
    int32_t code = Leaderboard::IsEndRankingLoad();
    // Asks again every POLL_MS for as long as the load reports that it is connecting, and writes
    // one log line per round.
    while (code == Leaderboard::RESULT_CONNECTING) {
      Log::Info(u"SocialForm.Run(" + String::FromInt(code) + u")");
      java::lang::JThread::Sleep(POLL_MS);
      code = Leaderboard::IsEndRankingLoad();
    }
    Log::Info(u"SocialForm.Run(" + String::FromInt(code) + u")");
    String text;
    switch (code) {
      case Leaderboard::RESULT_ERROR_CLOSE:
        text = LT(u"このランキングは現在開催していません。");
        break;
      case Leaderboard::RESULT_ERROR_NODATA:
        text = LT(u"このランキングにはまだ登録していません。");
        break;
      case Leaderboard::RESULT_ERROR_OS:
        text = LT(u"この機能をご利用になるには[iOS 14～]が必要です。");
        break;
      default:
        // A positive code means there is a ranking text to show. Zero and the negative codes not
        // named above give the general failure text with the code in brackets below it.
        text = code > 0
                   ? Leaderboard::GetResultRankingLoad()
                   : LT(u"順位を取得できませんでした。") + u"\n\n(" + String::FromInt(code) + u")";
        break;
    }
    Log::Info(u"SocialForm.Run(Push)");
    // The dialog lays out its text, which makes font textures: that belongs on the UI thread.
    ui::IApplication::RunOnUiThread(
        [this, text] {
          Ref<DialogForm> dialog =
              New<DialogForm>(ui::Dialog::DIALOG_INFO, LT(MESSAGE), text, nullptr, false);
          dialog->SetDrawBG(false);
          // Stored before the push, so UpdateLoading already knows the dialog by the time it is on
          // screen.
          dialogForm_ = dialog;
          GetFormManager()->Push(dialog);
        },
        true);
  } catch (const Exception& e) {
    // If the failure came before the dialog was stored, dialogForm_ stays null and the guard
    // clears th_, so UpdateLoading returns to the menu.
    Log::Info(u"SocialForm.Run", &e);
  }
}

// Unfocused, the image keeps its own size, and buttonW and buttonH only serve to find its top left
// corner. Focused, a 100 by 100 image centred on 200 would start at 150; the shift of 5 moves that
// to 145, and at 110 wide it ends at 255, still centred on 200.
void SocialForm::DrawButtonImage(Ptr<Graphics> g, Ptr<ui::Image> img, float buttonX, float buttonY,
                                 float buttonW, float buttonH, bool focus) {
  if (!img) return;
  const float x = buttonX - buttonW / 2;
  const float y = buttonY - buttonH / 2;
  if (!focus) {
    g->DrawImage(img, x, y);
    return;
  }
  const float shift = FOCUS_SHIFT * buttonW;
  g->PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, FOCUS_LIGHT_ALPHA);
  g->DrawScaledImage(img, x - shift, y - shift, static_cast<float>(img->GetWidth()) * FOCUS_SCALE,
                     static_cast<float>(img->GetHeight()) * FOCUS_SCALE, 0, 0,
                     static_cast<float>(img->GetWidth()), static_cast<float>(img->GetHeight()));
  g->PopBlendMode();
}

void SocialForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  if (state_ < 0) return;
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  g->SetOrigin(0, 0);
  // Restores the caller's origin on every way out. The positions below are worked out from the
  // view's size and so count from (0, 0).
  ScopeGuard origin([&] { g->SetOrigin(originX, originY); });
  const float w = static_cast<float>(view_ ? view_->GetGameWidth() : 0);
  const float h = static_cast<float>(view_ ? view_->GetGameHeight() : 0);
  switch (state_) {
    case STATE_LOADING:
      g->FillRect(0, 0, w, h, Graphics::GetColorOfRGB(0, 0, 0, LOADING_DIM));
      Zudovave::DrawConnectingAnim(g, static_cast<int32_t>(w / 2), static_cast<int32_t>(h / 2) + 12,
                                   true);
      break;
    case STATE_MENU:
      DrawMenu(g, w, h);
      break;
    default:
      DrawListPanel(g, w, h);
      break;
  }
}

void SocialForm::DrawListPanel(Ptr<Graphics> g, float w, float h) {
  const float cx = w / 2;
  // The panel is at most 320 high and centred. With h = 480, top is 240 - 160 = 80, and the list
  // runs from 110 for 280 units.
  const float ph = std::min(h, static_cast<float>(PANEL_MAX_H));
  const float top = h / 2 - ph / 2;
  Ptr<ui::Seb> sheet = Zudovave::Window();
  if (sheet) {
    sheet->DrawRectLayer(g, cx - 120, top, 240.0f, ph, 0, 0);
    sheet->DrawHorizontalLayer(g, cx - 112, top + 8, 224, 0, TITLE_FRAME);
  }
  // The remainder picks one of the first three entry names; state 4, for example, shows entry 1.
  // Draw has already turned negative states away, so the index cannot be negative.
  g->DrawString(LT(menus_[state_ % 3]), cx, top + 13, Graphics::ANCHOR_CENTER, TITLE_COLOR);
  const float listH = ph - 40;
  g->FillRect(cx - 112, top + 30, 224, listH, TITLE_COLOR);
  // The 39 rows of 32 come to 1248 units, far more than the list area. The clip cuts them off:
  // with 280 units, eight rows fit whole and the ninth in part.
  g->PushClip(cx - 112, top + 30, 224, listH);
  g->SetColor(Graphics::GetColorOfRGB(30, 30, 30));
  for (int32_t i = 0; i < LIST_ROWS; i++) {
    g->DrawRect(cx - 112, top + 30 + static_cast<float>(LIST_ROW_STEP * i), 223, 31);
  }
  g->PopClip();
}

void SocialForm::DrawMenu(Ptr<Graphics> g, float w, float h) {
  const int32_t n = MENU_COUNT;
  const int32_t x = static_cast<int32_t>(w / 2) - MENU_HALF_W;
  // Seven rows of 28 plus 24 for the title make 220 units, centred. With h = 320, y is 160 - 110 =
  // 50, the rows start at 74 and the last ends at 270. The frame reaches 8 units beyond on each
  // side, hence the 40 instead of 24 in its height.
  const int32_t y = static_cast<int32_t>(h / 2) - (n * ROW_H + 24) / 2;
  Ptr<ui::Seb> sheet = Zudovave::Window();
  if (sheet) {
    sheet->DrawRectLayer(g, static_cast<float>(x - FRAME_BORDER),
                         static_cast<float>(y - FRAME_BORDER), 168.0f,
                         static_cast<float>(n * ROW_H + 40), 0, 0);
    sheet->DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), 152, 0,
                               TITLE_FRAME);
  }
  const String title =
      LT(u"Game Center") + u"(" + (IsLogin() ? LT(u"ログイン済み") : LT(u"未ログイン")) + u")";
  // A title that would run over the nails at the bar's ends is set smaller.
  const int32_t fitted =
      g->GetFontSize(TITLE_W - 2 * TITLE_NAILS_W, std::span<const String>(&title, 1));
  // The font is pushed only for a positive size, and the same test guards PopFont, so pushes and
  // pops stay paired.
  if (fitted > 0) g->PushFont(fitted);
  ui::TextLayout::Draw(g, title, static_cast<float>(x + 3), static_cast<float>(y + 4), TITLE_W, 13,
                       TITLE_COLOR, 6, CENTRED, false);
  if (fitted > 0) g->PopFont();
  for (int32_t i = 0; i < n; i++) {
    const int32_t m = y + 24 + ROW_H * i;
    const bool focus = i == select_;
    if (sheet) {
      if (!IsEnabledMenu(i)) g->PushBlendMode(Graphics::BLEND_COLOR, GREY, GREY, GREY, 255);
      sheet->DrawHorizontalLayer(g, static_cast<float>(x + 16), static_cast<float>(m + 6), 118,
                                 focus ? BUTTON_FRAME_FOCUS : BUTTON_FRAME, 0);
      if (!IsEnabledMenu(i)) g->PopBlendMode();
      // The first pass drew this button through the grey blend. Drawing the focus frame again
      // outside it keeps the focus visible on a disabled entry.
      if (focus && !IsEnabledMenu(i)) {
        sheet->DrawHorizontalLayer(g, static_cast<float>(x + 16), static_cast<float>(m + 6), 118,
                                   BUTTON_FRAME_FOCUS, 0);
      }
    }
    const String key = GetMenuStringID(i);
    String label = LT(menus_[i]);
    if (!key.IsNull()) {
      label = label + u"\n<si=" + String::FromInt(KEY_FONT) + u">(" + key + u")</si>";
    }
    ui::TextLayout::Draw(g, label, static_cast<float>(x + 20), static_cast<float>(m + 4), 110, 20,
                         focus ? FOCUS_COLOR : TEXT_COLOR, 0, CENTRED, false);
    // Covers the whole row and carries the entry's number. Touch areas are added only while the
    // menu is drawn, so the other states add none.
    AddTouch(ID_DLGCMD, x, m, 150, ROW_H, VALUE_SELECT + i, nullptr);
    if (!key.IsNull()) {
      g->PushMatrix(ui::Matrix::ScaleTemporary(ARROW_SCALE, ARROW_SCALE));
      Zudovave::DrawButtons(g, x, m + 14, LEFT_ARROW, 0, true);
      Zudovave::DrawButtons(g, x + 150, m + 14, RIGHT_ARROW, 0, true);
      g->PopMatrix();
      // The arrow areas are centred on the row's left and right edges, so each overlaps the row's
      // own area by 14 units. Each carries the row's value along with its key press, which ties
      // the arrow to its own row instead of the focused one.
      AddTouch(ID_ARROW, x - ARROW_TOUCH / 2, m, ARROW_TOUCH, ARROW_TOUCH, VALUE_SELECT + i,
               surface::TouchOption::Create()->ExtendValues(Array<int32_t>::Of({PRESS_LEFT})));
      AddTouch(ID_ARROW, x + 150 - ARROW_TOUCH / 2, m, ARROW_TOUCH, ARROW_TOUCH, VALUE_SELECT + i,
               surface::TouchOption::Create()->ExtendValues(Array<int32_t>::Of({PRESS_RIGHT})));
    }
  }
}

}  // namespace selka::tessel::form
