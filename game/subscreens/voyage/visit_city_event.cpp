// The arrival and notice event: over the port picture a banner slides in and types out its text,
// and the first member of the expedition walks down the gangway, bows with a speech bubble and
// walks off. Mode NORMAL is the ship's arrival at a port, and at the home port it queues the
// prison, the king's hall and the port's own event; the other modes tell of a land reached, of a
// challenger, and of medal-shop goods that have just taken effect.
//
// Slots: `mode_` the notice; `object_` (ARRIVE_LAND) the land reached; `netBattleData_`
// (CHANGE_NET_FORCE) the challenger; `crew_` the walking figure; `text_` the banner; `value1_` the
// bubble; `list1_` the figure {x, y, state, frame, body sheet}; `processStep_` and `frame_` the
// steps and their updates.

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/medal_item.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/gangway.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::FixEvent;
using ext::util::Lib;
using game::Player;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

// These values of `mode_` pick the text and the bubble in InitVisitCityEvent. Three of them,
// NORMAL, FREE_EDIT and CHEER_BATTLE, also have something to do in FollowUp after the notice
// closes.
constexpr int32_t VISIT_CITY_EVENT_MODE_NORMAL = 0;
constexpr int32_t VISIT_CITY_EVENT_MODE_HEAL_STAMINA = 1;
constexpr int32_t VISIT_CITY_EVENT_MODE_ADD_QUEST_TEAM = 2;
constexpr int32_t VISIT_CITY_EVENT_MODE_ARRIVE_LAND = 3;
constexpr int32_t VISIT_CITY_EVENT_MODE_HIGH_SPEED = 4;
constexpr int32_t VISIT_CITY_EVENT_MODE_RECEIVED_MEDAL = 5;
constexpr int32_t VISIT_CITY_EVENT_MODE_CHANGE_NET_FORCE = 6;
constexpr int32_t VISIT_CITY_EVENT_MODE_FREE_EDIT = 7;
constexpr int32_t VISIT_CITY_EVENT_MODE_CHEER_UP = 8;
constexpr int32_t VISIT_CITY_EVENT_MODE_CHEER_BATTLE = 9;
constexpr int32_t VISIT_CITY_EVENT_MODE_ADD_MONSTER = 10;
constexpr int32_t VISIT_CITY_EVENT_MODE_ANALYSIS_UP = 11;

// The steps from STEP_BANNER on must stay consecutive and in this order: Pass moves on by adding
// 1, and the drawing compares with >=. STEP_REFILL lies outside that run and is replaced by
// STEP_BANNER before the first pass.
constexpr int32_t STEP_REFILL = -1;
constexpr int32_t STEP_BANNER = 0;
constexpr int32_t STEP_PICTURE = 1;
constexpr int32_t STEP_TYPING = 2;
constexpr int32_t STEP_TYPED = 3;

// The figure's record and its states.
constexpr int32_t FIG_X = 0;
// These indexes must match the order in which InitVisitCityEvent fills `list1_`.
constexpr int32_t FIG_Y = 1;
constexpr int32_t FIG_STATE = 2;
constexpr int32_t FIG_FRAME = 3;
constexpr int32_t FIG_SHEET = 4;
constexpr int32_t WALK_IN = 0;
constexpr int32_t BOWING = 1;
constexpr int32_t WALK_OFF = 2;
constexpr int32_t BODY_WALK = 24;
constexpr int32_t BODY_BOW = 27;
// The figure walks leftwards, stops here to bow, then goes on to x 0. At 5 pixels a pass the way
// off takes 120 / 5 = 24 passes.
constexpr int32_t STAND_X = 120;
constexpr int32_t WALK_SPEED = 5;

constexpr int32_t EVENT_PORT = 4;
constexpr int32_t JINGLE_ARRIVE = 44;
// Both slides last 11 passes, one more than the 10 given to the easing, so that `frame_` 10, the
// end of the movement, is still drawn before the step changes.
constexpr int32_t SLIDE_UPDATES = 11;
// Holding select runs the notice at eight passes an update.
constexpr int32_t HURRY_PASSES = 8;
constexpr int32_t HIGH_SPEED_MINUTES = 10;
constexpr int32_t HOME_PORT = 0;
constexpr int32_t EVENT_PRISON = -3;
constexpr int32_t EVENT_PORT_ARRIVAL = -4;

