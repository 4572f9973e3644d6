#pragma once

// Writes sprite-sheet files byte by byte, as the packer must, for tests that pin the format.

#include <cstdint>
#include <string>
#include <vector>

#include "library/core/array.h"

namespace media_test {

class SheetBytes {
 public:
  SheetBytes& U8(int32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  SheetBytes& S16(int32_t v) { return U8(v >> 8).U8(v); }
  SheetBytes& S32(int32_t v) { return S16(v >> 16).S16(v); }
  SheetBytes& Tag(const std::string& tag) {
    for (char c : tag) U8(c);
    return *this;
  }
  // Version 1: 0xFF, the layer count, the frame count.
  SheetBytes& Version1(int32_t layers, int32_t frames) { return U8(0xFF).S16(layers).S16(frames); }
  // A textured version-1 record of blend 0: no colour, U and V, then the flags byte.
  SheetBytes& Textured(int32_t frame, int32_t tex, int32_t x, int32_t y, int32_t u, int32_t v,
                       int32_t w, int32_t h, int32_t flags = 0) {
    return S16(frame).S16(tex).S16(x).S16(y).U8(0).S16(u).S16(v).S16(w).S16(h).U8(flags);
  }
  // A version-1 shape of kind −2 to −6: blend, colour A R G B, W and H.
  SheetBytes& Shape(int32_t frame, int32_t tex, int32_t x, int32_t y, int32_t w, int32_t h,
                    uint32_t argb, int32_t blend = 0) {
    S16(frame).S16(tex).S16(x).S16(y).U8(blend);
    U8(argb >> 24).U8(argb >> 16).U8(argb >> 8).U8(argb);
    return S16(w).S16(h);
  }
  // A version-1 depth point (−9): X, Y, blend 0, W, H.
  SheetBytes& Point(int32_t frame, int32_t x, int32_t y, int32_t w, int32_t h) {
    return S16(frame).S16(-9).S16(x).S16(y).U8(0).S16(w).S16(h);
  }
  // A version-1 depth line (−8): X, Y, blend 0, U, V, W, H.
  SheetBytes& Line(int32_t frame, int32_t x, int32_t y, int32_t u, int32_t v, int32_t w,
                   int32_t h) {
    return S16(frame).S16(-8).S16(x).S16(y).U8(0).S16(u).S16(v).S16(w).S16(h);
  }

  Array<int8_t> Signed() const {
    Array<int8_t> out(static_cast<int32_t>(bytes_.size()));
    for (size_t i = 0; i < bytes_.size(); ++i) out[static_cast<int32_t>(i)] = int8_t(bytes_[i]);
    return out;
  }
  Array<uint8_t> Unsigned() const {
    Array<uint8_t> out(static_cast<int32_t>(bytes_.size()));
    for (size_t i = 0; i < bytes_.size(); ++i) out[static_cast<int32_t>(i)] = bytes_[i];
    return out;
  }
  size_t Size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace media_test
