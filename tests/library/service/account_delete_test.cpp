// The account-deletion screen against the loopback service: its pages and locks, the code it
// shows, the deletion with its retry, and the keys it ignores while the records are wiped.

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
    // One record lets a test tell wiped saves (0) from kept ones (1).
    saves->AddRecord(Array<uint8_t>::Of({1, 2, 3}));
    form_ = New<AccountDeleteForm>(0, u"2", nullptr, LibraryFormBase::ID_DLGCMD,
                                   LibraryFormBase::ID_SWITCH);
    manager_->Push(form_);
    Frame();
  }
  // Lets go of the form, the manager and the application before the application state is reset,
  // and ends the base fixture last, in the reverse order of SetUp.
  void TearDown() override {
    form_ = nullptr;
    manager_ = nullptr;
    app_ = nullptr;
    selka::tessel::ui::IApplication::Reset();
    ServiceTest::TearDown();
  }
  // One turn of the game loop: UI work that is due, then the forms' logic, then drawing. The
  // deadline is the present moment, so it does not wait for work to arrive.
  void Frame() {
    host::ServeUiUntil(host::MonotonicNanos());
    manager_->Execute();
    manager_->OnDraw();
  }
  void Press(int32_t key) {
    // The bare stack shows no soft labels; the screen's own are put on the canvas.
    Canvas::GetInstance()->SetSoftLabel(Canvas::SOFT_KEY_2, form_->GetRightSoftLabel());
    // DecideKeyState turns the click into the state the frame reads. The second call, after the
    // frame, moves that state on so that the next frame does not take the same press again.
    Canvas::GetInstance()->KeyClick(key);
    Canvas::GetInstance()->DecideKeyState();
    Frame();
    Canvas::GetInstance()->DecideKeyState();
  }
  // Sets the choice by touch and then confirms it by key. Pressing select alone confirms whatever
  // the page has preselected.
  void Choose(int32_t select) {
    form_->SetTouchValue(LibraryFormBase::VALUE_SELECT, select);
    Press(Canvas::KEY_SELECT);
  }
  // Each touch flips a lock, so this opens them only when all are closed; called twice in a row,
  // it would close them again.
  void Unlock() {
    for (int32_t i = 0; i < AccountDeleteForm::LOCKS; i++) {
      form_->SetTouchValue(LibraryFormBase::VALUE_BOOL, i);
    }
  }
  // The worker talks to the service over real sockets; wait for it to end.
  void WaitForWorker() {
    // Bounded at 2000 rounds of 5 ms, about ten seconds, so a worker that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 2000 && form_->GetThreadState() == AccountDeleteForm::THSTATE_RUN; i++) {
      // The request reaches the UI thread for its plug-in calls.
      host::ServeUiUntil(host::MonotonicNanos() + 5'000'000);
      // Runs what the worker has queued for the UI thread. Without it, a request waiting for such
      // a call could not finish.
      app_->ExecuteUIMethods();
    }
    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
    ASSERT_NE(form_->GetThreadState(), AccountDeleteForm::THSTATE_RUN);
    // The form acts on the worker's end state in a frame, so the new page or the dialog appears
    // only after this one.
    Frame();
  }
  // Yes has to be chosen anew on each page, and page 1 lets it through only with its locks open.
  // Reaching page 3 starts the worker.
  void ToPage3() {
    Choose(AccountDeleteForm::SELECT_YES);
    Unlock();
    Choose(AccountDeleteForm::SELECT_YES);
    Choose(AccountDeleteForm::SELECT_YES);
    ASSERT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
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
  // Lock 2 was open, so this closes it, and one closed lock is enough to make IsUnlocked() false.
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
  // Nothing is chosen first: the page came back with no selected, so select alone goes back a
  // page.
  Press(Canvas::KEY_SELECT);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_0_SELECT);
  Press(Canvas::KEY_SELECT);
  Frame();
  EXPECT_NE(manager_->GetTopForm(), form_) << "no on page 0 closes the screen";
  EXPECT_TRUE(service_->DeletedUsers().empty());
}

