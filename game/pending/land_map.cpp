// The LandMap operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/land_map.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Defines the land map's creation, routing, drawing order, cell lookup and storage as bodies that
// raise through NotBuilt. Create raises by itself and reaches neither constructor, so the text
// names LandMap::Create and not LandMap::LandMap.
auto LandMap::Create(int32_t) -> Ref<LandMap> { NotBuilt("LandMap::Create"); }
// Both constructors pass the same type, cell size and step constants to MapBase. That base is
// complete when the body raises, so it is destroyed during unwinding.
LandMap::LandMap(Ptr<ext::util::StringArrayStream>)
    : MapBase(TYPE_LAND, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("LandMap::LandMap");
}
LandMap::LandMap() : MapBase(TYPE_LAND, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("LandMap::LandMap");
}
auto LandMap::GetAryChip(int32_t, int32_t) -> Ptr<LandChip> { NotBuilt("LandMap::GetAryChip"); }
auto LandMap::Frame() -> void { NotBuilt("LandMap::Frame"); }
auto LandMap::UpdataMapInfo() -> void { NotBuilt("LandMap::UpdataMapInfo"); }
auto LandMap::UpdateOpenState(bool) -> void { NotBuilt("LandMap::UpdateOpenState"); }
auto LandMap::UpdateMapChipView() -> void { NotBuilt("LandMap::UpdateMapChipView"); }
auto LandMap::CheckRoute(Ptr<ChipBase>, int32_t) -> int32_t { NotBuilt("LandMap::CheckRoute"); }
auto LandMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                            int32_t, int32_t) -> void {
  NotBuilt("LandMap::DrawOffScreen");
}
auto LandMap::RegistZSort(int32_t, int32_t) -> void { NotBuilt("LandMap::RegistZSort"); }
// Shares its text with the two-int overload, which does not forward to this one.
auto LandMap::RegistZSort(int32_t, int32_t, Ptr<LandChip>) -> void {
  NotBuilt("LandMap::RegistZSort");
}
auto LandMap::InsertCursor(Ptr<LandChip>, int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("LandMap::InsertCursor");
}
auto LandMap::GetPortChip(int32_t) -> Ptr<LandChip> { NotBuilt("LandMap::GetPortChip"); }
auto LandMap::GetSearchParent(Ptr<data::LandArea>) -> Ptr<LandChip> {
  NotBuilt("LandMap::GetSearchParent");
}
// No vector is allocated before the raise, so the caller is not given an empty list that could
// pass for an area without cells.
auto LandMap::GetAreaChips(Ptr<data::LandArea>) -> Ref<java::util::Vector<LandChip>> {
  NotBuilt("LandMap::GetAreaChips");
}
auto LandMap::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("LandMap::Save"); }
auto LandMap::Load(Ptr<java::io::DataInputStream>) -> void { NotBuilt("LandMap::Load"); }

}  // namespace marrowtide::game::map
