// The monster farm's slots and size, the monster limits without a ship, and the lottery's draw
// and its saved block.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::data::EnemyModel;
using marrowtide::ext::util::Lib;
using marrowtide::game::Egg;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

// The fixture swaps the shared AppData's system save, model table, crew lists and player for small
// known ones. SetUp stores each old reference before its replacement is put in, and TearDown hands
// the same references back, so a new field changed here needs both a saved copy and a line in
// TearDown.
class PlayerFarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedModels_ = app_->enemyModelList_;
    savedHumans_ = app_->humans_;
    app_->InitSystemSaveData();
    // One crew list with nobody in it, so code that walks the crew finds a list but no member.
    app_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>()});
    savedPlayer_ = app_->player_;
    player_ = New<Player>();
    app_->player_ = player_;
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->enemyModelList_ = savedModels_;
    app_->humans_ = savedHumans_;
    app_->player_ = savedPlayer_;
  }

  // Every slot the farm's entries use, in list order.
  std::vector<int32_t> Slots() {
    std::vector<int32_t> slots;
    for (int32_t i = 0; i < player_->farmMonsters_->Size(); i++) {
      slots.push_back(player_->farmMonsters_->ElementAt(i)->slot);
    }
    return slots;
  }

  // `count` models, model i of evolution rank `rank` and hatching from eggs.
  void MakeModels(int32_t count, int32_t rank = 0) {
    app_->enemyModelList_ = Array<Ref<EnemyModel>>(count);
    for (int32_t i = 0; i < count; i++) {
      Ref<EnemyModel> model = New<EnemyModel>();
      model->id_ = i;
      model->evoRank_ = rank;
      model->egg_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({1})});
      app_->enemyModelList_[i] = model;
    }
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Array<Ref<EnemyModel>> savedModels_;
  Array<Ref<java::util::Vector<marrowtide::game::Human>>> savedHumans_;
  Ref<Player> savedPlayer_;
  Ref<Player> player_;
};

TEST_F(PlayerFarmTest, TheFarmGrowsByTwentyUpToTwoHundredForty) {
  EXPECT_EQ(player_->GetFarmMax(), 20);
  // Eleven steps from 20 give 20 + 11 * 20 = 240, exactly the maximum. The twelfth call below must
  // leave it there.
  for (int32_t i = 0; i < 11; i++) player_->AddFarmSizeMax();
  EXPECT_EQ(player_->GetFarmMax(), 240);
  EXPECT_TRUE(player_->IsFarmSizeMax());
  player_->AddFarmSizeMax();
  EXPECT_EQ(player_->GetFarmMax(), 240);
  EXPECT_EQ(player_->GetTakeFarmMax(), 240);
  // A size below the start size, even a negative one, is raised to 20.
  player_->SetTakeFarmMax(-50);
  EXPECT_EQ(player_->GetFarmMax(), 20);
}

TEST_F(PlayerFarmTest, ANewcomerTakesTheLowestFreeSlot) {
  // Slots 0, 1 and 3 are given explicitly, which leaves a gap at 2. The two calls without a slot
  // then get 2 and 4, the lowest free numbers at each moment. Entries are appended, so the list
  // reads 0, 1, 3, 2, 4 and is not sorted by slot.
  player_->AddFarmMonster(New<Egg>(), 0);
  player_->AddFarmMonster(New<Monster>(), 1);
  player_->AddFarmMonster(New<Egg>(), 3);
  player_->AddFarmMonster(New<Monster>());
  player_->AddFarmMonster(New<Egg>());
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 1, 3, 2, 4}));
  EXPECT_EQ(player_->GetFarmMonster(1)->type, Player::FARM_TYPE_MONSTER);
  EXPECT_EQ(player_->GetFarmMonster(2)->type, Player::FARM_TYPE_MONSTER);
  EXPECT_EQ(player_->GetFarmMonster(4)->type, Player::FARM_TYPE_EGG);
  EXPECT_EQ(player_->GetFarmMonster(5), nullptr);

  // Anything but an egg or a monster stays out.
  player_->AddFarmMonster(New<Player>());
  player_->AddFarmMonster(New<Player>(), 9);
  EXPECT_EQ(player_->farmMonsters_->Size(), 5);
}

