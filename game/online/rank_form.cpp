/*
 * Runs the ranking screen as a small state machine with a top page, a choice of period, a page of
 * the ranking and the player's own ranks. Connect starts a thread whose Run leaves the reply and
 * any error in shared fields and raises connected_ last. A later Update sees that flag and calls
 * Connected, which reads the reply according to the current state and moves to the state that
 * shows it. While th_ holds the thread, Update handles no keys. The drawing methods also register
 * touch areas, which act through the same keys and menu rows that Update reads.
 */
#include "game/online/rank_form.h"

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/j_number.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/touch/touch_component.h"
#include "library/io/base64.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using main::AppData;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;
using surface::GameView;

using Graphics = selka::tessel::ui::Graphics;

namespace {

constexpr int32_t TOP_CENTER = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t TOP_RIGHT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
constexpr int32_t CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
// The row index is added to this kind, so the second row of the period menu is 0x20001; the touch
// methods mask the index off before they compare.
constexpr int32_t MENU_KIND = 0x20000;
constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000u);
// How much lower the game's window sets its title bar than the layout of this screen expects.
constexpr int32_t TITLE_BAR_DROP = 10;
// The money ranking counts the years up to this one.
constexpr int32_t MONEY_YEARS = 15;
// The common set's page arrows and the keys their areas press.
constexpr int32_t RESCOM_PAGE_ARROW = 43;
// A ranking row's height, and the room left between a name and its score.
constexpr float ROW_H = 13;
constexpr int32_t NAME_GAP = 4;

// The reply's bytes are taken as UTF-8, so the split into lines has to come after this conversion.
String FromBytes(const Array<int8_t>& bytes) {
  std::string text;
  for (int32_t i = 0; i < bytes.Length(); ++i) text.push_back(static_cast<char>(bytes[i]));
  return String::FromUtf8(text);
}

// A reply field that must be there.
String Field(const Array<String>& parts, int32_t index) {
  // Throwing, instead of giving an empty text, lets Connected drop the whole reply and show its
  // error dialog.
  if (parts.IsNull() || index >= parts.Length()) {
    throw IllegalArgumentException(u"ranking reply: a field is missing");
  }
  return parts[index];
}

}  // namespace

RankForm::RankForm() : MyFormBase(AppData::FORMID_RANK) {}

RankForm::~RankForm() = default;

String RankForm::ToString() const { return u"RankForm:" + String::FromInt(state_); }

bool RankForm::Init() {
  MyFormBase::Init();
  Canvas::GetInstance()->DecideKeyState();
  rankMenuSelect_ = 0;
  // Cleared so that the first Update does not take an earlier reply for a waiting one.
  connected_.store(false, std::memory_order_release);
  topMenuSelect_ = TOPMENU_MY_RANK;
  ChangeState(STATE_TOP);
  return true;
}

bool RankForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool RankForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// Changing the state here keeps the soft key labels in step with it. The state also indexes
// softLabels_, so a new state needs a row there.
void RankForm::ChangeState(int32_t state) {
  state_ = state;
  SetSoftLabel();
}

void RankForm::SetSoftLabel() {
  int32_t left = softLabels_[state_][0];
  // The left key offers the view that is not on show, so rankFocus_ must be settled before the
  // change to STATE_RANK, as ReadRankPage does.
  if (state_ == STATE_RANK) {
    left = rankFocus_ == RANKFOCUS_HIGH ? AppData::SOFT_MY : AppData::SOFT_HIGH_RANK;
  }
  MyFormBase::SetSoftLabel(left, softLabels_[state_][1]);
}

int32_t RankForm::GetTouchValue(int32_t type, int32_t index) {
  const int32_t kind = type & GameView::VALUE_KIND_MASK;
  if (kind < 0x10000) return 0;
  // Both menus share one touch kind, and the state tells which selection is meant.
  if (kind == MENU_KIND) return state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_;
  return MyFormBase::GetTouchValue(type, index);
}

void RankForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t kind = type & GameView::VALUE_KIND_MASK;
  if (kind < 0x10000) return;
  if (kind == MENU_KIND) {
    (state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_) = value;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

// ---- the request ----

void RankForm::Connect(const String& url) {
  url_ = url;
  connected_.store(false, std::memory_order_release);
  // The labels stay blank while the request runs; Connected puts them back.
  FormBase::SetSoftLabel(u"", u"", nullptr, nullptr);
  Ref<java::lang::JThread> thread = New<java::lang::JThread>(Ptr<RankForm>(this));
  // Stored before the start because Run clears th_ when it ends. In the other order a quick
  // request could clear it first, the finished thread would then be stored, and Update would wait
  // for good.
  th_.Set(thread);
  thread->Start();
}

// The request thread reads its own connection's error, which the reply step shows.
void RankForm::Run() {
  // Holds a reference for the length of the request, so the form outlives the thread's work even
  // if the screen is closed meanwhile.
  Ref<RankForm> self(this);
  // The last results are cleared first, so a failed request cannot pass off an old reply as its
  // own.
  recv_.Set(nullptr);
  errorCode_.store(0, std::memory_order_release);
  try {
    recv_.Set(selka::tessel::system::SelkaBase::Connect(url_));
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
  }
  errorCode_.store(selka::tessel::io::Http::PopErrorCode(), std::memory_order_release);
  errorText_.Set(selka::tessel::io::Http::PopErrorText());
  th_.Set(nullptr);
  // Comes after the results are stored: the release here pairs with the acquire in Update, so a
  // frame that sees true also sees the reply and the error.
  connected_.store(true, std::memory_order_release);
}

// Row 0 of the period menu is the week and the other row is the whole time, the order in which
// DrawRankMenu lists them.
int32_t RankForm::PeriodCode() const { return rankMenuSelect_ == 0 ? MYRANK_WEEK : MYRANK_ALL; }

// The argument is a page within the ranking, while page_ tells the two rankings apart: 0 for play
// points, otherwise money. The text "-1" stands for the page asked for by the key for the player's
// own place.
void RankForm::RequestPage(const String& page) {
  Connect(AppData::GetInstance()->CgiRankingURL(String::FromInt(page_),
                                                String::FromInt(PeriodCode()), page));
}

void RankForm::Connected() {
  // Restores the labels that Connect blanked, before any of the early ways out.
  SetSoftLabel();
  const Array<int8_t> reply = recv_.Get();
  // Taken and reset in one step, so an error is reported once.
  const int32_t code = errorCode_.exchange(0);
  const String errorText = errorText_.Get();
  errorText_.Set(nullptr);
  // The service's error text is shown only when no reply came with it; an error code with a body
  // still goes on to the parsing.
  if (code != 0 && (reply.IsNull() || reply.Length() == 0)) {
    FormBase::Push(SubForm::MakeDialog(errorText.IsNull() ? String(u"") : errorText));
    return;
  }
  try {
    const Array<String> lines = StringUtil::Split(FromBytes(reply), u"\n");
    // Update leaves the state alone during a request, so it still names the page that asked. The
    // menu asks for the first page and the ranking for further ones, and both replies have the
    // same form.
    switch (state_) {
      case STATE_TOP:
        ReadOwnRank(lines);
        break;
      case STATE_RANK_MENU:
      case STATE_RANK:
        ReadRankPage(lines);
        break;
      default:
        break;
    }
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
    FormBase::Push(SubForm::MakeDialog(LT(u"エラーが発生しました")));
  }
  SetSoftLabel();
}

// A better score kept by the service comes back as the local high score, marked as an earlier
// one.
void RankForm::ReadOwnRank(const Array<String>& lines) {
  std::vector<String> ranks;
  // The first line holds comma-separated pairs: "3|120,15|4000" becomes "3位/120位" and "15位/4000位".
  // DrawMyRank shows them by position beside the period names.
  for (const String& entry : StringUtil::Split(Field(lines, 0), u",")) {
    const Array<String> parts = StringUtil::Split(entry, u"|");
    ranks.push_back(LT(u"<0>位/<1>位", Field(parts, 0) + u"\t" + Field(parts, 1)));
  }
  // A score that is not a number throws here, before the saved scores or myRank_ have been
  // touched.
  const int64_t score = java::lang::JLong::ParseLong(Field(lines, 1));
  Ptr<AppData> app = AppData::GetInstance();
  if (page_ == 0) {
    app->SetNetHighScore(score);
    // Only a strictly higher score replaces the local one. With 500 here and 800 from the service
    // the local score becomes 800; with 500 on both sides the score and its caption stay.
    if (app->GetHighScore() < score) {
      app->SetHighScore(score);
      app->sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME] = LT(u"[以前のスコア]");
    }
  } else {
    app->SettMoneyNetHighScore(score);
    if (app->GetMoneyHighScore() < score) {
      app->SetMoneyHighScore(score);
      app->sysSave_->strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME] = LT(u"[以前のスコア]");
    }
  }
  app->SaveSystem();
  myRank_ = std::move(ranks);
  ChangeState(STATE_MY_RANK);
}

