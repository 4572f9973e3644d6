// The banner through a scripted stand-in of the plug-in's banner class: making, starting,
// asking and removing it, the height kept free for it, and its position.

#include "library/platform/ad_mob_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/device/java.h"
#include "library/platform/display_metrics.h"
#include "library/platform/java_handle.h"
#include "tests/library/platform/platform_fixture.h"

namespace platform_test {
namespace {

using selka::tessel::platform::AdMobPlugin;
using selka::tessel::platform::AdMobView;
using selka::tessel::util::DisplayMetrics;

class AdMobViewTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    auto banner = std::make_shared<host::java::Class>("selka.android.plugin.ad.AdMobView");
    banner->Define("createAdMobView", [this](host::java::Object&, const host::java::Args& args) {
      created_ = args;
      auto view = std::make_shared<host::java::Object>("selka.android.plugin.ad.AdMobView");
      view->Define("start", [this](host::java::Object&, const host::java::Args&) {
        started_ = true;
        return host::java::Value{};
      });
      view->Define("isStart", [this](host::java::Object&, const host::java::Args&) {
        return host::java::Value{started_};
      });
      view->Define("isLoad", [](host::java::Object&, const host::java::Args&) {
        return host::java::Value{true};
      });
      view->Define("getAdHeight", [](host::java::Object&, const host::java::Args&) {
        return host::java::Value{int32_t{64}};
      });
      return host::java::Value{host::java::ObjectRef(view)};
    });
    banner->Define("removeAdMobView", [this](host::java::Object&, const host::java::Args&) {
      ++removed_;
      return host::java::Value{};
    });
    host::java::RegisterClass(banner);
    savedSize_ = Config::AD_SIZE;
    savedDensity_ = DisplayMetrics::Density;
  }
  void TearDown() override {
    Config::AD_SIZE = savedSize_;
    DisplayMetrics::Density = savedDensity_;
    PlatformTest::TearDown();
  }

  host::java::Args created_;
  bool started_ = false;
  int removed_ = 0;
  int32_t savedSize_ = 0;
  float savedDensity_ = 0;
};

TEST_F(AdMobViewTest, TheBannerIsMadeStartedAskedAndRemoved) {
  Ref<selka::tessel::native::JavaObject> made = AdMobPlugin::CreateAdMobView(2, u"unit/1", 1);
  ASSERT_TRUE(made);
  ASSERT_EQ(created_.size(), 4u);
  EXPECT_EQ(host::java::As<int32_t>(created_[0]), 2);
  EXPECT_EQ(host::java::As<std::string>(created_[1]), "unit/1");
  EXPECT_EQ(host::java::As<int32_t>(created_[3]), 1);
  EXPECT_FALSE(SelkaPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT").IsEmpty());

  Ref<AdMobView> view = New<AdMobView>(made);
  EXPECT_FALSE(view->IsStart());
  view->Start();
  EXPECT_TRUE(view->IsStart());
  EXPECT_TRUE(view->IsLoad());
  view->Dispose();
  EXPECT_EQ(removed_, 1);
  EXPECT_FALSE(view->IsStart()) << "a removed banner is gone";
}

TEST_F(AdMobViewTest, OffThePhoneThereIsNoBanner) {
  UseOther();
  EXPECT_FALSE(AdMobPlugin::CreateAdMobView(2, u"unit/1", 1));
  EXPECT_TRUE(created_.empty());
  Ref<AdMobView> view = New<AdMobView>(nullptr);
  EXPECT_FALSE(view->IsStart());
  EXPECT_FALSE(view->IsLoad());
  view->Dispose();
  EXPECT_EQ(removed_, 0);
}

TEST_F(AdMobViewTest, HeightOfFixedAndAdaptiveSizes) {
  // A fixed size is measured once from the density: 2.0 × 50 at the ratio 100 of no application.
  Config::AD_SIZE = 0;
  DisplayMetrics::Density = 2.0f;
  EXPECT_EQ(AdMobView::GetAdHeight(), 100);
  DisplayMetrics::Density = 3.0f;
  EXPECT_EQ(AdMobView::GetAdHeight(), 100) << "kept from the first measure";

  Config::AD_SIZE = AdMobView::AD_SIZE_ADAPTIVE;
  Ref<AdMobView> view = New<AdMobView>(AdMobPlugin::CreateAdMobView(4, u"unit/1", 1));
  EXPECT_EQ(AdMobView::GetAdHeight(), 64) << "the adaptive banner tells its own";
  view->Dispose();
  EXPECT_EQ(AdMobView::GetAdHeight(), 0);
}

TEST_F(AdMobViewTest, ThePositionIsKeptForThePlugIn) {
  AdMobView::SetAdmobPosition(12);
  const Array<int8_t> stored = SelkaPlugin::GetPreference(u"ADMOB_POSITION");
  ASSERT_EQ(stored.Length(), 2);
  EXPECT_EQ(stored[0], '1');
  EXPECT_EQ(stored[1], '2');
}

}  // namespace
}  // namespace platform_test
