#pragma once

#include <cstdint>

namespace selka::tessel::m3d4::util3d {

// Float math in degrees for the drawing engine, the easing curves, the geometry tests and the
// game's movement code. Each function works in double precision and answers a float, so that a
// result does not depend on how the compiler keeps intermediate values.
class FastMath {
 public:
  // Fixed-point integers hold 4096 units per 1.
  static constexpr int32_t INNER_ONE = 4096;

  static float Sin(float a);
  static float Cos(float a);
  // 0 for an infinite or NaN angle, so that a runaway angle draws nothing instead of garbage.
  static float Tan(float a);
  // Raises an arithmetic error outside [-1, 1] and an argument error for NaN.
  static float Asin(float a);
  static float Acos(float a);
  static float Atan(float a);
  // The angle of the ordinate `b` over the abscissa `a`, with a half turn added below the axis:
  // the result lies in [0, 180] but for a negative zero ordinate over a negative abscissa.
  static float Atan2(float a, float b);
  static float Sqrt(float x);
  static float Abs(float a) { return a < 0 ? -a : a; }
  static float Add(float x, float y) { return x + y; }
  static float Sub(float x, float y) { return x - y; }
  static float Mul(float x, float y) { return x * y; }
  static float Div(float x, float y) { return x / y; }
  // v × 4096 truncated; an argument error when that leaves the 32-bit range or v is infinite.
  static int32_t FloatToInnerInt(float v);
  static float InnerIntToFloat(int32_t v) { return static_cast<float>(v) / INNER_ONE; }
};

}  // namespace selka::tessel::m3d4::util3d
