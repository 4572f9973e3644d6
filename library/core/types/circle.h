#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/point.h"

namespace selka::tessel::type {

struct CircleF;
struct CylinderF;

// A round area of the ground plane: a centre with its height, and a radius. The circle's own empty
// mark is the one that counts; the mark inside its centre is carried along untouched.
struct Circle {
  Point Position;
  int32_t Radius = 0;

  static const Circle Null;

  constexpr Circle() = default;
  constexpr Circle(int32_t x, int32_t y, int32_t h, int32_t radius)
      : Position(x, y, h), Radius(radius) {}
  constexpr Circle(int32_t x, int32_t y, int32_t h, int32_t radius, bool empty)
      : Position(x, y, h), Radius(radius), empty_(empty) {}
  constexpr Circle(const Point& position, int32_t radius) : Position(position), Radius(radius) {}

  constexpr void Set(int32_t x, int32_t y, int32_t h, int32_t radius) {
    Position = Point(x, y, h);
    Radius = radius;
  }
  constexpr void Set(const Point& position, int32_t radius) {
    Position = position;
    Radius = radius;
  }
  constexpr int32_t X() const { return Position.X; }
  constexpr int32_t Y() const { return Position.Y; }
  constexpr int32_t H() const { return Position.H; }
  constexpr void SetX(int32_t v) { Position.X = v; }
  constexpr void SetY(int32_t v) { Position.Y = v; }
  constexpr void SetH(int32_t v) { Position.H = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Circle& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Position.X == o.Position.X && Position.Y == o.Position.Y && Position.H == o.Position.H &&
           Radius == o.Radius;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  operator CircleF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

struct CircleF {
  PointF Position;
  float Radius = 0;

  static const CircleF Null;

  constexpr CircleF() = default;
  constexpr CircleF(float x, float y, float h, float radius) : Position(x, y, h), Radius(radius) {}
  constexpr CircleF(float x, float y, float h, float radius, bool empty)
      : Position(x, y, h), Radius(radius), empty_(empty) {}
  constexpr CircleF(const PointF& position, float radius) : Position(position), Radius(radius) {}

  constexpr void Set(float x, float y, float h, float radius) {
    Position = PointF(x, y, h);
    Radius = radius;
  }
  constexpr void Set(const PointF& position, float radius) {
    Position = position;
    Radius = radius;
  }
  constexpr float X() const { return Position.X; }
  constexpr float Y() const { return Position.Y; }
  constexpr float H() const { return Position.H; }
  constexpr void SetX(float v) { Position.X = v; }
  constexpr void SetY(float v) { Position.Y = v; }
  constexpr void SetH(float v) { Position.H = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const CircleF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Position.X == o.Position.X && Position.Y == o.Position.Y && Position.H == o.Position.H &&
           Radius == o.Radius;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  explicit operator Circle() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

// An upright round volume: a circle on the ground and a height of its own.
struct Cylinder {
  type::Circle Circle;
  int32_t Height = 0;

  static const Cylinder Null;

  constexpr Cylinder() = default;
  constexpr Cylinder(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height)
      : Circle(x, y, h, radius), Height(height) {}
  constexpr Cylinder(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height, bool empty)
      : Circle(x, y, h, radius), Height(height), empty_(empty) {}
  constexpr Cylinder(const type::Circle& circle, int32_t height) : Circle(circle), Height(height) {}

  constexpr void Set(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height) {
    Circle = type::Circle(x, y, h, radius);
    Height = height;
  }
  constexpr void Set(const type::Circle& circle, int32_t height) {
    Circle = circle;
    Height = height;
  }
  constexpr int32_t X() const { return Circle.Position.X; }
  constexpr int32_t Y() const { return Circle.Position.Y; }
  constexpr int32_t H() const { return Circle.Position.H; }
  constexpr int32_t Radius() const { return Circle.Radius; }
  constexpr void SetX(int32_t v) { Circle.Position.X = v; }
  constexpr void SetY(int32_t v) { Circle.Position.Y = v; }
  constexpr void SetH(int32_t v) { Circle.Position.H = v; }
  constexpr void SetRadius(int32_t v) { Circle.Radius = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Cylinder& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X() == o.X() && Y() == o.Y() && H() == o.H() && Radius() == o.Radius() &&
           Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  operator CylinderF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

struct CylinderF {
  CircleF Circle;
  float Height = 0;

  constexpr CylinderF() = default;
  constexpr CylinderF(float x, float y, float h, float radius, float height)
      : Circle(x, y, h, radius), Height(height) {}
  constexpr CylinderF(float x, float y, float h, float radius, float height, bool empty)
      : Circle(x, y, h, radius), Height(height), empty_(empty) {}
  constexpr CylinderF(const CircleF& circle, float height) : Circle(circle), Height(height) {}

  constexpr void Set(float x, float y, float h, float radius, float height) {
    Circle = CircleF(x, y, h, radius);
    Height = height;
  }
  constexpr void Set(const CircleF& circle, float height) {
    Circle = circle;
    Height = height;
  }
  constexpr float X() const { return Circle.Position.X; }
  constexpr float Y() const { return Circle.Position.Y; }
  constexpr float H() const { return Circle.Position.H; }
  constexpr float Radius() const { return Circle.Radius; }
  constexpr void SetX(float v) { Circle.Position.X = v; }
  constexpr void SetY(float v) { Circle.Position.Y = v; }
  constexpr void SetH(float v) { Circle.Position.H = v; }
  constexpr void SetRadius(float v) { Circle.Radius = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const CylinderF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X() == o.X() && Y() == o.Y() && H() == o.H() && Radius() == o.Radius() &&
           Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  explicit operator Cylinder() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

inline constexpr Circle Circle::Null{0, 0, 0, 0, true};
inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};
inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

inline Circle::operator CircleF() const {
  return {static_cast<float>(X()), static_cast<float>(Y()), static_cast<float>(H()),
          static_cast<float>(Radius), empty_};
}
inline Cylinder::operator CylinderF() const {
  return {static_cast<float>(X()),      static_cast<float>(Y()),    static_cast<float>(H()),
          static_cast<float>(Radius()), static_cast<float>(Height), empty_};
}

}  // namespace selka::tessel::type
