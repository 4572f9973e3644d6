// The WharfMap operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/wharf_map.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Lets WharfMap's callers link, with each operation raising NotBuiltException under its own name.
// Both constructors set up the MapBase part first, with the wharf type and the chip and step
// sizes, and then raise, so that part is destroyed again and no map results. The methods neither
// read their arguments nor change the map.
auto WharfMap::Create(int32_t) -> Ref<WharfMap> { NotBuilt("WharfMap::Create"); }
WharfMap::WharfMap(Ptr<ext::util::StringArrayStream>)
    : MapBase(TYPE_WHARF, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("WharfMap::WharfMap");
}
// Passes the same base values as the stream constructor; a change to one list has to be made in
// the other too.
WharfMap::WharfMap() : MapBase(TYPE_WHARF, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("WharfMap::WharfMap");
}
auto WharfMap::GetAryChip(int32_t, int32_t) -> Ptr<WharfChip> { NotBuilt("WharfMap::GetAryChip"); }
auto WharfMap::UpdataMapInfo() -> void { NotBuilt("WharfMap::UpdataMapInfo"); }
auto WharfMap::UpdateMapChipView() -> void { NotBuilt("WharfMap::UpdateMapChipView"); }
auto WharfMap::Frame() -> void { NotBuilt("WharfMap::Frame"); }
// Eight int32_t values in a row can be swapped without a compile error, and an integer in the last
// place silently becomes a bool.
auto WharfMap::SetDrawArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           bool) -> void {
  NotBuilt("WharfMap::SetDrawArea");
}
auto WharfMap::RegistZSort(int32_t, int32_t) -> void { NotBuilt("WharfMap::RegistZSort"); }
// Chosen by its four arguments over the two-argument form, but both report the same name.
auto WharfMap::RegistZSort(int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("WharfMap::RegistZSort");
}
auto WharfMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t) -> void {
  NotBuilt("WharfMap::DrawOffScreen");
}
auto WharfMap::CheckRoute(Ptr<ChipBase>, int32_t) -> int32_t { NotBuilt("WharfMap::CheckRoute"); }
auto WharfMap::GetDepth(int32_t, int32_t) -> int32_t { NotBuilt("WharfMap::GetDepth"); }
auto WharfMap::AdjustSlop() -> void { NotBuilt("WharfMap::AdjustSlop"); }
auto WharfMap::GetAreaParentChip(Ptr<data::WharfArea>) -> Ptr<WharfChip> {
  NotBuilt("WharfMap::GetAreaParentChip");
}
auto WharfMap::GetWharfOffsetCellLocation(int32_t, int32_t) -> GridPoint {
  NotBuilt("WharfMap::GetWharfOffsetCellLocation");
}
// Declares a plain integer array, while GetWharfOffsetCellLocation declares a GridPoint, so the
// two results cannot be used in place of each other.
auto WharfMap::GetChipPos(int32_t, int32_t) -> Array<int32_t> { NotBuilt("WharfMap::GetChipPos"); }
auto WharfMap::GetHideAreaChips(int32_t) -> Ref<java::util::Vector<WharfChip>> {
  NotBuilt("WharfMap::GetHideAreaChips");
}

}  // namespace marrowtide::game::map
