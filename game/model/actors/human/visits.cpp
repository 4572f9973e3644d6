// A walker's visit to a facility of the ship's interior: joining its line and taking a visitor
// place, paying for it, the walk in along the facility's walkway, the facility's action (an
// analysis, a meal, a training or a harvest), the knowledge it teaches, the settling of the visit
// and the walk out. All progress lives in the visit command and the walker's visit fields, so a
// walker saved in the middle of a visit goes on after the load.

#include <iterator>
#include <limits>

#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/human/get_item_motion.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::game {

using data::ShipInChipModel;
using ext::util::Lib;
using main::AppData;
using main::ResEffect;
using main::ResEnemy;
using selka::tessel::graph::Graph;
using selka::tessel::util::Log;

namespace {

// The body sheets a visit shows.
constexpr int32_t RESBODY_SEB_MEAL_UP = 12;
constexpr int32_t RESBODY_SEB_MEAL_DOWN = 13;
constexpr int32_t RESBODY_SEB_RESEARCH_GLASS = 38;
constexpr int32_t RESBODY_SEB_RESEARCH_POWER_BOMB = 40;
constexpr int32_t RESBODY_SEB_BANZAI_LEFT = 44;
using get_item::RESBODY_SEB_GET_ITEM;
using get_item::SPRITE_MARKER;

// Balloons of the visit.
constexpr int32_t BALLOON_NO_MONEY = 38;
constexpr int32_t BALLOON_NO_RESOURCES = 39;
constexpr int32_t BALLOON_DELICIOUS = 3;

// A person at a facility that suits its job and the crew skills that raise a visit.
constexpr int32_t SKILL_SHIP_IN_EXPUP = 26;
constexpr int32_t EX_SKILL_RICH = 33;
constexpr int32_t WEEKLY_BONUS_KNOWLEDGE = 6;

// A motion script that runs this many lines, or a walk out that asks this many times, without
// waiting once is taken to loop for ever: it is logged and ended.
constexpr int32_t MOTION_ROUNDS_MAX = 10000;

// The squared distance between two points.
int64_t Distance2(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Lib::Length(x1, y1, x2, y2);
}

// Both dimensions of the table come from model data, so the outer index, a null row and a row that
// is too short are checked here. An index of -1, for a walker without a place, fails as well, and
// VisitAction then uses the default offsets.
bool HasPoint(const Array<Array<int32_t>>& table, int32_t index, int32_t elements) {
  return !table.IsNull() && index >= 0 && index < table.Length() && !table[index].IsNull() &&
         table[index].Length() >= elements;
}

}  // namespace

// ---- joining and leaving ----

void Human::SetVistQueue(int32_t level, int32_t ax, int32_t ay) {
  // The old visit is cleared before the new one is written: ClearVisitQueue finds the facility
  // place to give back through visitLevel_, the cell and visitBuildIndex_, which the lines below
  // overwrite.
  ClearVisitQueue();
  // These three outlast the visit, since ClearVisitQueue resets the visit fields but leaves them
  // alone.
  oldVisitLevel_ = level;
  oldVisitAx_ = ax;
  oldVisitAy_ = ay;
  Ptr<Player> player = apdat_->player_;
  Ref<map::ShipInChip> chip = player->GetShipInChip(level, ax, ay);
  visitModelID_ = static_cast<int16_t>(chip != nullptr ? chip->GetModelID() : -1);
  visitLevel_ = static_cast<int16_t>(level);
  visitChipAx_ = static_cast<int16_t>(ax);
  visitChipAy_ = static_cast<int16_t>(ay);
  visitQueueDir_ = 0;
  // -1 means that no number in the line has been drawn yet. RunVisitQueueWait draws one on the
  // first tick it finds -1, when the walker has come to the storey.
  visitQueueIndex_ = -1;
  visitBuildIndex_ = -1;
  if (chip == nullptr) return;
  Ref<java::util::Vector<map::ShipInChip>> arrive = chip->GetArriveChips();
  if (arrive == nullptr || arrive->Size() == 0) return;
  // One arrival cell is picked by lot. The route to it is queued before the wait command, because
  // RunVisitQueueWait removes itself when the walker is not on a storey of the ship.
  Ptr<map::ShipInChip> cell = arrive->ElementAt(Lib::Random(arrive->Size()));
  Ptr<Ship> ship = player->currentShip_;
  AddCommandChangeMapRoute(ship->inMap_[level], cell->GetAX(), cell->GetAY(), 1);
  AddCommandVisitQueueWait();
}

// True means that the waiting is over: either a place was taken and the visit command queued, or
// the facility is gone or has no places and the visit was cleared. False means that the places are
// occupied; RunVisitQueueWait then keeps its command and asks again on the next tick.
bool Human::ArriveVisitQueue(Ptr<map::ShipInChip> chip) {
  if (chip == nullptr || chip->building_ == nullptr || chip->building_->visitHuman_.IsNull() ||
      chip->building_->visitHuman_.Length() == 0) {
    ClearVisitQueue();
    return true;
  }
  Array<Weak<Human>>& places = chip->building_->visitHuman_;
  // With two or more places the number in the line is given up before a place is looked for. A
  // walker that finds none free therefore draws a new number on its next tick.
  if (places.Length() >= 2) visitQueueIndex_ = -1;
  const Array<int32_t> order = Lib::GetRandTable(places.Length());
  for (int32_t k = 0; k < order.Length(); ++k) {
    const int32_t i = order[k];
    // The first free place in the shuffled order is taken. Its index also picks the row of the
    // model's visitPoint_ at which the walker will stand, so visitBuildIndex_ has to stay
    // unchanged until the visit ends.
    if (places[i].Get() != nullptr) continue;
    places[i] = Ptr<Human>(this);
    visitBuildIndex_ = static_cast<int16_t>(i);
    AddCommandVisitAction();
    return true;
  }
  return false;
}

// Gives back the walker's place and resets the visit fields. Calling it without a visit does no
// harm: visitLevel_ is then -1 and no facility is touched. The facility has to be dealt with
// first, because the resets at the end erase the coordinates that lead to it.
void Human::ClearVisitQueue() {
  Ptr<Player> player = apdat_->player_;
  if (player != nullptr && visitLevel_ != -1) {
    Ptr<map::ShipInChip> chip = player->GetShipInChip(visitLevel_, visitChipAx_, visitChipAy_);
    if (chip != nullptr && chip->building_ != nullptr) {
      Array<Weak<Human>>& places = chip->building_->visitHuman_;
      // A walker that was still waiting in the line has visitBuildIndex_ -1 and so empties no
      // one's place.
      if (!places.IsNull() && visitBuildIndex_ >= 0 && visitBuildIndex_ < places.Length()) {
        places[visitBuildIndex_] = nullptr;
      }
      // Motion lines may have changed the facility's picture, so it goes back to frame 0. A
      // harvest facility keeps its frame when a visitor leaves.
      Ptr<ShipInChipModel> model = chip->GetModel();
      if (model == nullptr || !model->IsHarvestChip()) chip->frame_ = 0;
    }
  }
  visitWorkAry_ = nullptr;
  visitQueueDir_ = 0;
  visitFixSeb_ = -1;
  visitFixFrame_ = 0;
  visitModelID_ = visitChipAx_ = visitChipAy_ = visitLevel_ = -1;
  visitQueueIndex_ = visitBuildIndex_ = -1;
}

// ---- the visit command ----

// The facility a visit is at: the cell the walker visits, its model and facility, the facility's
// parent cell, where that is drawn, and the point at the facility that the walker goes to.
struct Human::VisitPlace {
  Ptr<map::ShipInChip> chip;
  Ptr<ShipInChipModel> model;
  Ptr<map::ShipInBuild> building;
  // The visited cell itself stands in when the facility names no parent cell.
  Ptr<map::ShipInChip> parent;
  // The origin for the model's offsets: visitPoint_ and nodePoint_ are both given relative to the
  // parent cell's drawn position.
  int32_t ox = 0;
  int32_t oy = 0;
  // Whether the model names the walker's place at the facility; without, the walker goes to
  // DEFAULT_VISIT_X, DEFAULT_VISIT_Y off the parent cell.
  bool hasPoint = false;
  int32_t gx = 0;
  int32_t gy = 0;
};

