#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "library/app/form/form_base.h"
#include "library/core/core.h"
#include "library/input/touch/touch_component.h"
#include "library/render/graphics/graphics.h"
#include "tests/support/kept.h"
#include "tests/support/pixel_frame.h"

using marrowtide::surface::GamePad;
using marrowtide::surface::GameView;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchOption;

namespace {

// A surface 240 by 240 game pixels at one device pixel each, open for registration.
class Registration : public ::testing::Test {
 protected:
  void SetUp() override {
    view = GameView::GetInstance();
    view->SetScaleRatio(100);
    view->SetSize(240, 240);
    view->ClearTouchComponent();
    view->SetRegistTouch(true);
    view->addScrollMargin_ = false;
  }
  void TearDown() override {
    view->ClearTouchComponent();
    view->SetRegistTouch(false);
  }
  Ref<GameView> view;
};

// Keeps every value stored in it by kind.
class Values : public Object, public selka::tessel::surface::TouchValueAccessor {
 public:
  int32_t GetTouchValue(int32_t type, int32_t) override { return stored[type]; }
  void SetTouchValue(int32_t type, int32_t value) override { stored[type] = value; }
  std::map<int32_t, int32_t> stored;
};

TEST_F(Registration, MarginsGrowTheAreaAndTheSurfaceClampsIt) {
  struct Case {
    int32_t id, x, y, w, h;
    int32_t ex, ey, ew, eh;
  };
  const Case cases[] = {
      // a title item grows 10 on every side
      {GameView::ID_TITLEMENU, 50, 50, 40, 20, 40, 40, 60, 40},
      // near the corner the growth is cut at the surface's edge
      {GameView::ID_TITLEMENU, 5, 5, 40, 20, 0, 0, 55, 35},
      // a row of a scrolling list reaches 80 to the left and loses 10 on the right
      {GameView::ID_SLIST, 100, 100, 100, 20, 20, 97, 170, 26},
      // extra buttons are not clamped
      {GameView::ID_EXT_BUTTON, 236, 0, 10, 10, 231, -5, 20, 20},
  };
  for (const Case& c : cases) {
    view->ClearTouchComponent();
    auto area = GameView::AddTouch(nullptr, c.id, c.x, c.y, c.w, c.h, 0);
    ASSERT_TRUE(area) << c.id;
    EXPECT_EQ(area->x, c.ex) << c.id;
    EXPECT_EQ(area->y, c.ey) << c.id;
    EXPECT_EQ(area->width, c.ew) << c.id;
    EXPECT_EQ(area->height, c.eh) << c.id;
  }
}

TEST_F(Registration, OverlappingRowsSplitAtTheMiddleOfTheOverlap) {
  // Two dialog rows one above the other: margins 8 above and below make them overlap by 16.
  auto upper = GameView::AddTouch(nullptr, GameView::ID_DLGSEL, 40, 40, 100, 20, 0);
  auto lower = GameView::AddTouch(nullptr, GameView::ID_DLGSEL, 40, 60, 100, 20, 1);
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(upper->y + upper->height, lower->y);
  EXPECT_EQ(upper->y, 32);
  EXPECT_EQ(lower->y + lower->height, 88);

  // Side by side at the same top and height: split across.
  view->ClearTouchComponent();
  auto left = GameView::AddTouch(nullptr, GameView::ID_DLGSEL, 40, 100, 50, 20, 2);
  auto right = GameView::AddTouch(nullptr, GameView::ID_DLGSEL, 90, 100, 50, 20, 3);
  EXPECT_EQ(left->x + left->width, right->x);
  EXPECT_EQ(left->x, 24);
  EXPECT_EQ(right->x + right->width, 156);

  // A key-click area collides with nothing and keeps its rectangle.
  auto key = GameView::AddTouch(nullptr, GameView::ID_KEYCLICK, 40, 100, 50, 20, 4);
  EXPECT_EQ(key->x, 40);
  EXPECT_EQ(key->width, 50);
}

TEST_F(Registration, ClosedOrCancelledRegistrationRegistersNothing) {
  EXPECT_FALSE(GameView::AddTouch(nullptr, GameView::ID_KEYCLICK, 0, 0, 10, 10, 0,
                                  TouchOption::Create(TouchOption::FLAG_CANCEL_COMPONENT)));
  view->SetRegistTouch(false);
  EXPECT_FALSE(GameView::AddTouch(nullptr, GameView::ID_KEYCLICK, 0, 0, 10, 10, 0));
  EXPECT_EQ(view->GetComponentLength(), 0);
}

TEST_F(Registration, ADialogCommandAlwaysLightsAndSharesItsId) {
  auto c = GameView::AddTouch(nullptr, GameView::ID_DLGCMD, 60, 60, 40, 20, 0);
  ASSERT_TRUE(c && c->option);
  EXPECT_TRUE(c->Check(TouchOption::FLAG_SAME_ID));
  EXPECT_TRUE(c->Check(TouchOption::FLAG_TOUCH_LIGHT));
}

TEST_F(Registration, AFittingScrollBarDropsPriorityAndWidensTheRows) {
  auto row = GameView::AddTouch(nullptr, GameView::ID_SLIST, 100, 100, 100, 20, 0);
  auto bar =
      GameView::AddTouch(nullptr, GameView::ID_VSCROLLBAR3, 210, 90, 5, 60, GameView::VALUE_SCROLL,
                         TouchOption::Create(Array<int32_t>::Of({3, 5})));
  ASSERT_TRUE(row && bar);
  const int32_t rowWidth = row->width;
  const int32_t barX = bar->x;
  view->EndTouchRegist(nullptr);
  EXPECT_TRUE(bar->Check(TouchOption::FLAG_MIN_PRIORITY));
  EXPECT_EQ(bar->x, barX + 20);
  EXPECT_EQ(row->width, rowWidth + 20);
}

// A sub-menu opened beside the main menu reaches no further left than it is drawn, where the main
// menu's items reach right; alone it takes its margin of 40 on that side too.
TEST_F(Registration, ASubMenuBesideTheMainMenuTakesNoLeftMargin) {
  auto alone = GameView::AddTouch(nullptr, GameView::ID_SUBMENU, 100, 50, 80, 20, 0);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->x, 60);
  view->ClearTouchComponent();
  auto main = GameView::AddTouch(nullptr, GameView::ID_MAINMENU, 0, 50, 60, 20, 0);
  auto beside = GameView::AddTouch(nullptr, GameView::ID_SUBMENU, 100, 100, 80, 20, 0);
  ASSERT_TRUE(main && beside);
  EXPECT_EQ(main->x + main->width, 100);
  EXPECT_EQ(beside->x, 100);
  EXPECT_EQ(beside->x + beside->width, 220);
}

