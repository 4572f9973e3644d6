// The connection box and the one-operation connection screen, on a screen stack of their own.

#include <gtest/gtest.h>

#include "game/online/connect_form.h"
#include "game/online/http_form.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "tests/library/app/stack_fixture.h"

namespace marrowtide::system::form {
namespace {

// The close request is a static flag of ConnectForm, so it is cleared on both sides of a test;
// left set, it would reach the next box.
class ConnectionScreensTest : public app_test::StackTest {
 protected:
  void SetUp() override {
    app_test::StackTest::SetUp();
    main::AppData::CreateForTools();
    ConnectForm::close_ = false;
  }
  void TearDown() override {
    ConnectForm::close_ = false;
    app_test::StackTest::TearDown();
  }
  // Frames until `done` holds, a few at most.
  template <typename F>
  void FramesUntil(F done) {
    // Stops after 20 frames without reporting anything, so callers check the condition again
    // afterwards.
    for (int32_t i = 0; i < 20 && !done(); ++i) Frame();
  }
};

TEST_F(ConnectionScreensTest, TheBoxClosesAtTheUpdateAfterItsCloseRequest) {
  Ref<ConnectForm> box = New<ConnectForm>();
  manager_->Push(box);
  Frame();
  Frame();
  EXPECT_TRUE(manager_->CheckUsable(box));
  EXPECT_GT(ConnectForm::frame_, 0);
  // Sets a request and removes nothing itself; the box leaves the stack in the frames that follow.
  ConnectForm::close_ = true;
  Frame();
  Frame();
  EXPECT_FALSE(manager_->CheckUsable(box));
}

TEST_F(ConnectionScreensTest, AnOperationsDataReachTheResultOnTheUiThread) {
  bool called = false;
  bool onUi = false;
  Ref<HttpForm> form = New<HttpForm>(
      [](Ptr<HttpForm>, Ptr<HttpForm::ResultData> data) { data->Add(u"answer", New<Object>()); },
      [&](Ptr<HttpForm>, Ptr<HttpForm::ResultData> data) {
        // A missing key yields null and does not throw, so a result callback can probe for
        // optional data.
        called = data->Succeed && data->HasKey(u"answer") && !data->Get(u"missing");
        onUi = app_->CheckUiThread();
      });
  manager_->Push(form);
  FramesUntil([&] { return called; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(onUi);
  // By the time the result has been delivered the worker is finished; the form itself leaves the
  // stack a frame later.
  EXPECT_EQ(form->GetThreadState(), HttpForm::THSTATE_NONE);
  Frame();
  EXPECT_FALSE(manager_->CheckUsable(form));

  // Without an operation the screen succeeds at once.
  bool empty = false;
  manager_->Push(New<HttpForm>(
      nullptr, [&](Ptr<HttpForm>, Ptr<HttpForm::ResultData> data) { empty = data->Succeed; }));
  FramesUntil([&] { return empty; });
  EXPECT_TRUE(empty);
}

TEST_F(ConnectionScreensTest, AFailureIsShownOrHandedOnAsTheCallerChose) {
  auto fail = [](Ptr<HttpForm>, Ptr<HttpForm::ResultData>) { throw IOException(u"down"); };
  int32_t results = 0;
  Ref<HttpForm> shown =
      New<HttpForm>(fail, [&](Ptr<HttpForm>, Ptr<HttpForm::ResultData>) { ++results; });
  manager_->Push(shown);
  // Gives the form a frame to start its operation before the thread state is polled.
  Frame();
  FramesUntil([&] { return shown->GetThreadState() == HttpForm::THSTATE_NONE; });
  // By default the form deals with the failure itself: it closes, and the result callback is not
  // called even then.
  EXPECT_EQ(results, 0);
  Frame();
  EXPECT_FALSE(manager_->CheckUsable(shown));
  EXPECT_EQ(results, 0);

  bool failed = false;
  Ref<HttpForm> handed = New<HttpForm>(fail, [&](Ptr<HttpForm>, Ptr<HttpForm::ResultData> data) {
    failed = !data->Succeed && data->Exception != nullptr;
  });
  // Has to be set before the push. The failure then goes to the callback, with Succeed false and
  // the exception in the data.
  handed->ProcessError = false;
  manager_->Push(handed);
  FramesUntil([&] { return failed; });
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace marrowtide::system::form
