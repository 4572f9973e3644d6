#pragma once

// The elements of a field fighter's death command (SCR_DEAD_EFFECT), which its making, its steps
// and its drawing share. Used only by the fighter's own files.

#include <cstdint>

namespace marrowtide::game::search_fighter {

struct DeadRecord {
  // Where the body is on its curve, from where it fell.
  static constexpr int32_t OFS_X = 3, OFS_Y = 4;
  // The curve's counter, then the frame of the smoke it bursts in; 0 on the curve, 1 bursting.
  static constexpr int32_t COUNT = 5, PHASE = 6;
  // 1 while the body shows; a person's spin as it flies.
  static constexpr int32_t BODY = 7, SPIN = 8;
  // The chance of a capture, and 0 when a fisherman felled it.
  static constexpr int32_t CAPTURE = 9, FISHERMAN = 10;
  static constexpr int32_t LENGTH = 11;
};

}  // namespace marrowtide::game::search_fighter
