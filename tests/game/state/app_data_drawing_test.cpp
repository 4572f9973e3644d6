// The game object's sprite variants, strips, digits, meters, gauges and icons on real pixels,
// drawn from small stand-in sheets over a picture of four coloured columns.

#include <gtest/gtest.h>

#include <array>

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"
#include "tests/support/plain_sheet.h"

using marrowtide::main::AppData;
using marrowtide::main::ResCom;
using marrowtide::main::ResGame;
using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
// The picture: columns 16 wide, red, green, blue and white, 64 high.
constexpr int kColumn = 16;
constexpr int kPictureW = 4 * kColumn;
constexpr int kPictureH = 64;

Ref<Image> ColumnPicture() {
  using selka::tessel::ui::EngineColor;
  return test_support::PaintedPicture(kPictureW, kPictureH, [](int32_t x, int32_t) {
    const EngineColor columns[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    return columns[x / kColumn];
  });
}

// A one-layer sheet of `frames` frames, frame f showing a w × h cell from u = uOf(f).
template <typename UOf>
Ref<Seb> Sheet(Ptr<ResourceManager> res, int32_t frames, int32_t w, int32_t h, UOf uOf) {
  return test_support::PlainSheet(res, frames, w, h, uOf);
}

// Digit frames 6 × 8, frame f coloured by column f mod 4.
Ref<Seb> DigitSheet(Ptr<ResourceManager> res, int32_t frames) {
  return Sheet(res, frames, 6, 8, [](int32_t f) { return (f % 4) * kColumn; });
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    picture_ = ColumnPicture();
    for (Ref<ResourceManager>* set : {&app_->resCom_, &app_->resGame_}) {
      *set = New<ResourceManager>();
      (*set)->seb = Array<Ref<Seb>>(100);
      (*set)->img = Array<Ref<Image>>::Of({picture_});
    }
    com_ = app_->resCom_;
  }
  void TearDown() override {
    app_->resCom_ = nullptr;
    app_->resGame_ = nullptr;
    Collect();
  }
  Frame Draw(std::function<void(Ptr<Graphics>)> draw) {
    std::optional<std::string> missing;
    Frame frame = pixel_test::Draw(std::move(draw), missing);
    if (missing) ADD_FAILURE() << "reached " << *missing;
    return frame;
  }
  Ref<AppData> app_;
  Ref<Image> picture_;
  Ref<ResourceManager> com_;
};

