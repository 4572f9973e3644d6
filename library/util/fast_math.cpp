/*
 * Wraps the standard math functions so that callers work in degrees, and converts floats to fixed
 * point. Angles pass through ToRadians on the way in and ToDegrees on the way out.
 */
#include "library/util/fast_math.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/core/string.h"

namespace selka::tessel::m3d4::util3d {

namespace {

constexpr double kPi = 3.141592653589793;

// Multiplied first, then divided, as the number classes convert angles.
double ToRadians(double degrees) { return degrees * kPi / 180; }
double ToDegrees(double radians) { return radians * 180 / kPi; }

std::string FloatText(float v) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

}  // namespace

float FastMath::Sin(float a) { return static_cast<float>(std::sin(ToRadians(a))); }

float FastMath::Cos(float a) { return static_cast<float>(std::cos(ToRadians(a))); }

float FastMath::Tan(float a) {
  if (!std::isfinite(a)) return 0;
  return static_cast<float>(std::tan(ToRadians(a)));
}

float FastMath::Asin(float a) {
  // NaN needs its own test, because both range comparisons below are false for it.
  if (std::isnan(a)) throw IllegalArgumentException();
  if (a < -1 || a > 1) {
    throw ArithmeticException(String::FromUtf8("asin OutOfRange:" + FloatText(a) + " / [-1, 1]"));
  }
  return static_cast<float>(ToDegrees(std::asin(a)));
}

float FastMath::Acos(float a) { return static_cast<float>(ToDegrees(std::acos(a))); }

float FastMath::Atan(float a) { return static_cast<float>(ToDegrees(std::atan(a))); }

// The first argument is the abscissa, the reverse of std::atan2. For a = 1, b = −1 the raw angle
// −45 becomes 135.
float FastMath::Atan2(float a, float b) {
  double angle = ToDegrees(std::atan2(b, a));
  if (b < 0) angle += 180;
  return static_cast<float>(angle);
}

float FastMath::Sqrt(float x) { return std::sqrt(x); }

int32_t FastMath::FloatToInnerInt(float v) {
  constexpr float kLimit = 2147483648.0f;
  // 1.5 gives 6144. A large finite v can overflow to infinity here, which the comparison with the
  // limit still rejects.
  const float scaled = v * INNER_ONE;
  if (std::isinf(v) || scaled > kLimit || scaled < -kLimit) throw IllegalArgumentException();
  return FloatToInt(scaled);
}

}  // namespace selka::tessel::m3d4::util3d
