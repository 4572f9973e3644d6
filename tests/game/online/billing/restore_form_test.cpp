// The purchase restore against the loopback service: the restore asks the service for the
// purchases it knows, and whatever the service does wrong (an error code, a one-byte reply, a
// cut body, a stall past the time-out) ends the restore as failed with a message for the
// player, and grants nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/online/billing/my_billing.h"
#include "game/online/billing/purchase_store.h"
#include "game/online/coin/my_coin.h"
#include "game/online/restore_form.h"
#include "game/state/app_data.h"
#include "library/service/http.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::system::form {
namespace {

using billing::MyBilling;
using service_test::ServiceTest;
using test::LoopbackService;

class RestoreFormTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    main::AppData::CreateForTools();
    coin::MyCoin::GetInstance()->NewGame(0);
    billing_ = New<MyBilling>();
    billing::ui::BillingManager::SetInstance(billing_);
    Array<String> row =
        Array<String>::Of({String(u"1"), String(u"1"), String(u"medal_100"), String(u"Medals"),
                           String(u""), String(u"0"), String(u"")});
    billing_->Init(Array<Array<String>>::Of({row}), MyBilling::TICKET_PRODUCT, nullptr);
    ASSERT_TRUE(client_->ConnectLogin(true, false));
  }
  void TearDown() override {
    billing::ui::BillingManager::SetInstance(nullptr);
    billing_ = nullptr;
    ServiceTest::TearDown();
  }

  // Starts the restore and waits for its worker to end, however slowly a loaded machine runs it
  // (five minutes stand for a hang); the screen is never joined with it.
  Ref<RestoreForm> Restore() {
    Ref<RestoreForm> form = New<RestoreForm>(nullptr);
    form->Init();
    const auto hung = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (form->GetResult() == RestoreForm::RESULT_RUNNING &&
           std::chrono::steady_clock::now() < hung) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return form;
  }

  static int32_t PaidMedals() { return coin::MyCoin::GetInstance()->GetPayCoin(); }

  Ref<MyBilling> billing_;
};

TEST_F(RestoreFormTest, ARestoreThatTheServiceAnswersSaysItIsDone) {
  Ref<RestoreForm> form = Restore();
  EXPECT_EQ(form->GetResult(), RestoreForm::RESULT_RESTORED);
  EXPECT_FALSE(service_->RequestsOf("get_market_purchase.php").empty());
  EXPECT_FALSE(form->GetMessage().IsNull());
}

struct FaultCase {
  const char* name;
  LoopbackService::Fault fault;
  int32_t code;
  const char* message;
};

class RestoreFaultTest : public RestoreFormTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RestoreFaultTest, AFaultOfTheServiceFailsTheRestoreWithAMessageAndGrantsNothing) {
  const FaultCase& c = GetParam();
  // A stall runs past a short time-out rather than the player's minute.
  selka::tessel::io::HttpObject::timeoutMillis = 300;
  service_->SetFault("get_market_purchase.php", c.fault, c.code, c.message);
  Ref<RestoreForm> form = Restore();
  EXPECT_EQ(form->GetResult(), RestoreForm::RESULT_FAILED);
  const String message = form->GetMessage();
  ASSERT_FALSE(message.IsNull());
  EXPECT_FALSE(message.IsEmpty());
  if (c.fault == LoopbackService::Fault::ErrorCode) {
    EXPECT_EQ(message.ToUtf8(), c.message);
  }
  EXPECT_EQ(PaidMedals(), 0);
  EXPECT_TRUE(billing_->GetReceipts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RestoreFaultTest,
    ::testing::Values(FaultCase{"ErrorCode", LoopbackService::Fault::ErrorCode, 5, "closed"},
                      FaultCase{"OneByte", LoopbackService::Fault::OneByte, 0, ""},
                      FaultCase{"CutBody", LoopbackService::Fault::CutBody, 0, ""},
                      // Held until the service ends: a stall that outlasts any time-out.
                      FaultCase{"Stall", LoopbackService::Fault::Held, 0, ""}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace marrowtide::system::form