// A scroll button that a screen lays over its list stops at the dialog's command areas: the up
// button below the one above it, the down button above the one below it.
TEST_F(Registration, AScrollButtonStopsAtADialogsCommands) {
  // Commands 60 wide at y 20 and y 200 take 31 and 18 more on each side: y 2 to 58, 182 to 238.
  GameView::AddTouch(nullptr, GameView::ID_DLGCMD, 60, 20, 40, 20, 0);
  GameView::AddTouch(nullptr, GameView::ID_DLGCMD, 60, 200, 40, 20, 1);
  auto up =
      GameView::AddTouch(nullptr, GameView::ID_VSCROLLBTN, 0, 0, 240, 100, GameView::VALUE_SCROLL);
  auto down = GameView::AddTouch(nullptr, GameView::ID_VSCROLLBTN, 0, 120, 240, 200,
                                 GameView::VALUE_SCROLL | 1);
  ASSERT_TRUE(up && down);
  EXPECT_EQ(std::vector<int32_t>({up->y, up->y + up->height}), std::vector<int32_t>({58, 100}));
  EXPECT_EQ(std::vector<int32_t>({down->y, down->y + down->height}),
            std::vector<int32_t>({120, 182}));
  // A button clear of every command keeps its rectangle, past the surface's foot.
  auto clear = GameView::AddTouch(nullptr, GameView::ID_VSCROLLBTN, 150, 150, 80, 200,
                                  GameView::VALUE_SCROLL | 1);
  EXPECT_EQ(std::vector<int32_t>({clear->y, clear->height}), std::vector<int32_t>({150, 200}));
}

