// The touch effects' pool, their removal by surface, kind and area, and their life and movement
// under the virtual clock.

#include "game/surface/touch_effect.h"

#include <gtest/gtest.h>

#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "host/clock/clock.h"
#include "library/input/touch/touch_component.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"

using marrowtide::surface::GamePad;
using marrowtide::surface::GameView;
using marrowtide::surface::TouchEffect;
using marrowtide::surface::TouchEffectManager;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;

namespace {

class TouchEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::UseVirtualClock(START);
    effects_ = TouchEffectManager::GetInstance();
    effects_->Clear();
    view_ = GameView::GetInstance();
    pad_ = GamePad::GetInstance();
  }
  void TearDown() override {
    effects_->Clear();
    host::UseRealClock();
  }
  static Ref<TouchComponent> Area(int32_t id, int32_t value) {
    auto c = New<TouchComponent>();
    c->id = id;
    c->value = value;
    return c;
  }
  static constexpr int64_t START = 1'700'000'000'000;
  Ref<TouchEffectManager> effects_;
  Ref<GameView> view_;
  Ref<GamePad> pad_;
};

// Finished effects go back to the pool; a new one is made only while every pooled one runs.
TEST_F(TouchEffectTest, ThePoolGrowsOnlyWhileEveryEffectRuns) {
  const int32_t before = effects_->PoolSize();
  for (int32_t i = 0; i < before + 2; ++i)
    effects_->AddEffect(view_, TouchEffect::ID_HUMAN, 0, 0, nullptr);
  EXPECT_EQ(effects_->PoolSize(), before + 2);
  effects_->Clear();
  Ptr<TouchEffect> reused = effects_->AddEffect(view_, TouchEffect::ID_HUMAN, 5, 6, nullptr);
  EXPECT_EQ(effects_->PoolSize(), before + 2);
  EXPECT_EQ(reused->x_, 5);
  EXPECT_EQ(reused->key_, 0);
}

TEST_F(TouchEffectTest, EffectsAreRemovedBySurfaceKindAndArea) {
  Ref<TouchComponent> a = Area(GameView::ID_DLGCMD, 3);
  Ref<TouchComponent> b = Area(GameView::ID_DLGCMD, 4);
  effects_->AddEffect(view_, TouchEffect::ID_BUTTON, 0, 0, a);
  effects_->AddEffect(view_, TouchEffect::ID_BUTTON, 0, 0, b);
  effects_->AddEffect(view_, TouchEffect::ID_BUILDTAB, 0, 0, nullptr);
  effects_->AddEffect(pad_, TouchEffect::ID_BUTTON, 0, 0, a);
  effects_->RemoveComponentKey(view_, a->GetKey());
  EXPECT_EQ(effects_->Size(), 3);
  effects_->RemoveId(TouchEffect::ID_BUILDTAB);
  EXPECT_EQ(effects_->Size(), 2);
  effects_->RemoveComponentId(view_, GameView::ID_DLGCMD);
  ASSERT_EQ(effects_->Size(), 1);
  EXPECT_EQ(effects_->Get(0)->surface_, pad_);
  effects_->RemoveSurface(pad_);
  EXPECT_EQ(effects_->Size(), 0);
}

// An effect lives 400 milliseconds and moves by its speed meanwhile: 10 pixels a second for
// 399 milliseconds is about 4 pixels.
TEST_F(TouchEffectTest, AnEffectMovesForItsLifeAndThenEnds) {
  Ptr<TouchEffect> effect = effects_->AddEffect(view_, TouchEffect::ID_HUMAN, 100, 50, nullptr);
  effect->vx_ = 10;
  for (int32_t step = 0; step < 7; ++step) {
    host::Sleep(50);
    effects_->Frame();
  }
  host::Sleep(49);
  effects_->Frame();
  EXPECT_EQ(effects_->Size(), 1);
  EXPECT_NEAR(effect->x_, 103.99, 0.01);
  host::Sleep(1);
  effects_->Frame();
  EXPECT_EQ(effects_->Size(), 0);
}

