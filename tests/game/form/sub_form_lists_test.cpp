// The sub-screen's scroll lists and camera drag: the cursor keys over plain lists and grids, the
// keep-in-view of slip lists, the table pages, the drag with its fling and the slider.

#include <gtest/gtest.h>

#include <vector>

#include "game/form/sub_form.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"
#include "tests/support/touch_event.h"

namespace marrowtide::form {
namespace {

using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;

class SubFormListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = New<SubForm>(SubForm::TYPE_FRIEND_LIST);
    form_->canvas_ = canvas_;
    canvas_->BuildKeyGroups();
  }

  // One frame in which `key` was pressed, then a quiet one so that the next press is new.
  void Frame(int32_t key) {
    canvas_->DecideKeyState();
    if (key != 0) canvas_->KeyClick(key);
    canvas_->DecideKeyState();
  }

  Ref<TouchEvent> Event(int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    return test_support::TouchAt(type, x, y, dx, dy);
  }

  Ref<Canvas> canvas_ = New<Canvas>();
  Ref<SubForm> form_;
};

TEST_F(SubFormListsTest, GridCursorWrapsRowsAndCyclesColumnsWithinARow) {
  // Seven entries in three columns: padded to nine cells.
  struct Case {
    int32_t from, key, expected;
  };
  for (const Case& c : std::vector<Case>{{6, Canvas::KEY_DOWN, 0},
                                         {1, Canvas::KEY_UP, 7},
                                         {5, Canvas::KEY_RIGHT, 3},
                                         {3, Canvas::KEY_LEFT, 5},
                                         {2, Canvas::KEY_DOWN, 5}}) {
    Frame(c.key);
    EXPECT_EQ(form_->_slipScrollControl(7, 9, 16, c.from, 3, 1), c.expected) << c.from;
  }
  // Across, the row and column keys trade places.
  Frame(Canvas::KEY_RIGHT);
  EXPECT_EQ(form_->_slipScrollControl(7, 9, 16, 6, 3, 0), 0);
  // Five entries in two columns: down from 3 rests on the empty cell 5.
  Frame(Canvas::KEY_DOWN);
  EXPECT_EQ(form_->_slipScrollControl(5, 4, 16, 3, 2, 1), 5);
}

TEST_F(SubFormListsTest, SlipListFollowsTheCursorByWholeRowsAndStaysWhereTheFingerLeftIt) {
  // Ten rows of 16 pixels, four shown.
  form_->SlipScrollUpdate(0, 10, 4, 16);
  EXPECT_EQ(form_->camY_, 0);
  for (int32_t row = 1; row <= 3; ++row) form_->SlipScrollUpdate(row, 10, 4, 16);
  EXPECT_EQ(form_->camY_, 0);
  form_->SlipScrollUpdate(4, 10, 4, 16);
  EXPECT_EQ(form_->camY_, 16);
  EXPECT_EQ(form_->scrollValue_, 1);
  form_->SlipScrollUpdate(0, 10, 4, 16);
  EXPECT_EQ(form_->camY_, 0);

  // Dragged away from an unmoved cursor: the camera stays and the first row follows it.
  form_->camY_ = 70;
  form_->SlipScrollUpdate(0, 10, 4, 16);
  EXPECT_EQ(form_->camY_, 70);
  EXPECT_EQ(form_->scrollValue_, 4);

  // A list that changes size starts again from the top, then moves only as far as the cursor
  // needs.
  form_->SlipScrollUpdate(6, 9, 4, 16);
  EXPECT_EQ(form_->camY_, 48);
  form_->ForceUpdateSlipScroll();
  form_->SlipScrollUpdate(1, 9, 4, 16);
  EXPECT_EQ(form_->camY_, 0);

  // The down key on the last entry of a one-column list goes back to the first and the top.
  form_->select_ = 9;
  form_->ForceUpdateSlipScroll();
  form_->SlipScrollUpdate(9, 10, 4, 16);
  Frame(Canvas::KEY_DOWN);
  EXPECT_EQ(form_->SlipScrollControl(10, 4, 16), 0);
  EXPECT_EQ(form_->camY_, 0);
}

