/*
 * Reads facility and ship records from tab-separated lines and compares what their methods work
 * out with numbers traced by hand. FacilityLine and ShipLine build the lines, with the columns the
 * tests vary as arguments, and Read passes a line to the record's DataLoad. Saved and LoadInto
 * then carry per-game state to a second record read from the same line. The game object is made
 * before a record is read, by SetUp in the fixture tests and by a direct call to App in the
 * others.
 */
#include "game/data/ship_in_chip_model.h"

#include <gtest/gtest.h>

#include "game/data/ship_data.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::ShipData;
using marrowtide::data::ShipInChipModel;
using table_support::Read;

namespace {

// A facility line: id, name, sort, menu, type, three flags, points, size, sheet, animation,
// visit script, text, first count, limit, build cost and time, parameter, cost kind and base,
// area effects, extra effect, knowledge time and list, harvest, work power, heal flag, bedroom.
String FacilityLine(int32_t type, int32_t selkaPoint, int32_t costType, int32_t costValue,
                    int32_t firstGet = 0, int32_t bedRoom = -1) {
  return u"7\tRoom\t1\t0\t" + String::FromInt(type) + u"\t1\t1\t1\t" + String::FromInt(selkaPoint) +
         u"\t2\t1\t-1\t0\t-1\tA room\t" + String::FromInt(firstGet) + u"\t1\t100\t5\t0\t3\t" +
         String::FromInt(costType) + u"\t" + String::FromInt(costValue) +
         u"\t-1\t-1\t10\t2\t3\t10\t30\t2\t1\t4\t5\t0\t" + String::FromInt(bedRoom);
}

class ShipInChipModelTest : public ::testing::Test {
 protected:
  void SetUp() override { table_support::App(); }
};

TEST_F(ShipInChipModelTest, ReadsTheLineAndRaisesTheKnowledgeBase) {
  auto model = Read<ShipInChipModel>(FacilityLine(ShipInChipModel::TYPE_LABO, 20, 0, 10, 2, 3));
  EXPECT_EQ(model->id_, 7);
  EXPECT_EQ(model->GetWidthNum(), 2);
  EXPECT_TRUE(model->IsBigChip());
  EXPECT_EQ(model->getKnow_[1], 60);
  EXPECT_EQ(model->shopType_, ShipInChipModel::SHOP_TYPE_WEAPON);
  EXPECT_TRUE(model->IsShop());
  EXPECT_EQ(model->GetNum(), 2);
  EXPECT_EQ(model->find_, 0);
  EXPECT_EQ(model->buildCost_->Get(), 100);
  EXPECT_FALSE(model->IsVisitModel());
}

TEST_F(ShipInChipModelTest, OwnedCountStaysWithinItsLimits) {
  auto model = Read<ShipInChipModel>(FacilityLine(0, 0, 0, 0));
  model->Add(200);
  EXPECT_EQ(model->GetNum(), 99);
  EXPECT_TRUE(model->IsMaxNum());
  model->NewGame();
  model->Add(2);
  model->Add(-5);
  // NewGame has to drop the 99 first: without it the count would end at 99 - 5 = 94. From 0 the
  // sum is 2 - 5 = -3, which is held at 0.
  EXPECT_EQ(model->GetNum(), 0);
  EXPECT_EQ(model->find_, 0);
}

TEST_F(ShipInChipModelTest, LevelsFollowTheExperienceCurve) {
  EXPECT_EQ(ShipInChipModel::GetLvExp(1), 0);
  // The curve is a straight line of 150 per level, so level 300 starts at 299 * 150 = 44850.
  EXPECT_EQ(ShipInChipModel::GetLvExp(300), 44850);
  auto model = Read<ShipInChipModel>(FacilityLine(2, 0, 0, 0));
  struct Case {
    int32_t exp;
    int32_t lv;
  };
  for (Case c : {Case{149, 1}, Case{150, 2}, Case{44850, 300}}) {
    model->exp_->Set(c.exp);
    EXPECT_EQ(model->GetExpLv(), c.lv) << c.exp;
  }
  // Level and experience are separate fields, so both are set to the start of level 299, which is
  // 298 * 150 = 44700. Adding 10000 would pass 44850, but experience stops there: one level is
  // gained and the surplus is dropped.
  model->exp_->Set(ShipInChipModel::GetLvExp(299));
  model->lv_->Set(299);
  EXPECT_EQ(model->AddExp(10000), 1);
  EXPECT_EQ(model->GetLv(), 300);
  EXPECT_TRUE(model->IsLvMax());
  EXPECT_EQ(model->AddExp(10), 0);
  EXPECT_EQ(model->exp_->Get(), 44850);
  EXPECT_EQ(model->GetNextExp(), 0);
  EXPECT_EQ(model->GetNextExpRatio(), 100);

  model->lv_->Set(2);
  model->exp_->Set(225);
  // Level 2 runs from 150 to 300, so 225 leaves 75 to go and lies (225 - 150) / 150 = 50 percent
  // of the way through.
  EXPECT_EQ(model->GetNextExp(), 75);
  EXPECT_EQ(model->GetNextExpRatio(), 50);
}

TEST_F(ShipInChipModelTest, CostsKnowledgeAndPointsRiseAsWorkedOut) {
  auto resources = Read<ShipInChipModel>(FacilityLine(2, 20, 0, 10));
  auto money = Read<ShipInChipModel>(FacilityLine(2, 500, 1, 10));
  auto free = Read<ShipInChipModel>(FacilityLine(2, 0, 1, 0));
  resources->lv_->Set(90);
  money->lv_->Set(90);
  EXPECT_EQ(resources->GetUseCost(), 12);
  EXPECT_EQ(money->GetUseCost(), 55);
  EXPECT_EQ(free->GetUseCost(), 0);

  resources->lv_->Set(100);
  const Array<int32_t> know = resources->GetKnowValue();
  EXPECT_EQ(know[0], 3);
  EXPECT_EQ(know[1], 170);

  EXPECT_EQ(resources->GetBuyPoint(), 20);
  // Selling pays back less than the buying points, and not in proportion: 20 gives 5, but 500
  // gives 10 and not a quarter, 125.
  EXPECT_EQ(resources->GetSalePoint(), 5);
  EXPECT_EQ(money->GetSalePoint(), 10);
  EXPECT_EQ(free->GetBuyPoint(), 0);
}

TEST_F(ShipInChipModelTest, KindsAndMotions) {
  struct Case {
    int32_t type;
    bool lvup, paramUp, harvest;
  };
  // The three answers are independent of each other: type 4 is a parameter chip without levels,
  // type 2 has both, and only type 8 among these is a harvest chip as well.
  for (Case c :
       {Case{0, false, false, false}, Case{2, true, true, false}, Case{4, false, true, false},
        Case{8, true, true, true}, Case{11, false, false, false}, Case{14, false, false, false}}) {
    auto model = Read<ShipInChipModel>(FacilityLine(c.type, 0, 0, 0));
    EXPECT_EQ(model->IsLvup(), c.lvup) << c.type;
    EXPECT_EQ(model->IsParamUpChip(), c.paramUp) << c.type;
    EXPECT_EQ(model->IsHarvestChip(), c.harvest) << c.type;
  }
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(ShipInChipModel::VISIT_MOVE_DANCE, 3), 75);
  // An index past the last motion of a kind gives -1, here 4 after the valid 3. A kind with no
  // motions, such as 24 below, gives -1 too.
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(ShipInChipModel::VISIT_MOVE_DANCE, 4), -1);
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(ShipInChipModel::VISIT_MOVE_PAT_ANIMAL, 0), 86);
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(ShipInChipModel::VISIT_MOVE_GUN, 2), 166);
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(ShipInChipModel::VISIT_MOVE_DARTS_2, 0), 99);
  EXPECT_EQ(ShipInChipModel::GetVisitMotionSeb(24, 0), -1);
}