// A button's effect started after the clock's now (the device's clock was set back a minute)
// is not drawn huge below its first step: it has ended, and the next frame drops it.
TEST_F(TouchEffectTest, AnEffectFromBeforeTheClockWasSetBackHasEnded) {
  Ptr<TouchEffect> effect = effects_->AddEffect(pad_, TouchEffect::ID_BUTTON, 0, 0, nullptr);
  host::Sleep(100);
  EXPECT_FALSE(effect->IsEnd());
  host::UseVirtualClock(START - 60'000);
  EXPECT_TRUE(effect->IsEnd());
  effects_->Frame();
  EXPECT_EQ(effects_->Size(), 0);
}

// A page arrow pressed towards the left flies left; an up arrow released flies up.
TEST_F(TouchEffectTest, ArrowsFlyTheWayTheyPoint) {
  Ref<TouchComponent> page = Area(GameView::ID_DLGPAGE, GameView::KEYID_LEFT);
  page->SetPaint(40, 50, 0);
  view_->OnTouchEvent(New<TouchEvent>(TouchEvent::TYPE_DOWN, page));
  view_->OnTouchEvent(New<TouchEvent>(TouchEvent::TYPE_LOST, page));
  Ref<TouchComponent> up = Area(GameView::ID_ARROW_UD_PRESS, GameView::KEYID_UP);
  up->SetPaint(60, 70, 2);
  view_->OnTouchEvent(New<TouchEvent>(TouchEvent::TYPE_DOWN, up));
  EXPECT_EQ(effects_->Size(), 1);
  view_->OnTouchEvent(New<TouchEvent>(TouchEvent::TYPE_LOST, up));
  ASSERT_EQ(effects_->Size(), 2);
  Ptr<TouchEffect> left = effects_->Get(0);
  EXPECT_EQ(left->vx_, -10);
  EXPECT_EQ(left->key_, page->GetKey());
  // The pressed left arrow's offset, three quarters of (-9, -12).
  EXPECT_FLOAT_EQ(left->x_, 40 - 6.75F);
  EXPECT_FLOAT_EQ(left->y_, 50 - 9.0F);
  EXPECT_EQ(effects_->Get(1)->vy_, -10);
}

// A pressed button's picture flashes where it was, a shade fainter and 2.5 pixels larger every 50
// milliseconds about its place; from its ninth step on it is drawn no more.
TEST_F(TouchEffectTest, AButtonsFlashGrowsAndFadesStepByStep) {
  view_->SetScaleRatio(100);
  view_->SetLocation(0, 0);
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<selka::tessel::ui::Graphics> g) {
        Ref<selka::tessel::ui::Image> red = test_support::SolidPicture(16, 16, {1, 0, 0, 1});
        // Started 0, 200, 400 and 450 milliseconds ago: steps 0, 4, 8 and 9.
        const std::pair<int64_t, std::array<float, 2>> started[] = {
            {0, {20, 20}}, {200, {100, 20}}, {400, {20, 100}}, {450, {100, 100}}};
        for (const auto& [age, at] : started) {
          Ptr<TouchEffect> flash = effects_->AddEffect(
              view_, TouchEffect::ID_BUTTON, at[0], at[1], nullptr,
              New<TouchEffect::ButtonPicture>(red, Array<float>::Of({20, 20, 0, 0, 16, 16})));
          flash->time_ -= age;
        }
        effects_->Draw(g);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  // Step 0: the picture's own 20 x 20 at 160 / 255.
  EXPECT_EQ(frame.At(30, 30), (pixel_test::Rgb{160, 0, 0}));
  EXPECT_EQ(frame.At(19, 30), pixel_test::kBlack);
  // Step 4: 10 pixels larger, 5 on each side, at 88 / 255.
  EXPECT_EQ(frame.At(96, 16), (pixel_test::Rgb{88, 0, 0}));
  EXPECT_EQ(frame.At(94, 16), pixel_test::kBlack);
  // Step 8: 20 larger, at 16 / 255; step 9: nothing.
  EXPECT_EQ(frame.At(11, 91), (pixel_test::Rgb{16, 0, 0}));
  EXPECT_EQ(frame.At(110, 110), pixel_test::kBlack);
}

}  // namespace
