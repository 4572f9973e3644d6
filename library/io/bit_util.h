#pragma once

#include <array>
#include <cstdint>

#include "library/core/array.h"

namespace selka::tessel::util {

// Flag bits and halves of numbers: the game keeps many switches as bits of one stored number and
// packs pairs of small numbers into one. A split returns both halves by value, high half first.
class BitUtil {
 public:
  // Whether any bit of `bit` is set in v.
  static bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
  static bool Check(int32_t v, int32_t bit) { return (v & bit) != 0; }
  // Whether every bit of `bit` is set in v.
  static bool CheckAll(int64_t v, int64_t bit) { return (v & bit) == bit; }
  static bool CheckAll(int32_t v, int32_t bit) { return (v & bit) == bit; }

  static int64_t On(int64_t v, int64_t bit) { return v | bit; }
  static int32_t On(int32_t v, int32_t bit) { return v | bit; }
  static int16_t On(int16_t v, int16_t bit) { return static_cast<int16_t>(v | bit); }
  // The 8-bit result in an int: zero-extended for a byte, sign-extended for a signed byte.
  static int32_t On(uint8_t v, uint8_t bit) { return static_cast<uint8_t>(v | bit); }
  static int32_t On(int8_t v, int8_t bit) { return static_cast<int8_t>(v | bit); }

  static int64_t Off(int64_t v, int64_t bit) { return v & ~bit; }
  static int32_t Off(int32_t v, int32_t bit) { return v & ~bit; }
  static int16_t Off(int16_t v, int16_t bit) { return static_cast<int16_t>(v & ~bit); }
  static uint8_t Off(uint8_t v, uint8_t bit) { return static_cast<uint8_t>(v & ~bit); }
  static int8_t Off(int8_t v, int8_t bit) { return static_cast<int8_t>(v & ~bit); }

  static int16_t Join(uint8_t high, uint8_t low) {
    return static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low));
  }
  static int16_t Join(int8_t high, int8_t low) {
    return Join(static_cast<uint8_t>(high), static_cast<uint8_t>(low));
  }
  static int32_t Join(int16_t high, int16_t low) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16 |
                                static_cast<uint16_t>(low));
  }
  static int64_t Join(int32_t high, int32_t low) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 |
                                static_cast<uint32_t>(low));
  }

  static std::array<int8_t, 2> Split(int16_t value) {
    return {static_cast<int8_t>(value >> 8), static_cast<int8_t>(value)};
  }
  static std::array<int16_t, 2> Split(int32_t value) {
    return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
  }
  static std::array<int32_t, 2> Split(int64_t value) {
    return {static_cast<int32_t>(value >> 32), static_cast<int32_t>(value)};
  }

 private:
  // Reserved: packs nothing yet.
  static int32_t EncodeInt(const Array<int32_t>& values) {
    (void)values;
    return 0;
  }
};

}  // namespace selka::tessel::util
