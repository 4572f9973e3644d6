#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/object.h"

class String;
namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::type {

struct Point;
struct PointF;
struct Location;

namespace detail {

// What the whole-pixel and the fractional points share: the ground-plane position and the
// height, the empty mark that tells "no point" (`Null`) from the origin, and the arithmetic
// that works alike in both, which always gives an ordinary point.
template <class Self, class T>
struct PointOf {
  T X = 0;
  T Y = 0;
  T H = 0;

  constexpr PointOf() = default;
  constexpr PointOf(T x, T y, T h) : X(x), Y(y), H(h) {}
  constexpr PointOf(T x, T y, T h, bool empty) : X(x), Y(y), H(h), empty_(empty) {}

  constexpr void Set(T x, T y, T h) {
    X = x;
    Y = y;
    H = h;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  constexpr bool operator==(const Self& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && H == o.H;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  Self operator+(const Self& o) const { return {X + o.X, Y + o.Y, H + o.H}; }
  Self operator-(const Self& o) const { return {X - o.X, Y - o.Y, H - o.H}; }
  Self operator*(const Self& o) const { return {X * o.X, Y * o.Y, H * o.H}; }
  Self operator+(T v) const { return {X + v, Y + v, H + v}; }
  Self operator-(T v) const { return {X - v, Y - v, H - v}; }
  Self operator*(T v) const { return {X * v, Y * v, H * v}; }
  Self operator+() const { return {X, Y, H}; }
  Self operator-() const { return {-X, -Y, -H}; }
  // Stepping keeps the empty mark: the empty point stepped is still "no point".
  Self& operator++() { return Step(1); }
  Self& operator--() { return Step(-1); }
  Self operator++(int) {
    Self old = static_cast<const Self&>(*this);
    Step(1);
    return old;
  }
  Self operator--(int) {
    Self old = static_cast<const Self&>(*this);
    Step(-1);
    return old;
  }

  float Length2() const { return static_cast<float>(X * X + Y * Y); }
  T Cross(const Self& v) const { return X * v.Y - Y * v.X; }
  T Dot(const Self& v) const { return X * v.X + Y * v.Y; }

 protected:
  bool empty_ = false;

 private:
  Self& Step(T d) {
    X += d;
    Y += d;
    H += d;
    return static_cast<Self&>(*this);
  }
};

}  // namespace detail

// A position on the drawing plane with a height above the ground: the library's integer point.
// Like every geometry value it carries a private empty mark, so that "no point" (`Null`) can be
// told from the origin; arithmetic always gives an ordinary point.
struct Point : detail::PointOf<Point, int32_t> {
  using PointOf::PointOf;

  static const Point Null;

  // A zero divisor gives 0.
  Point operator/(const Point& o) const;
  Point operator/(int32_t v) const;

  operator PointF() const;
  operator Location() const;

  // The length on the ground plane; the height takes no part.
  float Length() const;
  PointF Normalize() const;

  int32_t GetHashCode() const { return X + Y + H; }
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

// The float point; a point read from a 3D vector takes the ground plane x, z and the height y.
struct PointF : detail::PointOf<PointF, float> {
  using PointOf::PointOf;

  static const PointF Null;

  // From any 3D vector handle (`Ptr<Vector3D>`, a pointer); a missing vector is the empty point.
  template <class V>
  requires requires(V v) {
    v->x;
    v == nullptr;
  }
  explicit PointF(V v) {
    empty_ = v == nullptr;
    if (!empty_) Set(v->x, v->z, v->y);
  }

  PointF operator/(const PointF& o) const { return {X / o.X, Y / o.Y, H / o.H}; }
  PointF operator/(float v) const { return {X / v, Y / v, H / v}; }

  // Truncates each coordinate; the result is an ordinary point whatever this one is.
  explicit operator Point() const;

  float Length() const;
  // Scales the point to the given length, the height along with it.
  void SetLength(float length) { *this = Normalize() * length; }
  PointF Normalize() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

// A cell of a map grid: column, row and height level.
struct Location {
  int32_t Xi = 0;
  int32_t Yi = 0;
  int32_t Hi = 0;

  static const Location Null;

  constexpr Location() = default;
  constexpr Location(int32_t xi, int32_t yi, int32_t hi) : Xi(xi), Yi(yi), Hi(hi) {}
  constexpr Location(int32_t xi, int32_t yi, int32_t hi, bool empty)
      : Xi(xi), Yi(yi), Hi(hi), empty_(empty) {}

  constexpr void Set(int32_t xi, int32_t yi, int32_t hi) {
    Xi = xi;
    Yi = yi;
    Hi = hi;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  constexpr bool operator==(const Location& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Xi == o.Xi && Yi == o.Yi && Hi == o.Hi;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  Location operator+(const Location& o) const { return {Xi + o.Xi, Yi + o.Yi, Hi + o.Hi}; }
  Location operator-(const Location& o) const { return {Xi - o.Xi, Yi - o.Yi, Hi - o.Hi}; }
  Location operator*(const Location& o) const { return {Xi * o.Xi, Yi * o.Yi, Hi * o.Hi}; }
  Location operator/(const Location& o) const;
  Location operator+(int32_t v) const { return {Xi + v, Yi + v, Hi + v}; }
  Location operator-(int32_t v) const { return {Xi - v, Yi - v, Hi - v}; }
  Location operator*(int32_t v) const { return {Xi * v, Yi * v, Hi * v}; }
  Location operator/(int32_t v) const;
  Location operator+() const { return {Xi, Yi, Hi}; }
  Location operator-() const { return {-Xi, -Yi, -Hi}; }
  Location& operator++() { return Step(1); }
  Location& operator--() { return Step(-1); }
  Location operator++(int) {
    Location old = *this;
    Step(1);
    return old;
  }
  Location operator--(int) {
    Location old = *this;
    Step(-1);
    return old;
  }

  operator Point() const { return {Xi, Yi, Hi, empty_}; }

  int32_t GetHashCode() const { return Xi * 1000000 + Yi * 1000 + Hi; }
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  Location& Step(int32_t d) {
    Xi += d;
    Yi += d;
    Hi += d;
    return *this;
  }
  bool empty_ = false;
};

inline constexpr Point Point::Null{0, 0, 0, true};
inline constexpr PointF PointF::Null{0, 0, 0, true};
inline constexpr Location Location::Null{0, 0, 0, true};

inline Point::operator PointF() const {
  return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(H), empty_};
}
inline Point::operator Location() const { return {X, Y, H, empty_}; }

}  // namespace selka::tessel::type
