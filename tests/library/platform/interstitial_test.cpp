// Interstitial advertisements: the unit chosen by language; without the advertising plug-in a
// load that gives no advertisement and a show that draws and waits for nothing; with a scripted
// plug-in the loading wait, the countdown and the time on screen; and the overlay drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/clock/clock.h"
#include "host/device/java.h"
#include "library/core/java/lang/j_system.h"
#include "library/lang/language.h"
#include "library/platform/interstitial_ad.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/pixel_frame.h"

namespace platform_test {
namespace {

using selka::tessel::ad::InterstitialAd;

using host::java::Args;
using host::java::Object;
using host::java::Value;

class InterstitialTest : public PlatformTest {};

// An advertising plug-in whose interstitial goes through the states it is told, on the virtual
// clock: loading until `loadedAt` (never when negative), then `afterLoad`; shown for `showFor`
// after `show`, then closed. It keeps what the overlay's flags said at each of its calls.
class ScriptedInterstitial : public PlatformTest {
 protected:
  static constexpr int64_t kStart = 1'700'000'000'000;
  void SetUp() override {
    PlatformTest::SetUp();
    host::BindUiThread();
    host::UseVirtualClock(kStart);
    auto javaClass = std::make_shared<host::java::Class>("selka.android.plugin.ad.Interstitial");
    javaClass->Define("startInterstitialAd", [this](Object&, const Args&) {
      auto ad = std::make_shared<Object>("selka.android.plugin.ad.InterstitialObject");
      ad->Define("getState", [this](Object&, const Args&) {
        loading_.push_back(InterstitialAd::showLoading_);
        return Value(State());
      });
      ad->Define("show", [this](Object&, const Args&) {
        shownAt_ = Now();
        countingAtShow_ = InterstitialAd::showCountDown_;
        return Value();
      });
      return Value(ad);
    });
    host::java::RegisterClass(javaClass);
  }
  void TearDown() override {
    InterstitialAd::isEnabledCountDown_ = true;
    host::UseRealClock();
    PlatformTest::TearDown();
  }
  static int64_t Now() { return java::lang::JSystem::CurrentTimeMillis() - kStart; }
  int32_t State() const {
    const int64_t now = Now();
    if (shownAt_ >= 0) return now < shownAt_ + showFor_ ? 2 : 3;
    if (loadedAt_ < 0 || now < loadedAt_) return 0;
    return afterLoad_;
  }

  int64_t loadedAt_ = 500;
  int32_t afterLoad_ = 1;
  int64_t showFor_ = 2000;
  int64_t shownAt_ = -1;
  bool countingAtShow_ = true;
  std::vector<bool> loading_;
};

TEST_F(InterstitialTest, TheUnitIsTakenByLanguageAndAMissingOneIsRefused) {
  Ref<InterstitialAd> ad = New<InterstitialAd>();
  EXPECT_THROW(ad->Load(), IllegalArgumentException);
  ad->SetAdUnitId(u"unit/plain");
  EXPECT_EQ(ad->adUnitId_, String(u"unit/plain"));
  ad->SetAdUnitId(u"@ja unitJ @en unitE");
  EXPECT_EQ(ad->adUnitId_,
            selka::tessel::util::Language::Japanese() ? String(u"unitJ") : String(u"unitE"));
  ad->SetAdUnitId(u"@fr unitF");
  EXPECT_EQ(ad->adUnitId_, String(u""));
}

TEST_F(InterstitialTest, WithoutThePlugInNothingLoadsAndShowingReturnsAtOnce) {
  Ref<InterstitialAd> ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"unit/plain");
  EXPECT_FALSE(ad->Load()) << "the phone stand-in has no advertising classes";
  EXPECT_FALSE(InterstitialAd::showLoading_);
  EXPECT_EQ(ad->GetState(), -1);
  EXPECT_FALSE(ad->IsLoaded());
  ad->Show();
  EXPECT_FALSE(InterstitialAd::showCountDown_) << "no countdown for no advertisement";
  InterstitialAd::DrawLoading(nullptr);  // nothing to draw, nothing touched
}

// Loading waits for the plug-in with the notice up; showing counts three seconds down first,
// waits while the advertisement is on screen and then lets it go.
TEST_F(ScriptedInterstitial, ALoadedAdvertisementIsCountedDownShownAndReleased) {
  Ref<InterstitialAd> ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"unit/plain");
  EXPECT_TRUE(ad->Load());
  EXPECT_GE(Now(), 500);
  EXPECT_LT(Now(), 600);
  EXPECT_TRUE(loading_.front()) << "the notice is up while it loads";
  EXPECT_FALSE(InterstitialAd::showLoading_);
  EXPECT_TRUE(ad->IsLoaded());
  const int64_t begin = Now();
  ad->Show();
  EXPECT_GE(shownAt_ - begin, InterstitialAd::COUNTDOWN_MILISECOND);
  EXPECT_LT(shownAt_ - begin, InterstitialAd::COUNTDOWN_MILISECOND + 100);
  EXPECT_FALSE(countingAtShow_) << "the count is gone once the advertisement shows";
  EXPECT_GE(Now() - shownAt_, 2000) << "it waits while the advertisement is on screen";
  EXPECT_TRUE(ad->object_ == nullptr);
  EXPECT_EQ(ad->GetState(), -1);
  EXPECT_FALSE(InterstitialAd::showCountDown_);
}

