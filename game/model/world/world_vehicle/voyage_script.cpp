// The voyage's commands: the builders, the dispatch, and the handlers of sailing, arrival,
// survey start, the sailing window and the dock and slopes of the player's ship.

#include <cmath>

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/screen_types.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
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

// One more than the escape time: an enemy group with this count flees at its next control.
constexpr int32_t ESCAPE_NOW = 2401;
// The fixed events of an arrival: the common one after the area's own, and the survey start.
constexpr int32_t EVENT_AREA_ARRIVE = 100;
// Unlike the common arrival event, which goes through StartEvent, this one is used directly as an
// index into eventList_, so the list must reach at least that far.
constexpr int32_t EVENT_SURVEY_START = 11;
// The character type and index an arrival event starts with.
constexpr int32_t ARRIVE_CHAR_TYPE = -99;
constexpr int32_t ARRIVE_CHAR_INDEX = -1;

// The deck chip of the player's current ship at connect point `LR`, or null.
Ptr<map::DeckChip> CurrentShipConnectChip(Ptr<main::AppData> app, int32_t LR) {
  Ptr<Ship> ship = app->player_->currentShip_;
  if (ship == nullptr || ship->deck_ == nullptr) return nullptr;
  // Two cell coordinates are kept for each connect point. The ship and deck are tested first
  // because both slope commands can run while either is absent.
  const Array<int32_t> cell = ship->deck_->connectPoint_[LR];
  return ship->deck_->GetAryChip(cell[0], cell[1]);
}

}  // namespace

// ---- builders ----

void WorldVehicle::AddCommandMove(int32_t x, int32_t y, int32_t rapid) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y, rapid}));
}

// `side` ends up in slot 4. A value of -1 leaves the choice open until the command runs, when the
// vehicle's heading at that moment decides it.
void WorldVehicle::AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid, int32_t side) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE_STEP, x, y, rapid, side}));
}

void WorldVehicle::AddCommandMoveStep(const Array<int32_t>& pos, int32_t side) {
  AddCommandMoveStep(pos[0], pos[1], 0, side);
}

// The two zeros are handed on unchanged as the last two arguments of MoveStart.
void WorldVehicle::AddCommandMoveRoute(int32_t x, int32_t y) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE_ROUTE, x, y, 0, 0}));
}

void WorldVehicle::AddCommandMoveRoute(const Array<int32_t>& pos) {
  AddCommandMoveRoute(pos[0], pos[1]);
}

void WorldVehicle::AddCommandState(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_STATE, state}));
}

// The count lives in the command and is lowered before it is tested. A wait of 2 becomes 1, then
// 0, both of which hold the script, and the third run makes it -1 and removes the command. A wait
// of 0 is therefore gone on its first run.
void WorldVehicle::AddCommandWait(int32_t wait) {
  AddCommand(Array<int32_t>::Of({SCR_WAIT, wait}));
}

void WorldVehicle::AddCommandArriveCall() { AddCommand(Array<int32_t>::Of({SCR_ARRIVE_CALL})); }

// The last slot is the command's progress: 0 until the window has been asked to change, 1 while
// that change is being followed.
void WorldVehicle::AddCommandStateChangeSailingWindow(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_STATE_CHANGE_SAILING_WINDOW, state, 0}));
}

void WorldVehicle::AddCallVisitCityEvent() {
  AddCommand(Array<int32_t>::Of({SCR_CALL_VISIT_CITY_EVENT}));
}

void WorldVehicle::AddArriveAreaEvent() { AddCommand(Array<int32_t>::Of({SCR_ARRIVE_AREA_EVENT})); }

// Slot 1 is the step StartSurvey has reached. Slot 2 is the area, -1 until the step that opens the
// screen fills it in.
void WorldVehicle::AddCommandStartSurvery() {
  AddCommand(Array<int32_t>::Of({SCR_START_SURVERY, 0, -1}));
}

void WorldVehicle::AddCommandWharfLv(int32_t cityIndex) {
  AddCommand(Array<int32_t>::Of({SCR_WHARF_LV, cityIndex}));
}

void WorldVehicle::AddCommandStateClear() { AddCommand(Array<int32_t>::Of({SCR_STATE_CLEAR})); }

void WorldVehicle::AddCommandAutoSave() { AddCommand(Array<int32_t>::Of({SCR_AUTO_SAVE})); }

