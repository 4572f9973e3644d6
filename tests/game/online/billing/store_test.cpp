/*
 * Checks the parts that a store purchase passes through: reading and normalising its JSON,
 * deciding from a product id whether it is a payment, scrambling its receipt, recording its
 * states, asking for a restore, and counting down its consumable units. The record and unit tests
 * set ClockTime by hand, so stamps and periods come out the same on each run. The payment words
 * and the restore request are reached through static calls on StoreBase, so they belong to no
 * single object, and the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "game/form/my_form_base.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/billing_manager.h"
#include "game/online/billing/consume_info.h"
#include "game/online/billing/purchase.h"
#include "game/online/billing/purchase_record.h"
#include "game/online/billing/receipt.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/base64.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "tests/library/io/data_folder_fixture.h"

namespace marrowtide::system::billing::ui {
namespace {

using selka::tessel::util::ClockTime;
using selka::tessel::util::StreamUtil;
using util::Json;

TEST(StoreJson, FlatValuesAreReadAndNormalised) {
  const String json = u"{\"a\":\"x\", \"b\" : 12, \"c\"=\"eq\"}";
  EXPECT_EQ(Json::ReadJSon(json, u"a").ToUtf8(), "x");
  EXPECT_EQ(Json::ReadJSon(json, u"b").ToUtf8(), "12");
  EXPECT_EQ(Json::ReadJSon(json, u"c").ToUtf8(), "eq");
  // A key that is absent gives a null string, while a key whose value cannot be read gives an
  // empty one, as the last reads below show.
  EXPECT_TRUE(Json::ReadJSon(json, u"d").IsNull());
  // ReadColon does not take the equals sign that ReadJSon accepts after "c", and the price of
  // SkuDetails is just as strict.
  EXPECT_TRUE(Json::ReadColon(json, u"c").IsNull());
  EXPECT_TRUE(util::SkuDetails(u"{\"price\"=\"1\"}").GetPrice().IsNull());
  // The first occurrence of the key that a separator follows; a quote that never closes reads as
  // an empty number.
  EXPECT_EQ(Json::ReadJSon(u"[\"a\", \"a\"\n:\t\"y\"]", u"a").ToUtf8(), "y");
  // A number ends at the first character that cannot belong to it, so 1.5x gives 1.5, and the bare
  // word true gives no digits at all.
  EXPECT_EQ(Json::ReadJSon(u"{\"a\": 1.5x}", u"a").ToUtf8(), "1.5");
  EXPECT_EQ(Json::ReadJSon(u"{\"a\": \"open", u"a").ToUtf8(), "");
  EXPECT_EQ(Json::ReadJSon(u"{\"a\": true}", u"a").ToUtf8(), "");

  EXPECT_EQ(Json::AdjustJson(u"{\"purchaseTime\":1500,\"orderId\":\"A1\"}").ToUtf8(),
            "{\"orderId\":\"A1\",\"purchaseTime\":1500}");
  // Leading zeros go, 007 becoming 7, and the entry whose key holds backslashes is left out of the
  // result.
  EXPECT_EQ(Json::AdjustJson(u"{\"purchaseState\":007,\"x\\\\\":1}").ToUtf8(),
            "{\"purchaseState\":7}");
  EXPECT_EQ(Json::Record(u"k", u"say \"hi\"", u"").ToUtf8(), "\"k\":\"say \\\"hi\\\"\"");

  const util::Purchase purchase(u"inapp",
                                u"{\"orderId\":\"o\",\"purchaseTime\":5,\"purchaseState\":0,"
                                u"\"purchaseToken\":\"tk\"}",
                                u"sig");
  EXPECT_EQ(purchase.mToken.ToUtf8(), "tk");
  EXPECT_EQ(purchase.mPurchaseTime, 5);
  // With the time, state and token missing, the constructor throws instead of leaving a
  // half-filled purchase.
  EXPECT_THROW(util::Purchase(u"inapp", u"{\"orderId\":\"o\"}", u""), Exception);
}

// A word counts only when underscores or the ends of the id bound it: "medals_100" and "premedal"
// contain "medal" but have no part equal to it.
TEST(StorePayments, PaymentWordsMustBeWholeParts) {
  StoreBase::SetPaymentProducts(Array<String>::Of({String(u"medal")}));
  for (const char16_t* id : {u"medal_100", u"x_medal", u"a_medal_b"}) {
    EXPECT_TRUE(StoreBase::IsPaymentProduct(String::FromUtf16(id)))
        << String::FromUtf16(id).ToUtf8();
  }
  for (const char16_t* id : {u"medals_100", u"premedal", u"ship_1"}) {
    EXPECT_FALSE(StoreBase::IsPaymentProduct(String::FromUtf16(id)))
        << String::FromUtf16(id).ToUtf8();
  }
}

TEST(Receipts, TheScrambledFormComesBackAndRefusesTampering) {
  const String text = u"{\"orderId\":\"GPA.12\",\"productId\":\"medal_100\"} メダル";
  const String encoded = Receipt::PasswordEncode(text);
  EXPECT_NE(encoded, text);
  EXPECT_EQ(Receipt::PasswordDecodeToString(encoded), text);

  // Flip a byte of the payload: the checksum no longer matches, or the data do not expand.
  Array<uint8_t> bytes = selka::tessel::util::Base64::Decode(encoded);
  bytes[bytes.Length() - 1] ^= 0x20;
  // Either a null result or an Exception passes. A failed EXPECT_TRUE is only recorded, not thrown
  // as an Exception, so the catch does not hide bytes that decode after the change.
  try {
    EXPECT_TRUE(
        Receipt::PasswordDecodeToBytes(selka::tessel::util::Base64::Encode(bytes)).IsNull());
  } catch (const Exception&) {
  }
  EXPECT_THROW(Receipt::PasswordDecodeToBytes(u"!!not base64!!"), Exception);
}

class PurchaseRecordTest : public io_test::DataFolderTest {};

TEST_F(PurchaseRecordTest, AStateReenteredWithinItsSecondIsNotSentAgain) {
  ClockTime::SetTime(1'700'000'000'000, 0);
  Ref<PurchaseRecord> record = New<PurchaseRecord>(u"medal_100", u"A");
  EXPECT_TRUE(record->GetTimeStamp(PurchaseRecord::CONSUME).IsEmpty());
  record->ChangeState(PurchaseRecord::CONSUME, nullptr);
  EXPECT_TRUE(record->send_);
  record->send_ = false;
  record->ChangeState(PurchaseRecord::PROVISION, nullptr);
  // Cleared again so that a true send_ after the next change could come only from re-entering
  // CONSUME. The clock has not moved, so that entry falls in the same second as the first.
  record->send_ = false;
  record->ChangeState(PurchaseRecord::CONSUME, nullptr);
  EXPECT_FALSE(record->send_);
  EXPECT_FALSE(record->GetTimeStamp(PurchaseRecord::CONSUME).IsEmpty());

  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  record->Serialize(os);
  Ref<PurchaseRecord> read = New<PurchaseRecord>();
  read->Deserialize(New<java::io::ByteArrayInputStream>(os->ToByteArray()));
  // The round trip is compared by text, so it covers just the fields that ToString prints.
  EXPECT_EQ(read->ToString(), record->ToString());
}

TEST_F(PurchaseRecordTest, AnOldStoreBlockAsksForARestoreUnlessOneIsStored) {
  auto block = [](int32_t version) {
    Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
    StreamUtil::WriteInt(os, version);
    StreamUtil::WriteInt(os, 0);
    // The extra integer goes only into a block of the version that carries the restore flag; older
    // blocks end before it.
    if (version == StoreBase::VERSION_RESTORE_FLAG) StreamUtil::WriteInt(os, 0);
    return os->ToByteArray();
  };
  Ref<BillingManager> manager = New<BillingManager>();
  // The qualified call runs the Load of StoreBase itself, even if BillingManager overrides it.
  manager->StoreBase::Load(New<java::io::ByteArrayInputStream>(block(103)));
  EXPECT_EQ(StoreBase::GetRestoreRequest(), StoreBase::RESTORE_NONE);
  manager->StoreBase::Load(New<java::io::ByteArrayInputStream>(block(100)));
  EXPECT_EQ(StoreBase::GetRestoreRequest(), StoreBase::RESTORE_PENDING);
  // Once the request is settled, loading the old blocks again must leave it done and not set it
  // back to pending.
  StoreBase::SetRestoreRequest(false);
  manager->StoreBase::Load(New<java::io::ByteArrayInputStream>(block(100)));
  manager->StoreBase::Load(New<java::io::ByteArrayInputStream>(block(101)));
  EXPECT_EQ(StoreBase::GetRestoreRequest(), StoreBase::RESTORE_DONE);
}

class ConsumeInfoTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    Config::LANGUAGE = 0;
    selka::tessel::util::Language::InitStaticFields();
  }
  // Builds a bought item without any JSON: the product id and the purchase time are what the tests
  // vary.
  Ref<BillingItem> Bought(const char16_t* productId, int64_t purchaseTime) {
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(1, BillingItem::FLAG_CONSUME, String::FromUtf16(productId));
    item->ChangeState(BillingItem::STATE_PURCHASED);
    Ref<util::Purchase> purchase = New<util::Purchase>();
    purchase->mPurchaseTime = purchaseTime;
    item->SetPurchase(purchase);
    return item;
  }
};

TEST_F(ConsumeInfoTest, UnitsLastOneHundredAndEightyDays) {
  const int64_t bought = 1'700'000'000'000;
  ClockTime::SetTime(bought, 0);
  Ref<ext::util::ConsumeInfo> info = New<ext::util::ConsumeInfo>(Bought(u"medal_10", bought), 3);
  EXPECT_EQ(info->GetConsumeMax(), 10);
  // The ten units of medal_10 plus the bonus of 3 passed to the constructor.
  EXPECT_EQ(info->GetConsumeLife(), 13);
  struct Case {
    int64_t elapsedMillis;
    int64_t left;
  };
  // Elapsed time is in milliseconds, the time left in seconds: 1000 ms before the end leaves 1,
  // and one day in leaves 179 * 86,400 = 15,465,600.
  for (const Case& c : {Case{180LL * 86'400'000, 0}, Case{180LL * 86'400'000 - 1000, 1},
                        Case{86'400'000, 179LL * 86'400}}) {
    ClockTime::SetTime(bought + c.elapsedMillis, 0);
    EXPECT_EQ(info->GetValidityPeriod(), c.left) << c.elapsedMillis;
  }
  // Exactly 86,400 seconds left still gives the day text, with 2 as its number; one second less,
  // below, switches to 23:59:59.
  ClockTime::SetTime(bought + 180LL * 86'400'000 - 86'400'000, 0);
  EXPECT_EQ(info->GetValidityPeriodStr(), marrowtide::form::MyFormBase::LT(u"有効期間 <0>日", 2));
  ClockTime::SetTime(bought + 180LL * 86'400'000 - 86'399'000, 0);
  EXPECT_EQ(info->GetValidityPeriodStr(),
            marrowtide::form::MyFormBase::LT(u"有効期間 <0>:<1>:<2>", u"23\t59\t59"));

  // SubConsumeLife returns what it could not take. Of 13 units, 10 go and 0 is returned; the next
  // 5 find only 3, so 2 come back.
  EXPECT_EQ(info->SubConsumeLife(10), 0);
  EXPECT_EQ(info->SubConsumeLife(5), 2);
  EXPECT_EQ(info->GetConsumeLife(), 0);
  ClockTime::SetTime(bought + 200LL * 86'400'000, 0);
  EXPECT_EQ(info->SubConsumeLife(4), 4);

  // The item carries FLAG_CONSUME here too, yet the id ship_1 makes it no consumable, and the
  // bonus of 3 is dropped.
  Ref<ext::util::ConsumeInfo> other = New<ext::util::ConsumeInfo>(Bought(u"ship_1", bought), 3);
  EXPECT_FALSE(other->IsConsume());
  EXPECT_EQ(other->GetConsumeBonus(), 0);
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
