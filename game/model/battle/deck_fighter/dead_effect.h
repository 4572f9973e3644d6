#pragma once

// The elements of a deck fighter's death command (SCR_DEAD_EFFECT), which its making, its steps
// and its drawing share. Used only by the deck fighter's own files.

#include <cstdint>

namespace marrowtide::game::deck_fighter_detail {

struct DeadEffect {
  // Where the body comes to rest and where it is now, both from where it fell.
  static constexpr int32_t DEST_X = 1, DEST_Y = 2, CUR_X = 3, CUR_Y = 4;
  // The flight's counter, then the frame of the smoke it vanishes in.
  static constexpr int32_t COUNTER = 5;
  static constexpr int32_t STEP = 6;
  // 1 while the body shows.
  static constexpr int32_t SHOWN = 7;
  // A flying person's spin; 1 once a person lies; the ticks it has lain.
  static constexpr int32_t SPIN = 8, LYING = 9, LIE_TIME = 10;
  // The chance of a capture, and 0 when a fisherman felled it.
  static constexpr int32_t CAPTURE = 11, FISHERMAN = 12;
  static constexpr int32_t LENGTH = 13;
};

}  // namespace marrowtide::game::deck_fighter_detail
