// The ShipInChip operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/ship_in_chip.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Lets code that uses ShipInChip link while its operations raise NotBuiltException with their own
// name. Both constructors first pass ax and ay to ChipBase, then raise in their own body. The
// finished ChipBase part is therefore destroyed again as the exception unwinds, and no ShipInChip
// comes out of either one. The methods only raise and leave their arguments alone.
ShipInChip::ShipInChip(int32_t ax, int32_t ay, int32_t) : ChipBase(ax, ay) {
  NotBuilt("ShipInChip::ShipInChip");
}
// The stream is not read before the exception. Only ax and ay have names because only they are
// used; leaving the others unnamed avoids unused-parameter warnings.
ShipInChip::ShipInChip(Ptr<ext::util::StringArrayStream>, int32_t ax, int32_t ay, int32_t)
    : ChipBase(ax, ay) {
  NotBuilt("ShipInChip::ShipInChip");
}
auto ShipInChip::GetModel() -> Ptr<data::ShipInChipModel> { NotBuilt("ShipInChip::GetModel"); }
auto ShipInChip::GetModelID() -> int32_t { NotBuilt("ShipInChip::GetModelID"); }
auto ShipInChip::IsBuildParentChip() -> bool { NotBuilt("ShipInChip::IsBuildParentChip"); }
auto ShipInChip::GetArriveChips() -> Ref<java::util::Vector<ShipInChip>> {
  NotBuilt("ShipInChip::GetArriveChips");
}
auto ShipInChip::CheckBuild(Ptr<data::ShipInChipModel>) -> bool {
  NotBuilt("ShipInChip::CheckBuild");
}
// The last argument is narrowed to int8_t at the call, before the body runs. Values outside -128
// to 127 do not survive that: 200 arrives as -56.
auto ShipInChip::Build(Ptr<ShipInMap>, int32_t, int8_t) -> void { NotBuilt("ShipInChip::Build"); }
auto ShipInChip::IsDestruct() -> bool { NotBuilt("ShipInChip::IsDestruct"); }
auto ShipInChip::IsSelectOk() -> bool { NotBuilt("ShipInChip::IsSelectOk"); }
auto ShipInChip::Destruct() -> void { NotBuilt("ShipInChip::Destruct"); }
auto ShipInChip::GetDrawX() -> int32_t { NotBuilt("ShipInChip::GetDrawX"); }
auto ShipInChip::GetDrawY() -> int32_t { NotBuilt("ShipInChip::GetDrawY"); }
auto ShipInChip::GetHeight() -> int32_t { NotBuilt("ShipInChip::GetHeight"); }
auto ShipInChip::IsNullModel() -> bool { NotBuilt("ShipInChip::IsNullModel"); }
auto ShipInChip::GetBBox() -> Rect { NotBuilt("ShipInChip::GetBBox"); }
auto ShipInChip::UpdateNeighborRouteCost(Ptr<MapBase>) -> void {
  NotBuilt("ShipInChip::UpdateNeighborRouteCost");
}
auto ShipInChip::IsShow() -> bool { NotBuilt("ShipInChip::IsShow"); }
auto ShipInChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("ShipInChip::Draw");
}
auto ShipInChip::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("ShipInChip::Save"); }
// Failure shows as an exception, not as a null Ref, so a null check after the call is never
// reached.
auto ShipInChip::Load(Ptr<java::io::DataInputStream>, Ptr<ShipInMap>, int32_t, int32_t, int32_t)
    -> Ref<ShipInChip> {
  NotBuilt("ShipInChip::Load");
}

}  // namespace marrowtide::game::map
