// The battle-point ranking of the net battles: the top hundred players by battle points, the
// player's own place below, and a challenge against any other player of the list. The list is
// loaded on the screen's worker; nothing shows until it is there.
//
// Slots: `processStep_` 0 load, 1 loading, 2 the list; `ary1_` the rows, each a pair {name
// (boxed text), the seven values (boxed int array): friend id, record number, net rank, wins,
// losses, battle points, place}; `list1_` the own place and points, null when unknown;
// `select_`, `scrollValue_`, `camY_` the chosen row and the list's scroll; `dialog_` the
// challenge entrance while it is open; `th_` and `threadState_` the worker's.

#include "game/config/my_config.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/service/game_data_record.h"
#include "library/service/selka_base.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::system::GameDataRecord;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Language;
using surface::GameView;

namespace {

// `processStep_` moves only forward through these values, and drawing compares against STEP_LIST
// with less-than, so a step added between loading and the list would also draw nothing.
constexpr int32_t STEP_LOAD = 0;
constexpr int32_t STEP_LOADING = 1;
constexpr int32_t STEP_LIST = 2;
// The list's clip is 160 high, which holds exactly four rows of 40, so key scrolling counts four.
// Drawing takes a fifth row because a scroll that rests between two rows shows parts of both the
// first and the last.
constexpr int32_t ROWS_KEYED = 4;
constexpr int32_t ROWS_SHOWN = 5;
constexpr int32_t ROW_H = 40;
// Compared with places counted from 0, so `place < TOP_FIVE` covers the places drawn as 1 to 5.
constexpr int32_t TOP_FIVE = 5;

// The values of a ranking row.
constexpr int32_t V_FRIEND_ID = 0;
constexpr int32_t V_RANK = 2;
constexpr int32_t V_WIN = 3;
constexpr int32_t V_LOSE = 4;
constexpr int32_t V_POINTS = 5;
constexpr int32_t V_PLACE = 6;
// The length of the int array in each row. A new value needs its own index below this and a line
// in ReloadNetRankData that fills it.
constexpr int32_t VALUES = 7;

using Text = java::util::ValueBox<String>;
using Values = java::util::ValueBox<Array<int32_t>>;

// A null list counts as empty. `ary1_` is null while the worker loads and after a failed load, so
// callers can compare an index with this count without a null check of their own.
int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// One row: a pair of the name and the values.
Ptr<SubForm::List> RowAt(Ptr<SubForm> form, int32_t i) {
  return Cast<SubForm::List>(form->ary1_->ElementAt(i));
}
// The pair has a fixed order, name at 0 and values at 1, as ReloadNetRankData adds them. The casts
// here and in ValuesOf depend on it.
String NameOf(Ptr<Object> row) {
  return Cast<Text>(Cast<SubForm::List>(row)->ElementAt(0))->Value();
}
Array<int32_t> ValuesOf(Ptr<Object> row) {
  return Cast<Values>(Cast<SubForm::List>(row)->ElementAt(1))->Value();
}

}  // namespace

