// The account-deletion screen against the loopback service: its pages and locks, the code it
// shows.

#include <gtest/gtest.h>

#include "host/clock/clock.h"
#include "library/app/form/account_delete_form.h"
#include "library/app/form/dialog_form.h"
#include "library/input/canvas.h"
#include "library/io/record_store.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::tessel::form::AccountDeleteForm;
using selka::tessel::form::DialogForm;
using selka::tessel::form::LibraryFormBase;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::Canvas;
using Fault = test::LoopbackService::Fault;

class AccountDeleteTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    ASSERT_TRUE(client_->ConnectLogin(true, false));
    app_ = New<app_test::TestApp>();
    app_->SetVisible();
    manager_ = app_->manager_;
    manager_->ChangeCurrentForm(New<app_test::TestForm>("Game"));
    Frame();
    Ref<RecordStore> saves = RecordStore::OpenRecordStore(0);
    saves->AddRecord(Array<uint8_t>::Of({1, 2, 3}));
    form_ = New<AccountDeleteForm>(0, u"2", nullptr, LibraryFormBase::ID_DLGCMD,
                                   LibraryFormBase::ID_SWITCH);
    manager_->Push(form_);
    Frame();
  }
  void TearDown() override {
    form_ = nullptr;
    manager_ = nullptr;
    app_ = nullptr;
    selka::tessel::ui::IApplication::Reset();
    ServiceTest::TearDown();
  }
  void Frame() {
    host::ServeUiUntil(host::MonotonicNanos());
    manager_->Execute();
    manager_->OnDraw();
  }
  void Press(int32_t key) {
    // The bare stack shows no soft labels; the screen's own are put on the canvas.
    Canvas::GetInstance()->SetSoftLabel(Canvas::SOFT_KEY_2, form_->GetRightSoftLabel());
    Canvas::GetInstance()->KeyClick(key);
    Canvas::GetInstance()->DecideKeyState();
    Frame();
    Canvas::GetInstance()->DecideKeyState();
  }
  void Choose(int32_t select) {
    form_->SetTouchValue(LibraryFormBase::VALUE_SELECT, select);
    Press(Canvas::KEY_SELECT);
  }
  void Unlock() {
    for (int32_t i = 0; i < AccountDeleteForm::LOCKS; i++) {
      form_->SetTouchValue(LibraryFormBase::VALUE_BOOL, i);
    }
  }

  Ref<app_test::TestApp> app_;
  Ref<app_test::TestManager> manager_;
  Ref<AccountDeleteForm> form_;
};

TEST_F(AccountDeleteTest, EveryPageStartsOnNoAndNoGoesBackOrCloses) {
  EXPECT_EQ(form_->GetSelect(), AccountDeleteForm::SELECT_NO);
  Choose(AccountDeleteForm::SELECT_YES);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_1_FOURCORNERS);
  EXPECT_EQ(form_->GetSelect(), AccountDeleteForm::SELECT_NO);
  Unlock();
  form_->SetTouchValue(LibraryFormBase::VALUE_BOOL, 2);
  EXPECT_TRUE(form_->IsLocked(2)) << "a second release locks again";
  EXPECT_FALSE(form_->IsUnlocked());
  form_->SetTouchValue(LibraryFormBase::VALUE_BOOL, 2);
  EXPECT_EQ(form_->GetTouchValue(LibraryFormBase::VALUE_BOOL, 2), 0);
  Choose(AccountDeleteForm::SELECT_YES);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_2_FINALANSWER);
  Press(Canvas::KEY_SOFT2);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_1_FOURCORNERS);
  for (int32_t i = 0; i < AccountDeleteForm::LOCKS; i++) {
    EXPECT_TRUE(form_->IsLocked(i)) << "coming back locks every lock again";
  }
  Press(Canvas::KEY_SELECT);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_0_SELECT);
  Press(Canvas::KEY_SELECT);
  Frame();
  EXPECT_NE(manager_->GetTopForm(), form_) << "no on page 0 closes the screen";
  EXPECT_TRUE(service_->DeletedUsers().empty());
}

TEST_F(AccountDeleteTest, TheCodeIsSixteenHexDigitsOfTheIds) {
  for (bool debug : {false, true}) {
    Config::DEBUG = debug;
    const std::string code = AccountDeleteForm::MakePassword().ToUtf8();
    EXPECT_EQ(code.size(), 16u);
    EXPECT_EQ(code.find_first_not_of("0123456789abcdef"), std::string::npos) << code;
  }
  Config::DEBUG = false;
}

}  // namespace
}  // namespace service_test