TEST_F(ShipInChipModelTest, PerGameStateSurvivesASaveAndALoad) {
  auto model = Read<ShipInChipModel>(FacilityLine(2, 0, 0, 0));
  model->Add(4);
  model->AddExp(1000);
  model->rebuild_ = 0;
  auto loaded = Read<ShipInChipModel>(FacilityLine(2, 0, 0, 0));
  const Array<int8_t> bytes = table_support::Saved<ShipInChipModel>(model);
  EXPECT_EQ(bytes.Length(), 15);
  table_support::LoadInto<ShipInChipModel>(loaded, bytes);
  EXPECT_EQ(loaded->GetNum(), 4);
  // AddExp raised the level together with the experience: 1000 / 150 is 6 whole steps above level
  // 1, so 7.
  EXPECT_EQ(loaded->GetLv(), 7);
  EXPECT_EQ(loaded->exp_->Get(), 1000);
  EXPECT_EQ(loaded->find_, 0);
  EXPECT_EQ(loaded->rebuild_, 0);
}

// A ship line with the given first-set count and candidate rows.
String ShipLine(const String& firstNum, const String& groupFirst) {
  // An array column starts with its count, and a count of -1 stands for a null array. The fields
  // 2, 10, 11 make deckMapID_ of length 2, and the first -1 after groupFirst leaves secondNum_
  // null.
  return u"3\tSloop\t1\t2\t10\t11\t2\t5\t6\t1\t2\t1\t7\t20\t40\t9\t5\t" + firstNum + u"\t" +
         groupFirst + u"\t-1\t-1\t2\t1\t1\t1\t2\t1\t5\t-1\t12\t13";
}

