#pragma once

// The dock of the port where the player's ship lies: the scripted object that carries the port's
// map and its place on the screen. The player has at most one. When the ship docks or leaves, the
// ship stays where it is and the dock slides toward it or away; while it moves the field is
// redrawn whole.

#include <cstdint>

#include "game/model/world/script_object_base.h"

namespace marrowtide::data {
class City;
}  // namespace marrowtide::data

namespace marrowtide::game::map {
class WharfMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class Wharf : public ScriptObjectBase {
 public:
  static constexpr int32_t SCR_MOVE = 0;  // [0, x, y, speed in 1/100 px a tick, frameAdd]
  static constexpr int32_t SCR_WAIT = 1;  // [1, ticks]
  static constexpr float MOVE_SPEED = 125;

  Wharf();

  // A dock for city `cityID` carrying the map of the city's current port.
  static Ref<Wharf> Create(int32_t cityID);
  // The city of the port, or null.
  Ptr<data::City> GetCity();

  bool Update(int32_t index) override;
  // The dock makes no decisions of its own.
  void Control(int32_t index) override;
  bool Script(int32_t thisIndex) override;
  // The dock's state stays as loaded.
  void ChangeState(int32_t state) override;
  float GetMoveSpeed() override;
  bool Move(float x, float y, float rapid);
  // Registers the port's map against the dock's position.
  void RegistZSort(int32_t ofsX, int32_t ofsY, int32_t drawW, int32_t drawH);

  void AddCommandMove(int32_t x, int32_t y, int32_t speed, int32_t frameAdd);
  void AddCommandWait(int32_t wait);

  void Save(Ptr<java::io::DataOutputStream> os);
  // A dock read from its record; its map is built from the city's current port, so a port that
  // grew since the save shows its new level. A dock without a city has no map.
  static Ref<Wharf> Load(Ptr<java::io::DataInputStream> is);

  Ref<map::WharfMap> wharfMap_;
  // The port in the city table; -1 for none.
  int32_t cityIndex_ = -1;
  // The dock moved in the last update.
  bool fullDraw_ = false;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;
};

}  // namespace marrowtide::game
