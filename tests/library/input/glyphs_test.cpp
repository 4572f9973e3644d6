// The controller's small accessors, the desktop review request's state and the glyph inversion.

#include <gtest/gtest.h>

#include "library/input/canvas.h"
#include "library/input/steam_input_manager.h"
#include "library/io/player_prefs.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "tests/library/io/data_folder_fixture.h"

namespace selka::tessel::input {
namespace {

using common::cfg::Config;
using ui::Canvas;
using ui::EngineColor;
using ui::Image;

// The entries (0.03, 0.04, 0.05) are a 3-4-5 triangle: the third is the length of the first two.
// That length lies under the default dead zone of 0.1 and over the 0.01 set later, so one position
// tests both sides.
TEST(CanvasControllerTest, TheStickHasADeadZoneAndOkAndCancelCanSwap) {
  Ref<Canvas> canvas = New<Canvas>();
  canvas->joystickPointer_ = {0.03f, 0.04f, 0.05f};
  EXPECT_EQ(canvas->GetJoystickPointer(true), nullptr) << "within the default dead zone of 0.1";
  // Passing false skips the dead zone, so the raw position comes back, length included.
  ASSERT_NE(canvas->GetJoystickPointer(false), nullptr);
  EXPECT_EQ((*canvas->GetJoystickPointer(false))[2], 0.05f);
  canvas->SetJoystickAsobi(0.01f);
  EXPECT_NE(canvas->GetJoystickPointer(true), nullptr);

  // The static key getters follow the shared instance, not the local canvas above, so the swap has
  // to be set there.
  Ptr<Canvas> shared = Canvas::GetInstance();
  shared->SetJoystickKeyReverse(false);
  EXPECT_EQ(Canvas::GetJoystickKeyOK(), Canvas::JOYSTICK_INDEX_A);
  EXPECT_EQ(Canvas::GetJoystickKeyCancel(), Canvas::JOYSTICK_INDEX_B);
  shared->SetJoystickKeyReverse(true);
  EXPECT_EQ(Canvas::GetJoystickKeyOK(), Canvas::JOYSTICK_INDEX_B);
  EXPECT_EQ(Canvas::GetJoystickKeyCancel(), Canvas::JOYSTICK_INDEX_A);
  // The shared instance outlives this test; left reversed, it would swap OK and Cancel for tests
  // that run later in the process.
  shared->SetJoystickKeyReverse(false);
}

TEST(SteamInputManagerTest, ThereIsNoControllerBackEnd) {
  EXPECT_FALSE(SteamInputManager::HasController());
  EXPECT_FALSE(SteamInputManager::IsSteamDeck());
  EXPECT_EQ(SteamInputManager::GetDPadImage(), nullptr);
  SteamInputManager::Buttons& buttons = SteamInputManager::Buttons::Get();
  EXPECT_EQ(buttons.Select->Name(), String(u"A"));
  EXPECT_EQ(buttons.StickR->Name(), String(u"StickR"));
  // State and pulse are set apart from each other: the first is read by the conversion to bool and
  // stays, the second is used up by one Pulse() call.
  buttons.Up->State = true;
  buttons.Up->SetPulse(true);
  EXPECT_TRUE(static_cast<bool>(*buttons.Up));
  EXPECT_TRUE(buttons.Up->Pulse());
  EXPECT_FALSE(buttons.Up->Pulse()) << "reading the pulse clears it";
  // With no controller to report a press, an update turns the button off although State was set by
  // hand.
  buttons.Up->Update();
  EXPECT_TRUE(!*buttons.Up);
  EXPECT_FALSE(buttons.Up->Check());
}

class ReviewButtonTest : public io_test::DataFolderTest {
 protected:
  // The state starts at -1, which the drawing replaces by the saved preference when the platform
  // is x86. Both are static, so they are set for each test and put back in TearDown.
  void SetUp() override {
    DataFolderTest::SetUp();
    Config::TESSEL_EDITOR = true;
    Config::editorPlatform_ = static_cast<int32_t>(common::cfg::Platforms::x86);
    SteamInputManager::steamThanksState_ = -1;
  }
  void TearDown() override {
    Config::editorPlatform_ = -1;
    SteamInputManager::steamThanksState_ = -1;
    DataFolderTest::TearDown();
  }
};

TEST_F(ReviewButtonTest, ARequestFollowedOnceIsNotDrawnAgainAfterARestart) {
  // The saved 1 stands for a request already followed. Drawing takes it over from the preference,
  // -1 to 1, and then registers no touch area, so the callback's count stays 0.
  io::PlayerPrefs::SetInt(SteamInputManager::PREF_STEAM_REVIEW, 1);
  int registered = 0;
  SteamInputManager::DrawReviewButton(nullptr, 10, 10, 0, 1, [&](auto&&...) { registered++; });
  EXPECT_EQ(SteamInputManager::steamThanksState_, 1);
  EXPECT_EQ(registered, 0);

  // Elsewhere than on the desktop the state is not even read.
  SteamInputManager::steamThanksState_ = -1;
  // The preference still holds 1, so a read here would show as 1 in the state.
  Config::editorPlatform_ = -1;
  SteamInputManager::DrawReviewButton(nullptr, 10, 10, 0, 1, nullptr);
  EXPECT_EQ(SteamInputManager::steamThanksState_, -1);
}

// Builds an image one pixel high with a column for each colour given, so that a pixel's index in
// the list is its x.
Ref<Image> Glyph(const std::vector<EngineColor>& pixels) {
  Ref<Image> img =
      Image::CreateImage(static_cast<int32_t>(pixels.size()), 1, Image::Format::ARGB32);
  Array<EngineColor> native(static_cast<int32_t>(pixels.size()));
  std::copy(pixels.begin(), pixels.end(), native.Data());
  img->SetNativePixels(0, 0, native.Length(), 1, native);
  return img;
}

TEST(SteamGlyphTest, AWhiteGlyphIsInvertedAndADarkerOneIsLeft) {
  // The bright pixel, at 0.96, still counts as white. The clear one is dark at 0.2, but with alpha
  // 0 it neither stops the inversion nor is changed by it.
  const EngineColor white{1, 1, 1, 1}, bright{0.96f, 0.96f, 1, 1}, clear{0.2f, 0.2f, 0.2f, 0};
  Ref<Image> light = Glyph({white, bright, clear});
  SteamInputManager::Button::CreateVisibility(light);
  const Array<EngineColor> inverted = light->GetNativePixels(0, 0, 3, 1);
  EXPECT_EQ(inverted[0], (EngineColor{0, 0, 0, 1}));
  // 1 - 0.96 = 0.04; the tolerance leaves room for rounding to the 8-bit channels of ARGB32, whose
  // step is about 0.004.
  EXPECT_NEAR(inverted[1].r, 0.04f, 0.01);
  EXPECT_EQ(inverted[2], clear) << "clear pixels keep their colour";

  // A single visible pixel with one channel at 0.5 is enough to leave the whole image alone, the
  // white pixel beside it included.
  Ref<Image> dark = Glyph({white, {0.5f, 1, 1, 1}});
  SteamInputManager::Button::CreateVisibility(dark);
  EXPECT_EQ(dark->GetNativePixels(0, 0, 2, 1)[0], white);
  Collect();
}

}  // namespace
}  // namespace selka::tessel::input
