// The MapBase operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/map_base.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

auto MapBase::GetRouteMap(int32_t, int32_t, int32_t, int32_t) -> RouteMap {
  NotBuilt("MapBase::GetRouteMap");
}
auto MapBase::GetRouteMap(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool,
                          const Array<int32_t>&) -> RouteMap {
  NotBuilt("MapBase::GetRouteMap");
}
auto MapBase::GetRouteMapDFS(int32_t, int32_t, int32_t, const RouteMap&) -> RouteMap {
  NotBuilt("MapBase::GetRouteMapDFS");
}
auto MapBase::MoveStart(Ptr<MapBase>, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                        int32_t, int32_t) -> Ref<Lines> {
  NotBuilt("MapBase::MoveStart");
}
auto MapBase::Smooth(Ptr<MapBase>, Ptr<Lines>, float, float) -> void {
  NotBuilt("MapBase::Smooth");
}
auto MapBase::SearchRoute(int32_t, int32_t, int32_t, int32_t, int32_t, const Array<int32_t>&)
    -> RouteMap {
  NotBuilt("MapBase::SearchRoute");
}
auto MapBase::PrepareRouteMap() -> void { NotBuilt("MapBase::PrepareRouteMap"); }

}  // namespace marrowtide::game::map