namespace {

// Where a walker stands at a facility whose model names no place for it, off its parent cell.
constexpr int32_t DEFAULT_VISIT_X = 30;
constexpr int32_t DEFAULT_VISIT_Y = 15;
// How long the balloon of a visit that cannot be paid shows, in ticks.
constexpr int32_t NO_PAY_BALLOON_TICKS = 20;
// The knowledge a visit teaches: the ticks before it is taught, the ticks over which it is
// handed on, the divisors of the facility's training and the person's wisdom that add to it,
// and the rises (in hundredths) of a facility that suits the job and of every visit.
constexpr int32_t KNOW_DELAY_TICKS = 30;
// VisitGainKnowledge counts from 0 to this value inclusive, so the teaching takes 21 ticks and the
// visit is settled on the one after.
constexpr int32_t KNOW_TEACH_TICKS = 20;
constexpr int32_t KNOW_TRAINING_DIVISOR = 10;
constexpr int32_t KNOW_WISDOM_DIVISOR = 10;
constexpr int32_t KNOW_GOOD_CHIP_PERCENT = 150;
constexpr int32_t KNOW_VISIT_PERCENT = 120;
// The facility's knowledge record: its kind, the model's amount and what the neighbours add.
constexpr int32_t KNOW_KIND = 0;
constexpr int32_t KNOW_AMOUNT = 1;
constexpr int32_t KNOW_FROM_NEIGHBOURS = 2;
// What the step of gaining knowledge is at, in VISIT_IN_CHIP_STEP.
constexpr int32_t KNOW_WAITING = 0;
constexpr int32_t KNOW_TEACHING = 1;

}  // namespace

// Runs one step of the visit: pay, choose the way in, arrive, act, gain knowledge, walk out, end.
// The step and its counters are kept in the command's own array, and writes through scr land in
// the queued record. The place is looked up anew on each call, so a facility that vanishes in
// mid-visit is noticed here.
ScriptStep Human::VisitAction(const Array<int32_t>& command) {
  Array<int32_t> scr = command;
  if (scr.Length() < VISIT_VALUE_END) {
    // An old, shorter record: its head is replaced by a full copy, old values first.
    Array<int32_t> full(VISIT_VALUE_END);
    for (int32_t i = 0; i < scr.Length(); ++i) full[i] = scr[i];
    // The longer copy has to replace the record in the queue as well. Otherwise the steps below
    // would write their progress into an array that is dropped when the call returns.
    if (script_->Size() > 0) script_->SetElementAt(full, 0);
    scr = full;
  }
  VisitPlace at;
  at.chip = GetVisitChip();
  if (at.chip != nullptr) {
    at.model = at.chip->GetModel();
    at.building = at.chip->building_;
  }
  // Without a model or a building there is nothing to go on with, so the visit fields are cleared
  // along with the command. Left set, they would still point at the lost facility.
  if (at.model == nullptr || at.building == nullptr) {
    ClearVisitQueue();
    return ScriptStep::REMOVE;
  }
  at.parent = at.building->parentChip_.Get();
  if (at.parent == nullptr) at.parent = at.chip;
  at.ox = at.parent->GetDrawX();
  at.oy = at.parent->GetDrawY();
  // A row needs three elements, since its x, y and direction are all read. The direction is used
  // on arrival, under the same flag.
  at.hasPoint = HasPoint(at.model->visitPoint_, visitBuildIndex_, 3);
  at.gx = at.ox + (at.hasPoint ? at.model->visitPoint_[visitBuildIndex_][ShipInChipModel::VISIT_X]
                               : DEFAULT_VISIT_X);
  at.gy = at.oy + (at.hasPoint ? at.model->visitPoint_[visitBuildIndex_][ShipInChipModel::VISIT_Y]
                               : DEFAULT_VISIT_Y);
  switch (scr[VISIT_STEP]) {
    case VISIT_STEP_CHECK_COST:
      return VisitPayCost(at, scr);
    case VISIT_STEP_DECIDE_POS:
      // The moves are put in front of this command, which stays in the queue. The step is advanced
      // now, so that when the moves are done the command resumes at the arrival and does not plan
      // the way again.
      WalkAlong(GetChipNode(at.gx, at.gy, at.model->nodePoint_, at.ox, at.oy));
      scr[VISIT_STEP] = VISIT_STEP_ARRIVE;
      return ScriptStep::CONTINUE;
    case VISIT_STEP_ARRIVE:
      if (at.hasPoint) dir_ = at.model->visitPoint_[visitBuildIndex_][ShipInChipModel::VISIT_DIR];
      // The walk has used frame_ for its own pictures. Both it and the recorded frame start from
      // 0, so the facility's action begins at the start of its sheet.
      frame_ = 0;
      scr[VISIT_FRAME] = 0;
      scr[VISIT_STEP] = VISIT_STEP_ACTION;
      return ScriptStep::CONTINUE;
    case VISIT_STEP_ACTION:
      return VisitAct(at, scr);
    case VISIT_STEP_GET_KNOW:
      return VisitGainKnowledge(at, scr);
    case VISIT_STEP_RETURN:
      return VisitLeave(at, scr);
    case VISIT_STEP_END:
      // This step is reached after the moves of the way out, which were put ahead of it. The place
      // is thus held until the walker has left, and the next visitor cannot take it while this one
      // is still walking off.
      ClearVisitQueue();
      return ScriptStep::REMOVE;
    default:
      return ScriptStep::WAIT;
  }
}

void Human::WalkAlong(Ref<java::util::Vector<Array<int32_t>>> path) {
  // Each point goes in at the head of the queue, so the last goes in first.
  for (int32_t i = path->Size() - 1; i >= 0; --i) {
    // For a path A, B, C the inserts run C, B, A, which leaves the queue as A, B, C and then the
    // visit command. An empty path inserts nothing.
    const Array<int32_t> p = path->ElementAt(i);
    InsertCommandMove(p[0], p[1]);
  }
}

// Charges the visit once, before the walk in. The step moves on as soon as the cost is paid, so a
// later tick or a load does not charge again. A cost type other than money and resources leaves
// paid true and costs nothing.
ScriptStep Human::VisitPayCost(const VisitPlace& at, const Array<int32_t>& scr) {
  Ptr<Player> player = apdat_->player_;
  const int32_t cost = at.model->GetUseCost();
  bool paid = true;
  if (at.model->costType_ == ShipInChipModel::COST_TYPE_MONEY) {
    paid = player->GetMoney() >= cost;
    if (paid) {
      player->AddMoney(Player::MONEY_TYPE_OTHER, -static_cast<int64_t>(cost));
    } else {
      SetFukidashi(BALLOON_NO_MONEY, NO_PAY_BALLOON_TICKS);
    }
  } else if (at.model->costType_ == ShipInChipModel::COST_TYPE_RESOURCES) {
    // Resources are research points of index 0, the same stock that HarvestAction pays its yield
    // into.
    paid = player->GetResearchPoint(0) >= cost;
    if (paid) {
      player->AddResearchPoint(0, 0, -cost);
    } else {
      SetFukidashi(BALLOON_NO_RESOURCES, NO_PAY_BALLOON_TICKS);
    }
  }
  // Nothing has been deducted at this point. Clearing the visit frees the place for another
  // walker, and the balloon set above tells the player why this one turns away.
  if (!paid) {
    ClearVisitQueue();
    return ScriptStep::REMOVE;
  }
  scr[VISIT_STEP] = VISIT_STEP_DECIDE_POS;
  return ScriptStep::WAIT;
}

// Runs the facility's action for a tick and, when it reports its end, prepares the knowledge step.
// The value slots the action used are then free and take on new meanings: slot 1 counts ticks,
// slot 2 holds the gain and slot 3 the kind of knowledge.
ScriptStep Human::VisitAct(const VisitPlace& at, const Array<int32_t>& scr) {
  const bool done = VisitInChipAction(at.chip, scr);
  frame_ = scr[VISIT_FRAME];
  if (!done) return ScriptStep::WAIT;
  scr[VISIT_STEP] = VISIT_STEP_GET_KNOW;
  scr[VISIT_IN_CHIP_STEP] = KNOW_WAITING;
  const Array<int32_t> know = at.building->GetKnowValue();
  // A facility without a knowledge record goes straight to the way out and so past SettleVisit,
  // which VisitGainKnowledge calls. The inner step was set to 0 just above, which VisitLeave needs
  // to run the motion script to its end first.
  if (know.IsNull()) {
    scr[VISIT_STEP] = VISIT_STEP_RETURN;
    return ScriptStep::WAIT;
  }
  scr[VISIT_VALUE_1] = 0;
  // The gain is worked out once and stored, so the shares taught over the following ticks belong
  // to one fixed total even if a parameter changes meanwhile.
  scr[VISIT_VALUE_2] = KnowledgeGain(at, know);
  scr[VISIT_VALUE_3] = know[KNOW_KIND];
  return ScriptStep::WAIT;
}

