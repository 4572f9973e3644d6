#pragma once

// The model's side of the game object's saves: the hooks of main::GameParts, through which the
// player, the walkers, the visiting merchants, the net battles' record and the edited forces write
// and read their own bytes.

namespace marrowtide::game {

// Fills every hook of main::GameParts; the start-up calls it with the game object's other
// makers.
void RegisterGameParts();

}  // namespace marrowtide::game
