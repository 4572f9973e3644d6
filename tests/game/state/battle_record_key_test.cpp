/*
 * Checks that a battle_record_key line in the settings text replaces the built-in key only as a
 * whole, and that any unusable list leaves the built-in bytes in force.
 */
#include "game/state/battle_record_key.h"

#include <gtest/gtest.h>

#include "library/core/settings.h"

using marrowtide::main::BattleRecordKey;

namespace {

TEST(BattleRecordKeyTest, TheSettingReplacesTheBuiltInBytes) {
  const Array<int8_t> builtIn = BattleRecordKey::Get(Settings());
  ASSERT_EQ(builtIn.Length(), BattleRecordKey::BYTES);
  for (int32_t i = 0; i < builtIn.Length(); ++i)
    EXPECT_EQ(builtIn[i], BattleRecordKey::Default()[i]);

  // The values -128 and 127 are the ends of a signed byte; 200 further down is past them.
  const Array<int8_t> set =
      BattleRecordKey::Get(Settings::FromText("battle_record_key = 1,-2,3,-128,127,0\n"));
  EXPECT_EQ(set[1], -2);
  EXPECT_EQ(set[3], -128);
  EXPECT_EQ(set[4], 127);
  // Too few bytes, a value that is no byte, or no numbers leave the built-in key.
  for (const char* text : {"battle_record_key = 1,2\n", "battle_record_key = 1,2,3,4,5,200\n",
                           "battle_record_key = many\n"}) {
    const Array<int8_t> kept = BattleRecordKey::Get(Settings::FromText(text));
    for (int32_t i = 0; i < kept.Length(); ++i) EXPECT_EQ(kept[i], builtIn[i]) << text;
  }
}

}  // namespace
