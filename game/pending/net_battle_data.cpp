// The bodies of what the rest of the game calls of the net-battle record before it is built.

#include "game/model/battle/net_battle_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Array<int8_t> NetBattleData::PackData() { NotBuilt("NetBattleData::PackData"); }
void NetBattleData::UnPackData(const Array<int8_t>&) { NotBuilt("NetBattleData::UnPackData"); }
String NetBattleData::GetName() { NotBuilt("NetBattleData::GetName"); }

}  // namespace marrowtide::game
