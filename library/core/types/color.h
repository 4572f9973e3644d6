#pragma once

#include <cstdint>

#include "library/core/object.h"

class String;
namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::type {

// The engine's colour: four channels, each nominally 0.0 to 1.0.
struct ColorF {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

// A colour with alpha packed as 0xAARRGGBB, the layout of the drawing engine's integer colours.
class Color {
 public:
  constexpr Color() = default;
  constexpr Color(int32_t argb) : color_(argb) {}
  constexpr Color(uint32_t argb) : color_(static_cast<int32_t>(argb)) {}
  // Channels outside 0..255 are clamped; without an alpha the colour is opaque.
  Color(int32_t r, int32_t g, int32_t b, int32_t a = OPAQUE) { Set(r, g, b, a); }
  Color(const ColorF& color);

  void Set(int32_t r, int32_t g, int32_t b, int32_t a = OPAQUE);

  int32_t A() const { return Channel(24); }
  int32_t R() const { return Channel(16); }
  int32_t G() const { return Channel(8); }
  int32_t B() const { return Channel(0); }
  // Setting a channel keeps the low 8 bits of the value: 300 stores 44.
  void SetA(int32_t v) { SetChannel(24, v); }
  void SetR(int32_t v) { SetChannel(16, v); }
  void SetG(int32_t v) { SetChannel(8, v); }
  void SetB(int32_t v) { SetChannel(0, v); }

  ColorF GetColor() const;
  operator ColorF() const { return GetColor(); }
  constexpr int32_t GetArgb() const { return color_; }
  constexpr operator int32_t() const { return color_; }

  constexpr bool operator==(const Color& o) const { return color_ == o.color_; }
  constexpr int32_t GetHashCode() const { return color_; }
  // "ARGB(a,r,g,b)"
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  static constexpr int32_t OPAQUE = 255;
  int32_t Channel(int shift) const {
    return static_cast<int32_t>((static_cast<uint32_t>(color_) >> shift) & 0xFF);
  }
  void SetChannel(int shift, int32_t v) {
    const uint32_t mask = 0xFFu << shift;
    color_ = static_cast<int32_t>((static_cast<uint32_t>(color_) & ~mask) |
                                  ((static_cast<uint32_t>(v) & 0xFFu) << shift));
  }
  int32_t color_ = 0;
};

}  // namespace selka::tessel::type
