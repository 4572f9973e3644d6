/*
 * Draws two screens, chosen by type_: a list of inns to visit with two commands under it, and a
 * ranking of the most visited inns. ThreadStart moves threadState_ to running and starts a worker
 * on Run, which leaves an error text and a final state; Update polls that state, shows a failure
 * in a dialog and otherwise handles keys. While the state is running, Update takes no keys and
 * Draw adds no touch areas, so one exchange runs at a time. Keys and touches both set select_ and
 * command_, where select_ equal to USER_MAX means the command row.
 */
#include "game/online/match_form.h"

#include <functional>

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/online/connect_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using java::lang::JThread;
using main::AppData;
using main::ResCom;
using main::Rgb;
using marrowtide::form::SubForm;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Canvas;
using surface::GameView;

namespace {

// The two values have to stay 0 and 1: Update switches between them with 1 - command_, and they
// travel in the low 16 bits of a touch value.
constexpr int32_t COMMAND_REFRESH = 0;
constexpr int32_t COMMAND_RANKING = 1;
constexpr int32_t ROW_H = 51;
constexpr int32_t RANK_ROW_H = 21;
// The hostess column of the ranking, far enough left of the right-aligned visitor counts that
// their titles stay apart in every language.
constexpr int32_t HOSTESS_X = 104;
constexpr int32_t TEXT = main::OpaqueRgb(0x1E1E1E);
constexpr int32_t RULE = main::OpaqueRgb(0xCEBB99);

String Two(int32_t value) {
  const String digits = String::FromInt(value);
  return value < 10 ? u"0" + digits : digits;
}

}  // namespace

MatchForm::MatchForm(int32_t type) : MyFormBase(FORMID_MATCH), type_(type) {}

MatchForm::~MatchForm() = default;

bool MatchForm::Init() {
  MyFormBase::Init();
  SetSoftLabels();
  return true;
}

void MatchForm::SetSoftLabels() {
  if (threadState_ == THSTATE_RUN) {
    SetSoftLabel(0, 0);
  } else {
    SetSoftLabel(configData_[type_][0], configData_[type_][1]);
  }
}

