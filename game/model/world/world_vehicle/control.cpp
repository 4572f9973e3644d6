// The world vehicle's destinations and voyage states: what Control queues while the queue is
// empty, and what Update does every tick (run the queue, move, turn, lift the fog).

#include <cmath>
#include <cstdlib>

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using selka::tessel::util::Language;

using ext::util::Lib;

namespace {

using Groups = java::util::Vector<BattleGroup>;
using Humans = java::util::Vector<Human>;

// The answers of the lose dialog.
constexpr int32_t LOSE_CONTINUE_SELECT_CONTINUE = 0;
// The fixed event that runs when the player gives up a pirate battle.
constexpr int32_t EVENT_PIRATE_GIVE_UP = 101;

// Every figure of the first walker list whose member has the battle values of its parameters.
void RestoreBattleValues(Ptr<Humans> humans) {
  for (int32_t i = 0; i < humans->Size(); ++i) {
    Ptr<Crew> crew = humans->ElementAt(i)->GetCrew();
    // Figures without a crew member are passed over, as the battle values sit on the crew record.
    if (crew == nullptr) continue;
    crew->battleHP_ = crew->GetParam(0);
    crew->battleSP_ = crew->GetParam(1);
  }
}

// One living force member is enough for true. An empty list gives false, which ControlBoarding
// takes as a loss once the own groups are gone as well.
bool AnyForceAlive(Ptr<Humans> humans) {
  for (int32_t i = 0; i < humans->Size(); ++i) {
    Ptr<Human> human = humans->ElementAt(i);
    if (human->IsForce() && human->GetCrew() != nullptr && !human->GetCrew()->IsDead()) return true;
  }
  return false;
}

// Only leader_ is looked at, not whether the members live, so a fallen leader stops counting when
// its group leaves the list or its leader_ is set to 0. An empty list gives false, and
// ControlBoarding then treats the enemies as beaten.
bool AnyLeader(Ptr<Groups> groups) {
  for (int32_t i = 0; i < groups->Size(); ++i) {
    if (groups->ElementAt(i)->leader_ != 0) return true;
  }
  return false;
}

}  // namespace

WorldVehicle::WorldVehicle() = default;

WorldVehicle::WorldVehicle(Ptr<Ship> ship) {
  ship_ = ship;
  // The ship gets a pointer back to its vehicle. A null ship is allowed: Control, Update and
  // IsCurrent test for it before they use ship_.
  if (ship != nullptr) ship->parent_ = Ptr<WorldVehicle>(this);
}

Ref<WorldVehicle> WorldVehicle::CreatePlayerShip(int32_t) {
  Ref<WorldVehicle> vehicle = New<WorldVehicle>(Ship::Create(Ship::TYPE_PLAYER, 0, 0, 0));
  // The start tile comes from the land map of the player, so the player and that map must be in
  // place before this runs.
  Ptr<map::LandMap> land = vehicle->GetMap();
  const map::GridPoint home = land->GetCellCenter(land->basePos_.x, land->basePos_.y);
  vehicle->SetPosition(static_cast<float>(home.x), static_cast<float>(home.y), vehicle->dir_);
  return vehicle;
}

// Null while there is no player. GetUnderChip passes that null on, but GoCity and QueueVoyage use
// the result at once and so need a player.
Ptr<map::LandMap> WorldVehicle::GetMap() {
  Ptr<Player> player = apdat_->player_;
  return player == nullptr ? nullptr : Ptr<map::LandMap>(player->landMap_);
}

Ptr<Ship> WorldVehicle::GetShip() { return ship_; }

Ptr<map::LandChip> WorldVehicle::GetUnderChip() {
  Ptr<map::LandMap> land = GetMap();
  if (land == nullptr) return nullptr;
  // Turns the map position into a grid cell. x_ and y_ are map coordinates, while arriveAx_ and
  // arriveAy_ are cells.
  const map::GridPoint cell = land->GetCellLocation(x_, y_);
  return land->GetAryChip(cell.x, cell.y);
}

bool WorldVehicle::IsCurrent() {
  Ptr<Player> player = apdat_->player_;
  // The test on ship_ matters: without it, a vehicle that has no ship would match a player who has
  // no current ship, null against null.
  return player != nullptr && ship_ != nullptr && player->currentShip_ == ship_;
}

// ---- destinations ----

