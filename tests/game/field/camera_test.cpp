// The field's camera over the home port: the cursor and the camera kept inside the map's scroll
// range, the zoom that keeps the view's centre, and a drag that the camera follows and that
// glides on after the finger lets go.

#include <gtest/gtest.h>

#include "game/data/wharf_area.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/form/sub_form_screens.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "host/clock/clock.h"
#include "library/core/java/util/vector.h"
#include "library/input/k_input.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/util/vector3d.h"
#include "tests/support/blank_play.h"
#include "tests/support/fresh_game.h"
#include "tests/support/touch_event.h"

using marrowtide::form::GameForm;
using marrowtide::game::Player;
using marrowtide::game::Wharf;
using marrowtide::game::map::WharfMap;
using marrowtide::main::AppData;
using selka::tessel::surface::TouchEvent;

namespace {

// A play-through before its first ship: the field shows the home port, here a bare map whose
// scroll range is set by hand.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    Ref<Wharf> dock = New<Wharf>();
    map_ = New<WharfMap>();
    dock->wharfMap_ = map_;
    app_->player_->wharf_ = dock;
    SetRange(0, 0, 1000, 800);
    Ptr<marrowtide::surface::GameView> view = marrowtide::surface::GameView::GetInstance();
    view->SetSize(240, 280);
    view->SetScaleRatio(100);
    form_ = New<GameForm>();
    form_->scale_ = 100;
  }
  void SetRange(int32_t x, int32_t y, int32_t w, int32_t h) {
    map_->viewX_ = x;
    map_->viewY_ = y;
    map_->viewW_ = w;
    map_->viewH_ = h;
    map_->bboxX_ = x;
    map_->bboxY_ = y;
    map_->bboxW_ = w;
    map_->bboxH_ = h;
  }
  void Touch(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    form_->OnTouchCamera(type, 0, test_support::TouchAt(type, x, y, dx, dy));
  }
  Array<int32_t> Cursor() { return app_->player_->GetCursor(); }

  test_support::FreshGame fresh_;
  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Ref<WharfMap> map_;
  Ref<GameForm> form_;
};

TEST_F(CameraTest, TheCursorKeepsClearOfTheFarEdgesAndTheCameraInsideTheRange) {
  // The field is 240 × 255 map units at 100 %.
  ASSERT_EQ(form_->GetGameWidth(), 240);
  ASSERT_EQ(form_->GetGameHeight(), 255);
  form_->SetCursor(5000, 5000, true);
  EXPECT_EQ(Cursor()[0], 994);
  EXPECT_EQ(Cursor()[1], 794);
  EXPECT_EQ(form_->camX_, 760);
  EXPECT_EQ(form_->camY_, 545);
  form_->SetCursor(-50, 100, true);
  EXPECT_EQ(Cursor()[0], 0);
  EXPECT_EQ(form_->camX_, 0);
  // On a map smaller than the field the camera keeps the map's left and top edges.
  SetRange(0, 0, 100, 100);
  form_->SetCursor(60, 60, true);
  EXPECT_EQ(form_->camX_, 0);
  EXPECT_EQ(form_->camY_, 0);
  // Without the limit, the home port's cursor and camera go anywhere.
  form_->SetCursor(5000, 5000, false);
  EXPECT_EQ(Cursor()[0], 5000);
  EXPECT_EQ(form_->camX_, 5000 - 120);
}

TEST_F(CameraTest, AZoomKeepsTheViewsCentreAndTheSameZoomChangesNothing) {
  form_->SetCursor(500, 400, true);
  const int32_t centreX = form_->camX_ + form_->GetGameWidth() / 2;
  const int32_t centreY = form_->camY_ + form_->GetGameHeight() / 2;
  form_->SetScale(200);
  EXPECT_EQ(form_->GetScale(), 200);
  EXPECT_EQ(form_->GetGameWidth(), 120);
  EXPECT_NEAR(form_->camX_ + form_->GetGameWidth() / 2, centreX, 1);
  EXPECT_NEAR(form_->camY_ + form_->GetGameHeight() / 2, centreY, 1);
  form_->SetScale(500);
  EXPECT_EQ(form_->GetScale(), 200);
  const int32_t camX = form_->camX_;
  form_->SetScale(200);
  EXPECT_EQ(form_->camX_, camX);
}

