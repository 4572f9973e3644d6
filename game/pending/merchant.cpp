// The bodies of what the rest of the game calls of the visiting merchants before they are built.

#include "game/model/actors/merchant.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

const Array<int32_t>& Merchant::jumpTable() { NotBuilt("Merchant::jumpTable"); }
Merchant::Merchant(int32_t) : Merchant() { NotBuilt("Merchant::Merchant"); }
bool Merchant::Update(int32_t) { NotBuilt("Merchant::Update"); }
void Merchant::Control(int32_t) { NotBuilt("Merchant::Control"); }
bool Merchant::Script(int32_t) { NotBuilt("Merchant::Script"); }
void Merchant::ChangeState(int32_t) { NotBuilt("Merchant::ChangeState"); }
float Merchant::GetMoveSpeed() { NotBuilt("Merchant::GetMoveSpeed"); }
void Merchant::Dispose() { NotBuilt("Merchant::Dispose"); }
void Merchant::AddCommandMove(int32_t, int32_t, int32_t) { NotBuilt("Merchant::AddCommandMove"); }
void Merchant::AddCommandMove(const Array<int32_t>&, int32_t) {
  NotBuilt("Merchant::AddCommandMove");
}
void Merchant::InsertCommandMove(int32_t, int32_t) { NotBuilt("Merchant::InsertCommandMove"); }
void Merchant::AddCommandMoveStep(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandMoveStep");
}
void Merchant::AddCommandMoveStep(const Array<int32_t>&, int32_t) {
  NotBuilt("Merchant::AddCommandMoveStep");
}
void Merchant::AddCommandMoveRoute(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandMoveRoute");
}
void Merchant::AddCommandMoveRoute(const Array<int32_t>&, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandMoveRoute");
}
void Merchant::InsertCommandMoveRoute(int32_t, int32_t) {
  NotBuilt("Merchant::InsertCommandMoveRoute");
}
void Merchant::AddCommandState(int32_t, int32_t) { NotBuilt("Merchant::AddCommandState"); }
void Merchant::AddCommandRemove() { NotBuilt("Merchant::AddCommandRemove"); }
void Merchant::AddCommandWait(int32_t, int32_t) { NotBuilt("Merchant::AddCommandWait"); }
void Merchant::InsertCommandwait(int32_t) { NotBuilt("Merchant::InsertCommandwait"); }
void Merchant::AddCommandRotate(int32_t) { NotBuilt("Merchant::AddCommandRotate"); }
void Merchant::AddCommandAnimation(int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandAnimation");
}
void Merchant::AddCommandFukidashi(int32_t, int32_t) { NotBuilt("Merchant::AddCommandFukidashi"); }
void Merchant::AddCommandHide(int32_t) { NotBuilt("Merchant::AddCommandHide"); }
void Merchant::AddCommandChangeMapDeckToWharf() {
  NotBuilt("Merchant::AddCommandChangeMapDeckToWharf");
}
void Merchant::InsertChangeMapDeckToWharf() { NotBuilt("Merchant::InsertChangeMapDeckToWharf"); }
void Merchant::AddCommandChangeMapRoute(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandChangeMapRoute");
}
void Merchant::InsertCommandChangeMapRoute(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::InsertCommandChangeMapRoute");
}
void Merchant::InsertCommandChangeMapUpperRoom(int32_t) {
  NotBuilt("Merchant::InsertCommandChangeMapUpperRoom");
}
void Merchant::AddCommandChangeMapDownRoom() { NotBuilt("Merchant::AddCommandChangeMapDownRoom"); }
void Merchant::InsertCommandChangeMapDownRoom() {
  NotBuilt("Merchant::InsertCommandChangeMapDownRoom");
}
void Merchant::AddCommandChangeMapDeckToRoom() {
  NotBuilt("Merchant::AddCommandChangeMapDeckToRoom");
}
void Merchant::InsertCommandChangeMapDeckToRoom() {
  NotBuilt("Merchant::InsertCommandChangeMapDeckToRoom");
}
void Merchant::InsertCommandChangeMapWharfToDeck() {
  NotBuilt("Merchant::InsertCommandChangeMapWharfToDeck");
}
void Merchant::AddCommandVisitQueue(int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandVisitQueue");
}
void Merchant::AddCommandVisitQueueWait() { NotBuilt("Merchant::AddCommandVisitQueueWait"); }
void Merchant::InsertCommandMoveMargin(int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::InsertCommandMoveMargin");
}
void Merchant::AddCommandGoVisitPos() { NotBuilt("Merchant::AddCommandGoVisitPos"); }
void Merchant::AddCommandStairwayFrontDown(int32_t, int32_t) {
  NotBuilt("Merchant::AddCommandStairwayFrontDown");
}
void Merchant::InsertCommandStairwayFrontDown(int32_t, int32_t) {
  NotBuilt("Merchant::InsertCommandStairwayFrontDown");
}
void Merchant::AddCommandVisitAction() { NotBuilt("Merchant::AddCommandVisitAction"); }
Array<int32_t> Merchant::MoveStart(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::MoveStart");
}
bool Merchant::Move(float, float, float) { NotBuilt("Merchant::Move"); }
void Merchant::AddMoveCommand(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Merchant::AddMoveCommand");
}
int32_t Merchant::GetDirect(int32_t, int32_t, int32_t, int32_t) { NotBuilt("Merchant::GetDirect"); }
int32_t Merchant::ConvMoveType() { NotBuilt("Merchant::ConvMoveType"); }
bool Merchant::Check(int32_t) { NotBuilt("Merchant::Check"); }
void Merchant::SetMap(Ptr<map::MapBase>) { NotBuilt("Merchant::SetMap"); }
void Merchant::SetPosition(const Array<int32_t>&, int32_t) { NotBuilt("Merchant::SetPosition"); }
bool Merchant::IsShipInMap() { NotBuilt("Merchant::IsShipInMap"); }
bool Merchant::Visible() { NotBuilt("Merchant::Visible"); }
Ptr<map::ChipBase> Merchant::GetUnderChip() { NotBuilt("Merchant::GetUnderChip"); }
Ptr<map::ShipInChip> Merchant::GetVisitChip() { NotBuilt("Merchant::GetVisitChip"); }
void Merchant::SetVistQueue(int32_t, int32_t, int32_t) { NotBuilt("Merchant::SetVistQueue"); }
void Merchant::ReturnVisitQueue() { NotBuilt("Merchant::ReturnVisitQueue"); }
bool Merchant::ArriveVisitQueue(Ptr<map::ShipInChip>) { NotBuilt("Merchant::ArriveVisitQueue"); }
void Merchant::ClearVisitQueue() { NotBuilt("Merchant::ClearVisitQueue"); }
Ptr<map::ShipInChip> Merchant::ChoiceShopChip() { NotBuilt("Merchant::ChoiceShopChip"); }
Array<int32_t> Merchant::GetDrawPos() { NotBuilt("Merchant::GetDrawPos"); }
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
void Merchant::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Merchant::Save"); }
void Merchant::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Merchant::Load"); }
void Merchant::DeserializeFinal() { NotBuilt("Merchant::DeserializeFinal"); }
ScriptStep Merchant::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("Merchant::RunCommand");
}

}  // namespace marrowtide::game