void WorldVehicle::ClearDestination() {
  // The home port has index 0, so -1 has to stand for "none". The Go methods clear all four marks
  // before they set their own, which keeps it to one kind of destination at a time.
  arriveAreaIndex_ = -1;
  arriveCityIndex_ = -1;
  arrivePirateIndex_ = -1;
  // This mark runs the other way round: 0 means bound for a net battle, 1 means not.
  arriveNetBattle_ = 1;
}

bool WorldVehicle::HasDestination() const {
  return arriveCityIndex_ != -1 || arriveAreaIndex_ != -1 || arrivePirateIndex_ != -1 ||
         arriveNetBattle_ == 0;
}

// A port is reached from the water beside it: the neighbour of its tile nearest to the vehicle,
// or the one above when the port lies inland.
void WorldVehicle::GoCity(Ptr<data::City> city) {
  // A null city changes nothing, so the present destination and state stay as they are.
  if (city == nullptr) return;
  ClearDestination();
  arriveCityIndex_ = city->id_;
  Ptr<map::LandMap> land = GetMap();
  // City 0 is the home port, and its goal is the base tile itself rather than a neighbour of a
  // port tile.
  if (city->id_ == 0) {
    arriveAx_ = land->basePos_.x;
    arriveAy_ = land->basePos_.y;
  } else if (Ptr<map::LandChip> port = land->GetPortChip(city->id_)) {
    const Array<Array<int32_t>>& dirs = Lib::DIR_LIST();
    const int32_t ax = port->GetAX();
    const int32_t ay = port->GetAY();
    int32_t best = -1;
    int64_t bestLength = 0;
    for (int32_t k = 0; k < 4; ++k) {
      Ptr<map::LandChip> side = land->GetAryChip(ax + dirs[k][0], ay + dirs[k][1]);
      if (side == nullptr) continue;
      Ptr<data::LandChipModel> model = side->GetModel();
      // A side whose sea_ is 1 is no candidate; a side without a model stays one.
      if (model != nullptr && model->sea_ == 1) continue;
      const int64_t length =
          Lib::Length(side->GetDrawX() + 10, side->GetDrawY() + 5, FloatToInt(x_), FloatToInt(y_));
      // The first candidate is taken whatever its length, and later ones must be strictly nearer,
      // so a tie keeps the earlier direction. With lengths 40, 25, 25 and a skipped fourth side, k
      // = 1 wins.
      if (best < 0 || length < bestLength) {
        best = k;
        bestLength = length;
      }
    }
    // With every side skipped, best is still -1 and must not be used as an index into dirs.
    if (best < 0) best = DIR_UP;
    arriveAx_ = ax + dirs[best][0];
    arriveAy_ = ay + dirs[best][1];
  }
  // NONE together with a destination is what makes Control set sail. The queue is not touched, so
  // commands already waiting run out first.
  ChangeState(SHIP_STATE_NONE);
}

// The tile must carry an area, since its id is read unchecked. Unlike a port, the tile itself is
// the goal.
void WorldVehicle::GoSearchArea(Ptr<map::LandChip> chip) {
  ClearDestination();
  arriveAreaIndex_ = chip->GetArea()->id_;
  arriveAx_ = chip->GetAX();
  arriveAy_ = chip->GetAY();
  ChangeState(SHIP_STATE_NONE);
}

// The tile must hold an enemy pirate. Its id is kept as the index with which GetPirateShip looks
// into the ship list.
void WorldVehicle::GoPirateShip(Ptr<map::LandChip> chip) {
  ClearDestination();
  arrivePirateIndex_ = chip->GetEnemyPirate()->id_;
  arriveAx_ = chip->GetAX();
  arriveAy_ = chip->GetAY();
  ChangeState(SHIP_STATE_NONE);
}

void WorldVehicle::GoNetBattle(Ptr<map::LandChip> chip) {
  ClearDestination();
  arriveNetBattle_ = 0;
  arriveAx_ = chip->GetAX();
  arriveAy_ = chip->GetAY();
  ChangeState(SHIP_STATE_NONE);
}

// Both steps are needed: if a destination were left over, Control would turn NONE into GO and make
// the voyage again.
void WorldVehicle::StateClear() {
  ClearDestination();
  ChangeState(SHIP_STATE_NONE);
}

// Takes effect at once, whereas AddCommandState puts the change into the queue behind the commands
// already there.
void WorldVehicle::ChangeState(int32_t state) { state_ = state; }

