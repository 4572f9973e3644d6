// The line-up record's save form: both orders and the auto byte come back as stored, and empty
// data leaves the record as it was.

#include <gtest/gtest.h>

#include "game/model/battle/force_edit_data.h"
#include "game/state/app_data.h"
#include "tests/support/fresh_game.h"

using marrowtide::game::ForceEditData;

TEST(ForceEditDataTest, PackRoundTripsBothOrdersAndTheAutoByte) {
  test_support::FreshGame fresh;
  marrowtide::main::AppData::CreateForTools();
  Ref<ForceEditData> a = New<ForceEditData>();
  a->auto_ = 1;
  a->questForce_ = Array<int32_t>::Of({2, 0, 1});
  a->pirateForce_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, 0}), Array<int32_t>::Of({2})});

  Ref<ForceEditData> b = New<ForceEditData>();
  b->UnPack(a->Pack());
  EXPECT_EQ(b->auto_, 1);
  ASSERT_EQ(b->questForce_.Length(), 3);
  EXPECT_EQ(b->questForce_[0], 2);
  EXPECT_EQ(b->questForce_[2], 1);
  ASSERT_EQ(b->pirateForce_.Length(), 2);
  EXPECT_EQ(b->pirateForce_[0].Length(), 2);
  EXPECT_EQ(b->pirateForce_[1][0], 2);

  // Orders never built stay absent through the save.
  Ref<ForceEditData> c = New<ForceEditData>();
  c->UnPack(New<ForceEditData>()->Pack());
  EXPECT_TRUE(c->questForce_.IsNull());
  EXPECT_TRUE(c->pirateForce_.IsNull());

  for (const Array<int8_t>& none : {Array<int8_t>(), Array<int8_t>(0)}) {
    b->UnPack(none);
    EXPECT_EQ(b->questForce_.Length(), 3) << "nothing to read leaves the orders";
  }
}
