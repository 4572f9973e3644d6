#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/point.h"

namespace selka::tessel::type {

struct RectF;

// A rectangle of the drawing plane: sprite frames, clips, culling and touch areas. Its left and
// top edges belong to it, its right and bottom edges do not.
struct Rect {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  static const Rect Null;

  constexpr Rect() = default;
  constexpr Rect(int32_t x, int32_t y, int32_t width, int32_t height)
      : X(x), Y(y), Width(width), Height(height) {}
  constexpr Rect(int32_t x, int32_t y, int32_t width, int32_t height, bool empty)
      : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

  constexpr void Set(int32_t x, int32_t y, int32_t width, int32_t height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Rect& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  // Moving an edge: the left and top edges move the whole rectangle, the right and bottom edges
  // change its size.
  constexpr int32_t Left() const { return X; }
  constexpr int32_t Top() const { return Y; }
  int32_t Right() const { return X + Width; }
  int32_t Bottom() const { return Y + Height; }
  constexpr void SetLeft(int32_t v) { X = v; }
  constexpr void SetTop(int32_t v) { Y = v; }
  void SetRight(int32_t v) { Width = v - X; }
  void SetBottom(int32_t v) { Height = v - Y; }
  Point Center() const { return {X + Width / 2, Y + Height / 2, 0}; }
  bool Contains(int32_t x, int32_t y) const {
    return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
  }

  Rect operator*(int32_t v) const { return {X * v, Y * v, Width * v, Height * v}; }
  Rect operator/(int32_t v) const;
  RectF operator*(float v) const;
  RectF operator/(float v) const;

  operator RectF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

struct RectF {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  static const RectF Null;

  constexpr RectF() = default;
  constexpr RectF(float x, float y, float width, float height)
      : X(x), Y(y), Width(width), Height(height) {}
  constexpr RectF(float x, float y, float width, float height, bool empty)
      : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

  constexpr void Set(float x, float y, float width, float height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const RectF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  constexpr float Left() const { return X; }
  constexpr float Top() const { return Y; }
  float Right() const { return X + Width; }
  float Bottom() const { return Y + Height; }
  constexpr void SetLeft(float v) { X = v; }
  constexpr void SetTop(float v) { Y = v; }
  void SetRight(float v) { Width = v - X; }
  void SetBottom(float v) { Height = v - Y; }
  PointF Center() const { return {X + Width * 0.5f, Y + Height * 0.5f, 0}; }
  bool Contains(float x, float y) const {
    return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
  }

  RectF operator*(float v) const { return {X * v, Y * v, Width * v, Height * v}; }
  RectF operator/(float v) const { return {X / v, Y / v, Width / v, Height / v}; }
  RectF operator*(int32_t v) const { return *this * static_cast<float>(v); }
  RectF operator/(int32_t v) const { return *this / static_cast<float>(v); }

  explicit operator Rect() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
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
