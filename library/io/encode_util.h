#pragma once

#include <cstdint>

#include "library/core/array.h"

namespace selka::tessel::util {

// Moves numbers in and out of bytes. Every operation takes `endian`: false is the platform's own
// order, which is little-endian on every target, and true is big-endian, the order of everything
// stored and exchanged. Floats travel as their IEEE-754 bit patterns.
//
// The big-endian readers turn the caller's bytes round in place when the array holds exactly the
// width (a copy otherwise), so callers pass arrays that they do not use again.
class EncodeUtil {
 public:
  static Array<uint8_t> ShortToByteAry(int16_t data, bool endian);
  static Array<uint8_t> ShortToByteAry(uint16_t data, bool endian);
  static Array<uint8_t> IntToByteAry(int32_t data, bool endian);
  static Array<uint8_t> IntToByteAry(uint32_t data, bool endian);
  static Array<uint8_t> LongToByteAry(int64_t data, bool endian);
  static Array<uint8_t> LongToByteAry(uint64_t data, bool endian);
  static Array<uint8_t> FloatToByteAry(float data, bool endian);
  static Array<uint8_t> DoubleToByteAry(double data, bool endian);

  // The same bytes written into buffer from index 0; a buffer shorter than the width gets its
  // first bytes and then raises IndexOutOfBoundsException.
  static Array<uint8_t> ShortToByteAry(int16_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> ShortToByteAry(uint16_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> IntToByteAry(int32_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> IntToByteAry(uint32_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> LongToByteAry(int64_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> LongToByteAry(uint64_t data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> FloatToByteAry(float data, const Array<uint8_t>& buffer, bool endian);
  static Array<uint8_t> DoubleToByteAry(double data, const Array<uint8_t>& buffer, bool endian);

  // The value held by the first 2, 4 or 8 bytes of data; a shorter array raises
  // IllegalArgumentException.
  static int16_t ByteAryToShort(const Array<uint8_t>& data, bool endian);
  static uint16_t ByteAryToUShort(const Array<uint8_t>& data, bool endian);
  static int32_t ByteAryToInt(const Array<uint8_t>& data, bool endian);
  static uint32_t ByteAryToUInt(const Array<uint8_t>& data, bool endian);
  static int64_t ByteAryToLong(const Array<uint8_t>& data, bool endian);
  static uint64_t ByteAryToULong(const Array<uint8_t>& data, bool endian);
  static float ByteAryToFloat(const Array<uint8_t>& data, bool endian);
  static double ByteAryToDouble(const Array<uint8_t>& data, bool endian);

 private:
  // The first `length` bytes of data in reverse order: data itself when it holds exactly that
  // many, else a reversed copy of them.
  static Array<uint8_t> ConvertEndian(const Array<uint8_t>& data, int length);

  template <typename T>
  static Array<uint8_t> ToBytes(T data, const Array<uint8_t>& buffer, bool endian);
  template <typename T>
  static T FromBytes(const Array<uint8_t>& data, bool endian);
};

}  // namespace selka::tessel::util