TEST_F(SubFormListsTest, RowKeysWithoutACursorStopOrWrapAtTheEnds) {
  // Twenty entries of 16 pixels with eight shown by keys: the drag limit of nine shown, 192.
  for (int32_t i = 0; i < 20; ++i) {
    Frame(Canvas::KEY_DOWN);
    form_->SlipScrollControlDirect(20, 8, 16, 1, false);
  }
  EXPECT_EQ(form_->camY_, 192);
  EXPECT_EQ(form_->scrollValue_, 12);
  Frame(Canvas::KEY_DOWN);
  form_->SlipScrollControlDirect(20, 8, 16, 1, true);
  EXPECT_EQ(form_->camY_, 0);
  Frame(Canvas::KEY_UP);
  form_->SlipScrollControlDirect(20, 8, 16, 1, true);
  EXPECT_EQ(form_->camY_, 192);
  form_->camY_ = 0;
  Frame(Canvas::KEY_UP);
  form_->SlipScrollControlDirect(20, 8, 16, 1, false);
  EXPECT_EQ(form_->camY_, 0);
}

TEST_F(SubFormListsTest, PlainListKeepsItsWindowInsideTheList) {
  struct Case {
    int32_t num, showMax, scroll, value, expected;
  };
  for (const Case& c : std::vector<Case>{{3, 5, 2, 2, 0},
                                         {10, 4, 0, 9, 6},
                                         {10, 4, 6, 0, 0},
                                         {10, 4, 2, 4, 2},
                                         {10, 4, 2, 6, 3},
                                         {0, 4, 3, 0, 3}}) {
    form_->scrollValue_ = c.scroll;
    form_->ScrollUpdate(c.num, c.showMax, c.value);
    EXPECT_EQ(form_->scrollValue_, c.expected) << c.num << " " << c.scroll << " " << c.value;
  }
  // The pure form gives the same windows without storing them.
  EXPECT_EQ(SubForm::ScrollUpdate(10, 4, 9, 0), 6);
  EXPECT_EQ(SubForm::ScrollUpdate(3, 5, 2, 2), 0);
  EXPECT_EQ(SubForm::ScrollUpdate(0, 5, 2, 2), 0);

  form_->select_ = 0;
  form_->scrollValue_ = 0;
  Frame(Canvas::KEY_UP);
  form_->ScrollControl(10, 4);
  EXPECT_EQ(form_->select_, 9);
  EXPECT_EQ(form_->scrollValue_, 6);
  Frame(Canvas::KEY_DOWN);
  form_->ScrollControl(10, 4);
  EXPECT_EQ(form_->select_, 0);
  EXPECT_EQ(form_->scrollValue_, 0);
  form_->select_ = 5;
  form_->ScrollControl(0, 4);
  EXPECT_EQ(form_->select_, 0);
}

TEST_F(SubFormListsTest, TableListTurnsPagesAndKeepsTheRowInThePage) {
  form_->select_ = 1;
  Frame(Canvas::KEY_RIGHT);
  form_->ScrollControlTable(10, 4);
  EXPECT_EQ(form_->select_, 5);
  EXPECT_EQ(form_->page_, 1);
  Frame(Canvas::KEY_UP);
  form_->ScrollControlTable(10, 4);
  EXPECT_EQ(form_->select_, 4);
  Frame(Canvas::KEY_UP);
  form_->ScrollControlTable(10, 4);
  EXPECT_EQ(form_->select_, 7);
  Frame(Canvas::KEY_LEFT);
  form_->select_ = 1;
  form_->ScrollControlTable(10, 4);
  EXPECT_EQ(form_->select_, 9);
  EXPECT_EQ(form_->page_, 2);
  form_->ScrollControlTable(0, 4);
  EXPECT_EQ(form_->select_, 0);
  EXPECT_EQ(form_->page_, 0);
}

