#pragma once

// The net-battle screens: the entrance, the data exchange and the start, the battle view, its
// results, rewards and ranking, and the battle items.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

namespace marrowtide::form {

// Fills the rows of the net-battle screens.
void RegisterNetBattleScreens();

}  // namespace marrowtide::form
