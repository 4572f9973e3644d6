// The bodies of what the rest of the game calls of the net-battle manager before it is built.

#include "game/model/battle/net_battle_manager.h"
#include "game/model/battle/net_battle_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

bool NetBattleManager::ProNetBattle(Ptr<form::MyFormBase>) {
  NotBuilt("NetBattleManager::ProNetBattle");
}
bool NetBattleManager::ProFriendBattle(Ptr<form::MyFormBase>) {
  NotBuilt("NetBattleManager::ProFriendBattle");
}
void NetBattleManager::DrawNetBattleInfo(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t,
                                         int32_t) {
  NotBuilt("NetBattleManager::DrawNetBattleInfo");
}

}  // namespace marrowtide::game
