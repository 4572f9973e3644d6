#include <gtest/gtest.h>

#include "game/data/base_data.h"
#include "game/data/game_tables.h"
#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "tests/support/fresh_game.h"

using marrowtide::data::BaseData;
using marrowtide::data::GameTables;
using marrowtide::ext::util::Lib;
using marrowtide::main::AppData;

namespace {

// The master data and the helper library reach the game object through weak links of their own:
// a game object made anew is named by each of them at once, and the one it replaces goes with
// nothing of it left behind in them.
TEST(GameObjectLinks, ANewGameObjectReplacesTheOldOneInEveryLowerLink) {
  test_support::FreshGame fresh;
  Weak<AppData> old = AppData::CreateForTools();
  ASSERT_TRUE(old.Get() != nullptr);
  EXPECT_EQ(GameTables::GetInstance(), old.Get());
  EXPECT_EQ(Lib::apdat(), old.Get());
  Ref<BaseData> record = New<BaseData>();
  EXPECT_EQ(BaseData::apdat_.Get(), old.Get());

  AppData::ResetInstance();
  Collect();
  EXPECT_TRUE(old.Get() == nullptr);
  EXPECT_TRUE(GameTables::GetInstance() == nullptr);
  EXPECT_TRUE(Lib::apdat() == nullptr);
  EXPECT_TRUE(BaseData::apdat_.Get() == nullptr);

  Ptr<AppData> made = AppData::CreateForTools();
  EXPECT_EQ(GameTables::GetInstance(), made);
  EXPECT_EQ(Lib::apdat(), made);
  record = New<BaseData>();
  EXPECT_EQ(BaseData::apdat_.Get(), made);
}

}  // namespace
