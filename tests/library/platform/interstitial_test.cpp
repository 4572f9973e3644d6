// Interstitial advertisements without the advertising plug-in: the unit chosen by language, a
// load that gives no advertisement, and a show that then draws and waits for nothing.

#include <gtest/gtest.h>

#include "library/lang/language.h"
#include "library/platform/interstitial_ad.h"
#include "tests/library/platform/platform_fixture.h"

namespace platform_test {
namespace {

using selka::tessel::ad::InterstitialAd;

class InterstitialTest : public PlatformTest {};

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

}  // namespace
}  // namespace platform_test