int32_t MatchForm::GetTouchValue(int32_t type, int32_t index) {
  switch (type & GameView::VALUE_KIND_MASK) {
    case VALUE_ROW:
      return select_;
    case VALUE_COMMAND:
      return command_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void MatchForm::SetTouchValue(int32_t type, int32_t value) {
  switch (type & GameView::VALUE_KIND_MASK) {
    case VALUE_ROW:
      select_ = value & 0xFFFF;
      return;
    case VALUE_COMMAND:
      // Touching a command also moves the selection to the command row, so the finger leaves the
      // list and the command is drawn as selected.
      select_ = USER_MAX;
      command_ = value & 0xFFFF;
      return;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

// ---- the worker ----

void MatchForm::ThreadStart(int32_t type) {
  threadType_ = type;
  // Set before the thread starts. Set afterwards, it could overwrite the result of a worker that
  // had already ended, and Update would wait for ever.
  threadState_ = THSTATE_RUN;
  error_ = String();
  // The lambda holds this reference, so the form outlives the worker even if it is popped
  // meanwhile.
  Ref<MatchForm> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
  th_.Set(thread);
  thread->Start();
}

// The exchange is not built: the worker fails at once with the client's last error text.
void MatchForm::Run() {
  const String text = selka::tessel::io::Http::PopErrorText();
  error_ = text.IsNull() ? String(u"") : text;
  th_.Set(nullptr);
  // The state goes last, since Update reads error_ as soon as it sees the failure.
  threadState_ = THSTATE_FAILURE;
}

// ---- the screen ----

bool MatchForm::Update() {
  MyFormBase::Update();
  untilActiveHide_ = false;
  // Runs on every way out, so the labels follow the state as this frame left it, for example after
  // a key has started the worker.
  ScopeGuard labels([this] { SetSoftLabels(); });
  // Read once, because the worker may change it between the tests below.
  const int32_t state = threadState_;
  if (state == THSTATE_RUN) return true;
  if (state == THSTATE_FAILURE) {
    // Back to none before the dialog is pushed, so a failure is reported once and not on each
    // frame.
    threadState_ = THSTATE_NONE;
    if (Config::PRINT) selka::tessel::util::Log::Info(error_);
    // Without a text of the client's the dialog still says what happened.
    Push(SubForm::MakeDialog(error_.IsEmpty() ? LT(u"通信に失敗しました") : error_));
    if (type_ == TYPE_RANKING) Pop();
    return true;
  }
  if (state == THSTATE_SUCCESS) {
    threadState_ = THSTATE_NONE;
    if (threadType_ == THTYPE_DOWNLOAD) {
      Ptr<AppData> app = AppData::GetInstance();
      if (app->frmGame_ != nullptr) app->frmGame_->Init();
      return Pop();
    }
  }
  loopCounter_ = loopCounter_ >= COUNTER_WRAP - 1 ? 0 : loopCounter_ + 1;
  Ptr<selka::tessel::ui::ResourceManager> com = AppData::GetInstance()->resCom_;
  if (com != nullptr) {
    com->seb[ResCom::RESCOM_SEB_FINGER_L]->Frame();
    com->seb[ResCom::RESCOM_SEB_FINGER_R]->Frame();
  }
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (type_ == TYPE_MATCHING) {
    // The command row follows the USER_MAX list rows. Up adds rows - 1 instead of subtracting 1,
    // so the remainder is never negative: with four rows, up from 0 gives (0 + 3) % 4 = 3.
    const int32_t rows = USER_MAX + 1;
    if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (select_ + rows - 1) % rows;
    if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % rows;
    if (select_ == USER_MAX &&
        (canvas->CheckKeyPulse(Canvas::KEY_LEFT) || canvas->CheckKeyPulse(Canvas::KEY_RIGHT))) {
      command_ = 1 - command_;
    }
    if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (select_ == USER_MAX) {
        if (command_ == COMMAND_RANKING) {
          Push(New<MatchForm>(TYPE_RANKING));
        } else {
          ThreadStart(THTYPE_MATCHING);
        }
      } else if (select_ < static_cast<int32_t>(userList_.size()) &&
                 userList_[select_] != nullptr) {
        // Stored before the worker starts, so the choice is in place when it runs. Selecting a row
        // without a user does nothing.
        dlUser_ = userList_[select_];
        ThreadStart(THTYPE_DOWNLOAD);
      }
      return true;
    }
  }
  if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) return Pop();
  return true;
}

// Drawn while it is the top screen, or under menu sub-screens only.
bool MatchForm::Showing() {
  if (untilActiveHide_) return false;
  Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
  const int32_t mine = stack->GetFormIndex(this);
  for (int32_t i = stack->GetFormsNum() - 1; i > mine; --i) {
    Ptr<selka::tessel::form::FormBase> above = stack->GetForm(i);
    if (!Is<SubForm>(above) || !Cast<SubForm>(above)->IsMenu()) return false;
  }
  if (stack->GetTopForm() == Ptr<selka::tessel::form::FormBase>(this)) return Active();
  return true;
}

void MatchForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  // Puts the origin back on each of the returns below, so the shift does not reach what is drawn
  // next.
  ScopeGuard origin([g] { g->SetOrigin(0, 0); });
  Ptr<GameView> view = GameView::GetInstance();
  int32_t ox = x_;
  int32_t oy = y_;
  Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
  // When the game is the lowest form on the stack, the vertical position shifts by the third
  // column of configData_.
  if (stack->GetFormsNum() > 0 && stack->GetForm(0)->GetId() == AppData::FORMID_GAME) {
    oy += configData_[type_][2];
  }
  // Centres the 240 by 240 layout in a larger view, so a width of 320 adds 40; a smaller view adds
  // nothing.
  if (view->GetGameWidth() > 240) ox += (view->GetGameWidth() - 240) / 2;
  if (view->GetGameHeight() > 240) oy += (view->GetGameHeight() - 240) / 2;
  g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy));
  if (!Showing()) return;
  // Until the screen has been drawn once, a running exchange shows the connection display alone;
  // later it is laid over the screen already there.
  if (threadState_ == THSTATE_RUN && !draw_) {
    ConnectForm::DrawConnect(g);
    return;
  }
  if (type_ == TYPE_RANKING) {
    DrawRanking(g);
  } else {
    DrawMatching(g);
  }
  draw_ = true;
  if (threadState_ == THSTATE_RUN) ConnectForm::DrawConnect(g);
}

