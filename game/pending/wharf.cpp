// The Wharf operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/wharf.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Provides bodies for Wharf's operations so that its callers link, with each one raising
// NotBuiltException under its own name. The constructor raises too, so it leaves no Wharf behind,
// and a new expression that runs it frees its memory during unwinding. Create raises by itself,
// before any constructor is involved.
Wharf::Wharf() { NotBuilt("Wharf::Wharf"); }
auto Wharf::Create(int32_t) -> Ref<Wharf> { NotBuilt("Wharf::Create"); }
auto Wharf::GetCity() -> Ptr<data::City> { NotBuilt("Wharf::GetCity"); }
// The bool result never reaches the caller, so a loop that runs until Update returns a certain
// value ends through the exception.
auto Wharf::Update(int32_t) -> bool { NotBuilt("Wharf::Update"); }
auto Wharf::Control(int32_t) -> void { NotBuilt("Wharf::Control"); }
auto Wharf::Script(int32_t) -> bool { NotBuilt("Wharf::Script"); }
auto Wharf::ChangeState(int32_t) -> void { NotBuilt("Wharf::ChangeState"); }
auto Wharf::GetMoveSpeed() -> float { NotBuilt("Wharf::GetMoveSpeed"); }
auto Wharf::Move(float, float, float) -> bool { NotBuilt("Wharf::Move"); }
auto Wharf::RegistZSort(int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("Wharf::RegistZSort");
}
auto Wharf::AddCommandMove(int32_t, int32_t, int32_t, int32_t) -> void {
  NotBuilt("Wharf::AddCommandMove");
}
auto Wharf::AddCommandWait(int32_t) -> void { NotBuilt("Wharf::AddCommandWait"); }
auto Wharf::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("Wharf::Save"); }
auto Wharf::Load(Ptr<java::io::DataInputStream>) -> Ref<Wharf> { NotBuilt("Wharf::Load"); }
// The command array is not read, so an empty or malformed one gives the same exception as a good
// one.
auto Wharf::RunCommand(const Array<int32_t>&, int32_t) -> ScriptStep {
  NotBuilt("Wharf::RunCommand");
}

}  // namespace marrowtide::game