void RankForm::ReadRankPage(const Array<String>& lines) {
  // The first line holds the page and the one after it, such as "2,3"; a second number of -1 means
  // there is no further page.
  const Array<String> pages = StringUtil::Split(Field(lines, 0), u",");
  const int32_t page = java::lang::JInteger::ParseInt(Field(pages, 0));
  const int32_t next = java::lang::JInteger::ParseInt(Field(pages, 1));
  std::vector<RankRow> rows;
  const String body = lines.Length() > 1 ? lines[1] : String(u"");
  for (const String& entry : StringUtil::Split(body, u",", true)) {
    const Array<String> parts = StringUtil::Split(entry, u"|");
    // A row is rank, score and name. Base64 contains neither "," nor "|", so a name with those
    // characters survives both splits.
    const Array<uint8_t> name = selka::tessel::util::Base64::Decode(Field(parts, 2));
    if (name.IsNull()) throw IllegalArgumentException(u"ranking reply: a name is not Base64");
    std::string utf8(name.Length(), '\0');
    for (int32_t i = 0; i < name.Length(); ++i) utf8[i] = static_cast<char>(name[i]);
    const int64_t score = java::lang::JLong::ParseLong(Field(parts, 1));
    // The score is stored with its separators for display; DrawRank takes them out again to
    // compare it.
    rows.push_back({Field(parts, 0), Comma(score), String::FromUtf8(utf8)});
  }
  // Nothing is assigned until every row has been read, so a bad reply leaves the page on show as
  // it was.
  rankPage_ = page;
  rankPageNext_ = next;
  rankData_ = std::move(rows);
  // The focus was chosen when the request was sent but takes effect only now, so after a failed
  // request the soft label still fits the rows on show.
  rankFocus_ = nextRankFocus_;
  ChangeState(STATE_RANK);
}

// ---- the frame ----

bool RankForm::Update() {
  MyFormBase::Update();
  if (th_.Get()) return true;
  if (connected_.load(std::memory_order_acquire)) {
    Connected();
    recv_.Set(nullptr);
    // Cleared after Connected returns, so Connected must not start a request itself: a quick reply
    // to it would be wiped out here.
    connected_.store(false, std::memory_order_release);
    return true;
  }
  // Counts from 0 to COUNTER_WRAP - 1 and starts over, so it cannot overflow.
  frame_ = frame_ >= COUNTER_WRAP - 1 ? 0 : frame_ + 1;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  Ptr<AppData> app = AppData::GetInstance();
  switch (state_) {
    case STATE_TOP:
      if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) FormBase::Pop();
      break;
    case STATE_RANK_MENU:
      // With two rows a step up and a step down come to the same thing: 0 goes to 1 and 1 back to
      // 0.
      if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) rankMenuSelect_ = (rankMenuSelect_ + 1) % 2;
      if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) rankMenuSelect_ = (rankMenuSelect_ + 1) % 2;
      if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        nextRankFocus_ = RANKFOCUS_HIGH;
        RequestPage(u"0");
      } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        ChangeState(STATE_TOP);
      }
      break;
    case STATE_RANK:
      if (canvas->CheckKeyPulse(KeyBits::KEY_UP) && rankPage_ > 0) {
        RequestPage(String::FromInt(rankPage_ - 1));
      } else if (canvas->CheckKeyPulse(KeyBits::KEY_DOWN) && rankPageNext_ != -1) {
        // The next page is the number the service gave, not the current page plus one.
        RequestPage(String::FromInt(rankPageNext_));
      } else if (app->IsPushSoftLabel(AppData::SOFT_MY)) {
        nextRankFocus_ = RANKFOCUS_MY;
        RequestPage(u"-1");
      } else if (app->IsPushSoftLabel(AppData::SOFT_HIGH_RANK)) {
        nextRankFocus_ = RANKFOCUS_HIGH;
        RequestPage(u"0");
      } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        formMan_.Lock()->DrawAllForms();
        ChangeState(STATE_RANK_MENU);
      }
      break;
    case STATE_MY_RANK:
      if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) ChangeState(STATE_TOP);
      break;
    default:
      break;
  }
  return true;
}

// ---- drawing ----

String RankForm::PageTitle() const {
  return page_ == 0 ? LT(u"ﾌﾟﾚｲﾎﾟｲﾝﾄ") : LT(u"<0>年までの最高資金", MONEY_YEARS);
}

void RankForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  // The window helper in _draw moves the origin; this puts it back on every way out, an exception
  // included, so that later drawing is not shifted.
  ScopeGuard origin([&] { g->SetOrigin(0, 0); });
  _draw(g);
}

// The contents are placed as in a window centred on a 240 × 280 screen; the game's window sets
// its title bar lower into the window than that layout expects, so they move down by as much.
void RankForm::_draw(Ptr<Graphics> g) {
  Ptr<GameView> view = GameView::GetInstance();
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t w = view->GetGameWidth();
  auto window = [&](int32_t height, const String& title) {
    // The window is drawn before the origin moves, so it is placed in screen coordinates while the
    // contents use the 240 × 280 layout. On a 320 × 300 screen the origin becomes (40, 20), and a
    // text centred at x 120 lands at 160, the middle of the screen.
    app->DrawWindow(g, 180, height, 0, 0, title, false, true);
    g->SetOrigin(static_cast<float>((w - 240) / 2),
                 static_cast<float>((view->GetGameHeight() - 280) / 2 + TITLE_BAR_DROP));
  };
  switch (state_) {
    case STATE_TOP:
      window(120, system::SelkaText::LT(u"ハイスコア"));
      DrawTop(g);
      break;
    case STATE_RANK_MENU:
    case STATE_MY_RANK:
      window(180, PageTitle());
      if (state_ == STATE_RANK_MENU) {
        DrawRankMenu(g);
      } else {
        DrawMyRank(g);
      }
      break;
    case STATE_RANK:
      window(220, LT(u"<0>のﾗﾝｷﾝｸﾞ", LT(String::FromUtf16(RANK_MENU[rankMenuSelect_]))));
      DrawRank(g);
      break;
    default:
      break;
  }
}

void RankForm::DrawTop(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const String label = page_ == 0 ? LT(u"最高ﾌﾟﾚｲﾎﾟｲﾝﾄ") : LT(u"<0>年までの最高資金", MONEY_YEARS);
  g->DrawString(label, 120, 92, TOP_CENTER, Rgb(60, 100, 200));
  // The caption tells where the score comes from, such as the mark that ReadOwnRank sets. It may
  // be null, in which case an empty text is drawn.
  const String caption = app->sysSave_->strs[page_ == 0 ? AppData::SYSSAVES_HIGHSCORE_NAME
                                                        : AppData::SYSSAVES_MONEY_HIGHSCORE_NAME];
  selka::tessel::ui::TextLayout::Draw(g, caption.IsNull() ? String(u"") : caption, 42, 108, 156, 32,
                                      Rgb(0, 0, 60), 0, CENTER_MIDDLE, false);
  g->DrawString(LT(u"ﾊｲｽｺｱ"), 58, 142, Graphics::ANCHOR_TOP_LEFT, Rgb(60, 100, 200));
  const String score =
      page_ == 0 ? LT(u"<0>P", Comma(app->GetHighScore())) : YEN(app->GetMoneyHighScore());
  g->DrawString(score, 186, 142, TOP_RIGHT, Rgb(200, 100, 60));
}

void RankForm::DrawRankMenu(Ptr<Graphics> g) {
  g->SetColor(BLACK);
  g->DrawString(LF(u",-20"), LT(u"いつのﾗﾝｷﾝｸﾞ"), 84, 90, Graphics::ANCHOR_TOP_LEFT);
  g->DrawString(LF(u",-20"), LT(u"を見ますか？"), 84, 106, Graphics::ANCHOR_TOP_LEFT);
  // Also covers a reply that has arrived but is not yet handled. Returning here leaves the rows
  // out together with their touch areas, so no row can be tapped meanwhile.
  if (th_.Get() || connected_.load(std::memory_order_acquire)) {
    g->DrawString(LT(u"通信中"), 120, 156, TOP_CENTER, BLACK);
    return;
  }
  AppData::GetInstance()->DrawBoxOrignal(g, 67, 142, 174, 184);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 147 + 18 * i;
    // The bar goes under the text, so it is drawn first; the rows start at y 147 and 165.
    if (rankMenuSelect_ == i) g->FillRect(72, static_cast<float>(y), 97, 14, Rgb(205, 235, 111));
    g->DrawString(LT(String::FromUtf16(RANK_MENU[i])), 120, static_cast<float>(y + 1), TOP_CENTER,
                  Rgb(0, 0, 60));
    // The menu's own margins round each row: the shared list-row helper keeps a list row's
    // defaults, which leave the right end of this short box untouchable.
    Ptr<TouchOption> margins = TouchOption::Create();
    margins->Margin(20, 20, 10, 10);
    GameView::AddTouch(g, GameView::ID_SLIST, 72, y + 1, 97, 14, MENU_KIND + i, margins);
  }
}