bool WorldVehicle::IsVisitCity() { return state_ == SHIP_STATE_VISIT_CITY; }

bool WorldVehicle::IsPirateBattle() {
  // SETUP queues the battle's opening command while the state already belongs to the battle. As
  // long as that command is first in the queue, the battle does not count as begun.
  if (state_ == SHIP_STATE_ARRIVE_PIRATE_SHIP || GetFirstScriptID() == SCR_PIRATE_BATTLE_START) {
    return false;
  }
  return state_ == SHIP_STATE_PIRATE_BATTLE_SETUP || state_ == SHIP_STATE_PIRATE_BATTLE ||
         state_ == SHIP_STATE_PIRATE_BATTLE_LEAVE;
}

// The GO state also covers the arrival commands at the end of the queue. Only undocking, window
// and movement commands count as sailing, so this turns false at the arrival popup or call though
// the state is still GO.
bool WorldVehicle::IsAutoSail() {
  if (state_ != SHIP_STATE_GO) return false;
  switch (GetFirstScriptID()) {
    case SCR_MOVE:
    case SCR_MOVE_STEP:
    case SCR_MOVE_ROUTE:
    case SCR_STATE_CHANGE_SAILING_WINDOW:
    case SCR_PLAYER_WHARF_MOVE:
    case SCR_PLAYER_SHIP_CLOSE_SLOPE:
    case SCR_PLAYER_WHARF_REMOVE:
      return true;
    default:
      return false;
  }
}

Ptr<data::City> WorldVehicle::GetCity() {
  // While no city is set the index is -1, which lies outside the list and gives null. The two
  // getters below work the same way.
  if (!Lib::CheckLength(apdat_->cityList_, arriveCityIndex_)) return nullptr;
  return apdat_->cityList_[arriveCityIndex_];
}

Ptr<data::LandArea> WorldVehicle::GetLandArea() {
  if (!Lib::CheckLength(apdat_->landAreaList_, arriveAreaIndex_)) return nullptr;
  return apdat_->landAreaList_[arriveAreaIndex_];
}

// The battle's start, its lose dialogs and the captain's battle all find the pirate through this
// index, so the destination must not be cleared before the battle is over.
Ptr<data::ShipData> WorldVehicle::GetPirateShip() {
  if (!Lib::CheckLength(apdat_->shipList_, arrivePirateIndex_)) return nullptr;
  return apdat_->shipList_[arrivePirateIndex_];
}

// ---- control ----

void WorldVehicle::Control(int32_t thisIndex) {
  // This test lets a state queue its commands without a guard of its own: what it adds keeps
  // Control out until the queue has run empty, so a batch is not added twice.
  if (script_->Size() > 0 || type_ != TYPE_SHIP) return;
  switch (state_) {
    case SHIP_STATE_NONE:
      // Only the state changes here; the voyage is queued on the next call, in the GO case.
      if (HasDestination()) ChangeState(SHIP_STATE_GO);
      break;
    case SHIP_STATE_GO:
      QueueVoyage();
      // The call that queues a trip to a pirate or a net battle leaves out the ship's own control
      // below.
      if (arrivePirateIndex_ != -1 || arriveNetBattle_ == 0) return;
      break;
    case SHIP_STATE_ARRIVE_CITY:
      // Docking builds the player's wharf beside this ship, so a vehicle that does not carry the
      // current ship stays in this state.
      if (IsCurrent()) QueueDocking();
      break;
    // Nothing is queued in port. The stay ends when a Go method or StateClear sets the state back
    // to NONE.
    case SHIP_STATE_VISIT_CITY:
      break;
    case SHIP_STATE_ARRIVE_AREA: {
      Ptr<Player> player = apdat_->player_;
      if (player->surveyCourse_ != nullptr && !player->surveyCourse_->Process()) {
        // A survey that ends unsurveyed was given up after a defeat.
        const bool withdrawn = player->surveyCourse_->clearFlag_ != 0;
        // clearFlag_ has to be read before this point, since the survey is disposed of and dropped
        // here.
        player->surveyCourse_->Dispose();
        player->surveyCourse_ = nullptr;
        // Must come before GetAwayFromSurvey, which sets the home port as the new destination; in
        // the other order that destination would be wiped.
        StateClear();
        if (withdrawn) GetAwayFromSurvey();
      }
      break;
    }
    case SHIP_STATE_ARRIVE_PIRATE_SHIP:
      if (!ControlAtPirate()) return;
      break;
    case SHIP_STATE_PIRATE_BATTLE_SETUP:
      apdat_->player_->RemoveReserveCasket();
      // These two are queued together. SETUP is not entered twice, because the formation command
      // queues the change to PIRATE_BATTLE before it leaves the queue.
      AddCommandPirateBattleStart();
      AddCommandShipBattleFormation();
      break;
    case SHIP_STATE_PIRATE_BATTLE:
      if (!ControlBoarding()) return;
      break;
    case SHIP_STATE_PIRATE_BATTLE_LEAVE: {
      Ptr<Player> player = apdat_->player_;
      Ref<Humans> force = player->GetQuestForce(true, false);
      for (int32_t i = 0; i < force->Size(); ++i) {
        Ptr<Human> human = force->ElementAt(i);
        // Old orders go first, so that no figure carries on with a battle command after its state
        // is reset.
        human->ClearScript();
        human->ChangeState(0);
        human->hide_ = 1;
      }
      player->battleGroup_[1]->RemoveAllElements();
      AddCommandAutoSave();
      AddCommandPlayerShipCloseSlope(SIDE_RIGHT);
      // PirateBattleStart adds the enemy ship as the last entry, hence size minus one: with two
      // vehicles in the list the index is 1. The list must keep its order until the command has
      // run.
      AddCommandEnemyShipLeave(player->ships_->Size() - 1);
      // Comes last so that the state stays LEAVE, and IsPirateBattle stays true, until the enemy
      // ship is gone.
      AddCommandStateClear();
      break;
    }
    default:
      break;
  }
  // Reached when a case breaks instead of returning, and only on calls that found the queue empty.
  if (ship_ != nullptr) ship_->Control(thisIndex);
}