// Integer arithmetic in a fixed order, with fractions cut at each stage. With an amount of 10, 2
// from the neighbours, training 35 and wisdom 48 the base is 10 + 2 + 3 + 4 = 19. A skill of 20
// makes it 22, a suitable facility 33, the weekly bonus 66 and the rise of every visit 79.
// Reordering the steps changes the rounding.
int32_t Human::KnowledgeGain(const VisitPlace& at, const Array<int32_t>& know) {
  int32_t v =
      know[KNOW_AMOUNT] + know[KNOW_FROM_NEIGHBOURS] +
      at.building->GetParamValue(ShipInChipModel::PARAM_TYPE_TRAINING) / KNOW_TRAINING_DIVISOR +
      crew_->GetParam(AppData::PARAM_WISE) / KNOW_WISDOM_DIVISOR;
  if (Ptr<data::Skill> skill = crew_->GetSetSkill(SKILL_SHIP_IN_EXPUP)) {
    v = v + v * skill->value_ / 100;
  }
  if (Is<Character>(Ptr<Crew>(crew_)) &&
      Cast<Character>(Ptr<Crew>(crew_))->CheckGoodChip(at.chip)) {
    v = v * KNOW_GOOD_CHIP_PERCENT / 100;
  }
  if (apdat_->player_->CheckWeeklyBonus(WEEKLY_BONUS_KNOWLEDGE)) v = v * 2;
  return v * KNOW_VISIT_PERCENT / 100;
}

// The knowledge is taught after a wait, a share each tick along an easing, so that its sum is
// the whole gain; then the visit is settled and the walker leaves.
ScriptStep Human::VisitGainKnowledge(const VisitPlace& at, const Array<int32_t>& scr) {
  // The visitor goes on with its motion while it learns, and the script's end is ignored here
  // because the tick count decides when the step is over. At a harvest facility the last pose is
  // kept.
  if (!at.model->IsHarvestChip()) {
    VisitMotion(at.chip, scr, VISIT_LINE_ID, VISIT_WORK_ID, VISIT_FRAME);
    frame_ = scr[VISIT_FRAME];
  }
  // A reference into the record, so that the count is kept from one tick to the next.
  int32_t& ticks = scr[VISIT_VALUE_1];
  if (scr[VISIT_IN_CHIP_STEP] == KNOW_WAITING) {
    if (++ticks >= KNOW_DELAY_TICKS) {
      scr[VISIT_IN_CHIP_STEP] = KNOW_TEACHING;
      ticks = 0;
    }
    return ScriptStep::WAIT;
  }
  if (scr[VISIT_IN_CHIP_STEP] != KNOW_TEACHING) return ScriptStep::WAIT;
  if (const int32_t t = ticks; t <= KNOW_TEACH_TICKS) {
    const int32_t gain = scr[VISIT_VALUE_2];
    // The share of tick t is the running total at t less the total at t - 1. Because the totals
    // are rounded and not the shares, what is cut off in one tick turns up in a later one. Ticks
    // whose share is 0 teach nothing.
    const int32_t d = Graph::Easing(0, gain, KNOW_TEACH_TICKS, t, 0) -
                      Graph::Easing(0, gain, KNOW_TEACH_TICKS, t - 1, 0);
    if (d > 0) crew_->AddKnowExp(scr[VISIT_VALUE_3], d);
    ++ticks;
    return ScriptStep::WAIT;
  }
  // The settling happens once, since the step is changed directly after it. The inner step goes
  // back to 0 because VisitLeave reads it as its own flag, where 0 means that the motion script
  // has yet to be run out.
  SettleVisit(at.chip);
  scr[VISIT_STEP] = VISIT_STEP_RETURN;
  scr[VISIT_IN_CHIP_STEP] = 0;
  return ScriptStep::CONTINUE;
}

// A harvest, or a visit whose motion has run out, walks off to the facility's nearest arrival
// cell; any other first runs its motion script through to its end.
ScriptStep Human::VisitLeave(const VisitPlace& at, const Array<int32_t>& scr) {
  // Other than for a harvest this takes two passes. The first finds the inner step at 0, runs out
  // the motion and sets it to 1; the second comes in here and plans the walk. The vertical offset
  // is added because the exit is a cell centre, while the walker moves with humanMoveOffset_.
  if (at.model->IsHarvestChip() || scr[VISIT_IN_CHIP_STEP] != 0) {
    const map::GridPoint out = VisitExit(at.parent);
    WalkAlong(GetChipNode(out.x, out.y + humanMoveOffset_, at.model->nodePoint_, at.ox, at.oy));
    scr[VISIT_STEP] = VISIT_STEP_END;
    return ScriptStep::CONTINUE;
  }
  // The motion script is run through to its end within this tick.
  for (int32_t round = 0;; ++round) {
    if (VisitMotion(at.chip, scr, VISIT_LINE_ID, VISIT_WORK_ID, VISIT_FRAME)) break;
    // Leaving the loop by this way still reaches the lines below, so a script that does not end
    // costs one long tick and a log entry, and the walker goes on to leave.
    if (round >= MOTION_ROUNDS_MAX) {
      Lib::Log(String(u"visit motion never ends: model=") + String::FromInt(at.model->id_) +
               u" line=" + String::FromInt(scr[VISIT_LINE_ID]));
      break;
    }
  }
  frame_ = scr[VISIT_FRAME];
  scr[VISIT_IN_CHIP_STEP] = 1;
  // A weapon set by the last motion line would otherwise still be in the walker's hand on the way
  // out.
  visitMotionWeapon_ = nullptr;
  return ScriptStep::CONTINUE;
}

// Returns the centre of the arrival cell nearest to where the walker stands now, the earlier cell
// winning a tie. A facility without arrival cells gives the centre of the visited cell, and a
// walker without a map gives 0, 0.
map::GridPoint Human::VisitExit(Ptr<map::ShipInChip> parent) {
  Ptr<map::MapBase> map = map_.Get();
  if (map == nullptr) return {0, 0};
  Ref<java::util::Vector<map::ShipInChip>> arrive = parent->GetArriveChips();
  if (arrive == nullptr || arrive->Size() == 0)
    return map->GetCellCenter(visitChipAx_, visitChipAy_);
  map::GridPoint nearest{0, 0};
  int64_t best = std::numeric_limits<int64_t>::max();
  for (int32_t i = 0; i < arrive->Size(); ++i) {
    Ptr<map::ShipInChip> a = arrive->ElementAt(i);
    const map::GridPoint c = map->GetCellCenter(a->GetAX(), a->GetAY());
    const int64_t d = Distance2(c.x, c.y, static_cast<int32_t>(x_), static_cast<int32_t>(y_));
    if (d < best) {
      best = d;
      nearest = c;
    }
  }
  return nearest;
}

// Books the effects of a finished visit: the work power it costs, money earned through a skill,
// and experience for the facility's model. The experience belongs to the model, not to the single
// building, so a rise in level is announced with the model's name.
void Human::SettleVisit(Ptr<map::ShipInChip> chip) {
  Ptr<ShipInChipModel> model = chip->GetModel();
  Ptr<map::ShipInBuild> building = chip->building_;
  Ptr<Player> player = apdat_->player_;
  crew_->UseWorkPow(model->workPow_);
  if (model->healWorkPowFlag_ == 0) {
    // Comfort lowers the cost of the visit: the division gives a negative amount to use. A comfort
    // of 57 passes -5, as the fraction is cut.
    crew_->UseWorkPow(building->GetParamValue(ShipInChipModel::PARAM_TYPE_COMFORTABLE) / -10);
  }
  const bool person = Is<Character>(Ptr<Crew>(crew_));
  Ptr<Character> character = person ? Cast<Character>(Ptr<Crew>(crew_)) : nullptr;
  const int32_t exp = character != nullptr && character->CheckGoodChip(chip) ? 2 : 1;
  if (character != nullptr && character->CheckExSkill(EX_SKILL_RICH)) {
    const int32_t lv = crew_->GetLv();
    // Below level 10 the sum is 5, which is also half of level 10, so it does not drop at the
    // boundary. Level 25 gives 12.
    player->AddMoney(Player::MONEY_TYPE_OTHER, lv < 10 ? 5 : lv / 2);
  }
  if (model->AddExp(exp) > 0) {
    // The name and the new level are passed as one string parted by a tab, in the order of the
    // marks <0> and <1>.
    const String text = selka::tessel::util::Language::LT(
        String(u"施設 <0> Lv<1>にｱｯﾌﾟ!"), model->name_ + u"\t" + String::FromInt(model->GetLv()));
    apdat_->AddPopup(text);
    Log::Info(text);
    Ptr<map::ShipInMap> storey = building->GetMap();
    if (storey != nullptr) {
      // A risen level can change the parameters of cells on the storey. Each rise reported with a
      // cell is shown as an effect at that cell.
      for (const map::ShipInMap::ParamRise& rise : storey->ColParam(0)) {
        if (rise.chip == nullptr) continue;
        player->AddEffectChipParamUp(storey->level_, rise.chip->GetAX(), rise.chip->GetAY(),
                                     rise.type, rise.change);
      }
    }
  }
}

