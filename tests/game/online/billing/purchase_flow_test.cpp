// A purchase from the phone's store through the payment service to the wallet, against the
// loopback service: applied once, also when the service's reply is lost and the report is sent
// again, and not at all when the service refuses it.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <thread>

#include "game/online/billing/my_billing.h"
#include "game/online/billing/purchase_store.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::system::billing {
namespace {

using service_test::ServiceTest;
using test::LoopbackService;
using ui::ApplyTask;
using ui::BillingItem;
using ui::PurchaseStore;

constexpr int32_t kItemId = 1;

// The store of a test: it hands back the purchases it was given, in order, and lists what was
// bought in its inventory.
class ScriptedStore : public PurchaseStore {
 public:
  Ref<util::Inventory> QueryInventory(const std::vector<String>&) override {
    Ref<util::Inventory> inventory = New<util::Inventory>();
    for (const auto& [sku, json] : owned) {
      inventory->mPurchaseMap[sku] = New<util::Purchase>(u"inapp", json, u"");
    }
    return inventory;
  }
  bool LaunchPurchaseFlow(const String& productId, StorePurchase& bought) override {
    if (next.empty()) return false;
    bought.json = next.front();
    next.pop_front();
    owned[productId] = bought.json;
    return true;
  }
  int32_t Restore() override { return 0; }

  static String Json(const char* order) {
    return String::FromUtf8(std::string("{\"orderId\":\"") + order +
                            "\",\"productId\":\"medal_100\",\"purchaseTime\":1700000000000,"
                            "\"purchaseState\":0,\"purchaseToken\":\"tok-" +
                            order + "\"}");
  }

  std::deque<String> next;
  std::map<String, String> owned;
};

// The game's manager with the received-purchase screen left out: its grant is made at once.
class DirectBilling : public MyBilling {
 public:
  bool ExecuteApplyTask(Ptr<ApplyTask> task) override {
    if (task->GetType() == ApplyTask::TYPE_PROVISION && task->IsNotice()) {
      Provisioning(task);
      return true;
    }
    return MyBilling::ExecuteApplyTask(task);
  }
};

class PurchaseFlowTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    main::AppData::CreateForTools();
    coin::MyCoin::GetInstance()->NewGame(0);
    store_ = std::make_shared<ScriptedStore>();
    PurchaseStore::SetCurrent(store_);
    billing_ = New<DirectBilling>();
    ui::BillingManager::SetInstance(billing_);
    Array<String> row =
        Array<String>::Of({String(u"1"), String(u"1"), String(u"medal_100"), String(u"Medals"),
                           String(u""), String(u"0"), String(u"")});
    billing_->Init(Array<Array<String>>::Of({row}), MyBilling::TICKET_PRODUCT, nullptr);
    ASSERT_TRUE(client_->ConnectLogin(true, false));
  }
  void TearDown() override {
    PurchaseStore::SetCurrent(nullptr);
    ui::BillingManager::SetInstance(nullptr);
    billing_ = nullptr;
    ServiceTest::TearDown();
  }

  Ptr<BillingItem> Item() { return billing_->GetItem(kItemId); }
  static int32_t PaidMedals() { return coin::MyCoin::GetInstance()->GetPayCoin(); }
  static int32_t Credited(const std::string& order) {
    int32_t count = 0;
    for (const std::string& credited : service_->CreditedOrders()) count += credited == order;
    return count;
  }

  std::shared_ptr<ScriptedStore> store_;
  Ref<DirectBilling> billing_;
};

TEST_F(PurchaseFlowTest, APurchaseIsReportedGrantedAndLoggedOnce) {
  store_->next.push_back(ScriptedStore::Json("GPA.flow-1"));
  EXPECT_TRUE(billing_->LaunchPurchaseFlow(Item()));
  EXPECT_EQ(PaidMedals(), 100);
  EXPECT_EQ(Credited("GPA.flow-1"), 1);
  EXPECT_TRUE(billing_->GetReceipts().front()->paymentComplete_);
  EXPECT_EQ(Item()->GetState(), BillingItem::STATE_SALE);
  // The log went to the service: purchase, consumption and grant of the one order.
  const auto log = billing_->GetPurchaseLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]->GetState(), ui::PurchaseRecord::PROVISION);
  EXPECT_FALSE(log[0]->send_);
  EXPECT_FALSE(service_->RegisteredPurchases().empty());

  // The store reports the same purchase again, and lists it: nothing more is granted.
  store_->next.push_back(ScriptedStore::Json("GPA.flow-1"));
  billing_->LaunchPurchaseFlow(Item());
  billing_->UpdateBillingItems(false);
  billing_->UpdateApplyTask(true);
  EXPECT_EQ(PaidMedals(), 100);
  EXPECT_EQ(Credited("GPA.flow-1"), 1);
  EXPECT_EQ(billing_->GetReceipts().size(), 1u);
}

