// The bodies of what the rest of the game calls of the deck fighters before it
// is built.

#include "game/model/battle/deck_fighter.h"
#include "library/core/exception.h"

namespace marrowtide::game {

DeckFighter::DeckFighter(int32_t, Ptr<Human>) : FighterBase(GROUP_TYPE_NONE, nullptr) {
  NotBuilt("DeckFighter::DeckFighter");
}
Ref<DeckFighter> DeckFighter::CreatePlayer(Ptr<BattleGroup>, Ptr<Human>) {
  NotBuilt("DeckFighter::CreatePlayer");
}
Ref<DeckFighter> DeckFighter::CreateEnemy(Ptr<BattleGroup>, int32_t, int32_t, int32_t) {
  NotBuilt("DeckFighter::CreateEnemy");
}
void DeckFighter::CreateCaptureCrew(Ptr<DeckFighter::ItemList>, Ptr<Crew>, int32_t, int32_t) {
  NotBuilt("DeckFighter::CreateCaptureCrew");
}
void DeckFighter::CreateAnalyzeItem(Ptr<DeckFighter::ItemList>, int32_t, int32_t, int32_t,
                                    int32_t) {
  NotBuilt("DeckFighter::CreateAnalyzeItem");
}
void DeckFighter::CreateMiniItem(Ptr<DeckFighter::ItemList>, int32_t, int32_t, int32_t) {
  NotBuilt("DeckFighter::CreateMiniItem");
}
bool DeckFighter::Update(int32_t, bool, Ptr<BattleGroup>, bool, bool) {
  NotBuilt("DeckFighter::Update");
}
bool DeckFighter::Update(int32_t) { NotBuilt("DeckFighter::Update"); }
bool DeckFighter::Script(int32_t, Ptr<BattleGroup>, bool, bool) { NotBuilt("DeckFighter::Script"); }
bool DeckFighter::Script(int32_t) { NotBuilt("DeckFighter::Script"); }
void DeckFighter::Control(int32_t) { NotBuilt("DeckFighter::Control"); }
void DeckFighter::ChangeState(int32_t) { NotBuilt("DeckFighter::ChangeState"); }
Ptr<data::Skill> DeckFighter::ThinkSkill(bool) { NotBuilt("DeckFighter::ThinkSkill"); }
void DeckFighter::AddCommandMove(int32_t, int32_t, int32_t) {
  NotBuilt("DeckFighter::AddCommandMove");
}
void DeckFighter::AddCommandWait(int32_t) { NotBuilt("DeckFighter::AddCommandWait"); }
void DeckFighter::AddCommandDir(int32_t) { NotBuilt("DeckFighter::AddCommandDir"); }
void DeckFighter::AddCommandDelayMove(int32_t, int32_t, int32_t) {
  NotBuilt("DeckFighter::AddCommandDelayMove");
}
void DeckFighter::AddCommandAttack(int32_t) { NotBuilt("DeckFighter::AddCommandAttack"); }
void DeckFighter::AddCommandAction(int32_t) { NotBuilt("DeckFighter::AddCommandAction"); }
void DeckFighter::AddCommandDeadEffect(int32_t, int32_t) {
  NotBuilt("DeckFighter::AddCommandDeadEffect");
}
void DeckFighter::AddCommandIsDead(int32_t, int8_t) { NotBuilt("DeckFighter::AddCommandIsDead"); }
void DeckFighter::AddCommandMagic(int32_t) { NotBuilt("DeckFighter::AddCommandMagic"); }
void DeckFighter::AddCommandNoActWait() { NotBuilt("DeckFighter::AddCommandNoActWait"); }
void DeckFighter::InsertCommandStan() { NotBuilt("DeckFighter::InsertCommandStan"); }
void DeckFighter::InsertCommandStan(int32_t) { NotBuilt("DeckFighter::InsertCommandStan"); }
void DeckFighter::InsertCommandGuard() { NotBuilt("DeckFighter::InsertCommandGuard"); }
int32_t DeckFighter::StanScrID() { NotBuilt("DeckFighter::StanScrID"); }
float DeckFighter::GetMoveSpeed() { NotBuilt("DeckFighter::GetMoveSpeed"); }
bool DeckFighter::Move(float, float, float) { NotBuilt("DeckFighter::Move"); }
bool DeckFighter::IsMove() { NotBuilt("DeckFighter::IsMove"); }
int32_t DeckFighter::GetParam(int32_t) { NotBuilt("DeckFighter::GetParam"); }
bool DeckFighter::IsBackLine() { NotBuilt("DeckFighter::IsBackLine"); }
bool DeckFighter::IsFrontLine() { NotBuilt("DeckFighter::IsFrontLine"); }
void DeckFighter::AddKonwExp(int32_t) { NotBuilt("DeckFighter::AddKonwExp"); }
Array<int32_t> DeckFighter::GetDeadPos() { NotBuilt("DeckFighter::GetDeadPos"); }
void DeckFighter::DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageNormal");
}
void DeckFighter::DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageDouble");
}
void DeckFighter::DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageFront");
}
void DeckFighter::DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageAll");
}
int32_t DeckFighter::CaptureRatio(Ptr<FighterBase>) { NotBuilt("DeckFighter::CaptureRatio"); }
void DeckFighter::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("DeckFighter::Draw");
}
void DeckFighter::RegistZSort(int32_t, int32_t) { NotBuilt("DeckFighter::RegistZSort"); }
DeckFighter::DrawPos DeckFighter::GetDrawPos() { NotBuilt("DeckFighter::GetDrawPos"); }
DeckFighter::DrawInfo DeckFighter::GetDrawInfo() { NotBuilt("DeckFighter::GetDrawInfo"); }
DeckFighter::Height DeckFighter::GetHeight() { NotBuilt("DeckFighter::GetHeight"); }
Ptr<map::DeckChip> DeckFighter::GetUnderChip(int32_t, int32_t) {
  NotBuilt("DeckFighter::GetUnderChip");
}
void DeckFighter::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("DeckFighter::Save"); }
void DeckFighter::Load(Ptr<BattleGroup>, Ptr<java::io::DataInputStream>) {
  NotBuilt("DeckFighter::Load");
}
void DeckFighter::LoadFinal() { NotBuilt("DeckFighter::LoadFinal"); }
ScriptStep DeckFighter::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("DeckFighter::RunCommand");
}
void DeckFighter::_createItem(Ptr<DeckFighter::ItemList>, Ptr<Crew>, int32_t, int32_t, int32_t,
                              int32_t, int32_t) {
  NotBuilt("DeckFighter::_createItem");
}

}  // namespace marrowtide::game
