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

struct Size;
struct SizeF;

namespace detail {

// What the whole-pixel and the fractional sizes share: a width, a height and the empty mark that
// tells "no size" (`Null`) from a size of 0.
template <class Self, class T>
struct SizeOf {
  T Width = 0;
  T Height = 0;

  constexpr SizeOf() = default;
  constexpr SizeOf(T width, T height) : Width(width), Height(height) {}
  constexpr SizeOf(T width, T height, bool empty) : Width(width), Height(height), empty_(empty) {}

  constexpr void Set(T width, T height) {
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Self& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

 protected:
  bool empty_ = false;
};

}  // namespace detail

// A width and a height, as of a sprite frame or a window.
struct Size : detail::SizeOf<Size, int32_t> {
  using SizeOf::SizeOf;

  static const Size Null;

  operator SizeF() const;

  int32_t GetHashCode() const { return Width + Height; }
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

struct SizeF : detail::SizeOf<SizeF, float> {
  using SizeOf::SizeOf;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

inline constexpr Size Size::Null{0, 0, true};
inline Size::operator SizeF() const {
  return {static_cast<float>(Width), static_cast<float>(Height), empty_};
}

}  // namespace selka::tessel::type