TEST_F(PlayerFarmTest, AFullFarmTakesNobodyMore) {
  // Twenty eggs fill a farm of the starting size. The extra egg is ignored without an error, so
  // callers that need to know must ask IsAddFarmMonster first.
  for (int32_t i = 0; i < 20; i++) player_->AddFarmMonster(New<Egg>());
  EXPECT_FALSE(player_->IsAddFarmMonster());
  player_->AddFarmMonster(New<Egg>());
  EXPECT_EQ(player_->farmMonsters_->Size(), 20);
}

TEST_F(PlayerFarmTest, SwappingAndRemovingMoveWholeSlots) {
  Ref<Egg> two = New<Egg>();
  Ref<Monster> five = New<Monster>();
  player_->AddFarmMonster(two, 2);
  player_->AddFarmMonster(five, 5);

  // With slot 7 empty the change is a plain move: the egg goes from 2 to 7 and slot 2 becomes
  // free. The next call finds both slots taken and exchanges them, so the egg ends in 5 and the
  // monster in 7. The contents are compared by identity, so a copy would fail.
  player_->ChangeFarmMonster(2, 7);
  EXPECT_EQ(player_->GetFarmMonster(7)->content.GetObject(), two.GetObject());
  EXPECT_EQ(player_->GetFarmMonster(2), nullptr);
  player_->ChangeFarmMonster(5, 7);
  EXPECT_EQ(player_->GetFarmMonster(5)->content.GetObject(), two.GetObject());
  EXPECT_EQ(player_->GetFarmMonster(7)->content.GetObject(), five.GetObject());

  // Slots below 6 only, in list order.
  Ref<java::util::Vector<Player::FarmEntry>> low = player_->GetFarmMonsters(0, 6);
  ASSERT_EQ(low->Size(), 1);
  EXPECT_EQ(low->ElementAt(0)->slot, 5);

  // A doubly used slot loses both entries.
  player_->AddFarmMonster(New<Egg>(), 5);
  player_->RemoveFarmMonster(5);
  EXPECT_EQ(Slots(), (std::vector<int32_t>{7}));
}

TEST_F(PlayerFarmTest, WithoutAShipTwoMonstersAreKeptAndOneFights) {
  EXPECT_EQ(player_->GetKeepMonsterMax(), 2);
  EXPECT_EQ(player_->GetBattleMonsterMax(), 1);
  // The argument is the number of fighters after the addition: 1 equals the limit and passes, 2
  // exceeds it.
  EXPECT_TRUE(player_->CheckBattleMonsterAdd(1));
  EXPECT_FALSE(player_->CheckBattleMonsterAdd(2));
  EXPECT_FALSE(player_->IsMonsterEnable());
}

TEST_F(PlayerFarmTest, TheLotteryOffersFiveDifferentModelsButNeverTheFirst) {
  MakeModels(12);
  for (int32_t seed = 1; seed <= 20; seed++) {
    // Seeding the shared generator before each draw makes a failure repeatable, and the seed is
    // printed with it.
    Lib::random().SetSeed(seed);
    player_->InitLotteryState();
    ASSERT_EQ(player_->lotteryList_.Length(), 5);
    std::set<int32_t> ids;
    for (int32_t i = 0; i < 5; i++) {
      // Id 0 is left out of the draw, so the twelve models give eleven candidates for the five
      // places.
      EXPECT_NE(player_->lotteryList_[i], 0);
      // The set swallows repeats, so a size of 5 proves that the five ids differ.
      ids.insert(player_->lotteryList_[i]);
    }
    EXPECT_EQ(ids.size(), 5u) << seed;
    EXPECT_EQ(player_->lotteryStep_, 0);
  }
}

