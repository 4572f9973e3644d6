#pragma once

#include <cstdint>

#include "library/core/array.h"

namespace selka::tessel::graph {

// The interpolation curves behind the animations: windows, scroll positions, fades, pop-ups,
// cursors and effects move from one value to another with `Easing`; effects, battle figures,
// walkers and the dice board follow quadratic Bezier paths.
class Graph {
 public:
  // The value between v0 and v1 at `frame` of `length`, held within the two. `edging` shapes the
  // motion: 0 is linear, 100 leaves fast and comes to rest at v1, −100 leaves from rest.
  static int32_t Easing(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging);
  static int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int32_t edging);
  static float Easing(float v0, float v1, float length, float frame, float edging);

  // The point of the curve through the control points at t / 4096, written into `result` when it
  // is given (two elements at least) and returned; otherwise in a new array.
  static Array<int32_t> Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                               int32_t y3, int32_t t, Array<int32_t> result = {});
  static Array<float> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int32_t t,
                              Array<float> result = {});

  // A decelerating step from v1 towards v2 that stops one step short of v2.
  static int32_t Lerp(int32_t v1, int32_t v2, int32_t length, int32_t frame);
};

}  // namespace selka::tessel::graph