// ---- the facility actions ----

bool Human::VisitInChipAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  // The actions share one contract: they are called once a tick, keep their state in the record
  // and return true when they are done. The laboratory and the restaurant have their own, and the
  // other types use the common one.
  Ptr<ShipInChipModel> model = chip->GetModel();
  switch (model->type_) {
    case ShipInChipModel::TYPE_LABO:
      return LaboAction(chip, scr);
    case ShipInChipModel::TYPE_RESTAURANT:
      return MealAction(scr);
    default:
      return CommonAction(chip, scr);
  }
}

bool Human::MealAction(const Array<int32_t>& scr) {
  // The first call draws the meal and returns. The drawn number stays in the record, so the same
  // dish is kept for the whole visit.
  if (scr[VISIT_IN_CHIP_STEP] == 0) {
    scr[VISIT_IN_CHIP_STEP] = 1;
    const int32_t meals = apdat_->resMeal_ == nullptr || apdat_->resMeal_->img.IsNull()
                              ? 0
                              : apdat_->resMeal_->img.Length();
    scr[VISIT_VALUE_1] = Lib::Random(meals);
    return false;
  }
  if (crew_->Type() == Crew::TYPE_MONSTER) {
    if (dir_ == DIR_DOWN) overwriteSeb_ = ResEnemy::RESENEMY_SEB_WALK_DOWN;
    if (dir_ == DIR_UP) overwriteSeb_ = ResEnemy::RESENEMY_SEB_WALK_UP;
    // A monster has no eating sheet here, so the length of its meal is counted in ticks: it is
    // done on the 31st call after the draw.
    return ++scr[VISIT_WAIT] >= 31;
  }
  if (crew_->Type() != Crew::TYPE_HUMAN) return false;
  if (dir_ == DIR_DOWN) overwriteSeb_ = RESBODY_SEB_MEAL_DOWN;
  if (dir_ == DIR_UP) overwriteSeb_ = RESBODY_SEB_MEAL_UP;
  const int32_t frames = SheetFrames(apdat_->resBody_, overwriteSeb_);
  if (frames > 0 && (dir_ == DIR_DOWN || dir_ == DIR_UP)) {
    // A person's meal lasts for one pass of the sheet. From frame 0, a sheet of 60 frames reaches
    // 59 on the 59th tick and wraps to 0 on the 60th, which ends it.
    scr[VISIT_FRAME] = (scr[VISIT_FRAME] + 1) % frames;
    if (scr[VISIT_FRAME] == 0) return true;
  }
  // A single pass meets this frame once, so the balloon's coin is tossed once in the meal.
  if (scr[VISIT_FRAME] == 39 && Lib::Random(2) == 0) SetFukidashi(BALLOON_DELICIOUS, 20);
  return false;
}

bool Human::CommonAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  Ptr<ShipInChipModel> model = chip->GetModel();
  Ptr<map::ShipInBuild> building = chip->building_;
  switch (scr[VISIT_IN_CHIP_STEP]) {
    case 0:
      scr[VISIT_VALUE_1] = 0;
      // Slot 1 gathers progress and slot 2 holds the goal, the model's getKnowTime_. Both are set
      // on the first call, and the work starts with the next one.
      scr[VISIT_VALUE_2] = model->getKnowTime_;
      scr[VISIT_IN_CHIP_STEP] = 1;
      return false;
    case 1: {
      // With an analysing power of 7 and a training of 45 a tick adds 7 + 4 = 11. A goal of 100 is
      // then passed on the tenth tick, at 110.
      scr[VISIT_VALUE_1] += crew_->GetAnalyzePow() +
                            building->GetParamValue(ShipInChipModel::PARAM_TYPE_TRAINING) / 10;
      // The crop grows while the progress is short of the goal. Ticks spent waiting for the motion
      // script to end add nothing more to it.
      if (scr[VISIT_VALUE_1] < scr[VISIT_VALUE_2] && model->IsHarvestChip()) {
        building->AddHarvest(crew_->GetAnalyzePow() +
                             building->GetParamValue(ShipInChipModel::PARAM_TYPE_HARVEST) / 10);
      }
      const bool ended = VisitMotion(chip, scr, VISIT_LINE_ID, VISIT_WORK_ID, VISIT_FRAME);
      // Both conditions have to meet on the same tick: the script reports an end and the progress
      // is above the goal. If the goal is passed in mid-script, the visitor finishes the motion;
      // if the script ends too early, the work goes on.
      if (!ended || scr[VISIT_VALUE_1] <= scr[VISIT_VALUE_2]) return false;
      // The harvest step counts in the same slots from 0, so the progress and the goal are wiped
      // before it starts.
      scr[VISIT_VALUE_1] = scr[VISIT_VALUE_2] = 0;
      if (model->IsHarvestChip() && building->IsHarvestMax()) {
        // Slot 3 at 1 holds the harvest back until the sheet shows its marker. Slot 4 tells the
        // rise of the goods, 0, from the pause before they are booked, 1.
        scr[VISIT_VALUE_3] = 1;
        scr[VISIT_VALUE_4] = 0;
        scr[VISIT_FRAME] = 0;
        scr[VISIT_IN_CHIP_STEP] = 2;
        return false;
      }
      return true;
    }
    case 2:
      return HarvestAction(chip, scr);
    default:
      return false;
  }
}

bool Human::HarvestAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  Ptr<map::ShipInBuild> building = chip->building_;
  overwriteSeb_ = RESBODY_SEB_GET_ITEM;
  Ptr<selka::tessel::ui::ResourceManager> body = apdat_->resBody_;
  const int32_t frames = SheetFrames(body, RESBODY_SEB_GET_ITEM);
  // The frame stops at the sheet's last picture and does not wrap, so the walker holds the pose
  // until the harvest is done. The inner max keeps the frame at 0 when there is no sheet.
  scr[VISIT_FRAME] = std::min(scr[VISIT_FRAME] + 1, std::max(frames - 1, 0));
  frame_ = scr[VISIT_FRAME];
  if (frames > 0) {
    const Array<int32_t> sprite = body->seb[RESBODY_SEB_GET_ITEM]->GetSprite(scr[VISIT_FRAME], 0);
    if (!sprite.IsNull() && sprite.Length() > 1 && sprite[1] == SPRITE_MARKER) {
      scr[VISIT_VALUE_3] = 0;
    }
  } else {
    scr[VISIT_VALUE_3] = 0;  // without the sheet there is no marker to wait for
  }
  if (scr[VISIT_VALUE_3] == 1) return false;
  if (scr[VISIT_VALUE_4] == 0) {
    // 273 a tick brings 4095 after fifteen ticks, still not above 4096, so the yield is drawn on
    // the sixteenth.
    scr[VISIT_VALUE_1] += 273;
    if (scr[VISIT_VALUE_1] > 4096) {
      const Array<int32_t> h = building->GetHarvestValue();
      // A roll of 12 with a fixed part of 3 and a harvest parameter of 250 gives 12 + 3 + 2 = 17,
      // and 34 at a facility that suits the person's job.
      int32_t yield = h.IsNull() ? 0 : Lib::GetRand(h[0], h[1]) + h[2];
      yield += building->GetParamValue(ShipInChipModel::PARAM_TYPE_HARVEST) / 100;
      if (Is<Character>(Ptr<Crew>(crew_)) &&
          Cast<Character>(Ptr<Crew>(crew_))->CheckGoodChip(chip)) {
        yield *= 2;
      }
      // The yield is stored and not yet paid, so the amount booked after the pause is the one
      // drawn here, even if the walker is saved in between.
      scr[VISIT_VALUE_2] = yield;
      scr[VISIT_VALUE_1] = 0;
      scr[VISIT_VALUE_4] = 1;
    }
    return false;
  }
  // The second phase counts the slot again from 0 and pays on the 21st call. The crop is emptied
  // in the same call that pays for it, so it cannot be booked twice.
  if (++scr[VISIT_VALUE_1] > 20) {
    apdat_->player_->AddResearchPoint(0, 0, scr[VISIT_VALUE_2]);
    building->ResetHarvest();
    return true;
  }
  return false;
}

// ---- the laboratory ----

bool Human::LaboAction(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  // The player's analysis bonus buys extra passes within one tick: a bonus of 2 gives up to three.
  // This speeds up the whole sequence, its waits and animations included.
  const int32_t passes = apdat_->player_->GetAnalysisUp() + 1;
  for (int32_t pass = 0; pass < passes; ++pass) {
    switch (LaboPass(chip, scr)) {
      case LaboStep::NEXT:
        // Leaves the switch and not the loop, so the next pass follows in the same tick. A step
        // returns WAIT to give up the passes that are left.
        break;
      case LaboStep::WAIT:
        return false;
      case LaboStep::DONE:
        return true;
    }
  }
  return false;
}