// Goes in at index 0, ahead of whatever is already queued, where AddCommandAutoSave uses the same
// path as the other builders.
void WorldVehicle::InsertCommandAutoSave() {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_AUTO_SAVE}), 0);
}

// `speed` is in hundredths, since commands hold only integers: 150 reaches the dock as 1.5.
void WorldVehicle::AddCommandPlayerWharfMove(int32_t x, int32_t y, int32_t speed, int8_t frameAdd) {
  AddCommand(Array<int32_t>::Of({SCR_PLAYER_WHARF_MOVE, x, y, speed, frameAdd, 0}));
}

void WorldVehicle::AddCommandPlayerShipOpenSlope(int8_t dir) {
  AddCommand(Array<int32_t>::Of({SCR_PLAYER_SHIP_OPEN_SLOPE, dir}));
}

void WorldVehicle::AddCommandPlayerShipCloseSlope(int8_t dir) {
  AddCommand(Array<int32_t>::Of({SCR_PLAYER_SHIP_CLOSE_SLOPE, dir}));
}

void WorldVehicle::AddCommandPlayerWharfRemove() {
  AddCommand(Array<int32_t>::Of({SCR_PLAYER_WHARF_REMOVE}));
}

void WorldVehicle::AddCommandEnemyShipApproach(int32_t index) {
  AddCommand(Array<int32_t>::Of({SCR_ENEMY_SHIP_APPROACH, index, 0}));
}

void WorldVehicle::AddCommandStartShipBattle() {
  AddCommand(Array<int32_t>::Of({SCR_START_SHIP_BATTLE}));
}

void WorldVehicle::AddCommandShipBattleFormation() {
  AddCommand(Array<int32_t>::Of({SCR_SHIP_BATTLE_FORMATION, 0}));
}

void WorldVehicle::AddCommandShipBattleBoss() {
  AddCommand(Array<int32_t>::Of({SCR_SHIP_BATTLE_BOSS, 0}));
}

void WorldVehicle::AddCommandEnemyShipLeave(int32_t index) {
  AddCommand(Array<int32_t>::Of({SCR_ENEMY_SHIP_LEAVE, index, 0}));
}

void WorldVehicle::AddCommandPirateBattleStart() {
  AddCommand(Array<int32_t>::Of({SCR_PIRATE_BATTLE_START, 0}));
}

void WorldVehicle::AddCommandPirateShipPopup() {
  AddCommand(Array<int32_t>::Of({SCR_PIRATE_SHIP_POPUP}));
}

void WorldVehicle::AddCommandPirateNewBattle() {
  AddCommand(Array<int32_t>::Of({SCR_PIRATE_NEW_BATTLE, 0}));
}

void WorldVehicle::AddCommandNetBattle() { AddCommand(Array<int32_t>::Of({SCR_NET_BATTLE, 0})); }

// ---- the script ----

bool WorldVehicle::Script(int32_t thisIndex) {
  // The result is true whether or not commands remain, so callers can't use it to learn that the
  // script has run out.
  RunScript(thisIndex);
  return true;
}

// The split is by number alone. A new voyage command must be numbered below
// SCR_ENEMY_SHIP_APPROACH, or it goes to the pirate handler and never gets to RunVoyageCommand.
ScriptStep WorldVehicle::RunCommand(const Array<int32_t>& command, int32_t) {
  if (command[0] >= SCR_ENEMY_SHIP_APPROACH) return RunPirateCommand(command);
  return RunVoyageCommand(command);
}

