#pragma once

#include <cstdint>

#include "game/model/actors/crew.h"

namespace java::io {
class DataInputStream;
}  // namespace java::io

namespace marrowtide::game {

// A monster of a crew, made from a monster model.
class Monster : public Crew {
 public:
  // Parameter `type` (AppData::PARAM_…).
  int32_t GetParam(int32_t type);
  // Reads a monster of the carry-over data into a monster just made; it has no walker.
  void LoadTakeData(Ptr<java::io::DataInputStream> in);
};

}  // namespace marrowtide::game
