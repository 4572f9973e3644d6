// The bodies of what the rest of the game calls of the net-battle manager before it is built.

#include "game/model/battle/net_battle_manager.h"
#include "game/model/battle/net_battle_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void NetBattleManager::ClearFriendBattleState() {
  NotBuilt("NetBattleManager::ClearFriendBattleState");
}
void NetBattleManager::SetFriendBattleState(Ptr<NetBattleData>) {
  NotBuilt("NetBattleManager::SetFriendBattleState");
}
void NetBattleManager::AddSendInfo(const Array<int32_t>&) {
  NotBuilt("NetBattleManager::AddSendInfo");
}
void NetBattleManager::RemoveSendInfo(const Array<int32_t>&) {
  NotBuilt("NetBattleManager::RemoveSendInfo");
}
int32_t NetBattleManager::GetNetBattleBonusMedal() {
  NotBuilt("NetBattleManager::GetNetBattleBonusMedal");
}
int32_t NetBattleManager::GetNetRankExp(int32_t) { NotBuilt("NetBattleManager::GetNetRankExp"); }
int32_t NetBattleManager::GetNetRankNextExp() { NotBuilt("NetBattleManager::GetNetRankNextExp"); }
int32_t NetBattleManager::GetTotalWin() { NotBuilt("NetBattleManager::GetTotalWin"); }
int32_t NetBattleManager::GetTotalLose() { NotBuilt("NetBattleManager::GetTotalLose"); }
int32_t NetBattleManager::GetTotalBattleNum() { NotBuilt("NetBattleManager::GetTotalBattleNum"); }
void NetBattleManager::CreateNetBattleBonus(bool) {
  NotBuilt("NetBattleManager::CreateNetBattleBonus");
}
void NetBattleManager::DecideNetShipPos() { NotBuilt("NetBattleManager::DecideNetShipPos"); }
Array<int32_t> NetBattleManager::GetNetBattlePos() {
  NotBuilt("NetBattleManager::GetNetBattlePos");
}
bool NetBattleManager::CheckRankUpTiming() { NotBuilt("NetBattleManager::CheckRankUpTiming"); }
bool NetBattleManager::ProNetBattle(Ptr<form::MyFormBase>) {
  NotBuilt("NetBattleManager::ProNetBattle");
}
bool NetBattleManager::ProFriendBattle(Ptr<form::MyFormBase>) {
  NotBuilt("NetBattleManager::ProFriendBattle");
}
void NetBattleManager::AddBonus(Ptr<data::NetBonus::Bonus>) {
  NotBuilt("NetBattleManager::AddBonus");
}
void NetBattleManager::DrawBonus(Ptr<selka::tessel::ui::Graphics>, Ptr<data::NetBonus::Bonus>,
                                 int32_t, int32_t, int32_t) {
  NotBuilt("NetBattleManager::DrawBonus");
}
void NetBattleManager::DrawNetBattleInfo(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t,
                                         int32_t) {
  NotBuilt("NetBattleManager::DrawNetBattleInfo");
}
int32_t NetBattleManager::GetFreeBattleRank(int32_t) {
  NotBuilt("NetBattleManager::GetFreeBattleRank");
}

}  // namespace marrowtide::game