// Leaves the dock when the ship lies in port, sails the route and queues what the destination
// asks for on arrival.
void WorldVehicle::QueueVoyage() {
  Ptr<Player> player = apdat_->player_;
  // A wharf is present only while the ship lies in port; at sea the undocking commands are left
  // out.
  if (player->wharf_ != nullptr && ship_ != nullptr) {
    Ptr<map::DeckMap> deck = ship_->deck_;
    Ptr<map::WharfMap> port = player->wharf_->wharfMap_;
    const Array<int32_t> cp = deck->connectPoint_[map::DeckMap::CONNECT_LEFT];
    // The ship stays put and the dock is moved, so positions are cells of the ship's deck. With
    // connect point (5, 12), port point (2, 4) and a wharf 10 cells high, beside is cell (2, 8)
    // and away is (2, -3), a full wharf height and one cell further up.
    const int32_t i = cp[0] - port->portPoint_.x - 1;
    const int32_t j = cp[1] - port->portPoint_.y;
    const map::GridPoint beside = deck->GetCellPos(i, j);
    const map::GridPoint away = deck->GetCellPos(i, j - port->GetHeightNum() - 1);
    // The slope closes before the dock starts to move, and the wharf is removed only after its
    // second move.
    AddCommandPlayerShipCloseSlope(SIDE_LEFT);
    AddCommandPlayerWharfMove(beside.x, beside.y - 1, 75, 1);
    AddCommandPlayerWharfMove(away.x, away.y, 250, 0);
    AddCommandPlayerWharfRemove();
  }
  AddCommandStateChangeSailingWindow(0);
  // The goal is worked out now, not when the command runs, so a destination set meanwhile does not
  // bend the route already queued.
  const map::GridPoint goal = GetMap()->GetCellCenter(arriveAx_, arriveAy_);
  AddCommandMoveRoute(goal.x, goal.y);
  if (arriveCityIndex_ != -1) {
    AddCommandState(SHIP_STATE_ARRIVE_CITY);
    AddCommandStateChangeSailingWindow(1);
  } else if (arriveAreaIndex_ != -1) {
    AddCommandArriveCall();
    AddArriveAreaEvent();
    // The survey starts before the state changes, because ARRIVE_AREA does nothing unless
    // surveyCourse_ is set.
    AddCommandStartSurvery();
    AddCommandState(SHIP_STATE_ARRIVE_AREA);
    AddCommandStateChangeSailingWindow(1);
  } else if (arrivePirateIndex_ != -1) {
    AddCommandPirateShipPopup();
    AddCommandStateChangeSailingWindow(1);
    AddCommandState(SHIP_STATE_ARRIVE_PIRATE_SHIP);
  } else if (arriveNetBattle_ == 0) {
    AddCommandStateChangeSailingWindow(1);
    // No state is queued in this branch: the net battle command itself queues the clearing of
    // state and destination when it ends.
    AddCommandNetBattle();
  } else {
    AddCommandStateChangeSailingWindow(1);
  }
}

