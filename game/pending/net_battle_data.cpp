// The bodies of what the rest of the game calls of the net-battle record before it is built.

#include "game/model/battle/net_battle_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Array<int8_t> NetBattleData::CreateSendData() { NotBuilt("NetBattleData::CreateSendData"); }
Array<int8_t> NetBattleData::Decompress(const Array<int8_t>&) {
  NotBuilt("NetBattleData::Decompress");
}
Ref<NetForce> NetBattleData::CreateNetForce() { NotBuilt("NetBattleData::CreateNetForce"); }
Array<int8_t> NetBattleData::PackData() { NotBuilt("NetBattleData::PackData"); }
void NetBattleData::UnPackData(const Array<int8_t>&) { NotBuilt("NetBattleData::UnPackData"); }
String NetBattleData::GetName() { NotBuilt("NetBattleData::GetName"); }
int32_t NetBattleData::GetTotalWin() { NotBuilt("NetBattleData::GetTotalWin"); }
int32_t NetBattleData::GetTotalLose() { NotBuilt("NetBattleData::GetTotalLose"); }
int32_t NetBattleData::GetTotalBattleNum() { NotBuilt("NetBattleData::GetTotalBattleNum"); }
bool NetBattleData::IsEffectiveData() { NotBuilt("NetBattleData::IsEffectiveData"); }

}  // namespace marrowtide::game
