#pragma once

// The net-battle screens: the entrance, the data exchange and the start, the battle view, its
// results, rewards and ranking, and the battle items.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::game::map {
class LandChip;
}

namespace marrowtide::form {

class SubForm;

// The net-battle entrance at the free-battle spot `chip` of the world map.
Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip> chip);
// The worker that fetches the net-battle opponents' data in `mode`.
Ref<SubForm> CreateNetBattleData(int32_t mode);

// Fills the rows of the net-battle screens.
void RegisterNetBattleScreens();

}  // namespace marrowtide::form
