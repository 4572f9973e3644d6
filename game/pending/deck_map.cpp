// The DeckMap operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/deck_map.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Defines the creation, lookup, route, drawing and save calls of the deck map, each of which ends
// in NotBuilt. Lookups return no null or empty list to say that nothing was found; they throw, so
// a null check after them is not reached. The constructors build the MapBase part before they
// throw, and that part is destroyed again on the way out.
auto DeckMap::Create(Ptr<Ship>, int32_t, int32_t, int32_t) -> Ref<DeckMap> {
  NotBuilt("DeckMap::Create");
}
auto DeckMap::GetStringArrayStream(int32_t) -> Ref<ext::util::StringArrayStream> {
  NotBuilt("DeckMap::GetStringArrayStream");
}
DeckMap::DeckMap() : MapBase(TYPE_DECK, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("DeckMap::DeckMap");
}
// Passes MapBase the same five values as the default constructor, so a change to the chip size or
// step arguments belongs in both. The stream and the two numbers are not forwarded.
DeckMap::DeckMap(Ptr<ext::util::StringArrayStream>, int32_t, int32_t)
    : MapBase(TYPE_DECK, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  NotBuilt("DeckMap::DeckMap");
}
auto DeckMap::GetAryChip(int32_t, int32_t) -> Ptr<DeckChip> { NotBuilt("DeckMap::GetAryChip"); }
auto DeckMap::GetShipOffsetCellLocation(int32_t, int32_t) -> GridPoint {
  NotBuilt("DeckMap::GetShipOffsetCellLocation");
}
auto DeckMap::GetChip(int32_t, int32_t) -> Ptr<DeckChip> { NotBuilt("DeckMap::GetChip"); }
auto DeckMap::GetEnemyPos() -> Array<Array<int32_t>> { NotBuilt("DeckMap::GetEnemyPos"); }
auto DeckMap::GetCannonChip(int32_t) -> Ref<java::util::Vector<DeckChip>> {
  NotBuilt("DeckMap::GetCannonChip");
}
auto DeckMap::ClearWorkFlag() -> void { NotBuilt("DeckMap::ClearWorkFlag"); }
auto DeckMap::GetEmptyChip() -> Ref<java::util::Vector<DeckChip>> {
  NotBuilt("DeckMap::GetEmptyChip");
}
auto DeckMap::DrawBody(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("DeckMap::DrawBody");
}
auto DeckMap::Frame() -> void { NotBuilt("DeckMap::Frame"); }
auto DeckMap::UpdataMapInfo() -> void { NotBuilt("DeckMap::UpdataMapInfo"); }
auto DeckMap::SetDrawArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("DeckMap::SetDrawArea");
}
auto DeckMap::RegistZSort(int32_t, int32_t) -> void { NotBuilt("DeckMap::RegistZSort"); }
auto DeckMap::GetDepth(int32_t, int32_t) -> int32_t { NotBuilt("DeckMap::GetDepth"); }
// Accepts a ChipBase where the lookups above return a DeckChip, so deck-only data is not available
// here without a conversion.
auto DeckMap::CheckRoute(Ptr<ChipBase>, int32_t) -> int32_t { NotBuilt("DeckMap::CheckRoute"); }
auto DeckMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                            int32_t, int32_t) -> void {
  NotBuilt("DeckMap::DrawOffScreen");
}
auto DeckMap::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("DeckMap::Save"); }
// Returns the map as a Ref instead of filling an existing one, so a caller has to take the result
// and cannot rely on the object it called from.
auto DeckMap::Load(Ptr<java::io::DataInputStream>) -> Ref<DeckMap> { NotBuilt("DeckMap::Load"); }
auto DeckMap::LoadFinal() -> void { NotBuilt("DeckMap::LoadFinal"); }

}  // namespace marrowtide::game::map
