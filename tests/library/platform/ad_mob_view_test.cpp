// The banner through a scripted stand-in of the plug-in's banner class: making, starting,
// asking and removing it, the height kept free for it, and its position.

#include "library/platform/ad_mob_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/device/java.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/platform/display_metrics.h"
#include "library/platform/java_handle.h"
#include "tests/library/platform/platform_fixture.h"
#include "tests/support/fresh_process.h"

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

// The height is measured once a process, so the first measure is taken in a process of its own.
TEST_F(AdMobViewTest, HeightOfFixedAndAdaptiveSizes) {
  test_support::ExpectInAFreshProcess([&] {
    // A fixed size is measured once from the density: 2.0 × 50 at the ratio 100 of no
    // application.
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
  });
}

TEST_F(AdMobViewTest, ThePositionIsKeptForThePlugIn) {
  AdMobView::SetAdmobPosition(12);
  const Array<int8_t> stored = SelkaPlugin::GetPreference(u"ADMOB_POSITION");
  ASSERT_EQ(stored.Length(), 2);
  EXPECT_EQ(stored[0], '1');
  EXPECT_EQ(stored[1], '2');
}

// The canvas keeps one banner while the switch is on, of the unit for the player's language;
// it makes the banner again when the screen height changed, and lets it go when switched off.
TEST_F(AdMobViewTest, TheCanvasKeepsOneBannerOfTheLanguagesUnitWhileSwitchedOn) {
  using selka::tessel::ui::Canvas;
  using selka::tessel::ui::IApplication;
  const bool enable = Config::ADMOB_ENABLE;
  const String unit = Config::AD_UNIT_ID;
  const bool ready = IApplication::GetReadyAd();
  IApplication::SetReadyAd(true);
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const bool ja = selka::tessel::util::Language::Japanese();
  const auto made = [this] { return host::java::As<std::string>(created_.at(1)); };

  Config::ADMOB_ENABLE = true;
  Config::AD_UNIT_ID = u"@ja unitJ @en unitE";
  canvas->UpdateAdMobView();
  ASSERT_TRUE(canvas->GetAdMobView());
  EXPECT_EQ(made(), ja ? "unitJ" : "unitE");
  created_.clear();
  canvas->UpdateAdMobView();
  EXPECT_TRUE(created_.empty()) << "one banner at a time";

  // Another screen height: the banner is made again for it.
  SelkaPlugin::SetParam(u"ADMOB_SCREEN_HEIGHT", u"1");
  canvas->UpdateAdMobView();
  EXPECT_EQ(removed_, 1);
  canvas->UpdateAdMobView();
  EXPECT_EQ(created_.size(), 4u);

  Config::ADMOB_ENABLE = false;
  canvas->UpdateAdMobView();
  EXPECT_EQ(removed_, 2);
  EXPECT_FALSE(canvas->GetAdMobView());

  // A tag must be followed by white space before its unit.
  Config::ADMOB_ENABLE = true;
  Config::AD_UNIT_ID = u"@jaunitJ @enunitE";
  canvas->UpdateAdMobView();
  EXPECT_EQ(made(), "");
  Config::ADMOB_ENABLE = false;
  canvas->UpdateAdMobView();

  Config::ADMOB_ENABLE = enable;
  Config::AD_UNIT_ID = unit;
  IApplication::SetReadyAd(ready);
}

}  // namespace
}  // namespace platform_test
