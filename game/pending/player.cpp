// The bodies of what the rest of the game calls of the player before it is built.

#include "game/model/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::game {

int32_t Player::GetTakeMedal() { NotBuilt("Player::GetTakeMedal"); }
void Player::AddMedal(int32_t, int32_t) { NotBuilt("Player::AddMedal"); }
int64_t Player::GetMedalNum() { NotBuilt("Player::GetMedalNum"); }
void Player::RealTimeProcess() { NotBuilt("Player::RealTimeProcess"); }
void Player::EventFlagOff(int32_t) { NotBuilt("Player::EventFlagOff"); }
Ref<java::util::Vector<data::Campaign>> Player::GetActiveCampaign() {
  NotBuilt("Player::GetActiveCampaign");
}
void Player::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::Save"); }
void Player::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Player::Load"); }
void Player::LoadFinal() { NotBuilt("Player::LoadFinal"); }
void Player::SaveOldCrews(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveOldCrews"); }
void Player::LoadOldCrews(const Array<int8_t>&) { NotBuilt("Player::LoadOldCrews"); }
void Player::SaveCheerCommand(Ptr<java::io::DataOutputStream>) {
  NotBuilt("Player::SaveCheerCommand");
}
void Player::LoadCheerCommand(const Array<int8_t>&) { NotBuilt("Player::LoadCheerCommand"); }
void Player::SaveLottery(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveLottery"); }
void Player::LoadLottery(const Array<int8_t>&) { NotBuilt("Player::LoadLottery"); }
void Player::SaveTakeData(Ptr<java::io::DataOutputStream>) { NotBuilt("Player::SaveTakeData"); }
void Player::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Player::LoadTakeData"); }
void Player::DrawMyKingWait(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawMyKingWait");
}
int64_t Player::GetTime() { NotBuilt("Player::GetTime"); }
int32_t Player::GetRealDate() { NotBuilt("Player::GetRealDate"); }
int32_t Player::GetSubSailingStamina(int32_t) { NotBuilt("Player::GetSubSailingStamina"); }
int32_t Player::GetSubQuestStamina(int32_t) { NotBuilt("Player::GetSubQuestStamina"); }
int32_t Player::GetEquipMaxNum() { NotBuilt("Player::GetEquipMaxNum"); }
int32_t Player::GetItemMaxNum() { NotBuilt("Player::GetItemMaxNum"); }
bool Player::IsHardMode() { NotBuilt("Player::IsHardMode"); }
bool Player::IsNightmareMode() { NotBuilt("Player::IsNightmareMode"); }
int32_t Player::GetNightmareCount(int32_t) { NotBuilt("Player::GetNightmareCount"); }
bool Player::CheckWeeklyBonus(int32_t) { NotBuilt("Player::CheckWeeklyBonus"); }
int32_t Player::GetStaminaRank() { NotBuilt("Player::GetStaminaRank"); }
void Player::EventFlagOn(int32_t) { NotBuilt("Player::EventFlagOn"); }
bool Player::CheckEventFlag(int32_t) { NotBuilt("Player::CheckEventFlag"); }
Ptr<data::EnemyGroup> Player::GetChoiceEnemyGroup(int32_t) {
  NotBuilt("Player::GetChoiceEnemyGroup");
}
int64_t Player::GetMoney() { NotBuilt("Player::GetMoney"); }
int64_t Player::GetResearchPoint(int32_t) { NotBuilt("Player::GetResearchPoint"); }
int64_t Player::GetWorldPow() { NotBuilt("Player::GetWorldPow"); }
int64_t Player::GetSelkaPoint() { NotBuilt("Player::GetSelkaPoint"); }
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                             int32_t, int32_t, bool) {
  NotBuilt("Player::DrawAnalyzeItem");
}

}  // namespace marrowtide::game
