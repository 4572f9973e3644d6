/*
 * Checks equipment, items, crates of item elements and medal offers, built from tab-separated
 * lines. Equipment takes most of the tests: its level sets the price, the parameters and the
 * shield values, while its experience is stored separately and moves the level when added through
 * AddExp. Tests that set the level directly must therefore set matching experience themselves
 * before they ask about progress. Recipes look up their ingredients in the application object's
 * item list, so that list is filled before they are checked. Results with a random part are tested
 * as ranges or as sets of allowed outcomes.
 */
#include <gtest/gtest.h>

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/medal_item.h"
#include "library/lang/language.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::EquipData;
using marrowtide::data::ItemData;
using marrowtide::data::ItemElement;
using marrowtide::data::Job;
using marrowtide::data::MedalItem;
using table_support::Read;

namespace {

// A piece of class `cls`, type `type`, weight `weight`, price `price`, smithing limit `limit` and
// rate `rate`, whose six parameter rows are all `row`; shield columns as given.
String EquipLine(int32_t cls, int32_t type, int32_t weight, int32_t price, int32_t limit,
                 int32_t rate, const String& row, const String& shield = u"0\t0\t-1\t0\t0") {
  // The six parameter rows share one text, a figure count of 2 followed by the value at level 1
  // and the value at the limit. One row thus decides what every parameter should give.
  String params = u"6";
  for (int32_t i = 0; i < 6; ++i) params = params + u"\t" + row;
  return u"1\tBlade\t1\t" + String::FromInt(cls) + u"\t" + shield + u"\t0\t0\t" +
         String::FromInt(type) + u"\t" + String::FromInt(weight) + u"\t2\t1\t" +
         String::FromInt(price) + u"\t0\t" + String::FromInt(limit) + u"\t" +
         String::FromInt(rate) + u"\t" + params + u"\t0\tSharp\t-1\t0";
}

String ItemLine(int32_t id, int32_t first, int32_t price, const String& recipe = u"-1") {
  return String::FromInt(id) + u"\tHerb\t" + String::FromInt(first) +
         u"\t1\t0\t0\t-1\t0\t1\t0\t0\t0\t1\t" + String::FromInt(price) +
         u"\t2\t2\t10\t20\t-1\tHeals\t-1\t0\t" + recipe + u"\t1";
}

class EquipItemTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = table_support::App(); }
  // Clears the list that the recipe test puts on the application object, so that its items do not
  // outlast the test.
  void TearDown() override { app_->itemList_ = nullptr; }
  Ref<marrowtide::main::AppData> app_;
};

TEST_F(EquipItemTest, PricesRiseWithTheSmithingLevel) {
  auto piece = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9"));
  EXPECT_EQ(piece->GetLv(), 1);
  // The buying price gains a tenth of the base for each level above the first: 1000 at level 1,
  // and 1000 + 9 × 100 = 1900 at level 10. Smithing costs half the price, 500, and the sale brings
  // a thirtieth, 33.
  EXPECT_EQ(piece->GetBuyPrice(), 1000);
  EXPECT_EQ(piece->GetSalePrice(), 33);
  EXPECT_EQ(piece->GetSmithCost(), 500);
  piece->SetLv(10);
  EXPECT_EQ(piece->GetBuyPrice(), 1900);
  EXPECT_TRUE(piece->IsLvMax());
  // A price of 4 meets the lower bounds: buying and smithing cost at least 5, and a sale brings at
  // least 1 where 4 / 30 would give 0.
  auto cheap = Read<EquipData>(EquipLine(0, 0, 0, 4, 10, 100, u"2\t1\t9"));
  EXPECT_EQ(cheap->GetBuyPrice(), 5);
  EXPECT_EQ(cheap->GetSalePrice(), 1);
  EXPECT_EQ(cheap->GetSmithCost(), 5);
  EXPECT_EQ(cheap->GetMaxNum(), EquipData::DEFAULT_MAX_NUM);
}

