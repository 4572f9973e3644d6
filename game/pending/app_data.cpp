// The game object's parts that come with later work: the depth-sorted map effects with the maps.

#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::RegistZSortEffect(Ptr<game::map::MapBase>, int32_t, int32_t) {
  NotBuilt("AppData::RegistZSortEffect");
}

}  // namespace marrowtide::main
