/*
 * Checks how product ids are parsed, what an item's stored record restores, and how table rows
 * become the catalogue. Rows pass through the manager's Init into numbered slots, from which the
 * lookups, the series groups and the list of offers are then read. Platform and debug mode are
 * global settings that shape the result, so the fixture fixes them before each catalogue test and
 * puts them back afterwards.
 */
#include <gtest/gtest.h>

#include "game/online/billing/billing_item.h"
#include "game/online/billing/billing_manager.h"
#include "game/online/billing/my_billing.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/util/config.h"

namespace marrowtide::system::billing::ui {
namespace {

using selka::common::cfg::Config;

// A row is exactly as long as the cells given, which lets tests leave out the optional eighth
// cell, the platforms, or make a row too short.
Array<String> Row(std::initializer_list<const char16_t*> cells) {
  Array<String> row(static_cast<int32_t>(cells.size()));
  int32_t i = 0;
  for (const char16_t* cell : cells) row[i++] = String::FromUtf16(cell);
  return row;
}

Array<Array<String>> Table(std::initializer_list<Array<String>> rows) {
  Array<Array<String>> table(static_cast<int32_t>(rows.size()));
  int32_t i = 0;
  for (const Array<String>& row : rows) table[i++] = row;
  return table;
}

TEST(BillingItem, ProductIdsNameTheirBenefitTestStateAndSeries) {
  struct Case {
    const char16_t* id;
    const char* type;
    // nullptr expects a null text, which differs from an empty one.
    const char* valueText;
    int32_t value;
    bool test;
    const char* series;
    // -1 stands for a product outside any series.
    int32_t number;
  };
  // The kind ends at the first underscore and the value follows it. "on" counts as 1 only as a
  // whole word, so x_onward gives 0. A closing "_base" marks a test product and is not taken as a
  // value, while "_case" has no such effect. In medal_120_bonus_2 the last part is the number, 2,
  // and everything before it names the series.
  const Case cases[] = {
      {u"medal_100", "medal", "100", 100, false, nullptr, -1},
      {u"x_off", "x", "off", 0, false, nullptr, -1},
      {u"x_on", "x", "on", 1, false, nullptr, -1},
      {u"x_onward", "x", "onward", 0, false, nullptr, -1},
      {u"medal_100_base", "medal", "100", 100, true, nullptr, -1},
      {u"medal_100_case", "medal", "100", 100, false, nullptr, -1},
      {u"medal_base", "medal", nullptr, 0, true, nullptr, -1},
      {u"medal_120_bonus_2", "medal", "120", 120, false, "medal_120_bonus", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String::FromUtf16(c.id).ToUtf8());
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(1, 0, String::FromUtf16(c.id));
    EXPECT_EQ(item->GetProvisionType().ToUtf8(), c.type);
    EXPECT_EQ(item->GetProvisionValueText().IsNull(), c.valueText == nullptr);
    // Comparing a string with a null char pointer is undefined, so the text is looked at only
    // where one is expected.
    if (c.valueText) {
      EXPECT_EQ(item->GetProvisionValueText().ToUtf8(), c.valueText);
    }
    EXPECT_EQ(item->GetProvisionValue(), c.value);
    EXPECT_EQ(item->CheckTestProduct(), c.test);
    EXPECT_EQ(item->GetSeriesName().IsNull(), c.series == nullptr);
    if (c.series) {
      EXPECT_EQ(item->GetSeriesName().ToUtf8(), c.series);
    }
    EXPECT_EQ(item->GetSeriesNumber(), c.number);
  }
  Ref<BillingItem> bad = New<BillingItem>();
  // With four parts the last must be a number; "b" raises, whereas a third part may be any word.
  EXPECT_THROW(bad->Init(1, 0, u"medal_1_a_b"), NumberFormatException);
}

TEST(BillingItem, ItsRecordTakesOnlyTheNewBitOfTheStoredFlags) {
  Ref<BillingItem> stored = New<BillingItem>();
  stored->Init(3, BillingItem::FLAG_NEW | BillingItem::FLAG_CONSUME, u"medal_10");
  stored->ChangeState(BillingItem::STATE_PURCHASED);
  stored->SetProvision(true);
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  stored->Serialize(os);
  const Array<int8_t> bytes = os->ToByteArray();
  ASSERT_EQ(bytes.Length(), 4);

  Ref<BillingItem> read = New<BillingItem>();
  // The flags differ from the stored ones on purpose: after reading, NEW comes from the record,
  // GAMEONLY stays from the catalogue and the stored CONSUME is dropped. State and provision come
  // from the record.
  read->Init(3, BillingItem::FLAG_GAMEONLY, u"medal_10");
  read->Deserialize(New<java::io::ByteArrayInputStream>(bytes));
  EXPECT_TRUE(read->Check(BillingItem::FLAG_NEW));
  EXPECT_TRUE(read->Check(BillingItem::FLAG_GAMEONLY));
  EXPECT_FALSE(read->Check(BillingItem::FLAG_CONSUME));
  EXPECT_EQ(read->GetState(), BillingItem::STATE_PURCHASED);
  EXPECT_TRUE(read->CheckProvision(true));
}

class CatalogueTest : public ::testing::Test {
 protected:
  // The settings are statics shared by the whole test process, so their old values are kept for
  // TearDown; without that, later tests would run as Android with debug off.
  void SetUp() override {
    appliType_ = Config::APPLI_TYPE;
    debug_ = Config::DEBUG;
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::DEBUG = false;
    manager_ = New<BillingManager>();
    BillingManager::SetInstance(manager_);
  }
  void TearDown() override {
    Config::APPLI_TYPE = appliType_;
    Config::DEBUG = debug_;
    BillingManager::SetInstance(nullptr);
  }
  Ref<BillingManager> manager_;
  int32_t appliType_ = 0;
  bool debug_ = false;
};

TEST_F(CatalogueTest, RowsFillTheSlotsFilterPlatformsAndGroupSeries) {
  manager_->Init(Table({
      Row({u"5", u"1001", u"medal_120_bonus_3", u"c", u"", u"0", u""}),
      Row({u"2", u"1", u"medal_120_bonus_1", u"a", u"", u"0", u"", u"ios"}),
      Row({u"7", u"1", u"medal_50", u"b", u"", u"0", u"", u"and|ios"}),
      Row({u"9", u"1", u"medal_120_bonus_2", u"d", u"", u"0", u"", u""}),
      Row({u"4", u"1", u"medal_10_base", u"t", u"", u"0", u""}),
  }));
  ASSERT_TRUE(manager_->GetItem(5));
  EXPECT_TRUE(manager_->GetItem(5)->Check(BillingItem::FLAG_CONSUME | BillingItem::FLAG_NEW));
  // The test runs as Android, so a row for "ios" alone keeps its slot but is marked not for sale.
  // "and|ios", an empty cell and a missing cell all let the item through.
  EXPECT_TRUE(manager_->GetItem(2)->Check(BillingItem::FLAG_NOTSALE));
  EXPECT_FALSE(manager_->GetItem(7)->Check(BillingItem::FLAG_NOTSALE));
  EXPECT_FALSE(manager_->GetItem(9)->Check(BillingItem::FLAG_NOTSALE));
  EXPECT_EQ(manager_->GetItem(u"medal_50"), manager_->GetItem(7));
  // Lookups outside the slots, or in an empty one such as 6, give null instead of raising;
  // building a row with id 1000 does raise.
  EXPECT_FALSE(manager_->GetItem(-1));
  EXPECT_FALSE(manager_->GetItem(1000));
  EXPECT_FALSE(manager_->GetItem(6));

  // Five rows make three groups. The series stands where its first row, id 5, appeared, but is
  // sorted by series number: 1, 2, 3 are ids 2, 9, 5. The item not for sale is still grouped.
  const auto& groups = manager_->GetItemGroup();
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups[0].size(), 3u);
  EXPECT_EQ(groups[0][0]->GetId(), 2);
  EXPECT_EQ(groups[0][1]->GetId(), 9);
  EXPECT_EQ(groups[0][2]->GetId(), 5);
  EXPECT_EQ(groups[1][0]->GetId(), 7);

