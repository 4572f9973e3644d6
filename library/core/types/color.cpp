/*
 * Converts colours between packed integers, separate channels and floats, and stores them as one
 * big-endian integer, so alpha is the first byte in the stream. Channel values are brought into 0
 * to 255 before packing.
 */
#include "library/core/types/color.h"

#include <algorithm>
#include <cmath>

#include "library/core/string.h"
#include "library/core/types/byte_order.h"

namespace selka::tessel::type {

namespace {

int32_t Clamp(int32_t v) { return std::clamp(v, 0, 255); }

// A float channel to its byte: the small addition keeps 1.0 at 255 after float error.
int32_t ToByte(float c) {
  const double scaled = c * 255.0 + 0.001;
  // NaN must be caught before the cast, which is undefined for it.
  if (std::isnan(scaled) || scaled <= 0) return 0;
  if (scaled >= 255) return 255;
  return static_cast<int32_t>(scaled);
}

}  // namespace

Color::Color(const ColorF& color) {
  // The shifts are unsigned because an alpha of 255 would reach the sign bit.
  color_ = static_cast<int32_t>((static_cast<uint32_t>(ToByte(color.a)) << 24) |
                                (static_cast<uint32_t>(ToByte(color.r)) << 16) |
                                (static_cast<uint32_t>(ToByte(color.g)) << 8) |
                                static_cast<uint32_t>(ToByte(color.b)));
}

void Color::Set(int32_t r, int32_t g, int32_t b, int32_t a) {
  // Red 300, green 128, blue 0 without an alpha gives 0xFFFF8000.
  color_ = static_cast<int32_t>(
      (static_cast<uint32_t>(Clamp(a)) << 24) | (static_cast<uint32_t>(Clamp(r)) << 16) |
      (static_cast<uint32_t>(Clamp(g)) << 8) | static_cast<uint32_t>(Clamp(b)));
}

ColorF Color::GetColor() const {
  // The float error is far below ToByte's addition, so converting back restores each byte.
  return {static_cast<float>(R() / 255.0), static_cast<float>(G() / 255.0),
          static_cast<float>(B() / 255.0), static_cast<float>(A() / 255.0)};
}

String Color::ToString() const {
  return String::FromUtf8("ARGB(" + std::to_string(A()) + "," + std::to_string(R()) + "," +
                          std::to_string(G()) + "," + std::to_string(B()) + ")");
}

void Color::Serialize(Ptr<java::io::OutputStream> stream) const {
  byte_order::WriteInt32(stream, color_);
}

void Color::Deserialize(Ptr<java::io::InputStream> stream) {
  color_ = byte_order::ReadInt32(stream);
}

}  // namespace selka::tessel::type