constexpr int32_t BUBBLE_ARRIVE = 25;
constexpr int32_t BUBBLE_REFILL = 26;
constexpr int32_t BUBBLE_NEWS = 35;
constexpr int32_t BUBBLE_CHALLENGE = 22;

// Null when the player has no current ship, so callers test the result.
Ptr<game::WorldVehicle> Vehicle() {
  Ptr<game::Ship> ship = AppData::GetInstance()->player_->currentShip_;
  return ship == nullptr ? nullptr : ship->parent_.Get();
}

// The port is looked up afresh at each use and not kept in the form, so the step, the drawing and
// FollowUp each test it for null themselves.
Ptr<data::City> Port() {
  Ptr<game::WorldVehicle> vehicle = Vehicle();
  return vehicle == nullptr ? nullptr : vehicle->GetCity();
}

// The purchase count of the first net battle item in the medal list, or 0 when the list holds
// none.
int32_t CheerUpCount() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    if (app->medalList_[i]->type_ == data::MedalItem::TYPE_NET_BATTLE_ITEM) {
      return app->medalList_[i]->buyCount_;
    }
  }
  return 0;
}

// Joins n and n + 1 with a tab to fill the two places <0> and <1> of one text: 2 gives "2", a tab
// and "3".
String Pair(int32_t n) { return String::FromInt(n) + u"\t" + String::FromInt(n + 1); }

// The arriving ship settles at its port, or at the home port when it lies at none; false when
// there is no port at all.
bool SettlePort() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<game::WorldVehicle> vehicle = Vehicle();
  if (vehicle == nullptr) return false;
  if (vehicle->GetCity() == nullptr) {
    // Both indexes are cleared before the wharf is looked at, so without a wharf the vehicle is
    // left at no port. With one, only the city index is set and the area index stays -1.
    vehicle->arriveAreaIndex_ = -1;
    vehicle->arriveCityIndex_ = -1;
    if (player->wharf_ == nullptr) return false;
    vehicle->arriveCityIndex_ = player->wharf_->cityIndex_;
  }
  // The city is fetched again because the index may just have changed, and it can still be null.
  Ptr<data::City> city = vehicle->GetCity();
  if (city == nullptr) return false;
  city->isArraive_ = 0;
  return true;
}

// Fills the form from `mode_`: the walking figure, its starting record, the banner text and the
// bubble. The step and the drawing index `list1_` without a check, so this has to run before them.
void InitVisitCityEvent(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetEvent(EVENT_PORT);
  Ref<java::util::Vector<game::Human>> force = app->player_->GetSearceForce(false);
  // With no expedition `crew_` stays unset. The drawing then leaves the figure out, but its record
  // still moves, and that is what closes the notice in the end.
  if (force != nullptr && force->Size() > 0) {
    form->crew_ = Cast<game::Crew>(force->ElementAt(0)->GetCrew());
  }
  form->list1_ = Array<int32_t>::Of({GANGWAY_START_X, GANGWAY_TOP_Y, WALK_IN, 0, BODY_WALK});
  switch (form->mode_) {
    case VISIT_CITY_EVENT_MODE_NORMAL:
      // Each way SettlePort can fail leaves Port() null, so the early return with no text does no
      // harm: the first step pops the form and the drawing shows nothing.
      if (!SettlePort()) return;
      form->text_ = SubForm::LT(u"<0>に 到着!!", Port()->GetName());
      form->value1_ = BUBBLE_ARRIVE;
      break;
    case VISIT_CITY_EVENT_MODE_HEAL_STAMINA:
      // The text is not set here but in ProVisitCityEvent, together with the refill itself.
      form->value1_ = BUBBLE_REFILL;
      form->processStep_ = STEP_REFILL;
      break;
    case VISIT_CITY_EVENT_MODE_ADD_QUEST_TEAM:
      form->text_ = SubForm::LT(u"ｸｴｽﾄに参加できるﾁｰﾑが増えました");
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_ARRIVE_LAND:
      form->text_ = SubForm::LT(u"<0>に 到着!!", Cast<data::Land>(form->object_)->name_);
      form->value1_ = BUBBLE_ARRIVE;
      break;
    case VISIT_CITY_EVENT_MODE_HIGH_SPEED:
      form->text_ = SubForm::LT(u"+ <0>分間高速モードが使用可能です", HIGH_SPEED_MINUTES);
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_RECEIVED_MEDAL:
      form->text_ = SubForm::LT(u"以前に購入したメダルが届きました");
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_CHANGE_NET_FORCE: {
      form->text_ = SubForm::LT(u"<0>さんが挑戦してきました!", form->netBattleData_->GetName());
      form->value1_ = BUBBLE_CHALLENGE;
      Ref<game::NetForce> team = form->netBattleData_->CreateNetForce();
      // The challenger's first member takes the place of the player's own crew member chosen
      // above, who stays if the team is null or empty.
      if (team != nullptr && team->human_ != nullptr && team->human_->Size() > 0) {
        form->crew_ = team->human_->ElementAt(0);
      }
      break;
    }
    case VISIT_CITY_EVENT_MODE_FREE_EDIT:
      form->text_ = SubForm::LT(u"ｸｴｽﾄの隊列を自由に変更できます");
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_CHEER_UP:
      form->text_ = SubForm::LT(u"声援のCP回復速度が<0>⇒<1>にｱｯﾌﾟ", Pair(CheerUpCount()));
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_CHEER_BATTLE:
      form->text_ = SubForm::LT(u"ｸｴｽﾄバトルで声援が使用可能!");
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_ADD_MONSTER:
      form->text_ = SubForm::LT(u"船内に連れて行けるﾓﾝｽﾀｰが増えました");
      form->value1_ = BUBBLE_NEWS;
      break;
    case VISIT_CITY_EVENT_MODE_ANALYSIS_UP:
      form->text_ = SubForm::LT(u"解析速度が<0>⇒<1>にｱｯﾌﾟ", Pair(app->player_->GetAnalysisUp()));
      form->value1_ = BUBBLE_NEWS;
      break;
    default:
      break;
  }
}

