// A finger on a list's scroll bar or on its held scroll buttons: the scroll position it stores in
// the top screen, and the cursor that moves with the list.

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "game/surface/game_view.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/core.h"
#include "library/input/touch/touch_component.h"
#include "tests/support/screen_manager_kept.h"

using marrowtide::surface::GameView;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;

namespace {

constexpr int32_t SCROLL = GameView::VALUE_SCROLL;
constexpr int32_t CURSOR = GameView::VALUE_SELECT;

// A top screen that keeps the values stored in it by kind.
class ListScreen : public FormBase {
 public:
  ListScreen() : FormBase(1) {}
  int32_t GetTouchValue(int32_t type, int32_t) override { return stored[type]; }
  void SetTouchValue(int32_t type, int32_t value) override { stored[type] = value; }
  std::map<int32_t, int32_t> stored;
};

class ScrollTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = New<FormManagerBase>();
    screen_ = New<ListScreen>();
    manager_->ChangeCurrentForm(screen_);
    ASSERT_EQ(manager_->GetTopForm(), Ptr<FormBase>(screen_));
  }
  void TearDown() override {
    screen_ = nullptr;
    manager_ = nullptr;
    Collect();
  }
  // Hands the surface an event on an area of kind `id` and value `value` whose option carries the
  // list's count, the rows it shows and the cursor's kind.
  void Touch(int32_t id, int32_t value, int32_t type, int32_t dy, int32_t count, int32_t visible,
             int32_t cursorKind = CURSOR) {
    Ref<TouchComponent> c = New<TouchComponent>();
    c->id = id;
    c->value = value;
    c->option = TouchOption::Create(Array<int32_t>::Of({count, visible, cursorKind}));
    Ref<TouchEvent> e = New<TouchEvent>(type, c);
    e->dy = dy;
    GameView::GetInstance()->OnTouchEvent(e);
  }
  int32_t& Scroll() { return screen_->stored[SCROLL]; }
  int32_t& Cursor() { return screen_->stored[CURSOR]; }

  test_support::ScreenManagerKept kept_;
  Ref<FormManagerBase> manager_;
  Ref<ListScreen> screen_;
};

// Twenty rows, five shown: a drag stops at the last page, and the cursor moves by as many rows as
// the list did.
TEST_F(ScrollTouch, ADragStopsAtTheLastPageAndTheCursorMovesWithTheList) {
  struct Case {
    int32_t type, dy;
    int32_t scroll, cursor;
  };
  const Case cases[] = {
      {TouchEvent::TYPE_GRID_DRAG, 3, 3, 5},        // three rows down
      {TouchEvent::TYPE_GRID_DRAG, 100, 15, 17},    // past the end: the last page
      {TouchEvent::TYPE_CELL_DRAG, 6, 6, 8},        // a cell drag names the row itself
      {TouchEvent::TYPE_CELL_DRAG, INT_MAX, 6, 8},  // no row: nothing moves
      {TouchEvent::TYPE_MOVE, 4, 6, 8},             // not a drag
      {TouchEvent::TYPE_GRID_DRAG, -50, 0, 2},      // past the top
  };
  Cursor() = 2;
  for (const Case& c : cases) {
    Touch(GameView::ID_VSCROLLBAR, SCROLL, c.type, c.dy, 20, 5);
    EXPECT_EQ(Scroll(), c.scroll) << c.type << " " << c.dy;
    EXPECT_EQ(Cursor(), c.cursor) << c.type << " " << c.dy;
  }
  // The cursor stays on the list's rows.
  Cursor() = 19;
  Scroll() = 10;
  Touch(GameView::ID_VSCROLLBAR, SCROLL, TouchEvent::TYPE_GRID_DRAG, 5, 20, 5);
  EXPECT_EQ(Scroll(), 15);
  EXPECT_EQ(Cursor(), 19);
  // Without a cursor kind only the list scrolls.
  Cursor() = 4;
  Touch(GameView::ID_VSCROLLBAR, SCROLL, TouchEvent::TYPE_GRID_DRAG, -5, 20, 5, -1);
  EXPECT_EQ(Scroll(), 10);
  EXPECT_EQ(Cursor(), 4);
}

// A bar over a list of two items a row moves the cursor by two items a row.
TEST_F(ScrollTouch, ABarOfTwoItemsARowMovesTheCursorTwiceAsFar) {
  Cursor() = 1;
  Touch(GameView::ID_VSCROLLBAR2, SCROLL, TouchEvent::TYPE_GRID_DRAG, 3, 10, 4);
  EXPECT_EQ(Scroll(), 3);
  EXPECT_EQ(Cursor(), 7);
  Touch(GameView::ID_VSCROLLBAR2, SCROLL, TouchEvent::TYPE_GRID_DRAG, -3, 10, 4);
  EXPECT_EQ(Scroll(), 0);
  EXPECT_EQ(Cursor(), 1);
}

// A held scroll button moves the cursor one row a frame and the list follows it; it stops at the
// list's ends, and one without a cursor kind does nothing.
TEST_F(ScrollTouch, AHeldScrollButtonStepsTheCursorAndTheListFollows) {
  const int32_t down = SCROLL | 1;
  const int32_t up = SCROLL | 0;
  Cursor() = 3;
  for (int32_t frame = 0; frame < 3; ++frame) {
    Touch(GameView::ID_VSCROLLBTN, down, TouchEvent::TYPE_ON, 0, 8, 5);
  }
  EXPECT_EQ(Cursor(), 6);
  EXPECT_EQ(Scroll(), 2);
  for (int32_t frame = 0; frame < 5; ++frame) {
    Touch(GameView::ID_VSCROLLBTN, down, TouchEvent::TYPE_ON, 0, 8, 5);
  }
  EXPECT_EQ(Cursor(), 7);
  EXPECT_EQ(Scroll(), 3);
  // Only while the finger rests on it.
  Touch(GameView::ID_VSCROLLBTN, up, TouchEvent::TYPE_DOWN, 0, 8, 5);
  EXPECT_EQ(Cursor(), 7);
  for (int32_t frame = 0; frame < 9; ++frame) {
    Touch(GameView::ID_VSCROLLBTN, up, TouchEvent::TYPE_ON, 0, 8, 5);
  }
  EXPECT_EQ(Cursor(), 0);
  EXPECT_EQ(Scroll(), 0);
  Touch(GameView::ID_VSCROLLBTN, down, TouchEvent::TYPE_ON, 0, 8, 5, -1);
  EXPECT_EQ(Cursor(), 0);
  EXPECT_EQ(Scroll(), 0);
}

}  // namespace