TEST_F(EquipItemTest, TheSmithingCurve) {
  auto piece = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9"));
  // Total experience needed per level; entry 0 only fills the place so that the index equals the
  // level.
  const int64_t needs[] = {0, 0, 16, 48, 128};
  for (int32_t lv = 1; lv <= 4; ++lv) EXPECT_EQ(piece->GetLvExp(lv), needs[lv]) << lv;
  // A threshold counts as reached when it is met exactly: 47 is still level 2, 48 is level 3.
  piece->exp_->Set(47);
  EXPECT_EQ(piece->GetExpLv(), 2);
  piece->exp_->Set(48);
  EXPECT_EQ(piece->GetExpLv(), 3);

  // SetLv is paired with the experience for that level, since the gain that follows is counted
  // from both.
  piece->SetLv(9);
  piece->exp_->Set(piece->GetLvExp(9));
  // The return value is the number of levels gained. From level 9 with a limit of 10 that is 1,
  // however large the amount, and the surplus is dropped: the stored experience ends exactly at
  // the level 10 threshold.
  EXPECT_EQ(piece->AddExp(1000000), 1);
  EXPECT_EQ(piece->GetLv(), 10);
  EXPECT_EQ(piece->exp_->Get(), piece->GetLvExp(10));
  EXPECT_EQ(piece->GetNextExpRatio(), 100);
  // At the limit a further gain raises no level, so 0 comes back.
  EXPECT_EQ(piece->AddExp(5), 0);

  // Level 2 spans 16 to 48. At 32 the piece lacks 48 - 32 = 16 and has covered 16 of 32 points,
  // which is 50 %.
  piece->SetLv(2);
  piece->exp_->Set(32);
  EXPECT_EQ(piece->GetNextExp(), 16);
  EXPECT_EQ(piece->GetNextExpRatio(), 50);

  // A curve without a rate never rises; counting it stops at the first level.
  auto flat = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 0, u"2\t1\t9"));
  flat->exp_->Set(100);
  EXPECT_EQ(flat->GetExpLv(), 1);
}

TEST_F(EquipItemTest, ParametersFollowTheLevelAndTheJobsAffinity) {
  auto piece = Read<EquipData>(EquipLine(0, 1, 0, 1000, 10, 100, u"2\t1\t10"));
  EXPECT_EQ(piece->GetParam(0, nullptr, nullptr, 1), 1);
  EXPECT_EQ(piece->GetParam(0, nullptr, nullptr, 10), 10);
  // Level 4: 1 + trunc(9 / 9 × 3) = 4; past the limit the line runs on to 20 at level 20.
  EXPECT_EQ(piece->GetParam(0, nullptr, nullptr, 4), 4);
  EXPECT_EQ(piece->GetParam(0, nullptr, nullptr, 20), 20);
  // At level 1 each of the six rows gives 1, so the sum is 6.
  EXPECT_EQ(piece->GetAllAddParam(nullptr, nullptr), 6);

  auto job = New<Job>();
  // The list is indexed by weapon type: types 0 and 1 are bad for this job, type 2 is good. BAD
  // leaves 20 % of a value and GOOD gives 120 %.
  job->weaponAffinity_ = Array<int8_t>::Of({Job::BAD, Job::BAD, Job::GOOD, 1, 1, 1, 1});
  auto three = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t3\t3"));
  auto zero = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t0\t0"));
  auto negative = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t-8\t-8"));
  // 20 % of 3 is 0.6, which would be cut to 0, but a positive value is kept at 1 or more. Zero
  // stays 0, and the penalty of -8 is not softened by the bad affinity.
  EXPECT_EQ(three->GetParam(0, job, nullptr), 1);
  EXPECT_EQ(zero->GetParam(0, job, nullptr), 0);
  EXPECT_EQ(negative->GetParam(0, job, nullptr), -8);
  // A wand the job is bad at still gives 80 % of its wisdom.
  auto wand = Read<EquipData>(EquipLine(0, 1, 0, 1000, 10, 100, u"2\t10\t10"));
  EXPECT_EQ(wand->GetParam(0, job, nullptr), 2);
  EXPECT_EQ(wand->GetParam(marrowtide::main::AppData::PARAM_WISE, job, nullptr), 8);
  // Type 2 is the good one: 10 × 120 / 100 = 12.
  auto axe = Read<EquipData>(EquipLine(0, 2, 0, 1000, 10, 100, u"2\t10\t10"));
  EXPECT_EQ(axe->GetParam(0, job, nullptr), 12);
  // Class 2 is no weapon, so affinity leaves the value at 10. Its type, 7, would also lie past the
  // seven entries of the affinity list.
  auto head = Read<EquipData>(EquipLine(2, 7, 0, 1000, 10, 100, u"2\t10\t10"));
  EXPECT_EQ(head->GetParam(0, job, nullptr), 10);
}