TEST(Clamp, TheLowerBoundWinsOverAnInvertedRange) {
  const std::array<std::array<int32_t, 4>, 5> cases = {
      {{5, 10, 0, 10}, {5, 0, 10, 5}, {-1, 0, 10, 0}, {20, 0, 10, 10}, {0, 0, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(AppData::Clamp(c[0], c[1], c[2]), c[3]) << c[0];
}

TEST(ParamRank, TheRankIsTheFirstThresholdAboveTheValue) {
  EXPECT_EQ(AppData::GetParamRank(AppData::PARAM_HP, 84), 0);
  EXPECT_EQ(AppData::GetParamRank(AppData::PARAM_HP, 85), 1);
  EXPECT_EQ(AppData::GetParamRank(AppData::PARAM_SPD, 300), 6);
}

// A 40-wide sprite cut to half its width draws its left 20 pixels; stretched to a gauge's
// 60 it covers all 60, and a size of 0 draws nothing.
TEST_F(DrawingTest, CutOrStretchFollowsThePerMilleSizes) {
  Ref<Seb> seb = Sheet(com_, 1, 40, 8, [](int32_t) { return 0; });
  std::array<int32_t, 4> half{}, none{};
  Frame f = Draw([&](Ptr<Graphics> g) {
    Array<int32_t> r = app_->DrawSeb(g, 10, 10, seb, com_->img, 0, 500, 1000);
    half = {r[0], r[1], r[2], r[3]};
    app_->DrawSeb(g, 10, 30, seb, com_->img, 0, 1000, 1000, 60, -1);
    r = app_->DrawSeb(g, 10, 50, seb, com_->img, 0, 0, 1000);
    none = {r[0], r[1], r[2], r[3]};
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(half, (std::array<int32_t, 4>{10, 10, 20, 8}));
  EXPECT_EQ(f.At(25, 12), kRed);
  EXPECT_EQ(f.At(29, 12), kGreen);
  EXPECT_EQ(f.At(30, 12), kBlack);
  // Stretched over 60 pixels, the whole 40-pixel cell shows.
  EXPECT_NE(f.At(69, 32), kBlack);
  EXPECT_EQ(f.At(70, 32), kBlack);
  EXPECT_EQ(none, (std::array<int32_t, 4>{10, 50, 0, 0}));
  EXPECT_EQ(f.At(10, 52), kBlack);
}

// Shifted cells: the next cell to the right, unless it would reach the picture's edge.
TEST_F(DrawingTest, AShiftedCellFallsBackToItsOwnAtThePicturesEdge) {
  Ref<Seb> seb = Sheet(com_, 1, kColumn, 8, [](int32_t) { return 2 * kColumn; });
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawSebU(g, 0, 0, seb, com_->img, 0, -1);      // green
    app_->DrawSebU(g, 0, 20, seb, com_->img, 0, 0, 1);   // white would reach the edge: blue
    app_->DrawSebU(g, 0, 40, seb, com_->img, 0, 0, -2);  // red
    app_->DrawSebReverse(g, 100, 60, seb, 0, com_->img);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(4, 4), kGreen);
  EXPECT_EQ(f.At(4, 24), kBlue);
  EXPECT_EQ(f.At(4, 44), kRed);
  // Mirrored placement: the cell ends at x.
  EXPECT_EQ(f.At(99, 62), kBlue);
  EXPECT_EQ(f.At(100, 62), kBlack);
  EXPECT_EQ(f.At(84, 62), kBlue);
}

// A 32-wide tile from x 0 starts two copies to the left; scrolled by 40 it starts at −56.
TEST_F(DrawingTest, StripsCoverTheirAreaAndScroll) {
  constexpr int32_t kTile = 3;
  com_->seb[kTile] = Sheet(com_, 1, 32, 8, [](int32_t) { return 0; });
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawRepeat(g, com_, kTile, 0, 0, 0);
    app_->DrawRepeat(g, com_, kTile, 0, 0, 20, -1, 240, 40);
    app_->DrawLong(g, com_, kTile, 0, -1, 0, 40, 70);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(0, 4), kRed);
  EXPECT_EQ(f.At(239, 4), kRed);
  // Scrolled by 40 the copies start at -56 + 2 × 32 = 8, the one before it ending at 7.
  EXPECT_EQ(f.At(7, 24), kGreen);
  EXPECT_EQ(f.At(8, 24), kRed);
  EXPECT_EQ(f.At(239, 24), kRed);
  // DrawLong: copies at 0, 32, 64 for a width of 70, so it ends at 96.
  EXPECT_EQ(f.At(95, 44), kGreen);
  EXPECT_EQ(f.At(96, 44), kBlack);
}

// A sheet without width would never end a strip; a scale that rounds a copy to nothing would
// divide by zero. Both draw nothing.
TEST_F(DrawingTest, StripsOfNoWidthDrawNothing) {
  constexpr int32_t kEmpty = 4;
  constexpr int32_t kTile = 5;
  com_->seb[kEmpty] = Sheet(com_, 1, 0, 0, [](int32_t) { return 0; });
  com_->seb[kTile] = Sheet(com_, 1, 32, 8, [](int32_t) { return 0; });
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawLong(g, com_, kEmpty, 0, -1, 0, 0, 240);
    app_->DrawScaleRepeat(g, com_, kTile, 0, -1, 0, 20, 240, 0, 0.01F, 1.0F);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(0, 22), kBlack);
  EXPECT_EQ(f.At(120, 22), kBlack);
}

// Right-anchored 1234 with 6-pixel glyphs and padding 1 spans 27 pixels ending at x; a header
// of L and v draws frames 28 and 70; a minus sign needs a sheet of more than 45 frames.
TEST_F(DrawingTest, SpriteNumbersPlaceTheirDigitsSignAndHeader) {
  constexpr int32_t kWide = 30;
  constexpr int32_t kNarrow = 37;
  com_->seb[kWide] = DigitSheet(com_, 71);
  com_->seb[kNarrow] = DigitSheet(com_, 12);
  int32_t width = 0;
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawNumImage(g, kWide, 1234, 100, 0, 1, Graphics::ANCHOR_RIGHT);
    app_->DrawNumImage(g, kWide, -7, 10, 20);
    app_->DrawNumImage(g, kNarrow, -7, 10, 40);
    app_->DrawNumImage(g, kWide, u"Lv", 0, String(u""), 10, 60);
    width = app_->DrawNumImage(g, kWide, String(u"1 2"), 10, 80);
  });
  ASSERT_FALSE(f.rgba.empty());
  // Digits 1 2 3 4 are columns 1 2 3 0: green, blue, white, red, 7 pixels apart from x 73.
  EXPECT_EQ(f.At(72, 4), kBlack);
  EXPECT_EQ(f.At(73, 4), kGreen);
  EXPECT_EQ(f.At(79, 4), kBlack);
  EXPECT_EQ(f.At(80, 4), kBlue);
  EXPECT_EQ(f.At(87, 4), kWhite);
  EXPECT_EQ(f.At(99, 4), kRed);
  EXPECT_EQ(f.At(100, 4), kBlack);
  // −7: frame 45 (green), then 7 (white).
  EXPECT_EQ(f.At(10, 24), kGreen);
  EXPECT_EQ(f.At(16, 24), kWhite);
  // Without a sign frame the 7 takes the sign's place.
  EXPECT_EQ(f.At(10, 44), kWhite);
  EXPECT_EQ(f.At(16, 44), kBlack);
  // "Lv0": frames 28 (red), 70 (blue), 0 (red).
  EXPECT_EQ(f.At(10, 64), kRed);
  EXPECT_EQ(f.At(16, 64), kBlue);
  EXPECT_EQ(f.At(22, 64), kRed);
  // A space advances without drawing.
  EXPECT_EQ(width, 18);
  EXPECT_EQ(f.At(10, 84), kGreen);
  EXPECT_EQ(f.At(16, 84), kBlack);
  EXPECT_EQ(f.At(22, 84), kBlue);
}

