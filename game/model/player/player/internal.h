#pragma once

// What the play-through's own files share and callers of the player need not see.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
}  // namespace java::io

namespace marrowtide::game {

class BattleGroup;
class Human;
class Player;

namespace player_detail {

// A stream over `bytes`, for the small blocks that the system save keeps apart.
Ref<java::io::DataInputStream> ReadBytes(const Array<int8_t>& bytes);

// Takes group `group` off list `list` (0 own, 1 enemy): its opponent forgets it, it forgets its
// opponent, and for an own group the cached fighter lookup goes with it.
void ForgetBattleGroup(Ptr<Player> player, int32_t list, Ptr<BattleGroup> group);

// Sends the members of a finished own group back to work: the figures of its force line while
// that line exists, else the figures of its fighters.
void ReleaseBattleGroup(Ptr<Player> player, Ptr<BattleGroup> group, int32_t state);

// Puts `h` on the port map at the arrival cell of the king's hall, as a new game places its
// leader; where the hall stands nowhere the figure keeps its position. The port must exist.
void PlaceAtKingsHall(Ptr<Player> player, Ptr<Human> h);

}  // namespace player_detail
}  // namespace marrowtide::game
