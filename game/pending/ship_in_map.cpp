// The ShipInMap operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/ship_in_map.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Provides the bodies that ShipInMap's callers link against, each raising NotBuiltException with
// the operation's name. The constructors are the one place where something happens first: they set
// up the MapBase part with the in-ship type and the chip and step sizes, then raise, which
// destroys that part again. Create raises directly, without going through a constructor, so its
// name is the one reported.
auto ShipInMap::Create(int32_t, int32_t) -> Ref<ShipInMap> { NotBuilt("ShipInMap::Create"); }
ShipInMap::ShipInMap(Ptr<ext::util::StringArrayStream>, int32_t)
    : MapBase(TYPE_IN_SHIP, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("ShipInMap::ShipInMap");
}
// The base is initialised before any non-static member of ShipInMap, so these five values must not
// depend on one. The stream constructor passes the same five, and the two lists have to stay equal
// for both to describe the same kind of map.
ShipInMap::ShipInMap() : MapBase(TYPE_IN_SHIP, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("ShipInMap::ShipInMap");
}
auto ShipInMap::BuildStairway(int32_t) -> void { NotBuilt("ShipInMap::BuildStairway"); }
auto ShipInMap::Frame() -> void { NotBuilt("ShipInMap::Frame"); }
auto ShipInMap::UpdataMapInfo() -> void { NotBuilt("ShipInMap::UpdataMapInfo"); }
// Reports the same name as the overload without a parameter, so the text does not show whether an
// argument was given.
auto ShipInMap::UpdataMapInfo(int32_t) -> void { NotBuilt("ShipInMap::UpdataMapInfo"); }
auto ShipInMap::CheckCircleRoad(Ptr<ShipInChip>, Ptr<Chips>) -> void {
  NotBuilt("ShipInMap::CheckCircleRoad");
}
auto ShipInMap::ColParam(int32_t) -> std::vector<ParamRise> { NotBuilt("ShipInMap::ColParam"); }
auto ShipInMap::CheckRoute(Ptr<ChipBase>, int32_t) -> int32_t { NotBuilt("ShipInMap::CheckRoute"); }
auto ShipInMap::GetAryChip(int32_t, int32_t) -> Ptr<ShipInChip> {
  NotBuilt("ShipInMap::GetAryChip");
}
auto ShipInMap::GetChip(int32_t, int32_t) -> Ptr<ShipInChip> { NotBuilt("ShipInMap::GetChip"); }
auto ShipInMap::GetParentChip(int32_t, int32_t) -> Ptr<ShipInChip> {
  NotBuilt("ShipInMap::GetParentChip");
}
// ShipInChip has a CheckBuild too. The class prefix in the text is what tells the two apart when
// the exception is reported.
auto ShipInMap::CheckBuild(Ptr<data::ShipInChipModel>, int32_t, int32_t) -> bool {
  NotBuilt("ShipInMap::CheckBuild");
}
// The return type is void, so the vector is the caller's channel for results. It is left
// untouched: entries already in it stay, and none are added.
auto ShipInMap::GetCircleChip(Ptr<ShipInChip>, Ptr<java::util::Vector<ShipInBuild>>) -> void {
  NotBuilt("ShipInMap::GetCircleChip");
}
// Differs from the two-argument overload in taking a ShipInBuild and two integers before the
// vector, yet both report one name.
auto ShipInMap::GetCircleChip(Ptr<ShipInBuild>, int32_t, int32_t,
                              Ptr<java::util::Vector<ShipInBuild>>) -> void {
  NotBuilt("ShipInMap::GetCircleChip");
}
auto ShipInMap::GetKnowList(Ptr<data::ShipInChipModel>, Ptr<ShipInChip>)
    -> Ref<java::util::Vector<Array<int32_t>>> {
  NotBuilt("ShipInMap::GetKnowList");
}
auto ShipInMap::SetNearModelFlag(Ptr<Chips>, Ptr<ShipInChip>) -> void {
  NotBuilt("ShipInMap::SetNearModelFlag");
}
auto ShipInMap::GetDepth(int32_t, int32_t) -> int32_t { NotBuilt("ShipInMap::GetDepth"); }
auto ShipInMap::RegistZSort(int32_t, int32_t) -> void { NotBuilt("ShipInMap::RegistZSort"); }
// Six int32_t values stand side by side, so the compiler accepts them in any order; a swapped pair
// at a call goes unnoticed.
auto ShipInMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t) -> void {
  NotBuilt("ShipInMap::DrawOffScreen");
}
auto ShipInMap::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("ShipInMap::Draw");
}
auto ShipInMap::DrawNode(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("ShipInMap::DrawNode");
}
auto ShipInMap::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("ShipInMap::Save"); }
// The stream is not advanced before the exception, so data meant for this call is still unread
// when a handler runs.
auto ShipInMap::Load(Ptr<java::io::DataInputStream>) -> Ref<ShipInMap> {
  NotBuilt("ShipInMap::Load");
}
auto ShipInMap::LoadFinal() -> void { NotBuilt("ShipInMap::LoadFinal"); }

}  // namespace marrowtide::game::map
