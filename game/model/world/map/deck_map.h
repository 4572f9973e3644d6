#pragma once

#include <cstdint>

namespace marrowtide::game::map {

// The chip grid of a ship's decks. What the title's harbour scene shares with it so far is the
// swell: the height by which the sea lifts a ship, one step every eight frames.
class DeckMap {
 public:
  static constexpr int32_t WAVE_STEPS = 10;
  static constexpr int32_t waveHeight[WAVE_STEPS] = {0, 1, 2, 2, 1, 0, -1, -2, -2, -1};
};

}  // namespace marrowtide::game::map
