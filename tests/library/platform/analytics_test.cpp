// Page-view analytics: nothing without a collection host; the install view, the hit address, the
// stored queue and a failed send that keeps its hit.

#include <gtest/gtest.h>

#include <string>

#include "host/clock/clock.h"
#include "host/device/java.h"
#include "host/net/web_request.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/settings.h"
#include "library/io/player_prefs.h"
#include "library/platform/analytics_tracker.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/loopback_service.h"

namespace platform_test {
namespace {

using selka::tessel::analytics::AnalyticsTracker;
using selka::tessel::io::PlayerPrefs;

class AnalyticsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Config::DEBUG = false;
    Restart();
  }
  void TearDown() override {
    WaitForWorker();
    Settings::Global().Set(AnalyticsTracker::KEY_ANALYTICS_HOST, "");
    Restart();
    Config::DEBUG = true;
    PlatformTest::TearDown();
  }
  static void Restart() {
    AnalyticsTracker::isSetup_ = false;
    AnalyticsTracker::analyticsBuffer_.clear();
  }
  // A host that refuses every connection.
  static void RefusingHost() {
    Settings::Global().Set(AnalyticsTracker::KEY_ANALYTICS_HOST, "127.0.0.1:9");
    Settings::Global().Set(AnalyticsTracker::KEY_LIBRARY_TRACKING_ID, "UA-12345678-1");
  }
  static void WaitForWorker() {
    for (int i = 0; i < 2000; i++) {
      {
        std::lock_guard<std::recursive_mutex> hold(AnalyticsTracker::lock_);
        if (!AnalyticsTracker::thread_) return;
      }
      host::ServeUiUntil(host::MonotonicNanos() + 10'000'000);
    }
    FAIL() << "the worker did not end";
  }
  static std::string Stored() {
    return PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY, u"").ToUtf8();
  }
};

TEST_F(AnalyticsTest, WithoutACollectionHostNothingIsQueuedOrKept) {
  AnalyticsTracker::Setup();
  EXPECT_FALSE(AnalyticsTracker::isSetup_);
  AnalyticsTracker::TrackPageView(true, u"UA-1", Array<String>::Of({u"a"}));
  EXPECT_TRUE(AnalyticsTracker::analyticsBuffer_.empty());
  EXPECT_EQ(Stored(), "");
}

TEST_F(AnalyticsTest, TheFirstStartRecordsTheInstallAndAFailedSendKeepsIt) {
  RefusingHost();
  AnalyticsTracker::Setup();
  WaitForWorker();
  ASSERT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u);
  const AnalyticsTracker::AnalyticsData hit = AnalyticsTracker::analyticsBuffer_[0];
  const std::string url = hit.Url.ToUtf8();
  EXPECT_EQ(url.rfind("https://127.0.0.1:9/collect?&v=1&tid=UA-12345678-1&cid=", 0), 0u) << url;
  const std::string package = SelkaPlugin::GetPackageName().ToUtf8();
  EXPECT_NE(url.find("&t=pageview&"), std::string::npos);
  EXPECT_NE(url.find("&dp=%2F" + package + "%2Fnoreferrer%2F"), std::string::npos) << url;
  EXPECT_EQ(hit.Retry, 1) << "the refused send is counted";
  EXPECT_EQ(Stored(), "1" + url + "\t1\t" + std::to_string(hit.Date));

  // Restarted, the hit is loaded, tried again and still kept; no second install view.
  Restart();
  AnalyticsTracker::Setup();
  WaitForWorker();
  ASSERT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u);
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_[0].Url, hit.Url);
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_[0].Retry, 2);
}

TEST_F(AnalyticsTest, AStoredEmptyQueueMeansTheInstallWasCounted) {
  RefusingHost();
  PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, u"1");
  AnalyticsTracker::Setup();
  EXPECT_TRUE(AnalyticsTracker::isSetup_);
  EXPECT_TRUE(AnalyticsTracker::analyticsBuffer_.empty());
}

TEST_F(AnalyticsTest, PagePathsAndClientIdsAreWrittenAsTheProtocolWants) {
  RefusingHost();
  PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, u"1");
  Config::TESSEL_EDITOR = true;  // queue without sending
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(false, u"UA-1", Array<String>::Of({u"/already/rooted"}));
  AnalyticsTracker::TrackPageView(true, u"UA-1", Array<String>::Of({u"a", u"b c"}));
  ASSERT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 2u);
  EXPECT_NE(AnalyticsTracker::analyticsBuffer_[0].Url.ToUtf8().find("&dp=%2Falready%2Frooted&"),
            std::string::npos);
  const std::string package = SelkaPlugin::GetPackageName().ToUtf8();
  EXPECT_NE(AnalyticsTracker::analyticsBuffer_[1].Url.ToUtf8().find("&dp=%2F" + package +
                                                                    "%2Fa%2Fb%20c&"),
            std::string::npos);
  EXPECT_EQ(AnalyticsTracker::Encode(u"a-_.~/é").ToUtf8(), "a-_.~%2F%C3%A9");
  const std::string id = AnalyticsTracker::MakeClientId().ToUtf8();
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(id[14], '4');
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_NE(AnalyticsTracker::MakeClientId().ToUtf8(), id);
}