void MatchForm::DrawRanking(Ptr<Graphics> g) {
  const Array<int32_t> w = DrawWindow(g, 226, 220, LT(u"訪問者ランキング"), 6, 6, 21, WNDFLAG_BOX);
  const int32_t left = w[WNDRET_BOX_LEFT];
  const int32_t right = w[WNDRET_BOX_RIGHT];
  int32_t y = w[WNDRET_BOX_TOP] + 4;
  // Words in other languages stand apart from the count; Japanese runs on.
  const String topLabel = LT(u"人気の旅館TOP") + (Jp() ? String(u"") : String(u" "));
  g->DrawString(topLabel + String::FromInt(TOPRANK_MAX), static_cast<float>(left + 4),
                static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, TEXT);
  g->DrawString(LT(u"女将"), static_cast<float>(left + HOSTESS_X), static_cast<float>(y),
                Graphics::ANCHOR_TOP_LEFT, TEXT);
  g->DrawString(LT(u"訪問者"), static_cast<float>(right - 4), static_cast<float>(y),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, TEXT);
  y += RANK_ROW_H;
  // A shared rank is written only beside its first row: ranks 1, 2, 2, 4 show 1, 2, blank, 4.
  // Starting at -1 makes the first row differ, so a rank of 0 or more gets its number.
  int32_t shownRank = -1;
  const std::vector<Ref<UserRecord>>& top = rankList_[0];
  // The loop runs over all TOPRANK_MAX places and rules a line for each, so a short or empty list
  // leaves blank rows and the table keeps its size.
  for (int32_t i = 0; i < TOPRANK_MAX; ++i) {
    g->SetColor(RULE);
    g->DrawLine(static_cast<float>(left + 2), static_cast<float>(y - 3),
                static_cast<float>(right - 2), static_cast<float>(y - 3), 1.0f);
    if (i < static_cast<int32_t>(top.size()) && top[i] != nullptr) {
      Ptr<UserRecord> u = top[i];
      if (u->rank_ != shownRank) {
        g->DrawString(String::FromInt(u->rank_) + LT(u"位"), static_cast<float>(left + 4),
                      static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT, TEXT);
        shownRank = u->rank_;
      }
      g->DrawString(u->innName_, static_cast<float>(left + 34), static_cast<float>(y),
                    Graphics::ANCHOR_TOP_LEFT, TEXT);
      g->DrawString(u->name_, static_cast<float>(left + HOSTESS_X), static_cast<float>(y),
                    Graphics::ANCHOR_TOP_LEFT, TEXT);
      g->DrawString(String::FromInt(u->visitor_) + LT(u"人"), static_cast<float>(right - 4),
                    static_cast<float>(y), Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, TEXT);
    }
    y += RANK_ROW_H;
  }
  // The first list holds the top places, the second the player's own record at index 0; without it
  // the footer stays empty.
  if (!rankList_[1].empty() && rankList_[1][0] != nullptr) {
    Ptr<UserRecord> own = rankList_[1][0];
    // The values are joined by a tab, the visitor count for the first placeholder and the rank for
    // the second. The text carries colour markup, so it goes through TextLayout and not
    // DrawString.
    const String line = selka::tessel::util::StringUtil::Replace(
        LT(u"貴方の旅館は <co=60,100,200><0>人</co>に訪問され <co=60,100,200><1>位</co>です"),
        Comma(own->visitor_) + u"\t" + String::FromInt(own->rank_));
    selka::tessel::ui::TextLayout::Draw(g, line, static_cast<float>((left + right) / 2),
                                        static_cast<float>(GetBoxFooterY(w[WNDRET_BOX_BOTTOM])),
                                        TEXT, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                                        false);
  }
}