// What follows once the figure has gone: at the home port the prison and the king's hall, at any
// port its own event; two of the medal-shop goods start their events at once.
void FollowUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  switch (form->mode_) {
    case VISIT_CITY_EVENT_MODE_NORMAL: {
      // The events are queued in the order prison, king's hall, port. The prison is left out when
      // it holds nobody.
      Ptr<data::City> city = Port();
      if (city == nullptr) return;
      if (city->id_ == HOME_PORT) {
        if (player->GetPrisonCrewNum() >= 1) player->AddEvent(EVENT_PRISON);
        player->AddEvent(SubForm::TYPE_ROYAL_FAMILY);
      }
      // An index that is negative or past the end of the event list means that the port has no
      // event of its own.
      if (city->arriveEvent_ >= 0 && city->arriveEvent_ < app->eventList_.Length()) {
        player->AddEvent(EVENT_PORT_ARRIVAL, New<java::lang::JInteger>(city->arriveEvent_));
      }
      break;
    }
    case VISIT_CITY_EVENT_MODE_FREE_EDIT:
      app->eventList_[FixEvent::EV_BUY_EDIT_FORCE]->ExeEvent();
      break;
    case VISIT_CITY_EVENT_MODE_CHEER_BATTLE:
      app->eventList_[FixEvent::EV_BUY_CHEER_BATTLE]->ExeEvent();
      break;
    default:
      break;
  }
}

// Steps a frame and wraps at the end of the sheet: with 4 frames, 3 goes to 0. A sheet without
// frames gives 0, which avoids a division by zero and lets a bow on such a sheet end after one
// pass.
int32_t NextFrame(int32_t frame, int32_t sheet) {
  const int32_t frames = game::SheetFrames(AppData::GetInstance()->resBody_, sheet);
  return frames <= 0 ? 0 : (frame + 1) % frames;
}

