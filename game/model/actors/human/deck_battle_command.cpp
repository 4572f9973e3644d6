// A walker answering the call to a deck battle: it waits at the deck door until its whole battle
// force has come, and then the force becomes a battle group on the deck, whose fighters stand in
// for the hidden walkers until the battle ends.

#include "game/ext/cache_array.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

using walk::ThePlayer;

namespace {

// The state command that tells a group of a pirate battle to wait for the battle to start.
constexpr int32_t GROUP_STATE_PIRATE_WAIT = 6;

// The walker's battle is about to be a group: it leaves its queue and its claimed drop, is hidden
// and fights at full life and skill points.
void EnterGroup(Ptr<Human> member) {
  member->ClearScript();
  member->hide_ = 0;
  member->GetCrew()->battleHP_ = member->GetCrew()->GetParam(0);
  member->GetCrew()->battleSP_ = member->GetCrew()->GetParam(1);
  member->ClearCatchHumanID();
}

// Adds the player's group to the battle; during a pirate battle that has not begun it waits.
void JoinBattle(Ref<BattleGroup> group) {
  Ptr<Player> player = ThePlayer();
  player->AddBattleForce(0, group);
  Ptr<Ship> ship = player->currentShip_;
  Ref<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Lock();
  if (vehicle != nullptr && vehicle->IsPirateBattle() &&
      vehicle->state_ != WorldVehicle::SHIP_STATE_PIRATE_BATTLE) {
    group->AddCommandState(GROUP_STATE_PIRATE_WAIT);
  }
}

// Whether `member` of the force is at the door; calls the ones that are not, and says so.
bool IsReady(Ptr<Human> member) {
  const int32_t head = member->GetFirstScriptID();
  if (member->state_ == Human::STATE_DECK_BATTLE) return head == Human::SCR_GO_DECK_BATTLE;
  // A visit is finished first; a member asleep or serving a merchant is waited for, unless a
  // survey is under way, when there is no time for it.
  if (head == Human::SCR_VISIT_ACTION) return false;
  if ((head == Human::SCR_REST_HOUSE || head == Human::SCR_MERCHANT_SHOP) &&
      ThePlayer()->surveyCourse_ == nullptr) {
    return false;
  }
  member->Clear();
  member->GoDeckBattle();
  return false;
}

}  // namespace

ScriptStep Human::RunGoDeckBattle(const Array<int32_t>& /*command*/) {
  if (crew_->Type() == Crew::TYPE_MONSTER) {
    EnterGroup(this);
    JoinBattle(BattleGroup::CreatePlayerGroup(Ptr<Human>(this), FloatToInt(x_), FloatToInt(y_)));
    return ScriptStep::WAIT;
  }
  Ptr<java::util::Vector<java::util::Vector<Human>>> forces = ThePlayer()->GetForce();
  if (forces == nullptr || forceID_ < 0 || forceID_ >= forces->Size()) {
    Clear();
    ChangeState(STATE_NORMAL);
    return ScriptStep::CONTINUE;
  }
  Ref<java::util::Vector<Human>> force = forces->ElementAt(forceID_);
  for (int32_t i = 0; i < force->Size(); ++i) {
    if (!IsReady(force->ElementAt(i))) return ScriptStep::WAIT;
  }
  // The leader brings the force in; the others wait for it.
  if (force->Size() == 0 || force->ElementAt(0) != Ptr<Human>(this)) return ScriptStep::WAIT;
  for (int32_t i = 0; i < force->Size(); ++i) EnterGroup(force->ElementAt(i));
  JoinBattle(BattleGroup::CreatePlayerGroup(forceID_, FloatToInt(x_), FloatToInt(y_)));
  return ScriptStep::WAIT;
}

}  // namespace marrowtide::game
