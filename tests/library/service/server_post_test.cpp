// The application's server post against the loopback service: the reply is kept, and a failed
// post leaves the empty text rather than the reply of the post before it.

#include <gtest/gtest.h>

#include <thread>

#include "library/app/i_application.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::tessel::ui::IApplication;
using Fault = test::LoopbackService::Fault;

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

}  // namespace
}  // namespace service_test