// One step of the figure; true once it has walked off and the notice has closed.
bool MoveFigure(Ptr<SubForm> form) {
  // A reference, so the changes below go straight into the form's record.
  Array<int32_t>& f = form->list1_;
  switch (f[FIG_STATE]) {
    case WALK_IN:
      f[FIG_FRAME] = NextFrame(f[FIG_FRAME], f[FIG_SHEET]);
      f[FIG_X] -= WALK_SPEED;
      // While right of the standing place the figure follows the slope of the gangway. A step that
      // reaches or passes 120 is set to exactly 120, as from 123 to 118, and y keeps its last
      // value from the gangway for the bow and the way off.
      if (f[FIG_X] >= STAND_X + 1) {
        f[FIG_Y] = GangwayY(f[FIG_X]);
      } else {
        f[FIG_X] = STAND_X;
        f[FIG_SHEET] = BODY_BOW;
        f[FIG_STATE] = BOWING;
        // The bow has to start at frame 0, since coming back to 0 is what marks its end: a sheet
        // of n frames bows for n passes.
        f[FIG_FRAME] = 0;
      }
      return false;
    case BOWING:
      f[FIG_FRAME] = NextFrame(f[FIG_FRAME], f[FIG_SHEET]);
      if (f[FIG_FRAME] == 0) {
        f[FIG_SHEET] = BODY_WALK;
        f[FIG_STATE] = WALK_OFF;
      }
      return false;
    default:
      f[FIG_FRAME] = NextFrame(f[FIG_FRAME], f[FIG_SHEET]);
      f[FIG_X] -= WALK_SPEED;
      if (f[FIG_X] > 0) return false;
      // The notice is popped before anything that follows is queued or started. FollowUp still
      // reads `mode_` from the form, so the form must outlive the pop.
      form->Pop();
      FollowUp(form);
      return true;
  }
}

// One pass of the notice; true once it has closed.
bool Pass(Ptr<SubForm> form) {
  // During the two slides the figure stands still. From STEP_TYPING on, every pass also moves it,
  // and the notice closes when the figure has gone, whether or not the typing has finished.
  switch (form->processStep_) {
    case STEP_BANNER:
    case STEP_PICTURE:
      // `frame_` is 0 in this step only on the first pass, so the jingle is set once. That pass
      // counts as the first of the 11.
      if (form->processStep_ == STEP_BANNER && form->frame_ == 0) {
        form->jingle_ = JINGLE_ARRIVE;
        form->frame_ = 1;
      } else if (++form->frame_ >= SLIDE_UPDATES) {
        form->frame_ = 0;
        form->processStep_ += 1;
      }
      return false;
    case STEP_TYPING:
      form->frame_ += 1;
      // A character appears every two passes, and the step lasts a little beyond the last one: a
      // text of 10 characters is complete at `frame_` 20 and the step ends at 28, when 28 / 2 = 14
      // first exceeds 13.
      if (form->text_.Length() + 3 < form->frame_ / 2) {
        form->frame_ = 0;
        form->processStep_ = STEP_TYPED;
      }
      break;
    default:
      break;
  }
  return MoveFigure(form);
}

bool ProVisitCityEvent(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  // The refill happens on the first update and only once, because the step changes with it. It
  // must come before Pass, which would treat STEP_REFILL as a step in which the figure walks.
  if (form->mode_ == VISIT_CITY_EVENT_MODE_HEAL_STAMINA && form->processStep_ == STEP_REFILL) {
    Ptr<Player> player = app->player_;
    // Using a negative amount gives stamina back: with a maximum of 100 this uses -100.
    player->UseStamina(-player->GetStaminaMax());
    form->text_ = SubForm::LT(u"スタミナが全快しました");
    form->value1_ = BUBBLE_REFILL;
    form->processStep_ = STEP_BANNER;
  }
  // An arrival without a port closes here, before any pass, so FollowUp is not reached.
  if (form->mode_ == VISIT_CITY_EVENT_MODE_NORMAL && Port() == nullptr) {
    form->Pop();
    return true;
  }
  const int32_t passes = form->canvas_->CheckKeyState(KeyBits::KEY_SELECT) ? HURRY_PASSES : 1;
  for (int32_t i = 0; i < passes; ++i) {
    // The loop must stop at the pass that closes the notice. The figure's x would still be at or
    // below 0, and a further pass would pop and follow up a second time.
    if (Pass(form)) break;
  }
  return true;
}