namespace {

// The laboratory's analysis: the divisors of the facility's analytical bonus that add to the finds
// and to each tick's progress, the ticks the smoke lifts the item and a find is cheered, the
// rounds of a study pose (one to three), and the chance in a hundred of a balloon at a new pose.
constexpr int32_t LABO_FINDS_DIVISOR = 150;
constexpr int32_t LABO_POWER_DIVISOR = 10;
constexpr int32_t LABO_LIFT_TICKS = 21;
constexpr int32_t LABO_CHEER_TICKS = 21;
constexpr int32_t LABO_POSE_ROUNDS_MIN = 1;
constexpr int32_t LABO_POSE_ROUNDS_MAX = 3;
constexpr int32_t LABO_POSE_BALLOON_CHANCE = 20;
// A coin toss of the balloons: a roll of a hundred at this or above picks the second.
constexpr int32_t BALLOON_TOSS = 51;
// The laboratory's balloons, and how long they show.
constexpr int32_t BALLOON_NOT_YET = 10;
constexpr int32_t BALLOON_ONCE_MORE = 11;
constexpr int32_t BALLOON_I_SEE = 12;
constexpr int32_t BALLOON_HMM = 13;
constexpr int32_t BALLOON_HAVE_AT_YOU = 14;
constexpr int32_t BALLOON_MADE_IT = 15;
constexpr int32_t LABO_BALLOON_TICKS = 20;
// The cheer's frame at which the last find's balloon shows.
constexpr int32_t MADE_IT_FRAME = 8;
// The ticks the goods take to reach their shop.
constexpr int32_t GOODS_CARRY_TICKS = 16;

}  // namespace

// The steps run in the order take item, smoke, study, find, deliver. Study and find alternate
// until the number of finds is reached. The find step also makes the report, which either starts
// the delivery or ends the action.
Human::LaboStep Human::LaboPass(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  switch (scr[VISIT_IN_CHIP_STEP]) {
    case LABO_STEP_TAKE_ITEM:
      return LaboTakeItem(chip, scr);
    case LABO_STEP_SMOKE:
      return LaboSmoke(scr);
    case LABO_STEP_STUDY:
      return LaboStudy(chip, scr);
    case LABO_STEP_FIND:
      return LaboFind(scr);
    case LABO_STEP_DELIVER:
      return DeliverGoods();
    default:
      return LaboStep::NEXT;
  }
}

Human::LaboStep Human::LaboTakeItem(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  Ptr<map::ShipInChip> warehouse = GetNearWarehouse(chip->GetAX(), chip->GetAY());
  // Without a warehouse that holds something to analyse, the action is over at once. The visit
  // itself goes on with the knowledge step as after any other action.
  if (warehouse == nullptr || warehouse->building_ == nullptr) return LaboStep::DONE;
  const int32_t index = warehouse->building_->GetWarehouseInAnalyzeIndex();
  if (index == -1) return LaboStep::DONE;
  Ptr<java::util::Vector<map::WarehouseItem>> items = warehouse->building_->GetWarehouseItem();
  const Array<int32_t> item = items->ElementAt(index)->analyze_;
  scr[LABO_ITEM] = item[0];
  scr[LABO_LEVEL] = item[1];
  scr[LABO_FINDS] = 0;
  // The number of finds is fixed when the item is taken. A crew member with 2 at a facility with
  // an analytical value of 320 makes 2 + 2 = 4.
  scr[LABO_FINDS_MAX] =
      crew_->GetAnalyzeNum() +
      chip->building_->GetParamValue(ShipInChipModel::PARAM_TYPE_ANALYTICAL) / LABO_FINDS_DIVISOR;
  scr[LABO_PROGRESS] = 0;
  // These fields describe the item while it is being worked on. LaboReport sets them back to -1.
  itemElementType_ = 0;
  itemElementID_ = item[0];
  itemElementLv_ = item[1];
  // The item leaves the warehouse at the start, so another laboratory cannot take it too. From
  // here on its id and level live in the record, which was filled before the removal.
  items->RemoveElementAt(index);
  scr[VISIT_IN_CHIP_STEP] = LABO_STEP_SMOKE;
  return LaboStep::NEXT;
}

// The smoke rises until it lifts the item, which then floats up for a while before the study.
Human::LaboStep Human::LaboSmoke(const Array<int32_t>& scr) {
  // The count stays 0 until the smoke effect reports its hit, and the short circuit keeps this
  // test from raising it before then. After the hit it rises with each pass until the lift is
  // over.
  if (scr[LABO_COUNT] != 0 && ++scr[LABO_COUNT] >= LABO_LIFT_TICKS) {
    scr[VISIT_FRAME] = 0;
    // Two slots change their meaning here. LABO_SHOW, so far the effect's frame count, becomes the
    // body sheet of the pose, and LABO_COUNT becomes the rounds left for that pose.
    scr[LABO_SHOW] = RESBODY_SEB_RESEARCH_GLASS;
    scr[LABO_COUNT] = Lib::GetRand(LABO_POSE_ROUNDS_MIN, LABO_POSE_ROUNDS_MAX);
    scr[VISIT_IN_CHIP_STEP] = LABO_STEP_STUDY;
    return LaboStep::WAIT;
  }
  ++scr[LABO_SHOW];
  if (apdat_->CheckEffectHit(ResEffect::RESEFFECT_SEB_UPPER_SMOKE, scr[LABO_SHOW])) {
    ++scr[LABO_COUNT];
  }
  return LaboStep::NEXT;
}

// The study adds the person's analysing power each tick; at the end of a pose's round, enough
// progress for the item's level makes a find, else the pose goes on or another is taken.
Human::LaboStep Human::LaboStudy(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr) {
  scr[LABO_PROGRESS] +=
      crew_->GetAnalyzePow() +
      chip->building_->GetParamValue(ShipInChipModel::PARAM_TYPE_ANALYTICAL) / LABO_POWER_DIVISOR;
  overwriteSeb_ = scr[LABO_SHOW];
  scr[VISIT_FRAME] = SheetFrame(scr[VISIT_FRAME] + 1, SheetFrames(apdat_->resBody_, overwriteSeb_));
  // Finds and changes of pose are decided when the sheet wraps to frame 0, so a pose is not cut
  // off in the middle.
  if (scr[VISIT_FRAME] != 0) return LaboStep::NEXT;
  Ptr<data::ItemElement> element = ItemElementOf(scr[LABO_ITEM]);
  const int32_t breakPoint = element != nullptr ? element->breakPoint_ : 0;
  // The effort grows with the item's level: a breakPoint_ of 300 asks for 300 at level 0 and 900
  // at level 2. For an id without an element the limit is 0, and a find comes at the end of each
  // round.
  if (scr[LABO_PROGRESS] >= breakPoint * (scr[LABO_LEVEL] + 1)) {
    scr[VISIT_IN_CHIP_STEP] = LABO_STEP_FIND;
    ++scr[LABO_FINDS];
    // Progress beyond the limit is not carried over. The slot has to be 0 anyway, as LaboFind uses
    // it as its tick count.
    scr[LABO_PROGRESS] = 0;
    return LaboStep::WAIT;
  }
  if (--scr[LABO_COUNT] > 0) return LaboStep::NEXT;
  scr[LABO_COUNT] = Lib::GetRand(LABO_POSE_ROUNDS_MIN, LABO_POSE_ROUNDS_MAX);
  // One pose in six is the power bomb.
  static constexpr int32_t POSES[] = {RESBODY_SEB_RESEARCH_GLASS, RESBODY_SEB_RESEARCH_GLASS,
                                      RESBODY_SEB_RESEARCH_GLASS, RESBODY_SEB_RESEARCH_GLASS,
                                      RESBODY_SEB_RESEARCH_GLASS, RESBODY_SEB_RESEARCH_POWER_BOMB};
  scr[LABO_SHOW] = POSES[Lib::Random(static_cast<int32_t>(std::size(POSES)))];
  if (Lib::Random(100) < LABO_POSE_BALLOON_CHANCE) {
    if (scr[LABO_SHOW] == RESBODY_SEB_RESEARCH_POWER_BOMB) {
      SetFukidashi(BALLOON_HAVE_AT_YOU, LABO_BALLOON_TICKS);
    } else {
      // A roll from 0 to 99 is at or above 51 in 49 cases of a hundred, so the two balloons are
      // close to even.
      SetFukidashi(Lib::Random(100) >= BALLOON_TOSS ? BALLOON_HMM : BALLOON_I_SEE,
                   LABO_BALLOON_TICKS);
    }
  }
  return LaboStep::NEXT;
}

