// The notification manager against the play state and the service: which notifications a pause
// or a resume cancels, the delivered texts taken each frame, the push messages sent through the
// service, and the push token's registration with the notification server.

#include "library/platform/notify_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/device/java.h"
#include "host/net/web_request.h"
#include "host/store/data_folder.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/lang/language.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/loopback_service.h"
#include "tests/support/service_client_kept.h"

namespace selka::tessel::native {
namespace {

using host::java::Args;
using host::java::Object;
using host::java::TextArray;
using host::java::Value;
using system::SelkaBase;

// A manager that counts its hooks, and may register the push token in the caller's thread.
class CountingNotify : public NotifyManager {
 public:
  using NotifyManager::RegisterToken;
  void OnNotify() override { ++notified_; }
  void OnReceiveValue() override { ++received_; }
  int notified_ = 0;
  int received_ = 0;
};

class NotifyManagerTest : public platform_test::PlatformTest {
 protected:
  static void SetUpTestSuite() { service_ = std::make_unique<test::LoopbackService>(); }
  static void TearDownTestSuite() { service_.reset(); }

  void SetUp() override {
    PlatformTest::SetUp();
    host::WebRequest::SetCertificateAuthorities(service_->AuthorityFile());
    service_->ClearFaults();
    service_->ClearRequests();
    for (std::string_view key : {SelkaBase::KEY_COMMON_HOST, SelkaBase::KEY_COMMON_DEV_HOST}) {
      ::Settings::Global().Set(key, service_->Base());
    }
    server_ = Config::SELKA_NOTIFICATION_SERVER;
    Config::SELKA_NOTIFICATION_SERVER =
        String::FromUtf8(service_->Base()) + u"android/notification/cgi/";
    Config::PID = 100;
    SelkaBase::SetOfflineMode(false);
    // The plug-in's cancellations, as (shown, alarms) pairs.
    Utility()->Define("cancelNotifications", [this](Object&, const Args& a) {
      cancelled_.emplace_back(host::java::Arg<bool>(a, 0), host::java::Arg<bool>(a, 1));
      return Value();
    });
    manager_ = New<CountingNotify>();
  }
  void TearDown() override {
    manager_ = nullptr;
    client_ = nullptr;
    Config::SELKA_NOTIFICATION_SERVER = server_;
    SelkaBase::SetOfflineMode(false);
    host::WebRequest::SetCertificateAuthorities("");
    PlatformTest::TearDown();
  }

  static host::java::ClassRef Utility() {
    return host::java::FindClass("selka.android.plugin.Utility");
  }
  void Client() {
    client_ = New<SelkaBase>();
    SelkaBase::SetInstance(client_);
    client_->Init(264, String::FromUtf8(service_->Base()), String::FromUtf8(service_->Base()),
                  nullptr, SelkaBase::NETLEVEL_HIGH);
  }
  static std::string Stored(const char* key) {
    return host::DataFolder::Current().EnginePreferences().GetString(key, "");
  }

