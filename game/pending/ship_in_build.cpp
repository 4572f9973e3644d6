// The ShipInBuild operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/ship_in_build.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Supplies linkable bodies for ShipInBuild, so code that uses the class builds while any call into
// these bodies ends at once in NotBuiltException. Each body is a single NotBuilt call that passes
// the operation's name as text and touches neither the arguments nor the object. The three
// constructors raise as well, so none of them yields a usable ShipInBuild, and the methods share
// no state and need no call order. Bodies that promise a value have no return statement and depend
// on NotBuilt not coming back. The name text is written by hand, so a rename has to change it too.
ShipInBuild::ShipInBuild(Ptr<ShipInMap>, Ptr<ShipInChip>, int32_t, int8_t) {
  NotBuilt("ShipInBuild::ShipInBuild");
}
// Passes the same text as the other two constructors, so the reported name alone does not tell
// which of them was called; the call stack does.
ShipInBuild::ShipInBuild(int32_t) { NotBuilt("ShipInBuild::ShipInBuild"); }
ShipInBuild::ShipInBuild() { NotBuilt("ShipInBuild::ShipInBuild"); }
auto ShipInBuild::SetAreaChips(Ptr<ShipInMap>, int32_t, int32_t) -> void {
  NotBuilt("ShipInBuild::SetAreaChips");
}
auto ShipInBuild::SetAreaChips(Ptr<ShipInMap>) -> void { NotBuilt("ShipInBuild::SetAreaChips"); }
// This is an ordinary method, not the destructor, so throwing from it is allowed. Called from a
// destructor, which is noexcept by default, the escaping exception would end the program through
// std::terminate.
auto ShipInBuild::Dispose() -> void { NotBuilt("ShipInBuild::Dispose"); }
auto ShipInBuild::GetModel() -> Ptr<data::ShipInChipModel> { NotBuilt("ShipInBuild::GetModel"); }
auto ShipInBuild::GetMap() -> Ptr<ShipInMap> { NotBuilt("ShipInBuild::GetMap"); }
// Yields neither true nor false. A test such as if (IsBuild()) runs neither of its branches,
// because the exception leaves before a result exists.
auto ShipInBuild::IsBuild() -> bool { NotBuilt("ShipInBuild::IsBuild"); }
auto ShipInBuild::GetBuildTimeMax() -> int32_t { NotBuilt("ShipInBuild::GetBuildTimeMax"); }
auto ShipInBuild::GetBuildFrame() -> int32_t { NotBuilt("ShipInBuild::GetBuildFrame"); }
auto ShipInBuild::GetHouseHuman() -> Ptr<Human> { NotBuilt("ShipInBuild::GetHouseHuman"); }
auto ShipInBuild::IsEmptyHouse() -> bool { NotBuilt("ShipInBuild::IsEmptyHouse"); }
auto ShipInBuild::GetVisitEmptyNum() -> int32_t { NotBuilt("ShipInBuild::GetVisitEmptyNum"); }
auto ShipInBuild::GetParamType() -> int32_t { NotBuilt("ShipInBuild::GetParamType"); }
// An int32_t and a bool convert into each other without a cast, so swapped arguments still
// compile: a call with (true, 5) arrives as 1 and true.
auto ShipInBuild::GetParamValue(int32_t, bool) -> int32_t {
  NotBuilt("ShipInBuild::GetParamValue");
}
auto ShipInBuild::GetAreaEffectLength() -> int32_t { NotBuilt("ShipInBuild::GetAreaEffectLength"); }
// No empty array comes back, so a caller cannot take a length of zero as its sign that there is
// nothing here.
auto ShipInBuild::GetAreaEffect(int32_t) -> Array<int32_t> {
  NotBuilt("ShipInBuild::GetAreaEffect");
}
auto ShipInBuild::GetKnowValue() -> Array<int32_t> { NotBuilt("ShipInBuild::GetKnowValue"); }
auto ShipInBuild::GetExKnow(int32_t) -> int32_t { NotBuilt("ShipInBuild::GetExKnow"); }
auto ShipInBuild::GetHarvestValue() -> Array<int32_t> { NotBuilt("ShipInBuild::GetHarvestValue"); }
// The list is a const reference and is not read, so the caller's array is the same after the
// exception as before it.
auto ShipInBuild::AddExOtherParam(const Array<int32_t>&) -> void {
  NotBuilt("ShipInBuild::AddExOtherParam");
}
auto ShipInBuild::ConvExParam(int32_t) -> int32_t { NotBuilt("ShipInBuild::ConvExParam"); }
auto ShipInBuild::ConvExKnow(int32_t) -> int32_t { NotBuilt("ShipInBuild::ConvExKnow"); }
auto ShipInBuild::GetExEffectExplain() -> String { NotBuilt("ShipInBuild::GetExEffectExplain"); }
auto ShipInBuild::AddHarvest(int32_t) -> void { NotBuilt("ShipInBuild::AddHarvest"); }
auto ShipInBuild::IsHarvestMax() -> bool { NotBuilt("ShipInBuild::IsHarvestMax"); }
auto ShipInBuild::ResetHarvest() -> void { NotBuilt("ShipInBuild::ResetHarvest"); }
auto ShipInBuild::GetHarvestFrame() -> int32_t { NotBuilt("ShipInBuild::GetHarvestFrame"); }
auto ShipInBuild::GetWareHouseStockMax() -> int32_t {
  NotBuilt("ShipInBuild::GetWareHouseStockMax");
}
auto ShipInBuild::IsWarehouseModel() -> bool { NotBuilt("ShipInBuild::IsWarehouseModel"); }
auto ShipInBuild::IsWarehouseEmpty() -> bool { NotBuilt("ShipInBuild::IsWarehouseEmpty"); }
auto ShipInBuild::AddWarehouseAnalyze(int32_t, int32_t) -> void {
  NotBuilt("ShipInBuild::AddWarehouseAnalyze");
}
auto ShipInBuild::AddWarehouseEgg(Ptr<Egg>) -> void { NotBuilt("ShipInBuild::AddWarehouseEgg"); }
auto ShipInBuild::GetWarehouseItemSize() -> int32_t {
  NotBuilt("ShipInBuild::GetWarehouseItemSize");
}
auto ShipInBuild::GetWarehouseInAnalyzeIndex() -> int32_t {
  NotBuilt("ShipInBuild::GetWarehouseInAnalyzeIndex");
}
// The trailing return type lets WarehouseItem be looked up in the class's scope as well as the
// namespace's. With the return type in front of the method name, a type nested in the class would
// need qualifying.
auto ShipInBuild::GetWarehouseItem() -> Ptr<java::util::Vector<WarehouseItem>> {
  NotBuilt("ShipInBuild::GetWarehouseItem");
}
// The vector is neither stored nor changed, so a caller that catches the exception still holds it
// with its contents as they were.
auto ShipInBuild::SetWarehouseItem(Ptr<java::util::Vector<WarehouseItem>>) -> void {
  NotBuilt("ShipInBuild::SetWarehouseItem");
}
auto ShipInBuild::GetPrizonCrewMax() -> int32_t { NotBuilt("ShipInBuild::GetPrizonCrewMax"); }
auto ShipInBuild::IsPrizonModel() -> bool { NotBuilt("ShipInBuild::IsPrizonModel"); }
auto ShipInBuild::IsPrizonEmpty() -> bool { NotBuilt("ShipInBuild::IsPrizonEmpty"); }
auto ShipInBuild::IsShopGoodsEmpty() -> bool { NotBuilt("ShipInBuild::IsShopGoodsEmpty"); }
auto ShipInBuild::AddShopGoods(int32_t) -> void { NotBuilt("ShipInBuild::AddShopGoods"); }
// Raises before anything goes to the stream. Bytes that the caller wrote earlier stay there, so
// output abandoned at this point is cut short.
auto ShipInBuild::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("ShipInBuild::Save"); }
// Raises before reading, so the stream stays at the position the caller left it in. The declared
// result is a LoadedFacility, not a ShipInBuild, so callers cannot use it as the object itself.
auto ShipInBuild::Load(Ptr<java::io::DataInputStream>) -> Ref<LoadedFacility> {
  NotBuilt("ShipInBuild::Load");
}
auto ShipInBuild::LoadFinal(const Array<int32_t>&) -> void { NotBuilt("ShipInBuild::LoadFinal"); }

}  // namespace marrowtide::game::map