TEST(ShipDataTest, ReadsItsColumnsAndDrawsGroups) {
  table_support::App();
  // The only candidate row is {100000, 4}. Its weight is above any draw of 0 to 100, so group 4 is
  // certain to be accepted, and the pair 2, 2 asks for two groups.
  auto ship = Read<ShipData>(ShipLine(u"2\t2\t2", u"1\t2\t100000\t4"));
  EXPECT_EQ(ship->deckMapID_.Length(), 2);
  EXPECT_EQ(ship->shipInMap_[0], 7);
  EXPECT_EQ(ship->cannonID_, 20);
  EXPECT_EQ(ship->stamina_, 9);
  EXPECT_EQ(ship->groupLeader_, 5);
  EXPECT_TRUE(ship->secondNum_.IsNull());
  EXPECT_EQ(ship->startEvent_, 12);
  EXPECT_EQ(ship->endEvent_, 13);

  const Array<int32_t> groups = ship->GetGroup(ShipData::GROUP_FIRST);
  ASSERT_EQ(groups.Length(), 2);
  EXPECT_EQ(groups[0], 4);
  EXPECT_TRUE(ship->GetGroup(ShipData::GROUP_SECOND).IsNull());
  EXPECT_TRUE(ship->GetGroup(3).IsNull());
  // The free set names one row of weight 1: drawn as one group, either accepted or 0.
  auto all = ship->GetGroups();
  ASSERT_EQ(all->Size(), 3);
  EXPECT_EQ(all->ElementAt(0)[0], 4);
}

TEST(ShipDataTest, ARowOfWeightZeroIsRarelyAccepted) {
  table_support::App();
  auto ship = Read<ShipData>(ShipLine(u"2\t1\t1", u"1\t2\t0\t-3"));
  // Each try accepts it only when a draw of 0 to 100 is 0; a negative group counts as 0.
  int32_t zeros = 0;
  for (int32_t i = 0; i < 200; ++i) zeros += ship->GetGroup(ShipData::GROUP_FIRST)[0] == 0;
  // A refused row also leaves 0, so both outcomes are counted and the total is exact although the
  // draws are random.
  EXPECT_EQ(zeros, 200);
}

TEST(ShipDataTest, SinkingSurvivesASaveAndANewGame) {
  table_support::App();
  auto ship = Read<ShipData>(ShipLine(u"-1", u"-1"));
  ship->destroy_ = ShipData::SUNK;
  auto loaded = Read<ShipData>(ShipLine(u"-1", u"-1"));
  table_support::LoadInto<ShipData>(loaded, table_support::Saved<ShipData>(ship));
  EXPECT_EQ(loaded->destroy_, ShipData::SUNK);
  loaded->NewGame();
  EXPECT_EQ(loaded->destroy_, ShipData::AFLOAT);
}

}  // namespace
