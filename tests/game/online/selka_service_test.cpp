// The session's frame, its background grants and the blocks it adds to the game save.

#include "game/online/selka_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "game/online/billing/my_billing.h"
#include "game/online/coin/my_coin.h"
#include "game/online/connect_form.h"
#include "game/online/migration/migration.h"
#include "game/state/app_data.h"
#include "host/device/java.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/core/java/lang/j_thread.h"
#include "library/platform/selka_plugin.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/support/service_client_kept.h"

namespace marrowtide::online {
namespace {

using selka::tessel::form::FormBase;
using selka::tessel::system::SelkaBase;
using system::billing::MyBilling;
using system::billing::ui::BillingItem;
using system::coin::MyCoin;
using system::form::ConnectForm;

// A screen of the stack with the id that the session reads.
class IdForm : public FormBase {
 public:
  explicit IdForm(int32_t id) : FormBase(id) {}
  bool Init() override { return true; }
  bool Update() override { return true; }
  void Draw(Ptr<selka::tessel::ui::Graphics>) override {}
};

// The game's manager, with its execution counted and, when asked, held until released.
class HeldBilling : public MyBilling {
 public:
  std::atomic<int32_t> updates{0};
  std::atomic<bool> hold{false};
  void UpdateApplyTask(bool notice) override {
    ++updates;
    while (hold) java::lang::JThread::Sleep(10);
    MyBilling::UpdateApplyTask(notice);
  }
  // The grant is made here; the received-purchase screen is not part of these tests.
  bool ExecuteApplyTask(Ptr<system::billing::ui::ApplyTask> task) override {
    BillingManager::Provisioning(task);
    return true;
  }
};

// The session without the game's saves.
class TestSession : public SelkaService {
 public:
  int32_t saves = 0;
  void Save() override { ++saves; }
  void SaveAll() override { ++saves; }
};

class SelkaServiceTest : public app_test::StackTest {
 protected:
  void SetUp() override {
    app_test::StackTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-session-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    folder_ = std::make_shared<host::DataFolder>(root_ / "data");
    host::DataFolder::SetCurrent(folder_);
    host::java::ClearClasses();
    host::phone::Install();
    selka::tessel::native::SelkaPlugin::Init(0, false);
    main::AppData::CreateForTools();
    billing_ = New<HeldBilling>();
    system::billing::ui::BillingManager::SetInstance(billing_);
    session_ = New<TestSession>();
    SelkaBase::SetInstance(session_);
    SelkaBase::SetOfflineMode(true);
    session_->Init(264, u"", u"", nullptr, SelkaBase::NETLEVEL_HIGH);
    MyCoin::GetInstance()->NewGame(0);
  }
  void TearDown() override {
    billing_->hold = false;
    while (session_->IsProvisioning()) java::lang::JThread::Sleep(10);
    SelkaBase::SetInstance(nullptr);
    SelkaBase::SetOfflineMode(false);
    system::billing::ui::BillingManager::SetInstance(nullptr);
    session_ = nullptr;
    billing_ = nullptr;
    ConnectForm::close_ = false;
    host::DataFolder::SetCurrent(nullptr);
    folder_.reset();
    app_test::StackTest::TearDown();
    std::filesystem::remove_all(root_);
  }

  // A consumable bought and waiting to be granted.
  Ref<BillingItem> Pending() {
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(1, BillingItem::FLAG_CONSUME, u"medal_100");
    item->ChangeState(BillingItem::STATE_PURCHASED);
    item->recovery_ = true;
    billing_->PutItem(item);
    return item;
  }
  void SessionFrame() {
    session_->Update();
    Frame();
  }
  void Bottom(int32_t id) {
    manager_->ChangeCurrentForm(New<IdForm>(id));
    Frame();
  }