// Runs one command and reports what becomes of it. A command that answers WAIT is met again later,
// so anything it must remember between runs is written back into its own slots, as the wait count
// and the survey step are.
ScriptStep WorldVehicle::RunVoyageCommand(const Array<int32_t>& command) {
  switch (command[0]) {
    case SCR_MOVE:
      return Move(static_cast<float>(command[1]), static_cast<float>(command[2]),
                  static_cast<float>(command[3]))
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_MOVE_STEP: {
      int32_t side = command[4];
      // Resolved here and not in the builder, because earlier commands may have turned the vehicle
      // since. With -1, a vehicle heading left or right gets 1 and passes true below; any other
      // heading gets 0 and passes false.
      if (side == -1) side = dir_ == DIR_RIGHT || dir_ == DIR_LEFT ? 1 : 0;
      // The path starts from where the vehicle is now, in whole units. This command only hands the
      // journey over and is finished at once.
      AddMoveCommand(FloatToInt(x_), FloatToInt(y_), command[1], command[2], command[3], side == 1);
      return ScriptStep::REMOVE;
    }
    case SCR_MOVE_ROUTE:
      MoveStart(command[1], command[2], command[3], command[4]);
      return ScriptStep::REMOVE;
    case SCR_STATE:
      // The state changes first, so that the map information and the redraw both work from the new
      // one.
      ChangeState(command[1]);
      apdat_->player_->UpdataMapInfo();
      RedrawField();
      return ScriptStep::REMOVE;
    case SCR_WAIT:
      return --command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_ARRIVE_CALL:
      ArriveCall();
      return ScriptStep::REMOVE;
    case SCR_STATE_CHANGE_SAILING_WINDOW:
      // The first run only asks for the change and always waits. Later runs call ProSailing, once
      // each, until it reports true, so the command takes at least two runs.
      if (command[2] == 0) {
        apdat_->player_->SailingChangeState(command[1]);
        command[2] = 1;
        return ScriptStep::WAIT;
      }
      if (command[2] == 1 && apdat_->player_->ProSailing()) return ScriptStep::REMOVE;
      return ScriptStep::WAIT;
    case SCR_CALL_VISIT_CITY_EVENT:
      PushScreen(PlayerHooks::Call(PlayerHooks::Get().subForm, "PlayerHooks::subForm",
                                   main::ScreenTypes::TYPE_VISIT_CITY_EVENT));
      return ScriptStep::REMOVE;
    case SCR_ARRIVE_AREA_EVENT:
      return ArriveAreaEvent();
    case SCR_START_SURVERY:
      return StartSurvey(command);
    case SCR_WHARF_LV:
      PushScreen(
          PlayerHooks::Call(VoyageHooks::Get().citySizeUp, "VoyageHooks::citySizeUp", command[1]));
      return ScriptStep::REMOVE;
    case SCR_STATE_CLEAR:
      StateClear();
      return ScriptStep::REMOVE;
    case SCR_AUTO_SAVE:
      apdat_->AutoSave();
      return ScriptStep::REMOVE;
    case SCR_PLAYER_WHARF_MOVE: {
      // The player's dock must still exist here. SCR_PLAYER_WHARF_REMOVE clears it, so that
      // command belongs after the last move of the dock.
      Ptr<Wharf> dock = apdat_->player_->wharf_;
      return dock->MoveBase(static_cast<float>(command[1]), static_cast<float>(command[2]),
                            static_cast<float>(command[3]) / 100)
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    }
    case SCR_PLAYER_SHIP_OPEN_SLOPE:
      if (command[1] == SIDE_LEFT) {
        if (Ptr<map::DeckChip> chip = CurrentShipConnectChip(apdat_, map::DeckMap::CONNECT_LEFT)) {
          chip->showSlope_ = 1;
        }
      }
      return ScriptStep::REMOVE;
    case SCR_PLAYER_SHIP_CLOSE_SLOPE: {
      // Any direction other than SIDE_LEFT means the right connect point. If no chip is found
      // there, nothing is changed, yet the command is still removed, so the script can't stall on
      // a ship without a deck.
      const int32_t LR =
          command[1] == SIDE_LEFT ? map::DeckMap::CONNECT_LEFT : map::DeckMap::CONNECT_RIGHT;
      if (Ptr<map::DeckChip> chip = CurrentShipConnectChip(apdat_, LR)) chip->showSlope_ = 0;
      return ScriptStep::REMOVE;
    }
    case SCR_PLAYER_WHARF_REMOVE:
      apdat_->player_->wharf_ = nullptr;
      return ScriptStep::REMOVE;
    default:
      // An unknown number is kept, not dropped, and the script doesn't get past it. Each new
      // voyage command needs its own case above.
      return ScriptStep::WAIT;
  }
}

void WorldVehicle::ArriveCall() {
  String name;
  // A city takes precedence over an area. An index of -1 means no such destination, and a city
  // index whose lookup yields nothing falls through to the area. With neither there is no popup.
  if (Ptr<data::City> city = arriveCityIndex_ != -1 ? GetCity() : nullptr) {
    name = city->GetName();
  } else if (Ptr<data::LandArea> area = arriveAreaIndex_ != -1 ? GetLandArea() : nullptr) {
    name = area->GetNameA();
  } else {
    return;
  }
  apdat_->AddPopup(Language::LT(u"<0>に到着です。", name));
}