// At the end of the frame the first and last rows of a scroll list, whatever order they came in,
// reach ten pixels further out; the rows between keep their share. The marker's whole-surface
// area comes with any marker-enabled area.
TEST_F(Registration, TheEndRowsOfAScrollListReachFurtherOut) {
  // Rows at y 100, 120 and 140 take 3 more above and below and split the overlaps between them.
  auto middle =
      GameView::AddTouch(nullptr, GameView::ID_SLIST, 100, 120, 100, 20, GameView::VALUE_SELECT | 1,
                         TouchOption::Create(TouchOption::FLAG_MARKER));
  auto first = GameView::AddTouch(nullptr, GameView::ID_SLIST, 100, 100, 100, 20,
                                  GameView::VALUE_SELECT | 0);
  auto last = GameView::AddTouch(nullptr, GameView::ID_SLIST, 100, 140, 100, 20,
                                 GameView::VALUE_SELECT | 2);
  ASSERT_TRUE(middle && first && last);
  view->EndTouchRegist(nullptr);
  const auto span = [](Ptr<TouchComponent> c) {
    return std::vector<int32_t>({c->y, c->y + c->height});
  };
  EXPECT_EQ(span(first), std::vector<int32_t>({87, 120}));
  EXPECT_EQ(span(middle), std::vector<int32_t>({120, 140}));
  EXPECT_EQ(span(last), std::vector<int32_t>({140, 173}));
  Ptr<TouchComponent> unmarker = view->GetComponentId(GameView::ID_UNMARKER);
  ASSERT_TRUE(unmarker);
  EXPECT_EQ(std::vector<int32_t>({unmarker->x, unmarker->y, unmarker->width, unmarker->height}),
            std::vector<int32_t>({0, 0, 240, 240}));
  EXPECT_TRUE(unmarker->Check(TouchOption::FLAG_THROUGH));
}

// A drawn scroll bar takes touches on its thumb, 5 pixels wide, and 20 above and below it beside
// its margins; a list that fits is never held, and at the end of the frame the bar drops to the
// least priority and moves 20 to the right.
TEST_F(Registration, ADrawnScrollBarIsTouchedOnItsThumb) {
  Ptr<TouchComponent> fits, scrolls;
  std::optional<std::string> missing;
  pixel_test::Draw(
      [&](Ptr<selka::tessel::ui::Graphics> g) {
        // Ten rows, five shown from the first: the thumb is the bar's upper half.
        scrolls = GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 50, 50, 4, 100,
                                     GameView::VALUE_SCROLL | 1,
                                     TouchOption::Create(Array<int32_t>::Of({10, 5})));
        // The list's own bar, the last one drawn.
        fits =
            GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 150, 50, 4, 100, GameView::VALUE_SCROLL,
                               TouchOption::Create(Array<int32_t>::Of({3, 5})));
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  ASSERT_TRUE(fits && scrolls);
  const auto box = [](Ptr<TouchComponent> c) {
    return std::vector<int32_t>({c->x, c->y, c->width, c->height});
  };
  EXPECT_EQ(box(scrolls), std::vector<int32_t>({30, 30, 65, 90}));
  EXPECT_EQ(box(fits), std::vector<int32_t>({130, 30, 65, 140}));
  view->EndTouchRegist(nullptr);
  EXPECT_TRUE(fits->Check(TouchOption::FLAG_MIN_PRIORITY));
  EXPECT_EQ(fits->x, 150);
}

TEST(TouchValues, JoinTakesTheKindShiftedOrNot) {
  EXPECT_EQ(GameView::Join(2, 5), GameView::VALUE_SELECT | 5);
  EXPECT_EQ(GameView::Join(GameView::VALUE_SELECT, 5), GameView::VALUE_SELECT | 5);
  EXPECT_EQ(GameView::Join(GameView::VALUE_SELECT, -1), GameView::VALUE_SELECT | 0xFFFF);
}