// A failed load, or one still loading at the time limit, is still counted down and handed to
// the plug-in, which knows what to show; without a countdown it is handed over at once.
TEST_F(ScriptedInterstitial, AFailedOrLateLoadIsStillCountedDownAndHandedOver) {
  afterLoad_ = 10;
  Ref<InterstitialAd> ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"unit/plain");
  EXPECT_TRUE(ad->Load()) << "the plug-in gave an object";
  EXPECT_FALSE(ad->IsLoaded());
  int64_t begin = Now();
  ad->Show();
  EXPECT_GE(shownAt_ - begin, InterstitialAd::COUNTDOWN_MILISECOND);
  EXPECT_TRUE(ad->object_ == nullptr);

  loadedAt_ = -1;
  shownAt_ = -1;
  ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"unit/plain");
  begin = Now();
  EXPECT_TRUE(ad->Load());
  EXPECT_GE(Now() - begin, 20'000) << "the load gives up after 20 seconds";
  EXPECT_LT(Now() - begin, 20'100);
  begin = Now();
  ad->Show();
  EXPECT_GE(shownAt_ - begin, 20'000 + InterstitialAd::COUNTDOWN_MILISECOND);
  EXPECT_LT(shownAt_ - begin, 20'000 + InterstitialAd::COUNTDOWN_MILISECOND + 200);

  loadedAt_ = 0;
  afterLoad_ = 1;
  shownAt_ = -1;
  ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"unit/plain");
  ad->SetEnabledCountDown(false);
  ASSERT_TRUE(ad->Load());
  begin = Now();
  ad->Show();
  EXPECT_LT(shownAt_ - begin, 100) << "no countdown asked";
}

// The overlay over the screen: the count in a dimmed box at the bottom right, whose right end
// lies past the screen's edge, or the loading notice in a box in the middle.
TEST_F(InterstitialTest, TheOverlayShowsTheCountAtTheBottomRightAndTheNoticeInTheMiddle) {
  const host::phone::Display before = host::phone::CurrentDisplay();
  host::phone::SetDisplay({pixel_test::kWidth, pixel_test::kHeight, 1.0f, false});
  selka::tessel::util::Language::MakeBuiltInMultiLangTable();  // as the language's start does
  const auto drawn = [](bool countDown) {
    InterstitialAd::isEnabledCountDown_ = true;
    InterstitialAd::showCountDown_ = countDown;
    InterstitialAd::showLoading_ = !countDown;
    InterstitialAd::showCountBegin_ = java::lang::JSystem::CurrentTimeMillis() - 10;
    std::optional<std::string> missing;
    const pixel_test::Frame frame = pixel_test::Draw(
        [](Ptr<selka::tessel::ui::Graphics> g) { InterstitialAd::DrawLoading(g); }, missing);
    InterstitialAd::showCountDown_ = false;
    InterstitialAd::showLoading_ = false;
    EXPECT_FALSE(missing) << *missing;
    return frame;
  };
  const auto white = [](const pixel_test::Rgb& p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  // The rows that hold white between the columns x0 and x1: the outline and the text.
  const auto whiteRows = [&](const pixel_test::Frame& f, int x0, int x1) {
    std::vector<int> rows;
    for (int y = 0; y < f.height; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (white(f.At(x, y))) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  };
  const pixel_test::Frame count = drawn(true);
  ASSERT_EQ(count.width, pixel_test::kWidth);
  std::vector<int> rows = whiteRows(count, 0, count.width);
  ASSERT_FALSE(rows.empty()) << "the countdown is drawn";
  EXPECT_GT(rows.front(), count.height * 3 / 4) << "at the bottom";
  EXPECT_LT(rows.back(), count.height - 2);
  EXPECT_TRUE(white(count.At(count.width - 1, rows.front()))) << "the box runs past the edge";
  EXPECT_TRUE(whiteRows(count, 0, count.width / 3).empty()) << "at the right";

  const pixel_test::Frame notice = drawn(false);
  rows = whiteRows(notice, 0, notice.width);
  ASSERT_FALSE(rows.empty()) << "the loading notice is drawn";
  EXPECT_LT(rows.front(), notice.height / 2);
  EXPECT_GT(rows.back(), notice.height / 2);
  int left = notice.width;
  int right = -1;
  for (int x = 0; x < notice.width; ++x) {
    if (white(notice.At(x, rows.front()))) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GT(left, 0) << "inside the screen";
  EXPECT_LT(right, notice.width - 1);
  EXPECT_NEAR((left + right) / 2.0, notice.width / 2.0, 2.0) << "in the middle";
  host::phone::SetDisplay(before);
}

}  // namespace
}  // namespace platform_test