// In reverse, frame 0 shows only the last character; frame 2 with interval 2 the last two.
TEST_F(DrawingTest, BouncingNumbersAppearFromTheRight) {
  constexpr int32_t kDigits = 30;
  com_->seb[kDigits] = DigitSheet(com_, 12);
  const Array<int32_t> table = Array<int32_t>::Of({0, 3, 5});
  Frame f = Draw([&](Ptr<Graphics> g) {
    AppData::DrawNumAnime(g, u"123", kDigits, 10, 20, 0, Graphics::ANCHOR_LEFT, table, 0, true, 2);
    AppData::DrawNumAnime(g, u"123", kDigits, 10, 40, 0, Graphics::ANCHOR_LEFT, table, 2, true, 2);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(10, 22), kBlack);
  EXPECT_EQ(f.At(16, 22), kBlack);
  EXPECT_EQ(f.At(22, 22), kWhite);
  EXPECT_EQ(f.At(10, 42), kBlack);
  // The middle digit starts its bounce at frame 0 of the table, the last is lifted by 5.
  EXPECT_EQ(f.At(16, 42), kBlue);
  EXPECT_EQ(f.At(22, 36), kWhite);
  EXPECT_EQ(f.At(22, 44), kBlack);
}

// A meter whose maximum is below its column count has no unit of value, so all columns stay
// empty; otherwise each column holds max / scaleNum.
TEST_F(DrawingTest, MeterColumnsFillFromTheBottom) {
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawMeter(g, 10, 10, 3, 2, 4, false, Graphics::ANCHOR_LEFT);
    app_->DrawMeter(g, 10, 40, 5, 10, 5, false, Graphics::ANCHOR_LEFT);
  });
  ASSERT_FALSE(f.rgba.empty());
  const Rgb empty{32, 32, 32};
  const Rgb full{64, 255, 128};
  // Columns at left + 2 + 2k, from y 12 (base y − 2 + 4) for 4 pixels.
  EXPECT_EQ(f.At(12, 14), empty);
  EXPECT_EQ(f.At(18, 14), empty);
  // Value 5 of 10 over 5 columns: columns 0 and 1 full, column 2 half (2 of 4 pixels), 3 empty.
  EXPECT_EQ(f.At(12, 45), full);
  EXPECT_EQ(f.At(14, 42), full);
  EXPECT_EQ(f.At(16, 42), empty);
  EXPECT_EQ(f.At(16, 45), full);
  EXPECT_EQ(f.At(18, 45), empty);
}

