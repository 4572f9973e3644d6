// The web account link and the web ranking against the loopback service: the device key, the
// pages they open, the routines run one after another, and the coded errors.

#include "game/online/login_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/online/ranking_form.h"
#include "game/online/selka_account_connect.h"
#include "game/state/app_data.h"
#include "host/clock/clock.h"
#include "host/phone/phone.h"
#include "library/app/i_application.h"
#include "library/core/java/net/url_coding.h"
#include "library/io/player_prefs.h"
#include "library/util/config.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::system::form {
namespace {

using selka::common::cfg::Config;
using selka::tessel::io::PlayerPrefs;
using service_test::ServiceTest;

// URL-encodes text the way expected links and form bodies carry it. The service's test form wraps
// a text as "enc+…/=", so "enc+100/=" becomes "enc%2B100%2F%3D", and a link built without encoding
// would not match.
std::string Encoded(const std::string& text) {
  return java::net::URLEncoder::Encode(String::FromUtf8(text)).ToUtf8();
}

// Config, the host hooks and the stored preferences are shared by the whole process, not owned by
// a test. SetUp redirects them and TearDown puts back both server addresses and clears the hooks,
// so a new redirect added here needs its counterpart there.
class LoginFormTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    main::AppData::CreateForTools();
    savedNumb_ = Config::NUMB_SERVER;
    savedAccount_ = Config::SELKA_ACOUNT_SERVER;
    // The key server is the loopback service, while the account server gets a name under the
    // reserved "invalid" domain. That is enough because the account pages are only handed to the
    // link opener below and never fetched.
    Config::NUMB_SERVER = String::FromUtf8(service_->Base() + "ncmb/");
    Config::SELKA_ACOUNT_SERVER = u"https://account.invalid/web/";
    app_ = New<app_test::TestApp>();
    Ptr<selka::tessel::ui::IApplication> app = app_;
    host::SetUiTaskHook([app] { app->ExecuteUIMethods(); });
    // The opener records each address instead of opening it and reports success, so a test can
    // check both the page and how many were opened.
    host::phone::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
    // Starting without a key and without a link is what lets a test watch the device make its
    // first key, and makes any link a test finds one that it set up itself.
    PlayerPrefs::DeleteKey(LoginForm::PREF_KEY);
    PlayerPrefs::DeleteKey(LoginForm::PREF_USR_OBJ_ID);
  }
  void TearDown() override {
    // Routines still running use the servers and hooks, so they must end before any of these is
    // taken away. The wait serves the UI queue in slices of 5 ms and has no limit: a routine that
    // never ends hangs here rather than failing.
    Settle();
    host::phone::SetLinkOpener(nullptr);
    // The hook's lambda uses the application, so the hook goes first and app_ is released after
    // it.
    host::SetUiTaskHook(nullptr);
    app_ = nullptr;
    selka::tessel::ui::IApplication::Reset();
    Config::NUMB_SERVER = savedNumb_;
    Config::SELKA_ACOUNT_SERVER = savedAccount_;
    ServiceTest::TearDown();
  }
  // Serves the UI queue until the routines have ended.
  static void Settle() {
    while (LoginForm::IsRoutineRunning()) host::ServeUiUntil(host::MonotonicNanos() + 5'000'000);
  }
  // The key server's requests in order: the script and the first field.
  std::vector<std::string> Posts() const {
    // Requests outside the key server are skipped, so service calls of other kinds do not shift
    // the indices the tests use. A path ending in "ncmb/getUsrObjId.php" with the body
    // "keyword1=x&keyword2=y" gives "getUsrObjId.php keyword1=x"; a body without "&" is taken
    // whole.
    std::vector<std::string> out;
    for (const auto& r : service_->Requests()) {
      if (r.path.find("ncmb/") == std::string::npos) continue;
      out.push_back(r.path.substr(r.path.rfind('/') + 1) + " " +
                    r.body.substr(0, r.body.find('&')));
    }
    return out;
  }

  String savedNumb_, savedAccount_;
  app_test::ManagerKept managerKept_;
  Ref<app_test::TestApp> app_;
  std::vector<std::string> opened_;
};

