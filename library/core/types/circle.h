/*
 * Defines circles and upright cylinders in a whole-number and a float form, built from two shared
 * templates that take the derived type, the number type and the part they wrap. A cylinder holds a
 * circle, which in turn holds a point, and its accessors reach through both. Each shape carries
 * its own empty mark, which decides equality and truth before any coordinate is looked at. The
 * whole-number forms convert implicitly to float and keep that mark, while the way back must be
 * asked for.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/point.h"

namespace selka::tessel::type {

struct Circle;
struct CircleF;
struct Cylinder;
struct CylinderF;

namespace detail {

// What the whole-pixel and the fractional circles share: the centre `P` with its height, the
// radius, and the circle's own empty mark, which is the one that counts; the mark inside its
// centre is carried along untouched.
template <class Self, class T, class P>
struct CircleOf {
  P Position;
  T Radius = 0;

  constexpr CircleOf() = default;
  // Leaves the mark false, so a circle built from four zeros is a real circle and differs from
  // Null.
  constexpr CircleOf(T x, T y, T h, T radius) : Position(x, y, h), Radius(radius) {}
  constexpr CircleOf(T x, T y, T h, T radius, bool empty)
      : Position(x, y, h), Radius(radius), empty_(empty) {}
  constexpr CircleOf(const P& position, T radius) : Position(position), Radius(radius) {}

  // Replaces the centre and the radius but leaves the empty mark as it was.
  constexpr void Set(T x, T y, T h, T radius) {
    Position = P(x, y, h);
    Radius = radius;
  }
  constexpr void Set(const P& position, T radius) {
    Position = position;
    Radius = radius;
  }
  constexpr T X() const { return Position.X; }
  constexpr T Y() const { return Position.Y; }
  constexpr T H() const { return Position.H; }
  constexpr void SetX(T v) { Position.X = v; }
  constexpr void SetY(T v) { Position.Y = v; }
  constexpr void SetH(T v) { Position.H = v; }

  constexpr bool IsEmpty() const { return empty_; }
  // Tests the mark alone, so a circle of radius 0 is still true. Being explicit, it allows `if
  // (circle)` without letting a circle slip into arithmetic.
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Self& o) const {
    // Two empty circles are equal whatever their coordinates, and an empty one never equals one
    // that is not.
    if (empty_ || o.empty_) return empty_ == o.empty_;
    // The coordinates are compared one by one, not through the centre's own comparison, so the
    // mark inside the centre has no say.
    return Position.X == o.Position.X && Position.Y == o.Position.Y && Position.H == o.Position.H &&
           Radius == o.Radius;
  }
  // Lets `circle == nullptr` ask whether the circle is empty.
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

 protected:
  bool empty_ = false;
};

// What the whole-pixel and the fractional cylinders share: the circle `C` on the ground, the
// height of the volume, and the cylinder's own empty mark.
template <class Self, class T, class C>
struct CylinderOf {
  // Within the cylinders the name Circle means this member and hides the type of the same name.
  C Circle;
  T Height = 0;

  constexpr CylinderOf() = default;
  constexpr CylinderOf(T x, T y, T h, T radius, T height)
      : Circle(x, y, h, radius), Height(height) {}
  // The mark goes to the cylinder alone. The circle inside is built without it, so ask the
  // cylinder, not its circle, whether it is empty.
  constexpr CylinderOf(T x, T y, T h, T radius, T height, bool empty)
      : Circle(x, y, h, radius), Height(height), empty_(empty) {}
  constexpr CylinderOf(const C& circle, T height) : Circle(circle), Height(height) {}

  constexpr void Set(T x, T y, T h, T radius, T height) {
    Circle = C(x, y, h, radius);
    Height = height;
  }
  // The circle is copied whole, with its own mark; the cylinder's mark does not change.
  constexpr void Set(const C& circle, T height) {
    Circle = circle;
    Height = height;
  }
  constexpr T X() const { return Circle.Position.X; }
  constexpr T Y() const { return Circle.Position.Y; }
  constexpr T H() const { return Circle.Position.H; }
  // A method here, but a field in the circles.
  constexpr T Radius() const { return Circle.Radius; }
  constexpr void SetX(T v) { Circle.Position.X = v; }
  constexpr void SetY(T v) { Circle.Position.Y = v; }
  constexpr void SetH(T v) { Circle.Position.H = v; }
  constexpr void SetRadius(T v) { Circle.Radius = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Self& o) const {
    // Same rule as for circles: the marks decide first, and the mark of the inner circle is not
    // consulted.
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X() == o.X() && Y() == o.Y() && H() == o.H() && Radius() == o.Radius() &&
           Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

 protected:
  bool empty_ = false;
};

}  // namespace detail

// A round area of the ground plane: a centre with its height, and a radius.
struct Circle : detail::CircleOf<Circle, int32_t, Point> {
  using CircleOf::CircleOf;

  // Only declared here, because the type is still incomplete inside its own body; the constant is
  // defined below the structs.
  static const Circle Null;

  operator CircleF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

struct CircleF : detail::CircleOf<CircleF, float, PointF> {
  using CircleOf::CircleOf;

  static const CircleF Null;

  // Explicit because whole numbers cannot hold the fractions.
  explicit operator Circle() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

// An upright round volume: a circle on the ground and a height of its own.
struct Cylinder : detail::CylinderOf<Cylinder, int32_t, type::Circle> {
  using CylinderOf::CylinderOf;

  static const Cylinder Null;

  operator CylinderF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

struct CylinderF : detail::CylinderOf<CylinderF, float, CircleF> {
  using CylinderOf::CylinderOf;

  explicit operator Cylinder() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

// The trailing `true` is what makes these empty; the zeros are only filler.
inline constexpr Circle Circle::Null{0, 0, 0, 0, true};
inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};
inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

// Passes the mark on, so Circle::Null becomes an empty CircleF. Floats hold whole numbers exactly
// up to 16777216; larger ones may be rounded.
inline Circle::operator CircleF() const {
  return {static_cast<float>(X()), static_cast<float>(Y()), static_cast<float>(H()),
          static_cast<float>(Radius), empty_};
}
// CylinderF declares no Null of its own, but converting Cylinder::Null gives an empty one.
inline Cylinder::operator CylinderF() const {
  return {static_cast<float>(X()),      static_cast<float>(Y()),    static_cast<float>(H()),
          static_cast<float>(Radius()), static_cast<float>(Height), empty_};
}

}  // namespace selka::tessel::type
