/*
 * Builds wharf blocks and plots from tab-separated rows and checks how a plot passes through
 * construction, levelling, demolition and saving. The fixture puts an empty block and a shop into
 * the app data's block list, and a plot finds its block there by the number given to Build, so the
 * list has to be filled first. The shop object belongs to list and plot alike, so a change to its
 * lock shows through both.
 */
#include <gtest/gtest.h>

#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_hide.h"
#include "game/model/actors/merchant.h"
#include "library/core/java/util/vector.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::WharfArea;
using marrowtide::data::WharfBlock;
using marrowtide::data::WharfHide;
using marrowtide::game::Merchant;
using table_support::Read;

namespace {

// One level row: a one-cell grid, arrival point, experience need and power.
String Level(int32_t needExp, int32_t power) {
  return u"1\t1\t5\t0\t0\t" + String::FromInt(needExp) + u"\t" + String::FromInt(power);
}

// A shop block with `levels` rows of need 100 and power 2 each, usable to `unlockLv` while locked.
String BlockLine(int32_t id, int32_t type, int32_t shopType, int32_t unlockLv, int32_t levels,
                 int32_t buildCost = 30) {
  String line = String::FromInt(id) + u"\tShop\t" + String::FromInt(type) + u"\t" +
                String::FromInt(shopType) + u"\t0\t0\tSells\t1\t" + String::FromInt(buildCost) +
                u"\t10\t40\t" + String::FromInt(unlockLv) + u"\t500\t" + String::FromInt(levels);
  // The last fixed column is the number of level rows, so exactly that many groups of seven fields
  // have to follow it.
  for (int32_t i = 0; i < levels; ++i) line = line + u"\t" + Level(100, 2);
  return line;
}

class WharfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    app_->wharfBlockList_ = Array<Ref<WharfBlock>>::Of(
        {Read<WharfBlock>(BlockLine(0, WharfBlock::TYPE_EMPTY, 0, 1, 1)),
         Read<WharfBlock>(
             BlockLine(1, WharfBlock::TYPE_SHOP, WharfBlock::SHOP_TYPE_WEAPON_FAR, 3, 5))});
    for (int32_t i = 0; i < app_->wharfBlockList_.Length(); ++i)
      app_->wharfBlockList_[i]->NewGame();
    area_ = Read<WharfArea>(u"4\tPlot\t1\t1\t-1");
    area_->NewGame();
  }
  void TearDown() override {
    app_->wharfBlockList_ = nullptr;
    app_->merchants_ = nullptr;
  }
  Ref<marrowtide::main::AppData> app_;
  Ref<WharfArea> area_;
};

TEST_F(WharfTest, ABuildTakesAtLeastAMinuteAndShowsItsProgress) {
  // No time would remain between 100 and 100, so the end moves to 100 + 60 = 160; the next build
  // has 600 left and keeps its end.
  area_->Build(1, 100, 100);
  EXPECT_TRUE(area_->IsBuilding());
  EXPECT_EQ(area_->buildMax_->Get(), 160);
  area_->Build(1, 0, 600);
  EXPECT_EQ(area_->buildMax_->Get(), 600);
  struct Case {
    int32_t now, frame;
  };
  // Out of 600, the picture changes at 40 % (240) and at 75 % (450); 234 is 39 % and 444 is 74 %.
  for (Case c : {Case{234, 0}, Case{240, 1}, Case{444, 1}, Case{450, 2}}) {
    area_->buildNow_->Set(c.now);
    EXPECT_EQ(area_->GetBuildFrame(), c.frame) << c.now;
  }
  EXPECT_EQ(area_->GetPower(), 0);
  area_->BuildEnd();
  EXPECT_FALSE(area_->IsBuilding());
  EXPECT_EQ(area_->buildMax_->Get(), 0);
}