void MatchForm::DrawMatching(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> w = DrawWindow(g, 226, 220, LT(u"全国の旅館"), 6, 6, 21, WNDFLAG_BOX);
  const int32_t left = w[WNDRET_BOX_LEFT];
  const int32_t right = w[WNDRET_BOX_RIGHT];
  const int32_t top = w[WNDRET_BOX_TOP];
  const bool idle = threadState_ != THSTATE_RUN;
  g->DrawString(LT(u"訪問する旅館を選びましょう"), static_cast<float>((left + right) / 2),
                static_cast<float>(top + 2), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, TEXT);
  for (int32_t r = 0; r < USER_MAX; ++r) {
    // The row pitch is 51 for boxes 50 high, which leaves one pixel between them: row 2 starts at
    // top + 118.
    const int32_t y = top + 16 + r * ROW_H;
    Ptr<UserRecord> u = r < static_cast<int32_t>(userList_.size()) ? userList_[r] : nullptr;
    if (u != nullptr && u->image_ != nullptr) {
      g->DrawImage(u->image_, static_cast<float>(left + 2), static_cast<float>(y));
    } else {
      g->SetColor(Rgb(200, 200, 200));
      g->DrawRect(static_cast<float>(left + 2), static_cast<float>(y), 50, 50);
    }
    g->SetColor(Rgb(240, 236, 224));
    g->FillRect(static_cast<float>(left + 56), static_cast<float>(y),
                static_cast<float>(right - left - 58), 50);
    if (u != nullptr) {
      const float tx = static_cast<float>(left + 60);
      g->DrawString(u->innName_, tx, static_cast<float>(y + 2), Graphics::ANCHOR_TOP_LEFT, TEXT);
      g->DrawString(u->name_ + u"  " + u->country_, tx, static_cast<float>(y + 14),
                    Graphics::ANCHOR_TOP_LEFT, TEXT);
      // year_ and month_ count from 0, so 0 and 3 print as 01 and 04.
      g->DrawString(
          Two(u->year_ + 1) + LT(u"年") + Two(u->month_ + 1) + LT(u"月") + u"  " + YEN(u->money_),
          tx, static_cast<float>(y + 26), Graphics::ANCHOR_TOP_LEFT, TEXT);
      g->DrawString(LT(u"訪問者") + u" " + String::FromInt(u->visitor_) + LT(u" 人"), tx,
                    static_cast<float>(y + 38), Graphics::ANCHOR_TOP_LEFT, TEXT);
      // Only a row with a user can be touched, while the finger below can also stand on an empty
      // row.
      if (idle) {
        GameView::AddTouch(g, GameView::ID_DLGSEL, left + 2, y, right - left - 4, 50,
                           VALUE_ROW | r);
      }
    }
    if (r == select_ && idle) {
      app->resCom_->DrawSeb(g, static_cast<float>(left), static_cast<float>(y + 25),
                            ResCom::RESCOM_SEB_FINGER_R);
    }
  }
  const int32_t footer = GetBoxFooterY(w[WNDRET_BOX_BOTTOM]);
  const bool onCommands = select_ == USER_MAX && idle;
  // The commands take the colour that is current; the rows above leave their boxes' fill.
  g->SetColor(TEXT);
  // Centred at 65 here and at 175 for the ranking, 55 to either side of the middle of the 240 wide
  // layout. The returned rectangle becomes the touch area.
  const Array<int32_t> refresh = MyFormBase::DrawCommand(
      g, LT(u"リストを更新"), 65, footer, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
      onCommands && command_ == COMMAND_REFRESH, 10, false, TEXT);
  if (idle) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, refresh[0], refresh[1], refresh[2], refresh[3],
                       VALUE_COMMAND | COMMAND_REFRESH);
  }
  const Array<int32_t> ranking = MyFormBase::DrawCommand(
      g, LT(u"ランキング"), 175, footer, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
      onCommands && command_ == COMMAND_RANKING, 10, false, TEXT);
  if (idle) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, ranking[0], ranking[1], ranking[2], ranking[3],
                       VALUE_COMMAND | COMMAND_RANKING);
  }
}

}  // namespace marrowtide::system::form
