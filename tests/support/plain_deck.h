#pragma once

// A ship on a plain deck, for the tests of ships, their voyages and the battles on their decks.

#include <cstdint>
#include <string>

#include "game/data/string_array_stream.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace test_support {

// A ship of kind `type` on a deck of `w` by `h` cells of deck model 0, its left connect point at
// (0, 0) and its right one at (1, 0), with no storeys below; the deck's information is made.
inline Ref<marrowtide::game::Ship> PlainDeckShip(int32_t type, int32_t w, int32_t h) {
  using marrowtide::game::Ship;
  std::string text = std::to_string(w) + "\t" + std::to_string(h) + "\n0\t0\t1\t0\n1\t1\n0";
  for (int32_t i = 0; i < w * h; ++i) text += "\n0\t0\t0\t0\t1\t-1";
  Ref<Ship> ship = New<Ship>(type);
  ship->deck_ = New<marrowtide::game::map::DeckMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf8(text), u"\n"), 0, 0);
  ship->deck_->parentShip_ = Weak<Ship>(ship);
  ship->deck_->UpdataMapInfo();
  ship->inMap_ = Array<Ref<marrowtide::game::map::ShipInMap>>(0);
  return ship;
}

}  // namespace test_support
