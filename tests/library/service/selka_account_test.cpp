#include "library/service/selka_account.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "host/clock/clock.h"
#include "host/phone/phone.h"
#include "library/app/i_application.h"
#include "library/core/java/net/url_coding.h"
#include "library/io/player_prefs.h"
#include "library/lang/language.h"
#include "library/service/selka_club.h"
#include "library/util/config.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::io::PlayerPrefs;
using selka::tessel::system::SelkaAccount;
using selka::tessel::system::SelkaClub;
using selka::tessel::ui::IApplication;

// The account's posts are the application object's server posts, so the test thread is the
// application's UI thread and serves its queue while the account's workers wait on it.
class SelkaAccountTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    savedServer_ = Config::NUMB_SERVER;
    Config::NUMB_SERVER = String::FromUtf8(service_->Base() + "ncmb/");
    app_ = New<app_test::TestApp>();
    Ptr<IApplication> app = app_;
    host::SetUiTaskHook([app] { app->ExecuteUIMethods(); });
  }
  void TearDown() override {
    host::SetUiTaskHook(nullptr);
    app_ = nullptr;
    IApplication::Reset();
    host::phone::SetLinkOpener(nullptr);
    Config::NUMB_SERVER = savedServer_;
    ServiceTest::TearDown();
  }

  // Serves the UI queue until `done` holds.
  static void ServeUntil(const std::function<bool()>& done) {
    while (!done()) host::ServeUiUntil(host::MonotonicNanos() + SERVE_NANOS);
  }

  // OpenLoginPage refuses the UI thread, so it runs on a thread of its own; the failure it
  // raises comes back as its message.
  static std::string OpenOnWorker(bool* result) {
    std::string message;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
      try {
        *result = SelkaAccount::OpenLoginPage();
      } catch (const Exception& e) {
        message = e.Message().ToUtf8();
      }
      finished = true;
      host::NotifyUiTask();
    });
    ServeUntil([&] { return finished.load(); });
    worker.join();
    return message;
  }

  static constexpr int64_t SERVE_NANOS = 5'000'000;
  String savedServer_;
  Ref<app_test::TestApp> app_;
};

TEST_F(SelkaAccountTest, KeyIsTwelveHexDigitsMadeOnceAndStored) {
  const String key = SelkaAccount::Key();
  const std::string text = key.ToUtf8();
  ASSERT_EQ(text.size(), 12u);
  EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(SelkaAccount::Key(), key);
  EXPECT_EQ(PlayerPrefs::GetString(SelkaAccount::PREF_KEY), key);
  PlayerPrefs::DeleteKey(SelkaAccount::PREF_KEY);
  EXPECT_NE(SelkaAccount::Key(), key);
}

// The login page opens with the server's key for this product and the device key; the return
// to the foreground refreshes the account, and a later empty answer keeps it.
TEST_F(SelkaAccountTest, LoginOpensThePageAndLearnsTheAccountOnReturn) {
  const std::string key = SelkaAccount::Key().ToUtf8();
  service_->LinkAccount(key, "obj-4711");
  std::string opened;
  host::phone::SetLinkOpener([&opened](const std::string& url) {
    opened = url;
    EXPECT_TRUE(SelkaAccount::IsOpendLoginPage());
    SelkaAccount::Resume();
    return true;
  });

  // The key and the id give the account away: even a developer's console never shows them.
  const bool print = Config::PRINT;
  Config::PRINT = true;
  ::testing::internal::CaptureStderr();
  bool logged = false;
  EXPECT_EQ(OpenOnWorker(&logged), "");
  const std::string console = ::testing::internal::GetCapturedStderr();
  Config::PRINT = print;
  EXPECT_TRUE(logged);
  EXPECT_EQ(console.find(key), std::string::npos) << console;
  EXPECT_EQ(console.find("obj-4711"), std::string::npos) << console;
  EXPECT_FALSE(SelkaAccount::IsOpendLoginPage());
  EXPECT_EQ(SelkaAccount::UserObjectId().ToUtf8(), "obj-4711");
  EXPECT_EQ(PlayerPrefs::GetString(SelkaAccount::PREF_USROBJID).ToUtf8(), "obj-4711");

  const auto keyRequests = service_->RequestsOf("ncmb/getEncKeyOpenSSL.php");
  ASSERT_EQ(keyRequests.size(), 1u);
  const auto encoded = [](const String& text) {
    return java::net::URLEncoder::Encode(text).ToUtf8();
  };
  EXPECT_EQ(keyRequests[0].body, "keyword1=" + encoded(u"100") + "&keyword2=" + encoded(u"0"));
  const std::string page = service_->Base() +
                           "ncmb/html/login.html?keyword1=" + encoded(u"enc+100/=") +
                           "&keyword2=" + key;
  EXPECT_EQ(opened.rfind(page, 0), 0u) << opened;

  service_->LinkAccount(key, "");
  SelkaAccount::SetIsOpendLoginPage(true);
  SelkaAccount::UpdateUserObjectId();
  ServeUntil([] { return !SelkaAccount::IsOpendLoginPage(); });
  EXPECT_EQ(SelkaAccount::UserObjectId().ToUtf8(), "obj-4711");
  EXPECT_TRUE(SelkaAccount::IsLogined());
}

