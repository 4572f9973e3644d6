#pragma once

// The soft cap of an enemy's attack and defence in nightmare mode.

#include <cstdint>

namespace marrowtide::game {

// Above 25,000 the excess is cut and comes back by a fifth, a twenty-fifth and so on: about a
// quarter of it in all.
inline int32_t EnemySoftCap(int32_t value) {
  constexpr int32_t CAP = 25000;
  if (value <= CAP) return value;
  int32_t excess = value - CAP;
  value = CAP;
  int32_t f = 0;
  do {
    f = 20 * excess;
    excess = f / 100;
    value += excess;
  } while (f > 99);
  return value;
}

}  // namespace marrowtide::game
