// The MapBase operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/map_base.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

MapBase::MapBase(int32_t, int32_t chipW, int32_t chipH, int32_t stepX, int32_t stepY)
    : CHIP_W(chipW), CHIP_H(chipH), STEP_X(stepX), STEP_Y(stepY) {
  NotBuilt("MapBase::MapBase");
}
auto MapBase::UpdataMapInfo() -> void { NotBuilt("MapBase::UpdataMapInfo"); }
auto MapBase::GetMapChips() -> Array<Array<Ref<ChipBase>>> { NotBuilt("MapBase::GetMapChips"); }
auto MapBase::SetDrawArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("MapBase::SetDrawArea");
}
auto MapBase::SetDrawArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          bool) -> void {
  NotBuilt("MapBase::SetDrawArea");
}
auto MapBase::UpdateMapChipView() -> void { NotBuilt("MapBase::UpdateMapChipView"); }
auto MapBase::GetDepth(float, float) -> int32_t { NotBuilt("MapBase::GetDepth"); }
auto MapBase::GetDepth(int32_t, int32_t) -> int32_t { NotBuilt("MapBase::GetDepth"); }
auto MapBase::GetIsometric(int32_t, int32_t) const -> GridPoint {
  NotBuilt("MapBase::GetIsometric");
}
auto MapBase::GetIsometric(int32_t, int32_t, int32_t, int32_t) -> GridPoint {
  NotBuilt("MapBase::GetIsometric");
}
auto MapBase::GetCellPos(int32_t, int32_t) const -> GridPoint { NotBuilt("MapBase::GetCellPos"); }
auto MapBase::GetCellCenter(int32_t, int32_t, int32_t, int32_t) const -> GridPoint {
  NotBuilt("MapBase::GetCellCenter");
}
auto MapBase::GetCellLocation(int32_t, int32_t) const -> GridPoint {
  NotBuilt("MapBase::GetCellLocation");
}
auto MapBase::GetCellLocation(float, float) const -> GridPoint {
  NotBuilt("MapBase::GetCellLocation");
}
auto MapBase::CheckRange(int32_t, int32_t) -> bool { NotBuilt("MapBase::CheckRange"); }
auto MapBase::GetAryBaseChip(int32_t, int32_t) -> Ptr<ChipBase> {
  NotBuilt("MapBase::GetAryBaseChip");
}
auto MapBase::GetWidthNum() -> int32_t { NotBuilt("MapBase::GetWidthNum"); }
auto MapBase::GetHeightNum() -> int32_t { NotBuilt("MapBase::GetHeightNum"); }
auto MapBase::InitDrawArea() -> void { NotBuilt("MapBase::InitDrawArea"); }
auto MapBase::UpdateMapChipView(bool) -> void { NotBuilt("MapBase::UpdateMapChipView"); }
auto MapBase::UpdateMaxMapChipView() -> void { NotBuilt("MapBase::UpdateMaxMapChipView"); }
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
