// The bodies of what the rest of the game calls of the field fighters before it
// is built.

#include "game/model/battle/search_fighter.h"
#include "library/core/exception.h"

namespace marrowtide::game {

SearchFighter::SearchFighter() : FighterBase(GROUP_TYPE_NONE, nullptr) {
  NotBuilt("SearchFighter::SearchFighter");
}
SearchFighter::SearchFighter(Ptr<Human>, Ptr<FieldBase>, int32_t)
    : FighterBase(GROUP_TYPE_NONE, nullptr) {
  NotBuilt("SearchFighter::SearchFighter");
}
Ref<SearchFighter> SearchFighter::CreateEnemy(Ptr<FieldBase>, int32_t, int32_t, int32_t) {
  NotBuilt("SearchFighter::CreateEnemy");
}
Ref<SearchFighter> SearchFighter::CreateNetFighter(Ptr<FieldBase>, Ptr<Crew>, int32_t) {
  NotBuilt("SearchFighter::CreateNetFighter");
}
bool SearchFighter::Update(int32_t, Ptr<SearchFighter::FighterList>,
                           Ptr<SearchFighter::FighterList>, bool) {
  NotBuilt("SearchFighter::Update");
}
bool SearchFighter::Script(int32_t, Ptr<SearchFighter::FighterList>,
                           Ptr<SearchFighter::FighterList>, bool) {
  NotBuilt("SearchFighter::Script");
}
bool SearchFighter::Update(int32_t) { NotBuilt("SearchFighter::Update"); }
bool SearchFighter::Script(int32_t) { NotBuilt("SearchFighter::Script"); }
void SearchFighter::Control(int32_t) { NotBuilt("SearchFighter::Control"); }
void SearchFighter::ChangeState(int32_t) { NotBuilt("SearchFighter::ChangeState"); }
Ptr<data::Skill> SearchFighter::ThinkSkill() { NotBuilt("SearchFighter::ThinkSkill"); }
int32_t SearchFighter::GetParam(int32_t) { NotBuilt("SearchFighter::GetParam"); }
Ptr<data::Cheer> SearchFighter::CheckMoveBattleCommand(int32_t, int32_t) {
  NotBuilt("SearchFighter::CheckMoveBattleCommand");
}
int32_t SearchFighter::GetCheerHitRatio() { NotBuilt("SearchFighter::GetCheerHitRatio"); }
float SearchFighter::GetMoveSpeed() { NotBuilt("SearchFighter::GetMoveSpeed"); }
bool SearchFighter::IsCannon() { NotBuilt("SearchFighter::IsCannon"); }
Ptr<data::Cannon> SearchFighter::GetCannon() { NotBuilt("SearchFighter::GetCannon"); }
bool SearchFighter::IsFrontLine() { NotBuilt("SearchFighter::IsFrontLine"); }
bool SearchFighter::IsBackLine() { NotBuilt("SearchFighter::IsBackLine"); }
int32_t SearchFighter::StanScrID() { NotBuilt("SearchFighter::StanScrID"); }
int32_t SearchFighter::GetSortkRange() { NotBuilt("SearchFighter::GetSortkRange"); }
void SearchFighter::AddCommandMove(int32_t, int32_t) { NotBuilt("SearchFighter::AddCommandMove"); }
void SearchFighter::InsertCommandMove(int32_t, int32_t, int32_t) {
  NotBuilt("SearchFighter::InsertCommandMove");
}
void SearchFighter::AddCommandAction(int32_t) { NotBuilt("SearchFighter::AddCommandAction"); }
void SearchFighter::AddCommandAttack(int32_t) { NotBuilt("SearchFighter::AddCommandAttack"); }
void SearchFighter::InsertCommandStan() { NotBuilt("SearchFighter::InsertCommandStan"); }
void SearchFighter::InsertCommandStan(int32_t) { NotBuilt("SearchFighter::InsertCommandStan"); }
void SearchFighter::AddCommandIsDead(int32_t, int8_t) {
  NotBuilt("SearchFighter::AddCommandIsDead");
}
void SearchFighter::AddCommandDeadEffect(int32_t, int32_t) {
  NotBuilt("SearchFighter::AddCommandDeadEffect");
}
void SearchFighter::AddCommandMagic(int32_t) { NotBuilt("SearchFighter::AddCommandMagic"); }
void SearchFighter::AddCommandNoActWait() { NotBuilt("SearchFighter::AddCommandNoActWait"); }
void SearchFighter::InsertCommandGuard() { NotBuilt("SearchFighter::InsertCommandGuard"); }
void SearchFighter::AddCommandJoy() { NotBuilt("SearchFighter::AddCommandJoy"); }
void SearchFighter::AddCommandCannonWait() { NotBuilt("SearchFighter::AddCommandCannonWait"); }
void SearchFighter::AddCommandCannonFire() { NotBuilt("SearchFighter::AddCommandCannonFire"); }
void SearchFighter::InsertCommandCommandEffect(bool, bool) {
  NotBuilt("SearchFighter::InsertCommandCommandEffect");
}
void SearchFighter::DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageNormal");
}
void SearchFighter::DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageDouble");
}
void SearchFighter::DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageFront");
}
void SearchFighter::DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageAll");
}
int32_t SearchFighter::CaptureRatio(Ptr<FighterBase>) { NotBuilt("SearchFighter::CaptureRatio"); }
void SearchFighter::AddKonwExp(int32_t) { NotBuilt("SearchFighter::AddKonwExp"); }
void SearchFighter::RegistZSort(int32_t, int32_t) { NotBuilt("SearchFighter::RegistZSort"); }
Array<int32_t> SearchFighter::GetDrawInfo() { NotBuilt("SearchFighter::GetDrawInfo"); }
void SearchFighter::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SearchFighter::Draw");
}
void SearchFighter::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("SearchFighter::Save"); }
void SearchFighter::Load(Ptr<java::io::DataInputStream>, Ptr<FieldBase>) {
  NotBuilt("SearchFighter::Load");
}
void SearchFighter::LoadFinal() { NotBuilt("SearchFighter::LoadFinal"); }
ScriptStep SearchFighter::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("SearchFighter::RunCommand");
}

}  // namespace marrowtide::game
