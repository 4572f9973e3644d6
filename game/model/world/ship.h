#pragma once

// One ship on the sea: the player's own or an enemy pirate ship that comes alongside it. A ship
// owns its deck and one interior storey per deck below, places the enemy's battle groups when it
// is an enemy, shakes when a cannon ball hits it, keeps the counter of the sea that scrolls past
// it, lowers its boarding ladders, tells whether a point lies on its deck, and runs a small command
// queue: moves, waits, lowering a ladder, orders to its battle groups. Its world vehicle updates
// it every tick; the ship makes no decisions of its own.

#include <cstdint>

#include "game/model/world/script_object_base.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::data {
class ShipData;
}  // namespace marrowtide::data

namespace marrowtide::game::map {
class DeckMap;
class MapBase;
class ShipInChip;
class ShipInMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class BattleGroup;
class Human;
class WorldVehicle;

class Ship : public ScriptObjectBase {
 public:
  static constexpr int32_t TYPE_PLAYER = 0;
  static constexpr int32_t TYPE_ENEMY = 1;
  static constexpr int32_t STATE_NORMAL = 0;
  static constexpr int32_t STATE_PURUIT = 1;

  // Commands.
  static constexpr int32_t SCR_MOVE = 0;              // [0, x, y, speed in 1/100 px a tick]
  static constexpr int32_t SCR_WAIT = 1;              // [1, ticks]
  static constexpr int32_t SCR_OPEN_LADDER = 2;       // [2, side 1 or 3]
  static constexpr int32_t SCR_BATTLE_END_CHECK = 3;  // [3]
  static constexpr int32_t SCR_GROUP_STATE = 4;       // [4, state]
  static constexpr int32_t SCR_FIRE_CANNON = 5;       // [5, side]

  // The ship's own speed in map pixels per tick.
  static constexpr float MOVE_SPEED = 125;
  // Each tick a shake keeps 98 % of its power and its angle turns on by this much.
  static constexpr int32_t SHAKE_DECAY_PERCENT = 98;
  static constexpr int32_t SHAKE_ANGLE_STEP = 18;
  // Enemy groups start their state one after another, this many ticks apart.
  static constexpr int32_t GROUP_START_INTERVAL = 10;

  // A storey's map with a free room in it, or both null.
  struct EmptyRoom {
    Ptr<map::ShipInMap> map;
    Ptr<map::ShipInChip> chip;
  };

  Ship();
  explicit Ship(int32_t type);

  // A ship of model `modelID` at map position (ofx, ofy), with its deck, its storeys and, for an
  // enemy, its battle groups.
  static Ref<Ship> Create(int32_t type, int32_t modelID, int32_t ofx, int32_t ofy);
  // Places the enemy's battle groups on its deck; nothing for the player's ship.
  void CreateBattleGroup();
  Ptr<data::ShipData> GetModel();
  // 0 for the deck, k + 1 for storey k, -1 for any other map or none.
  int32_t IndexOf(Ptr<map::MapBase> map);
  // Index 0 the deck, k >= 1 storey k - 1; null when there is none.
  Ptr<map::MapBase> GetMap(int32_t index);
  // Refreshes the deck's map information, then each storey's.
  void UpdataMapInfo();
  // Starts a sideways or an up-and-down shake of `pow` pixels.
  void SetShakeX(int32_t pow);
  void SetShakeY(int32_t pow);
  // The drawn position: the position plus the shake.
  float GetX();
  float GetY();
  // The frame of the sea that scrolls past the ship.
  int32_t GetSurfaceFrame();

  bool Update(int32_t thisIndex) override;
  // The ship makes no decisions of its own.
  void Control(int32_t thisIndex) override;
  bool Script(int32_t thisIndex) override;
  void ChangeState(int32_t state) override;
  float GetMoveSpeed() override;

  // Registers the deck for drawing over the view.
  void RegistZSort(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t ofsX,
                   int32_t ofsY);
  // The left ladder while it is lowered.
  void DrawLadder(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  // Whether map point (x, y) lies on the deck's diamond; `margin` widens it.
  bool HitCheckRough(int32_t x, int32_t y, bool margin = false);
  // The crew limit: the model's for the bought extensions on the player's current ship.
  int32_t GetForceMax();
  // The first storey and bedroom with an empty room that fits `human` (a monster or a person).
  EmptyRoom GetEmptyRoomOne(Ptr<Human> human);
  // The map position of connect point `LR` (CONNECT_LEFT or CONNECT_RIGHT of the deck).
  Array<int32_t> GetConnectPoint(int32_t LR);
  // The enemy battle groups whose mother ship this is, in list order.
  Ref<java::util::Vector<BattleGroup>> GetMyForce();
  // One step toward (x, y) at `rapid` hundredths of a pixel per tick.
  bool Move(float x, float y, float rapid);

  void AddCommandMove(int32_t x, int32_t y, int32_t speed);
  void AddCommandWait(int32_t wait);
  void AddCommandLadder(int32_t dir);
  void AddCommandBattleEndCheck();
  void AddCommandGroupState(int32_t state);
  void AddCommandFireCannon(int32_t dir);

  void Save(Ptr<java::io::DataOutputStream> os);
  // A ship read from its record, carried by `parent`.
  static Ref<Ship> Load(Ptr<java::io::DataInputStream> is, Ptr<WorldVehicle> parent);
  // Completes the deck and the storeys once everything of the save is loaded.
  void LoadFinal();

  int32_t type_ = TYPE_PLAYER;
  int32_t modelID_ = 0;
  // The vehicle that carries the ship.
  Weak<WorldVehicle> parent_;
  Ref<map::DeckMap> deck_;
  // One interior map per storey, storey 0 first; empty when the model has none.
  Array<Ref<map::ShipInMap>> inMap_;
  // Kept in the save; nothing reads it.
  float accele_ = 0;
  // Shake power in hundredths of a pixel (0 still) and phase in degrees, per axis.
  int32_t shakePowX_ = 0, shakePowY_ = 0;
  int32_t shakeAngleX_ = 0, shakeAngleY_ = 0;
  // Boarding ladders: 1 stowed, 0 lowered.
  int8_t ladderL_ = 1, ladderR_ = 1;
  // The sea's counter in hundredths of a frame.
  int32_t surfaceFrame_ = 0;
  int32_t cannonID_ = 0;
  // The position at the last registration for drawing.
  int32_t sortOldX_ = 0, sortOldY_ = 0;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // Hands each cannon facing `side` to the nearest free leader group.
  void FireCannon(int32_t side);
};

}  // namespace marrowtide::game
