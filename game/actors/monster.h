#pragma once

#include <cstdint>

#include "game/actors/crew.h"

namespace marrowtide::game {

// A monster of a crew, made from a monster model.
class Monster : public Crew {
 public:
  // Parameter `type` (AppData::PARAM_…).
  int32_t GetParam(int32_t type);
};

}  // namespace marrowtide::game
