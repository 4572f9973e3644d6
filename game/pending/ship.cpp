// The Ship operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/ship.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Defines the ship's creation, map access, movement, command queue, drawing and storage as bodies
// that raise through NotBuilt. Neither constructor yields a ship: bases and members built before
// the body are destroyed again, and the Ship destructor does not run. The command calls queue
// nothing, and no body here calls another, so the raised name is the one the caller used.
Ship::Ship() { NotBuilt("Ship::Ship"); }
Ship::Ship(int32_t) { NotBuilt("Ship::Ship"); }
// Raises before constructing anything, so the text says Ship::Create and not Ship::Ship.
auto Ship::Create(int32_t, int32_t, int32_t, int32_t) -> Ref<Ship> { NotBuilt("Ship::Create"); }
auto Ship::CreateBattleGroup() -> void { NotBuilt("Ship::CreateBattleGroup"); }
auto Ship::GetModel() -> Ptr<data::ShipData> { NotBuilt("Ship::GetModel"); }
auto Ship::IndexOf(Ptr<map::MapBase>) -> int32_t { NotBuilt("Ship::IndexOf"); }
auto Ship::GetMap(int32_t) -> Ptr<map::MapBase> { NotBuilt("Ship::GetMap"); }
auto Ship::UpdataMapInfo() -> void { NotBuilt("Ship::UpdataMapInfo"); }
auto Ship::SetShakeX(int32_t) -> void { NotBuilt("Ship::SetShakeX"); }
auto Ship::SetShakeY(int32_t) -> void { NotBuilt("Ship::SetShakeY"); }
// Position is a float, while the shake setters take ints.
auto Ship::GetX() -> float { NotBuilt("Ship::GetX"); }
auto Ship::GetY() -> float { NotBuilt("Ship::GetY"); }
auto Ship::GetSurfaceFrame() -> int32_t { NotBuilt("Ship::GetSurfaceFrame"); }
auto Ship::Update(int32_t) -> bool { NotBuilt("Ship::Update"); }
auto Ship::Control(int32_t) -> void { NotBuilt("Ship::Control"); }
auto Ship::Script(int32_t) -> bool { NotBuilt("Ship::Script"); }
auto Ship::ChangeState(int32_t) -> void { NotBuilt("Ship::ChangeState"); }
auto Ship::GetMoveSpeed() -> float { NotBuilt("Ship::GetMoveSpeed"); }
auto Ship::RegistZSort(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("Ship::RegistZSort");
}
auto Ship::DrawLadder(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) -> void {
  NotBuilt("Ship::DrawLadder");
}
auto Ship::HitCheckRough(int32_t, int32_t, bool) -> bool { NotBuilt("Ship::HitCheckRough"); }
auto Ship::GetForceMax() -> int32_t { NotBuilt("Ship::GetForceMax"); }
// The trailing return type is looked up in the scope of Ship, so a type nested in the class can be
// named there without a prefix.
auto Ship::GetEmptyRoomOne(Ptr<Human>) -> EmptyRoom { NotBuilt("Ship::GetEmptyRoomOne"); }
auto Ship::GetConnectPoint(int32_t) -> Array<int32_t> { NotBuilt("Ship::GetConnectPoint"); }
auto Ship::GetMyForce() -> Ref<java::util::Vector<BattleGroup>> { NotBuilt("Ship::GetMyForce"); }
// The three floats are not applied before the raise, so a caught exception leaves the position as
// it was.
auto Ship::Move(float, float, float) -> bool { NotBuilt("Ship::Move"); }
auto Ship::AddCommandMove(int32_t, int32_t, int32_t) -> void { NotBuilt("Ship::AddCommandMove"); }
auto Ship::AddCommandWait(int32_t) -> void { NotBuilt("Ship::AddCommandWait"); }
auto Ship::AddCommandLadder(int32_t) -> void { NotBuilt("Ship::AddCommandLadder"); }
auto Ship::AddCommandBattleEndCheck() -> void { NotBuilt("Ship::AddCommandBattleEndCheck"); }
auto Ship::AddCommandGroupState(int32_t) -> void { NotBuilt("Ship::AddCommandGroupState"); }
auto Ship::AddCommandFireCannon(int32_t) -> void { NotBuilt("Ship::AddCommandFireCannon"); }
auto Ship::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("Ship::Save"); }
// Hands back a Ref where Save returns nothing. On the raise the caller has no Ref at all, not an
// empty one, and the stream has not advanced.
auto Ship::Load(Ptr<java::io::DataInputStream>, Ptr<WorldVehicle>) -> Ref<Ship> {
  NotBuilt("Ship::Load");
}
auto Ship::LoadFinal() -> void { NotBuilt("Ship::LoadFinal"); }
// Takes an extra int after the command array, unlike the Human and Merchant handlers, and likewise
// raises before reading a word of it.
auto Ship::RunCommand(const Array<int32_t>&, int32_t) -> ScriptStep {
  NotBuilt("Ship::RunCommand");
}

}  // namespace marrowtide::game
