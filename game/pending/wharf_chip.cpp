// The WharfChip operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/wharf_chip.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Provides bodies for WharfChip's operations, each raising NotBuiltException with its name. The
// constructor hands ix and iy to ChipBase before its body raises, so the base part exists briefly
// and is destroyed during unwinding; the stream is not read.
WharfChip::WharfChip(Ptr<ext::util::StringArrayStream>, int32_t ix, int32_t iy) : ChipBase(ix, iy) {
  NotBuilt("WharfChip::WharfChip");
}
auto WharfChip::GetModel() -> Ptr<data::WharfChipModel> { NotBuilt("WharfChip::GetModel"); }
auto WharfChip::GetModelID() -> int32_t { NotBuilt("WharfChip::GetModelID"); }
auto WharfChip::GetArea() -> Ptr<data::WharfArea> { NotBuilt("WharfChip::GetArea"); }
auto WharfChip::GetHideModel() -> Ptr<data::WharfHide> { NotBuilt("WharfChip::GetHideModel"); }
auto WharfChip::IsOpenArea() -> bool { NotBuilt("WharfChip::IsOpenArea"); }
auto WharfChip::IsNullModel() -> bool { NotBuilt("WharfChip::IsNullModel"); }
// The Rect is returned by value, and none is produced here, so a caller cannot mistake an empty
// box for an answer.
auto WharfChip::GetBBox() -> Rect { NotBuilt("WharfChip::GetBBox"); }
auto WharfChip::UpdateNeighborRouteCost(Ptr<MapBase>) -> void {
  NotBuilt("WharfChip::UpdateNeighborRouteCost");
}
auto WharfChip::IsShow() -> bool { NotBuilt("WharfChip::IsShow"); }
auto WharfChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("WharfChip::Draw");
}

}  // namespace marrowtide::game::map
