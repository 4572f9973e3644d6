#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::game {

// A fighter of a battle: a crew member, a monster or a ship's part, on one side of the battle.
class FighterBase : public Object {
 public:
  static constexpr int32_t GROUP_TYPE_PLAYER = 0;

  // The side the fighter fights on.
  int32_t groupType_ = GROUP_TYPE_PLAYER;
};

}  // namespace marrowtide::game
