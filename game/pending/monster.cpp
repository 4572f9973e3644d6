// The bodies of what the rest of the game calls of the monsters before they are built.

#include "game/model/actors/monster.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using data::EnemyModel;
using data::Skill;
using selka::tessel::ui::Graphics;

// Defines the monster's stats, skills, levelling, evolution, drawing and storage as bodies that
// raise through NotBuilt. This constructor first delegates to Monster(), and once that has
// finished C++ counts the object as constructed, so the raise runs the Monster destructor as well.
// That destructor must therefore cope with a monster holding only what Monster() set, since the
// model and the two ints are not used.
Monster::Monster(Ptr<EnemyModel>, int32_t, int32_t) : Monster() { NotBuilt("Monster::Monster"); }
String Monster::GetJobName() { NotBuilt("Monster::GetJobName"); }
int32_t Monster::GetHeightOff() { NotBuilt("Monster::GetHeightOff"); }
int32_t Monster::GetParam(int32_t) { NotBuilt("Monster::GetParam"); }
int32_t Monster::GetParamPlane(int32_t) { NotBuilt("Monster::GetParamPlane"); }
// Returns an array, while the overload taking an int returns one value. Both raise the same text,
// so the stack is needed to tell them apart.
Array<int32_t> Monster::GetParamPlane() { NotBuilt("Monster::GetParamPlane"); }
// Raises before it changes a stat, so a caught exception leaves the parameters as they were.
void Monster::AdjustParam(int32_t, bool) { NotBuilt("Monster::AdjustParam"); }
void Monster::AddExtPowerUp() { NotBuilt("Monster::AddExtPowerUp"); }
void Monster::SetNightmareState() { NotBuilt("Monster::SetNightmareState"); }
int32_t Monster::GetActionSpeed() { NotBuilt("Monster::GetActionSpeed"); }
int32_t Monster::GetStumbleGuard() { NotBuilt("Monster::GetStumbleGuard"); }
int32_t Monster::GetStumbleAttack() { NotBuilt("Monster::GetStumbleAttack"); }
int32_t Monster::GetAttackWeight() { NotBuilt("Monster::GetAttackWeight"); }
int32_t Monster::GetAttackSebHead(int32_t) { NotBuilt("Monster::GetAttackSebHead"); }
Ptr<Skill> Monster::GetBaseSkill() { NotBuilt("Monster::GetBaseSkill"); }
Ptr<Skill> Monster::GetExtSkill() { NotBuilt("Monster::GetExtSkill"); }
Array<Ref<Skill>> Monster::GetSkillList() { NotBuilt("Monster::GetSkillList"); }
Ptr<Skill> Monster::GetSetSkill(int32_t) { NotBuilt("Monster::GetSetSkill"); }
BattleSkills Monster::GetBattleSkill(bool) { NotBuilt("Monster::GetBattleSkill"); }
String Monster::GetBaseSkillName() { NotBuilt("Monster::GetBaseSkillName"); }
int32_t Monster::GetLvMax() { NotBuilt("Monster::GetLvMax"); }
int32_t Monster::GetLvExp(int32_t) { NotBuilt("Monster::GetLvExp"); }
// The one-int GetLvExp does not pass its level on to this form; each raises for itself under the
// shared name.
int32_t Monster::GetLvExp(int32_t, Ptr<EnemyModel>, bool) { NotBuilt("Monster::GetLvExp"); }
int32_t Monster::GetExpLv() { NotBuilt("Monster::GetExpLv"); }
int32_t Monster::GetNextExpRatio() { NotBuilt("Monster::GetNextExpRatio"); }
int32_t Monster::GetNextExp() { NotBuilt("Monster::GetNextExp"); }
// The amount is not added before the raise, so a retry after a catch cannot count the same
// experience twice.
int32_t Monster::AddExp(int32_t) { NotBuilt("Monster::AddExp"); }
int32_t Monster::GetOldLvExp(int32_t) { NotBuilt("Monster::GetOldLvExp"); }
bool Monster::CheckEvolutionLv() { NotBuilt("Monster::CheckEvolutionLv"); }
int32_t Monster::GetEvolutionID() { NotBuilt("Monster::GetEvolutionID"); }
void Monster::Evolution() { NotBuilt("Monster::Evolution"); }
// A separate entry from Evolution, one letter pair apart in the raised text, so read the name to
// its end.
void Monster::Evolutioned() { NotBuilt("Monster::Evolutioned"); }
bool Monster::IsFinalEvoEnable() { NotBuilt("Monster::IsFinalEvoEnable"); }
int32_t Monster::GetSortieCost() { NotBuilt("Monster::GetSortieCost"); }
bool Monster::CheckSortie() { NotBuilt("Monster::CheckSortie"); }
int32_t Monster::GetSalePrice() { NotBuilt("Monster::GetSalePrice"); }
void Monster::GoodBye() { NotBuilt("Monster::GoodBye"); }
// Returns an int where GoodBye returns nothing; neither calls the other.
int32_t Monster::GoodByePow() { NotBuilt("Monster::GoodByePow"); }
int32_t Monster::GetAnalyzePow() { NotBuilt("Monster::GetAnalyzePow"); }
int32_t Monster::GetAnalyzeNum() { NotBuilt("Monster::GetAnalyzeNum"); }
int32_t Monster::GetWorkPowMax() { NotBuilt("Monster::GetWorkPowMax"); }
void Monster::CampaignCount() { NotBuilt("Monster::CampaignCount"); }
void Monster::Draw(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t) {
  NotBuilt("Monster::Draw");
}
void Monster::DrawMeal(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Monster::DrawMeal");
}
// The Crew handle comes last, after the ints, and is not dereferenced, so a null one raises just
// the same.
void Monster::DrawCapture(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t,
                          Ptr<Crew>) {
  NotBuilt("Monster::DrawCapture");
}
void Monster::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Monster::Save"); }
// Unlike Save, this also takes a Human. Neither argument is touched, so the stream does not
// advance and the Human is unchanged.
void Monster::Load(Ptr<java::io::DataInputStream>, Ptr<Human>) { NotBuilt("Monster::Load"); }
void Monster::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Monster::LoadTakeData"); }
void Monster::LoadRecord(Ptr<java::io::DataInputStream>, int32_t) {
  NotBuilt("Monster::LoadRecord");
}
// Writes no bytes before raising, so the stream gains no partial record from this call.
void Monster::PackSendData(Ptr<java::io::DataOutputStream>) { NotBuilt("Monster::PackSendData"); }
void Monster::UnPackReceiveData(Ptr<java::io::DataInputStream>) {
  NotBuilt("Monster::UnPackReceiveData");
}

}  // namespace marrowtide::game
