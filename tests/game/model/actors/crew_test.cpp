// What every crew member does alike: knowledge by kind, the leader level, the battle values'
// bounds and the motions' sheets.

#include "game/model/actors/crew.h"

#include <gtest/gtest.h>

#include <set>

#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"

using marrowtide::data::ItemData;
using marrowtide::ext::util::Lib;
using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Monster;
using marrowtide::main::AppData;

namespace {

// Runs the crew rules on bare members: each test starts after a call to AppData::CreateForTools,
// makes its own Monster or Character, and writes levels, points or type straight into it before
// calling the method under test. None of the tests sets up data tables, so the expected numbers
// come from the rules and the values planted here.
class CrewTest : public ::testing::Test {
 protected:
  void SetUp() override { AppData::CreateForTools(); }
};

TEST_F(CrewTest, KnowledgeRisesLevelByLevelAndStopsAtItsTop) {
  Ref<Monster> crew = New<Monster>();
  const int32_t kind = AppData::KNOW_SEAMAN;
  // 1,000 points reach level 1, 2,000 more level 2; the last 2,000 count toward level 3.
  crew->AddKnowExp(kind, 5000);
  EXPECT_EQ(crew->knowLv_[kind], 2);
  EXPECT_EQ(crew->knowExp_[kind], 2000);
  // Level 2 asks 3,000 points for the next level, so the 2,000 left over stay as progress.
  EXPECT_EQ(crew->GetKnowLvExp(kind), 3000);

  // From 19 the rest of a large gain is lost at the top, and a full kind's points are cleared.
  crew->knowLv_[kind] = 19;
  crew->knowExp_[kind] = 0;
  crew->AddKnowExp(kind, 50000);
  EXPECT_EQ(crew->knowLv_[kind], Crew::KNOW_LV_MAX);
  EXPECT_EQ(crew->knowExp_[kind], 0);
  // Points are planted on a full kind by hand; the next gain must clear them, not add up to 17.
  crew->knowExp_[kind] = 7;
  crew->AddKnowExp(kind, 10);
  EXPECT_EQ(crew->knowExp_[kind], 0);
  EXPECT_EQ(crew->knowLv_[kind], Crew::KNOW_LV_MAX);

  // A gain of nothing, or less, changes nothing.
  crew->AddKnowExp(AppData::KNOW_NEAR, 0);
  crew->AddKnowExp(AppData::KNOW_NEAR, -5);
  EXPECT_EQ(crew->knowExp_[AppData::KNOW_NEAR], 0);
}

TEST_F(CrewTest, AllKindsAreFullOnlyWhenEachIs) {
  Ref<Character> crew = New<Character>();
  // The loop stops one kind short, so a single unfilled kind must make the answer for all kinds
  // false.
  for (int32_t kind = 0; kind < AppData::KNOW_END - 1; ++kind) crew->knowLv_[kind] = 20;
  EXPECT_FALSE(crew->IsKnowLvMax(ItemData::ALL_KNOW_TYPE));
  EXPECT_TRUE(crew->IsKnowLvMax(AppData::KNOW_NEAR));
  crew->knowLv_[AppData::KNOW_END - 1] = 20;
  EXPECT_TRUE(crew->IsKnowLvMax(ItemData::ALL_KNOW_TYPE));
}

TEST_F(CrewTest, APersonsLeaderLevelStopsAtFive) {
  Ref<Character> crew = New<Character>();
  // A person's leader level reads one above the stored racialLv_: 3 becomes 4, which reads as 5,
  // and a further rise leaves the 4 alone.
  crew->racialLv_ = 3;
  crew->AddReaderLv();
  EXPECT_EQ(crew->GetReaderLv(), 5);
  EXPECT_TRUE(crew->IsReaderLvMax());
  crew->AddReaderLv();
  EXPECT_EQ(crew->racialLv_, 4);
}

TEST_F(CrewTest, RacialLevelsOfANewMonsterFollowItsLevelsRow) {
  Lib::random().SetSeed(7);
  struct Case {
    int32_t areaLv;
    std::set<int32_t> allowed;
  };
  const Case cases[] = {{0, {0, 1}}, {200, {2, 3, 4}}, {-30, {0, 1}}};
  for (const Case& c : cases) {
    std::set<int32_t> seen;
    // The sets must match exactly, so the draws have to be many enough for each allowed level to
    // turn up at least once.
    for (int32_t i = 0; i < 400; ++i) seen.insert(Crew::GetRacialLv(c.areaLv));
    EXPECT_EQ(seen, c.allowed) << "level " << c.areaLv;
  }
}

TEST_F(CrewTest, BonusesNeverFallBelowZeroAndSpCanBeOverfilled) {
  Ref<Monster> crew = New<Monster>();
  crew->AddParam(AppData::PARAM_ATK, 30);
  crew->AddParam(AppData::PARAM_ATK, -50);
  EXPECT_EQ(crew->GetAddParam(AppData::PARAM_ATK), 0);

  crew->battleSP_ = 10;
  // A negative use gives points back: 10 - (-50) = 60.
  crew->UseBattleSP(-50);
  EXPECT_EQ(crew->battleSP_, 60);
  crew->UseBattleSP(100);
  EXPECT_EQ(crew->battleSP_, 0);
  EXPECT_TRUE(crew->IsDead());
}

TEST_F(CrewTest, MotionsHaveASheetForEachKind) {
  Ref<Character> person = New<Character>();
  Ref<Monster> monster = New<Monster>();
  // Both arrays are indexed by the motion id, so their order must follow the MOTION constants.
  const int32_t personSebs[] = {5, 20, 28, 26};
  const int32_t monsterSebs[] = {2, 9, 11, 12};
  for (int32_t motion = Crew::MOTION_WALK; motion <= Crew::MOTION_JOY_JUMP; ++motion) {
    EXPECT_EQ(person->GetMotionToSeb(motion), personSebs[motion]);
    EXPECT_EQ(monster->GetMotionToSeb(motion), monsterSebs[motion]);
  }
  EXPECT_EQ(person->GetMotionToSeb(4), -1);
  EXPECT_EQ(monster->GetMotionToSeb(-1), -1);
  // The sheet goes by the type set on the member, not by its class: a Character of an unknown type
  // has none.
  person->SetType(7);
  EXPECT_EQ(person->GetMotionToSeb(Crew::MOTION_WALK), -1);
}

}  // namespace
