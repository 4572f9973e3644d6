// The console hooks of this platform and the splash screen's frame settings.

#include <gtest/gtest.h>

#include "host/app/app.h"
#include "library/app/splash_screen.h"
#include "library/app/xbox_manager.h"
#include "library/core/core.h"
#include "library/util/config.h"
#include "tests/support/fresh_process.h"

namespace app_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::ui::SplashScreen;
using selka::tessel::ui::XboxManager;

// The editor keeps running after the game quits, so only a player's build stops the service.
// A stop and an initialisation hold for the process's life, so this runs in a process of its own.
TEST(XboxManagerTest, QuitStopsTheServiceOutsideTheEditorOnly) {
  test_support::ExpectInAFreshProcess([] {
    const bool editor = Config::TESSEL_EDITOR;
    Config::TESSEL_EDITOR = true;
    XboxManager::Create();
    XboxManager::Update();
    XboxManager::Finish();
    EXPECT_FALSE(XboxManager::StopExecution());
    Config::TESSEL_EDITOR = false;
    XboxManager::Finish();
    EXPECT_TRUE(XboxManager::StopExecution());
    Config::TESSEL_EDITOR = editor;

    EXPECT_FALSE(XboxManager::IsInitialized());
    XboxManager::Initialize();
    EXPECT_TRUE(XboxManager::IsInitialized());
  });
}

TEST(SplashScreenTest, RunsAtSixtyFramesWithoutVerticalSync) {
  host::SetTargetFrameRate(30);
  host::SetVSyncCount(1);
  Ref<SplashScreen> splash = SplashScreen::Start();
  EXPECT_EQ(host::TargetFrameRate(), 60);
  EXPECT_EQ(host::VSyncCount(), 0);
  EXPECT_FALSE(splash->IsDisposed());
  host::SetTargetFrameRate(30);
  host::SetVSyncCount(0);
}

}  // namespace
}  // namespace app_test
