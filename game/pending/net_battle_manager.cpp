// The bodies of what the rest of the game calls of the net-battle manager before it is built.

#include "game/model/battle/net_battle_manager.h"
#include "library/core/exception.h"

namespace marrowtide::game {

int32_t NetBattleManager::GetTotalWin() { NotBuilt("NetBattleManager::GetTotalWin"); }
int32_t NetBattleManager::GetTotalLose() { NotBuilt("NetBattleManager::GetTotalLose"); }

}  // namespace marrowtide::game
