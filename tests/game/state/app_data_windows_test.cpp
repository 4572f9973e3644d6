// The game object's windows and boxes, drawn on real pixels from small stand-in sheets.

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/game/data/table_support.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_sheet.h"

using marrowtide::main::AppData;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// Side of a corner cell, and so the source of the size limit below: a box needs two corners along
// each side, 2 * 6 = 12 pixels, before it is drawn.
constexpr int32_t kCorner = 6;
constexpr int32_t kTile = 16;

class WindowDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    app_->resWindow_ = New<ResourceManager>();
    // Seven slots because 6 is the highest index filled; SetSheet writes into this array, so it
    // has to exist first. Slots 0 to 3 stay unfilled.
    app_->resWindow_->seb = Array<Ref<Seb>>(7);
    app_->resWindow_->img = Array<Ref<Image>>::Of({Image::CreateImage(32, 32)});
    for (int32_t seb : {4, 5}) SetSheet(seb, 4, kCorner);
    SetSheet(6, 1, kTile);
  }
  void TearDown() override {
    app_->resWindow_ = nullptr;
    Collect();
  }
  void SetSheet(int32_t index, int32_t frames, int32_t size) {
    app_->resWindow_->seb[index] = test_support::PlainSheet(app_->resWindow_, frames, size, size);
  }
  Ref<AppData> app_;
};

TEST_F(WindowDrawTest, AWindowInAViewPlacesItsFrameAndItsTitleBar) {
  std::optional<std::string> missing;
  Array<int32_t> bar;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        // 194 × 148 in a 240 × 280 view: the window's corner is at (23, 66).
        bar = app_->DrawWindowBase(g, 194, 148, 0, 0, String(), 20, false, 240, 280, false).Clone();
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  ASSERT_FALSE(frame.rgba.empty());
  // The answer is relative to the window's corner: 23 + 8 = 31 and 66 - 20 = 46 give the bar's
  // place on screen, and 194 - 2 * 8 = 178 its width.
  EXPECT_EQ(bar[0], 8);
  EXPECT_EQ(bar[1], -20);
  EXPECT_EQ(bar[2], 178);
  // Row 120 lies below the title bar and clear of the window's corners, so these are the two
  // outermost columns of the plain left edge.
  EXPECT_EQ(frame.At(23, 120), (Rgb{35, 96, 101}));
  EXPECT_EQ(frame.At(24, 120), (Rgb{115, 217, 230}));
  // The title bar box: its edge column at x = 31, from 46 + 2 down.
  EXPECT_EQ(frame.At(31, 56), (Rgb{179, 201, 251}));
  EXPECT_EQ(frame.At(32, 56), (Rgb{52, 110, 244}));
}

TEST_F(WindowDrawTest, BoxesSmallerThanTwoCornersDrawNothing) {
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        // 10 wide, two short of the 12 that two corners take; the height of 26 would be enough.
        app_->DrawSubBox(g, 10, 10, 2 * kCorner - 2, 26);
        // The last two arguments are the right and bottom edges, not a size: the box is 40 wide
        // but only 21 - 10 = 11 high, one short.
        app_->DrawBoxOrignal(g, 100, 10, 140, 10 + 2 * kCorner - 1);
        app_->DrawBox(g, 100, 100, 40, 30);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  ASSERT_FALSE(frame.rgba.empty());
  // Both probes lie on the left edge that the refused box would have had, so black shows that not
  // even a border was drawn.
  EXPECT_EQ(frame.At(10, 20), pixel_test::kBlack);
  EXPECT_EQ(frame.At(100, 15), pixel_test::kBlack);
  // The 40 × 30 box is large enough. Halfway down its height the probes meet two edge columns and
  // then, at x = 120, the filling.
  EXPECT_EQ(frame.At(100, 115), (Rgb{191, 172, 147}));
  EXPECT_EQ(frame.At(101, 115), (Rgb{241, 232, 216}));
  EXPECT_EQ(frame.At(120, 115), (Rgb{246, 247, 243}));
}

TEST_F(WindowDrawTest, AWindowWithoutSizeDrawsNothingAndAnswersZeros) {
  std::optional<std::string> missing;
  Array<int32_t> bar;
  pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        bar = app_->DrawWindowBase(g, 0, 40, 0, 0, String(), 0, false, 240, 280, false).Clone();
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  // The OR is zero only if all three values are, negative ones included.
  EXPECT_EQ(bar[0] | bar[1] | bar[2], 0);
}

TEST(ContainRect, TheOverlapIsNeverNegative) {
  struct Case {
    std::array<int32_t, 8> in;
    std::array<int32_t, 4> out;
  };
  // Inputs are two rectangles as x, y, width, height. The result starts at the larger left and
  // top, even when nothing overlaps: in the second case the span runs from 20 to min(10, 25) = 10,
  // and its width of -10 becomes 0 while x stays 20.
  const Case cases[] = {
      {{0, 0, 10, 10, 5, 5, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10, 20, 0, 5, 5}, {20, 0, 0, 5}},
      {{0, 0, 10, 10, 0, 30, 5, 5}, {0, 30, 5, 0}},
      {{2, 3, 100, 100, 10, 10, 5, 5}, {10, 10, 5, 5}},
  };
  Ptr<AppData> app = table_support::App();
  for (const Case& c : cases) {
    const auto& i = c.in;
    Array<int32_t> r = app->GetContainRect(i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
    EXPECT_EQ((std::array<int32_t, 4>{r[0], r[1], r[2], r[3]}), c.out);
  }
}

}  // namespace
