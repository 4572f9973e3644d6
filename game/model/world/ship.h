#pragma once

#include "library/core/core.h"

namespace marrowtide::game::map {
class ShipInMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

// A ship with its decks and interior maps.
class Ship : public Object {
 public:
  // The interior maps of the ship.
  Array<Ref<map::ShipInMap>> inMap_;
};

}  // namespace marrowtide::game