// A find short of the most is cheered and the study goes on; the last is cheered with a banzai.
Human::LaboStep Human::LaboFind(const Array<int32_t>& scr) {
  // The progress slot serves as the cheer's clock. LaboStudy hands it over at 0, and it is set
  // back to 0 before the study resumes, or the cheer's ticks would count as progress.
  int32_t& ticks = scr[LABO_PROGRESS];
  if (scr[LABO_FINDS] < scr[LABO_FINDS_MAX]) {
    if (ticks == 0) {
      SetFukidashi(Lib::Random(100) >= BALLOON_TOSS ? BALLOON_ONCE_MORE : BALLOON_NOT_YET,
                   LABO_BALLOON_TICKS);
    }
    if (++ticks >= LABO_CHEER_TICKS) {
      ticks = 0;
      scr[VISIT_IN_CHIP_STEP] = LABO_STEP_STUDY;
    }
    return LaboStep::NEXT;
  }
  overwriteSeb_ = RESBODY_SEB_BANZAI_LEFT;
  // At least 1, because it divides below and also sets the length of the cheer. With a sheet of 24
  // frames the balloon appears at tick 8, and the report follows at tick 48.
  const int32_t n = std::max(SheetFrames(apdat_->resBody_, RESBODY_SEB_BANZAI_LEFT), 1);
  if (ticks == MADE_IT_FRAME) SetFukidashi(BALLOON_MADE_IT, n);
  ++ticks;
  scr[VISIT_FRAME] = ticks % n;
  // The banzai runs twice through.
  if (ticks < 2 * n) return LaboStep::NEXT;
  return LaboReport(scr);
}

Human::LaboStep Human::LaboReport(const Array<int32_t>& scr) {
  itemElementType_ = itemElementID_ = itemElementLv_ = -1;
  Ref<java::util::Vector<Array<int32_t>>> results = New<java::util::Vector<Array<int32_t>>>();
  if (Ptr<data::ItemElement> element = ItemElementOf(scr[LABO_ITEM])) {
    const Array<Array<int32_t>> choice = element->GetChoice(scr[LABO_LEVEL], scr[LABO_FINDS_MAX]);
    for (int32_t i = 0; !choice.IsNull() && i < choice.Length(); ++i) {
      results->AddElement(choice[i]);
    }
  }
  shopGoods_ = Array<int32_t>(GOODS_SLOTS);
  shopGoods_[GOODS_LEVEL] = scr[LABO_LEVEL];
  // Each result becomes one piece of goods for a shop, and the pieces carry the level of the
  // analysed item. When the element is unknown or offers no choice the count is 0, and
  // DeliverGoods ends on its first pass.
  shopGoods_[GOODS_LEFT] = results->Size();
  // A monster has neither job nor gender, so the news line is given -1 and 0 for it.
  int32_t jobID = -1, gender = 0;
  if (Is<Character>(Ptr<Crew>(crew_))) {
    Ptr<Character> character = Cast<Character>(Ptr<Crew>(crew_));
    if (Ptr<data::Job> job = character->GetJob()) jobID = job->id_;
    gender = character->gender_;
  }
  apdat_->player_->AddAnalyzeTelop(jobID, gender, scr[LABO_ITEM], scr[LABO_LEVEL], results);
  // When no shop has room the goods are dropped here and the visitor is not kept waiting. The news
  // of the analysis has been given already and does not depend on a sale.
  if (!AnyShopWithRoom()) {
    shopGoods_ = nullptr;
    return LaboStep::DONE;
  }
  scr[VISIT_IN_CHIP_STEP] = LABO_STEP_DELIVER;
  return LaboStep::NEXT;
}

// The id may come from a saved record, so it is checked against the list. Callers have to expect
// null.
Ptr<data::ItemElement> Human::ItemElementOf(int32_t id) {
  const Array<Ref<data::ItemElement>>& list = apdat_->itemElementList_;
  if (list.IsNull() || id < 0 || id >= list.Length()) return nullptr;
  return list[id];
}

bool Human::AnyShopWithRoom() {
  Ptr<Ship> ship = apdat_->player_->currentShip_;
  if (ship == nullptr || ship->inMap_.IsNull()) return false;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey == nullptr || storey->shopChips_.IsNull()) continue;
    for (int32_t kind = 0; kind < storey->shopChips_.Length(); ++kind) {
      Ptr<java::util::Vector<map::ShipInChip>> chips = storey->shopChips_[kind];
      for (int32_t i = 0; chips != nullptr && i < chips->Size(); ++i) {
        Ptr<map::ShipInChip> c = chips->ElementAt(i);
        if (c->building_ != nullptr && c->building_->IsShopGoodsEmpty()) return true;
      }
    }
  }
  return false;
}

// Hands out the goods one by one: a pass picks a shop, sixteen more carry the piece there, and
// then the next is started. Three pieces take 3 x 17 passes and a last one that finds none left.
// When the shops fill up on the way, the remaining pieces are dropped.
Human::LaboStep Human::DeliverGoods() {
  if (shopGoods_.IsNull() || shopGoods_[GOODS_LEFT] <= 0) {
    shopGoods_ = nullptr;
    return LaboStep::DONE;
  }
  if (shopGoods_[GOODS_CARRIED] == 1) {
    if (++shopGoods_[GOODS_TICKS] >= GOODS_CARRY_TICKS) {
      Ptr<map::ShipInChip> shop = apdat_->player_->GetShipInChip(
          shopGoods_[GOODS_STOREY], shopGoods_[GOODS_AX], shopGoods_[GOODS_AY]);
      // The shop is looked up again by its coordinates on arrival, since the cell may have changed
      // during the carrying. If it is no longer a shop the piece is lost, but it still counts as
      // handed out, so the delivery comes to its end.
      if (shop != nullptr && shop->building_ != nullptr && shop->GetModel() != nullptr &&
          shop->GetModel()->IsShop()) {
        shop->building_->AddShopGoods(shopGoods_[GOODS_LEVEL]);
      }
      shopGoods_[GOODS_CARRIED] = 0;
      shopGoods_[GOODS_TICKS] = 0;
      --shopGoods_[GOODS_LEFT];
    }
    return LaboStep::NEXT;
  }
  if (shopGoods_[GOODS_CARRIED] == 0 && !ChooseGoodsShop()) {
    shopGoods_ = nullptr;
    return LaboStep::DONE;
  }
  return LaboStep::NEXT;
}