TEST_F(SubFormListsTest, AFlickCarriesOnAndDiesOutWhileShortDragsStillClick) {
  form_->SetCamera(100, 100, 500);
  form_->OnTouchCamera(TouchEvent::TYPE_DOWN, 500, Event(TouchEvent::TYPE_DOWN, 50, 50));
  EXPECT_TRUE(form_->touchDragCamera_);
  form_->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 500,
                       Event(TouchEvent::TYPE_GRID_DRAG, 50, 52, 0, 2));
  EXPECT_FALSE(form_->touchCommandCnacel_);
  for (int32_t i = 0; i < 8; ++i) {
    form_->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 500,
                         Event(TouchEvent::TYPE_GRID_DRAG, 50, 60 + 10 * i, 0, 10));
  }
  EXPECT_TRUE(form_->touchCommandCnacel_);
  EXPECT_EQ(form_->touchCameraPoint_->Size(), SubForm::TOUCH_CAMERA_POINTS);
  // The camera moves against the finger.
  EXPECT_EQ(form_->camY_, 100 - 2 - 80);
  form_->OnTouchCamera(TouchEvent::TYPE_UP, 500, Event(TouchEvent::TYPE_UP, 50, 130));
  EXPECT_FALSE(form_->touchDragCamera_);
  EXPECT_FALSE(form_->touchCommandCnacel_);

  // A flick of 10 pixels a frame upwards moves the camera on by 10, 8, 6, 5, 4, ... pixels.
  form_->SetCamera(0, 300, 500);
  std::vector<int32_t> steps;
  float last = form_->camY_;
  for (int32_t frame = 0; frame < 20; ++frame) {
    form_->RunCameraInertia();
    steps.push_back(static_cast<int32_t>(last - form_->camY_));
    last = form_->camY_;
  }
  const std::vector<int32_t> expected = {10, 8, 6, 5, 4, 3, 3, 2, 2, 1,
                                         1,  1, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(form_->touchCameraSpeed_->z_, 0);
}

TEST_F(SubFormListsTest, CameraLimitsAndMirrorsIntoTheEmbeddedPanel) {
  form_->menuCurrent_ = New<SubForm>(SubForm::TYPE_MAIN_SUB_MENU);
  form_->SetCamera(-5, 900, 120);
  EXPECT_EQ(form_->camX_, 0);
  EXPECT_EQ(form_->camY_, 120);
  EXPECT_EQ(form_->menuCurrent_->camY_, 120);
  form_->SetCamera(40, 50, 0);
  EXPECT_EQ(form_->camX_, 0);
  EXPECT_EQ(form_->camY_, 0);
  form_->menuCurrent_ = nullptr;
}

TEST_F(SubFormListsTest, AFingerHeldOnTheTrackJumpsTheThumbThereButNotOnTheThumb) {
  // A track of 100 pixels from y 20 with a thumb of 20: a span of 80 over a limit of 160.
  Ref<TouchComponent> slider = New<TouchComponent>();
  slider->option = New<TouchOption>();
  slider->option->extendValues = Array<int32_t>::Of({100, 20, 20});
  auto held = [&](int32_t y) {
    Ref<TouchEvent> e = Event(TouchEvent::TYPE_ON, 0, y);
    e->component = slider;
    form_->OnTouchScroll(TouchEvent::TYPE_ON, 160, e);
  };
  form_->SetCamera(0, 0, 160);
  held(30);
  EXPECT_EQ(form_->camY_, 0);
  held(90);
  EXPECT_EQ(form_->camY_, 120);
  // Dragging centres the thumb on the finger.
  Ref<TouchEvent> down = Event(TouchEvent::TYPE_DOWN, 0, 70);
  down->component = slider;
  form_->OnTouchScroll(TouchEvent::TYPE_DOWN, 160, down);
  Ref<TouchEvent> drag = Event(TouchEvent::TYPE_GRID_DRAG, 0, 50, 0, -20);
  drag->component = slider;
  form_->OnTouchScroll(TouchEvent::TYPE_GRID_DRAG, 160, drag);
  EXPECT_EQ(form_->camY_, 40);
}

}  // namespace
}  // namespace marrowtide::form
