/*
 * Looks up tile steps by direction and finds the direction between two cells, checking the index
 * before any table is read.
 */
#include "library/core/types/dir.h"

#include <algorithm>

#include "library/core/exception.h"
#include "library/core/string.h"

namespace selka::tessel::type {

namespace {

void CheckDirection(int32_t dir) {
  if (dir < 0 || dir >= Dir::END) {
    throw IndexOutOfBoundsException(String::FromUtf8("Dir : " + std::to_string(dir)));
  }
}

}  // namespace

Point Dir::GetIsometricOffset(int32_t dir) {
  CheckDirection(dir);
  return {ISOMETRIC_OFFSET[dir][0], ISOMETRIC_OFFSET[dir][1], 0};
}

Location Dir::GetCellOffset(int32_t dir) {
  CheckDirection(dir);
  return {CELL_OFFSET[dir][0], CELL_OFFSET[dir][1], 0};
}

int32_t Dir::GetDirect(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, bool adjacentOnly) {
  // Pulls the target to within one cell: from (2,2), (7,2) becomes (3,2) and matches RIGHT, while
  // (7,5) becomes the diagonal (3,3) and gives -1, as does the same cell.
  if (!adjacentOnly) {
    xi2 = std::min(std::max(xi2, xi1 - 1), xi1 + 1);
    yi2 = std::min(std::max(yi2, yi1 - 1), yi1 + 1);
  }
  for (int32_t i = 0; i < END; ++i) {
    if (xi1 + CELL_OFFSET[i][0] == xi2 && yi1 + CELL_OFFSET[i][1] == yi2) return i;
  }
  return -1;
}

}  // namespace selka::tessel::type