TEST_F(EquipItemTest, APieceOfOneSmithingLevelHasItsBaseValue) {
  // With a limit of 1 there are no steps between the first level and the last, so spreading 7 to
  // 30 over them would mean dividing by zero. The base value 7 is used instead, and the shield
  // figures likewise stay at their minimum.
  auto single = Read<EquipData>(EquipLine(0, 0, 0, 1000, 1, 100, u"2\t7\t30"));
  EXPECT_EQ(single->GetParam(0, nullptr, nullptr), 7);
  auto shield = Read<EquipData>(EquipLine(1, 7, 1, 1000, 1, 100, u"2\t7\t30", u"10\t40\t2\t3\t9"));
  EXPECT_EQ(shield->GetShieldDamageCutRatio(true), 10);
  EXPECT_EQ(shield->GetShieldEffectValue(true), 3);

  // As a material it gives experience from its base values: 6 × 7 = 42, × 100 / 100 × 150 / 100
  // (same type and weight) = 63; 3 × 63 / 4 = 47, doubled.
  auto target = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9"));
  EXPECT_EQ(target->GetSmithExp(single), 94);
}

TEST_F(EquipItemTest, ShieldsRiseFromTheirMinimumToTheirMaximum) {
  // The shield columns are the minimum and maximum damage cut, the effect kind, and the minimum
  // and maximum effect value.
  auto shield = Read<EquipData>(EquipLine(1, 7, 1, 1000, 10, 100, u"2\t1\t9", u"10\t40\t2\t3\t9"));
  EXPECT_TRUE(shield->IsShield());
  EXPECT_EQ(shield->GetShieldDamageCutRatio(false), 10);
  // Level 4 is three of nine steps: 10 + 30 × 3 / 9 = 20. Unlike the parameters, which run on past
  // the limit, the cut stops at its maximum, so level 30 gives 40.
  EXPECT_EQ(shield->GetShieldDamageCutRatio(true, 4), 20);
  EXPECT_EQ(shield->GetShieldDamageCutRatio(true, 30), 40);
  EXPECT_EQ(shield->GetShieldEffectValue(true, 10), 9);
  // An effect kind of -1 means no effect: the value is 0 despite the 3 and 9 in the line, and the
  // explanation is empty.
  auto none = Read<EquipData>(EquipLine(1, 7, 1, 1000, 10, 100, u"2\t1\t9", u"10\t40\t-1\t3\t9"));
  EXPECT_EQ(none->GetShieldEffectValue(true), 0);
  EXPECT_EQ(none->GetShieldExplain(), String(u""));
  // The same shield columns on a class 0 piece are ignored, so the damage cut is 0.
  auto sword = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9", u"10\t40\t2\t3\t9"));
  EXPECT_EQ(sword->GetShieldDamageCutRatio(true), 0);
}

