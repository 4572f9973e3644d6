#pragma once

// What the port screens of the voyage share: the gangway down which figures walk from the ship to
// the quay in the port picture, and the speed they walk at.

#include <cstdint>

#include "game/ext/lib.h"

namespace marrowtide::form {

// The port picture's figures start on the ship's deck, at its right edge.
constexpr int32_t GANGWAY_START_X = 240;
constexpr int32_t GANGWAY_TOP_Y = 125;
constexpr int32_t GANGWAY_QUAY_Y = 152;

// The height of a figure at `x`: on the deck right of the gangway, on the quay left of it, and
// along the 27 pixels of the gangway between them.
inline int32_t GangwayY(int32_t x) {
  if (x > 224) return GANGWAY_TOP_Y;
  if (x < 198) return GANGWAY_QUAY_Y;
  return GANGWAY_QUAY_Y - ext::util::Lib::GetRatio(x - 198, 27) * 28 / 100;
}

}  // namespace marrowtide::form