  // Not offered: the filtered row and, outside debug builds, the test product.
  std::vector<int32_t> sales;
  for (const auto& item : manager_->GetSales()) sales.push_back(item->GetId());
  EXPECT_EQ(sales, (std::vector<int32_t>{5, 7, 9}));
  // The setting is read on each call, so the test product joins the list without a rebuild: 4, 5,
  // 7 and 9. The "ios" row stays out even now.
  Config::DEBUG = true;
  EXPECT_EQ(manager_->GetSales().size(), 4u);
}

TEST_F(CatalogueTest, ARowThatCannotBeReadStopsTheBuild) {
  // Six cells are one short of the seven a row needs; this raises a different exception from the
  // unreadable id below.
  EXPECT_THROW(manager_->Init(Table({Row({u"1", u"1", u"medal_1", u"", u"", u"0"})})),
               IllegalArgumentException);
  EXPECT_THROW(manager_->Init(Table({Row({u"x", u"1", u"medal_1", u"", u"", u"0", u""})})),
               NumberFormatException);
  EXPECT_THROW(manager_->Init(Table({Row({u"1000", u"1", u"medal_1", u"", u"", u"0", u""})})),
               IndexOutOfBoundsException);
}

TEST_F(CatalogueTest, TheGamesCatalogueIsEmpty) {
  // The fixture's plain manager has to be cleared first, so that GetInstance does not meet it
  // where the game's own manager is wanted.
  BillingManager::SetInstance(nullptr);
  Ptr<MyBilling> game = MyBilling::GetInstance();
  game->Init();
  EXPECT_TRUE(game->GetSales().empty());
  EXPECT_FALSE(game->GetItem(u"medal_100"));
  // Whether a product is paid for is judged from its id alone, so it holds even with no such item
  // in the catalogue.
  EXPECT_TRUE(StoreBase::IsPaymentProduct(u"medal_100"));
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