void RankForm::DrawRank(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  // The old rows and the paging areas are left out until the new page has been read.
  if (th_.Get()) {
    g->DrawString(LT(u"通信中"), 120, 140, TOP_CENTER, BLACK);
    return;
  }
  Ptr<selka::tessel::ui::ResourceManager> com = app->resCom_;
  // The arrow pictures are optional: when the common set lacks them the page can still be turned,
  // as the touch areas below do not depend on this.
  const bool arrows = com && !com->seb.IsNull() && RESCOM_PAGE_ARROW < com->seb.Length() &&
                      com->seb[RESCOM_PAGE_ARROW];
  // The same condition as in Update, so the area appears only when the key would have an effect.
  if (rankPage_ > 0) {
    if (arrows) com->DrawSeb(g, 117, 36, RESCOM_PAGE_ARROW, 0);
    AddTouch(g, 0, 0, view->GetGameWidth(), 66, Click(surface::GameView::KEYID_UP));
  }
  if (rankPageNext_ != -1) {
    if (arrows) com->DrawSeb(g, 117, 213, RESCOM_PAGE_ARROW, 1);
    AddTouch(g, 0, 213, view->GetGameWidth(), view->GetGameHeight() - 183,
             Click(surface::GameView::KEYID_DOWN));
  }
  const int64_t mine = page_ == 0 ? app->GetHighScore() : app->GetMoneyHighScore();
  for (size_t i = 0; i < rankData_.size(); ++i) {
    const RankRow& row = rankData_[i];
    const int32_t y = 52 + 13 * static_cast<int32_t>(i);
    // The player's row is found by score alone: "12,345" becomes "12345" and is compared with the
    // local high score. Another row with an equal score is marked too.
    const String plain = StringUtil::Replace(row.score, u",", u"");
    if (plain == String::FromInt(mine)) {
      g->FillRect(48, static_cast<float>(y - 1), 148, 13, Rgb(255, 187, 76));
    }
    const String rank = LT(u"<0>位", row.rank);
    g->DrawString(rank, 50, static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, Rgb(255, 0, 0));
    const String score = page_ == 0 ? LT(u"<0>P", row.score) : row.score + LT(u"Ｇ");
    // A long name ends short of the score, which keeps its place at the row's right end.
    const int32_t nameX = 50 + g->StringWidth(rank);
    // The room is what lies between the rank and the score. With a rank 20 wide the name starts at
    // 70, and a score 40 wide leaves 190 - 40 - 4 - 70 = 76; at zero or less the name is left out.
    const int32_t room = 190 - g->StringWidth(score) - NAME_GAP - nameX;
    if (room > 0) {
      g->ClipRect(static_cast<float>(nameX), static_cast<float>(y - 1), static_cast<float>(room),
                  ROW_H, true);
      g->DrawString(row.name, static_cast<float>(nameX), static_cast<float>(y),
                    Graphics::ANCHOR_TOP_LEFT, Rgb(0, 90, 255));
      // Each clip must be undone within its row, or the score and the following rows would be cut
      // to this name's area.
      g->PopClip();
    }
    g->DrawString(score, 190, static_cast<float>(y), TOP_RIGHT, BLACK);
  }
}

void RankForm::DrawMyRank(Ptr<Graphics> g) {
  Ptr<GameView> view = GameView::GetInstance();
  g->DrawString(LT(u"順位"), 108, 66, Graphics::ANCHOR_TOP_LEFT, BLACK);
  g->DrawLine(43, 84, 196, 84, 1, Rgb(0, 90, 255));
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 92 + 26 * i;
    g->SetColor(Rgb(0, 90, 255));
    g->DrawString(LF(u"10,,+2"), LT(String::FromUtf16(RANK_MENU[i])), 94, static_cast<float>(y),
                  TOP_RIGHT);
    // The reply may have held fewer than two entries; the period's name is then drawn without a
    // rank.
    if (static_cast<size_t>(i) < myRank_.size()) {
      g->DrawString(myRank_[static_cast<size_t>(i)], 146, static_cast<float>(y), TOP_CENTER, BLACK);
    }
  }
  // The area covers the width and height of the game screen, so a tap outside the window also
  // presses the second soft key.
  AddTouch(g, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
           Click(surface::GameView::KEYID_SOFT2));
}

}  // namespace marrowtide::form
