// The DeckChip operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/deck_chip.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Defines the deck chip's construction, queries, drawing and saving as calls that end in NotBuilt.
// The constructors do one thing first: they pass the cell position on to ChipBase, which is why
// those parameters alone have names. With ax 3 and ay 5, ChipBase(3, 5) is built, the body throws,
// and the ChipBase part is destroyed again, so the caller receives no chip.
DeckChip::DeckChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) { NotBuilt("DeckChip::DeckChip"); }
DeckChip::DeckChip(Ptr<ext::util::StringArrayStream>, int32_t ix, int32_t iy) : ChipBase(ix, iy) {
  NotBuilt("DeckChip::DeckChip");
}
auto DeckChip::Build(Ptr<DeckMap>, int32_t) -> void { NotBuilt("DeckChip::Build"); }
auto DeckChip::IsBuildParentChip() -> bool { NotBuilt("DeckChip::IsBuildParentChip"); }
auto DeckChip::GetModel() -> Ptr<data::DeckChipModel> { NotBuilt("DeckChip::GetModel"); }
auto DeckChip::GetObjModel() -> Ptr<data::DeckObjModel> { NotBuilt("DeckChip::GetObjModel"); }
auto DeckChip::GetSlopeInfo() -> Array<int32_t> { NotBuilt("DeckChip::GetSlopeInfo"); }
auto DeckChip::GetDrawX() -> int32_t { NotBuilt("DeckChip::GetDrawX"); }
auto DeckChip::GetDrawY() -> int32_t { NotBuilt("DeckChip::GetDrawY"); }
auto DeckChip::GetHeight() -> int32_t { NotBuilt("DeckChip::GetHeight"); }
auto DeckChip::IsNullModel() -> bool { NotBuilt("DeckChip::IsNullModel"); }
auto DeckChip::GetBBox() -> Rect { NotBuilt("DeckChip::GetBBox"); }
// Takes the map as MapBase, not DeckMap, so a body that needs deck-only members has to convert the
// pointer first.
auto DeckChip::UpdateNeighborRouteCost(Ptr<MapBase>) -> void {
  NotBuilt("DeckChip::UpdateNeighborRouteCost");
}
auto DeckChip::IsShow() -> bool { NotBuilt("DeckChip::IsShow"); }
auto DeckChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("DeckChip::Draw");
}
// Differs from the overload above by one more int32_t, so the number of arguments picks the
// overload while the reported name stays the same.
auto DeckChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t) -> void {
  NotBuilt("DeckChip::Draw");
}
// Eight plain int32_t values follow the map, so the compiler does not notice two swapped
// arguments; callers must keep to the declared order.
auto DeckChip::RegistZSort(Ptr<DeckMap>, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t) -> void {
  NotBuilt("DeckChip::RegistZSort");
}
auto DeckChip::DrawHeight(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                          Ptr<DeckMap>, int32_t, int32_t, int32_t) -> void {
  NotBuilt("DeckChip::DrawHeight");
}
auto DeckChip::DrawBody(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, Ptr<DeckMap>)
    -> void {
  NotBuilt("DeckChip::DrawBody");
}
auto DeckChip::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("DeckChip::Save"); }
auto DeckChip::Load(Ptr<java::io::DataInputStream>, int32_t, int32_t) -> Ref<DeckChip> {
  NotBuilt("DeckChip::Load");
}

}  // namespace marrowtide::game::map