// The store's referrer names the install page view; a damaged stored queue keeps the hits before
// the first bad line, and the set-up then sends nothing.
TEST_F(AnalyticsTest, TheInstallViewCarriesTheReferrerAndADamagedQueueKeepsWhatCameBefore) {
  RefusingHost();
  host::java::FindClass("selka.android.plugin.Utility")
      ->Define("getInstallReferrer", [](host::java::Object&, const host::java::Args&) {
        return host::java::Value(std::string("utm_source=a&utm_medium=b"));
      });
  AnalyticsTracker::Setup();
  WaitForWorker();  // the refusing host keeps the hit
  ASSERT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u);
  const std::string package = SelkaPlugin::GetPackageName().ToUtf8();
  EXPECT_NE(AnalyticsTracker::analyticsBuffer_[0].Url.ToUtf8().find(
                "&dp=%2F" + package + "%2Freferrer%2Futm_source%3Da%26utm_medium%3Db&"),
            std::string::npos)
      << AnalyticsTracker::analyticsBuffer_[0].Url.ToUtf8();

  Restart();
  PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY,
                         u"1https://h/collect?a\t2\t5\nbroken line\nhttps://h/collect?b\t0\t6");
  AnalyticsTracker::Setup();
  ASSERT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u);
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_[0].Url, String(u"https://h/collect?a"));
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_[0].Retry, 2);
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_[0].Date, 5);
  EXPECT_FALSE(AnalyticsTracker::thread_) << "no dispatch after a damaged queue";
}

// Sent hits leave the queue and its stored copy one by one, oldest first; a dispatch while the
// worker runs starts no second one.
TEST_F(AnalyticsTest, SentHitsLeaveTheQueueOldestFirstWithOneWorker) {
  test::LoopbackService service;
  host::WebRequest::SetCertificateAuthorities(service.AuthorityFile());
  std::string host = service.Base().substr(std::string("https://").size());
  host.pop_back();
  Settings::Global().Set(AnalyticsTracker::KEY_ANALYTICS_HOST, host);
  Settings::Global().Set(AnalyticsTracker::KEY_LIBRARY_TRACKING_ID, "UA-12345678-1");
  PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, u"1");
  Config::TESSEL_EDITOR = true;  // queue without sending
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(false, u"UA-1", Array<String>::Of({u"first"}));
  AnalyticsTracker::TrackPageView(false, u"UA-1", Array<String>::Of({u"second"}));
  Config::TESSEL_EDITOR = false;
  {
    // The worker cannot take a hit while the queue is held.
    std::lock_guard<std::recursive_mutex> hold(AnalyticsTracker::lock_);
    AnalyticsTracker::DispatchPageView();
    const Ref<java::lang::JThread> worker = AnalyticsTracker::thread_;
    ASSERT_TRUE(worker);
    AnalyticsTracker::DispatchPageView();
    EXPECT_EQ(AnalyticsTracker::thread_, worker);
  }
  WaitForWorker();
  EXPECT_TRUE(AnalyticsTracker::analyticsBuffer_.empty());
  EXPECT_EQ(Stored(), "1");
  const auto sent = service.RequestsOf("collect");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].clear.at("dp"), "/first");
  EXPECT_EQ(sent[1].clear.at("dp"), "/second");
  EXPECT_EQ(sent[0].clear.at("tid"), "UA-1");
  host::WebRequest::SetCertificateAuthorities("");
}

// Under the virtual clock a start waits until the new thread has run to its first pause. The
// sender's first step takes the queue's lock: a dispatch that started it while holding that lock
// held the wait until the clock gave up on it ("stayed busy"), and the game went on beside it.
TEST_F(AnalyticsTest, UnderTheVirtualClockADispatchStartsItsSenderWithoutAStall) {
  host::UseVirtualClock(0);
  testing::internal::CaptureStderr();
  RefusingHost();
  AnalyticsTracker::Setup();
  WaitForWorker();
  EXPECT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u) << "the refused install view stays";
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("stayed busy"), std::string::npos);
  host::UseRealClock();
}

}  // namespace
}  // namespace platform_test
