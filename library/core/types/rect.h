#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/point.h"

namespace selka::tessel::type {

struct Rect;
struct RectF;

namespace detail {

// What the whole-pixel and the fractional rectangles share: the corner and the size, the empty
// mark that tells "no rectangle" (`Null`) from one of size 0, and the edges. The left and top
// edges belong to the rectangle, the right and bottom edges do not.
template <class Self, class T>
struct RectOf {
  T X = 0;
  T Y = 0;
  T Width = 0;
  T Height = 0;

  constexpr RectOf() = default;
  constexpr RectOf(T x, T y, T width, T height) : X(x), Y(y), Width(width), Height(height) {}
  constexpr RectOf(T x, T y, T width, T height, bool empty)
      : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

  constexpr void Set(T x, T y, T width, T height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Self& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  // Moving an edge: the left and top edges move the whole rectangle, the right and bottom edges
  // change its size.
  constexpr T Left() const { return X; }
  constexpr T Top() const { return Y; }
  T Right() const { return X + Width; }
  T Bottom() const { return Y + Height; }
  constexpr void SetLeft(T v) { X = v; }
  constexpr void SetTop(T v) { Y = v; }
  void SetRight(T v) { Width = v - X; }
  void SetBottom(T v) { Height = v - Y; }
  bool Contains(T x, T y) const {
    return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
  }

 protected:
  bool empty_ = false;
};

}  // namespace detail

// A rectangle of the drawing plane: sprite frames, clips, culling and touch areas.
struct Rect : detail::RectOf<Rect, int32_t> {
  using RectOf::RectOf;

  static const Rect Null;

  Point Center() const { return {X + Width / 2, Y + Height / 2, 0}; }

  Rect operator*(int32_t v) const { return {X * v, Y * v, Width * v, Height * v}; }
  Rect operator/(int32_t v) const;
  RectF operator*(float v) const;
  RectF operator/(float v) const;

  operator RectF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

struct RectF : detail::RectOf<RectF, float> {
  using RectOf::RectOf;

  static const RectF Null;

  PointF Center() const { return {X + Width * 0.5f, Y + Height * 0.5f, 0}; }

  RectF operator*(float v) const { return {X * v, Y * v, Width * v, Height * v}; }
  RectF operator/(float v) const { return {X / v, Y / v, Width / v, Height / v}; }
  RectF operator*(int32_t v) const { return *this * static_cast<float>(v); }
  RectF operator/(int32_t v) const { return *this / static_cast<float>(v); }

  explicit operator Rect() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

inline constexpr Rect Rect::Null{0, 0, 0, 0, true};
inline constexpr RectF RectF::Null{0, 0, 0, 0, true};

inline Rect::operator RectF() const {
  return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width),
          static_cast<float>(Height), empty_};
}
inline RectF Rect::operator*(float v) const {
  return RectF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width),
               static_cast<float>(Height)) *
         v;
}
inline RectF Rect::operator/(float v) const {
  return RectF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width),
               static_cast<float>(Height)) /
         v;
}

}  // namespace selka::tessel::type
