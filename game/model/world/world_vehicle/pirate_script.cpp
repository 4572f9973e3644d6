// The pirate battle's commands: the enemy ship coming alongside, the boarding formation, the
// captain's battle, the enemy ship leaving, and the hand-over to a net battle.

#include "game/data/deck_obj_model.h"
#include "game/data/fix_event.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/lang/language.h"

#include <utility>
#include <vector>

namespace marrowtide::game {

using selka::tessel::util::Language;

using ext::util::Lib;

namespace {

using Groups = java::util::Vector<BattleGroup>;
using Humans = java::util::Vector<Human>;

// The own groups on the first list, the enemy's on the second.
constexpr int32_t OWN = 0;
constexpr int32_t ENEMY = 1;
// The order in which a target's sides are handed out: right, down, up, left.
constexpr int32_t FORMATION_DIRS[4] = {1, 2, 0, 3};
// A side's flag: still free, or taken or blocked.
constexpr int8_t SIDE_FREE = 0;
constexpr int8_t SIDE_BLOCKED = 1;

// An own group that boarders can stand beside, with one flag a facing.
struct Target {
  Ptr<BattleGroup> group;
  // Indexed by facing, as DIR_LIST is, not by place in FORMATION_DIRS. PlaceBoarders blocks a side
  // here as soon as it has given it away.
  Array<int8_t> sides;
};

// Real force ids come first, smallest first; the monsters' groups (-99) go last.
bool ComesBefore(int32_t a, int32_t b) {
  // Tested first so that two monster groups compare false both ways and are not swapped with each
  // other. Ids 3, -99, 1 come out as 1, 3, -99.
  if (a == BattleGroup::PLAYER_MONSTER_ID) return false;
  if (b == BattleGroup::PLAYER_MONSTER_ID) return true;
  return a < b;
}

// The free sides of each own group: a step that the route costs allow onto a neighbour of the
// same height or onto a stairway, not held by another group.
std::vector<Target> FormationTargets(Ptr<Groups> own, Ptr<map::DeckMap> deck) {
  const Array<Array<int32_t>>& dirs = Lib::DIR_LIST();
  std::vector<Target> targets;
  for (int32_t i = 0; i < own->Size(); ++i) {
    Ptr<BattleGroup> group = own->ElementAt(i);
    // All sides start blocked and a side is freed only when it passes every test below, so a
    // missing tile or a forbidden step needs no entry of its own.
    Array<int8_t> sides =
        Array<int8_t>::Of({SIDE_BLOCKED, SIDE_BLOCKED, SIDE_BLOCKED, SIDE_BLOCKED});
    bool open = false;
    Ptr<map::DeckChip> here = deck->GetAryChip(group->ax_, group->ay_);
    for (const int32_t f : FORMATION_DIRS) {
      // A negative route cost means that the step is not possible. A group that stands on no tile
      // gets no free side.
      if (here == nullptr || here->neighborRouteCost_[map::ChipBase::NROUTE_DIJKSTRA][f] < 0) {
        continue;
      }
      Ptr<map::DeckChip> next = deck->GetAryChip(group->ax_ + dirs[f][0], group->ay_ + dirs[f][1]);
      if (next == nullptr) continue;
      Ptr<data::DeckObjModel> model = next->GetObjModel();
      // From height 2, a neighbour at height 2 is free, while one at height 3 is free only if it
      // is a stairway.
      if (next->height_ == here->height_ || (model != nullptr && model->IsStairway())) {
        sides[f] = SIDE_FREE;
        open = true;
      }
    }
    // A group closed in on all sides is no target, so the returned list can be empty even when
    // there are own groups.
    if (!open) continue;
    // Run after the ground tests, as it marks sides that other groups hold. It can block the last
    // free side of a target, a case PlaceBoarders has to handle.
    group->CheckGroupDirInfo(sides);
    targets.push_back({group, sides});
  }
  // An exchange sort, as stable in its choices as the order it was always placed in.
  for (size_t i = 0; i < targets.size(); ++i) {
    // size() - 1 cannot wrap around here, because the outer loop is not entered for an empty list.
    for (size_t j = targets.size() - 1; j > i; --j) {
      if (ComesBefore(targets[j].group->playerForceID_, targets[i].group->playerForceID_)) {
        std::swap(targets[i], targets[j]);
      }
    }
  }
  return targets;
}

// Each enemy leader crosses over the gangway and takes the next free side of the targets in
// turn.
void PlaceBoarders(Ptr<Player> player, Ptr<map::DeckMap> deck, std::vector<Target>& targets) {
  const Array<Array<int32_t>>& dirs = Lib::DIR_LIST();
  const Array<int32_t> location = player->MapIndexOf(deck);
  Ptr<Groups> enemies = player->battleGroup_[ENEMY];
  int32_t turn = 0;
  for (int32_t i = 0; i < enemies->Size(); ++i) {
    Ptr<BattleGroup> group = enemies->ElementAt(i);
    // Groups that do not lead get no orders here.
    if (group->leader_ == 0) continue;
    Ptr<map::DeckMap> home = group->motherShip_->deck_;
    const Array<int32_t> gangway = home->connectPoint_[map::DeckMap::CONNECT_LEFT];
    const map::GridPoint onBoard = home->GetCellCenter(gangway[0], gangway[1]);
    // The crossing ends two columns to the left of the enemy ship's own gangway, still counted in
    // cells of that ship.
    const map::GridPoint over = home->GetCellCenter(gangway[0] - 2, gangway[1]);
    group->AddCommandMoveRoute(onBoard.x, onBoard.y, true);
    group->AddCommandDelayMove(0, over.x, over.y);
    group->AddCommandMoveEnd(true);
    // The group has to be on the player's deck before the last route below, whose cell is taken
    // from that deck.
    group->AddCommandChangeMap(location);
    // Without targets the leaders still cross; they are just given no place.
    if (targets.empty()) continue;
    // Leaders are dealt out in turn: with three targets, the first four leaders go to targets 0,
    // 1, 2 and 0 again.
    const size_t k = static_cast<size_t>(turn++) % targets.size();
    Target& target = targets[k];
    int32_t facing = -1;
    for (const int32_t f : FORMATION_DIRS) {
      if (target.sides[f] != SIDE_BLOCKED) {
        facing = f;
        break;
      }
    }
    // A target with no side left drops out of the rotation, and this leader comes across without a
    // place beside it.
    if (facing < 0) {
      targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    // Blocked at once, so the next leader sent to this target gets another side.
    target.sides[facing] = SIDE_BLOCKED;
    // The cell is set now, before the group has walked there; the commands below bring the figure
    // after it.
    group->ax_ = target.group->ax_ + dirs[facing][0];
    group->ay_ = target.group->ay_ + dirs[facing][1];
    const map::GridPoint cell = deck->GetCellCenter(group->ax_, group->ay_);
    group->AddCommandMoveRoute(cell.x, cell.y, false);
    // The boarder looks back at its target, so it gets the opposite facing: on the right side (1)
    // it turns to 3, left, and on the left side (3) to 1, right.
    group->AddCommandSetDir((facing + 2) % 4);
  }
}

// Looks at every group, not just the leaders, so one order left in any group holds up the callers.
bool AnyQueued(Ptr<Groups> groups) {
  for (int32_t i = 0; i < groups->Size(); ++i) {
    if (groups->ElementAt(i)->script_->Size() > 0) return true;
  }
  return false;
}

bool IsFighting(Ptr<Human> human) {
  return human->IsForce() && human->GetCrew() != nullptr && !human->GetCrew()->IsDead();
}

void HealFully(Ptr<Crew> crew) {
  if (crew == nullptr) return;
  crew->battleHP_ = crew->GetHPMax();
  crew->battleSP_ = crew->GetMPMax();
}

}  // namespace

// command[0] is the command's id; the later entries are its arguments and its progress. The
// handlers write the progress into the command itself, and that is how a step is remembered from
// one call to the next.
ScriptStep WorldVehicle::RunPirateCommand(const Array<int32_t>& command) {
  switch (command[0]) {
    case SCR_ENEMY_SHIP_APPROACH:
      return EnemyShipApproach(command);
    case SCR_START_SHIP_BATTLE:
      // The state is changed through the queue, so Control does not see SETUP before this command
      // is done.
      AddCommandState(SHIP_STATE_PIRATE_BATTLE_SETUP);
      return ScriptStep::REMOVE_WAIT;
    case SCR_SHIP_BATTLE_FORMATION:
      return ShipBattleFormation(command);
    case SCR_SHIP_BATTLE_BOSS:
      return ShipBattleBoss(command);
    case SCR_ENEMY_SHIP_LEAVE:
      return EnemyShipLeave(command);
    case SCR_PIRATE_BATTLE_START:
      return PirateBattleStart(command);
    case SCR_PIRATE_SHIP_POPUP:
      apdat_->AddPopup(Language::TranslateText(u"敵船が見えてきました!!", false));
      return ScriptStep::REMOVE;
    case SCR_PIRATE_NEW_BATTLE:
      return PirateNewBattle(command);
    case SCR_NET_BATTLE: {
      Ptr<NetBattleManager> manager = apdat_->player_->netManager_;
      // Step 0 starts the manager by setting its step to 1; after that the command waits until the
      // manager is back at 0. The clearing queued then ends the voyage, as QueueVoyage queued no
      // state for it.
      if (command[1] == 0) {
        manager->netBattleStep_ = 1;
        command[1] = 1;
        return ScriptStep::WAIT;
      }
      if (command[1] != 1 || manager->netBattleStep_ != 0) return ScriptStep::WAIT;
      AddCommandStateClear();
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

// The enemy ship glides in to lie beside the player's right side and lowers its ladder.
ScriptStep WorldVehicle::EnemyShipApproach(const Array<int32_t>& command) {
  // command[1] is the enemy vehicle's place in ships_ and command[2] the step.
  Ptr<Ship> enemy = apdat_->player_->ships_->ElementAt(command[1])->ship_;
  if (command[2] == 0) {
    Ptr<map::DeckMap> own = apdat_->player_->currentShip_->deck_;
    const Array<int32_t> right = own->connectPoint_[map::DeckMap::CONNECT_RIGHT];
    const Array<int32_t> left = enemy->deck_->connectPoint_[map::DeckMap::CONNECT_LEFT];
    // With this offset the enemy's left connect point would lie on the player's right one; the
    // columns added below keep the ships apart. For right (12, 6) and left (0, 8) the offset is
    // (12, -2), so the enemy stops first at column 15 and then lies at 14.
    const int32_t i = right[0] - left[0];
    const int32_t j = right[1] - left[1];
    const map::GridPoint far = enemy->deck_->GetCellPos(i + 3, j);
    const map::GridPoint near = enemy->deck_->GetCellPos(i + 2, j);
    enemy->AddCommandMove(far.x, far.y, 125);
    enemy->AddCommandWait(20);
    enemy->AddCommandMove(near.x, near.y, 70);
    enemy->AddCommandWait(10);
    // Queued last, so the ladder comes once the ship lies still.
    enemy->AddCommandLadder(SIDE_LEFT);
    command[2] = 1;
    return ScriptStep::WAIT;
  }
  // The orders are in the enemy ship's own queue, and this command is finished when that queue is
  // empty.
  if (command[2] == 1 && enemy->script_->Size() == 0) return ScriptStep::REMOVE;
  return ScriptStep::WAIT;
}

// The pirate's event and announcement, then a fresh enemy ship beside the player's.
ScriptStep WorldVehicle::PirateBattleStart(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  Ptr<data::ShipData> pirate = GetPirateShip();
  switch (command[1]) {
    case 0:
      // The step moves on before the event runs, so it runs once. Step 1 does the same for the
      // announcement.
      command[1] = 1;
      // A pirate whose startEvent_ lies outside the event list simply has no opening event.
      if (pirate != nullptr && Lib::CheckLength(apdat_->eventList_, pirate->startEvent_)) {
        apdat_->eventList_[pirate->startEvent_]->ExeEvent();
      }
      return ScriptStep::WAIT;
    case 1:
      command[1] = 2;
      PushScreen(PlayerHooks::Call(VoyageHooks::Get().pirateBattleStart,
                                   "VoyageHooks::pirateBattleStart", pirate));
      return ScriptStep::WAIT;
    case 2: {
      player->RemoveUpperEnemyEffect();
      Ptr<java::util::Vector<WorldVehicle>> ships = player->ships_;
      // Runs from the end, because a removal shifts the later entries down and a forward loop
      // would skip one. No enemy ship from an earlier battle may remain.
      for (int32_t i = ships->Size() - 1; i >= 0; --i) {
        Ptr<Ship> ship = ships->ElementAt(i)->ship_;
        if (ship != nullptr && ship->type_ == Ship::TYPE_ENEMY) ships->RemoveElementAt(i);
      }
      Ptr<map::DeckMap> own = player->currentShip_->deck_;
      const int32_t w = own->GetWidthNum();
      const int32_t h = own->GetHeightNum();
      // The new ship starts 8 columns beyond the width of the player's deck: with a deck 20 wide,
      // at column 28.
      Ref<Ship> enemy = Ship::Create(Ship::TYPE_ENEMY, arrivePirateIndex_,
                                     own->GetIsometricX(w + 8, h), own->GetIsometricY(w + 8, h));
      ships->AddElement(New<WorldVehicle>(enemy));
      Ptr<Groups> enemies = player->battleGroup_[ENEMY];
      for (int32_t i = 0; i < enemies->Size(); ++i) {
        enemies->ElementAt(i)->AddCommandState(BattleGroup::STATE_BATTLE_SETUP);
      }
      // The index is that of the ship just added. EnemyShipApproach looks it up again on each
      // call, so the list must not shift until it is done.
      AddCommandEnemyShipApproach(ships->Size() - 1);
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

// The crew has come up on deck; each enemy leader is given a place beside an own group.
ScriptStep WorldVehicle::ShipBattleFormation(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  Ptr<Groups> own = player->battleGroup_[OWN];
  Ptr<Groups> enemies = player->battleGroup_[ENEMY];
  // This step is tried again on every call until crew and groups are ready, so the battle values
  // are set afresh while it waits.
  if (command[1] == 0) {
    Ptr<Humans> humans = apdat_->humans_[0];
    for (int32_t i = 0; i < humans->Size(); ++i) {
      Ptr<Crew> crew = humans->ElementAt(i)->GetCrew();
      if (crew == nullptr) continue;
      crew->battleHP_ = crew->GetParam(0);
      crew->battleSP_ = crew->GetParam(1);
    }
    for (int32_t i = 0; i < humans->Size(); ++i) {
      // No places are given out while a figure is still on its way to the deck, since the targets
      // are worked out from where the own groups stand.
      if (humans->ElementAt(i)->GetFirstScriptID() == Human::SCR_GO_DECK_BATTLE) {
        return ScriptStep::WAIT;
      }
    }
    for (int32_t i = 0; i < own->Size(); ++i) {
      const int32_t id = own->ElementAt(i)->GetFirstScriptID();
      // An own group is ready when it has no command (-1) or has reached its waiting command.
      if (id != -1 && id != BattleGroup::SCR_BATTLE_SETUP_WAIT) return ScriptStep::WAIT;
    }
    Ptr<map::DeckMap> deck = player->currentShip_->deck_;
    std::vector<Target> targets = FormationTargets(own, deck);
    PlaceBoarders(player, deck, targets);
    command[1] = 1;
    return ScriptStep::WAIT;
  }
  // Waits for the queues of all enemy groups, which means that the boarders have crossed and
  // turned.
  if (command[1] != 1 || AnyQueued(enemies)) return ScriptStep::WAIT;
  for (int32_t i = 0; i < own->Size(); ++i) {
    // Clearing the queue also takes away the waiting command that held the own groups during the
    // setup; state 0 then sets them going.
    own->ElementAt(i)->ClearScript();
    own->ElementAt(i)->state_ = 0;
  }
  for (int32_t i = 0; i < enemies->Size(); ++i) {
    // Only the leaders are set to 0; the state of the other enemy groups is left as it is.
    if (enemies->ElementAt(i)->leader_ != 0) enemies->ElementAt(i)->state_ = 0;
  }
  // From here on Control runs ControlBoarding, as soon as the queue is empty.
  AddCommandState(SHIP_STATE_PIRATE_BATTLE);
  return ScriptStep::REMOVE;
}

// The crew gathers at the boarding point and the captain's men at their gangway.
ScriptStep WorldVehicle::ShipBattleBoss(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  Ptr<Humans> humans = apdat_->humans_[0];
  Ptr<Groups> enemies = player->battleGroup_[ENEMY];
  if (command[1] == 0) {
    Ptr<map::DeckMap> deck = player->currentShip_->deck_;
    const Array<int32_t> right = deck->connectPoint_[map::DeckMap::CONNECT_RIGHT];
    for (int32_t i = 0; i < humans->Size(); ++i) {
      Ptr<Human> human = humans->ElementAt(i);
      // Dead figures and those outside the force stay where they are, and the wait below leaves
      // them out too.
      if (!IsFighting(human)) continue;
      // Old orders are dropped first; otherwise the figure would finish them before it sets off
      // for the boarding point.
      human->ClearScript();
      human->ChangeState(8);
      human->AddCommandChangeMapRoute(deck, right[0], right[1]);
    }
    for (int32_t i = 0; i < enemies->Size(); ++i) {
      Ptr<BattleGroup> group = enemies->ElementAt(i);
      // The gangway is that of the deck the group stands on now, which need not be the same for
      // all groups.
      Ptr<map::DeckMap> on = group->map_;
      const Array<int32_t> left = on->connectPoint_[map::DeckMap::CONNECT_LEFT];
      const map::GridPoint gangway = on->GetCellCenter(left[0], left[1]);
      group->ClearScript();
      group->AddCommandMoveRoute(gangway.x, gangway.y, false);
      group->AddCommandSetDir(DIR_LEFT);
    }
    command[1] = 1;
    return ScriptStep::WAIT;
  }
  if (command[1] != 1) return ScriptStep::WAIT;
  for (int32_t i = 0; i < humans->Size(); ++i) {
    Ptr<Human> human = humans->ElementAt(i);
    // The captain's battle is not queued until every fighting figure, and every enemy group below,
    // has carried out its orders.
    if (IsFighting(human) && human->script_->Size() > 0) return ScriptStep::WAIT;
  }
  if (AnyQueued(enemies)) return ScriptStep::WAIT;
  command[1] = 2;
  AddCommandPirateNewBattle();
  return ScriptStep::REMOVE_WAIT;
}

// The battle against the captain's crew, with the lose dialog between tries.
ScriptStep WorldVehicle::PirateNewBattle(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  Ptr<data::ShipData> pirate = GetPirateShip();
  // Step 0 sets the battle up, step 1 shows it and reads its result, step 2 handles the lose
  // dialog. Going on after a defeat leads from 2 back to 1 with the same pirateBattle_.
  switch (command[1]) {
    case 0:
      apdat_->save_->ints[main::AppData::SAVEI_QUEST_EXP] = 0;
      player->RemoveReserveCasket();
      // A battle that is already there is kept, so it is not built a second time.
      if (pirateBattle_ == nullptr) {
        pirateBattle_ = New<NetBattle>(pirate);
        pirateBattle_->Init();
      }
      command[1] = 1;
      return ScriptStep::WAIT;
    case 1: {
      // dialog_ holds the battle screen here, the lose dialog in step 2. Whoever reads an answer
      // must clear it, or the next step would take an old screen for its own.
      if (dialog_ == nullptr) {
        dialog_ = PlayerHooks::Call(VoyageHooks::Get().pirateShipBattle,
                                    "VoyageHooks::pirateShipBattle", Ptr<NetBattle>(pirateBattle_));
        PushScreen(dialog_);
        return ScriptStep::WAIT;
      }
      const int32_t result = ScreenResult(dialog_);
      dialog_ = nullptr;
      // A result of 0 is a win; anything else is a defeat.
      if (result == 0) {
        Ptr<java::util::Vector<FieldBase::DropItem>> drops = pirateBattle_->dropItem_;
        // The list of drops may be null. The drops go to the player before Dispose, while the
        // battle still holds them.
        for (int32_t i = 0; drops != nullptr && i < drops->Size(); ++i) {
          Ptr<FieldBase::DropItem> drop = drops->ElementAt(i);
          player->AddReserveCasketBattle(Array<Ref<Object>>::Of(
              {New<java::util::ValueBox<Array<int32_t>>>(drop->info_), drop->crew_}));
        }
        pirateBattle_->Dispose();
        pirateBattle_ = nullptr;
        PushScreen(PlayerHooks::Call(VoyageHooks::Get().pirateDestroyShip,
                                     "VoyageHooks::pirateDestroyShip", pirate));
        if (Lib::CheckLength(apdat_->eventList_, pirate->endEvent_)) {
          apdat_->eventList_[pirate->endEvent_]->ExeEvent();
        }
        pirate->destroy_ = 0;
        // The last orders, up to the enemy ship's departure, are queued by Control in the LEAVE
        // state.
        AddCommandState(SHIP_STATE_PIRATE_BATTLE_LEAVE);
        return ScriptStep::REMOVE_WAIT;
      }
      // Goes on from the count of the boarding battle: after one defeat there, the first one here
      // passes 2.
      ++continueCount_;
      dialog_ = OpenLose(continueCount_, pirate);
      PushScreen(dialog_);
      command[1] = 2;
      return ScriptStep::WAIT;
    }
    case 2: {
      if (dialog_ == nullptr) {
        // The defeat was already counted in step 1, so the dialog opens with the same number.
        dialog_ = OpenLose(continueCount_, pirate);
        PushScreen(dialog_);
        return ScriptStep::WAIT;
      }
      const int32_t result = ScreenResult(dialog_);
      dialog_ = nullptr;
      if (result != 0) {
        // Giving up lets the battle go, so a later fight starts in step 0 with a new one.
        pirateBattle_->Dispose();
        pirateBattle_ = nullptr;
        AddCommandState(SHIP_STATE_PIRATE_BATTLE_LEAVE);
        return ScriptStep::REMOVE;
      }
      // All of the player's forces are healed before the battle is set up again, not just the
      // figures on deck.
      Ptr<java::util::Vector<java::util::Vector<Human>>> forces = player->GetForce();
      for (int32_t f = 0; f < forces->Size(); ++f) {
        Ptr<Humans> force = forces->ElementAt(f);
        for (int32_t i = 0; i < force->Size(); ++i) HealFully(force->ElementAt(i)->GetCrew());
      }
      Ptr<Humans> humans = apdat_->humans_[0];
      for (int32_t i = 0; i < humans->Size(); ++i) {
        Ptr<Human> human = humans->ElementAt(i);
        // Monsters are healed in a pass of their own, over the walker list; other figures are left
        // alone here.
        if (human->GetCrew() == nullptr || human->GetCrew()->Type() != Crew::TYPE_MONSTER) continue;
        human->hide_ = 1;
        HealFully(human->GetCrew());
      }
      pirateBattle_->ContinueInit();
      // dialog_ is null at this point, so step 1 opens the battle screen afresh instead of reading
      // a result.
      command[1] = 1;
      // Inserted, not added: this command stays in the queue, and a save put behind it would have
      // to wait for the end of the battle.
      InsertCommandAutoSave();
      return ScriptStep::CONTINUE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

// The enemy ship draws away from the player's side and sails off the field.
ScriptStep WorldVehicle::EnemyShipLeave(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  Ptr<java::util::Vector<WorldVehicle>> ships = player->ships_;
  Ptr<Ship> enemy = ships->ElementAt(command[1])->ship_;
  enemy->ladderL_ = 1;
  enemy->ladderR_ = 1;
  if (command[2] == 0) {
    Ptr<map::DeckMap> own = player->currentShip_->deck_;
    const Array<int32_t> right = own->connectPoint_[map::DeckMap::CONNECT_RIGHT];
    const Array<int32_t> left = enemy->deck_->connectPoint_[map::DeckMap::CONNECT_LEFT];
    // Three columns off is where EnemyShipApproach made its first stop. For right (12, 6), left
    // (0, 8) and a deck 30 high, the ship pulls out to cell (15, -2) and then sails to (15, -32).
    const int32_t i = right[0] - left[0] + 3;
    const int32_t j = right[1] - left[1];
    const map::GridPoint off = enemy->deck_->GetCellPos(i, j);
    const map::GridPoint away = enemy->deck_->GetCellPos(i, j - own->GetHeightNum());
    enemy->AddCommandMove(off.x, off.y, 100);
    enemy->AddCommandWait(20);
    enemy->AddCommandMove(away.x, away.y, 350);
    command[2] = 1;
    return ScriptStep::WAIT;
  }
  if (command[2] != 1 || enemy->script_->Size() > 0) return ScriptStep::WAIT;
  // Removed only when its queue is empty, since the moves belong to the ship itself. command[1]
  // must still be its place in the list.
  ships->RemoveElementAt(command[1]);
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
