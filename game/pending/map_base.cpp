// The MapBase operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/map_base.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

auto MapBase::Smooth(Ptr<MapBase>, Ptr<Lines>, float, float) -> void {
  NotBuilt("MapBase::Smooth");
}

}  // namespace marrowtide::game::map