TEST_F(SelkaAccountTest, ServerErrorAndMissingBrowserEndTheOpeningWithAnError) {
  bool browserAsked = false;
  host::phone::SetLinkOpener([&browserAsked](const std::string&) {
    browserAsked = true;
    return false;
  });
  service_->SetFault("getEncKeyOpenSSL.php", test::LoopbackService::Fault::HttpStatus, 500);
  bool logged = true;
  const std::string serverError = OpenOnWorker(&logged);
  EXPECT_NE(serverError.find("\n(E101)"), std::string::npos) << serverError;
  EXPECT_FALSE(browserAsked);
  EXPECT_FALSE(SelkaAccount::IsOpendLoginPage());

  service_->ClearFaults();
  EXPECT_EQ(OpenOnWorker(&logged),
            selka::tessel::util::Language::LT(u"通信に失敗しました", u"").ToUtf8());
  EXPECT_TRUE(browserAsked);
  EXPECT_FALSE(SelkaAccount::IsOpendLoginPage());
}

TEST_F(SelkaAccountTest, OpeningOnTheUiThreadIsRefused) {
  SetUiThread();
  try {
    SelkaAccount::OpenLoginPage();
    FAIL() << "opened on the UI thread";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().ToUtf8(), "UIスレッドからは開けません");
  }
  EXPECT_FALSE(SelkaAccount::IsOpendLoginPage());
}

// Anyone who reads the key or the account id has the account, so the files holding them are
// the owner's alone.
TEST_F(SelkaAccountTest, StoredKeyIsReadableByItsOwnerOnly) {
  const std::string key = SelkaAccount::Key().ToUtf8();
  PlayerPrefs::Save();
  int holding = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    if (content.find(key) == std::string::npos) continue;
    ++holding;
    struct stat info {};
    ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << entry.path();
  }
  EXPECT_GE(holding, 1);
}

TEST(SelkaClubTest, NamesAndClosingWithoutTheCompanion) {
  EXPECT_EQ(String(SelkaClub::CLASS_NAME), String(SelkaClub::PACKAGE_NAME) + u".Main");
  EXPECT_EQ(String(SelkaClub::LOBI_CLASS_NAME), String(SelkaClub::PACKAGE_NAME) + u".LobiMain");
  const std::string site = SelkaClub::SITE_URL().ToUtf8();
  EXPECT_TRUE(site.ends_with("android/selkaclub/guide.html") ||
              site.ends_with("android/selkaclub/guide_en.html"))
      << site;
  // In the development environment the companion counts as closed.
  const bool editor = Config::TESSEL_EDITOR;
  Config::TESSEL_EDITOR = true;
  EXPECT_TRUE(SelkaClub::FinishActivity());
  Config::TESSEL_EDITOR = editor;
}

}  // namespace
}  // namespace service_test