// The store's result enters below the shop's flow, past the check that the payment service is
// up, so that the lost reply is the report's own. The player has paid the store, so the medals
// are granted at once and the report waits in the client's queue until the service answers.
TEST_F(PurchaseFlowTest, ALostReplyIsReportedAgainAndCreditedAndGrantedOnce) {
  service_->SetFault("virtual_currency.php", LoopbackService::Fault::LostReply);
  store_->next.push_back(ScriptedStore::Json("GPA.flow-2"));
  EXPECT_TRUE(billing_->StoreBase::LaunchPurchaseFlow(u"medal_100"));
  EXPECT_EQ(Credited("GPA.flow-2"), 1);
  EXPECT_EQ(PaidMedals(), 100);
  EXPECT_GT(client_->GetAsyncConnectNum(), 0);

  service_->ClearFaults();
  client_->ExecuteConnectTask();
  EXPECT_EQ(client_->GetAsyncConnectNum(), 0);
  billing_->UpdateBillingItems(false);
  billing_->UpdateApplyTask(true);
  EXPECT_EQ(PaidMedals(), 100);
  int32_t reports = 0;
  for (const std::string& line : service_->PaymentLines()) {
    reports += line.find(",GPA.flow-2,") != std::string::npos;
  }
  EXPECT_GE(reports, 2);
  EXPECT_EQ(Credited("GPA.flow-2"), 1);
}

TEST_F(PurchaseFlowTest, ARefusedPaymentGrantsNothingAndKeepsItsReceiptApart) {
  service_->SetPaymentAnswer(2);
  store_->next.push_back(ScriptedStore::Json("GPA.flow-3"));
  billing_->LaunchPurchaseFlow(Item());
  service_->SetPaymentAnswer(1);
  EXPECT_EQ(PaidMedals(), 0);
  EXPECT_TRUE(billing_->GetReceipts().empty());
  ASSERT_EQ(billing_->GetIllegalReceipts().size(), 1u);
  EXPECT_FALSE(billing_->HasIncompletePayments());
  EXPECT_EQ(Credited("GPA.flow-3"), 0);
}

TEST_F(PurchaseFlowTest, APurchaseOnlyTheServiceKnowsIsRecoveredFromItsList) {
  service_->AddMarketPurchase("medal_100", "GPA.flow-4");
  billing_->UpdateBillingItems(false);
  EXPECT_EQ(Item()->GetState(), BillingItem::STATE_PURCHASED);
  EXPECT_TRUE(Item()->recovery_);
  billing_->UpdateApplyTask(true);
  EXPECT_EQ(PaidMedals(), 100);
  // The list is read once a run.
  billing_->UpdateBillingItems(false);
  billing_->UpdateApplyTask(true);
  EXPECT_EQ(PaidMedals(), 100);
}

TEST_F(PurchaseFlowTest, ARecordChangedWhileItsRegistrationIsOnTheWayIsSentAgain) {
  Ref<util::Purchase> order = New<util::Purchase>();
  order->mOrderId = u"GPA.flow-5";
  billing_->AddPurchaseLog(u"medal_100", ui::PurchaseRecord::PURCHASE, order);
  Ref<ui::PurchaseRecord> record = billing_->GetPurchaseLog().front();
  // The service holds the registration's answer while the record moves on.
  service_->SetFault("regist_market_purchase.php", LoopbackService::Fault::Held);
  std::thread sender([this] { billing_->ConnectRegistMarketPurchase(); });
  while (service_->RequestsOf("regist_market_purchase.php").empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  billing_->AddPurchaseLog(u"medal_100", ui::PurchaseRecord::CONSUME, order);
  service_->Release();
  sender.join();
  EXPECT_TRUE(record->send_);
  service_->ClearFaults();
  billing_->ConnectRegistMarketPurchase();
  EXPECT_FALSE(record->send_);
}

}  // namespace
}  // namespace marrowtide::system::billing