// A new dock appears behind the ship and slides alongside; a home port with a reserved
// enlargement grows first.
void WorldVehicle::QueueDocking() {
  Ptr<Player> player = apdat_->player_;
  bool grown = false;
  if (arriveCityIndex_ == 0 && player->baseSizeUpReserveNum_->Get() >= 1) {
    // One reservation is used for each docking, so two reserved enlargements need two visits. The
    // city grows before Wharf::Create below, so that the dock is made after the level has risen.
    player->baseSizeUpReserveNum_->Add(-1);
    grown = apdat_->cityList_[0]->LvUp();
  }
  apdat_->AddPopup(Language::TranslateText(u"島が見えてきました。", false));
  // The old wharf is let go before the collection and before the new one is created, so that
  // wharf_ does not hold it through either.
  player->wharf_ = nullptr;
  Lib::Gc();
  player->wharf_ = Wharf::Create(arriveCityIndex_);

  Ptr<map::DeckMap> deck = ship_->deck_;
  Ptr<map::WharfMap> port = player->wharf_->wharfMap_;
  const Array<int32_t> cp = deck->connectPoint_[map::DeckMap::CONNECT_LEFT];
  // Here i puts the port point right on the ship's connect point, and the columns taken off below
  // give the distance. With connect point (5, 12), port point (2, 4) and height 10, (i, j) is (3,
  // 8): the dock starts at (0, 10), nears at (1, 8) and ends at (2, 8), the cell from which
  // QueueVoyage casts off.
  const int32_t i = cp[0] - port->portPoint_.x;
  const int32_t j = cp[1] - port->portPoint_.y;
  const map::GridPoint start = deck->GetCellPos(i - 3, j + port->GetHeightNum() / 4);
  player->wharf_->SetPosition(static_cast<float>(start.x), static_cast<float>(start.y), 0);
  player->UpdataMapInfo();

  const map::GridPoint near = deck->GetCellPos(i - 2, j);
  const map::GridPoint beside = deck->GetCellPos(i - 1, j);
  AddCommandPlayerWharfMove(near.x, near.y, 250, 0);
  AddCommandWait(10);
  AddCommandPlayerWharfMove(beside.x, beside.y, 75, 1);
  AddCommandPlayerShipOpenSlope(SIDE_LEFT);
  AddCommandState(SHIP_STATE_VISIT_CITY);
  // After an enlargement the wharf's level command takes the place of the visit event.
  if (grown) {
    AddCommandWharfLv(0);
  } else {
    AddCallVisitCityEvent();
  }
}

// The crew has given up the survey and the ship gets away: the boarders who beat it leave the
// deck as soon as they stand idle, and the ship makes for the home port, where the fallen rest,
// rather than lie at the area and draw more boarders to an empty deck.
void WorldVehicle::GetAwayFromSurvey() {
  Ptr<Groups> enemies = apdat_->player_->battleGroup_[1];
  for (int32_t i = 0; i < enemies->Size(); ++i) {
    // Every group gets these counts, busy or not, because this runs once per survey.
    // ControlAtPirate is called again and can leave busy groups for later.
    enemies->ElementAt(i)->freeMoveNowCount_ = 0;
    enemies->ElementAt(i)->escapeCount_ = game::BattleGroup::ESCAPE_TIME + 1;
  }
  GoCity(apdat_->cityList_[0]);
}

// At the pirate: the enemies on the upper deck flee, the own groups come back aboard, then the
// ship battle starts. False while the field is still clearing (no ship control then).
bool WorldVehicle::ControlAtPirate() {
  Ptr<Player> player = apdat_->player_;
  Ptr<Groups> enemies = player->battleGroup_[1];
  if (!enemies->IsEmpty()) {
    for (int32_t i = 0; i < enemies->Size(); ++i) {
      Ptr<BattleGroup> group = enemies->ElementAt(i);
      // Dead groups, groups with commands and groups in a state other than 0 are left alone for
      // now. As nothing is queued here, the next call looks at them again.
      if (group->IsAllDead() || group->script_->Size() > 0 || group->state_ != 0) continue;
      group->freeMoveNowCount_ = 0;
      group->escapeCount_ = game::BattleGroup::ESCAPE_TIME;
    }
    return false;
  }
  if (!player->battleGroup_[0]->IsEmpty()) return false;
  // Reached once per battle: the command queued below blocks Control, and then the state changes.
  RestoreBattleValues(apdat_->humans_[0]);
  // The count of defeats starts here and runs on through the boarding and the captain's battle, as
  // both pass it to the lose dialog.
  continueCount_ = 0;
  AddCommandStartShipBattle();
  return true;
}