TEST_F(CameraTest, ADragMovesTheViewWithTheFingerAndGlidesOnWithItsLastStep) {
  form_->SetCursor(500, 400, true);
  const int32_t camX = form_->camX_;
  const int32_t camY = form_->camY_;
  Touch(TouchEvent::TYPE_DOWN, 120, 140);
  // Three pixels are no drag yet.
  Touch(TouchEvent::TYPE_GRID_DRAG, 123, 140, 3, 0);
  EXPECT_EQ(form_->camX_, camX);
  Touch(TouchEvent::TYPE_GRID_DRAG, 130, 140, 7, 0);
  Touch(TouchEvent::TYPE_GRID_DRAG, 140, 135, 10, -5);
  // The content follows the finger: the camera moves against it.
  EXPECT_EQ(form_->camX_, camX - 17);
  EXPECT_EQ(form_->camY_, camY + 5);
  Touch(TouchEvent::TYPE_UP, 140, 135);
  EXPECT_FLOAT_EQ(form_->touchCameraSpeed_->x_, -10);
  EXPECT_FLOAT_EQ(form_->touchCameraSpeed_->z_, 5);
  // A tap after a drag does nothing.
  Touch(TouchEvent::TYPE_CLICK, 140, 135);
  // The glide runs down by 1.75 a frame and stops below half a unit.
  const int32_t released = form_->camX_;
  int32_t frames = 0;
  while ((form_->touchCameraSpeed_->x_ != 0 || form_->touchCameraSpeed_->z_ != 0) && frames < 50) {
    EXPECT_TRUE(form_->MoveCursor());
    frames++;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_LT(form_->camX_, released - 10);
  EXPECT_FALSE(form_->MoveCursor());
}

TEST_F(CameraTest, AWheelNotchAlwaysStartsAGestureWhileAPinchGoesOnWithinItsPause) {
  host::UseVirtualClock(1'700'000'000'000);
  form_->pinchScaleValue_ = 120;
  const auto pinch = [&](int32_t by) {
    Ref<TouchEvent> e = New<TouchEvent>();
    e->type = TouchEvent::TYPE_PINCH;
    e->pinch = by;
    form_->OnTouchCamera(TouchEvent::TYPE_PINCH, 0, e);
  };
  // Two fingers: the first event snaps out of the dead band, the next one 100 ms later goes on.
  pinch(10);
  EXPECT_EQ(form_->pinchScaleValue_, 150);
  EXPECT_EQ(form_->GetScale(), 110);
  host::Sleep(100);
  pinch(-30);
  EXPECT_EQ(form_->pinchScaleValue_, 120);
  EXPECT_EQ(form_->GetScale(), 100);
  // The wheel: every notch is a gesture of its own, so it leaves the band at once.
  selka::tessel::ui::KInput::mouseWheelMove_ = true;
  pinch(-10);
  EXPECT_EQ(form_->pinchScaleValue_, 90);
  EXPECT_EQ(form_->GetScale(), 90);
  selka::tessel::ui::KInput::mouseWheelMove_ = false;
  host::UseRealClock();
}

// The game's row of a screen type.
marrowtide::form::SubFormScreen Screen(int32_t type) {
  if (marrowtide::form::SubFormScreens::Find(type) == nullptr) {
    marrowtide::form::RegisterSystemScreens();
  }
  return *marrowtide::form::SubFormScreens::Find(type);
}

// The glide of the cursor to a chip: each frame eases on from where the cursor stands, for the
// glide's length less one frame, and the frame that reaches the length closes the screen and
// leaves the cursor where it stood, close to the point but not on it.
TEST_F(CameraTest, AGlideOfTwentyFramesEasesTheCursorNineteenTimesTowardItsPoint) {
  app_->frmGame_ = form_;
  form_->SetCursor(100, 100, true);
  Ref<marrowtide::form::SubForm> glide = marrowtide::form::CreateMoveCamera(700, 500, 20);
  const marrowtide::form::SubFormScreen screen =
      Screen(marrowtide::form::SubForm::TYPE_MOVE_CAMERA);
  screen.init(glide);
  EXPECT_FALSE(glide->backAlpha_);
  int32_t lastX = Cursor()[0], lastY = Cursor()[1];
  for (int32_t frame = 1; frame <= 19; ++frame) {
    SCOPED_TRACE(frame);
    screen.step(glide, true);
    EXPECT_GE(Cursor()[0], frame == 1 ? lastX + 1 : lastX);
    EXPECT_GE(Cursor()[1], frame == 1 ? lastY + 1 : lastY);
    EXPECT_LE(Cursor()[0], 700);
    EXPECT_LE(Cursor()[1], 500);
    lastX = Cursor()[0];
    lastY = Cursor()[1];
  }
  // Each frame's easing is cut to whole units, so the cursor stops a unit short.
  EXPECT_EQ(Cursor()[0], 699);
  EXPECT_EQ(Cursor()[1], 499);
  screen.step(glide, true);
  EXPECT_EQ(glide->frame_, 20);
  EXPECT_EQ(Cursor()[0], lastX);
  EXPECT_EQ(Cursor()[1], lastY);
}

// A glide to an event on the map already shown runs no fade: 10 frames of zoom to 100 %, 40 of
// glide that end on the point, the event (none here, its id is outside the table), then 10
// frames of zoom back to where the field stood.
TEST_F(CameraTest, AGlideToAnEventOnTheShownMapZoomsGlidesAndZoomsBackWithoutAFade) {
  app_->frmGame_ = form_;
  form_->SetScale(60);
  ASSERT_EQ(form_->GetScale(), 60);
  form_->SetCursor(300, 300, true);
  Ref<marrowtide::form::SubForm> glide =
      marrowtide::form::CreateCameraMoveToEvent(1 << 20, map_, 500.7f, 400.2f);
  EXPECT_EQ(glide->endX_, 500);
  EXPECT_EQ(glide->endY_, 400);
  const marrowtide::form::SubFormScreen screen =
      Screen(marrowtide::form::SubForm::TYPE_CAMERA_MOVE_TO_EVENT);
  screen.init(glide);
  EXPECT_EQ(glide->processStep_, 2);
  EXPECT_EQ(glide->orgScale_, 60);
  for (int32_t frame = 0; frame < 10; ++frame) screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 100);
  // The glide's last eased frame is its 39th of 40: close to the point.
  for (int32_t frame = 0; frame < 39; ++frame) screen.step(glide, true);
  EXPECT_EQ(glide->processStep_, 2);
  EXPECT_NEAR(Cursor()[0], 500, 3);
  EXPECT_NEAR(Cursor()[1], 400, 3);
  screen.step(glide, true);
  EXPECT_EQ(glide->processStep_, 3);
  EXPECT_EQ(form_->GetScale(), 100);
  for (int32_t frame = 0; frame < 10; ++frame) screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 60);
  // The last frame refreshes the map information (the port's shops too) and closes the screen.
  app_->player_->wharfShopLv_ = Array<int32_t>(4);
  const Array<Ref<marrowtide::data::WharfArea>> areas = app_->wharfAreaList_;
  app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
  screen.step(glide, true);
  EXPECT_EQ(form_->GetScale(), 60);
  app_->wharfAreaList_ = areas;
}

}  // namespace