TEST(TouchValues, AnAreaStoresItsSignedValueThenItsExtraValues) {
  auto va = New<Values>();
  auto c = New<TouchComponent>();
  c->option = TouchOption::Create()->ExtendValues(
      Array<int32_t>::Of({GameView::Join(GameView::VALUE_TAB, 3)}));
  GameView::Set(va, GameView::VALUE_SELECT, static_cast<int16_t>(0xFFFE), c);
  EXPECT_EQ(va->stored[GameView::VALUE_SELECT], -2);
  EXPECT_EQ(va->stored[GameView::VALUE_TAB], 3);
}

TEST(ExtraButtons, AClickIsReportedOnce) {
  auto view = GameView::GetInstance();
  EXPECT_FALSE(view->IsClickExtButton(7));
  view->ClickExtButtonState(7);
  EXPECT_TRUE(view->IsClickExtButton(7));
  EXPECT_FALSE(view->IsClickExtButton(7));
}

TEST(Marker, AKeyPressClearsIt) {
  auto view = GameView::GetInstance();
  view->markComponentKey_ = TouchComponent::GetKey(GameView::ID_SLIST, 3);
  EXPECT_TRUE(GameView::CheckMarker(GameView::ID_SLIST, 3));
  view->OnKeyDown(1 << GameView::KEYID_SELECT);
  EXPECT_FALSE(GameView::CheckMarker(GameView::ID_SLIST, 3));
}

TEST(Pad, DivisionCellsAndSideRatio) {
  auto pad = New<GamePad>();
  auto cell = pad->GetDivisionArea(5, 315, 0, 1, 4);
  EXPECT_FLOAT_EQ(cell[0], 82);
  EXPECT_FLOAT_EQ(cell[1], 160);
  auto whole = pad->GetDivisionArea(5, 315, 0, 3, 1);
  EXPECT_FLOAT_EQ(whole[2], 160);

  auto view = GameView::GetInstance();
  view->SetScaleRatio(100);
  pad->mode_ = GamePad::MODE_OVERLAP;
  view->SetSize(380, 240);
  EXPECT_EQ(pad->GetSideViewRatio(), 0);
  EXPECT_EQ(pad->GetSideSize(), GamePad::SOFT_W);
  view->SetSize(379, 240);
  EXPECT_GT(pad->GetSideViewRatio(), 0);
  pad->mode_ = GamePad::MODE_PLAIN;
  EXPECT_EQ(pad->GetSideViewRatio(), 0);
}

// The side soft-key column that the screens keep clear in the overlap layout is as wide as the pad
// draws it: narrowed with the pad's side view on a narrow game, its full 82 pad units otherwise,
// and none outside the overlap layout unless asked for.
TEST(Pad, TheSideSoftKeyColumnIsAsWideAsThePadDrawsIt) {
  const test_support::Kept currentPad(marrowtide::surface::SurfaceManager::gpad_);
  auto pad = New<GamePad>();
  marrowtide::surface::SurfaceManager::gpad_ = pad;
  pad->SetScaleRatio(75);
  auto view = GameView::GetInstance();
  view->SetScaleRatio(100);
  struct Case {
    int32_t mode, gameWidth;
    bool force;
    int32_t width;
  };
  const Case cases[] = {
      // 240 wide: the side view is (240 - 164) / 240 of the full one, 25 pad units: 18 pixels.
      {GamePad::MODE_OVERLAP, 240, false, 18},
      {GamePad::MODE_OVERLAP, 380, false, 61},
      {GamePad::MODE_PLAIN, 240, false, 0},
      {GamePad::MODE_PLAIN, 240, true, 61},
  };
  for (const Case& c : cases) {
    pad->mode_ = c.mode;
    view->SetSize(c.gameWidth, 240);
    EXPECT_EQ(view->GetSideSoftWidth(c.force), c.width) << c.mode << " " << c.gameWidth;
  }
}

}  // namespace