// The boarding battle: a loss asks whether to go on, the last enemy leader's fall brings the
// captain's battle. False when the ship gets no control this tick.
bool WorldVehicle::ControlBoarding() {
  Ptr<Player> player = apdat_->player_;
  Ptr<Humans> humans = apdat_->humans_[0];
  // The dialog is opened on one call and read on a later one, so a set dialog_ means that an
  // answer is due. It is cleared at once so that the next defeat can open a new one.
  if (dialog_ != nullptr) {
    const int32_t result = ScreenResult(dialog_);
    dialog_ = nullptr;
    if (result != LOSE_CONTINUE_SELECT_CONTINUE) {
      apdat_->eventList_[EVENT_PIRATE_GIVE_UP]->ExeEvent();
      AddCommandState(SHIP_STATE_PIRATE_BATTLE_LEAVE);
    } else {
      // Going on keeps the PIRATE_BATTLE state and refills the force members, the dead included.
      // The save is queued after the refill.
      for (int32_t i = 0; i < humans->Size(); ++i) {
        Ptr<Human> human = humans->ElementAt(i);
        if (!human->IsForce() || human->GetCrew() == nullptr) continue;
        human->GetCrew()->battleHP_ = human->GetCrew()->GetHPMax();
        human->GetCrew()->battleSP_ = human->GetCrew()->GetMPMax();
      }
      AddCommandAutoSave();
    }
    return false;
  }
  // Both conditions are needed: a force that has died may still have its group on deck, and the
  // dialog waits until that is gone.
  if (!AnyForceAlive(humans) && player->battleGroup_[0]->IsEmpty()) {
    // Counted before the dialog opens, so the first defeat passes 1.
    ++continueCount_;
    dialog_ = OpenLose(continueCount_, GetPirateShip());
    PushScreen(dialog_);
    return false;
  }
  if (!AnyLeader(player->battleGroup_[1])) {
    // Repeated on each call until the own groups have left the deck; only then is the captain's
    // battle queued, and only once, since the queue is no longer empty.
    player->RemoveAllBattleForce(8);
    if (!player->battleGroup_[0]->IsEmpty()) return false;
    AddCommandShipBattleBoss();
  }
  return true;
}

// ---- update ----

bool WorldVehicle::Update(int32_t thisIndex) {
  // The queue runs first because its move commands set the speed that is used up below. If Script
  // returns false, the vehicle neither moves nor opens fog on this tick.
  if (!Script(thisIndex)) return false;
  if (type_ == TYPE_SHIP && ship_ != nullptr) ship_->Update(thisIndex);
  // A vehicle that stands still keeps its facing at any speed, and its speed takes a look at the
  // whole crew: it is worked out only for a vehicle under way.
  if (vx_ != 0 || vy_ != 0) dir_ = GetDir(dir_, vx_, vy_, GetMoveSpeed(), GetMap());
  // The speed holds for one tick and is then zeroed, so a move has to set it anew each time. The
  // facing above must be worked out before that.
  x_ += vx_;
  y_ += vy_;
  vx_ = 0;
  vy_ = 0;
  if (IsCurrent()) OpenFog();
  return true;
}

// The tile under the player's ship opens, and its closed neighbours half open.
void WorldVehicle::OpenFog() {
  Ptr<map::LandChip> under = GetUnderChip();
  // A tile already open ends the work here, so the map update and the redraw below happen only
  // when the ship reaches a new tile.
  if (under == nullptr || under->openState_ == map::LandChip::OPEN_STATE_OPEN) return;
  under->openState_ = map::LandChip::OPEN_STATE_OPEN;
  Ptr<map::LandMap> land = GetMap();
  const Array<Array<int32_t>>& dirs = Lib::DIR_LIST();
  for (int32_t k = 0; k < 4; ++k) {
    Ptr<map::LandChip> side =
        land->GetAryChip(under->GetAX() + dirs[k][0], under->GetAY() + dirs[k][1]);
    // Only a closed tile becomes half open; an open one is never set back.
    if (side != nullptr && side->openState_ == map::LandChip::OPEN_STATE_CLOSE) {
      side->openState_ = map::LandChip::OPEN_STATE_HALF;
    }
  }
  land->UpdataMapInfo();
  RedrawField();
}

