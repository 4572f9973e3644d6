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

struct SizeF;

// A width and a height, as of a sprite frame or a window.
struct Size {
  int32_t Width = 0;
  int32_t Height = 0;

  static const Size Null;

  constexpr Size() = default;
  constexpr Size(int32_t width, int32_t height) : Width(width), Height(height) {}
  constexpr Size(int32_t width, int32_t height, bool empty)
      : Width(width), Height(height), empty_(empty) {}

  constexpr void Set(int32_t width, int32_t height) {
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Size& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  operator SizeF() const;

  int32_t GetHashCode() const { return Width + Height; }
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

struct SizeF {
  float Width = 0;
  float Height = 0;

  constexpr SizeF() = default;
  constexpr SizeF(float width, float height) : Width(width), Height(height) {}
  constexpr SizeF(float width, float height, bool empty)
      : Width(width), Height(height), empty_(empty) {}

  constexpr void Set(float width, float height) {
    Width = width;
    Height = height;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const SizeF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Width == o.Width && Height == o.Height;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

inline constexpr Size Size::Null{0, 0, true};
inline Size::operator SizeF() const {
  return {static_cast<float>(Width), static_cast<float>(Height), empty_};
}

}  // namespace selka::tessel::type