// Picks a shop for the next piece and writes its place into shopGoods_, which the caller has made
// sure is not null. Shops are tried one after another by lot, starting with the nearest on the
// walker's storey. False means that none has room.
bool Human::ChooseGoodsShop() {
  Ptr<Ship> ship = apdat_->player_->currentShip_;
  if (ship == nullptr || ship->inMap_.IsNull()) return false;
  using Chips = java::util::Vector<map::ShipInChip>;
  // The shops with room, storey by storey, the walker's own storey first.
  Ptr<map::MapBase> here = map_.Get();
  // -1 for a walker that is not on a storey of the ship. No list is then marked as its own, and
  // the storeys follow in their usual order.
  const int32_t ownLevel =
      here != nullptr && here->baseType_ == 1 ? Cast<map::ShipInMap>(here)->level_ : -1;
  std::vector<Ref<Chips>> lists;
  std::vector<bool> own;
  bool any = false;
  auto withRoom = [&](Ptr<map::ShipInMap> storey) {
    Ref<Chips> found = New<Chips>();
    for (int32_t kind = 0;
         storey != nullptr && !storey->shopChips_.IsNull() && kind < storey->shopChips_.Length();
         ++kind) {
      Ptr<Chips> chips = storey->shopChips_[kind];
      for (int32_t i = 0; chips != nullptr && i < chips->Size(); ++i) {
        Ptr<map::ShipInChip> c = chips->ElementAt(i);
        if (c->building_ != nullptr && c->building_->IsShopGoodsEmpty()) found->AddElement(c);
      }
    }
    if (found->Size() > 0) any = true;
    return found;
  };
  if (ownLevel >= 0 && ownLevel < ship->inMap_.Length()) {
    // The lists and the flags in own run in parallel, so they have to be added to together. The
    // walker's storey goes first, and the loop below skips it so that its shops are not entered
    // twice.
    lists.push_back(withRoom(ship->inMap_[ownLevel]));
    own.push_back(true);
  }
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    if (level == ownLevel) continue;
    lists.push_back(withRoom(ship->inMap_[level]));
    own.push_back(false);
  }
  // At least one list has an entry after this, which is why the search further down cannot end
  // without a chosen shop.
  if (!any) return false;
  Ptr<map::ChipBase> under = GetUnderChip();
  const int32_t ux = under != nullptr ? under->GetAX() : 0;
  const int32_t uy = under != nullptr ? under->GetAY() : 0;
  auto distance = [&](Ptr<map::ShipInChip> c) { return Distance2(c->GetAX(), c->GetAY(), ux, uy); };
  // The first list is put nearest first by the exchange the shops have always been ordered by:
  // it is not stable, and its order decides the lottery below.
  if (!lists.empty()) {
    Ptr<Chips> first = lists[0];
    for (int32_t i = 0; i < first->Size(); ++i) {
      for (int32_t j = first->Size() - 1; j > i; --j) {
        if (distance(first->ElementAt(j)) < distance(first->ElementAt(i))) {
          Ref<map::ShipInChip> a = first->ElementAt(i);
          Ref<map::ShipInChip> b = first->ElementAt(j);
          first->SetElementAt(b, i);
          first->SetElementAt(a, j);
        }
      }
    }
  }
  Ptr<map::ShipInChip> chosen = nullptr;
  for (size_t l = 0; l < lists.size() && chosen == nullptr; ++l) {
    for (int32_t i = 0; i < lists[l]->Size(); ++i) {
      Ptr<map::ShipInChip> c = lists[l]->ElementAt(i);
      // On the walker's own storey a distance value of 9 gives 41, and from 45 upwards the floor
      // of 5 holds. Shops on other storeys get the floor whatever their distance. As the
      // comparison includes the limit, a chance of 5 wins on six rolls of a hundred.
      const int64_t chance = own[l] ? std::max<int64_t>(5, 50 - distance(c)) : 5;
      if (Lib::Random(100) <= chance) {
        chosen = c;
        break;
      }
    }
  }
  // When every shop has lost its roll, one is drawn evenly from the first list that has any. The
  // walker's own storey is thus preferred here too.
  for (size_t l = 0; l < lists.size() && chosen == nullptr; ++l) {
    if (lists[l]->Size() > 0) chosen = lists[l]->ElementAt(Lib::Random(lists[l]->Size()));
  }
  shopGoods_[GOODS_STOREY] = chosen->level_;
  shopGoods_[GOODS_AX] = chosen->GetAX();
  shopGoods_[GOODS_AY] = chosen->GetAY();
  shopGoods_[GOODS_CARRIED] = 1;
  shopGoods_[GOODS_TICKS] = 0;
  return true;
}

// ---- the motion script ----

bool Human::VisitMotion(Ptr<map::ShipInChip> chip, const Array<int32_t>& scr, int32_t lineID,
                        int32_t workID, int32_t frameID) {
  // Runs the model's script from the recorded line until a line asks to wait, and returns false
  // then. True means an end was reached, or that there is no script or no such line. lineID,
  // workID and frameID are positions in scr, so the state stays in the command.
  Ptr<ShipInChipModel> model = chip->GetModel();
  const Array<Array<int32_t>>& lines = model->visitMotion_;
  if (lines.IsNull() || scr[lineID] < 0 || scr[lineID] >= lines.Length()) return true;
  Ptr<selka::tessel::ui::ResourceManager> body = apdat_->resBody_;
  // A fixed sheet advances by one frame per call, independently of the lines that run, and loops
  // until a cancel line or the end of the visit.
  if (visitFixSeb_ != -1) {
    const int32_t frames = SheetFrames(body, visitFixSeb_);
    if (frames > 0) {
      overwriteSeb_ = visitFixSeb_;
      visitFixFrame_ = (visitFixFrame_ + 1) % frames;
      scr[frameID] = visitFixFrame_;
    }
  }
  // The weapon is dropped at each call and set again by a move line that names one, so it does not
  // outlive its motion.
  visitMotionWeapon_ = nullptr;
  const int32_t count = lines.Length();
  // The label's line, or -1 when no line carries it.
  auto find = [&](int32_t label) {
    // Jumps name labels while the record holds line numbers, so a label has to be looked up. If
    // two lines carry the same label, the first is taken. A label that is not found gives -1,
    // which goOn treats as no jump.
    for (int32_t i = 0; i < count; ++i) {
      if (!lines[i].IsNull() && lines[i].Length() > 0 && lines[i][0] == label) return i;
    }
    return -1;
  };
  for (int32_t round = 0; round < MOTION_ROUNDS_MAX; ++round) {
    const Array<int32_t> line = lines[scr[lineID]];
    int32_t jump = -1;
    // Goes on with the following line, or with `jump` when one was asked for.
    auto goOn = [&] {
      // A fixed sheet keeps its frame from line to line; otherwise the next motion would start in
      // the middle of its sheet. The work counter is cleared so that a following wait line counts
      // from 0.
      if (visitFixSeb_ == -1) scr[frameID] = 0;
      scr[workID] = 0;
      // The line after the last is the first, so a script without jumps repeats.
      scr[lineID] = jump != -1 ? jump : (scr[lineID] + 1) % count;
    };
    const int32_t command = !line.IsNull() && line.Length() >= 2 ? line[1] : -1;
    // The length is checked once here against the command's need, and the cases below can index
    // the line without checks of their own.
    const int32_t needs = MotionLineLength(command);
    if (line.IsNull() || line.Length() < 2 || line.Length() < needs) {
      Lib::Log(String(u"----- visitMotion err type= ") + String::FromInt(command) + u" -----");
      Log::Info(String(u"visit motion line ") + String::FromInt(scr[lineID]) + u" of model " +
                String::FromInt(model->id_) + u" is too short");
      return false;
    }
    switch (command) {
      case ShipInChipModel::VISIT_SCR_BALLOON:
      case ShipInChipModel::VISIT_SCR_FORCE_BALLOON: {
        // The elements from the third on are a choice of balloons, and one is drawn. The plain
        // command then shows it in half of the cases, the forced one each time.
        const int32_t k = Lib::GetRand(2, line.Length() - 1);
        if (command == ShipInChipModel::VISIT_SCR_FORCE_BALLOON || Lib::Random(100) < 50) {
          SetFukidashi(line[k], 10);
        }
        break;
      }
      case ShipInChipModel::VISIT_SCR_MOVE:
      case ShipInChipModel::VISIT_SCR_MOVE_LAST_STOP: {
        // The motion sheets are those of a person. A monster passes over the line without waiting,
        // and so does a person whose sheet has no frames.
        if (crew_->Type() == Crew::TYPE_MONSTER) break;
        const int32_t seb = ShipInChipModel::GetVisitMotionSeb(line[2], dir_);
        const int32_t frames = SheetFrames(body, seb);
        if (frames <= 0) break;
        scr[frameID] = (scr[frameID] + 1) % frames;
        overwriteSeb_ = seb;
        if (line.Length() > 3 && !apdat_->equipList_.IsNull() && line[3] >= 0 &&
            line[3] < apdat_->equipList_.Length()) {
          visitMotionWeapon_ = apdat_->equipList_[line[3]];
        }
        // Ends on the last picture without leaving the line, so the pose stays. If the script is
        // called again, the frame wraps to 0 and the following line takes over.
        if (command == ShipInChipModel::VISIT_SCR_MOVE_LAST_STOP && scr[frameID] == frames - 1) {
          return true;
        }
        // A sheet of 8 frames started at 0 waits for seven calls. On the eighth the frame is 0
        // again, and the script goes on to the next line within that call.
        if (scr[frameID] != 0) return false;
        break;
      }
      case ShipInChipModel::VISIT_SCR_END:
        // The script steps past this line before it reports the end, so the next call begins with
        // the line after it. The end with wait further down stays where it is and reports the end
        // again at each call.
        goOn();
        return true;
      case ShipInChipModel::VISIT_SCR_GOTO:
        jump = find(line[2]);
        break;
      case ShipInChipModel::VISIT_SCR_WAIT:
        // With a value of 5 the first five calls wait and the sixth goes on.
        if (++scr[workID] <= line[2]) return false;
        break;
      case ShipInChipModel::VISIT_SCR_CHIP_FRAME:
        chip->frame_ = line[2];
        break;
      case ShipInChipModel::VISIT_SCR_END_WAIT:
        return true;
      case ShipInChipModel::VISTT_SCR_CREATE_ARY:
        // These are the script's own counters. They belong to the walker and last from call to
        // call until they are created anew or the visit is cleared. A negative size gives an empty
        // array.
        visitWorkAry_ = Array<int32_t>(std::max(line[2], 0));
        break;
      case ShipInChipModel::VISIT_SCR_SET_ARY:
        // A set line without a matching counter has no effect, and the script goes on with the
        // next line.
        if (Lib::CheckLength(visitWorkAry_, line[2])) {
          visitWorkAry_[line[2]] = Lib::Col(line[3], visitWorkAry_[line[2]], line[4]);
        }
        break;
      case ShipInChipModel::VISIT_SCR_CHIP_FRAME_ADD:
        if (Lib::CheckLength(visitWorkAry_, line[2]))
          chip->frame_ = line[3] + visitWorkAry_[line[2]];
        break;
      case ShipInChipModel::VISIT_SCR_COMP_ARY:
        if (Lib::CheckLength(visitWorkAry_, line[4])) {
          // The comparison picks one of two labels, the sixth element when it holds and the
          // seventh when it does not. Without the counter there is no jump and the following line
          // runs.
          jump = find(Lib::Comp(line[2], line[3], visitWorkAry_[line[4]]) ? line[5] : line[6]);
        }
        break;
      case ShipInChipModel::VISIT_SCR_FIX_MOVE:
        // The sheet is chosen from the direction the walker faces now. A later turn does not
        // change it until another such line runs.
        visitFixSeb_ = ShipInChipModel::GetVisitMotionSeb(line[2], dir_);
        visitFixFrame_ = 0;
        break;
      case ShipInChipModel::VISIT_SCR_CANCEL_FIX_MOVE:
        visitFixSeb_ = -1;
        visitFixFrame_ = 0;
        scr[frameID] = 0;
        break;
      default:
        break;
    }
    goOn();
  }
  // A script that jumps between lines without ever waiting would hold the game: it is ended.
  Lib::Log(String(u"visit motion of model ") + String::FromInt(model->id_) +
           u" runs without waiting; ended at line " + String::FromInt(scr[lineID]));
  return true;
}