  std::filesystem::path root_;
  std::shared_ptr<host::DataFolder> folder_;
  test_support::ServiceClientKept clientKept_;
  Ref<HeldBilling> billing_;
  Ref<TestSession> session_;
};

TEST_F(SelkaServiceTest, NothingRunsBeforeTheClientHasStarted) {
  Bottom(5);
  SessionFrame();
  EXPECT_EQ(billing_->updates, 0);
  EXPECT_EQ(session_->GetLastFormId(), -1);
}

TEST_F(SelkaServiceTest, AChangeOfTheBottomScreenRunsTheTasksAndScreenZeroOnlyCounts) {
  session_->Start();
  ASSERT_TRUE(session_->IsStart());
  // The start refreshes the catalogue and runs the tasks once.
  const int32_t started = billing_->updates;
  EXPECT_EQ(started, 1);
  Bottom(5);
  SessionFrame();
  SessionFrame();
  EXPECT_EQ(billing_->updates, started + 1);
  Bottom(0);
  SessionFrame();
  EXPECT_EQ(billing_->updates, started + 1);
  EXPECT_EQ(session_->GetLastFormId(), 0);
  Bottom(5);
  SessionFrame();
  EXPECT_EQ(billing_->updates, started + 2);
}

// The grant may end just before the overlay's Init clears the close request; the session asks
// again, so the overlay never stays up.
TEST_F(SelkaServiceTest, TheOverlayOfAGrantAlwaysCloses) {
  session_->Start();
  Pending();
  billing_->hold = true;
  Bottom(5);
  session_->Update();
  ASSERT_TRUE(session_->IsProvisioning());
  // The grant ends before the overlay's first step.
  billing_->hold = false;
  while (session_->IsProvisioning()) java::lang::JThread::Sleep(10);
  Frame();
  ASSERT_EQ(manager_->GetTopForm()->GetId(), ConnectForm::FORMID_CONNECT);
  for (int32_t i = 0; i < 3; ++i) SessionFrame();
  EXPECT_NE(manager_->GetTopForm()->GetId(), ConnectForm::FORMID_CONNECT);
}

TEST_F(SelkaServiceTest, APurchaseThatCannotBeConsumedStopsTheGrantsForTheRun) {
  session_->Start();
  Ref<BillingItem> item = Pending();
  // Without a receipt the store cannot consume it, and it is no recovered purchase.
  item->recovery_ = false;
  item->SetPurchase(New<system::billing::util::Purchase>());
  Bottom(5);
  session_->Update();
  while (session_->IsProvisioning()) Frame();
  EXPECT_FALSE(session_->IsAutoProvision());
  const int32_t updates = billing_->updates;
  Bottom(6);
  SessionFrame();
  EXPECT_EQ(billing_->updates, updates);
}

// The migration writer marks the record as carrying its block only as it writes it, after the
// flag word: a record written once is read without the block, later ones with it.
TEST_F(SelkaServiceTest, TheMigrationBlockIsReadFromTheSecondRecordOn) {
  Ptr<system::migration::MyMigration> migration = system::migration::MyMigration::GetInstance();
  migration->SetCode(u"first");
  const Array<int8_t> once = session_->Write();
  const Array<int8_t> twice = session_->Write();
  migration->SetCode(u"changed");

  Ref<TestSession> reader = New<TestSession>();
  SelkaBase::SetInstance(reader);
  reader->Init(264, u"", u"", once, SelkaBase::NETLEVEL_HIGH);
  EXPECT_FALSE(reader->Check(SelkaService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));
  EXPECT_EQ(migration->GetCode().ToUtf8(), "changed");
  reader = New<TestSession>();
  SelkaBase::SetInstance(reader);
  reader->Init(264, u"", u"", twice, SelkaBase::NETLEVEL_HIGH);
  EXPECT_TRUE(reader->Check(SelkaService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));
  EXPECT_EQ(migration->GetCode().ToUtf8(), "first");
  SelkaBase::SetInstance(session_);
}

TEST_F(SelkaServiceTest, AGameSaveEndingAfterTheFriendBlockLeavesTheWalletAlone) {
  MyCoin::GetInstance()->AddCoin(7, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  const Array<int8_t> save = session_->WriteGame();
  MyCoin::GetInstance()->AddCoin(5, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  session_->LoadGame(save);
  EXPECT_EQ(MyCoin::GetInstance()->GetCoin(), 7);

  // Flag word, the purchase block and the empty friend block, and nothing after them.
  const int32_t billingBlock = 4 + billing_->WriteGame().Length();
  const int32_t cut = 4 + billingBlock + 4;
  Array<int8_t> shorter(cut);
  for (int32_t i = 0; i < cut; ++i) shorter[i] = save[i];
  EXPECT_EQ(save[cut - 1], 0) << "the friend block is empty";
  MyCoin::GetInstance()->AddCoin(5, MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  session_->LoadGame(shorter);
  EXPECT_EQ(MyCoin::GetInstance()->GetCoin(), 12);
}

}  // namespace
}  // namespace marrowtide::online
