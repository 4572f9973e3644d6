// The line-up record's save form: both orders and the auto byte come back as stored, and empty
// data leaves the record as it was.

#include <gtest/gtest.h>

#include "game/data/enemy_model.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"

using marrowtide::game::ForceEditData;
using marrowtide::game::SearchFighter;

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

// Nightmare monsters reach 5, small ones 0, large ones 3; equal ranges follow the exchange order,
// not the order they came in.
TEST(ForceEditDataTest, SortRangeOrdersByReachInItsOwnExchangeOrder) {
  test_support::FreshGame fresh;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::CreateForTools();
  Ref<marrowtide::data::EnemyModel> small = New<marrowtide::data::EnemyModel>();
  small->size_ = marrowtide::data::EnemyModel::SIZE_S;
  Ref<marrowtide::data::EnemyModel> large = New<marrowtide::data::EnemyModel>();
  large->size_ = marrowtide::data::EnemyModel::SIZE_L;
  app->enemyModelList_ = Array<Ref<marrowtide::data::EnemyModel>>::Of({small, large});

  auto fighter = [](int32_t id, int32_t model, int8_t nightmare) {
    Ref<marrowtide::game::Monster> m = New<marrowtide::game::Monster>();
    m->modelID_ = model;
    m->nightmareFlag_ = nightmare;
    Ref<SearchFighter> f = New<SearchFighter>();
    f->crew_ = m;
    f->sortID_ = id;
    return f;
  };
  Ref<java::util::Vector<SearchFighter>> list = New<java::util::Vector<SearchFighter>>();
  list->AddElement(fighter(0, 0, 0));  // nightmare: 5
  list->AddElement(fighter(1, 0, 1));  // small: 0
  list->AddElement(fighter(2, 1, 0));  // nightmare: 5
  list->AddElement(fighter(3, 0, 1));  // small: 0
  list->AddElement(fighter(4, 1, 1));  // large: 3
  EXPECT_EQ(list->ElementAt(4)->GetSortkRange(), 3);
  EXPECT_EQ(list->ElementAt(0)->GetSortkRange(), 5);
  ForceEditData::SortRange(list);
  const int32_t expected[] = {3, 1, 4, 2, 0};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list->ElementAt(i)->sortID_, expected[i]) << i;
}