// The elements a line of the command needs, label and command included.
int32_t Human::MotionLineLength(int32_t command) {
  // These counts have to keep up with the highest element that VisitMotion reads for a command:
  // the comparison reads line[6] and so needs 7. The weapon of a move line is optional and is
  // tested there, which is why 3 is enough for it.
  switch (command) {
    case ShipInChipModel::VISIT_SCR_BALLOON:
    case ShipInChipModel::VISIT_SCR_FORCE_BALLOON:
    case ShipInChipModel::VISIT_SCR_MOVE:
    case ShipInChipModel::VISIT_SCR_MOVE_LAST_STOP:
    case ShipInChipModel::VISIT_SCR_GOTO:
    case ShipInChipModel::VISIT_SCR_WAIT:
    case ShipInChipModel::VISIT_SCR_CHIP_FRAME:
    case ShipInChipModel::VISTT_SCR_CREATE_ARY:
    case ShipInChipModel::VISIT_SCR_FIX_MOVE:
      return 3;
    case ShipInChipModel::VISIT_SCR_CHIP_FRAME_ADD:
      return 4;
    case ShipInChipModel::VISIT_SCR_SET_ARY:
      return 5;
    case ShipInChipModel::VISIT_SCR_COMP_ARY:
      return 7;
    default:
      return 2;
  }
}

// ---- the walkway inside a facility ----

Ref<java::util::Vector<Array<int32_t>>> Human::GetChipNode(int32_t goalX, int32_t goalY,
                                                           const Array<Array<int32_t>>& nodePoint,
                                                           int32_t nodeOffX, int32_t nodeOffY) {
  // Builds the way from the walker to the goal: the nearest node, then from node to node towards
  // the node nearest the goal, then the goal itself. For nodes 0, 1 and 2 in a row, from 0 to 2,
  // the path is 0, 1, 2, goal. If one node is nearest to both, it is that node and the goal.
  Ref<java::util::Vector<Array<int32_t>>> path = New<java::util::Vector<Array<int32_t>>>();
  const int32_t s = GetNearNodeIndex(static_cast<int32_t>(x_), static_cast<int32_t>(y_), nodePoint,
                                     nodeOffX, nodeOffY);
  // The facility has no nodes, so the walker goes straight to the goal. Past this point there is
  // at least one node, and the lookup of the end node below cannot fail.
  if (s == -1) {
    path->AddElement(Array<int32_t>::Of({goalX, goalY}));
    return path;
  }
  const int32_t n = nodePoint.Length();
  auto at = [&](int32_t i) {
    return Array<int32_t>::Of({nodeOffX + nodePoint[i][ShipInChipModel::NODE_X],
                               nodeOffY + nodePoint[i][ShipInChipModel::NODE_Y]});
  };
  const int32_t e = GetNearNodeIndex(goalX, goalY, nodePoint, nodeOffX, nodeOffY);
  const Array<int32_t> end = at(e);
  path->AddElement(at(s));
  // A node is not entered twice, so links that form a ring cannot hold the loop: it ends after at
  // most n rounds.
  std::vector<bool> visited(static_cast<size_t>(n), false);
  for (int32_t c = s; c != e;) {
    visited[static_cast<size_t>(c)] = true;
    int32_t best = -1;
    int64_t bestDistance = 0;
    // A node has up to two links. The one nearer to the end node is followed, without looking
    // further ahead; a tie goes to the first. A short row, a link out of range and a link to
    // itself count as no link.
    for (const int32_t slot : {ShipInChipModel::NODE_PAIR_A, ShipInChipModel::NODE_PAIR_B}) {
      if (nodePoint[c].Length() <= slot) continue;
      const int32_t link = nodePoint[c][slot];
      if (link < 0 || link >= n || link == c || visited[static_cast<size_t>(link)]) continue;
      const Array<int32_t> p = at(link);
      const int64_t d = Distance2(p[0], p[1], end[0], end[1]);
      if (best == -1 || d < bestDistance) {
        best = link;
        bestDistance = d;
      }
    }
    // A dead end: the walker leaves the links and crosses directly to the end node, so the path
    // still reaches the goal.
    if (best == -1) {
      path->AddElement(end);
      break;
    }
    path->AddElement(at(best));
    c = best;
  }
  path->AddElement(Array<int32_t>::Of({goalX, goalY}));
  return path;
}

// Returns the index of the node nearest to the point, the lower index winning a tie, or -1 when
// the table is null or empty. The offsets turn the nodes' coordinates into the point's own.
int32_t Human::GetNearNodeIndex(int32_t nowX, int32_t nowY, const Array<Array<int32_t>>& nodePoint,
                                int32_t nodeOffX, int32_t nodeOffY) {
  if (nodePoint.IsNull()) return -1;
  int32_t best = -1;
  int64_t bestDistance = 0;
  for (int32_t i = 0; i < nodePoint.Length(); ++i) {
    const int64_t d = Distance2(nodeOffX + nodePoint[i][ShipInChipModel::NODE_X],
                                nodeOffY + nodePoint[i][ShipInChipModel::NODE_Y], nowX, nowY);
    if (best == -1 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// ---- the warehouse a laboratory takes its work from ----

Ptr<map::ShipInChip> Human::GetNearWarehouse(int32_t thisAx, int32_t thisAy) {
  // Searches the whole ship for the nearest warehouse with something to analyse, and returns null
  // if there is none.
  Ptr<Ship> ship = apdat_->player_->currentShip_;
  if (ship == nullptr || ship->inMap_.IsNull()) return nullptr;
  Ptr<map::MapBase> here = map_.Get();
  const bool onStorey = here != nullptr && here->baseType_ == 1;
  const int32_t s = onStorey ? Cast<map::ShipInMap>(here)->level_ : -1;
  const int32_t shiftX = here != nullptr ? here->GetWidthNum() : 0;
  const int32_t shiftY = here != nullptr ? here->GetHeightNum() : 0;
  Ptr<map::ShipInChip> best = nullptr;
  int64_t bestDistance = 0;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey == nullptr || storey->warehouseChips_ == nullptr) continue;
    for (int32_t i = 0; i < storey->warehouseChips_->Size(); ++i) {
      Ptr<map::ShipInChip> c = storey->warehouseChips_->ElementAt(i);
      // Warehouses without work are passed over here, so a nearer empty one does not hide a
      // farther one that has something.
      if (c->building_ == nullptr || c->building_->GetWarehouseInAnalyzeIndex() == -1) continue;
      int32_t ax = c->GetAX(), ay = c->GetAY();
      // A warehouse on another storey is counted as farther away by the width and height of the
      // walker's map. On a map of 20 by 10 cells, one at 6, 5 is taken as 26, 15 for a laboratory
      // at 5, 5. It can still be chosen when the walker's own storey has nothing to offer.
      if (storey->level_ != s) {
        ax += shiftX;
        ay += shiftY;
      }
      const int64_t d = Distance2(ax, ay, thisAx, thisAy);
      if (best == nullptr || d < bestDistance) {
        best = c;
        bestDistance = d;
      }
    }
  }
  return best;
}

}  // namespace marrowtide::game
