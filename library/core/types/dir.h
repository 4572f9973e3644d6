#pragma once

#include <cstdint>

#include "library/core/types/point.h"

namespace selka::tessel::type {

// The four directions of a tile map, in the order in which the path search tries neighbours.
// Rows grow downward; an isometric step is two units across for one unit up or down.
class Dir {
 public:
  static constexpr int32_t UP = 0;
  static constexpr int32_t RIGHT = 1;
  static constexpr int32_t DOWN = 2;
  static constexpr int32_t LEFT = 3;
  static constexpr int32_t END = 4;

  static constexpr int32_t VECTOR[END][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  static constexpr int32_t CELL_OFFSET[END][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  static constexpr int32_t ISOMETRIC_OFFSET[END][2] = {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}};

  // Raise IndexOutOfBoundsException for a direction outside 0 to 3.
  static Point GetIsometricOffset(int32_t dir);
  static Location GetCellOffset(int32_t dir);
  // The direction from one cell to a neighbour, or -1. Unless adjacentOnly, a target straight
  // along a row or a column counts at any distance.
  static int32_t GetDirect(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, bool adjacentOnly);
  static int32_t GetDirect(const Location& loc1, const Location& loc2, bool adjacentOnly) {
    return GetDirect(loc1.Xi, loc1.Yi, loc2.Xi, loc2.Yi, adjacentOnly);
  }
};

}  // namespace selka::tessel::type
