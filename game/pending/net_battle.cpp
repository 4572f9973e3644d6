// The bodies of what the rest of the game calls of the net battle before it is built.

#include "game/model/battle/net_battle.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void NetBattle::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("NetBattle::Draw");
}

}  // namespace marrowtide::game
