#pragma once

#include <cstdint>

#include "library/core/array.h"

namespace selka::tessel::util {

// The checksum that guards every stored record, every sibling-application packet and the
// uploaded battle records. It is a 32-bit table CRC kept in a 64-bit value; its table is built
// with the low-bit test turned round against the usual CRC-32 table, and every record already
// written depends on exactly that, bit for bit.
class CRC64 {
 public:
  // Bytes that a stored checksum takes: callers write it as a signed 64-bit big-endian number.
  static constexpr int SIZE = 8;

  // The checksum of the whole of buf, in 0 to 2^32 - 1. A null buf raises NullPointerException.
  static int64_t GetValue(const Array<uint8_t>& buf);

  // The same over plain memory, for readers that have not made an Array of their bytes.
  static int64_t GetValue(const uint8_t* data, size_t length);

 private:
  static int64_t Update(int64_t crc, const uint8_t* buf, size_t len);
  static const int64_t* MakeCrcTable();
};

}  // namespace selka::tessel::util
