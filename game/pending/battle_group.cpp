// The bodies of what the rest of the game calls of the deck battle groups
// before it is built.

#include "game/model/battle/battle_group.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Gives the deck battle group's script, movement, command, drawing and save calls a definition, so
// that code calling them links. Each body hands its own qualified name to NotBuilt and does
// nothing else, which means no member is read or changed before the call stops. Control leaves by
// an exception, and so do the others. The bodies with a return type have no return statement,
// which is valid C++ only as long as NotBuilt does not come back to its caller.
void BattleGroup::Control(int32_t) { NotBuilt("BattleGroup::Control"); }
bool BattleGroup::Update(int32_t) { NotBuilt("BattleGroup::Update"); }
bool BattleGroup::Script(int32_t) { NotBuilt("BattleGroup::Script"); }
void BattleGroup::ChangeState(int32_t) { NotBuilt("BattleGroup::ChangeState"); }
float BattleGroup::GetMoveSpeed() { NotBuilt("BattleGroup::GetMoveSpeed"); }
float BattleGroup::GetRapid() { NotBuilt("BattleGroup::GetRapid"); }
bool BattleGroup::SetTarget(Ptr<java::util::Vector<TargetInfo>>) {
  NotBuilt("BattleGroup::SetTarget");
}
// This overload and the one below hand NotBuilt the same text, so the name alone does not tell
// which was reached; the argument list at the call site does.
void BattleGroup::CheckGroupDirInfo(Ptr<BattleGroup>, Array<int8_t>) {
  NotBuilt("BattleGroup::CheckGroupDirInfo");
}
void BattleGroup::CheckGroupDirInfo(Array<int8_t>) { NotBuilt("BattleGroup::CheckGroupDirInfo"); }
Array<int32_t> BattleGroup::MoveStart(int32_t, int32_t, float, int32_t, bool) {
  NotBuilt("BattleGroup::MoveStart");
}
void BattleGroup::AddMoveCommand(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("BattleGroup::AddMoveCommand");
}
// A caller that tests this bool gets neither true nor false: both of its branches are skipped and
// the exception travels up to the nearest handler.
bool BattleGroup::Move(float, float, float) { NotBuilt("BattleGroup::Move"); }
void BattleGroup::AddCommandDelayMove(int32_t, int32_t, int32_t) {
  NotBuilt("BattleGroup::AddCommandDelayMove");
}
void BattleGroup::AddCommandDelayMoveStep(int32_t, int32_t, int32_t) {
  NotBuilt("BattleGroup::AddCommandDelayMoveStep");
}
void BattleGroup::AddCommandMoveRoute(int32_t, int32_t, bool) {
  NotBuilt("BattleGroup::AddCommandMoveRoute");
}
// The array is bound by const reference and may be a temporary of the caller, so a body that
// queues the route must not keep the reference itself past the call.
void BattleGroup::AddCommandMoveRoute(const Array<int32_t>&, bool) {
  NotBuilt("BattleGroup::AddCommandMoveRoute");
}
void BattleGroup::AddCommandMoveEnd(bool) { NotBuilt("BattleGroup::AddCommandMoveEnd"); }
void BattleGroup::AddCommandSetDir(int32_t) { NotBuilt("BattleGroup::AddCommandSetDir"); }
void BattleGroup::AddCommandState(int32_t) { NotBuilt("BattleGroup::AddCommandState"); }
void BattleGroup::AddCommandWait(int32_t) { NotBuilt("BattleGroup::AddCommandWait"); }
void BattleGroup::AddCommandChangeMap(int32_t, int32_t, int32_t) {
  NotBuilt("BattleGroup::AddCommandChangeMap");
}
void BattleGroup::AddCommandChangeMap(const Array<int32_t>&) {
  NotBuilt("BattleGroup::AddCommandChangeMap");
}
void BattleGroup::AddCommandMove(int32_t, int32_t) { NotBuilt("BattleGroup::AddCommandMove"); }
void BattleGroup::AddCommandGoPost(int32_t) { NotBuilt("BattleGroup::AddCommandGoPost"); }
void BattleGroup::AddCommandSetTargetDir(int32_t) {
  NotBuilt("BattleGroup::AddCommandSetTargetDir");
}
void BattleGroup::AddCommandFireCannon() { NotBuilt("BattleGroup::AddCommandFireCannon"); }
void BattleGroup::AddCommandStartBattle() { NotBuilt("BattleGroup::AddCommandStartBattle"); }
void BattleGroup::AddCommandLineChange() { NotBuilt("BattleGroup::AddCommandLineChange"); }
void BattleGroup::AddCommandMoveStopCheck() { NotBuilt("BattleGroup::AddCommandMoveStopCheck"); }
void BattleGroup::AddCommandEscape() { NotBuilt("BattleGroup::AddCommandEscape"); }
void BattleGroup::InsertCommanEscape() { NotBuilt("BattleGroup::InsertCommanEscape"); }
void BattleGroup::AddCommandSetupWait() { NotBuilt("BattleGroup::AddCommandSetupWait"); }
void BattleGroup::RegistZSort(int32_t, int32_t) { NotBuilt("BattleGroup::RegistZSort"); }
void BattleGroup::DrawOpt(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("BattleGroup::DrawOpt");
}
// Nothing is written here before the exception, but whatever the caller already wrote stays in the
// stream, so a save that reaches a group leaves a partial record behind.
void BattleGroup::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("BattleGroup::Save"); }
void BattleGroup::Load(Ptr<java::io::DataInputStream>) { NotBuilt("BattleGroup::Load"); }
void BattleGroup::LoadFinal() { NotBuilt("BattleGroup::LoadFinal"); }
ScriptStep BattleGroup::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("BattleGroup::RunCommand");
}

}  // namespace marrowtide::game
