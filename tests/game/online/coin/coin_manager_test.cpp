/*
 * Drives the medal wallet through adding, spending, expiring, logging and saving, and checks
 * balances, the counts left in its sets, the log and the queued payment records. The fixture
 * supplies a fresh wallet without a lifetime and installs a BillingManager with two products,
 * through which purchased sets are recognised. Tests mostly place purchased sets straight into the
 * wallet's list, behind the free set at index 0, and then call the public operations. Expiry is
 * measured against ClockTime, so a test pins that clock before it calls UpdateExpiration. MyCoin's
 * instance is shared, so the tests that use it bring it back to a new game themselves.
 */
#include "game/online/coin/coin_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/online/billing/billing_manager.h"
#include "game/online/coin/my_coin.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/io/stream_util.h"
#include "library/service/payment_data_record.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"

namespace marrowtide::system::coin::ui {
namespace {

using billing::ui::BillingItem;
using billing::ui::BillingManager;
using java::util::JCalendar;
using selka::tessel::util::ClockTime;
using selka::tessel::util::StreamUtil;

// The two products differ in FLAG_CONSUME: spending medals of the first queues payment records,
// spending those of the second queues none.
constexpr int32_t kConsumableId = 1;
constexpr int32_t kKeptId = 2;
// Long enough that the clock's counter does not move during a test.
constexpr int32_t kClockPause = 1'000'000;

// A wallet with a lifetime of its own choosing, whose coin sets a test can lay out directly.
class TestWallet : public CoinManager {
 public:
  // An expireDays of -1 switches expiry off, and 180 gives purchased sets 180 local days. NewGame
  // leaves the one free set at index 0, which tests then edit through Sets()[0].
  explicit TestWallet(int32_t expireDays) {
    EXPIRE_DAYS = expireDays;
    NewGame(0);
  }
  // Hands out the wallet's own list, so changes made here bypass the cap and leave no log entry.
  std::vector<Ref<CoinSet>>& Sets() { return conList_; }
  bool logEachExpiry = false;
  bool LogsEachExpiry() override { return logEachExpiry; }
  // Appends a purchased set without AddCoin, so nothing is logged. The returned reference is the
  // very object in the list: a test can still give it an order id or a purchase time, and later
  // read from it what the wallet did.
  Ref<CoinSet> AddSet(int32_t itemId, int32_t num, int64_t remainDays) {
    Ref<CoinSet> set = New<CoinSet>(-1, num);
    set->ItemId = itemId;
    set->RemainDays = remainDays;
    conList_.push_back(set);
    return set;
  }
};

// Both the billing instance and the clock are process-wide, so TearDown clears them to keep one
// test's products or pinned time out of the next.
class CoinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ref<BillingManager> manager = New<BillingManager>();
    Ref<BillingItem> consumable = New<BillingItem>();
    // The name given here is what a payment record later reports as its product id; a CoinSet
    // itself carries just the numeric id.
    consumable->Init(kConsumableId, BillingItem::FLAG_CONSUME, u"medal_100");
    manager->PutItem(consumable);
    Ref<BillingItem> kept = New<BillingItem>();
    kept->Init(kKeptId, 0, u"medal_500");
    manager->PutItem(kept);
    BillingManager::SetInstance(manager);
  }
  void TearDown() override {
    BillingManager::SetInstance(nullptr);
    ClockTime::Destroy();
  }

  // Months count from 0, as in Java's Calendar: (2026, 2, 10) is 10 March and (2026, 8, 5) is 5
  // September.
  static int64_t LocalTime(int32_t year, int32_t month, int32_t date, int32_t hour,
                           int32_t minute) {
    Ref<JCalendar> calendar = JCalendar::GetInstance();
    calendar->Set(year, month, date, hour, minute, 0);
    // The six-field Set leaves the milliseconds of the current moment in place, so they are
    // cleared to get the same instant on every run.
    calendar->Set(JCalendar::MILLISECOND, 0);
    return calendar->GetTimeInMillis();
  }

  Ref<TestWallet> wallet_ = New<TestWallet>(-1);
};

