// The play screen's key toggles, pressed through the host's keyboard as a player would.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/input/feed.h"
#include "library/input/canvas.h"
#include "library/io/property.h"

using marrowtide::main::AppData;
using selka::tessel::ui::Canvas;

namespace {

class KeyTogglesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::input::detail::ReleaseAll();
    host::input::detail::NewFrame();
    app_ = AppData::CreateForTools();
    savedCanvas_ = AppData::canvas_;
    savedSave_ = app_->save_;
    savedPlayer_ = app_->player_;
    // A play-through reads the system save as it starts.
    if (app_->sysSave_ == nullptr) app_->InitSystemSaveData();
    app_->player_ = New<marrowtide::game::Player>();
    AppData::canvas_ = New<Canvas>();
    AppData::canvas_->BuildKeyGroups();
    app_->save_ = New<selka::tessel::util::Property>();
    app_->save_->ints = Array<int32_t>(AppData::SAVEI_BUILD_ASSIST + 1);
  }
  void TearDown() override {
    host::input::detail::ReleaseAll();
    AppData::canvas_ = savedCanvas_;
    app_->save_ = savedSave_;
    app_->player_ = savedPlayer_;
  }
  // One frame with the key pressed at its start (or none), then the canvas's key step.
  void Frame(SDL_Keycode key = SDLK_UNKNOWN) {
    if (key != SDLK_UNKNOWN) Feed(key, true);
    host::input::detail::NewFrame();
    AppData::canvas_->DecideKeyState();
    if (key != SDLK_UNKNOWN) Feed(key, false);
  }
  static void Feed(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    host::input::detail::Feed(e);
  }
  int32_t& Assist() { return app_->save_->ints[AppData::SAVEI_BUILD_ASSIST]; }

  Ref<AppData> app_;
  Ref<Canvas> savedCanvas_;
  Ref<selka::tessel::util::Property> savedSave_;
  Ref<marrowtide::game::Player> savedPlayer_;
};

TEST_F(KeyTogglesTest, ThePoundKeySwitchesTheBuildAssistOncePerPress) {
  Frame();
  EXPECT_FALSE(app_->UpdateBuildAssistButton()) << "no key, no change";
  EXPECT_EQ(Assist(), 0);
  Frame(SDLK_KP_DIVIDE);
  EXPECT_TRUE(app_->UpdateBuildAssistButton());
  EXPECT_EQ(Assist(), 1);
  Frame();
  Frame();
  EXPECT_FALSE(app_->UpdateBuildAssistButton()) << "a released key does not press again";
  EXPECT_EQ(Assist(), 1);
  // Any value other than off counts as on.
  Assist() = 7;
  Frame(SDLK_KP_DIVIDE);
  EXPECT_TRUE(app_->UpdateBuildAssistButton());
  EXPECT_EQ(Assist(), 0);
  Frame();
  Frame(SDLK_KP_MULTIPLY);  // the asterisk is not the pound key
  EXPECT_FALSE(app_->UpdateBuildAssistButton());
  EXPECT_EQ(Assist(), 0);
}

TEST_F(KeyTogglesTest, TheNineKeySwitchesHighSpeedOnlyWhileSomeIsLeft) {
  const Ptr<marrowtide::game::Player> player = app_->player_;
  auto enable = [&] { return player->highSpeedEnable_->Get(); };
  // With no time left the press is taken but changes nothing.
  Frame(SDLK_KP_9);
  EXPECT_TRUE(app_->UpdateHighSpeedButton());
  EXPECT_EQ(enable(), 1);
  player->highSpeedTime_->Set(30);
  Frame();
  EXPECT_FALSE(app_->UpdateHighSpeedButton());
  EXPECT_EQ(enable(), 1);
  Frame(SDLK_KP_9);
  EXPECT_TRUE(app_->UpdateHighSpeedButton());
  EXPECT_EQ(enable(), 0) << "0 is on";
  Frame();
  Frame(SDLK_KP_9);
  EXPECT_TRUE(app_->UpdateHighSpeedButton());
  EXPECT_EQ(enable(), 1);
  Frame();
  Frame(SDLK_KP_8);
  EXPECT_FALSE(app_->UpdateHighSpeedButton());
  EXPECT_EQ(enable(), 1);
}

}  // namespace