void DrawVisitCityEvent(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->dialog_ != nullptr) return;
  if (form->mode_ == VISIT_CITY_EVENT_MODE_NORMAL && Port() == nullptr) return;
  if (form->processStep_ == STEP_REFILL) return;
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  // The guard puts the caller's origin back when the function ends. The positions below are
  // relative to the centred origin set next.
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  Lib::SetCenterOrigin(g);
  const int32_t step = form->processStep_;
  // The offset runs from -240 to 0, bringing the banner in from the left. At rest it covers x 13
  // to 227, which leaves 13 on both sides of a width of 240.
  const int32_t s = step == STEP_BANNER ? Graph::Easing(-240, 0, 10, form->frame_, 100) : 0;
  app->DrawSubBox(g, 13 + s, 39, 214, 26);
  if (step >= STEP_TYPING) {
    String shown = form->text_;
    // Only the Japanese text is typed out; in other languages the whole text shows at once, while
    // the step lasts just as long. The min is needed because `frame_` / 2 runs past the length
    // before the step ends.
    if (step == STEP_TYPING && SubForm::Jp()) {
      shown =
          java::lang::StringEx::SubstringJ(shown, 0, std::min(shown.Length(), form->frame_ / 2));
    }
    selka::tessel::ui::TextLayout::Draw(g, shown, 19, 46, 202, 12, AppData::COLOR_FONT_WHITE, 0,
                                        Graphics::ANCHOR_CENTER, false);
  }
  if (step >= STEP_PICTURE) {
    const int32_t p = step == STEP_PICTURE ? Graph::Easing(-240, 0, 10, form->frame_, 100) : 0;
    form->resEvent_->DrawSeb(g, static_cast<float>(p), 83, 0);
  }
  if (step >= STEP_TYPING && form->crew_ != nullptr) {
    const Array<int32_t>& f = form->list1_;
    form->crew_->Draw(g, static_cast<float>(f[FIG_X]), static_cast<float>(f[FIG_Y]), 0,
                      f[FIG_SHEET], f[FIG_FRAME]);
    // The bubble shows only during the bow, 24 above the figure's position.
    if (f[FIG_STATE] == BOWING) {
      data::Balloon::DrawFukidashi(g, form->value1_, f[FIG_X], f[FIG_Y] - 24);
    }
  }
}

// Sets nothing but the mode; InitVisitCityEvent derives the rest. A mode that needs more data gets
// it from its own Create function.
Ref<SubForm> Notice(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_VISIT_CITY_EVENT);
  form->mode_ = mode;
  return form;
}

}  // namespace

Ref<SubForm> CreateHealStamina() { return Notice(VISIT_CITY_EVENT_MODE_HEAL_STAMINA); }
Ref<SubForm> CreateAddQuestTeam() { return Notice(VISIT_CITY_EVENT_MODE_ADD_QUEST_TEAM); }
Ref<SubForm> CreateHighSpeedMode() { return Notice(VISIT_CITY_EVENT_MODE_HIGH_SPEED); }
Ref<SubForm> CreateBuyedMedalReceive() { return Notice(VISIT_CITY_EVENT_MODE_RECEIVED_MEDAL); }
Ref<SubForm> CreateFreeEditOpen() { return Notice(VISIT_CITY_EVENT_MODE_FREE_EDIT); }
Ref<SubForm> CreateCheerUp() { return Notice(VISIT_CITY_EVENT_MODE_CHEER_UP); }
Ref<SubForm> CreateCheerBattle() { return Notice(VISIT_CITY_EVENT_MODE_CHEER_BATTLE); }
Ref<SubForm> CreateAddMonsterEvent() { return Notice(VISIT_CITY_EVENT_MODE_ADD_MONSTER); }
Ref<SubForm> CreateAnalysisUp() { return Notice(VISIT_CITY_EVENT_MODE_ANALYSIS_UP); }
Ref<SubForm> CreateArriveNewLand(Ptr<data::Land> land) {
  Ref<SubForm> form = Notice(VISIT_CITY_EVENT_MODE_ARRIVE_LAND);
  // Must be set before InitVisitCityEvent runs, which casts `object_` to a Land and reads its
  // name.
  form->object_ = land;
  return form;
}
Ref<SubForm> CreateChangeNetForce(Ptr<game::NetBattleData> data) {
  Ref<SubForm> form = Notice(VISIT_CITY_EVENT_MODE_CHANGE_NET_FORCE);
  // InitVisitCityEvent takes both the name in the banner and the walking figure from this, so it
  // must be set before then.
  form->netBattleData_ = data;
  return form;
}

SubFormScreen VisitCityEventScreen() {
  return SubFormScreen{
      .init = InitVisitCityEvent, .step = ProVisitCityEvent, .draw = DrawVisitCityEvent};
}

}  // namespace marrowtide::form
