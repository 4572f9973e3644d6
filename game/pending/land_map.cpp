// The bodies of what the rest of the game calls of the land maps before they are built.

#include "game/model/world/map/land_map.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

Ref<LandMap> LandMap::Create(int32_t) { NotBuilt("LandMap::Create"); }

}  // namespace marrowtide::game::map
