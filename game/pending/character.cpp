// The bodies of what the rest of the game calls of the human crew members before they are built.

#include "game/model/actors/character.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using data::Skill;
using selka::tessel::ui::Graphics;

const Array<int32_t>& Character::friendMedalCost() { NotBuilt("Character::friendMedalCost"); }
Character::Character(Ptr<data::CharModel>, int32_t, bool) : Character() {
  NotBuilt("Character::Character");
}
void Character::CreateName() { NotBuilt("Character::CreateName"); }
Ptr<data::CharModel> Character::GetModel() { NotBuilt("Character::GetModel"); }
int32_t Character::GetModelID() { NotBuilt("Character::GetModelID"); }
String Character::GetName() { NotBuilt("Character::GetName"); }
String Character::GetAnotherName() { NotBuilt("Character::GetAnotherName"); }
Ptr<Job> Character::GetJob() { NotBuilt("Character::GetJob"); }
Ptr<Job> Character::GetBirthJob() { NotBuilt("Character::GetBirthJob"); }
String Character::GetJobName() { NotBuilt("Character::GetJobName"); }
String Character::GetJobExplain() { NotBuilt("Character::GetJobExplain"); }
int32_t Character::CheckJobChange(Ptr<Job>) { NotBuilt("Character::CheckJobChange"); }
bool Character::CheckExSkill(int32_t) { NotBuilt("Character::CheckExSkill"); }
bool Character::HaveExSkill() { NotBuilt("Character::HaveExSkill"); }
bool Character::CheckMoveExSkill(Ptr<EquipData>) { NotBuilt("Character::CheckMoveExSkill"); }
bool Character::CheckMoveExSkill(int32_t, Ptr<EquipData>) {
  NotBuilt("Character::CheckMoveExSkill");
}
bool Character::IsMonsterMaster() { NotBuilt("Character::IsMonsterMaster"); }
bool Character::IsCarpenter() { NotBuilt("Character::IsCarpenter"); }
bool Character::IsCannon() { NotBuilt("Character::IsCannon"); }
bool Character::CheckGoodChip(Ptr<map::ShipInChip>) { NotBuilt("Character::CheckGoodChip"); }
Ref<java::util::Vector<data::ShipInChipModel>> Character::GetGoodChips() {
  NotBuilt("Character::GetGoodChips");
}
Ptr<data::ShipInChipModel> Character::GetBedRoomModel() { NotBuilt("Character::GetBedRoomModel"); }
bool Character::CheckJobMaster(Ptr<Job>) { NotBuilt("Character::CheckJobMaster"); }
bool Character::IsMastedJob() { NotBuilt("Character::IsMastedJob"); }
bool Character::IsAllMasterJob() { NotBuilt("Character::IsAllMasterJob"); }
bool Character::IsJobLvMax() { NotBuilt("Character::IsJobLvMax"); }
void Character::AddJobMasterBonus(Ptr<Job>) { NotBuilt("Character::AddJobMasterBonus"); }
void Character::AddJobMasterBonus() { NotBuilt("Character::AddJobMasterBonus"); }
void Character::ExJobMaster() { NotBuilt("Character::ExJobMaster"); }
void Character::ExJobMaster(Ptr<Character>, int32_t, const Array<int32_t>&) {
  NotBuilt("Character::ExJobMaster");
}
int32_t Character::GetMasterJobPoint(float, bool) { NotBuilt("Character::GetMasterJobPoint"); }
int32_t Character::GetAllMasterJobPoint(int32_t, float, float, bool) {
  NotBuilt("Character::GetAllMasterJobPoint");
}
int32_t Character::GetSkillSize() { NotBuilt("Character::GetSkillSize"); }
Ptr<Skill> Character::GetSkill(int32_t) { NotBuilt("Character::GetSkill"); }
int32_t Character::GetSkillSlot(int32_t) { NotBuilt("Character::GetSkillSlot"); }
int32_t Character::GetSkillEmptySlot(int32_t) { NotBuilt("Character::GetSkillEmptySlot"); }
void Character::RemoveSkill(int32_t) { NotBuilt("Character::RemoveSkill"); }
void Character::ChangeSkill(Ptr<Skill>, int32_t) { NotBuilt("Character::ChangeSkill"); }
int32_t Character::CheckSkill(Ptr<Skill>, int32_t) { NotBuilt("Character::CheckSkill"); }
Ptr<Skill> Character::GetBaseSkill() { NotBuilt("Character::GetBaseSkill"); }
String Character::GetBaseSkillName() { NotBuilt("Character::GetBaseSkillName"); }
Ptr<Skill> Character::GetSetSkill(int32_t) { NotBuilt("Character::GetSetSkill"); }
BattleSkills Character::GetBattleSkill(bool) { NotBuilt("Character::GetBattleSkill"); }
bool Character::CheckLearnSKill() { NotBuilt("Character::CheckLearnSKill"); }
Ptr<EquipData> Character::GetEquip(int32_t) { NotBuilt("Character::GetEquip"); }
Ptr<EquipData> Character::GetEquipWeapon() { NotBuilt("Character::GetEquipWeapon"); }
void Character::Equip(int32_t, Ptr<EquipData>) { NotBuilt("Character::Equip"); }
bool Character::CheckEquip(Ptr<EquipData>) { NotBuilt("Character::CheckEquip"); }
bool Character::IsHeavyWeapon() { NotBuilt("Character::IsHeavyWeapon"); }
bool Character::IsHeavyGuard() { NotBuilt("Character::IsHeavyGuard"); }
bool Character::IsHeavyEquip() { NotBuilt("Character::IsHeavyEquip"); }
int32_t Character::GetHeavyFukidashi() { NotBuilt("Character::GetHeavyFukidashi"); }
void Character::ChoiceGoodEquip(int32_t) { NotBuilt("Character::ChoiceGoodEquip"); }
int32_t Character::GetStumbleGuard() { NotBuilt("Character::GetStumbleGuard"); }
int32_t Character::GetStumbleAttack() { NotBuilt("Character::GetStumbleAttack"); }
int32_t Character::GetAttackWeight() { NotBuilt("Character::GetAttackWeight"); }
int32_t Character::GetActionSpeed() { NotBuilt("Character::GetActionSpeed"); }
int32_t Character::GetParam(int32_t) { NotBuilt("Character::GetParam"); }
int32_t Character::GetParamPlane(int32_t) { NotBuilt("Character::GetParamPlane"); }
Array<int32_t> Character::GetParamPlane() { NotBuilt("Character::GetParamPlane"); }
void Character::AddExtPowerUp() { NotBuilt("Character::AddExtPowerUp"); }
void Character::DivParam() { NotBuilt("Character::DivParam"); }
int32_t Character::GetLvMax() { NotBuilt("Character::GetLvMax"); }
int32_t Character::GetLvExp(int32_t) { NotBuilt("Character::GetLvExp"); }
int32_t Character::GetExpLv() { NotBuilt("Character::GetExpLv"); }
int32_t Character::AddExp(int32_t) { NotBuilt("Character::AddExp"); }
int32_t Character::GetNextExpRatio() { NotBuilt("Character::GetNextExpRatio"); }
int32_t Character::GetNextExp() { NotBuilt("Character::GetNextExp"); }
int64_t Character::GetPrizeMoney() { NotBuilt("Character::GetPrizeMoney"); }
int64_t Character::GetPrizePrice() { NotBuilt("Character::GetPrizePrice"); }
int64_t Character::GetPrizeFriendPrice() { NotBuilt("Character::GetPrizeFriendPrice"); }
int32_t Character::GetFriendMedalCost() { NotBuilt("Character::GetFriendMedalCost"); }
int32_t Character::GetOldCrewCost() { NotBuilt("Character::GetOldCrewCost"); }
void Character::GoodBye() { NotBuilt("Character::GoodBye"); }
int32_t Character::GoodByePow() { NotBuilt("Character::GoodByePow"); }
int32_t Character::GetAnalyzePow() { NotBuilt("Character::GetAnalyzePow"); }
int32_t Character::GetAnalyzeNum() { NotBuilt("Character::GetAnalyzeNum"); }
int32_t Character::GetWorkPowMax() { NotBuilt("Character::GetWorkPowMax"); }
int32_t Character::GetHeightOff() { NotBuilt("Character::GetHeightOff"); }
void Character::Draw(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t) {
  NotBuilt("Character::Draw");
}
void Character::DrawMeal(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Character::DrawMeal");
}
void Character::DrawCapture(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t,
                            Ptr<Character>, int32_t) {
  NotBuilt("Character::DrawCapture");
}
void Character::DrawFull(Ptr<Graphics>, float, float, float, int32_t, int32_t, int32_t,
                         Ptr<Character>, int32_t) {
  NotBuilt("Character::DrawFull");
}
int32_t Character::GetMotionSebHead(bool, bool, int32_t) {
  NotBuilt("Character::GetMotionSebHead");
}
void Character::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Character::Save"); }
void Character::SaveTake(Ptr<java::io::DataOutputStream>) { NotBuilt("Character::SaveTake"); }
void Character::SaveRecord(Ptr<java::io::DataOutputStream>, bool) {
  NotBuilt("Character::SaveRecord");
}
void Character::Load(Ptr<java::io::DataInputStream>, Ptr<Human>) { NotBuilt("Character::Load"); }
void Character::PackSendData(Ptr<java::io::DataOutputStream>) {
  NotBuilt("Character::PackSendData");
}
void Character::UnPackReceiveData(Ptr<java::io::DataInputStream>) {
  NotBuilt("Character::UnPackReceiveData");
}

}  // namespace marrowtide::game
