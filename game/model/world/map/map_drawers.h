#pragma once

// The maps' own kinds of depth-sorted entries: the buildings of the home port, the tiles of the
// world map and the buildings of a deck. The game object draws them with the drawers that
// RegisterMapDrawers hands it; the game calls it once its game object is made.

#include "library/core/object.h"

namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main

namespace marrowtide::game::map {

void RegisterMapDrawers(Ptr<main::AppData> app);

}  // namespace marrowtide::game::map
