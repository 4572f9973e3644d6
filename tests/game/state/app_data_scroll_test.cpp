// The thin touch scroll bars of the lists and the command buttons on real pixels: the thumb shows
// the visible part of the list in full strength while touched and fades to a quarter over the
// draws after, a bar registers the drag area through which its screen scrolls only while it has a
// thumb, and an active command keeps a greyed-out text grey.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/input/touch/touch_component.h"
#include "library/render/graphics/graphics.h"
#include "tests/game/data/table_support.h"
#include "tests/support/pixel_frame.h"

using marrowtide::main::AppData;
using marrowtide::surface::GameView;
using pixel_test::Rgb;
using selka::tessel::surface::TouchComponent;
using selka::tessel::ui::Graphics;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShine{98, 251, 1};
constexpr Rgb kTrackLight{135, 99, 59};

// `c` drawn with the bar's alpha over white.
Rgb OverWhite(Rgb c, int alpha) {
  Rgb out{};
  for (int i = 0; i < 3; ++i) out[i] = (c[i] * alpha + 255 * (255 - alpha)) / 255;
  return out;
}

bool Near(Rgb a, Rgb b) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > 2) return false;
  }
  return true;
}

class ThinScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    view_ = GameView::GetInstance();
    view_->SetScaleRatio(100);
    view_->SetSize(240, 240);
    view_->ClearTouchComponent();
    view_->SetRegistTouch(true);
    app_->drawHorizontallScrollTmp_ = 0;
  }
  void TearDown() override {
    view_->ClearTouchComponent();
    view_->SetRegistTouch(false);
  }
  Ref<AppData> app_;
  Ref<GameView> view_;
};

// Ten rows, five shown from the first: the thumb is the left half of a 100-pixel track. The drag
// area reaches 5 below the bar and 5 above it, and its kind's 20 further up; it carries the track's
// length and start and the thumb's length, and the scroll maximum is its value.
TEST_F(ThinScrollBarTest, TheThumbShowsTheVisibleRowsAndTheBarTakesADrag) {
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        g->FillRect(0, 0, pixel_test::kWidth, pixel_test::kHeight);
        app_->DrawHorizontallScroll(g, 20, 40, 100, 4, 0, 9, 5, true, 5);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  EXPECT_EQ(frame.At(30, 41), kShine);
  EXPECT_EQ(frame.At(68, 41), kShine);
  EXPECT_EQ(frame.At(100, 41), kTrackLight);
  EXPECT_EQ(frame.At(100, 36), kWhite);
  Ptr<TouchComponent> area = view_->GetComponentId(GameView::ID_HSCROLLBAR);
  ASSERT_TRUE(area);
  EXPECT_EQ(std::vector<int32_t>({area->x, area->y, area->width, area->height, area->value}),
            std::vector<int32_t>({20, 15, 100, 34, 5}));
  ASSERT_TRUE(area->option);
  EXPECT_EQ(
      std::vector<int32_t>(area->option->extendValues.begin(), area->option->extendValues.end()),
      std::vector<int32_t>({100, 20, 50}));
}

// After a touch the bar is drawn full five times less each draw, and from the fifth draw on at a
// quarter's strength; a bar whose thumb would be under a pixel long draws none and takes no drag.
TEST_F(ThinScrollBarTest, AnUntouchedBarFadesToAQuarterAndANoThumbBarTakesNoDrag) {
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        g->FillRect(0, 0, pixel_test::kWidth, pixel_test::kHeight);
        app_->DrawHorizontallScroll(g, 20, 10, 100, 4, 0, 9, 5, true, 5);
        for (int32_t i = 0; i < 4; ++i) {
          app_->DrawHorizontallScroll(g, 20, 100, 100, 4, 0, 9, 5, false, 5);
        }
        app_->DrawHorizontallScroll(g, 20, 40, 100, 4, 0, 9, 5, false, 5);
        app_->DrawHorizontallScroll(g, 20, 60, 100, 4, 0, 9, 5, false, 5);
        view_->ClearTouchComponent();
        app_->DrawHorizontallScroll(g, 20, 80, 100, 4, 0, 9, 0, false, 5);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  // The track's light line beside the thumb.
  EXPECT_EQ(frame.At(100, 11), kTrackLight);
  EXPECT_PRED2(Near, frame.At(100, 41), OverWhite(kTrackLight, 64));
  EXPECT_PRED2(Near, frame.At(100, 61), OverWhite(kTrackLight, 64));
  EXPECT_PRED2(Near, frame.At(100, 81), OverWhite(kTrackLight, 64));
  // Where a thumb would begin, only the track.
  EXPECT_PRED2(Near, frame.At(30, 81), OverWhite(kTrackLight, 64));
  EXPECT_FALSE(view_->GetComponentId(GameView::ID_HSCROLLBAR));
}

// An active command of fixed width fills its row and writes in the command colour, unless its text
// is greyed out, which stays grey; the row it reports is its width and one above and below the
// text.
TEST(CommandButton, AnActiveCommandKeepsAGreyedText) {
  Ptr<AppData> app = table_support::App();
  std::optional<std::string> missing;
  Array<int32_t> area;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        g->FillRect(0, 0, pixel_test::kWidth, pixel_test::kHeight);
        g->SetColor(Graphics::GetColorOfRGB(128, 128, 128));
        area = app->DrawCommand(g, String(u"■■■■"), 20, 20, 120, Graphics::ANCHOR_LEFT, true, false,
                                nullptr, 0)
                   .Clone();
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        app->DrawCommand(g, String(u"■■■■"), 20, 80, 120, Graphics::ANCHOR_LEFT, true, false,
                         nullptr, 0);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  ASSERT_EQ(area.Length(), 4);
  // Within a command's row.
  const auto count = [&](int y0, Rgb colour) {
    int n = 0;
    for (int y = y0; y < y0 + area[3]; ++y) {
      for (int x = 20; x < 140; ++x) n += frame.At(x, y) == colour ? 1 : 0;
    }
    return n;
  };
  const Rgb grey{128, 128, 128};
  const Rgb black{0, 0, 0};
  const Rgb back{245, 181, 105};
  EXPECT_GT(count(19, grey), 20);
  EXPECT_EQ(count(19, black), 0);
  EXPECT_GT(count(79, black), 20);
  EXPECT_EQ(count(79, kWhite), 0);
  EXPECT_EQ(frame.At(130, 25), back);
  EXPECT_EQ(std::vector<int32_t>({area[0], area[1], area[2]}), std::vector<int32_t>({20, 19, 120}));
}

}  // namespace
