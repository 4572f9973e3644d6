// The bodies of what the rest of the game calls of the cells of the ship interior before they
// are built.

#include "game/model/world/map/ship_in_chip.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

Ptr<data::ShipInChipModel> ShipInChip::GetModel() { NotBuilt("ShipInChip::GetModel"); }

}  // namespace marrowtide::game::map
