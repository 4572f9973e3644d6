// The shop's list under the finger: it follows a drag within its scroll limit, a press that
// wanders stops being a tap, and the release starts a flick the way the finger went.

#include <gtest/gtest.h>

#include "game/online/billing/billing_form.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"
#include "tests/support/touch_event.h"

namespace marrowtide::system::billing::ui {
namespace {

using selka::tessel::surface::TouchEvent;
using test_support::TouchAt;

TEST(ShopDrag, TheListFollowsTheFingerAndFlicksOnTheWayItWent) {
  Ref<BillingForm> shop = New<BillingForm>(BillingForm::TYPE_EX_SHOP);
  shop->SetCamera(0, 100, 300);
  shop->OnTouchCamera(TouchEvent::TYPE_DOWN, 300, TouchAt(TouchEvent::TYPE_DOWN, 50, 50));
  EXPECT_TRUE(shop->touchDragCamera_);
  shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                      TouchAt(TouchEvent::TYPE_GRID_DRAG, 50, 52, 0, 2));
  EXPECT_FALSE(shop->touchCommandCnacel_) << "two pixels are still a tap";
  for (int32_t i = 0; i < 8; ++i) {
    shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                        TouchAt(TouchEvent::TYPE_GRID_DRAG, 50, 60 + 10 * i, 0, 10));
  }
  EXPECT_TRUE(shop->touchCommandCnacel_);
  EXPECT_EQ(shop->touchCameraPoint_->Size(), 5);
  EXPECT_EQ(shop->camY_, 100 - 2 - 80);
  // Dragged past the top, the list stops at its first row.
  for (int32_t i = 0; i < 3; ++i) {
    shop->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 300,
                        TouchAt(TouchEvent::TYPE_GRID_DRAG, 50, 140 + 10 * i, 0, 10));
  }
  EXPECT_EQ(shop->camY_, 0);
  shop->OnTouchCamera(TouchEvent::TYPE_UP, 300, TouchAt(TouchEvent::TYPE_UP, 50, 170));
  EXPECT_FALSE(shop->touchDragCamera_);
  EXPECT_FALSE(shop->touchCommandCnacel_);
  EXPECT_EQ(shop->touchCameraSpeed_->z_, -10);

  // The flick goes on the way the finger moved, one update at a time.
  shop->SetCamera(0, 200);
  shop->RunCameraInertia();
  EXPECT_EQ(shop->camY_, 190);

  // A release with no drag under way starts no flick of its own.
  const float coasting = shop->touchCameraSpeed_->z_;
  shop->OnTouchCamera(TouchEvent::TYPE_UP, 300, TouchAt(TouchEvent::TYPE_UP, 50, 170));
  EXPECT_EQ(shop->touchCameraSpeed_->z_, coasting);
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