// Runs on the worker. It builds the rows in a local list and publishes them in `ary1_` only when
// complete. If it throws on the way, `ary1_` is still null, Count gives 0 and the loading step
// closes the screen with the failure message.
void ReloadNetRankData(Ptr<SubForm> form) {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!client->IsLogin()) client->ConnectLogin(false, false);
  form->threadState_ = SubForm::THSTATE_RUN;
  form->ary1_ = nullptr;
  const String where = u"pid=" + String::FromInt(config::MyConfig::PID) +
                       u", is_alive=1, reg_friend=1, d0=1, pkgid=" +
                       String::FromInt(client->GetPackageId());
  // The reply holds the ranking in its first array and the player's own record in the second. The
  // rows must come sorted by v8 downwards, because the places below are counted by comparing each
  // row with the one before it.
  const Array<Array<Ref<GameDataRecord>>> reply = client->ConnectGameDataRanking(
      client->GetFriendId(), u"friendid, number, v0, v1, v2, v3, v4, v8, t_user.name", where, u"v8",
      u"100", true, u"DESC");
  if (reply.IsNull() || reply[0].IsNull()) throw IllegalStateException(u"no ranking");
  Ref<SubForm::List> rows = New<SubForm::List>();
  int32_t place = 0;
  // The first row is kept out of the comparison with `i > 0`; otherwise any points other than this
  // starting 0 would give the leader place 1 instead of 0. Points of 900, 900, 850, 700 give
  // places 0, 0, 1, 2, which DrawNetRankBox shows as 1, 1, 2, 3.
  int32_t lastPoints = 0;
  for (int32_t i = 0; i < reply[0].Length(); ++i) {
    Ptr<GameDataRecord> r = reply[0][i];
    Array<int32_t> v(VALUES);
    v[V_FRIEND_ID] = r->GetFriendId();
    v[1] = r->GetNumber();
    v[V_RANK] = RowInt(r, u"v0");
    // Wins are the sum of two counters of the record, v1 and v3, and losses likewise of v2 and v4.
    v[V_WIN] = RowInt(r, u"v1") + RowInt(r, u"v3");
    v[V_LOSE] = RowInt(r, u"v2") + RowInt(r, u"v4");
    v[V_POINTS] = RowInt(r, u"v8");
    // Places are dense: equal points share one, the next value takes the next number.
    if (i > 0 && v[V_POINTS] != lastPoints) place += 1;
    lastPoints = v[V_POINTS];
    v[V_PLACE] = place;
    Ref<SubForm::List> row = New<SubForm::List>();
    row->AddElement(New<Text>(Lib::ConvBlockWord(RowText(r, u"t_user.name"))));
    row->AddElement(New<Values>(v));
    rows->AddElement(row);
  }
  // The own record is optional. Without a second array, a record in it or a readable `_rank`,
  // `list1_` stays null and the screen draws dashes for the place, but the load still succeeds.
  form->list1_ = nullptr;
  if (reply.Length() > 1 && !reply[1].IsNull() && reply[1].Length() > 0) {
    Ptr<GameDataRecord> own = reply[1][0];
    int32_t ownPlace = 0;
    if (own->TryGetInteger(u"_rank", ownPlace, 0)) {
      form->list1_ = Array<int32_t>::Of({ownPlace, RowInt(own, u"v8")});
    }
  }
  // The rows are set before the state, so THSTATE_SUCCESS is never seen with `ary1_` still null.
  form->ary1_ = rows;
  form->threadState_ = SubForm::THSTATE_SUCCESS;
}

// The rank argument is ignored: the number comes from the row's own place, since players with
// equal points share a place and the index in the list would tell them apart.
void DrawNetRankBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t, Ptr<Object> row, int32_t x,
                    int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> v = ValuesOf(row);
  g->FillRect(F(x + 2), F(y), 216, 1, Rgb(174, 205, 232));
  DrawCharBox(g, nullptr, 0, x + 3, y + 1, 0);
  const int32_t place = v[V_PLACE];
  const auto lang = Language::GetLanguage();
  const bool eastern = lang == Language::Languages::Japanese || lang == Language::Languages::Korean;
  // Picks the digit sheet from the place counted from 0: one for place 0, another for 1 to 4 and
  // the blue one from 5 on. The number drawn is one higher.
  const int32_t sheet = place == 0         ? ResCom::RESCOM_SEB_NUM_3_1
                        : place < TOP_FIVE ? ResCom::RESCOM_SEB_NUM_3_0
                                           : ResCom::RESCOM_SEB_NUM_BLUE;
  app->DrawNumImage(g, sheet, place + 1, F(eastern ? x + 21 : x + 27), F(y + 20), 0,
                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  const int32_t digits = Lib::GetNumWidth(place);
  // In Japanese and Korean the mark stands to the right of the number and moves further right as
  // the number widens; in other languages it stands to the left and moves left.
  const int32_t markX = eastern ? x + 29 + digits : x + 17 - 4 * (digits + 1);
  app->resWindow_->DrawSeb(g, F(markX), F(place < TOP_FIVE ? y + 15 : y + 14),
                           ResWindow::RESWINDOW_SEB_CLASS, 0);
  g->DrawString(form->LF(u"10,,+1"), NameOf(row), F(x + 50), F(y + 5),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_BLACK);
  g->DrawString(form->LF(u"10,+4,+1"), SubForm::LT(u"ランク:") + String::FromInt(v[V_RANK]),
                F(x + 209), F(y + 5), Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
                AppData::COLOR_FONT_BLACK);
  g->DrawString(SubForm::LT(u"BP <0>pt", AppData::CommaSeparate(v[V_POINTS])), F(x + 50), F(y + 24),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_BLACK);
  g->DrawString(
      SubForm::LT(u"<0>勝 <1>敗", String::FromInt(v[V_WIN]) + u"\t" + String::FromInt(v[V_LOSE])),
      F(x + 209), F(y + 24), Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
      AppData::COLOR_FONT_BLACK);
}