// The enemies still on deck flee first; the area's own arrival event and the common one follow
// once both sides have left the deck.
ScriptStep WorldVehicle::ArriveAreaEvent() {
  Ptr<Player> player = apdat_->player_;
  Ptr<Groups> enemies = player->battleGroup_[1];
  // Set again on every run while the command waits, so a group that joins the enemy side in the
  // meantime is sent off as well.
  for (int32_t i = 0; i < enemies->Size(); ++i) enemies->ElementAt(i)->escapeCount_ = ESCAPE_NOW;
  for (int32_t side = 0; side < player->battleGroup_.Length(); ++side) {
    // One occupied side is enough to hold the events back. Only side 1 was told to flee; the other
    // is simply waited for.
    if (!player->battleGroup_[side]->IsEmpty()) return ScriptStep::WAIT;
  }
  Ptr<data::LandArea> area = GetLandArea();
  const String name = area == nullptr ? String(u"") : area->GetNameA();
  // The area's event number is checked against the list before use, so an area whose number lies
  // outside it has no event of its own. The common event below starts in either case, even without
  // an area.
  if (area != nullptr && Lib::CheckLength(apdat_->eventList_, area->arriveEvent_)) {
    apdat_->StartEvent(area->arriveEvent_, ARRIVE_CHAR_TYPE, ARRIVE_CHAR_INDEX, name);
  }
  apdat_->StartEvent(EVENT_AREA_ARRIVE, ARRIVE_CHAR_TYPE, ARRIVE_CHAR_INDEX, u"");
  return ScriptStep::REMOVE_WAIT;
}

// One tick's pause, then the survey-start screen; the course exists once that has closed. The
// survey is of the area the ship was bound for when the screen opened, kept in the command, since
// the destination can change while the screen is open; without an area to survey there is none.
// A command of an older record holds no area and reads the destination again.
ScriptStep WorldVehicle::StartSurvey(const Array<int32_t>& command) {
  Ptr<Player> player = apdat_->player_;
  constexpr int32_t AREA = 2;
  switch (command[1]) {
    case 0:
      // The step is stored in the command itself, so the next run carries on from there: 0 to 1 to
      // 2.
      command[1] = 1;
      return ScriptStep::WAIT;
    case 1: {
      if (GetLandArea() == nullptr) return ScriptStep::REMOVE;
      // The slot is filled before the screen opens. The length test keeps a shorter command,
      // without this slot, from being written past its end.
      if (command.Length() > AREA) command[AREA] = arriveAreaIndex_;
      if (player->surveyCourse_ != nullptr) player->surveyCourse_->Dispose();
      Ptr<java::util::Vector<Human>> humans = apdat_->humans_[0];
      for (int32_t i = 0; i < humans->Size(); ++i) {
        Ptr<Human> human = humans->ElementAt(i);
        // Only force members whose first script is the rest house are restored: their battle HP
        // and SP are set to parameters 0 and 1. Everyone else enters the survey with the values
        // they already have.
        if (!human->IsForce() || human->GetFirstScriptID() != Human::SCR_REST_HOUSE) continue;
        if (human->GetCrew() == nullptr) continue;
        human->GetCrew()->battleHP_ = human->GetCrew()->GetParam(0);
        human->GetCrew()->battleSP_ = human->GetCrew()->GetParam(1);
      }
      apdat_->eventList_[EVENT_SURVEY_START]->ExeEvent();
      PushScreen(PlayerHooks::Call(VoyageHooks::Get().surveyStart, "VoyageHooks::surveyStart", 1));
      // Set in the same run that pushes the screen, so the screen is opened only once.
      command[1] = 2;
      return ScriptStep::WAIT;
    }
    case 2: {
      // If the ship was bound for area 3 when the screen opened and for 5 by now, the course is
      // made for 3. A command without the slot would give 5.
      const int32_t area = command.Length() > AREA ? command[AREA] : arriveAreaIndex_;
      // An index outside the list creates no course, and the command still ends.
      if (Lib::CheckLength(apdat_->landAreaList_, area)) {
        player->surveyCourse_ = New<SurveyCourse>(area);
      }
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

}  // namespace marrowtide::game