  static std::unique_ptr<test::LoopbackService> service_;
  test_support::ServiceClientKept clientKept_;
  Ref<SelkaBase> client_;
  Ref<CountingNotify> manager_;
  std::vector<std::pair<bool, bool>> cancelled_;
  String server_;
};

std::unique_ptr<test::LoopbackService> NotifyManagerTest::service_;

// Out of play a pause leaves the alarms alone and a resume clears only what is shown; in play a
// pause replaces the alarms by the game's own and a resume cancels both.
TEST_F(NotifyManagerTest, ThePlayStateDecidesWhatIsCancelled) {
  using Calls = std::vector<std::pair<bool, bool>>;
  clientKept_.WithoutClient();
  manager_->DoNotify();
  manager_->DoCancel();
  EXPECT_EQ(cancelled_, (Calls{{true, false}})) << "the placeholder client is not in play";
  EXPECT_EQ(manager_->notified_, 0);

  Client();
  cancelled_.clear();
  manager_->DoNotify();
  manager_->DoCancel();
  EXPECT_EQ(cancelled_, (Calls{{true, false}}));
  EXPECT_EQ(manager_->notified_, 0);

  client_->isPlaying_ = true;
  cancelled_.clear();
  manager_->DoNotify();
  EXPECT_EQ(cancelled_, (Calls{{false, true}}));
  EXPECT_EQ(manager_->notified_, 1) << "the game schedules after the old alarms are gone";
  manager_->DoCancel();
  EXPECT_EQ(cancelled_, (Calls{{false, true}, {true, true}}));
}

// Delivered texts are queued and kept, and the plug-in drops its copy only after that; a frame
// with nothing delivered, or whose collection fails, changes nothing.
TEST_F(NotifyManagerTest, DeliveredTextsAreQueuedOnceAndKept) {
  TextArray delivered{std::string("medal_5"), std::string("Ahoy")};
  int dropped = 0;
  bool failing = false;
  Utility()->Define("getNotificationData", [&](Object&, const Args&) -> Value {
    if (failing) throw host::java::JavaException("java.lang.IllegalStateException", "busy");
    return Value(delivered);
  });
  Utility()->Define("removeNotificationData", [&](Object&, const Args&) {
    // What the plug-in drops is already kept.
    EXPECT_EQ(Stored("_notification_data"), "medal_5\nAhoy");
    delivered.clear();
    ++dropped;
    return Value();
  });
  manager_->UpdateValues();
  ASSERT_EQ(manager_->GetValuesNum(), 2);
  EXPECT_EQ(manager_->GetValue(0), String(u"medal_5"));
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(manager_->received_, 1);

  manager_->UpdateValues();
  failing = true;
  manager_->UpdateValues();
  EXPECT_EQ(manager_->GetValuesNum(), 2);
  EXPECT_EQ(dropped, 1) << "nothing new, nothing to drop";
  EXPECT_EQ(manager_->received_, 1);
}

// A push message travels to the service with its directives in front of the caller's field and
// its id as the key; the id −1 sends no key, and an offline client sends nothing.
TEST_F(NotifyManagerTest, PushMessagesCarryTheirDirectivesAndKey) {
  Client();
  manager_->SetPushEnable(true);
  manager_->SendPushString(7, u"55", u"m", u"");
  manager_->SendPushString(-1, u"55", u"m", u"@level 3 x");
  manager_->SendPushText(9, u"55", u"m", u"c");
  SelkaBase::SetOfflineMode(true);
  manager_->SendPushString(7, u"55", u"m", u"");
  const auto sent = service_->RequestsOf("notification.php");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].body, "@id 7@text m @level 1 ");
  EXPECT_EQ(sent[0].query.at("mode"), "send");
  EXPECT_EQ(sent[0].query.at("to_friendid"), "55");
  EXPECT_EQ(sent[0].query.at("key"), "7");
  EXPECT_EQ(sent[1].body, "@id -1@text m @level 3 x");
  EXPECT_TRUE(sent[1].query.count("key") == 0 || sent[1].query.at("key").empty());
  EXPECT_EQ(sent[2].body, "@id 100@text m @level 1 @id 9 @multiline on c");
  EXPECT_EQ(sent[2].query.at("key"), "100");
}

// The token goes to the notification server as a plain form, without the end mark that other
// posts carry, and is remembered only once the server took it.
TEST_F(NotifyManagerTest, ThePushTokenIsRememberedOnlyWhenTheServerTookIt) {
  std::optional<std::string> token;
  Utility()->Define("getGCMRegistrationId",
                    [&](Object&, const Args&) { return token ? Value(*token) : Value(); });
  const bool markBefore = io::Http::GetPostMark();
  for (const std::optional<std::string>& none :
       {std::optional<std::string>(""), std::optional<std::string>()}) {
    token = none;
    CountingNotify::RegisterToken();
  }
  EXPECT_TRUE(service_->RequestsOf("notification.php").empty()) << "no token, nothing to send";

  token = "tok/1+2";
  service_->SetFault("notification.php", test::LoopbackService::Fault::HttpStatus, 500);
  CountingNotify::RegisterToken();
  EXPECT_EQ(service_->RequestsOf("notification.php").size(), 1u);
  EXPECT_EQ(Stored("@GCM_ID"), "") << "a refused registration is not remembered";

  service_->ClearFaults();
  CountingNotify::RegisterToken();
  const auto sent = service_->RequestsOf("notification.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[1].path.find("android/notification/cgi/notification.php"), std::string::npos);
  EXPECT_FALSE(sent[1].postMarked);
  Ptr<java::util::JLocale> locale = java::util::JLocale::GetDefault();
  const auto e = [](const String& s) {
    return java::net::URLEncoder::Encode(s.IsEmpty() ? util::Language::GetLanguageCode() : s)
        .ToUtf8();
  };
  EXPECT_EQ(sent[1].body, "fcm=" + e(u"tok/1+2") + "&adid=&country=" + e(locale->GetCountry()) +
                              "&pkg=" + e(SelkaPlugin::GetPackageName()) + "&pid=" + e(u"100") +
                              "&lang=" + e(locale->GetLanguage()));
  EXPECT_EQ(Stored("@GCM_ID"), "tok/1+2");
  EXPECT_EQ(io::Http::GetPostMark(), markBefore) << "the other posts keep their mark";
}

}  // namespace
}  // namespace selka::tessel::native