// A gauge of width 60 with 4-pixel ends: max 0 leaves no fill; a value above max fills it all.
TEST_F(DrawingTest, GaugesFillTheirInnerWidth) {
  // Frames: left end (red), right end (red), middle (blue), fill (green).
  Ref<Seb> gauge = Sheet(com_, 4, 4, 6, [](int32_t f) {
    const int32_t columns[] = {0, 0, 2 * kColumn, kColumn};
    return columns[f];
  });
  Frame f = Draw([&](Ptr<Graphics> g) {
    app_->DrawGauge(g, 10, 10, 60, 5, 0, gauge);
    app_->DrawGauge(g, 10, 30, 60, 99, 10, gauge);
    app_->DrawGauge(g, 10, 50, 60, 5, 10, gauge);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(11, 12), kRed);
  EXPECT_EQ(f.At(40, 12), kBlue);
  EXPECT_EQ(f.At(68, 12), kRed);
  EXPECT_EQ(f.At(14, 32), kGreen);
  EXPECT_EQ(f.At(65, 32), kGreen);
  // Half of the inner 52: 26 green pixels from x 14.
  EXPECT_EQ(f.At(39, 52), kGreen);
  EXPECT_EQ(f.At(40, 52), kBlue);
}

// The shortcut cells are counted from the picture's corner; the level pictures stop at the last
// frame of their sheet.
TEST_F(DrawingTest, IconsTakeTheirCells) {
  com_->seb[ResCom::RESCOM_SEB_SHORTCUT_ICON] =
      Sheet(com_, 2, kColumn, 8, [](int32_t) { return 0; });
  app_->resGame_->seb[ResGame::RESGAME_SEB_ANALYZE_BOX] =
      Sheet(app_->resGame_, 10, 8, 8, [](int32_t f) { return (f % 4) * kColumn; });
  std::array<int32_t, 4> area{};
  Frame f = Draw([&](Ptr<Graphics> g) {
    Array<int32_t> r = app_->DrawShortcutIcon(g, AppData::SHORTCUT_EQUIP, 30, 10, false);
    area = {r[0], r[1], r[2], r[3]};
    app_->DrawAnalyzeBox(g, 10, 40, 40);
    app_->DrawAnalyzeBox(g, 30, 40, 6);
  });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(area, (std::array<int32_t, 4>{30, 10, kColumn, 8}));
  // Column 2 of the 16-wide cells: the blue column.
  EXPECT_EQ(f.At(34, 14), kBlue);
  // Level 40 on ten frames: frame 9 (green); level 6: frame 3 (white).
  EXPECT_EQ(f.At(12, 42), kGreen);
  EXPECT_EQ(f.At(32, 42), kWhite);
}

}  // namespace
