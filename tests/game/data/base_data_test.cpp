/*
 * Checks the bookkeeping shared by owned records: the count, its bounds, the find_ and new_ flags,
 * and their saved form. A small subclass supplies the maximum and the first count, so the bounds
 * can be varied without a data table. Both flags run against intuition or each other: find_ is 1
 * until the record has been obtained and 0 afterwards.
 */
#include "game/data/base_data.h"

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using marrowtide::data::BaseData;
using marrowtide::data::BaseDataExt;
using marrowtide::main::AppData;

namespace {

// An owned record whose maximum and first count the test sets.
class Owned : public BaseDataExt {
 public:
  Owned(int32_t max, int32_t first) : max_(max), first_(first) {}
  String GetName() override { return u"owned"; }
  int32_t GetMaxNum() override { return max_; }
  int32_t GetFirstGetNum() override { return first_; }
  void DrawIcon(Ptr<selka::tessel::ui::Graphics>, float, float) override {}

  // Public so that a test can lower the maximum after a count has been stored.
  int32_t max_;
  int32_t first_;
};

class BaseDataTest : public ::testing::Test {
 protected:
  void SetUp() override { AppData::CreateForTools(); }
};

TEST_F(BaseDataTest, ARecordStartsUnreadAndLinksTheGameObject) {
  auto record = New<BaseData>();
  EXPECT_EQ(record->id_, -1);
  EXPECT_EQ(record->flag_, 0);
  EXPECT_EQ(BaseData::apdat_.Get(), AppData::CreateForTools());
  EXPECT_EQ(record->GetTiming(), 0);
  EXPECT_FALSE(record->CheckTerm());
  EXPECT_FALSE(record->CheckNotFind());
}

// With a maximum of 3, adding 5 stores 3 and taking 10 away stores 0. Losing the last piece leaves
// find_ at 0, so a record once found stays found. AddCheck(3) passes from 0 because reaching the
// maximum exactly is allowed.
TEST_F(BaseDataTest, CountsStayWithinZeroAndTheMaximum) {
  auto item = New<Owned>(3, 0);
  EXPECT_EQ(item->find_, 1);
  item->Add(5);
  EXPECT_EQ(item->GetNum(), 3);
  EXPECT_EQ(item->find_, 0);
  EXPECT_TRUE(item->IsMaxNum());
  EXPECT_FALSE(item->AddCheck(1));
  item->Add(-10);
  EXPECT_EQ(item->GetNum(), 0);
  EXPECT_EQ(item->find_, 0);
  EXPECT_TRUE(item->AddCheck(3));
  item->SetNum(-4);
  EXPECT_EQ(item->GetNum(), 0);
  item->SetNum(2);
  EXPECT_EQ(item->GetNum(), 2);
}

TEST_F(BaseDataTest, AShrunkMaximumIsAppliedOnTheNextRead) {
  auto item = New<Owned>(10, 0);
  item->SetNum(8);
  item->max_ = 5;
  // IsMaxNum answers for the stored 8 without changing it; GetNum is what writes the lowered 5
  // back.
  EXPECT_TRUE(item->IsMaxNum());
  EXPECT_EQ(item->num_->Get(), 8);
  EXPECT_EQ(item->GetNum(), 5);
  EXPECT_EQ(item->num_->Get(), 5);
}

TEST_F(BaseDataTest, ANewGameStartsWithTheFirstCount) {
  auto two = New<Owned>(9, 2);
  two->NewGame();
  EXPECT_EQ(two->GetNum(), 2);
  EXPECT_EQ(two->find_, 0);
  EXPECT_EQ(two->new_, 0);
  auto none = New<Owned>(9, 0);
  none->SetNum(4);
  none->new_ = 1;
  none->NewGame();
  EXPECT_EQ(none->GetNum(), 0);
  EXPECT_EQ(none->find_, 1);
  EXPECT_EQ(none->new_, 0);
}

TEST_F(BaseDataTest, TheOwnedPartIsSavedAsItStands) {
  auto item = New<Owned>(99, 0);
  item->SetNum(300 - 250);
  item->new_ = 1;
  auto bytes = New<java::io::ByteArrayOutputStream>();
  item->Save(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> data = bytes->ToByteArray();
  // One byte for find_, one for new_ and four for the count, high byte first, which puts 50 in the
  // last byte.
  ASSERT_EQ(data.Length(), 6);
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(data[1], 1);
  EXPECT_EQ(data[5], 50);

  // A stored count beyond the maximum is kept until it is read.
  data[5] = 120;
  auto loaded = New<Owned>(99, 0);
  loaded->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
  EXPECT_EQ(loaded->find_, 0);
  EXPECT_EQ(loaded->new_, 1);
  EXPECT_EQ(loaded->num_->Get(), 120);
  EXPECT_EQ(loaded->GetNum(), 99);
}

}  // namespace
