#include "library/io/crc64.h"

#include "library/core/exception.h"

#include <array>

namespace selka::tessel::util {

namespace {

constexpr uint32_t POLYNOMIAL = 0xEDB88320u;
constexpr uint32_t ALL_BITS = 0xFFFFFFFFu;

// The table XORs the polynomial in when the low bit is clear, which is the reverse of the common
// rule; entry n therefore equals entry (n ^ 0xFF) of the usual reflected table.
constexpr std::array<int64_t, 256> BuildTable() {
  std::array<int64_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1) == 0 ? POLYNOMIAL ^ (c >> 1) : c >> 1;
    }
    table[n] = static_cast<int64_t>(c);
  }
  return table;
}

constexpr std::array<int64_t, 256> CRC_TABLE = BuildTable();

}  // namespace

const int64_t* CRC64::MakeCrcTable() { return CRC_TABLE.data(); }

int64_t CRC64::Update(int64_t crc, const uint8_t* buf, size_t len) {
  const int64_t* table = MakeCrcTable();
  for (size_t i = 0; i < len; ++i) {
    crc = table[(crc ^ buf[i]) & 0xFF] ^ (crc >> 8);
  }
  return crc;
}

int64_t CRC64::GetValue(const uint8_t* data, size_t length) {
  return Update(ALL_BITS, data, length) ^ ALL_BITS;
}

int64_t CRC64::GetValue(const Array<uint8_t>& buf) {
  if (buf.IsNull()) {
    throw NullPointerException();
  }
  return GetValue(buf.Data(), static_cast<size_t>(buf.Length()));
}

}  // namespace selka::tessel::util
