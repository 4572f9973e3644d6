/*
 * Checks two unrelated helpers: the password text that carries bytes between saves, and the linear
 * mapping of one range onto another. A password is Base64 over eight checksum bytes followed by
 * the packed data, and decoding gives null when any of that does not hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/state/app_data.h"
#include "library/io/base64.h"

using marrowtide::main::AppData;
using selka::tessel::util::Base64;

namespace {

Array<int8_t> Bytes(const std::vector<int8_t>& values) {
  Array<int8_t> bytes(static_cast<int32_t>(values.size()));
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = values[i];
  return bytes;
}

// A null array also reads as an empty list, so tests for a rejected password ask IsNull instead.
std::vector<int8_t> Values(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return {};
  return std::vector<int8_t>(bytes.Data(), bytes.Data() + bytes.Length());
}

// Runs of equal bytes stand beside single ones, with negative values and both ends of int8_t, so
// packing and sign are both exercised.
const std::vector<int8_t> kData = {1, 2, 3, 3, 3, 3, -7, 0, 0, 0, 0, 0, 0, 0, 0, 127, -128, 5};

TEST(TransferTest, APasswordGivesItsBytesBack) {
  const String password = AppData::PasswordEncode(Bytes(kData));
  EXPECT_FALSE(password.IsEmpty());
  EXPECT_EQ(Values(AppData::PassworDecode(password)), kData);
  EXPECT_EQ(Values(AppData::PassworDecode(AppData::PasswordEncode(Bytes({})))),
            std::vector<int8_t>{});
}

TEST(TransferTest, AlteredOrMalformedPasswordsDecodeToNull) {
  const Array<uint8_t> raw = Base64::Decode(AppData::PasswordEncode(Bytes(kData)));
  // Bytes 0 to 7 are the checksum, so index 9 lies in the packed data and must exist before it is
  // changed.
  ASSERT_GT(raw.Length(), 9);
  // One packed byte changed: the checksum no longer matches.
  raw[9] = static_cast<uint8_t>(raw[9] ^ 0x10);
  EXPECT_TRUE(AppData::PassworDecode(Base64::Encode(raw)).IsNull());
  EXPECT_TRUE(AppData::PassworDecode(u"not*base64!").IsNull());
  // Fewer than the eight checksum bytes.
  EXPECT_TRUE(AppData::PassworDecode(u"AAAA").IsNull());
}

TEST(TransferTest, RatesMapOneRangeOntoAnother) {
  struct Case {
    float x, c1_min, c1_max, c2_min, c2_max;
    bool limit;
    float expected;
  };
  // The result is c2_min plus the share of the first range covered: 5 in 0..10 is half, giving
  // 150, and 11 without the limit is 1.1, giving 210. In the falling range 10..0, 11 lies before
  // the start and 2.5 is three quarters along, giving 175. A first range of no width gives c2_min.
  const Case cases[] = {
      {5, 0, 10, 100, 200, true, 150},
      {-1, 0, 10, 100, 200, true, 100},
      {11, 0, 10, 100, 200, false, 210},
      {11, 0, 10, 100, 200, true, 200},
      // A falling first range limits on its own sides.
      {11, 10, 0, 100, 200, true, 100},
      {-1, 10, 0, 100, 200, true, 200},
      {2.5f, 10, 0, 100, 200, true, 175},
      {3, 4, 4, 100, 200, false, 100},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(AppData::RateConvert(c.x, c.c1_min, c.c1_max, c.c2_min, c.c2_max, c.limit),
                    c.expected)
        << c.x << " in " << c.c1_min << ".." << c.c1_max;
  }
}

}  // namespace
