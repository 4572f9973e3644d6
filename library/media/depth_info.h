#pragma once

// One depth group of a sprite-sheet frame.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {

class Seb;

// A frame of a sheet can be split by invisible markers into groups of layers that stand at
// different depths: a ship's hull behind the crew and its rail in front of them. Each group knows
// its layers, its depth (scaled by `scale`), the marker point or depth lines it was made from and
// the box of what it draws, so that a depth-sorted renderer can place it among other objects.
class DepthInfo : public Object {
 public:
  static constexpr int32_t DLINE_X1 = 0;
  static constexpr int32_t DLINE_Y1 = 1;
  static constexpr int32_t DLINE_X2 = 2;
  static constexpr int32_t DLINE_Y2 = 3;
  static constexpr int32_t DLINE_SIZE = 4;

  explicit DepthInfo(Ptr<Seb> seb);

  // The depth-line segments of a line marker record: (X, Y) to (X + U, Y + V) and (X, Y) to
  // (X + W, Y + H), those that are not empty, with every Y multiplied by `scale`.
  void CreateDepthLines(const Array<int32_t>& sp, int32_t scale);
  // The group's box moved to (x, y), mirrored as the sheet mirrors; a new array X, Y, W, H.
  Array<int32_t> GetBoundingRect(int32_t x, int32_t y);
  void SetBoundingRect(int32_t x, int32_t y, int32_t width, int32_t height);
  // The group's last layer.
  int32_t GetLast() const { return start + length - 1; }

  Weak<Seb> seb_;
  int32_t depth = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t scale = 1;
  int32_t start = 0;
  int32_t length = 0;
  bool isDefaultDepth = false;
  int64_t bound = 0;
  Array<int32_t> depthLines;
};

}  // namespace selka::tessel::ui
