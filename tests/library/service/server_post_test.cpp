// The application's built-in dialog and input, and its server post against the loopback service:
// the reply is kept, and a failed post leaves the empty text rather than the reply before it.

#include <gtest/gtest.h>

#include <thread>

#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::tessel::ui::IApplication;
using Fault = test::LoopbackService::Fault;
using selka::tessel::ui::Canvas;

class ServerPostTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    app_ = New<app_test::TestApp>();
  }
  void TearDown() override {
    app_ = nullptr;
    IApplication::Reset();
    ServiceTest::TearDown();
  }
  // The post waits frame by frame, as a worker does.
  String Post(const std::string& cgi, const String& key) {
    String reply;
    std::thread worker([&] {
      reply = app_->DoProcOnSrv(String::FromUtf8(service_->Base() + cgi), Array<String>::Of({key}));
    });
    worker.join();
    return reply;
  }

  Ref<app_test::TestApp> app_;
};

TEST_F(ServerPostTest, TheReplyIsKeptAndAFailureLeavesTheEmptyText) {
  service_->LinkAccount("key & more", "object-7");
  EXPECT_EQ(Post("ncmb/getUsrObjId.php", u"key & more").ToUtf8(), "object-7")
      << "the keyword travels encoded";
  EXPECT_EQ(IApplication::GetRetOfSrvProc().ToUtf8(), "object-7");
  service_->SetFault("getUsrObjId.php", Fault::HttpStatus, 500);
  EXPECT_EQ(Post("ncmb/getUsrObjId.php", u"key & more").ToUtf8(), "");
  EXPECT_EQ(IApplication::GetRetOfSrvProc().ToUtf8(), "");
}

// A post that outlasts its time-out has no answer, even when the post before it had one. The
// service holds the request until it ends, past the ten seconds; requests in flight keep the
// virtual clock still, so this one waits them out.
TEST_F(ServerPostTest, ATimedOutPostLeavesTheEmptyTextNotThePreviousReply) {
  service_->LinkAccount("key", "object-7");
  ASSERT_EQ(Post("ncmb/getUsrObjId.php", u"key").ToUtf8(), "object-7");
  service_->SetFault("getUsrObjId.php", Fault::Held);
  EXPECT_EQ(Post("ncmb/getUsrObjId.php", u"key").ToUtf8(), "");
  EXPECT_EQ(IApplication::GetRetOfSrvProc().ToUtf8(), "");
}

// One key step with `key` newly down, then the GUI's key handling; true when it closed.
bool PressInGui(Ptr<IApplication> app, int32_t key) {
  Canvas::GetInstance()->KeyClick(key);
  Canvas::GetInstance()->DecideKeyState();
  const bool closed = app->UpdateGUI();
  Canvas::GetInstance()->DecideKeyState();
  // A closing guards the keys for a moment; the next step here is not a real press.
  Canvas::GetInstance()->SetInputGuard(0);
  return closed;
}

TEST_F(ServerPostTest, TheBuiltInDialogAndInputAnswerTheirKeys) {
  app_->StartGUI_Dialog(3, u"t", u"m", nullptr);
  EXPECT_TRUE(app_->IsGuiMode());
  EXPECT_FALSE(PressInGui(app_, Canvas::KEY_RIGHT));
  EXPECT_FALSE(PressInGui(app_, Canvas::KEY_RIGHT)) << "no button past the last";
  EXPECT_TRUE(PressInGui(app_, Canvas::KEY_SELECT));
  EXPECT_EQ(app_->GetGUI_Result(), 8);
  EXPECT_TRUE(app_->IsEndGUI());

  app_->StartGUI_Dialog(6, u"t", u"m", u"A,B,C");
  PressInGui(app_, Canvas::KEY_RIGHT);
  PressInGui(app_, Canvas::KEY_RIGHT);
  EXPECT_TRUE(PressInGui(app_, Canvas::KEY_B_BACK)) << "back takes the selected button";
  EXPECT_EQ(app_->GetGUI_Result(), 2);

  app_->StartGUI_Input(u"Name", u"Anne", 0, u"OK", u"Cancel");
  EXPECT_FALSE(PressInGui(app_, Canvas::KEY_DOWN));
  EXPECT_TRUE(PressInGui(app_, Canvas::KEY_SELECT));
  EXPECT_EQ(app_->GetGUI_Result(), 2) << "down then select cancels";
  app_->StartGUI_Input(u"Name", u"Anne", 0, u"OK", u"Cancel");
  EXPECT_TRUE(PressInGui(app_, Canvas::KEY_SELECT));
  EXPECT_EQ(app_->GetGUI_Result(), 1) << "select in the text field confirms";
  EXPECT_EQ(app_->GetGUI_InputText().ToUtf8(), "Anne");
  EXPECT_FALSE(app_->IsGuiMode());
}

}  // namespace
}  // namespace service_test