TEST_F(AccountDeleteTest, TheCodeIsSixteenHexDigitsOfTheIds) {
  // Both settings of the flag have to give the same form: sixteen lower-case digits.
  for (bool debug : {false, true}) {
    Config::DEBUG = debug;
    const std::string code = AccountDeleteForm::MakePassword().ToUtf8();
    EXPECT_EQ(code.size(), 16u);
    EXPECT_EQ(code.find_first_not_of("0123456789abcdef"), std::string::npos) << code;
  }
  // The flag is static and outlives the test. The checks above are EXPECTs, which do not leave the
  // test, so this line is reached even when they fail.
  Config::DEBUG = false;
}

TEST_F(AccountDeleteTest, TheDeletionAsksTheServiceWipesTheSavesAndEndsTheGame) {
  // Read before the deletion, so the comparison does not depend on what the client keeps
  // afterwards.
  const int32_t user = client_->GetUserIdInt();
  ToPage3();
  WaitForWorker();
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_4_EXIT);
  // ASSERT guards the index below: with an empty list the test stops here.
  ASSERT_EQ(service_->DeletedUsers().size(), 1u);
  EXPECT_EQ(service_->DeletedUsers()[0], user);
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 0);
  Press(Canvas::KEY_SOFT2);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_4_EXIT) << "there is no way back";
  Press(Canvas::KEY_SELECT);
  EXPECT_EQ(form_->GetResult(), AccountDeleteForm::RESLUT_DELETE);
  // The press sets the result; the removal of the forms is checked after one more frame.
  Frame();
  EXPECT_FALSE(manager_->GetTopForm()) << "every screen is removed";
}

TEST_F(AccountDeleteTest, SelectAndBackWaitWhileTheRecordsAreWiped) {
  // The service holds its answer until the keys have been pressed.
  service_->SetFault("user_operation.php", Fault::Held);
  ToPage3();
  Press(Canvas::KEY_SELECT);
  Press(Canvas::KEY_SOFT2);
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
  EXPECT_EQ(manager_->GetTopForm(), form_);
  // Has to come before the wait: while the answer is held the worker keeps running.
  service_->Release();
  WaitForWorker();
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_4_EXIT);
  // A second request would mean that one of the two keys had started the deletion again.
  EXPECT_EQ(service_->RequestsOf("user_operation.php").size(), 1u) << "one request only";
}

TEST_F(AccountDeleteTest, AFailureOffersARetryAndNoClosesTheScreen) {
  // The fault stays in force, so the retry fails like the first attempt.
  service_->SetFault("user_operation.php", Fault::HttpStatus, 500);
  ToPage3();
  WaitForWorker();
  ASSERT_TRUE(Is<DialogForm>(manager_->GetTopForm())) << "the retry question";
  // The wipe must wait for the service's success; otherwise a refused deletion would still cost
  // the player the saves.
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 1) << "the saves stay";
  Press(Canvas::KEY_SELECT);  // yes: again
  Frame();
  EXPECT_EQ(form_->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
  WaitForWorker();
  ASSERT_TRUE(Is<DialogForm>(manager_->GetTopForm())) << "failed again";
  // The question starts on yes, so the cursor has to move before the next select.
  Press(Canvas::KEY_RIGHT);
  Press(Canvas::KEY_SELECT);  // no
  Frame();
  Frame();
  EXPECT_FALSE(Is<AccountDeleteForm>(manager_->GetTopForm()));
  EXPECT_FALSE(Is<DialogForm>(manager_->GetTopForm()));
  // The first attempt and one retry; answering no sends nothing.
  EXPECT_EQ(service_->RequestsOf("user_operation.php").size(), 2u);
}

}  // namespace
}  // namespace service_test
