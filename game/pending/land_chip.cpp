// The LandChip operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/land_chip.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Defines the land cell's construction, lookups, geometry, drawing and storage as bodies that
// raise through NotBuilt. The constructors do run the base first: LandChip(3, 4) builds
// ChipBase(3, 4), then raises, and C++ destroys that base again, so no LandChip comes out of
// either one.
LandChip::LandChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) { NotBuilt("LandChip::LandChip"); }
// The stream is not read, so its position stays where the caller left it; only ix and iy are used,
// for the base.
LandChip::LandChip(Ptr<ext::util::StringArrayStream>, int32_t ix, int32_t iy) : ChipBase(ix, iy) {
  NotBuilt("LandChip::LandChip");
}
auto LandChip::GetModel() -> Ptr<data::LandChipModel> { NotBuilt("LandChip::GetModel"); }
auto LandChip::GetCity() -> Ptr<data::City> { NotBuilt("LandChip::GetCity"); }
auto LandChip::GetArea() -> Ptr<data::LandArea> { NotBuilt("LandChip::GetArea"); }
auto LandChip::GetEnemyPirate() -> Ptr<data::ShipData> { NotBuilt("LandChip::GetEnemyPirate"); }
auto LandChip::IsSearchParent() -> bool { NotBuilt("LandChip::IsSearchParent"); }
auto LandChip::IsSelect(bool) -> bool { NotBuilt("LandChip::IsSelect"); }
auto LandChip::GetDrawX() -> int32_t { NotBuilt("LandChip::GetDrawX"); }
auto LandChip::GetDrawY() -> int32_t { NotBuilt("LandChip::GetDrawY"); }
auto LandChip::GetHeight() -> int32_t { NotBuilt("LandChip::GetHeight"); }
auto LandChip::GetDrawHeightY() -> int32_t { NotBuilt("LandChip::GetDrawHeightY"); }
auto LandChip::IsNullModel() -> bool { NotBuilt("LandChip::IsNullModel"); }
auto LandChip::GetBBox() -> Rect { NotBuilt("LandChip::GetBBox"); }
auto LandChip::UpdateNeighborRouteCost(Ptr<MapBase>) -> void {
  NotBuilt("LandChip::UpdateNeighborRouteCost");
}
auto LandChip::IsShow() -> bool { NotBuilt("LandChip::IsShow"); }
auto LandChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("LandChip::Draw");
}
// Both Draw overloads raise the same text, so only the call stack shows whether the three-int or
// the two-int form was called.
auto LandChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t) -> void {
  NotBuilt("LandChip::Draw");
}
// Raises before writing, but whatever the caller has already put in the stream stays there.
auto LandChip::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("LandChip::Save"); }
auto LandChip::Load(Ptr<java::io::DataInputStream>) -> void { NotBuilt("LandChip::Load"); }

}  // namespace marrowtide::game::map