TEST_F(CoinManagerTest, NewGameHoldsOnlyTheEmptyFreeSet) {
  Ptr<MyCoin> coin = MyCoin::GetInstance();
  // The instance may still hold what an earlier test did to it, so it is reset before its contents
  // are checked.
  coin->NewGame(0);
  ASSERT_EQ(coin->GetCoinList().size(), 1u);
  EXPECT_EQ(coin->GetCoinList()[0]->ItemId, -1);
  EXPECT_EQ(coin->GetCoinList()[0]->RemainDays, -1);
  EXPECT_EQ(coin->GetCoin(), 0);
  EXPECT_TRUE(coin->GetLog().empty());
  EXPECT_FALSE(coin->IsErr());
  EXPECT_EQ(CoinManager::GetInstance().Get(), coin.Get());
  EXPECT_EQ(MyCoin::MEDAL_ADD_LIST().Length(), 11);
  // The text list is indexed by log type, so an entry inserted or moved without its constant would
  // show here.
  EXPECT_EQ(MyCoin::MEDAL_ADD_LIST()[MyCoin::LOGTYPE_EXPIRED], String(u"有効期限切れ"));
}

// Free medals are cut off at 9999: 9990 + 20 adds 9. The next 20 add nothing but are still logged,
// with Before equal to After, which is why three entries are expected.
TEST_F(CoinManagerTest, FreeMedalsStopAtTheCapButPurchasesDoNot) {
  wallet_->AddCoin(9990, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  wallet_->AddCoin(20, MyCoin::LOGTYPE_BOOT, Array<int32_t>(0));
  EXPECT_EQ(wallet_->GetCoin(), 9999);
  wallet_->AddCoin(20, MyCoin::LOGTYPE_BOOT, Array<int32_t>(0));
  ASSERT_EQ(wallet_->GetLog().size(), 3u);
  EXPECT_EQ(wallet_->GetLog()[1]->Before, 9990);
  EXPECT_EQ(wallet_->GetLog()[1]->After, 9999);
  EXPECT_EQ(wallet_->GetLog()[2]->Before, 9999);
  EXPECT_EQ(wallet_->GetLog()[2]->After, 9999);

  // A purchase goes into a set of its own behind the free one and ignores the cap: 9999 free + 100
  // bought = 10099.
  wallet_->AddCoin(100, BillingManager::GetInstance()->GetItem(kConsumableId), MyCoin::LOGTYPE_SHOP,
                   Array<int32_t>(0));
  EXPECT_EQ(wallet_->GetCoin(), 10099);
  EXPECT_EQ(wallet_->GetPayCoin(), 100);
  EXPECT_EQ(wallet_->GetFreeCoin(), 9999);
  ASSERT_EQ(wallet_->GetCoinList().size(), 2u);
  EXPECT_EQ(wallet_->GetCoinList()[1]->ItemId, kConsumableId);

  // Nothing and no log for 0; a negative addition spends.
  wallet_->AddCoin(0, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  EXPECT_EQ(wallet_->GetLog().size(), 4u);
  wallet_->AddCoin(-50, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  // The 50 come out of the purchased set, 100 - 50, while the free medals stay as they were.
  EXPECT_EQ(wallet_->GetPayCoin(), 50);
}

struct SpendCase {
  const char* name;
  std::vector<int64_t> remainDays;  // of the purchased sets of 40 medals, in purchase order
  int32_t spend;
  // Counts follow the order of the wallet's list, not the order of spending, so they also show
  // that spending does not rearrange the list.
  std::vector<int32_t> leftAfter;  // free set first
};

TEST_F(CoinManagerTest, SpendsPurchasedSetsClosestToExpiryFirst) {
  // A remaining time of -1 means no expiry and has to sort last; a plain numeric comparison would
  // put it before 20. In the first case the 20-day set gives its 40 and the 100-day set the other
  // 10, leaving 30, 30, 0. In the last, 40 + 40 + 20 covers the 100, so 10 free medals remain.
  const SpendCase cases[] = {
      {"nearer expiry first", {100, 20}, 50, {30, 30, 0}},
      {"ties go to the earlier set", {20, 20}, 50, {30, 0, 30}},
      {"no expiry in purchase order", {-1, -1}, 50, {30, 0, 30}},
      {"a set that never expires goes after one that does", {-1, 20}, 50, {30, 30, 0}},
      {"free medals last", {20, -1}, 100, {10, 0, 0}},
  };
  for (const SpendCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own wallet, since spending changes the sets for good.
    Ref<TestWallet> wallet = New<TestWallet>(-1);
    wallet->Sets()[0]->Num = 30;
    for (int64_t days : c.remainDays) wallet->AddSet(kConsumableId, 40, days);
    wallet->UseCoin(c.spend, MyCoin::LOGTYPE_SHOP, Array<int32_t>(0));
    for (size_t i = 0; i < c.leftAfter.size(); i++) {
      EXPECT_EQ(wallet->GetCoinList()[i]->Num, c.leftAfter[i]) << "set " << i;
    }
  }
}

// The 55 are taken by remaining days: 5 from the kept product with 1 day, 40 from order-2 with 20
// days, then 10 from order-1 with 100 days.
TEST_F(CoinManagerTest, SpendingConsumablePurchasesQueuesPaymentRecords) {
  wallet_->Sets()[0]->Num = 30;
  Ref<CoinSet> first = wallet_->AddSet(kConsumableId, 40, 100);
  first->OrderId = u"order-1";
  wallet_->AddSet(kConsumableId, 40, 20)->OrderId = u"order-2";
  wallet_->AddSet(kKeptId, 5, 1);
  wallet_->UseCoin(55, MyCoin::LOGTYPE_SHOP, Array<int32_t>(0));

  // The non-consumable set of 5 went first and queued nothing; the free set is untouched.
  const auto& records = wallet_->GetPaymentBuffer();
  ASSERT_EQ(records.size(), 2u);
  // Records stand in the order of spending, one for each consumable set drawn on, and hold the
  // amount taken from that set rather than the total spent.
  EXPECT_EQ(records[0]->GetAmount(), 40);
  EXPECT_EQ(records[0]->GetOrderId(), String(u"order-2"));
  EXPECT_EQ(records[1]->GetAmount(), 10);
  EXPECT_EQ(records[1]->GetOrderId(), String(u"order-1"));
  EXPECT_EQ(records[1]->GetProductId(), String(u"medal_100"));
  EXPECT_EQ(records[1]->GetActionCode(),
            selka::tessel::system::payment::PaymentDataRecord::ACT_NORMAL_USE);
  EXPECT_EQ(records[1]->GetPurchaseToken(), String(u"ex"));
  EXPECT_TRUE(records[1]->IsSend());
  EXPECT_EQ(wallet_->GetFreeCoin(), 30);
}

// Asking for 100 with 30 in hand takes the 30 and raises nothing. The log shows the real change,
// 30 to 0, not the requested amount, and free medals queue no payment record.
TEST_F(CoinManagerTest, SpendingMoreThanTheBalanceStopsAtZero) {
  wallet_->Sets()[0]->Num = 30;
  wallet_->UseCoin(100, MyCoin::LOGTYPE_GAME, Array<int32_t>::Of({7}));
  EXPECT_EQ(wallet_->GetCoin(), 0);
  ASSERT_EQ(wallet_->GetLog().size(), 1u);
  EXPECT_EQ(wallet_->GetLog()[0]->Before, 30);
  EXPECT_EQ(wallet_->GetLog()[0]->After, 0);
  EXPECT_EQ(wallet_->GetLog()[0]->Params[0], 7);
  EXPECT_TRUE(wallet_->GetPaymentBuffer().empty());
}

TEST_F(CoinManagerTest, PurchasedSetsExpireOnTheLocalDay) {
  const int64_t bought = LocalTime(2026, 2, 10, 23, 59);
  Ref<TestWallet> wallet = New<TestWallet>(180);
  Ref<CoinSet> set = wallet->AddSet(kConsumableId, 40, 180);
  set->PurchaseTime = bought;
  wallet->Sets()[0]->Num = 5;
  wallet->logEachExpiry = true;

  // One minute after 23:59 is already the next local day, so 180 drops to 179. Counting full
  // 24-hour spans would leave it at 180.
  ClockTime::SetTime(bought + 60'000, kClockPause);
  wallet->UpdateExpiration();
  EXPECT_EQ(set->RemainDays, 179);
  EXPECT_EQ(wallet->GetCoinList()[0]->RemainDays, -1);

  ClockTime::SetTime(LocalTime(2026, 8, 5, 12, 0), kClockPause);  // 179 local days later
  wallet->UpdateExpiration();
  EXPECT_EQ(set->RemainDays, 1);
  // With one day left the set still counts: 5 free + 40 bought.
  EXPECT_EQ(wallet->GetCoin(), 45);

  // Day 180 begins at local midnight, although little more than 179 full days have passed since
  // the purchase at 23:59. Reaching 0 remaining days marks the set as expired.
  ClockTime::SetTime(LocalTime(2026, 8, 6, 0, 1), kClockPause);
  wallet->UpdateExpiration();
  EXPECT_TRUE(set->Expiration);
  EXPECT_EQ(set->RemainDays, 0);
  EXPECT_EQ(wallet->GetCoin(), 5);
  EXPECT_EQ(wallet->GetPayCoin(), 0);
  // Three updates ran, but an entry is written just for the one in which the set ran out; it
  // records the balance falling from 45 to 5.
  ASSERT_EQ(wallet->GetLog().size(), 1u);
  EXPECT_EQ(wallet->GetLog()[0]->Type, MyCoin::LOGTYPE_EXPIRED);
  EXPECT_EQ(wallet->GetLog()[0]->Before, 45);
  EXPECT_EQ(wallet->GetLog()[0]->After, 5);

  // Expired medals are never spent, and are logged once as lost before.
  wallet->UseCoin(10, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  // The 10 asked for take the 5 free medals and stop there. The expired set stays in the list with
  // its 40, the amount AddExpiredLog then reports as Before.
  EXPECT_EQ(set->Num, 40);
  wallet->AddExpiredLog();
  ASSERT_FALSE(wallet->GetLog().empty());
  EXPECT_EQ(wallet->GetLog().back()->Type, MyCoin::LOGTYPE_PAST_EXPIRATION);
  EXPECT_EQ(wallet->GetLog().back()->Before, 40);
}

TEST_F(CoinManagerTest, WithoutALifetimeNothingExpires) {
  Ref<CoinSet> set = wallet_->AddSet(kConsumableId, 40, 3);
  // A purchase at the epoch would be long past its end under a lifetime of days. RemainDays keeps
  // the 3 set by hand because, with a lifetime of -1, it is not recalculated.
  set->PurchaseTime = 0;
  ClockTime::SetTime(LocalTime(2026, 8, 9, 0, 1), kClockPause);
  wallet_->UpdateExpiration();
  EXPECT_FALSE(set->Expiration);
  EXPECT_EQ(set->RemainDays, 3);
  wallet_->AddExpiredLog();
  EXPECT_TRUE(wallet_->GetLog().empty());
}

TEST_F(CoinManagerTest, SavedBlockComesBackWhole) {
  wallet_->AddCoin(12, MyCoin::LOGTYPE_GAME, Array<int32_t>::Of({1, 2}));
  // Logged with a null parameter array, which has to come back as null and not as an empty array.
  wallet_->AddLog(MyCoin::LOGTYPE_ETC, 1, 2, nullptr);
  Ref<CoinSet> bought = wallet_->AddSet(kConsumableId, 40, -1);
  bought->OrderId = u"order-9";
  bought->PurchaseTime = 1'700'000'000'000;
  // The 4 come from the bought set, not the 12 free medals, so the block holds a changed set (36)
  // and one payment record as well as the log.
  wallet_->UseCoin(4, MyCoin::LOGTYPE_SHOP, Array<int32_t>(0));

  Ref<TestWallet> copy = New<TestWallet>(-1);
  copy->LoadGame(wallet_->WriteGame());
  ASSERT_EQ(copy->GetCoinList().size(), 2u);
  EXPECT_EQ(copy->GetFreeCoin(), 12);
  EXPECT_EQ(copy->GetCoinList()[1]->Num, 36);
  EXPECT_EQ(copy->GetCoinList()[1]->OrderId, String(u"order-9"));
  EXPECT_EQ(copy->GetCoinList()[1]->PurchaseTime, 1'700'000'000'000);
  EXPECT_TRUE(copy->GetCoinList()[0]->OrderId.IsNull());
  ASSERT_EQ(copy->GetPaymentBuffer().size(), 1u);
  EXPECT_EQ(copy->GetPaymentBuffer()[0]->GetAmount(), 4);
  ASSERT_EQ(copy->GetLog().size(), 3u);
  EXPECT_EQ(copy->GetLog()[0]->Params.Length(), 2);
  EXPECT_TRUE(copy->GetLog()[1]->Params.IsNull());
  // Saving the copy again and comparing bytes also covers saved fields that have no check of their
  // own above.
  const Array<int8_t> again = copy->WriteGame();
  const Array<int8_t> saved = wallet_->WriteGame();
  EXPECT_TRUE(std::equal(again.begin(), again.end(), saved.begin(), saved.end()));
}

// The block is written by hand, so a change made alike to WriteGame and LoadGame, which a round
// trip would not notice, fails here.
TEST_F(CoinManagerTest, ReadsTheBlockLayout) {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteInt(os, 0);  // version
  // This is the number of list slots, not of sets: each slot starts with a presence byte, so two
  // slots with one absent give a list of one.
  StreamUtil::WriteInt(os, 2);
  StreamUtil::WriteByte(os, 1);
  StreamUtil::WriteInt(os, -1);  // free set: ItemId, Num, PurchaseTime, RemainDays, Expiration
  StreamUtil::WriteInt(os, 8);
  StreamUtil::WriteLong(os, 0);
  StreamUtil::WriteLong(os, -1);
  StreamUtil::WriteByte(os, 0);
  StreamUtil::WriteInt(os, -1);  // no order id
  StreamUtil::WriteByte(os, 0);  // an absent element is skipped
  StreamUtil::WriteInt(os, -1);  // no payment records
  StreamUtil::WriteInt(os, 0);   // no log
  wallet_->LoadGame(os->ToByteArray());
  ASSERT_EQ(wallet_->GetCoinList().size(), 1u);
  EXPECT_EQ(wallet_->GetCoin(), 8);

  Ref<java::io::ByteArrayOutputStream> empty = New<java::io::ByteArrayOutputStream>();
  // Four zeros form a readable block with no sets, not even the free one. LoadGame accepts it
  // without raising, and IsErr reports the problem.
  for (int32_t i = 0; i < 4; i++) StreamUtil::WriteInt(empty, 0);
  Ptr<MyCoin> coin = MyCoin::GetInstance();
  coin->LoadGame(empty->ToByteArray());
  EXPECT_TRUE(coin->IsErr());
  // Puts the shared instance back into a usable state for later tests.
  coin->NewGame(0);
}

TEST_F(CoinManagerTest, DamagedBlockRaisesOrResetsInDebug) {
  Array<int8_t> block = wallet_->WriteGame();
  // Three bytes short, so the read runs out of data before the block is complete.
  Array<int8_t> cut(block.Length() - 3);
  for (int32_t i = 0; i < cut.Length(); i++) cut[i] = block[i];
  wallet_->AddCoin(5, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));

  using selka::common::cfg::Config;
  // DEBUG is a global switch that decides how LoadGame treats a damaged block, so its value is
  // kept and put back at the end.
  const bool debug = Config::DEBUG;
  Config::DEBUG = false;
  EXPECT_THROW(wallet_->LoadGame(cut), Exception);
  Config::DEBUG = true;
  // Makes sure there is a balance to lose, so the 0 below shows a reset to a new game and not a
  // wallet that was empty anyway.
  wallet_->AddCoin(5, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  wallet_->LoadGame(cut);
  EXPECT_EQ(wallet_->GetCoinList().size(), 1u);
  EXPECT_EQ(wallet_->GetCoin(), 0);
  Config::DEBUG = debug;
}

}  // namespace
}  // namespace marrowtide::system::coin::ui
