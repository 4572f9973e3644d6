#pragma once

// A ship on the world map: the player's own, and for the length of a pirate battle the enemy
// pirate ship beside it. It carries a Ship and sails the country's map toward a destination (a
// port, a survey area, a pirate ship or a net-battle point). Each tick its Control looks at the
// voyage state while its queue is empty and queues the next sequence (leave the dock, sail the
// route, arrive, dock, survey, fight); its Update runs the queue, updates the ship, turns toward
// its movement and lifts the fog around the player's ship.
//
// Its sources: world_vehicle/control.cpp (destinations, states, update), voyage_script.cpp (the
// voyage's commands), pirate_script.cpp (the pirate battle's commands) and record.cpp.

#include <cstdint>

#include "game/model/world/script_object_base.h"

namespace marrowtide::data {
class City;
class LandArea;
class ShipData;
}  // namespace marrowtide::data

namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game::map {
class LandChip;
class LandMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class NetBattle;
class Ship;

class WorldVehicle : public ScriptObjectBase {
 public:
  // The only kind of vehicle.
  static constexpr int32_t TYPE_SHIP = 0;

  // Voyage states.
  static constexpr int32_t SHIP_STATE_NONE = 0;
  static constexpr int32_t SHIP_STATE_GO = 1;
  static constexpr int32_t SHIP_STATE_ARRIVE_CITY = 2;
  static constexpr int32_t SHIP_STATE_VISIT_CITY = 3;
  static constexpr int32_t SHIP_STATE_ARRIVE_AREA = 4;
  static constexpr int32_t SHIP_STATE_ARRIVE_PIRATE_SHIP = 5;
  static constexpr int32_t SHIP_STATE_PIRATE_BATTLE_SETUP = 6;
  static constexpr int32_t SHIP_STATE_PIRATE_BATTLE = 7;
  static constexpr int32_t SHIP_STATE_PIRATE_BATTLE_LEAVE = 8;

  // Commands of the voyage.
  static constexpr int32_t SCR_MOVE = 0;                         // [0, x, y, rapid]
  static constexpr int32_t SCR_MOVE_STEP = 1;                    // [1, x, y, rapid, side]
  static constexpr int32_t SCR_MOVE_ROUTE = 2;                   // [2, x, y, rapid, offset]
  static constexpr int32_t SCR_STATE = 3;                        // [3, state]
  static constexpr int32_t SCR_WAIT = 4;                         // [4, ticks]
  static constexpr int32_t SCR_ARRIVE_CALL = 5;                  // [5]
  static constexpr int32_t SCR_STATE_CHANGE_SAILING_WINDOW = 6;  // [6, window state, phase]
  static constexpr int32_t SCR_CALL_VISIT_CITY_EVENT = 7;        // [7]
  static constexpr int32_t SCR_ARRIVE_AREA_EVENT = 8;            // [8]
  static constexpr int32_t SCR_START_SURVERY = 9;                // [9, phase, area]
  static constexpr int32_t SCR_WHARF_LV = 10;                    // [10, city index]
  static constexpr int32_t SCR_STATE_CLEAR = 11;                 // [11]
  static constexpr int32_t SCR_AUTO_SAVE = 12;                   // [12]
  // Commands of the dock and the slopes of the player's ship.
  static constexpr int32_t SCR_PLAYER_WHARF_MOVE = 100;        // [100, x, y, speed, frameAdd, 0]
  static constexpr int32_t SCR_PLAYER_SHIP_OPEN_SLOPE = 101;   // [101, side]
  static constexpr int32_t SCR_PLAYER_SHIP_CLOSE_SLOPE = 102;  // [102, side]
  static constexpr int32_t SCR_PLAYER_WHARF_REMOVE = 103;      // [103]
  // Commands of the pirate battle.
  static constexpr int32_t SCR_ENEMY_SHIP_APPROACH = 200;    // [200, vehicle index, phase]
  static constexpr int32_t SCR_START_SHIP_BATTLE = 201;      // [201]
  static constexpr int32_t SCR_SHIP_BATTLE_FORMATION = 202;  // [202, phase]
  static constexpr int32_t SCR_SHIP_BATTLE_BOSS = 203;       // [203, phase]
  static constexpr int32_t SCR_ENEMY_SHIP_LEAVE = 204;       // [204, vehicle index, phase]
  static constexpr int32_t SCR_PIRATE_BATTLE_START = 205;    // [205, phase]
  static constexpr int32_t SCR_PIRATE_SHIP_POPUP = 206;      // [206]
  static constexpr int32_t SCR_PIRATE_NEW_BATTLE = 207;      // [207, phase]
  // The hand-over to a net battle.
  static constexpr int32_t SCR_NET_BATTLE = 300;  // [300, phase]

  // The sides of a ship, as facings.
  static constexpr int32_t SIDE_RIGHT = 1;
  static constexpr int32_t SIDE_LEFT = 3;
  // The ship's speed without sailors, and what each point of sailing speed adds.
  static constexpr float BASE_SPEED = 0.05575f;
  static constexpr float SPEED_PER_POINT = 0.0223f;

  // A vehicle without a ship, for Load.
  WorldVehicle();
  // A vehicle carrying `ship` (may be null), with no destination.
  explicit WorldVehicle(Ptr<Ship> ship);

  // The player's first ship, at the centre of the home cell of the world map.
  static Ref<WorldVehicle> CreatePlayerShip(int32_t modelID);
  // The player's world map.
  Ptr<map::LandMap> GetMap();
  Ptr<Ship> GetShip();
  // The tile under the vehicle, or null outside the grid.
  Ptr<map::LandChip> GetUnderChip();

  // Destinations: each sets one and clears the others, and puts the vehicle in state 0, whose
  // Control then sets out. GoCity with no city does nothing.
  void GoCity(Ptr<data::City> city);
  void GoSearchArea(Ptr<map::LandChip> chip);
  void GoPirateShip(Ptr<map::LandChip> chip);
  void GoNetBattle(Ptr<map::LandChip> chip);
  // Clears the destination (not the arrival cell) and returns to state 0.
  void StateClear();
  void ChangeState(int32_t state) override;
  bool IsVisitCity();
  bool IsPirateBattle();
  // Sailing by itself: in state 1 while the head command is a move, the sailing window or the
  // dock's departure.
  bool IsAutoSail();
  // The destination's table entries; null when the index lies outside its table.
  Ptr<data::City> GetCity();
  Ptr<data::LandArea> GetLandArea();
  Ptr<data::ShipData> GetPirateShip();

  void Control(int32_t thisIndex) override;
  bool Update(int32_t thisIndex) override;
  bool Script(int32_t thisIndex) override;
  float GetMoveSpeed() override;

  // One step toward (x, y); `rapid` 0 is the vehicle's own speed. The player's ship also counts
  // the distance sailed.
  bool Move(float x, float y, float rapid);
  // Queues the route to (x, y) as straight and two-leg moves; returns the last waypoint (the
  // previous one when the route has none).
  Array<int32_t> MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset);
  // Queues the move from (x1, y1) to (x2, y2) as up to two legs along the grid's axes; `side`
  // chooses the corner.
  void AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid, bool side);
  // Registers the ship's sprite on the world map.
  void RegistZSort(int32_t ofsX, int32_t ofsY);

  void AddCommandMove(int32_t x, int32_t y, int32_t rapid = 0);
  void AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid, int32_t side = -1);
  void AddCommandMoveStep(const Array<int32_t>& pos, int32_t side);
  void AddCommandMoveRoute(int32_t x, int32_t y);
  void AddCommandMoveRoute(const Array<int32_t>& pos);
  void AddCommandState(int32_t state);
  void AddCommandWait(int32_t wait);
  void AddCommandArriveCall();
  void AddCommandStateChangeSailingWindow(int32_t state);
  void AddCallVisitCityEvent();
  void AddArriveAreaEvent();
  void AddCommandStartSurvery();
  void AddCommandWharfLv(int32_t cityIndex);
  void AddCommandStateClear();
  void AddCommandAutoSave();
  // Puts an automatic save in front of everything queued.
  void InsertCommandAutoSave();
  void AddCommandPlayerWharfMove(int32_t x, int32_t y, int32_t speed, int8_t frameAdd);
  void AddCommandPlayerShipOpenSlope(int8_t dir);
  void AddCommandPlayerShipCloseSlope(int8_t dir);
  void AddCommandPlayerWharfRemove();
  void AddCommandEnemyShipApproach(int32_t index);
  void AddCommandStartShipBattle();
  void AddCommandShipBattleFormation();
  void AddCommandShipBattleBoss();
  void AddCommandEnemyShipLeave(int32_t index);
  void AddCommandPirateBattleStart();
  void AddCommandPirateShipPopup();
  void AddCommandPirateNewBattle();
  void AddCommandNetBattle();

  void Save(Ptr<java::io::DataOutputStream> os);
  static Ref<WorldVehicle> Load(Ptr<java::io::DataInputStream> is);
  // Completes the ship and the pirate battle once everything of the save is loaded.
  void LoadFinal();

  int32_t type_ = TYPE_SHIP;
  Ref<Ship> ship_;
  // Destinations: a survey area, a city (0 the home port), a pirate's ship model; -1 for none.
  int32_t arriveAreaIndex_ = -1;
  int32_t arriveCityIndex_ = -1;
  int32_t arrivePirateIndex_ = -1;
  // The cell of the world map where the voyage ends.
  int32_t arriveAx_ = -1, arriveAy_ = -1;
  // 0 while heading for a net battle, 1 otherwise.
  int8_t arriveNetBattle_ = 1;
  // The field battle against the pirate captain while it lasts.
  Ref<NetBattle> pirateBattle_;
  // How often the player has lost in the current pirate battle.
  int32_t continueCount_ = 0;
  // The result dialog whose answer is still to be read; not saved.
  Ref<form::SubForm> dialog_;
  // The last waypoint of the route that MoveStart queued.
  Array<int32_t> moveStart_tmp{2};

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // Whether this vehicle carries the player's current ship.
  bool IsCurrent();
  void ClearDestination();
  bool HasDestination() const;
  // What Control queues in states 1, 2, 5 and 7; the last two answer whether the ship gets its
  // control this tick.
  void QueueVoyage();
  void QueueDocking();
  bool ControlAtPirate();
  void GetAwayFromSurvey();
  bool ControlBoarding();
  // Lifts the fog around the tile under the vehicle.
  void OpenFog();

  // The handlers of the voyage (ids below 200) and of the pirate battle and net battle.
  ScriptStep RunVoyageCommand(const Array<int32_t>& command);
  ScriptStep RunPirateCommand(const Array<int32_t>& command);
  void ArriveCall();
  ScriptStep ArriveAreaEvent();
  ScriptStep StartSurvey(const Array<int32_t>& command);
  ScriptStep EnemyShipApproach(const Array<int32_t>& command);
  ScriptStep PirateBattleStart(const Array<int32_t>& command);
  ScriptStep ShipBattleFormation(const Array<int32_t>& command);
  ScriptStep ShipBattleBoss(const Array<int32_t>& command);
  ScriptStep PirateNewBattle(const Array<int32_t>& command);
  ScriptStep EnemyShipLeave(const Array<int32_t>& command);
};

}  // namespace marrowtide::game