// Without a stored key the device makes its own, so no two devices share the empty key.
TEST_F(LoginFormTest, TheLoginPageCarriesTheDevicesOwnKey) {
  Ref<LoginForm> form = New<LoginForm>(-1);
  // The lambda holds its own Ref, which keeps the form alive while the routine runs after this
  // call.
  LoginForm::StartRoutine([form] { form->OpenLoginPage(); });
  Settle();
  const std::string key = PlayerPrefs::GetString(LoginForm::PREF_KEY).ToUtf8();
  ASSERT_EQ(key.size(), 12u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  ASSERT_EQ(opened_.size(), 1u);
  const std::string page = service_->Base() +
                           "ncmb/html/login.html?keyword1=" + Encoded("enc+100/=") +
                           "&keyword2=" + key + "&keyword3=" + Encoded("enc+/=");
  // rfind with position 0 matches only at the very start, so this compares a prefix and leaves
  // whatever follows keyword3 unchecked.
  EXPECT_EQ(opened_[0].rfind(page, 0), 0u) << opened_[0];
  EXPECT_TRUE(LoginForm::isOpenLoginPage());
}

TEST_F(LoginFormTest, ALinkedDeviceOpensItsPageAndAResetCheckWaitsForTheLogin) {
  const std::string key = LoginForm::GetKey().ToUtf8();
  // The link is made on the service under the device's own key before the routine starts.
  // CheckOpenPage therefore finds "obj-7", stores it and opens the member page instead of the
  // login page.
  service_->LinkAccount(key, "obj-7");
  Ref<LoginForm> form = New<LoginForm>(-1);
  LoginForm::StartRoutine([form] { form->CheckOpenPage(); });
  Settle();
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "obj-7");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].rfind("https://account.invalid/web/mypage.php?keyword=" +
                                 Encoded("enc+obj-7/=") + "&keyword1=",
                             0),
            0u)
      << opened_[0];

  // After the five-second reset the check of the release runs only once the login has ended.
  service_->ClearRequests();
  // This clears the device's side only; the service still holds the link, which is how "obj-7" can
  // come back at the end.
  LoginForm::ResetUsrObjId();
  LoginForm::StartRoutine([form] { form->OpenLoginPage(); });
  // Both routines are started without settling in between, so the second is requested while the
  // first has yet to finish.
  LoginForm::StartRoutine([form] { form->CheckOpenPage(); });
  Settle();
  const std::vector<std::string> posts = Posts();
  ASSERT_GE(posts.size(), 3u);
  EXPECT_EQ(posts[0], "getEncKeyOpenSSL.php keyword1=" + Encoded("100"));
  // The login asks for its two encrypted keywords first, so the link lookup of the second routine
  // can be third at the earliest. Interleaved routines would put it or another script out of this
  // place.
  EXPECT_EQ(posts[2].rfind("getUsrObjId.php", 0), 0u) << posts[2];
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "obj-7");
}

TEST_F(LoginFormTest, AnEmptyReplyEndsTheRoutineWithItsCode) {
  // The encrypted key is the first thing the login page needs, so an empty reply there stops the
  // routine before it has an address to open.
  service_->SetFault("getEncKeyOpenSSL.php", test::LoopbackService::Fault::Raw, 0, "");
  Ref<LoginForm> form = New<LoginForm>(-1);
  LoginForm::StartRoutine([form] { form->OpenLoginPage(); });
  Settle();
  EXPECT_TRUE(opened_.empty());
  EXPECT_NE(LoginForm::msg_.Get().ToUtf8().find("(E101)"), std::string::npos)
      << LoginForm::msg_.Get().ToUtf8();
}

// The page waits for the registration: the registration's posts all come first.
TEST_F(LoginFormTest, ARankingIsRegisteredBeforeItsPageOpens) {
  // The ranking page names the linked account, so the link is fetched and stored first, and its
  // requests are cleared to leave only those of the ranking.
  service_->LinkAccount(LoginForm::GetKey().ToUtf8(), "obj-9");
  Ref<LoginForm> form = New<LoginForm>(-1);
  LoginForm::StartRoutine([form] { form->GetUsrObjIdFromSrv(LoginForm::GetKey()); });
  Settle();
  service_->ClearRequests();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, u"3", u"12,345");
  Settle();
  const std::vector<std::string> posts = Posts();
  // The first three posts are the registration, two for encrypted values and then the score
  // itself; the last two encrypt the page's keyword1 and keyword2. A page that did not wait would
  // mix its key requests into the first three.
  ASSERT_EQ(posts.size(), 5u);
  EXPECT_EQ(posts[0], "getEncKeyOpenSSL.php keyword1=" + Encoded("100"));
  EXPECT_EQ(posts[2].rfind("accessRankData.php", 0), 0u);
  EXPECT_EQ(posts[3], "getEncKeyOpenSSL.php keyword1=" + Encoded("100"));
  // The score was passed as "12,345", so the reply shows that the comma is dropped before it is
  // sent.
  EXPECT_EQ(RankingForm::ret_.Get().ToUtf8(), "reg-12345");
  ASSERT_EQ(opened_.size(), 1u);
  const std::string page =
      "https://account.invalid/web/ranking.php?keyword1=" + Encoded("enc+100/=") +
      "&keyword2=" + Encoded("enc+obj-9/=") + "&keyword3=3";
  EXPECT_EQ(opened_[0].rfind(page, 0), 0u) << opened_[0];

  // Without a link the page still opens, with an empty second keyword; 11 and 23 do nothing.
  LoginForm::ResetUsrObjId();
  opened_.clear();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN_ALL, u"3", u"1");
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN_ALL, u"3", u"1");
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, u"3", u"");
  Settle();
  // Three calls were made and one page opened, the one asked for by PROC_TYPE_OPEN.
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_NE(opened_[0].find("&keyword2=&keyword3=3"), std::string::npos) << opened_[0];
}

}  // namespace
}  // namespace marrowtide::system::form

