#pragma once

// The game's colours as the drawing calls take them: opaque, packed 0xAARRGGBB.

#include <algorithm>
#include <cstdint>

namespace marrowtide::main {

// A colour written 0xRRGGBB.
constexpr int32_t OpaqueRgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }

// A colour from its red, green and blue, each kept in 0 … 255.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
  const auto part = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return OpaqueRgb(part(r) << 16 | part(g) << 8 | part(b));
}

}  // namespace marrowtide::main
