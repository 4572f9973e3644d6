#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

class Crew;

// A walker of the ship: a crew member or a visitor, with the crew record behind it.
class Human : public Object {
 public:
  // A member of the fighting force.
  bool IsForce();
  // The crew record behind the walker, null for a visitor.
  Ptr<Object> GetCrew();
  // The walker's record in the slot save. Load reads into a walker just made, `reserve` being the
  // number of walkers of its list; the map, leader and farm monster it names are resolved by
  // DeserializeFinal once every block of the slot is read.
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is, int32_t reserve);
  void DeserializeFinal();

  // The crew member behind the walker, null for a visitor.
  Ref<Crew> crew_;

  // The port area the walker is building in; -1 when none.
  int32_t wharfBuildAreaID_ = -1;
  // 0 while the walker is to be shown as new. A sub-screen that opens marks every walker shown
  // (`newDelete_` true); a screen that draws a walker's mark clears it, and when the screen
  // closes a walker with the mark cleared is new no more.
  int8_t new_ = 0;
  bool newDelete_ = true;
};

}  // namespace marrowtide::game
