// The bodies of what the rest of the game calls of the visiting merchants before they are built.

#include "game/model/actors/merchant.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

// Defines the visiting merchant's queue, drawing and script members as bodies that raise through
// NotBuilt. The queue calls keep no record of each other: setting, returning, arriving and
// clearing all raise, whatever order they come in.
void Merchant::SetVistQueue(int32_t, int32_t, int32_t) { NotBuilt("Merchant::SetVistQueue"); }
void Merchant::ReturnVisitQueue() { NotBuilt("Merchant::ReturnVisitQueue"); }
bool Merchant::ArriveVisitQueue(Ptr<map::ShipInChip>) { NotBuilt("Merchant::ArriveVisitQueue"); }
void Merchant::ClearVisitQueue() { NotBuilt("Merchant::ClearVisitQueue"); }
Ptr<map::ShipInChip> Merchant::ChoiceShopChip() { NotBuilt("Merchant::ChoiceShopChip"); }
Array<int32_t> Merchant::GetDrawPos() { NotBuilt("Merchant::GetDrawPos"); }
// Height is an int array here and not a single int, so callers have to index the result.
Array<int32_t> Merchant::GetHeight() { NotBuilt("Merchant::GetHeight"); }
Array<int32_t> Merchant::GetDrawInfo() { NotBuilt("Merchant::GetDrawInfo"); }
void Merchant::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Merchant::Draw");
}
void Merchant::RegistZSort(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::RegistZSort");
}
void Merchant::DrawOpt(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Merchant::DrawOpt");
}
// Takes the array and returns the ScriptStep that the Human handlers use; the raise replaces the
// step, so the script learns neither to wait nor to go on.
ScriptStep Merchant::RunVisitQueueWait(const Array<int32_t>&) {
  NotBuilt("Merchant::RunVisitQueueWait");
}
ScriptStep Merchant::RunVisitAction(const Array<int32_t>&) { NotBuilt("Merchant::RunVisitAction"); }

}  // namespace marrowtide::game
