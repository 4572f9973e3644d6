/*
 * Checks how int words become key bytes, and when a record_key setting of eleven words takes the
 * place of the built-in ones.
 */
#include "game/state/record_key.h"

#include <gtest/gtest.h>

#include "library/core/settings.h"

using marrowtide::main::RecordKey;

namespace {

TEST(RecordKeyTest, EachWordGivesItsBytesLowestFirst) {
  const Array<uint8_t> key = RecordKey::Expand(Array<int32_t>::Of({0x04030201, -1}));
  ASSERT_EQ(key.Length(), 8);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(key[i], i + 1);
  // All bits of -1 are set, so only the first word proves the byte order.
  EXPECT_EQ(key[7], 0xff);
}

TEST(RecordKeyTest, TheSettingReplacesTheBuiltInWords) {
  const Array<uint8_t> builtIn = RecordKey::Get(Settings());
  ASSERT_EQ(builtIn.Length(), 44);
  EXPECT_EQ(builtIn[0], static_cast<uint8_t>(RecordKey::DefaultWords()[0]));

  const Array<uint8_t> set =
      RecordKey::Get(Settings::FromText("record_key = 1,2,3,4,5,6,7,8,9,10,11\n"));
  EXPECT_EQ(set[0], 1);
  // Eleven words of four bytes make 44, so byte 40 is the lowest of the last word.
  EXPECT_EQ(set[40], 11);
  // Too few words, or no numbers, leave the built-in key.
  for (const char* text : {"record_key = 1,2\n", "record_key = many\n"}) {
    const Array<uint8_t> kept = RecordKey::Get(Settings::FromText(text));
    EXPECT_EQ(kept[0], builtIn[0]) << text;
    EXPECT_EQ(kept[43], builtIn[43]) << text;
  }
}

}  // namespace
