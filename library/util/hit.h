#pragma once

#include <cmath>
#include <limits>

#include "library/core/types/point.h"

namespace selka::tessel::math {

// The answer of a hit test that can report where it hit: the crossing point and the position
// along the tested segment. A default `Hit` is no hit.
class Hit {
 public:
  constexpr Hit() = default;
  // A plain yes or no, with no crossing point.
  constexpr Hit(bool isHit)  // NOLINT(google-explicit-constructor): tests answer `return false;`
      : DeltaTime(isHit ? 1.0f : kNaN), assign_(true) {}
  constexpr Hit(type::PointF cross, float deltaTime)
      : CrossPoint(cross), DeltaTime(deltaTime), assign_(true) {}
  constexpr Hit(float x, float y, float h, float deltaTime)
      : CrossPoint(x, y, h), DeltaTime(deltaTime), assign_(true) {}

  // An infinite position still counts as a hit.
  bool IsHit() const { return assign_ && !std::isnan(DeltaTime); }
  explicit operator bool() const { return IsHit(); }
  bool operator!() const { return !IsHit(); }

  static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

  type::PointF CrossPoint{kNaN, kNaN, kNaN};
  float DeltaTime = kNaN;

 private:
  bool assign_ = false;
};

}  // namespace selka::tessel::math