namespace marrowtide::system::form {
namespace {

using system::SelkaAccountConnect;

// Offline, with no key server set, the account link and every ranking routine end on the
// server-error message with their own code, open no page and leave the link as it was; the
// rankings are tried by a device linked before.
TEST_F(LoginFormTest, OfflineEveryRoutineSaysTheServerFailedAndOpensNothing) {
  Config::NUMB_SERVER = u"";
  struct Case {
    const char* name;
    const char* link;
    std::function<void()> start;
  };
  Ref<LoginForm> form = New<LoginForm>(-1);
  const Case cases[] = {
      {"account page", "", [form] { LoginForm::StartRoutine([form] { form->CheckOpenPage(); }); }},
      {"login page", "", [form] { LoginForm::StartRoutine([form] { form->OpenLoginPage(); }); }},
      {"ranking page", "obj-1",
       [] { RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, u"1", u""); }},
      {"score", "obj-1",
       [] { RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, u"1", u"120"); }},
      {"score and page", "obj-1",
       [] { RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, u"1", u"120"); }},
  };
  // The expected text goes through LT like the real message, and the prefix stops at "(E" so that
  // each routine may end on different digits.
  const std::string failed = LoginForm::LT(u"サーバーエラーが発生しました。").ToUtf8() + "\n(E";
  for (const Case& c : cases) {
    // Each case sets its own link and clears the message, so neither a link nor an error left by
    // the case before can satisfy the checks.
    PlayerPrefs::SetString(LoginForm::PREF_USR_OBJ_ID, String::FromUtf8(c.link));
    LoginForm::msg_.Set(u"");
    c.start();
    Settle();
    const std::string message = LoginForm::msg_.Get().ToUtf8();
    EXPECT_EQ(message.rfind(failed, 0), 0u) << c.name << ": " << message;
    // opened_ is not cleared between cases, so a page opened by one case also fails the cases
    // after it.
    EXPECT_TRUE(opened_.empty()) << c.name;
    EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), c.link) << c.name;
  }
  EXPECT_TRUE(service_->Requests().empty());
}

TEST_F(LoginFormTest, TheAccountMigrationNeedsALinkAndThreeFields) {
  // These calls do fetch from the account server, so it is moved from the unreachable address to
  // the loopback service for this test.
  Config::SELKA_ACOUNT_SERVER = String::FromUtf8(service_->Base() + "web/");
  Ptr<SelkaAccountConnect> connect = SelkaAccountConnect::GetInstance();
  // With no link stored, sending reports false and reading gives a null array; the same send
  // succeeds once "obj-3" is set.
  EXPECT_FALSE(connect->SendSelkaAccountMigData(u"pw"));
  EXPECT_TRUE(connect->GetSelkaAccountMigData().IsNull());
  PlayerPrefs::SetString(LoginForm::PREF_USR_OBJ_ID, u"obj-3");
  EXPECT_TRUE(connect->SendSelkaAccountMigData(u"pw"));
  struct Case {
    const char* reply;
    int32_t fields;
  } cases[] = {{"-99", -1}, {"", -1}, {"a,b", -1}, {"a,b,c,d", -1}, {"u1,c2,1700", 3}};
  // A count of -1 stands for a null array. Only a reply of exactly three fields is accepted: "a,b"
  // and "a,b,c,d" are refused, while "u1,c2,1700" gives 3.
  for (const Case& c : cases) {
    service_->PutAccountMigration(c.reply);
    const Array<String> got = connect->GetSelkaAccountMigData();
    EXPECT_EQ(got.IsNull() ? -1 : got.Length(), c.fields) << c.reply;
  }
  // A server that cannot be reached is only a failure.
  service_->SetFault("selkagame_migration.php", test::LoopbackService::Fault::ErrorCode, 500, "x");
  EXPECT_FALSE(connect->SendSelkaAccountMigData(u"pw"));
  EXPECT_TRUE(connect->GetSelkaAccountMigData().IsNull());
}

}  // namespace
}  // namespace marrowtide::system::form