TEST_F(WharfTest, LevelsStopAtTheLockAndGoOnOnceUnlocked) {
  area_->Build(1, 0, 600);
  area_->BuildEnd();
  EXPECT_EQ(area_->AddExp(99), 0);
  // 99 + 101 is 200, twice the need of 100, yet one level is gained and the surplus is dropped.
  // The 400 below also gives a single level.
  EXPECT_EQ(area_->AddExp(101), 1);
  EXPECT_EQ(area_->exp_->Get(), 0);
  EXPECT_EQ(area_->AddExp(400), 1);
  EXPECT_EQ(area_->lv_->Get(), 2);
  // Levels count from 0, so a lock at 3 stops at level 2. Power adds up the rows reached: 3 × 2 =
  // 6.
  EXPECT_TRUE(area_->IsLvMax());
  EXPECT_EQ(area_->AddExp(1000), 0);
  EXPECT_EQ(area_->lv_->Get(), 2);
  EXPECT_EQ(area_->GetPower(), 6);

  area_->GetBlock()->isUnLock_ = WharfBlock::UNLOCKED;
  // All five rows count now, so the top level is 4 and the power there is 5 × 2 = 10.
  EXPECT_EQ(area_->GetBlock()->GetLvMax(), 4);
  area_->AddExp(100);
  area_->AddExp(100);
  EXPECT_EQ(area_->lv_->Get(), 4);
  EXPECT_EQ(area_->exp_->Get(), 0);
  EXPECT_EQ(area_->GetBlockInfo(), area_->GetBlock()->blockInfo_[4]);
  EXPECT_EQ(area_->GetPower(), 10);
  EXPECT_EQ(area_->GetBlockMerchantType(), 1);
}

TEST_F(WharfTest, DemolishingReturnsTheBlockAndSendsItsMerchantsAway) {
  app_->merchants_ = New<java::util::Vector<Merchant>>();
  for (int32_t areaID : {4, 9, 4}) {
    auto merchant = New<Merchant>();
    merchant->areaID_ = areaID;
    app_->merchants_->AddElement(merchant);
  }
  Ptr<WharfBlock> shop = app_->wharfBlockList_[1];
  // A new game starts with one shop in stock. It is taken out by hand so that the one Destruct
  // gives back shows.
  shop->Add(-1);
  EXPECT_EQ(shop->GetNum(), 0);
  area_->Build(1, 0, 600);
  area_->Destruct();
  EXPECT_EQ(shop->GetNum(), 1);
  EXPECT_EQ(shop->find_, 0);
  EXPECT_EQ(area_->GetBlock(), app_->wharfBlockList_[0]);
  EXPECT_FALSE(area_->IsBuilding());
  // The plot's id is 4, so the merchants at both ends of the list go and the one of area 9 stays.
  ASSERT_EQ(app_->merchants_->Size(), 1);
  EXPECT_EQ(app_->merchants_->ElementAt(0)->areaID_, 9);
}

TEST_F(WharfTest, BuildCostsHaveAFloor) {
  EXPECT_EQ(app_->wharfBlockList_[1]->GetBuildCost(), 30);
  auto cheap = Read<WharfBlock>(BlockLine(2, WharfBlock::TYPE_SHOP, 0, 1, 1, 7));
  EXPECT_EQ(cheap->GetBuildCost(), 10);
  EXPECT_TRUE(app_->wharfBlockList_[1]->IsSaleShop());
  EXPECT_FALSE(cheap->IsSaleShop());
}

TEST_F(WharfTest, PerGameStateSurvivesASaveAndALoad) {
  area_->Build(1, 30, 600);
  area_->new_ = 1;
  // The row holds no build times, so the 30 and 600 found in this second plot come from the saved
  // bytes.
  auto loaded = Read<WharfArea>(u"4\tPlot\t1\t1\t-1");
  table_support::LoadInto<WharfArea>(loaded, table_support::Saved<WharfArea>(area_));
  EXPECT_EQ(loaded->GetBlock(), app_->wharfBlockList_[1]);
  EXPECT_EQ(loaded->buildNow_->Get(), 30);
  EXPECT_EQ(loaded->buildMax_->Get(), 600);
  EXPECT_TRUE(loaded->IsBuilding());
  EXPECT_EQ(loaded->new_, 1);

  Ptr<WharfBlock> shop = app_->wharfBlockList_[1];
  shop->Add(3);
  shop->isUnLock_ = WharfBlock::UNLOCKED;
  auto block = Read<WharfBlock>(BlockLine(1, WharfBlock::TYPE_SHOP, 3, 3, 5));
  const Array<int8_t> bytes = table_support::Saved<WharfBlock>(shop);
  EXPECT_EQ(bytes.Length(), 7);
  table_support::LoadInto<WharfBlock>(block, bytes);
  // One from the new game plus the 3 added.
  EXPECT_EQ(block->GetNum(), 4);
  EXPECT_EQ(block->isUnLock_, WharfBlock::UNLOCKED);

  auto hide = Read<WharfHide>(u"3");
  hide->NewGame();
  hide->open_ = WharfHide::OPENED;
  auto hidden = Read<WharfHide>(u"3");
  table_support::LoadInto<WharfHide>(hidden, table_support::Saved<WharfHide>(hide));
  EXPECT_EQ(hidden->open_, WharfHide::OPENED);
  EXPECT_EQ(hidden->id_, 3);
}

}  // namespace
