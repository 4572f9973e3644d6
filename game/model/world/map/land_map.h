#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::game::map {

// The tile map of a land on the world map.
class LandMap : public Object {
 public:
  // Builds the tile map of a land from its map number.
  static Ref<LandMap> Create(int32_t modelID);
};

}  // namespace marrowtide::game::map
