// The bodies of what the rest of the game calls of the net-battle screens before they are built.

#include "game/subscreens/net_battle/net_battle_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip>) {
  NotBuilt("SubForm::CreateNetBattleEntrance");
}
Ref<SubForm> CreateNetBattleData(int32_t) { NotBuilt("SubForm::CreateNetBattleData"); }

}  // namespace marrowtide::form