namespace {

// A pending challenge that was paid for opens the battle in the ranking's place.
bool TakeChallenge(Ptr<SubForm> form) {
  // The local reference keeps the entrance alive while `dialog_` is cleared, and clearing it first
  // means the outcome is read only once. This must therefore run after the entrance has closed: a
  // call while it was still open would drop it. When the player backed out, false lets the step
  // carry on with the list.
  Ref<SubForm> entrance = form->dialog_;
  form->dialog_ = nullptr;
  if (entrance->result_ != 0 || entrance->netBattleData_ == nullptr) return false;
  form->Pop();
  form->Push(CreateChallengeBattle(entrance->netBattleData_));
  return true;
}

// Why no challenge can start now; null when one can.
String Refusal(Ptr<SubForm> form) {
  // The checks run in order and the first that applies gives the message. The selected row is read
  // without a range check, so the caller has to make sure `select_` lies in the list.
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  if (player->searchState_ != game::Player::SEARCH_STATE_NONE) {
    return SubForm::LT(u"クエスト中は<br>対戦できません");
  }
  if (player->surveyCourse_ != nullptr) return SubForm::LT(u"測量中は<br>対戦できません");
  // The parent is a weak link that may be gone; a ship without one cannot be in a pirate battle
  // and passes.
  Ref<game::WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
  if (vehicle != nullptr && vehicle->IsPirateBattle()) {
    return SubForm::LT(u"対戦中は<br>対戦できません");
  }
  // The client gives the own id as text, so the row's number is turned into decimal text before
  // the two are compared.
  const String id = String::FromInt(ValuesOf(RowAt(form, form->select_))[V_FRIEND_ID]);
  if (id == SelkaBase::GetInstance()->GetFriendId()) {
    return SubForm::LT(u"自分には挑戦できません");
  }
  return nullptr;
}

void StepList(Ptr<SubForm> form) {
  form->select_ = form->SlipScrollControl(Count(form), ROWS_KEYED, ROW_H, 1);
  // The range check also covers an empty list, where no index is valid.
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && form->select_ >= 0 &&
      form->select_ < Count(form)) {
    const String refusal = Refusal(form);
    if (!refusal.IsNull()) {
      // The refusal is not kept in `dialog_`, so closing it is not mistaken for the end of a
      // challenge.
      form->Push(SubForm::MakeDialog(refusal));
      return;
    }
    Ref<SubForm> entrance =
        CreateRankingBattle(String::FromInt(ValuesOf(RowAt(form, form->select_))[V_FRIEND_ID]));
    // Kept so that ProNetBattleRank can read the entrance's result and opponent through
    // TakeChallenge once it has closed.
    form->dialog_ = entrance;
    form->Push(entrance);
    return;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
}

bool ProNetBattleRank(Ptr<SubForm> form, bool) {
  if (form->dialog_ != nullptr && TakeChallenge(form)) return true;
  switch (form->processStep_) {
    case STEP_LOAD:
      // Set before the thread starts, so the loading step cannot read a state left from earlier.
      form->threadState_ = SubForm::THSTATE_RUN;
      form->StartThread();
      form->processStep_ = STEP_LOADING;
      break;
    case STEP_LOADING:
      // Nothing the worker writes is looked at until the thread is gone. Drawing keeps to the same
      // rule by returning early before STEP_LIST.
      if (form->th_.Get() != nullptr) break;
      if (form->threadState_ == SubForm::THSTATE_SUCCESS && Count(form) > 0) {
        form->processStep_ = STEP_LIST;
      } else if (form->threadState_ != SubForm::THSTATE_FAILURE && Count(form) > 0) {
        form->Pop();
      } else {
        // Also reached when the load succeeded but brought no rows, so an empty ranking closes
        // with the same message as a failed connection.
        form->Pop();
        form->Push(SubForm::MakeDialog(SubForm::LT(u"通信に失敗しました")));
      }
      break;
    default:
      StepList(form);
      break;
  }
  return true;
}

void DrawNetBattleRank(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ < STEP_LIST) return;
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y - 16,
                   SubForm::LT(u"Net対戦ﾊﾞﾄﾙﾎﾟｲﾝﾄランキング"));
  DrawWindowSubFrame(g, 4, 14, 216, 164);
  const int32_t n = Count(form);
  form->AddTouchSlipScroll(g, 2, 16, 219, 160, ROW_H, n, ROWS_SHOWN, 1);
  form->DrawSlipScroll(g, 223, 16, 162, n, ROWS_SHOWN, form->select_, form->scrollValue_, 1);
  {
    // The clip lasts only for this block; the box with the player's own place lies below it at 182
    // and would be cut off otherwise.
    g->PushClip(2, 16, 219, 160);
    ScopeGuard unclip([&] { g->PopClip(); });
    int32_t framed = 0;
    for (int32_t i = 0; i < ROWS_SHOWN; ++i) {
      const int32_t k = form->scrollValue_ + i;
      if (k >= n) break;
      // With `scrollValue_` 2 and `camY_` 100, rows 2 to 6 land at -4, 36, 76, 116 and 156, so the
      // first and the fifth are cut by the clip from 16 to 176.
      const int32_t y = 16 + ROW_H * k - FloatToInt(form->camY_);
      DrawNetRankBox(form, g, k, RowAt(form, k), 2, y);
      form->AddTouchSlipClick(g, 2, y, 219, ROW_H, GameView::VALUE_SELECT | k, true);
      if (k == form->select_) framed = k;
    }
    // Leaves out the list's top of 16, which the offsets below bring back: y + 16 is the row's
    // top, and the outer frame sits one pixel outside it. The frame is drawn after the loop so
    // that neighbouring rows do not paint over it.
    const int32_t y = ROW_H * framed - FloatToInt(form->camY_);
    g->DrawRect(2, F(y + 15), 218, 42, Rgb(236, 130, 61));
    g->DrawRect(4, F(y + 17), 214, 38, Rgb(236, 130, 61));
    g->DrawRect(3, F(y + 16), 216, 40, Rgb(255, 211, 117));
    AppData::GetInstance()->resCom_->DrawSeb(g, 8, F(y + 39), ResCom::RESCOM_SEB_FINGER_R, 0);
  }
  MyFormBase::DrawMiniBox(g, 0, 182, 229);
  g->DrawString(SubForm::LT(u"自分"), 4, 185, Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT,
                AppData::COLOR_FONT_BLACK);
  // `list1_` is {place, points}. The place is shown just as the reply gave it, while the rows'
  // places are counted from 0 and get one added.
  if (!form->list1_.IsNull()) {
    g->DrawString(SubForm::LT(u"BP <0>pt", AppData::CommaSeparate(form->list1_[1])), 52, 185,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_BLACK);
    g->DrawString(SubForm::LT(u"<0>位", form->list1_[0]), 211, 185,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, AppData::COLOR_FONT_BLACK);
  } else {
    g->DrawString(SubForm::LT(u"--位"), 211, 185, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
                  AppData::COLOR_FONT_BLACK);
  }
}

}  // namespace

// There is no init, so the load starts only if a new form has `processStep_` at 0.
SubFormScreen NetBattleRankScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProNetBattleRank,
                       .draw = DrawNetBattleRank,
                       .worker = ReloadNetRankData};
}

}  // namespace marrowtide::form
