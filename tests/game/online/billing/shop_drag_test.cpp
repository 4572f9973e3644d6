// The shop's list under the finger: it follows a drag within its scroll limit, a press that
// wanders stops being a tap, and the release's flick coasts on and dies out.

#include <gtest/gtest.h>

#include <vector>

#include "game/online/billing/billing_form.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

namespace marrowtide::system::billing::ui {
namespace {

using selka::tessel::surface::TouchEvent;

Ref<TouchEvent> Event(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
  Ref<TouchEvent> e = New<TouchEvent>();
  e->type = type;
  e->x = x;
  e->y = y;
  e->dx = dx;
  e->dy = dy;
  return e;
}

TEST(ShopDrag, TheListFollowsTheFingerAndCoastsOnAfterItLifts) {
  Ref<BillingForm> shop = New<BillingForm>(BillingForm::TYPE_EX_SHOP);
  shop->SetCamera(0, 100, 300);
  shop->OnTouchCamera(TouchEvent::TYPE_DOWN, 300, Event(TouchEvent::TYPE_DOWN, 50, 50));
  EXPECT_TRUE(shop->touchDragCamera_);
  shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                      Event(TouchEvent::TYPE_GRID_DRAG, 50, 52, 0, 2));
  EXPECT_FALSE(shop->touchCommandCnacel_) << "two pixels are still a tap";
  for (int32_t i = 0; i < 8; ++i) {
    shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                        Event(TouchEvent::TYPE_GRID_DRAG, 50, 60 + 10 * i, 0, 10));
  }
  EXPECT_TRUE(shop->touchCommandCnacel_);
  EXPECT_EQ(shop->touchCameraPoint_->Size(), 5);
  EXPECT_EQ(shop->camY_, 100 - 2 - 80);
  // Dragged past the top, the list stops at its first row.
  for (int32_t i = 0; i < 3; ++i) {
    shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                        Event(TouchEvent::TYPE_GRID_DRAG, 50, 140 + 10 * i, 0, 10));
  }
  EXPECT_EQ(shop->camY_, 0);
  shop->OnTouchCamera(TouchEvent::TYPE_UP, 300, Event(TouchEvent::TYPE_UP, 50, 170));
  EXPECT_FALSE(shop->touchDragCamera_);
  EXPECT_FALSE(shop->touchCommandCnacel_);
  EXPECT_EQ(shop->touchCameraSpeed_->z_, -10);

  // The flick of 10 pixels an update upwards carries the list on by 10, 8, 6, 5, 4, ... pixels.
  shop->SetCamera(0, 200);
  std::vector<int32_t> steps;
  float last = shop->camY_;
  for (int32_t update = 0; update < 20; ++update) {
    shop->RunCameraInertia();
    steps.push_back(static_cast<int32_t>(last - shop->camY_));
    last = shop->camY_;
  }
  const std::vector<int32_t> expected = {10, 8, 6, 5, 4, 3, 3, 2, 2, 1,
                                         1,  1, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(shop->touchCameraSpeed_->z_, 0);

  // A release with no drag under way starts no flick.
  shop->OnTouchCamera(TouchEvent::TYPE_UP, 300, Event(TouchEvent::TYPE_UP, 50, 170));
  EXPECT_EQ(shop->touchCameraSpeed_->z_, 0);
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