// Speed depends on the player's current ship and crew, not on this vehicle's own ship. With 3
// added points and 4 from the sailors it is BASE_SPEED plus 7 times SPEED_PER_POINT.
float WorldVehicle::GetMoveSpeed() {
  Ptr<Player> player = apdat_->player_;
  if (player == nullptr || player->currentShip_ == nullptr) return BASE_SPEED;
  const int32_t points = player->shipAddSpeed_->Get() + player->GetShipSailorSpeed();
  return BASE_SPEED + SPEED_PER_POINT * static_cast<float>(points);
}

// ---- movement ----

bool WorldVehicle::Move(float x, float y, float rapid) {
  const bool arrived = MoveBase(x, y, rapid);
  if (IsCurrent()) {
    Ptr<Player> player = apdat_->player_;
    // Progress grows by the speed on each call and is capped at the route length MoveStart has
    // set: at 98 of 100 with speed 5 it becomes 100, not 103.
    player->sailingMoveLengthNow_ =
        std::min(player->sailingMoveLengthNow_ + GetMoveSpeed(), player->sailingMoveLengthMax_);
  }
  return arrived;
}

// Legs along a grid axis sail straight; the others turn once, at the crossing of the axes.
Array<int32_t> WorldVehicle::MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  int32_t px = FloatToInt(x_);
  int32_t py = FloatToInt(y_);
  Ref<map::MapBase::Lines> lines =
      map::MapBase::MoveStart(GetMap(), 1, px, py, x, y, dir_, offset, 0, 0);
  float length = 0;
  // A null route counts as an empty one: no move is queued and the route length becomes 0.
  const int32_t count = lines == nullptr ? 0 : lines->Size();
  for (int32_t i = 0; i < count; ++i) {
    const Array<int32_t> point = lines->ElementAt(i);
    const int32_t dx = point[0] - px;
    const int32_t dy = point[1] - py;
    // Grid axes run two across for one down, so a leg lies along an axis when half of dx matches
    // dy within 4. For dx 40 and dy -18 that is 20 against 18, a straight move; for dx 40 and dy 5
    // it is 20 against 5, a move in steps.
    if (std::abs(std::abs(dx / 2) - std::abs(dy)) <= 4) {
      AddCommandMove(point[0], point[1], rapid);
    } else {
      AddCommandMoveStep(point[0], point[1], rapid, -1);
    }
    moveStart_tmp[0] = point[0];
    moveStart_tmp[1] = point[1];
    length += std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                        static_cast<float>(dy) * static_cast<float>(dy));
    // The next leg is measured from the end of this one, not from the ship.
    px = point[0];
    py = point[1];
  }
  if (IsCurrent()) {
    // Starts the progress that Move counts up; other vehicles leave the player's figures alone.
    apdat_->player_->sailingMoveLengthNow_ = 0;
    apdat_->player_->sailingMoveLengthMax_ = length;
  }
  return Array<int32_t>::Of({moveStart_tmp[0], moveStart_tmp[1]});
}

void WorldVehicle::AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid,
                                  bool side) {
  const Array<int32_t> corner = apdat_->GetCrossPoint(x1, y1, x2, y2, side);
  // A leg without length is left out. If the corner is the start point, only the second move is
  // queued; if it is the end point, only the first.
  if (corner[0] != x1 || corner[1] != y1) AddCommandMove(corner[0], corner[1], rapid);
  if (x2 != corner[0] || y2 != corner[1]) AddCommandMove(x2, y2, rapid);
}

void WorldVehicle::RegistZSort(int32_t ofsX, int32_t ofsY) {
  if (type_ != TYPE_SHIP) return;
  const int32_t x = ofsX + FloatToInt(x_);
  const int32_t y = ofsY + FloatToInt(y_);
  apdat_->InsertGameObject(main::AppData::ZLIST_NORMAL, main::AppData::GOBJTYPE_GAME, 0, y,
                           main::ResGame::RESGAME_SEB_WORLD_SHIP, dir_, x, y);
}

}  // namespace marrowtide::game
