// The field battle on a small field: the band's slide, a battle whose player force is empty from
// the start, which walks in without a lead and ends as a loss, the extra enemy groups that join at
// high levels, in hard play and before a nightmare boss, and the ship's cannon firing its volleys
// line by line, the fight that waits for the walk-in's end, and a lost battle tried again.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/enemy_group.h"
#include "game/data/medal_item.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/util/graph.h"
#include "tests/game/model/battle/search_fighter_fixture.h"

using field_fixture::Field;
using field_fixture::PlainCrew;
using marrowtide::data::Cannon;
using marrowtide::game::FieldBase;
using marrowtide::game::SearchBattle;

namespace {

Ref<SearchBattle> EmptyBattle() {
  Ref<SearchBattle> battle = New<SearchBattle>(nullptr);
  battle->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  return battle;
}

Ref<marrowtide::game::SearchFighter> Foe(Ptr<FieldBase> field, int32_t line,
                                         int32_t side = FieldBase::FORCE_ENEMY) {
  Ref<marrowtide::game::SearchFighter> f = New<marrowtide::game::SearchFighter>();
  f->groupType_ = side == FieldBase::FORCE_ENEMY
                      ? marrowtide::game::SearchFighter::GROUP_TYPE_ENEMY
                      : marrowtide::game::SearchFighter::GROUP_TYPE_PLAYER;
  f->field_ = field;
  f->crew_ = New<PlainCrew>(5000);
  f->lineX_ = line;
  return f;
}

// The groups a set-up fielded, told by its draws: each try for an extra group draws a group of
// the pool and a join roll, and the one group of this pool joins on every roll.
int32_t GroupsFielded(const std::function<void()>& setUp) {
  using marrowtide::ext::util::Lib;
  constexpr int32_t WIDE = 1 << 30;
  Lib::random().SetSeed(77);
  setUp();
  const int32_t after = Lib::Random(WIDE);
  for (int32_t groups = 1; groups <= 30; ++groups) {
    Lib::random().SetSeed(77);
    for (int32_t k = 1; k < groups; ++k) {
      Lib::Random(1);
      Lib::Random(101);
    }
    if (Lib::Random(WIDE) == after) return groups;
  }
  return -1;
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

TEST(SearchBattleTest, TheShipsCannonFiresItsVolleyLineByLineAndSkipsAnEmptyLine) {
  Field field;
  Ptr<marrowtide::game::Player> player = field.app_->player_;
  player->currentShip_ = New<marrowtide::game::Ship>(marrowtide::game::Ship::TYPE_PLAYER);
  player->currentShip_->cannonID_ = 0;
  struct Case {
    int32_t effect;
    bool backLine;
    std::vector<int32_t> lines;
  };
  const Case cases[] = {
      {Cannon::EFFECT_NORMAL, true, {0}},
      {Cannon::EFFECT_STAN, true, {0}},
      {Cannon::EFFECT_THROUGH, true, {0, 1}},
      // An empty back line only skips the shot meant for it.
      {Cannon::EFFECT_THROUGH, false, {0}},
      {Cannon::EFFECT_RANDOM, true, {0, 0, 0}},
      {Cannon::EFFECT_S_THROUGH, true, {0, 1, 0, 1}},
      {Cannon::EFFECT_S_THROUGH, false, {0, 0}},
      {Cannon::EFFECT_S_RANDOM, true, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Ref<Cannon> cannon = New<Cannon>();
    cannon->effect_ = c.effect;
    cannon->state_ =
        Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 0, 0}), Array<int32_t>::Of({10, 10, 0}),
                                   Array<int32_t>::Of({0, 0, 0})});
    cannon->stateLv_ = Array<int32_t>::Of({0, 0, 0});
    field.app_->cannonList_ = Array<Ref<Cannon>>::Of({cannon});
    Ref<SearchBattle> battle = EmptyBattle();
    battle->force_[FieldBase::FORCE_ENEMY]->AddElement(Foe(battle, 0));
    if (c.backLine) battle->force_[FieldBase::FORCE_ENEMY]->AddElement(Foe(battle, 1));
    battle->AddCommandCannonDamage();
    std::vector<int32_t> hits;
    for (int32_t step = 0; step < 200 && battle->script_->Size() > 0; ++step) {
      std::vector<int32_t> before;
      for (Ptr<marrowtide::game::SearchFighter> f : *battle->force_[FieldBase::FORCE_ENEMY]) {
        before.push_back(f->crew_->battleHP_);
      }
      battle->Script(nullptr);
      for (int32_t i = 0; i < static_cast<int32_t>(before.size()); ++i) {
        if (battle->force_[FieldBase::FORCE_ENEMY]->ElementAt(i)->crew_->battleHP_ < before[i]) {
          hits.push_back(battle->force_[FieldBase::FORCE_ENEMY]->ElementAt(i)->lineX_);
        }
      }
    }
    // Foes with nothing queued stand as if stunned: no shot misses them, and none stuns them.
    EXPECT_EQ(hits, c.lines) << c.effect << (c.backLine ? "" : " without a back line");
    EXPECT_EQ(battle->script_->Size(), 0) << c.effect;
    for (Ptr<marrowtide::game::SearchFighter> f : *battle->force_[FieldBase::FORCE_ENEMY]) {
      EXPECT_EQ(f->stumble_, 0) << c.effect;
      EXPECT_EQ(f->script_->Size(), 0) << c.effect << ": the shot stunned a foe";
    }
  }
}