TEST_F(EquipItemTest, MaterialExperienceByLikeness) {
  auto target = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t0\t0"));
  auto nothing = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t0\t0"));
  // A material whose parameters add up to 0 still gives 10, so smithing with it is not wasted.
  EXPECT_EQ(target->GetSmithExp(nothing), 10);
  // 6 rows at 40 = 240; unlike in both type and weight: × 50 / 100 = 120; 3 × 120 / 4 = 90.
  auto other = Read<EquipData>(EquipLine(0, 2, 2, 1000, 10, 100, u"2\t40\t90"));
  EXPECT_EQ(target->GetSmithCompatiRatio(other), 2);
  // The 90 worked out above is doubled, as in the single-level test, which gives 180.
  EXPECT_EQ(target->GetSmithExp(other), 180);
  EXPECT_TRUE(other->IsBackAttackWeapon() == false);
  // Range depends on the weapon type: type 3 reaches 2 by default, while type 1, asked with true,
  // reaches 3 and counts as a back attack weapon.
  EXPECT_EQ(Read<EquipData>(EquipLine(0, 3, 0, 1, 1, 1, u"2\t0\t0"))->GetAttackRange(), 2);
  EXPECT_EQ(Read<EquipData>(EquipLine(0, 1, 0, 1, 1, 1, u"2\t0\t0"))->GetAttackRange(true), 3);
  EXPECT_TRUE(Read<EquipData>(EquipLine(0, 1, 0, 1, 1, 1, u"2\t0\t0"))->IsBackAttackWeapon(true));
}

TEST_F(EquipItemTest, SmithingStateSurvivesASave) {
  auto piece = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9"));
  piece->Add(3);
  piece->SetLv(6);
  // Five thousand million does not fit in 32 bits, so a save that cut the experience to an int
  // would fail here. It also does not match level 6, which shows that loading restores both as
  // stored and does not work the level out again.
  piece->exp_->Set(5000000000LL);
  const Array<int8_t> bytes = table_support::Saved<EquipData>(piece);
  // The find and new flags take a byte each, the count and the level four bytes each, and the
  // experience eight.
  EXPECT_EQ(bytes.Length(), 1 + 1 + 4 + 4 + 8);
  auto loaded = Read<EquipData>(EquipLine(0, 0, 0, 1000, 10, 100, u"2\t1\t9"));
  table_support::LoadInto<EquipData>(loaded, bytes);
  EXPECT_EQ(loaded->GetNum(), 3);
  EXPECT_EQ(loaded->GetLv(), 6);
  EXPECT_EQ(loaded->exp_->Get(), 5000000000LL);
  EXPECT_EQ(loaded->find_, 0);
  loaded->NewGame();
  EXPECT_EQ(loaded->GetLv(), 1);
  EXPECT_EQ(loaded->GetNum(), 0);
}

TEST_F(EquipItemTest, ItemPricesExperienceAndRecipes) {
  app_->itemList_ = Array<Ref<ItemData>>::Of(
      {Read<ItemData>(ItemLine(0, 2, 100)), Read<ItemData>(ItemLine(1, 0, 79)),
       Read<ItemData>(ItemLine(2, 0, 160, u"2\t2\t0\t2\t2\t1\t1")),
       Read<ItemData>(ItemLine(3, 0, 4, u"0"))});
  Ptr<ItemData> herb = app_->itemList_[0];
  // The first count of 2 is already held once the line has been read, and the item is marked as
  // found.
  EXPECT_EQ(herb->GetNum(), 2);
  EXPECT_EQ(herb->find_, 0);
  EXPECT_EQ(herb->GetBuyPrice(), 100);
  // An item sells for an eightieth of its price with the fraction dropped: 100 gives 1 and 160
  // gives 2. The price of 4 is raised to the minimum of 5 for buying.
  EXPECT_EQ(herb->GetSalePrice(), 1);
  EXPECT_EQ(app_->itemList_[2]->GetSalePrice(), 2);
  EXPECT_EQ(app_->itemList_[3]->GetBuyPrice(), 5);
  EXPECT_EQ(herb->GetEffectLimitParam(), 30);
  EXPECT_EQ(herb->GetTypeName(), selka::tessel::util::Language::TranslateText(u"ﾊﾟﾜｰｱｯﾌﾟ", false));
  for (int32_t i = 0; i < 20; ++i) {
    const int32_t exp = herb->GetAddExp();
    EXPECT_GE(exp, 20);
    EXPECT_LE(exp, 40);
  }
  // The recipe asks for two of item 0 and one of item 1.
  EXPECT_FALSE(app_->itemList_[2]->CheckCreate());
  // Two of item 0 are already held, so this one piece of item 1 completes the recipe.
  app_->itemList_[1]->Add(1);
  EXPECT_TRUE(app_->itemList_[2]->CheckCreate());
  // A recipe with no ingredients means that the item cannot be made, not that it can be made for
  // nothing.
  EXPECT_FALSE(app_->itemList_[3]->CheckCreate());
}