// An egg is taken in proportion to its weight: 20, 10 more for the attribute of the day, 10 less
// for a first evolution, and 1 for a species of the last rank or one that never hatches. Counted
// over many draws, the first egg laid out follows those weights.
TEST_F(PlayerFarmTest, TheLotteryTakesEachEggByItsWeight) {
  MakeModels(7);
  const int32_t day = EnemyModel::GetActiveAttribute();
  const Array<int32_t>& attributes = EnemyModel::ATTRIBUTE_LIST();
  // Looks for an attribute that is not the one of the day. If the list held no other, `other`
  // would still equal `day` and the assertion below would stop the test before the weights lose
  // their meaning.
  int32_t other = attributes[0];
  for (int32_t i = 0; i < attributes.Length(); i++) {
    if (attributes[i] != day) other = attributes[i];
  }
  ASSERT_NE(other, day);
  // All models start at the plain weight of 20, and the lines below change four of them. Models 1
  // to 6 then weigh 30, 20, 10, 1, 1 and 20, together 82, so model 1 is expected in 600 * 30 / 82
  // = about 220 draws.
  for (int32_t i = 0; i < 7; i++) app_->enemyModelList_[i]->attribute_ = other;
  app_->enemyModelList_[1]->attribute_ = day;                  // 30
  app_->enemyModelList_[3]->evoRank_ = 1;                      // 10
  app_->enemyModelList_[4]->evoRank_ = 2;                      // 1
  app_->enemyModelList_[5]->egg_ = Array<Array<int32_t>>::Of(  // 1
      {Array<int32_t>::Of({0, 0})});
  std::vector<int32_t> first(7, 0);
  for (int32_t seed = 1; seed <= 600; seed++) {
    Lib::random().SetSeed(seed);
    player_->InitLotteryState();
    ASSERT_EQ(player_->lotteryList_.Length(), 5);
    // Only the first place is counted. The five ids differ, so what can come second depends on
    // what came first, and later places would not follow the plain weights.
    first[player_->lotteryList_[0]]++;
  }
  // Expected shares of 600: 220, 146, 73, 7, 7 and 146 for models 1 to 6.
  EXPECT_GT(first[1] * 10, first[2] * 12) << "the attribute of the day weighs more";
  EXPECT_GT(first[2] * 10, first[3] * 15) << "a first evolution weighs less";
  EXPECT_GT(first[6] * 10, first[3] * 15);
  // About 14 draws are expected for the two rare models together, against half of 73, which is 36.
  EXPECT_LT(first[4] + first[5], first[3] / 2) << "the last rank and the unhatchable are rare";
  EXPECT_GT(first[4] + first[5], 0) << "but can still be laid out";
}

TEST_F(PlayerFarmTest, ALotteryOfFewModelsOffersWhatThereIs) {
  // Three models of rank 2 leave ids 1 and 2 once the first is excluded. The list shrinks to two
  // entries; it is not padded or filled with repeats.
  MakeModels(3, 2);
  player_->InitLotteryState();
  EXPECT_EQ(player_->lotteryList_.Length(), 2);
}

TEST_F(PlayerFarmTest, TheLotteryBlockKeepsAPaidDrawAndABrokenOneDrawsAgain) {
  MakeModels(12);
  player_->InitLotteryState();
  // Step and index get values other than 0, so that a load which skipped them or drew again would
  // be noticed.
  player_->lotteryStep_ = 2;
  player_->lotteryIndex_ = 3;
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  player_->SaveLottery(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> block = bytes->ToByteArray();
  // A null flag, the count 5, five ids, then the step and the index.
  EXPECT_EQ(block.Length(), 1 + 4 + 5 * 4 + 4 + 4);

  Ref<Player> loaded = New<Player>();
  loaded->LoadLottery(block);
  EXPECT_EQ(loaded->lotteryStep_, 2);
  EXPECT_EQ(loaded->lotteryIndex_, 3);
  for (int32_t i = 0; i < 5; i++) EXPECT_EQ(loaded->lotteryList_[i], player_->lotteryList_[i]);

  // The broken blocks are a default array, an array of length 0, and six bytes whose flag is 0 and
  // whose count reads 9 although only one byte follows. The count must not be trusted beyond the
  // data that is there.
  for (const Array<int8_t>& broken :
       {Array<int8_t>(), Array<int8_t>(0), Array<int8_t>::Of({0, 0, 0, 0, 9, 1})}) {
    // The step is set to 1 before each load, so the 0 checked afterwards can only come from a
    // fresh draw and not from the round before.
    loaded->lotteryStep_ = 1;
    loaded->LoadLottery(broken);
    EXPECT_EQ(loaded->lotteryStep_, 0);
    EXPECT_EQ(loaded->lotteryList_.Length(), 5);
  }
}

}  // namespace