TEST(SearchBattleTest, ExtraGroupsJoinByLevelRankAndHardPlayAndANightmareBossTakesFewer) {
  Field field;
  Ptr<marrowtide::data::EnemyGroup> own = field.app_->enemyGroupList_[0];
  own->upperID_ = 7;
  own->upperRatio_ = 100;
  // No medal item bought: the course walk's team keeps its lines.
  field.app_->medalList_ = Array<Ref<marrowtide::data::MedalItem>>(0);
  Ptr<marrowtide::game::Player> player = field.app_->player_;
  enum Mode { NORMAL, HARD, NIGHTMARE };
  struct Case {
    Mode mode;
    int32_t lv;
    bool boss;
    int32_t groups;
  };
  const Case cases[] = {
      // Below rank 10 (level 19) and outside hard play the own group fights alone.
      {NORMAL, 19, false, 1},
      // Rank 10: two groups; level 60 is rank 20: four.
      {NORMAL, 26, false, 2},
      {NORMAL, 60, false, 4},
      {NORMAL, 250, false, 6},
      // By level: 936 / 50 + 1, and never more than 25.
      {NORMAL, 936, false, 19},
      {NORMAL, 2000, false, 25},
      // Hard play doubles the level; below 150 it fields four groups.
      {HARD, 5, false, 4},
      {HARD, 200, false, 9},
      // Three nightmare monsters take 15 groups from a boss battle's 25, down to 10.
      {NIGHTMARE, 599, true, 10},
      {NIGHTMARE, 599, false, 25},
  };
  for (const Case& c : cases) {
    player->EventFlagOff(marrowtide::game::Player::FLAG_HARD_MODE);
    player->EventFlagOff(marrowtide::game::Player::FLAG_NIGHTMARE_MODE);
    if (c.mode == HARD) player->EventFlagOn(marrowtide::game::Player::FLAG_HARD_MODE);
    if (c.mode == NIGHTMARE) player->EventFlagOn(marrowtide::game::Player::FLAG_NIGHTMARE_MODE);
    Ref<SearchBattle> battle;
    const int32_t groups =
        GroupsFielded([&] { battle = New<SearchBattle>(nullptr, 0, c.lv, c.boss); });
    EXPECT_EQ(groups, c.groups) << "mode " << c.mode << " level " << c.lv
                                << (c.boss ? " boss" : "");
  }
}

// The cheer commands and the high-speed clock wait for the fight: not during the walk-in, with
// both sides standing, and from the moment the battle state is reached.
TEST(SearchBattleTest, TheFightIsOnOnlyOnceTheWalkInHasEnded) {
  Field field;
  Ref<SearchBattle> battle = EmptyBattle();
  battle->force_[FieldBase::FORCE_PLAYER]->AddElement(Foe(battle, 0, FieldBase::FORCE_PLAYER));
  battle->force_[FieldBase::FORCE_ENEMY]->AddElement(Foe(battle, 0));
  int32_t walkIn = 0;
  for (; walkIn < 1000 && battle->state_ == SearchBattle::STATE_WINDOW_OPEN; ++walkIn) {
    EXPECT_FALSE(battle->IsBattleState()) << "step " << walkIn;
    ASSERT_TRUE(battle->Update(nullptr));
    // No effect sheets are loaded here: the enemies' smoke goes as it starts.
    battle->effect_->RemoveAllElements();
  }
  EXPECT_GT(walkIn, 20) << "the band opens over 20 steps";
  EXPECT_EQ(battle->state_, SearchBattle::STATE_BATTLE);
  EXPECT_TRUE(battle->IsBattleState());
}

// A battle tried again after a defeat walks in afresh without the opening talk, against the
// enemies as they were left, hidden until they appear again.
TEST(SearchBattleTest, ALostBattleTriedAgainWalksInWithoutTheTalkAgainstTheFoesAsTheyWere) {
  Field field;
  using marrowtide::game::SearchFighter;
  for (const bool again : {false, true}) {
    Ref<SearchBattle> battle = EmptyBattle();
    Ref<SearchFighter> foe = Foe(battle, 0);
    foe->crew_->battleHP_ = 40;
    foe->hide_ = 1;
    battle->force_[FieldBase::FORCE_ENEMY]->AddElement(foe);
    battle->hpMax_ = Array<int32_t>::Of({300, 5000});
    battle->state_ = SearchBattle::STATE_BATTLE_END;
    battle->cameraX_ = 40;
    if (again) battle->ContinueInit(0);
    if (!again) battle->state_ = SearchBattle::STATE_WINDOW_OPEN;
    ASSERT_TRUE(battle->Update(nullptr));
    std::vector<int32_t> queued;
    for (int32_t i = 0; i < battle->script_->Size(); ++i) {
      queued.push_back(battle->script_->ElementAt(i)[0]);
    }
    const std::vector<int32_t> expected =
        again ? std::vector<int32_t>{SearchBattle::SCR_BATTLE_START, SearchBattle::SCR_CHANGE_STATE}
              : std::vector<int32_t>{SearchBattle::SCR_BATTLE_START, SearchBattle::SCR_START_TALK,
                                     SearchBattle::SCR_CHANGE_STATE};
    EXPECT_EQ(queued, expected) << (again ? "again" : "fresh");
    if (!again) continue;
    EXPECT_EQ(battle->isContinue_, 0);
    EXPECT_EQ(battle->cameraX_, SearchBattle::CAM_START_POS);
    EXPECT_EQ(foe->crew_->battleHP_, 40);
    EXPECT_EQ(foe->hide_, 0);
    // The new player force is empty here: no team has anyone standing.
    EXPECT_EQ(battle->hpMax_[FieldBase::FORCE_PLAYER], 0);
    EXPECT_EQ(battle->hpMax_[FieldBase::FORCE_ENEMY], 5000);
  }
}