TEST_F(EquipItemTest, ItemElementsDrawFromTheirLevelsTable) {
  String line = u"1\tCrate\t4\t30";
  // Each level's table offers money whose lower and upper amounts both equal the level index, or
  // item 7. The amount drawn therefore tells which table was used.
  for (int32_t lv = 0; lv < ItemElement::LEVELS; ++lv) {
    line = line + u"\t2\t4\t0\t3\t" + String::FromInt(lv) + u"\t" + String::FromInt(lv) +
           u"\t5\t0\t1\t7\t1\t2";
  }
  auto element = Read<ItemElement>(line);
  EXPECT_EQ(element->GetLength(), 14);
  for (int32_t i = 0; i < 20; ++i) {
    // Level 20 is past the last of the 14 tables and falls back to index 13; the second argument
    // asks for two draws. Either kind may come up, so both are accepted.
    const auto high = element->GetChoice(20, 2);
    ASSERT_EQ(high.Length(), 2);
    for (int32_t p = 0; p < 2; ++p) {
      if (high[p][0] == ItemElement::TYPE_MONEY) {
        EXPECT_EQ(high[p].Length(), 2);
        EXPECT_EQ(high[p][1], 13);
      } else {
        EXPECT_EQ(high[p][0], ItemElement::TYPE_ITEM);
        EXPECT_EQ(high[p][1], 7);
      }
    }
    // A negative level falls back to the first table, where the amount of money is 0.
    const Array<int32_t> low = element->GetChoice(-3, 1)[0];
    if (low[0] == ItemElement::TYPE_MONEY) {
      EXPECT_EQ(low[1], 0);
    }
  }
}

TEST_F(EquipItemTest, MedalOffersPricesAndLimits) {
  auto analysis = Read<MedalItem>(u"1\tScope\t1\t0\t0\t-1\t30\t0\t11\t-1\t0\tSee more");
  auto plain = Read<MedalItem>(u"2\tCrate\t2\t0\t0\t1\t30\t0\t1\t1\t3\t0\t5\t2\t0\tGoods");
  // The analysis offer gains half its base price with each purchase, 30 + 15 × bought, while the
  // plain one stays at 30. The loop leaves both purchase counts at 3, which the save check further
  // down relies on.
  const int32_t prices[] = {30, 45, 60, 75};
  for (int32_t bought = 0; bought < 4; ++bought) {
    analysis->buyCount_ = bought;
    plain->buyCount_ = bought;
    EXPECT_EQ(analysis->price_(), prices[bought]);
    EXPECT_EQ(plain->price_(), 30);
  }
  // Once offered, only the purchase limit hides an offer.
  plain->isListup_ = 0;
  analysis->isListup_ = 0;
  plain->buyCount_ = 0;
  EXPECT_TRUE(plain->IsListUp());
  EXPECT_TRUE(plain->IsNew());
  // The plain offer may be bought once, so a single purchase hides it. The analysis offer has no
  // such limit and stays listed after three.
  plain->buyCount_ = 1;
  EXPECT_FALSE(plain->IsListUp());
  EXPECT_TRUE(analysis->IsListUp());
  // In new_, 0 means still new and 1 means already seen.
  analysis->new_ = 1;
  EXPECT_FALSE(analysis->IsNew());

  auto loaded = Read<MedalItem>(u"1\tScope\t1\t0\t0\t-1\t30\t0\t11\t-1\t0\tSee more");
  table_support::LoadInto<MedalItem>(loaded, table_support::Saved<MedalItem>(analysis));
  EXPECT_EQ(loaded->buyCount_, 3);
  EXPECT_EQ(loaded->new_, 1);
  EXPECT_EQ(loaded->isListup_, 0);
  // NewGame sets isListup_ back to 1, the state before an offer has been listed; 0 records that it
  // has been.
  loaded->NewGame();
  EXPECT_EQ(loaded->buyCount_, 0);
  EXPECT_EQ(loaded->isListup_, 1);
}

}  // namespace
