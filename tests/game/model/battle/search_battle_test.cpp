// The field battle on a small field: the band's slide, and a battle whose player force is empty
// from the start, which walks in without a lead and ends as a loss.

#include <gtest/gtest.h>

#include "game/data/enemy_group.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/util/graph.h"
#include "tests/game/model/battle/search_fighter_fixture.h"

using field_fixture::Field;
using marrowtide::game::FieldBase;
using marrowtide::game::SearchBattle;

namespace {

Ref<SearchBattle> EmptyBattle() {
  Ref<SearchBattle> battle = New<SearchBattle>(nullptr);
  battle->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  return battle;
}

}  // namespace

TEST(SearchBattleTest, TheBandOpensAndClosesOverItsLengthByTheEasing) {
  Field field;
  Ref<SearchBattle> battle = EmptyBattle();
  for (int32_t frame = 1; frame < 20; ++frame) {
    EXPECT_FALSE(battle->OpenWindow(20)) << frame;
  }
  EXPECT_TRUE(battle->OpenWindow(20));
  EXPECT_EQ(battle->openHeight_, SearchBattle::WINDOW_HEIGHT);
  // A closing band follows its formula from its first frame, and still takes its full length.
  EXPECT_FALSE(battle->CloseWindow(20));
  EXPECT_EQ(battle->openHeight_, selka::tessel::graph::Graph::Easing(68, 0, 20, 1, 80));
  EXPECT_GT(battle->openHeight_, 0);
  for (int32_t frame = 2; frame < 20; ++frame) EXPECT_FALSE(battle->CloseWindow(20)) << frame;
  EXPECT_TRUE(battle->CloseWindow(20));
}

TEST(SearchBattleTest, AForceWithoutALeadWalksInAndLosesWithoutFailing) {
  Field field;
  // No sprite set is loaded here, so no enemy appears in its smoke either.
  Ref<SearchBattle> battle = EmptyBattle();
  EXPECT_FALSE(battle->IsBattleState()) << "a side is empty";
  const int32_t camera = battle->cameraX_;
  int32_t steps = 0;
  while (battle->Update(nullptr)) {
    ASSERT_LT(++steps, 1000) << "the battle never ends";
  }
  EXPECT_EQ(battle->state_, SearchBattle::STATE_BATTLE_END);
  EXPECT_EQ(battle->battleEndState_, FieldBase::BATTLE_END_STATE_LOSE);
  EXPECT_EQ(battle->openHeight_, 0) << "the band closed";
  EXPECT_EQ(battle->cameraX_, camera) << "no lead, no camera follow";
}

TEST(SearchBattleTest, ExtraGroupsStopWhereThePoolHasNoneThatCanJoin) {
  Field field;
  Ptr<marrowtide::data::EnemyGroup> own = field.app_->enemyGroupList_[0];
  // A land survey's battle from level 60 wants a second group; the pool is empty, then holds only a
  // group that never joins.
  own->upperID_ = 7;
  Ref<SearchBattle> lone = New<SearchBattle>(nullptr, 0, 60, int8_t{0});
  EXPECT_EQ(lone->enemyLv_, 60);
  EXPECT_EQ(lone->force_[FieldBase::FORCE_ENEMY]->Size(), 0);
  Ref<marrowtide::data::EnemyGroup> shy = New<marrowtide::data::EnemyGroup>();
  shy->upperID_ = 7;
  shy->upperRatio_ = -1;
  field.app_->enemyGroupList_ = Array<Ref<marrowtide::data::EnemyGroup>>::Of({own, shy});
  Ref<SearchBattle> still = New<SearchBattle>(nullptr, 0, 60, int8_t{0});
  EXPECT_EQ(still->state_, SearchBattle::STATE_WINDOW_OPEN);
}

TEST(SearchBattleTest, TheQuestBattleScreenRunsTheStepsItsPacingAllowsInAFrame) {
  Field field;
  marrowtide::game::BattleHooks& hooks = marrowtide::game::BattleHooks::Get();
  const marrowtide::game::BattleHooks saved = hooks;
  ScopeGuard restore([&] { hooks = saved; });
  int32_t tops = 0;
  hooks.isTopForm = [&tops](Ptr<marrowtide::form::SubForm>) {
    ++tops;
    return true;
  };
  int32_t alone = 1;
  for (Ref<SearchBattle> battle = EmptyBattle(); battle->Update(nullptr);) ++alone;
  // Three steps a frame take a third of the frames, and the top screen is asked between steps.
  hooks.frameSteps = [] { return 3; };
  Ref<SearchBattle> battle = EmptyBattle();
  int32_t frames = 1;
  while (battle->CheerUpdate(nullptr, nullptr)) ++frames;
  EXPECT_EQ(frames, (alone + 2) / 3);
  EXPECT_EQ(battle->battleEndState_, FieldBase::BATTLE_END_STATE_LOSE);
  EXPECT_GE(tops, 2 * (frames - 1));
  // A frame with no step due leaves the battle as it is.
  hooks.frameSteps = [] { return 0; };
  Ref<SearchBattle> idle = EmptyBattle();
  EXPECT_TRUE(idle->CheerUpdate(nullptr, nullptr));
  EXPECT_EQ(idle->script_->Size(), 0);
}
