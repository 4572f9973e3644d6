/*
 * Sets up an empty team and an empty opponent record; the constructor shares Clear with
 * UnPackData, so a new record and a reloaded one start from the same values.
 */
#include "game/model/battle/net_battle_data.h"

#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

NetForce::NetForce()
    : human_(New<java::util::Vector<Character>>()), monster_(New<java::util::Vector<Monster>>()) {}

NetBattleData::NetBattleData() { Clear(); }

void NetBattleData::Clear() {
  friendId_ = 0;
  recordNumber_ = 0;
  name_ = u"";
  localWin_ = 0;
  localLose_ = 0;
  netWin_ = 0;
  netLose_ = 0;
  rank_ = 1;
  forceData_ = nullptr;
}

}  // namespace marrowtide::game
