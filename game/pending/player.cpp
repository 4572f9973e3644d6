// The bodies of what the rest of the game calls of the player before it is built.

#include "game/model/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using FarmEntry = Player::FarmEntry;

bool Player::IsWhistleMode() { NotBuilt("Player::IsWhistleMode"); }
void Player::AddResearchPoint(int32_t, int32_t, int32_t) { NotBuilt("Player::AddResearchPoint"); }
int32_t Player::GetResearchPoint(int32_t) { NotBuilt("Player::GetResearchPoint"); }
int32_t Player::GetResearchPointMax(int32_t) { NotBuilt("Player::GetResearchPointMax"); }
int32_t Player::GetResearchPointRatio(int32_t) { NotBuilt("Player::GetResearchPointRatio"); }
void Player::AddMedal(int32_t, int32_t) { NotBuilt("Player::AddMedal"); }
int32_t Player::GetMedalNum() { NotBuilt("Player::GetMedalNum"); }
void Player::AddConsumeMedal(int32_t, int32_t) { NotBuilt("Player::AddConsumeMedal"); }
void Player::AddSelkaPoint(int32_t) { NotBuilt("Player::AddSelkaPoint"); }
int32_t Player::GetSelkaPoint() { NotBuilt("Player::GetSelkaPoint"); }
bool Player::CheckMedalItemType(int32_t) { NotBuilt("Player::CheckMedalItemType"); }
bool Player::IsForceFreeEdit() { NotBuilt("Player::IsForceFreeEdit"); }
bool Player::CheerBattleEnable() { NotBuilt("Player::CheerBattleEnable"); }
bool Player::IsCheerBattle() { NotBuilt("Player::IsCheerBattle"); }
int32_t Player::GetAnalysisUp() { NotBuilt("Player::GetAnalysisUp"); }
String Player::GetLowCostText(int32_t) { NotBuilt("Player::GetLowCostText"); }
Ref<form::SubForm> Player::CreateLowMedalDialog() { NotBuilt("Player::CreateLowMedalDialog"); }
Ref<form::SubForm> Player::CreateLowCostDialog(int32_t, int32_t) {
  NotBuilt("Player::CreateLowCostDialog");
}
void Player::SetStaminaRank(int32_t) { NotBuilt("Player::SetStaminaRank"); }
Ptr<java::util::Vector<java::util::Vector<Human>>> Player::GetForce() {
  NotBuilt("Player::GetForce");
}
int32_t Player::GetForceMax() { NotBuilt("Player::GetForceMax"); }
int32_t Player::AddForce(int32_t, Ptr<Human>) { NotBuilt("Player::AddForce"); }
void Player::RemoveForce(Ptr<Human>) { NotBuilt("Player::RemoveForce"); }
int32_t Player::GetEffectiveForceNum() { NotBuilt("Player::GetEffectiveForceNum"); }
int32_t Player::GetUnbelongedMember(bool) { NotBuilt("Player::GetUnbelongedMember"); }
int32_t Player::GetCrewNum() { NotBuilt("Player::GetCrewNum"); }
int32_t Player::GetCrewMax() { NotBuilt("Player::GetCrewMax"); }
bool Player::IsCrewAddCheck() { NotBuilt("Player::IsCrewAddCheck"); }
void Player::AddWharfCrew(Ptr<Crew>) { NotBuilt("Player::AddWharfCrew"); }
void Player::SetMyRoom(Ptr<Human>, bool) { NotBuilt("Player::SetMyRoom"); }
int32_t Player::GetForceState(int32_t) { NotBuilt("Player::GetForceState"); }
String Player::GetForceStateStr(int32_t) { NotBuilt("Player::GetForceStateStr"); }
bool Player::IsEventBattle() { NotBuilt("Player::IsEventBattle"); }
String Player::GetMonsterStateStr() { NotBuilt("Player::GetMonsterStateStr"); }
Ptr<data::Cannon> Player::GetCannon() { NotBuilt("Player::GetCannon"); }
void Player::AddBattleForce(int32_t, Ptr<BattleGroup>) { NotBuilt("Player::AddBattleForce"); }
int32_t Player::GetDeckBattleForceNum(int32_t) { NotBuilt("Player::GetDeckBattleForceNum"); }
void Player::RemoveBattleGroup(Ptr<java::util::Vector<Human>>) {
  NotBuilt("Player::RemoveBattleGroup");
}
void Player::RemoveBattleGroupProcess(Ptr<BattleGroup>, Ptr<Human>, int32_t) {
  NotBuilt("Player::RemoveBattleGroupProcess");
}
void Player::RemoveAllBattleForce(int32_t) { NotBuilt("Player::RemoveAllBattleForce"); }
Ptr<java::util::Vector<data::Cheer>> Player::GetCheerCommand() {
  NotBuilt("Player::GetCheerCommand");
}
void Player::SaveCheerCommand(Ptr<java::io::DataOutputStream>) {
  NotBuilt("Player::SaveCheerCommand");
}
void Player::LoadCheerCommand(const Array<int8_t>&) { NotBuilt("Player::LoadCheerCommand"); }
void Player::SaveOldCrews(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveOldCrews"); }
void Player::LoadOldCrews(const Array<int8_t>&) { NotBuilt("Player::LoadOldCrews"); }
int32_t Player::GetBattleForceLineNum() { NotBuilt("Player::GetBattleForceLineNum"); }
Ref<java::util::Vector<Human>> Player::GetSearceForce(bool) { NotBuilt("Player::GetSearceForce"); }
void Player::AddSearceForceNum() { NotBuilt("Player::AddSearceForceNum"); }
void Player::GoSearchArea(int32_t) { NotBuilt("Player::GoSearchArea"); }
void Player::GoSearch() { NotBuilt("Player::GoSearch"); }
Ptr<data::CourseData> Player::GetSearchCourse() { NotBuilt("Player::GetSearchCourse"); }
void Player::ProSearch() { NotBuilt("Player::ProSearch"); }
Ref<java::util::Vector<Human>> Player::GetQuestForce(bool, bool) {
  NotBuilt("Player::GetQuestForce");
}
Ref<form::SubForm> Player::CheckChangeEventArea() { NotBuilt("Player::CheckChangeEventArea"); }
bool Player::IsSurvey() { NotBuilt("Player::IsSurvey"); }
int32_t Player::GetBattleHeight() { NotBuilt("Player::GetBattleHeight"); }
bool Player::DrawSearch(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSearch");
}
bool Player::DrawSailing(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSailing");
}
void Player::AddReserveCasketNormal(const Array<int32_t>&) {
  NotBuilt("Player::AddReserveCasketNormal");
}
void Player::AddReserveCasketBattle(const Array<Ref<Object>>&) {
  NotBuilt("Player::AddReserveCasketBattle");
}
void Player::AddReserveCasketEgg(Ptr<Egg>) { NotBuilt("Player::AddReserveCasketEgg"); }
void Player::RemoveReserveCasket() { NotBuilt("Player::RemoveReserveCasket"); }
bool Player::ProReserveCasket(const Array<int32_t>&, int32_t, Ptr<java::util::Vector<Crew>>) {
  NotBuilt("Player::ProReserveCasket");
}
void Player::DrawReserveCasket(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t,
                               const Array<int32_t>&) {
  NotBuilt("Player::DrawReserveCasket");
}
void Player::DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawGetCasketBox");
}
void Player::DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                              int32_t) {
  NotBuilt("Player::DrawGetCasketBox");
}
bool Player::AddAnalyzeItem(int32_t, int32_t) { NotBuilt("Player::AddAnalyzeItem"); }
bool Player::AddAnalyzeItem(int32_t, int32_t, int32_t) { NotBuilt("Player::AddAnalyzeItem"); }
bool Player::AddWarehouseEgg(Ptr<Egg>) { NotBuilt("Player::AddWarehouseEgg"); }
int32_t Player::GetWarehouseItemNum() { NotBuilt("Player::GetWarehouseItemNum"); }
int32_t Player::GetWarehouseAnalyzeNum() { NotBuilt("Player::GetWarehouseAnalyzeNum"); }
int32_t Player::GetWarehouseEggNum() { NotBuilt("Player::GetWarehouseEggNum"); }
bool Player::IsWarehouseMax() { NotBuilt("Player::IsWarehouseMax"); }
int32_t Player::GetPrisonCrewNum() { NotBuilt("Player::GetPrisonCrewNum"); }
bool Player::IsPrisonMax() { NotBuilt("Player::IsPrisonMax"); }
int32_t Player::GetItemMaxNum() { NotBuilt("Player::GetItemMaxNum"); }
int32_t Player::GetEquipMaxNum() { NotBuilt("Player::GetEquipMaxNum"); }
int32_t Player::GetFarmMax() { NotBuilt("Player::GetFarmMax"); }
bool Player::IsFarmSizeMax() { NotBuilt("Player::IsFarmSizeMax"); }
void Player::AddFarmSizeMax() { NotBuilt("Player::AddFarmSizeMax"); }
int32_t Player::GetTakeFarmMax() { NotBuilt("Player::GetTakeFarmMax"); }
void Player::SetTakeFarmMax(int32_t) { NotBuilt("Player::SetTakeFarmMax"); }
bool Player::IsAddFarmMonster() { NotBuilt("Player::IsAddFarmMonster"); }
void Player::AddFarmMonster(Ptr<Object>) { NotBuilt("Player::AddFarmMonster"); }
void Player::AddFarmMonster(Ptr<Object>, int32_t) { NotBuilt("Player::AddFarmMonster"); }
Ptr<FarmEntry> Player::GetFarmMonster(int32_t) { NotBuilt("Player::GetFarmMonster"); }
void Player::RemoveFarmMonster(int32_t) { NotBuilt("Player::RemoveFarmMonster"); }
void Player::ChangeFarmMonster(int32_t, int32_t) { NotBuilt("Player::ChangeFarmMonster"); }
Ref<java::util::Vector<FarmEntry>> Player::GetFarmMonsters(int32_t, int32_t) {
  NotBuilt("Player::GetFarmMonsters");
}
int32_t Player::GetFarmMonsterNum(Ptr<Crew>) { NotBuilt("Player::GetFarmMonsterNum"); }
bool Player::IsMonsterEnable() { NotBuilt("Player::IsMonsterEnable"); }
int32_t Player::GetKeepMonsterMax() { NotBuilt("Player::GetKeepMonsterMax"); }
int32_t Player::GetBattleMonsterMax() { NotBuilt("Player::GetBattleMonsterMax"); }
int32_t Player::GetKeepMonsterNum() { NotBuilt("Player::GetKeepMonsterNum"); }
int32_t Player::GetBattleMonsterNum() { NotBuilt("Player::GetBattleMonsterNum"); }
bool Player::CheckBattleMonsterAdd(int32_t) { NotBuilt("Player::CheckBattleMonsterAdd"); }
void Player::InitLotteryState() { NotBuilt("Player::InitLotteryState"); }
void Player::SaveLottery(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveLottery"); }
void Player::LoadLottery(const Array<int8_t>&) { NotBuilt("Player::LoadLottery"); }
Ptr<map::MapBase> Player::GetCurrentMap() { NotBuilt("Player::GetCurrentMap"); }
String Player::GetStoreyName() { NotBuilt("Player::GetStoreyName"); }
void Player::ChangeShipStorey(bool) { NotBuilt("Player::ChangeShipStorey"); }
void Player::SetShipStorey(int32_t) { NotBuilt("Player::SetShipStorey"); }
Array<int32_t> Player::GetCursor() { NotBuilt("Player::GetCursor"); }
void Player::SetCursor(int32_t, int32_t) { NotBuilt("Player::SetCursor"); }
Ptr<data::Land> Player::GetCountry() { NotBuilt("Player::GetCountry"); }
Ptr<map::LandMap> Player::GetLandMap() { NotBuilt("Player::GetLandMap"); }
void Player::ChangeCountry(int32_t) { NotBuilt("Player::ChangeCountry"); }
void Player::UpdataMapInfo() { NotBuilt("Player::UpdataMapInfo"); }
void Player::UpdateWharfShopLv() { NotBuilt("Player::UpdateWharfShopLv"); }
Array<int32_t> Player::MapIndexOf(Ptr<map::MapBase>) { NotBuilt("Player::MapIndexOf"); }
Ptr<map::MapBase> Player::GetMap(int32_t, int32_t, int32_t) { NotBuilt("Player::GetMap"); }
Ptr<Ship> Player::GetDeckParentShip(float, float) { NotBuilt("Player::GetDeckParentShip"); }
Ptr<map::DeckChip> Player::GetDeckChip(float, float) { NotBuilt("Player::GetDeckChip"); }
int32_t Player::GetDeckDepth(float, float) { NotBuilt("Player::GetDeckDepth"); }
Ptr<map::ShipInChip> Player::GetShipInChip(int32_t, int32_t, int32_t) {
  NotBuilt("Player::GetShipInChip");
}
int32_t Player::GetSmithCountLv() { NotBuilt("Player::GetSmithCountLv"); }
void Player::AddSmithCountExp() { NotBuilt("Player::AddSmithCountExp"); }
bool Player::IsExtSmith() { NotBuilt("Player::IsExtSmith"); }
int32_t Player::GetWorldPow() { NotBuilt("Player::GetWorldPow"); }
int32_t Player::GetTotalQuestScore() { NotBuilt("Player::GetTotalQuestScore"); }
void Player::DrawMyKingWait(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawMyKingWait");
}
void Player::DrawKingShit(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawKingShit");
}
void Player::Updata(Ptr<Object>, bool) { NotBuilt("Player::Updata"); }
void Player::UpperDeckEnemy() { NotBuilt("Player::UpperDeckEnemy"); }
void Player::CallUpperDeckEnemy(Ptr<data::LandArea>) { NotBuilt("Player::CallUpperDeckEnemy"); }
void Player::RegistBattleGroupZSort(int32_t, int32_t) {
  NotBuilt("Player::RegistBattleGroupZSort");
}
bool Player::IsHumanBattleGroup(Ptr<Human>) { NotBuilt("Player::IsHumanBattleGroup"); }
Ptr<BattleGroup> Player::GetBattleGroup(Ptr<Human>) { NotBuilt("Player::GetBattleGroup"); }
Ptr<DeckFighter> Player::GetDeckFighterBattleGroup(Ptr<Human>) {
  NotBuilt("Player::GetDeckFighterBattleGroup");
}
Ref<java::util::Vector<data::EnemyGroup>> Player::GetEnemyGroup(int32_t) {
  NotBuilt("Player::GetEnemyGroup");
}
Ptr<data::EnemyGroup> Player::GetChoiceEnemyGroup(int32_t) {
  NotBuilt("Player::GetChoiceEnemyGroup");
}
void Player::RealTimeProcess() { NotBuilt("Player::RealTimeProcess"); }
bool Player::RefreshServerInfo(int64_t) { NotBuilt("Player::RefreshServerInfo"); }
bool Player::RefreshServerInfo() { NotBuilt("Player::RefreshServerInfo"); }
void Player::UpdateRealTimeData(int64_t, bool) { NotBuilt("Player::UpdateRealTimeData"); }
int64_t Player::GetServerTime() { NotBuilt("Player::GetServerTime"); }
void Player::UseStamina(int32_t) { NotBuilt("Player::UseStamina"); }
int32_t Player::GetStaminaRecoveryTime() { NotBuilt("Player::GetStaminaRecoveryTime"); }
int32_t Player::GetStamina() { NotBuilt("Player::GetStamina"); }
int32_t Player::GetStaminaTime() { NotBuilt("Player::GetStaminaTime"); }
int32_t Player::GetStaminaRank() { NotBuilt("Player::GetStaminaRank"); }
bool Player::IsStaminaMax() { NotBuilt("Player::IsStaminaMax"); }
int32_t Player::GetStaminaRatio() { NotBuilt("Player::GetStaminaRatio"); }
int32_t Player::GetStaminaNextExpRatio() { NotBuilt("Player::GetStaminaNextExpRatio"); }
void Player::AddStaminaExAdd(int32_t) { NotBuilt("Player::AddStaminaExAdd"); }
bool Player::AddStaminaExp(int32_t) { NotBuilt("Player::AddStaminaExp"); }
int32_t Player::_getSearchExJobSkillNum(int32_t) { NotBuilt("Player::_getSearchExJobSkillNum"); }
void Player::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::Save"); }
void Player::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Player::Load"); }
void Player::LoadFinal() { NotBuilt("Player::LoadFinal"); }
void Player::SaveTakeData(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveTakeData"); }
void Player::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Player::LoadTakeData"); }
void Player::AddEffect(int32_t, int32_t, int32_t) { NotBuilt("Player::AddEffect"); }
void Player::AddEffectFlyingSlope(int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddEffectFlyingSlope");
}
void Player::AddEffectThrowAwayItem(int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddEffectThrowAwayItem");
}
void Player::AddEffectThrowAwayCrew(int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddEffectThrowAwayCrew");
}
void Player::RemoveUpperEnemyEffect() { NotBuilt("Player::RemoveUpperEnemyEffect"); }
void Player::UpdataEffect() { NotBuilt("Player::UpdataEffect"); }
void Player::RegistZsortEffect(int32_t, int32_t, Ptr<map::MapBase>) {
  NotBuilt("Player::RegistZsortEffect");
}
void Player::AddEffectChipParamUp(Ptr<map::ShipInMap>,
                                  Ptr<java::util::Vector<java::util::Vector<Object>>>) {
  NotBuilt("Player::AddEffectChipParamUp");
}
void Player::AddEffectChipParamUp(int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddEffectChipParamUp");
}
void Player::UpdateParamUpEffect() { NotBuilt("Player::UpdateParamUpEffect"); }
void Player::DrawParamUpEffect(Ptr<selka::tessel::ui::Graphics>, Ptr<map::ShipInMap>, int32_t,
                               int32_t) {
  NotBuilt("Player::DrawParamUpEffect");
}
void Player::AddAnalyzeTelop(int32_t, int32_t, int32_t, int32_t,
                             Ptr<java::util::Vector<Array<int32_t>>>) {
  NotBuilt("Player::AddAnalyzeTelop");
}
void Player::UpdateAnalyzeTelop() { NotBuilt("Player::UpdateAnalyzeTelop"); }
void Player::DrawAnalyzeTelop(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeTelop");
}
void Player::AddBattleLog(Ptr<Crew>, int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddBattleLog");
}
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, float, float,
                             int32_t, bool, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem");
}
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                             int32_t, int32_t, bool, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem");
}
void Player::DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, float, float,
                              int32_t, bool, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem2");
}
void Player::DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                              int32_t, int32_t, bool, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem2");
}
void Player::AddEvent(int32_t, Ptr<Object>) { NotBuilt("Player::AddEvent"); }
bool Player::ProEvent(Ptr<form::GameForm>) { NotBuilt("Player::ProEvent"); }
void Player::SailingChangeState(int32_t) { NotBuilt("Player::SailingChangeState"); }
bool Player::ProSailing() { NotBuilt("Player::ProSailing"); }
void Player::DrawSearchBack(Ptr<selka::tessel::ui::Graphics>,
                            Ptr<selka::tessel::ui::ResourceManager>, int32_t, int32_t, int32_t,
                            int32_t, const String&, int32_t) {
  NotBuilt("Player::DrawSearchBack");
}
void Player::DrawSearchBack(Ptr<selka::tessel::ui::Graphics>,
                            Ptr<selka::tessel::ui::ResourceManager>, int32_t, int32_t, int32_t,
                            int32_t, int32_t) {
  NotBuilt("Player::DrawSearchBack");
}
void Player::DrawSelkaPointBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSelkaPointBox");
}
Ref<java::util::Vector<data::Campaign>> Player::GetActiveCampaign() {
  NotBuilt("Player::GetActiveCampaign");
}
bool Player::_AddAnalyzeItem(int32_t, int32_t) { NotBuilt("Player::_AddAnalyzeItem"); }
int32_t Player::_getKeepMonsterMax() { NotBuilt("Player::_getKeepMonsterMax"); }

}  // namespace marrowtide::game
