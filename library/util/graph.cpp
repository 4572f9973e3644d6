/*
 * Computes positions along animation curves: easing between two values, quadratic Bezier points
 * and a decelerating step. The whole-number easings share one template and the float one repeats
 * its steps; all three take their shape from EasedShare and end in Clamp. No state is kept, so
 * each result depends on the arguments alone.
 */
#include "library/util/graph.h"

#include <algorithm>

#include "library/core/numbers.h"
#include "library/util/fast_math.h"

namespace selka::tessel::graph {

using selka::tessel::m3d4::util3d::FastMath;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHundredPi = 314.15927f;
constexpr int64_t kBezierOne = 4096;
constexpr int kBezierShift = 24;
constexpr int64_t kLerpScale = 100000000;

// The eased fraction of the distance at `p` in [0, 1).
float EasedShare(float p, float edging) {
  // The sine runs over half a turn, so it adds nothing at either end. With p = 0.5 and edging 100
  // the share is 0.5 + 100 / 314.16 ≈ 0.818.
  const float sine = FastMath::Sin(p * kPi * 180 / kPi);
  return p + edging / kHundredPi * sine;
}

template <class T>
T Clamp(T x, T v0, T v1) {
  // std::clamp needs its bounds in order, and v0 is the larger one when a value falls.
  return std::clamp(x, std::min(v0, v1), std::max(v0, v1));
}

// The easing of whole numbers: the eased value in floating point, truncated and kept between the
// two ends.
template <class T>
T EaseWhole(T v0, T v1, T length, T frame, int32_t edging) {
  if (frame < 0) return v0;
  // Together with the test above this also covers a length of 0 or less, so the division below
  // never sees one.
  if (frame >= length) return v1;
  const float p = static_cast<float>(frame) / static_cast<float>(length);
  const float x = EasedShare(p, static_cast<float>(edging)) * static_cast<float>(v1 - v0) +
                  static_cast<float>(v0);
  if constexpr (sizeof(T) == sizeof(int64_t)) {
    return Clamp(FloatToLong(x), v0, v1);
  } else {
    return Clamp(FloatToInt(x), v0, v1);
  }
}

}  // namespace

int32_t Graph::Easing(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging) {
  return EaseWhole(v0, v1, length, frame, edging);
}

int64_t Graph::Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int32_t edging) {
  return EaseWhole(v0, v1, length, frame, edging);
}

float Graph::Easing(float v0, float v1, float length, float frame, float edging) {
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  const float p = frame / length;
  const float x = EasedShare(p, edging) * (v1 - v0) + v0;
  return Clamp(x, v0, v1);
}

// The weights u², 2tu and t² add up to 4096² = 2^24, which the division takes out again. The
// products need 64 bits. For x = 0, 100, 200 and t = 2048 the result is 100.
Array<int32_t> Graph::Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t t, Array<int32_t> result) {
  if (result.IsNull()) result = Array<int32_t>(2);
  const int64_t tt = t;
  const int64_t u = kBezierOne - tt;
  const int64_t x = (u * u * x1 + 2 * tt * u * x2 + tt * tt * x3) / (int64_t{1} << kBezierShift);
  const int64_t y = (u * u * y1 + 2 * tt * u * y2 + tt * tt * y3) / (int64_t{1} << kBezierShift);
  result[0] = static_cast<int32_t>(x);
  result[1] = static_cast<int32_t>(y);
  return result;
}

Array<float> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int32_t t,
                            Array<float> result) {
  if (result.IsNull()) result = Array<float>(2);
  constexpr float kScale = 1.0f / (1 << kBezierShift);
  const float tf = static_cast<float>(t);
  const float u = static_cast<float>(kBezierOne - t);
  result[0] = (tf * x3 * tf + (2 * x2 * tf * u + u * x1 * u)) * kScale;
  result[1] = (tf * y3 * tf + (2 * y2 * tf * u + u * y1 * u)) * kScale;
  return result;
}

int32_t Graph::Lerp(int32_t v1, int32_t v2, int32_t length, int32_t frame) {
  const int64_t f = frame < length ? frame : length - 1;
  if (f < 1) return v1;
  const int32_t total = length * (length + 1) / 2;
  // A length of 0 or −1 never gets here (f < 1), so the sum of weights is never 0.
  const int64_t step = LongDiv((int64_t{v2} - v1) * kLerpScale, int64_t{total});
  // The sum of the first f terms of length, length − 1, and so on. From 0 to 100 with length 4 the
  // total is 10, and frames 1, 2 and 3 give 40, 70 and 90; later frames stay at 90.
  const int64_t weights = (int64_t{length} - 1) * (f - 1) + length - (f - 1) * (f - 2) / 2;
  return static_cast<int32_t>((int64_t{v1} * kLerpScale + step * weights) / kLerpScale);
}

}  // namespace selka::tessel::graph
