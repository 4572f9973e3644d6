#include "library/platform/lineup_manager.h"

#include <gtest/gtest.h>

#include "library/core/exception.h"

namespace selka::tessel::lineup {
namespace {

class Lineup : public LineupManager {};

TEST(LineupManager, ShowCountsTravelAsTheirLowByte) {
  Ref<Lineup> lineup = New<Lineup>();
  EXPECT_EQ(lineup->Write().Length(), 2);
  Array<int32_t> counts(300);
  counts[12] = 200;
  counts[13] = 256;
  counts[299] = 1;
  lineup->showCount_ = counts;
  const Array<int8_t> block = lineup->Write();
  ASSERT_EQ(block.Length(), 302);
  EXPECT_EQ(static_cast<uint8_t>(block[0]), 1);
  EXPECT_EQ(static_cast<uint8_t>(block[1]), 44);
  EXPECT_EQ(static_cast<uint8_t>(block[2 + 12]), 0xC8);

  Ref<Lineup> again = New<Lineup>();
  again->Load(block);
  ASSERT_EQ(again->showCount_.Length(), 300);
  EXPECT_EQ(again->showCount_[12], -56);
  EXPECT_EQ(again->showCount_[13], 0);
  EXPECT_EQ(again->showCount_[299], 1);
  EXPECT_THROW(again->Load(Array<int8_t>::Of({0, 5, 1})), Exception);
}

TEST(LineupManager, APictureNameHasTheProductAndItsSuffix) {
  Ref<LineupData> entry = New<LineupData>();
  entry->gameId_ = 12;
  entry->file_ = u"b";
  EXPECT_EQ(entry->GetFileName().ToUtf8(), "gm12b.png");
  entry->file_ = u"";
  EXPECT_EQ(entry->GetFileName().ToUtf8(), "gm12.png");
}

}  // namespace
}  // namespace selka::tessel::lineup
