// The rows of the net-battle screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/net_battle/net_battle_screens.h"

namespace marrowtide::form {

void RegisterNetBattleScreens() {}

}  // namespace marrowtide::form
