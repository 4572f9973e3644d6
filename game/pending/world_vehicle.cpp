// The WorldVehicle operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/world_vehicle.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Supplies bodies for WorldVehicle's operations, from creation and movement to command queueing
// and saving, each raising NotBuiltException with its name. Neither constructor lets an object
// come into being, and CreatePlayerShip raises before reaching one. No command is stored by the
// Add and Insert methods, so nothing they were given waits for RunCommand, and a sequence of calls
// ends at the first. The object and the arguments are left as they were.
WorldVehicle::WorldVehicle() { NotBuilt("WorldVehicle::WorldVehicle"); }
// The Ship pointer is not kept, and the reported name is the same as for the constructor without
// arguments.
WorldVehicle::WorldVehicle(Ptr<Ship>) { NotBuilt("WorldVehicle::WorldVehicle"); }
auto WorldVehicle::CreatePlayerShip(int32_t) -> Ref<WorldVehicle> {
  NotBuilt("WorldVehicle::CreatePlayerShip");
}
auto WorldVehicle::GetMap() -> Ptr<map::LandMap> { NotBuilt("WorldVehicle::GetMap"); }
auto WorldVehicle::GetShip() -> Ptr<Ship> { NotBuilt("WorldVehicle::GetShip"); }
auto WorldVehicle::GetUnderChip() -> Ptr<map::LandChip> { NotBuilt("WorldVehicle::GetUnderChip"); }
auto WorldVehicle::GoCity(Ptr<data::City>) -> void { NotBuilt("WorldVehicle::GoCity"); }
// GoSearchArea, GoPirateShip and GoNetBattle take the same argument type, so calling the wrong one
// compiles; the reported name shows which was called.
auto WorldVehicle::GoSearchArea(Ptr<map::LandChip>) -> void {
  NotBuilt("WorldVehicle::GoSearchArea");
}
auto WorldVehicle::GoPirateShip(Ptr<map::LandChip>) -> void {
  NotBuilt("WorldVehicle::GoPirateShip");
}
auto WorldVehicle::GoNetBattle(Ptr<map::LandChip>) -> void {
  NotBuilt("WorldVehicle::GoNetBattle");
}
auto WorldVehicle::StateClear() -> void { NotBuilt("WorldVehicle::StateClear"); }
auto WorldVehicle::ChangeState(int32_t) -> void { NotBuilt("WorldVehicle::ChangeState"); }
// Raises instead of answering, so a chain such as IsVisitCity() || IsPirateBattle() stops at its
// first term and the second is not evaluated.
auto WorldVehicle::IsVisitCity() -> bool { NotBuilt("WorldVehicle::IsVisitCity"); }
auto WorldVehicle::IsPirateBattle() -> bool { NotBuilt("WorldVehicle::IsPirateBattle"); }
auto WorldVehicle::IsAutoSail() -> bool { NotBuilt("WorldVehicle::IsAutoSail"); }
auto WorldVehicle::GetCity() -> Ptr<data::City> { NotBuilt("WorldVehicle::GetCity"); }
auto WorldVehicle::GetLandArea() -> Ptr<data::LandArea> { NotBuilt("WorldVehicle::GetLandArea"); }
auto WorldVehicle::GetPirateShip() -> Ptr<data::ShipData> {
  NotBuilt("WorldVehicle::GetPirateShip");
}
auto WorldVehicle::Control(int32_t) -> void { NotBuilt("WorldVehicle::Control"); }
auto WorldVehicle::Update(int32_t) -> bool { NotBuilt("WorldVehicle::Update"); }
auto WorldVehicle::Script(int32_t) -> bool { NotBuilt("WorldVehicle::Script"); }
auto WorldVehicle::GetMoveSpeed() -> float { NotBuilt("WorldVehicle::GetMoveSpeed"); }
// Integers given to these float parameters convert without a cast, so a call with mixed types
// compiles.
auto WorldVehicle::Move(float, float, float) -> bool { NotBuilt("WorldVehicle::Move"); }
// Unlike Move, this declares an integer array as its result. None is returned, not even an empty
// one, so a caller cannot test its length.
auto WorldVehicle::MoveStart(int32_t, int32_t, int32_t, int32_t) -> Array<int32_t> {
  NotBuilt("WorldVehicle::MoveStart");
}
// Easy to confuse with AddCommandMove, which has the same words in another order. The argument
// count separates them at compile time: six here, three there, unless a declaration gives
// defaults.
auto WorldVehicle::AddMoveCommand(int32_t, int32_t, int32_t, int32_t, int32_t, bool) -> void {
  NotBuilt("WorldVehicle::AddMoveCommand");
}
auto WorldVehicle::RegistZSort(int32_t, int32_t) -> void { NotBuilt("WorldVehicle::RegistZSort"); }
auto WorldVehicle::AddCommandMove(int32_t, int32_t, int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandMove");
}
auto WorldVehicle::AddCommandMoveStep(int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandMoveStep");
}
// Takes an array and one integer where the other overload takes four integers. Both report one
// name, so the call stack is needed to tell them apart.
auto WorldVehicle::AddCommandMoveStep(const Array<int32_t>&, int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandMoveStep");
}
auto WorldVehicle::AddCommandMoveRoute(int32_t, int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandMoveRoute");
}
// The route array is not copied before the exception, so the caller's array remains the only
// holder of the route.
auto WorldVehicle::AddCommandMoveRoute(const Array<int32_t>&) -> void {
  NotBuilt("WorldVehicle::AddCommandMoveRoute");
}
auto WorldVehicle::AddCommandState(int32_t) -> void { NotBuilt("WorldVehicle::AddCommandState"); }
auto WorldVehicle::AddCommandWait(int32_t) -> void { NotBuilt("WorldVehicle::AddCommandWait"); }
auto WorldVehicle::AddCommandArriveCall() -> void {
  NotBuilt("WorldVehicle::AddCommandArriveCall");
}
auto WorldVehicle::AddCommandStateChangeSailingWindow(int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandStateChangeSailingWindow");
}
auto WorldVehicle::AddCallVisitCityEvent() -> void {
  NotBuilt("WorldVehicle::AddCallVisitCityEvent");
}
auto WorldVehicle::AddArriveAreaEvent() -> void { NotBuilt("WorldVehicle::AddArriveAreaEvent"); }
auto WorldVehicle::AddCommandStartSurvery() -> void {
  NotBuilt("WorldVehicle::AddCommandStartSurvery");
}
auto WorldVehicle::AddCommandWharfLv(int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandWharfLv");
}
auto WorldVehicle::AddCommandStateClear() -> void {
  NotBuilt("WorldVehicle::AddCommandStateClear");
}
auto WorldVehicle::AddCommandAutoSave() -> void { NotBuilt("WorldVehicle::AddCommandAutoSave"); }
// Has its own text, so a report separates it from AddCommandAutoSave even though neither changes
// any queue.
auto WorldVehicle::InsertCommandAutoSave() -> void {
  NotBuilt("WorldVehicle::InsertCommandAutoSave");
}
// The last parameter is int8_t while the three before it are int32_t. A larger value is narrowed
// without an error: 130 arrives as -126.
auto WorldVehicle::AddCommandPlayerWharfMove(int32_t, int32_t, int32_t, int8_t) -> void {
  NotBuilt("WorldVehicle::AddCommandPlayerWharfMove");
}
auto WorldVehicle::AddCommandPlayerShipOpenSlope(int8_t) -> void {
  NotBuilt("WorldVehicle::AddCommandPlayerShipOpenSlope");
}
auto WorldVehicle::AddCommandPlayerShipCloseSlope(int8_t) -> void {
  NotBuilt("WorldVehicle::AddCommandPlayerShipCloseSlope");
}
// Opening, closing and removal are separate calls, and each raises by itself, so a handler around
// the first one does not cover the rest.
auto WorldVehicle::AddCommandPlayerWharfRemove() -> void {
  NotBuilt("WorldVehicle::AddCommandPlayerWharfRemove");
}
auto WorldVehicle::AddCommandEnemyShipApproach(int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandEnemyShipApproach");
}
auto WorldVehicle::AddCommandStartShipBattle() -> void {
  NotBuilt("WorldVehicle::AddCommandStartShipBattle");
}
auto WorldVehicle::AddCommandShipBattleFormation() -> void {
  NotBuilt("WorldVehicle::AddCommandShipBattleFormation");
}
auto WorldVehicle::AddCommandShipBattleBoss() -> void {
  NotBuilt("WorldVehicle::AddCommandShipBattleBoss");
}
auto WorldVehicle::AddCommandEnemyShipLeave(int32_t) -> void {
  NotBuilt("WorldVehicle::AddCommandEnemyShipLeave");
}
// Takes no argument and records nothing, so catching the exception and carrying on leaves no
// battle start behind.
auto WorldVehicle::AddCommandPirateBattleStart() -> void {
  NotBuilt("WorldVehicle::AddCommandPirateBattleStart");
}
auto WorldVehicle::AddCommandPirateShipPopup() -> void {
  NotBuilt("WorldVehicle::AddCommandPirateShipPopup");
}
auto WorldVehicle::AddCommandPirateNewBattle() -> void {
  NotBuilt("WorldVehicle::AddCommandPirateNewBattle");
}
auto WorldVehicle::AddCommandNetBattle() -> void { NotBuilt("WorldVehicle::AddCommandNetBattle"); }
// Nothing is written, not even a marker, so a reader of the stream has no sign that a vehicle was
// meant to be there.
auto WorldVehicle::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("WorldVehicle::Save"); }
// No WorldVehicle is returned, so code that would call LoadFinal on the result is not reached.
auto WorldVehicle::Load(Ptr<java::io::DataInputStream>) -> Ref<WorldVehicle> {
  NotBuilt("WorldVehicle::Load");
}
auto WorldVehicle::LoadFinal() -> void { NotBuilt("WorldVehicle::LoadFinal"); }
// Raises before looking at the array or the index, so an index outside the array is not noticed
// here.
auto WorldVehicle::RunCommand(const Array<int32_t>&, int32_t) -> ScriptStep {
  NotBuilt("WorldVehicle::RunCommand");
}

}  // namespace marrowtide::game
