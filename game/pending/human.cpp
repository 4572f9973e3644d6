// The bodies of what the rest of the game calls of the walking figures before they are built.

#include "game/model/actors/human.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

const Array<Human::WorkKind>& Human::CREW_WORK_LIST() { NotBuilt("Human::CREW_WORK_LIST"); }
const Array<int32_t>& Human::TJumpTable() { NotBuilt("Human::TJumpTable"); }
Human::Human(Ptr<Crew>) : Human() { NotBuilt("Human::Human"); }
bool Human::IsWharfBuilder() { NotBuilt("Human::IsWharfBuilder"); }
bool Human::CheckWork(int32_t, bool) { NotBuilt("Human::CheckWork"); }
void Human::ChangeWorkFlag(int32_t) { NotBuilt("Human::ChangeWorkFlag"); }
void Human::SetPosition(const Array<int32_t>&, int32_t) { NotBuilt("Human::SetPosition"); }
Array<int32_t> Human::GetDrawPos() { NotBuilt("Human::GetDrawPos"); }
Ptr<map::ChipBase> Human::GetUnderChip() { NotBuilt("Human::GetUnderChip"); }
Ptr<map::ShipInChip> Human::GetVisitChip() { NotBuilt("Human::GetVisitChip"); }
Ptr<map::ShipInChip> Human::GetWorkBuildChip() { NotBuilt("Human::GetWorkBuildChip"); }
bool Human::IsDeckBattle() { NotBuilt("Human::IsDeckBattle"); }
bool Human::Visible() { NotBuilt("Human::Visible"); }
Ptr<Object> Human::GetCrew() { NotBuilt("Human::GetCrew"); }
bool Human::Update(int32_t) { NotBuilt("Human::Update"); }
void Human::Control(int32_t) { NotBuilt("Human::Control"); }
bool Human::Script(int32_t) { NotBuilt("Human::Script"); }
void Human::ChangeState(int32_t) { NotBuilt("Human::ChangeState"); }
float Human::GetMoveSpeed() { NotBuilt("Human::GetMoveSpeed"); }
void Human::AddCommandMove(int32_t, int32_t, int32_t) { NotBuilt("Human::AddCommandMove"); }
void Human::AddCommandMove(const Array<int32_t>&, int32_t) { NotBuilt("Human::AddCommandMove"); }
void Human::InsertCommandMove(int32_t, int32_t) { NotBuilt("Human::InsertCommandMove"); }
void Human::AddCommandMoveStep(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddCommandMoveStep");
}
void Human::AddCommandMoveStep(const Array<int32_t>&, int32_t) {
  NotBuilt("Human::AddCommandMoveStep");
}
void Human::AddCommandMoveRoute(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddCommandMoveRoute");
}
void Human::AddCommandMoveRoute(const Array<int32_t>&, int32_t, int32_t) {
  NotBuilt("Human::AddCommandMoveRoute");
}
void Human::InsertCommandMoveRoute(int32_t, int32_t) { NotBuilt("Human::InsertCommandMoveRoute"); }
void Human::AddCommandRotate(int32_t) { NotBuilt("Human::AddCommandRotate"); }
void Human::AddCommandState(int32_t, int32_t) { NotBuilt("Human::AddCommandState"); }
void Human::AddCommandRemove() { NotBuilt("Human::AddCommandRemove"); }
void Human::AddCommandWait(int32_t, int32_t) { NotBuilt("Human::AddCommandWait"); }
void Human::InsertCommandwait(int32_t) { NotBuilt("Human::InsertCommandwait"); }
void Human::AddCommandAnimation(int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddCommandAnimation");
}
void Human::AddCommandFukidashi(int32_t, int32_t) { NotBuilt("Human::AddCommandFukidashi"); }
void Human::AddCommandHide(int32_t) { NotBuilt("Human::AddCommandHide"); }
void Human::InsertCommandMoveMargin(int32_t, int32_t, int32_t) {
  NotBuilt("Human::InsertCommandMoveMargin");
}
void Human::AddCommandChangeMapDeckToWharf() { NotBuilt("Human::AddCommandChangeMapDeckToWharf"); }
void Human::InsertChangeMapDeckToWharf() { NotBuilt("Human::InsertChangeMapDeckToWharf"); }
void Human::AddCommandChangeMapRoute(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddCommandChangeMapRoute");
}
void Human::InsertCommandChangeMapRoute(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Human::InsertCommandChangeMapRoute");
}
void Human::InsertCommandChangeMapUpperRoom(int32_t) {
  NotBuilt("Human::InsertCommandChangeMapUpperRoom");
}
void Human::AddCommandChangeMapDownRoom() { NotBuilt("Human::AddCommandChangeMapDownRoom"); }
void Human::InsertCommandChangeMapDownRoom() { NotBuilt("Human::InsertCommandChangeMapDownRoom"); }
void Human::AddCommandChangeMapDeckToRoom() { NotBuilt("Human::AddCommandChangeMapDeckToRoom"); }
void Human::InsertCommandChangeMapDeckToRoom() {
  NotBuilt("Human::InsertCommandChangeMapDeckToRoom");
}
void Human::InsertCommandChangeMapWharfToDeck() {
  NotBuilt("Human::InsertCommandChangeMapWharfToDeck");
}
void Human::AddCommandStairwayFrontDown(int32_t, int32_t) {
  NotBuilt("Human::AddCommandStairwayFrontDown");
}
void Human::InsertCommandStairwayFrontDown(int32_t, int32_t) {
  NotBuilt("Human::InsertCommandStairwayFrontDown");
}
void Human::AddCommandVisitQueue(int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddCommandVisitQueue");
}
void Human::AddCommandVisitQueueWait() { NotBuilt("Human::AddCommandVisitQueueWait"); }
void Human::AddCommandVisitAction() { NotBuilt("Human::AddCommandVisitAction"); }
void Human::AddCommandGoVisitPos() { NotBuilt("Human::AddCommandGoVisitPos"); }
void Human::AddCommandRestHouse() { NotBuilt("Human::AddCommandRestHouse"); }
void Human::AddCommandBuild() { NotBuilt("Human::AddCommandBuild"); }
void Human::AddCommandSearchHouse() { NotBuilt("Human::AddCommandSearchHouse"); }
void Human::AddCommandCatchItem() { NotBuilt("Human::AddCommandCatchItem"); }
void Human::AddCommandWarehouseAddItem(int32_t, int32_t) {
  NotBuilt("Human::AddCommandWarehouseAddItem");
}
void Human::AddCommandThrowAwayItem() { NotBuilt("Human::AddCommandThrowAwayItem"); }
void Human::AddCommandGetDropItem() { NotBuilt("Human::AddCommandGetDropItem"); }
void Human::AddCommandPrizonAdd(int32_t, int32_t) { NotBuilt("Human::AddCommandPrizonAdd"); }
void Human::AddCommandGoDeckBattle() { NotBuilt("Human::AddCommandGoDeckBattle"); }
void Human::AddCommandSearchMeeting() { NotBuilt("Human::AddCommandSearchMeeting"); }
void Human::AddCommandSearchArraive() { NotBuilt("Human::AddCommandSearchArraive"); }
void Human::AddCommandSearchGoLeader() { NotBuilt("Human::AddCommandSearchGoLeader"); }
void Human::AddCommandSearchGoPort() { NotBuilt("Human::AddCommandSearchGoPort"); }
void Human::AddCommandSearchPortMeeting() { NotBuilt("Human::AddCommandSearchPortMeeting"); }
void Human::AddCommandWharfShop(int32_t) { NotBuilt("Human::AddCommandWharfShop"); }
void Human::InsertCommandMerchantShop() { NotBuilt("Human::InsertCommandMerchantShop"); }
Array<int32_t> Human::MoveStart(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Human::MoveStart");
}
void Human::AddMoveCommand(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Human::AddMoveCommand");
}
bool Human::Move(float, float, float) { NotBuilt("Human::Move"); }
bool Human::ChoiceVisitChip() { NotBuilt("Human::ChoiceVisitChip"); }
Array<Array<int32_t>> Human::InitPriorityTable() { NotBuilt("Human::InitPriorityTable"); }
void Human::SetInitPriorityTable(int32_t, int32_t, int32_t) {
  NotBuilt("Human::SetInitPriorityTable");
}
bool Human::WorkCollectDeckItem(bool) { NotBuilt("Human::WorkCollectDeckItem"); }
bool Human::WorkWharfSupply(bool) { NotBuilt("Human::WorkWharfSupply"); }
bool Human::WorkAnalyze(bool) { NotBuilt("Human::WorkAnalyze"); }
bool Human::WorkShipInChip(bool) { NotBuilt("Human::WorkShipInChip"); }
bool Human::ChoiceWharfBlock() { NotBuilt("Human::ChoiceWharfBlock"); }
Ref<java::util::Vector<map::WharfChip>> Human::GetWharfVisitChips() {
  NotBuilt("Human::GetWharfVisitChips");
}
Human::BuildChoice Human::GetBuildChip() { NotBuilt("Human::GetBuildChip"); }
void Human::GoHome(bool) { NotBuilt("Human::GoHome"); }
Ptr<map::ShipInChip> Human::GetHouseChip() { NotBuilt("Human::GetHouseChip"); }
bool Human::IsNoHome() { NotBuilt("Human::IsNoHome"); }
int32_t Human::GetHealPow() { NotBuilt("Human::GetHealPow"); }
void Human::GoDeckBattle() { NotBuilt("Human::GoDeckBattle"); }
bool Human::IsForce() { NotBuilt("Human::IsForce"); }
void Human::SetMap(Ptr<map::MapBase>) { NotBuilt("Human::SetMap"); }
void Human::SetForceID(int32_t) { NotBuilt("Human::SetForceID"); }
int32_t Human::GetForceID() { NotBuilt("Human::GetForceID"); }
int32_t Human::ConvMoveType() { NotBuilt("Human::ConvMoveType"); }
bool Human::Check(int32_t) { NotBuilt("Human::Check"); }
int32_t Human::GetDirect(int32_t, int32_t, int32_t, int32_t) { NotBuilt("Human::GetDirect"); }
Ptr<Character> Human::GetCharacter() { NotBuilt("Human::GetCharacter"); }
bool Human::IsSearch() { NotBuilt("Human::IsSearch"); }
bool Human::IsSearchState() { NotBuilt("Human::IsSearchState"); }
bool Human::IsNoChange() { NotBuilt("Human::IsNoChange"); }
String Human::GetStateString() { NotBuilt("Human::GetStateString"); }
bool Human::IsSearchForceMeeting() { NotBuilt("Human::IsSearchForceMeeting"); }
void Human::Clear() { NotBuilt("Human::Clear"); }
void Human::ClearCatchHumanID() { NotBuilt("Human::ClearCatchHumanID"); }
void Human::ClearWork() { NotBuilt("Human::ClearWork"); }
void Human::DisposeItem() { NotBuilt("Human::DisposeItem"); }
bool Human::IsCatchItem() { NotBuilt("Human::IsCatchItem"); }
bool Human::PushWharfBuilderDialog(Ptr<form::SubForm>) {
  NotBuilt("Human::PushWharfBuilderDialog");
}
void Human::SetVistQueue(int32_t, int32_t, int32_t) { NotBuilt("Human::SetVistQueue"); }
bool Human::ArriveVisitQueue(Ptr<map::ShipInChip>) { NotBuilt("Human::ArriveVisitQueue"); }
void Human::ClearVisitQueue() { NotBuilt("Human::ClearVisitQueue"); }
void Human::ReturnVisitQueue() { NotBuilt("Human::ReturnVisitQueue"); }
int32_t Human::VisitAction(const Array<int32_t>&) { NotBuilt("Human::VisitAction"); }
bool Human::VisitInChipAction(Ptr<map::ShipInChip>, const Array<int32_t>&) {
  NotBuilt("Human::VisitInChipAction");
}
bool Human::VisitMotion(Ptr<map::ShipInChip>, const Array<int32_t>&, int32_t, int32_t, int32_t) {
  NotBuilt("Human::VisitMotion");
}
Ref<java::util::Vector<Array<int32_t>>> Human::GetChipNode(int32_t, int32_t,
                                                           const Array<Array<int32_t>>&, int32_t,
                                                           int32_t) {
  NotBuilt("Human::GetChipNode");
}
int32_t Human::GetNearNodeIndex(int32_t, int32_t, const Array<Array<int32_t>>&, int32_t, int32_t) {
  NotBuilt("Human::GetNearNodeIndex");
}
Ptr<map::ShipInChip> Human::GetNearWarehouse(int32_t, int32_t) {
  NotBuilt("Human::GetNearWarehouse");
}
Array<int32_t> Human::GetDrawInfo() { NotBuilt("Human::GetDrawInfo"); }
Array<int32_t> Human::GetHeight() { NotBuilt("Human::GetHeight"); }
void Human::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) { NotBuilt("Human::Draw"); }
void Human::DrawBoat(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Human::DrawBoat");
}
void Human::DrawOpt(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("Human::DrawOpt");
}
void Human::DrawFukidashi(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                          int32_t) {
  NotBuilt("Human::DrawFukidashi");
}
void Human::RegistZSort(Ptr<map::MapBase>, int32_t, int32_t, int32_t) {
  NotBuilt("Human::RegistZSort");
}
void Human::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Human::Save"); }
void Human::Load(Ptr<java::io::DataInputStream>, int32_t) { NotBuilt("Human::Load"); }
void Human::DeserializeFinal() { NotBuilt("Human::DeserializeFinal"); }
ScriptStep Human::RunCommand(const Array<int32_t>&, int32_t) { NotBuilt("Human::RunCommand"); }
void Human::_init(Ptr<Crew>) { NotBuilt("Human::_init"); }
bool Human::_ChoiceVisitChip() { NotBuilt("Human::_ChoiceVisitChip"); }

}  // namespace marrowtide::game
