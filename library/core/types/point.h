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

struct PointF;
struct Location;

// A position on the drawing plane with a height above the ground: the library's integer point.
// Like every geometry value it carries a private empty mark, so that "no point" (`Null`) can be
// told from the origin; arithmetic always gives an ordinary point.
struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t H = 0;

  static const Point Null;

  constexpr Point() = default;
  constexpr Point(int32_t x, int32_t y, int32_t h) : X(x), Y(y), H(h) {}
  constexpr Point(int32_t x, int32_t y, int32_t h, bool empty) : X(x), Y(y), H(h), empty_(empty) {}

  constexpr void Set(int32_t x, int32_t y, int32_t h) {
    X = x;
    Y = y;
    H = h;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  constexpr bool operator==(const Point& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && H == o.H;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  Point operator+(const Point& o) const { return {X + o.X, Y + o.Y, H + o.H}; }
  Point operator-(const Point& o) const { return {X - o.X, Y - o.Y, H - o.H}; }
  Point operator*(const Point& o) const { return {X * o.X, Y * o.Y, H * o.H}; }
  Point operator/(const Point& o) const;
  Point operator+(int32_t v) const { return {X + v, Y + v, H + v}; }
  Point operator-(int32_t v) const { return {X - v, Y - v, H - v}; }
  Point operator*(int32_t v) const { return {X * v, Y * v, H * v}; }
  Point operator/(int32_t v) const;
  Point operator+() const { return {X, Y, H}; }
  Point operator-() const { return {-X, -Y, -H}; }
  // Stepping keeps the empty mark: the empty point stepped is still "no point".
  Point& operator++() { return Step(1); }
  Point& operator--() { return Step(-1); }
  Point operator++(int) {
    Point old = *this;
    Step(1);
    return old;
  }
  Point operator--(int) {
    Point old = *this;
    Step(-1);
    return old;
  }

  operator PointF() const;
  operator Location() const;

  // The length on the ground plane; the height takes no part.
  float Length() const;
  float Length2() const { return static_cast<float>(X * X + Y * Y); }
  int32_t Cross(const Point& v) const { return X * v.Y - Y * v.X; }
  int32_t Dot(const Point& v) const { return X * v.X + Y * v.Y; }
  PointF Normalize() const;

  int32_t GetHashCode() const { return X + Y + H; }
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  Point& Step(int32_t d) {
    X += d;
    Y += d;
    H += d;
    return *this;
  }
  bool empty_ = false;
};

// The float point; a point read from a 3D vector takes the ground plane x, z and the height y.
struct PointF {
  float X = 0;
  float Y = 0;
  float H = 0;

  static const PointF Null;

  constexpr PointF() = default;
  constexpr PointF(float x, float y, float h) : X(x), Y(y), H(h) {}
  constexpr PointF(float x, float y, float h, bool empty) : X(x), Y(y), H(h), empty_(empty) {}
  // From any 3D vector handle (`Ptr<Vector3D>`, a pointer); a missing vector is the empty point.
  template <class V>
  requires requires(V v) {
    v->x;
    v == nullptr;
  }
  explicit PointF(V v) : empty_(v == nullptr) {
    if (!empty_) Set(v->x, v->z, v->y);
  }

  constexpr void Set(float x, float y, float h) {
    X = x;
    Y = y;
    H = h;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  constexpr bool operator==(const PointF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && H == o.H;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  PointF operator+(const PointF& o) const { return {X + o.X, Y + o.Y, H + o.H}; }
  PointF operator-(const PointF& o) const { return {X - o.X, Y - o.Y, H - o.H}; }
  PointF operator*(const PointF& o) const { return {X * o.X, Y * o.Y, H * o.H}; }
  PointF operator/(const PointF& o) const { return {X / o.X, Y / o.Y, H / o.H}; }
  PointF operator+(float v) const { return {X + v, Y + v, H + v}; }
  PointF operator-(float v) const { return {X - v, Y - v, H - v}; }
  PointF operator*(float v) const { return {X * v, Y * v, H * v}; }
  PointF operator/(float v) const { return {X / v, Y / v, H / v}; }
  PointF operator+() const { return {X, Y, H}; }
  PointF operator-() const { return {-X, -Y, -H}; }
  PointF& operator++() { return Step(1.0f); }
  PointF& operator--() { return Step(-1.0f); }
  PointF operator++(int) {
    PointF old = *this;
    Step(1.0f);
    return old;
  }
  PointF operator--(int) {
    PointF old = *this;
    Step(-1.0f);
    return old;
  }

  // Truncates each coordinate; the result is an ordinary point whatever this one is.
  explicit operator Point() const;

  float Length() const;
  float Length2() const { return X * X + Y * Y; }
  // Scales the point to the given length, the height along with it.
  void SetLength(float length) { *this = Normalize() * length; }
  float Cross(const PointF& v) const { return X * v.Y - Y * v.X; }
  float Dot(const PointF& v) const { return X * v.X + Y * v.Y; }
  PointF Normalize() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  PointF& Step(float d) {
    X += d;
    Y += d;
    H += d;
    return *this;
  }
  bool empty_ = false;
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
