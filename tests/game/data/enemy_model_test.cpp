/*
 * Checks monsters, enemy groups and drop tables read from tab-separated lines. The monster tests
 * build a small table on the application object, since evolution chains and final forms are found
 * by looking through that table. Lists of final forms hold sort numbers, which are turned into
 * models through the table, and a drawn list is kept until another is set or loaded. The shared
 * save object decides whether the added save fields are written and read, so it must exist before
 * a monster is saved or loaded.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "library/io/property.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::DropItem;
using marrowtide::data::EnemyGroup;
using marrowtide::data::EnemyModel;
using marrowtide::main::SaveIds;
using table_support::Read;

namespace {

// A monster: its id, book number, size, experience, first HP value, eggs, evolution and rank.
String MonsterLine(int32_t id, int32_t sortID, int32_t size, int32_t exp, int32_t hp, bool hatches,
                   int32_t evolution, int32_t evoRank) {
  return String::FromInt(id) + u"\tSlime\t" + String::FromInt(sortID) + u"\t3\t" +
         String::FromInt(size) + u"\t1\t" + String::FromInt(exp) + u"\t1\t2\t" +
         String::FromInt(hp) + u"\t9\t-1\tBlob\t-1\t-1\t1\t2\t0\t" + (hatches ? u"1" : u"0") +
         u"\t" + String::FromInt(evolution) + u"\t" + String::FromInt(evoRank) + u"\t-1";
}

class EnemyModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    app_->save_ = New<selka::tessel::util::Property>();
    // The array is just long enough to hold SAVEI_ADD_SAVE_DATA; the load test sets that entry to
    // 1 to leave out the added fields.
    app_->save_->ints = Array<int32_t>(SaveIds::SAVEI_ADD_SAVE_DATA + 1);
  }
  void TearDown() override {
    app_->save_ = nullptr;
    app_->enemyModelList_ = nullptr;
  }
  // Models 0 to 5: two chains 0 → 1 → 2 → 3 and 4 → 5, sorted by id; 3 cannot hatch.
  void SetTable(int32_t size) {
    // List positions equal ids, but sort numbers are 10 higher, so a result of 12 can be told from
    // id 2. Model 6 belongs to neither chain; it has the size under test and EVO_RANK_HARD, and
    // serves as the monster whose final forms are drawn.
    app_->enemyModelList_ = Array<Ref<EnemyModel>>::Of(
        {Read<EnemyModel>(MonsterLine(0, 10, 0, 1, 1, true, 1, 0)),
         Read<EnemyModel>(MonsterLine(1, 11, 0, 1, 1, true, 2, 0)),
         Read<EnemyModel>(MonsterLine(2, 12, 0, 1, 1, true, 3, 0)),
         Read<EnemyModel>(MonsterLine(3, 13, 0, 1, 1, false, -1, 0)),
         Read<EnemyModel>(MonsterLine(4, 14, 0, 1, 1, true, 5, 0)),
         Read<EnemyModel>(MonsterLine(5, 15, 0, 1, 1, true, -1, 0)),
         Read<EnemyModel>(MonsterLine(6, 16, size, 1, 1, true, -1, EnemyModel::EVO_RANK_HARD))});
  }
  Ptr<EnemyModel> At(int32_t i) { return app_->enemyModelList_[i]; }
  Ref<marrowtide::main::AppData> app_;
};

TEST_F(EnemyModelTest, BookCostsRanksAndSizes) {
  struct Case {
    int32_t exp, cost;
  };
  // The costs fit a fifth of the experience held between 5 and 100: 24 / 5 = 4 is raised to 5, 100
  // gives 20, and 600 / 5 = 120 is cut to 100.
  for (Case c : {Case{24, 5}, Case{25, 5}, Case{100, 20}, Case{600, 100}}) {
    EXPECT_EQ(Read<EnemyModel>(MonsterLine(0, 0, 0, c.exp, 1, true, -1, 0))->GetBookOpenCost(),
              c.cost)
        << c.exp;
  }
  // Here the exp field carries the first HP value and the cost field the expected rank. The pairs
  // sit on both sides of a threshold: 39 and 40, then 614 and 615; 9000 shows that rank 6 is not
  // exceeded.
  for (Case c : {Case{39, 0}, Case{40, 1}, Case{614, 5}, Case{615, 6}, Case{9000, 6}}) {
    EXPECT_EQ(Read<EnemyModel>(MonsterLine(0, 0, 0, 1, c.exp, true, -1, 0))->GetParamRank(0),
              c.cost)
        << c.exp;
  }
  auto large = Read<EnemyModel>(MonsterLine(0, 0, EnemyModel::SIZE_L, 1, 1, false, -1, 0));
  EXPECT_EQ(large->GetFinalEvoLv(), 50);
  EXPECT_EQ(large->GetFinalEvoUseStaminaRank(), 85);
  EXPECT_EQ(large->GetWeight(), 2);
  EXPECT_FALSE(large->IsBirth());
  large->downNum_ = 3;
  // 3 - 5 would be -2; the count of defeats stops at 0.
  large->AddDownNum(-5);
  EXPECT_EQ(large->GetDownNum(), 0);
  // A water monster (this model's attribute) beats fire and nothing else.
  EXPECT_TRUE(large->IsWeek(EnemyModel::ATTRIBUTE_FLAME));
  EXPECT_FALSE(large->IsWeek(EnemyModel::ATTRIBUTE_THUNDER));
  auto fire = Read<EnemyModel>(MonsterLine(0, 0, 0, 1, 1, true, -1, 0));
  fire->attribute_ = EnemyModel::ATTRIBUTE_FLAME;
  // IsWeek is true for the attribute that this model beats. The relation runs one way: water beats
  // fire, so fire does not beat water.
  EXPECT_TRUE(fire->IsWeek(EnemyModel::ATTRIBUTE_GREEN));
  EXPECT_FALSE(fire->IsWeek(EnemyModel::ATTRIBUTE_WATER));
}

TEST_F(EnemyModelTest, ChainsStopAfterThreeModels) {
  SetTable(EnemyModel::SIZE_S);
  // Model 2 evolves into 3, yet the list from model 0 ends at 2 because three models are the most
  // it holds. The genealogy walks back from 3 through 2 to 1 and stops short of 0 for the same
  // reason.
  const auto chain = At(0)->GetEvolutionList();
  ASSERT_EQ(chain.Length(), 3);
  EXPECT_EQ(chain[2], At(2));
  const auto line = At(3)->GetGenealogy();
  ASSERT_EQ(line.Length(), 3);
  EXPECT_EQ(line[1], At(2));
  EXPECT_EQ(line[2], At(1));
  // The chain from 0 is cut at 2 and the chain from 1 reaches 3, so both count as final forms,
  // along with 5. Model 6 has no evolution on either side and is left out.
  const auto finals = EnemyModel::GetFinalEvos();
  ASSERT_EQ(finals.Length(), 3);
  EXPECT_EQ(finals[0], At(2));
  EXPECT_EQ(finals[1], At(3));
  EXPECT_EQ(finals[2], At(5));
}

TEST_F(EnemyModelTest, FinalEvolutionsAreDrawnOnceFromHatchableCandidates) {
  SetTable(EnemyModel::SIZE_L);
  // Final forms 2, 3 and 5; 3 cannot hatch, so a large monster gets the other two.
  const Array<int32_t> picks = At(6)->GetFinalEvoMonsters();
  ASSERT_EQ(picks.Length(), 2);
  EXPECT_EQ(std::set<int32_t>({picks[0], picks[1]}), std::set<int32_t>({12, 15}));
  // The second call must return the first draw, or the monster's possible final forms would change
  // from one look to the next.
  EXPECT_EQ(At(6)->GetFinalEvoMonsters(), picks);
  const auto models = At(6)->GetFinalEvoMonsterModels();
  EXPECT_EQ(models[0]->sortID_, picks[0]);

  // SetTable makes new models, so the list drawn for the large monster is not carried over into
  // this draw.
  SetTable(EnemyModel::SIZE_M);
  // Evolution targets 1, 2, 3 and 5, less the one that cannot hatch; three places.
  EXPECT_EQ(At(6)->GetFinalEvoMonsters().Length(), 3);
  SetTable(EnemyModel::SIZE_S);
  EXPECT_EQ(At(6)->GetFinalEvoMonsters().Length(), 2);
  // Model 0 has evolution rank 0 and evolves further, unlike model 6. A list given to it is not
  // kept: reading it yields null.
  At(0)->SetFinalEvoMonsters(Array<int32_t>::Of({1}));
  EXPECT_TRUE(At(0)->GetFinalEvoMonsters().IsNull());
  EXPECT_TRUE(At(0)->finalEvoMonsters_.IsNull());
}

TEST_F(EnemyModelTest, LoadingAnotherGameDropsTheCachedFinalForms) {
  SetTable(EnemyModel::SIZE_S);
  Ptr<EnemyModel> monster = At(6);
  monster->SetFinalEvoMonsters(Array<int32_t>::Of({10}));
  // This call resolves sort number 10 to model 0 and fills the cache. Without it, the check after
  // loading could not show that an old result is dropped.
  ASSERT_EQ(monster->GetFinalEvoMonsterModels()[0], At(0));
  monster->newFind_ = 1;
  monster->downNum_ = 7;

  auto other = Read<EnemyModel>(MonsterLine(6, 16, 0, 1, 1, true, -1, EnemyModel::EVO_RANK_HARD));
  other->SetFinalEvoMonsters(Array<int32_t>::Of({15}));
  // Loading overwrites the defeat count, the find state and the list. Sort number 15 must now
  // resolve to model 5 instead of the cached model 0.
  table_support::LoadInto<EnemyModel>(monster, table_support::Saved<EnemyModel>(other));
  EXPECT_EQ(monster->GetDownNum(), 0);
  EXPECT_FALSE(monster->IsFind());
  ASSERT_EQ(monster->GetFinalEvoMonsterModels().Length(), 1);
  EXPECT_EQ(monster->GetFinalEvoMonsterModels()[0], At(5));

  // A save without the added fields leaves the list to be drawn anew.
  app_->save_->ints[SaveIds::SAVEI_ADD_SAVE_DATA] = 1;
  table_support::LoadInto<EnemyModel>(monster, table_support::Saved<EnemyModel>(other));
  EXPECT_TRUE(monster->finalEvoMonsters_.IsNull());
  EXPECT_TRUE(monster->finalEvoMonsters_tmp.IsNull());
}

// Both lines carry the figures 0, 3, 1, 2 after the 4. The group with a named leader answers with
// 5, the other falls back to its first member and answers with 3. With no leader named, the
// capture check is false even for a null argument.
TEST(EnemyGroupTest, TheLeaderIsNamedOrTheFirstMember) {
  table_support::App();
  auto named = Read<EnemyGroup>(u"1\t0\t1\t4\t0\t3\t1\t2\t-1\t2\t1\t5\t8\t9\t3\t40\t0\t-1");
  EXPECT_EQ(named->GetGroupLeader()[1], 5);
  EXPECT_TRUE(named->data_[1].IsNull());
  EXPECT_EQ(named->upperRatio_, 40);
  auto unnamed = Read<EnemyGroup>(u"2\t1\t1\t4\t0\t3\t1\t2\t-1\t-1\t8\t9\t3\t40\t1\t2");
  EXPECT_EQ(unnamed->GetGroupLeader()[1], 3);
  EXPECT_EQ(unnamed->campaign_, 2);
  EXPECT_FALSE(unnamed->IsGroupLeaderCapture(nullptr));
}

TEST(DropItemTest, LinesTurnIntoRewards) {
  table_support::App();
  auto drop = Read<DropItem>(u"1\t3\t4\t50\t0\t10\t20\t4\t30\t2\t7\t0\t4\t5\t9\t1\t1");
  // The amount is drawn anew between 10 and 20 for each call, so the range is checked over
  // repeated draws.
  for (int32_t i = 0; i < 20; ++i) {
    const Array<int32_t> money = drop->Get(0);
    EXPECT_EQ(money[0], 0);
    EXPECT_GE(money[2], 10);
    EXPECT_LE(money[2], 20);
  }
  // The entry 2, 7, 0 yields a count of 1 although its last figure is 0.
  const Array<int32_t> item = drop->Get(1);
  EXPECT_EQ(item[0], 2);
  EXPECT_EQ(item[1], 7);
  EXPECT_EQ(item[2], 1);
  const Array<int32_t> other = drop->Get(2);
  EXPECT_EQ(other[0], 9);
  EXPECT_EQ(other[2], 1);
}

}  // namespace
