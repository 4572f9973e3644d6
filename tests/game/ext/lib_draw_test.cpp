// The helper library's fills, gauges and strips on real pixels, and the arithmetic of clips and
// colours behind them.

#include <gtest/gtest.h>

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"

using marrowtide::ext::util::Lib;
using marrowtide::main::AppData;
using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t SEB_GAUGE = 1;
constexpr int32_t SEB_STRIP = 2;
constexpr int32_t SEB_ONE_LAYER = 3;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// A picture in bands eight rows high: red, green, red, green, blue, red.
Ref<selka::tessel::ui::Image> MakePicture() {
  using selka::tessel::ui::EngineColor;
  constexpr int kW = 64;
  constexpr int kH = 48;
  return test_support::PaintedPicture(kW, kH, [](int32_t, int32_t y) {
    const EngineColor bands[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1},
                                 {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    return bands[y / 8];
  });
}

// A gauge: a 40 × 6 red frame under a 20 × 4 green filling one pixel in.
Ref<Seb> GaugeSheet() {
  media_test::SheetBytes b;
  b.Version1(2, 1);
  b.S16(1).Textured(0, 0, 0, 0, 0, 0, 40, 6);
  b.S16(1).Textured(0, 0, 1, 1, 0, 8, 20, 4);
  return New<Seb>(b.Signed());
}

// A strip: a red left cap 3 wide, a green middle 4 wide and a blue right cap 2 wide.
Ref<Seb> StripSheet() {
  media_test::SheetBytes b;
  b.Version1(1, 3).S16(3);
  b.Textured(0, 0, 0, 0, 0, 16, 3, 5);
  b.Textured(1, 0, 0, 0, 0, 24, 4, 5);
  b.Textured(2, 0, 0, 0, 0, 32, 2, 5);
  return New<Seb>(b.Signed());
}

Ref<Seb> OneLayerSheet() {
  media_test::SheetBytes b;
  b.Version1(1, 1).S16(1).Textured(0, 0, 0, 0, 0, 40, 10, 3);
  return New<Seb>(b.Signed());
}

class LibDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ptr<AppData> app = AppData::CreateForTools();
    Lib::Setup(app);
    res_ = New<ResourceManager>();
    res_->seb = Array<Ref<Seb>>::Of({nullptr, GaugeSheet(), StripSheet(), OneLayerSheet()});
  }
  // Draws with the test picture, without edge expansion.
  Frame Draw(std::function<void(Ptr<Graphics>)> draw) {
    return pixel_test::Draw(
        [&](Ptr<Graphics> g) {
          res_->img = Array<Ref<selka::tessel::ui::Image>>::Of({MakePicture()});
          const float expand = Graphics::GetImageExpand();
          Graphics::SetImageExpand(0);
          draw(g);
          Graphics::SetImageExpand(expand);
        },
        missing_);
  }

  Ref<ResourceManager> res_;
  std::optional<std::string> missing_;
};

#define SKIP_IF_MISSING() \
  if (missing_) GTEST_SKIP() << "needs " << *missing_

TEST(LibColours, ClipsAndColoursAreWorkedOutInGameUnits) {
  Array<int32_t> left = Lib::ClipArea(0, 0, 240, 280, -10, 0, 20, 10);
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(left[1], 0);
  EXPECT_EQ(left[2], 10);
  EXPECT_EQ(left[3], 10);
  EXPECT_TRUE(Lib::ClipArea(0, 0, 240, 280, 250, 0, 10, 10).IsNull());
  Array<int32_t> corner = Lib::ClipArea(10, 10, 30, 30, 30, 35, 20, 20);
  EXPECT_TRUE(corner == left);
  EXPECT_EQ(corner[2], 10);
  EXPECT_EQ(corner[3], 5);

  EXPECT_EQ(Lib::GetColorOfRGB(300, -5, 128), 0xFF0080);
  Array<int32_t> half = Lib::GetGradationColor(0x000000, 0xFF8000, 50);
  EXPECT_EQ(half[0], 127);
  EXPECT_EQ(half[1], 64);
  EXPECT_EQ(half[2], 0);
}

TEST_F(LibDrawTest, GaugesFillToTheirRatio) {
  const Frame f = Draw([&](Ptr<Graphics> g) {
    Lib::DrawMater(g, res_, SEB_GAUGE, 10, 10, 50);
    Lib::DrawMater(g, res_, SEB_GAUGE, 10, 20, 150);
    Lib::DrawMater(g, res_, SEB_GAUGE, 10, 30, -5);
    Lib::DrawMaterReverse(g, res_, SEB_GAUGE, 10, 40, 50);
    Lib::DrawMater(g, res_, SEB_ONE_LAYER, 10, 50, 100);
  });
  SKIP_IF_MISSING();
  ASSERT_FALSE(f.rgba.empty());
  // Half of 20 pixels of filling, from the left.
  EXPECT_EQ(f.At(11, 11), kGreen);
  EXPECT_EQ(f.At(20, 11), kGreen);
  EXPECT_EQ(f.At(21, 11), kRed);
  // A ratio above 100 fills it all; one below 0 shows only the frame.
  EXPECT_EQ(f.At(30, 21), kGreen);
  EXPECT_EQ(f.At(31, 21), kRed);
  EXPECT_EQ(f.At(11, 31), kRed);
  // Reversed: the filling ends at the filling's right edge.
  EXPECT_EQ(f.At(20, 41), kRed);
  EXPECT_EQ(f.At(21, 41), kGreen);
  EXPECT_EQ(f.At(30, 41), kGreen);
  EXPECT_EQ(f.At(31, 41), kRed);
  // A sheet of one layer has only its frame.
  EXPECT_EQ(f.At(10, 50), kRed);
}

TEST_F(LibDrawTest, StripsStretchRepeatAndDash) {
  const Frame f = Draw([&](Ptr<Graphics> g) {
    // 3 + 10 + 2: the middle twice whole and once cut to 2.
    Lib::DrawWide(g, res_, SEB_STRIP, 10, 10, 15);
    // Narrower than the caps: the caps side by side.
    Lib::DrawWide(g, res_, SEB_STRIP, 10, 20, 3);
    // Centred on x: the drawn width is 15.
    Lib::DrawWide(g, res_, SEB_STRIP, 100, 30, 15, Graphics::ANCHOR_CENTER);
    Lib::DrawRepeat(g, res_, SEB_ONE_LAYER, 10, 40, 25);
    g->SetColor(Graphics::WHITE);
    Lib::DrawBrokenLine(g, 10, 50, 5, 2);
  });
  SKIP_IF_MISSING();
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(12, 10), kRed);
  EXPECT_EQ(f.At(13, 10), kGreen);
  EXPECT_EQ(f.At(22, 10), kGreen);
  EXPECT_EQ(f.At(23, 10), kBlue);
  EXPECT_EQ(f.At(24, 10), kBlue);
  EXPECT_EQ(f.At(25, 10), kBlack);
  EXPECT_EQ(f.At(12, 20), kRed);
  EXPECT_EQ(f.At(13, 20), kBlue);
  EXPECT_EQ(f.At(15, 20), kBlack);
  EXPECT_EQ(f.At(93, 30), kRed);
  EXPECT_EQ(f.At(92, 30), kBlack);
  EXPECT_EQ(f.At(107, 30), kBlue);
  // 10, 10 and 5 pixels.
  EXPECT_EQ(f.At(34, 40), kRed);
  EXPECT_EQ(f.At(35, 40), kBlack);
  // Dashes of 2 and gaps of 2 while some of the 5 remain.
  const Rgb white{255, 255, 255};
  EXPECT_EQ(f.At(11, 50), white);
  EXPECT_EQ(f.At(12, 50), kBlack);
  EXPECT_EQ(f.At(14, 50), white);
  EXPECT_EQ(f.At(15, 50), white);
  EXPECT_EQ(f.At(16, 50), kBlack);
}

TEST_F(LibDrawTest, CornerColoursBlendAndTranslucencyIsForced) {
  int32_t opAfterZero = -1;
  int32_t srcAfterLarge = -1;
  const Frame f = Draw([&](Ptr<Graphics> g) {
    Lib::FillGradationRectU(g, 10, 10, 101, 10, 0x000000, 0xFF0000, 4);
    // Only half of the gradient is visible, but all of its colours are.
    g->PushClip(10, 30, 50, 10);
    Lib::FillHorizontalRect(g, -40, 30, 100, 10, Graphics::BLACK,
                            Graphics::GetColorOfRGB(0, 0, 255));
    g->PopClip();
    // Forced: drawn whatever the quality setting.
    g->FillRect(10, 50, 20, 10, Graphics::GetColorOfRGB(0, 0, 255));
    Lib::FillAlpha(g, true, 0xFF0000, 10, 50, 20, 10, 128);
    Lib::SetAlpha(g, 100);
    Lib::SetAlpha(g, 0);
    opAfterZero = g->GetRenderModeOperator();
    Lib::SetAlpha(g, 400);
    srcAfterLarge = g->GetRenderModeSrcRatio();
    Lib::ClearAlpha(g);
  });
  SKIP_IF_MISSING();
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_LT(f.At(11, 15)[0], 10);
  EXPECT_NEAR(f.At(60, 15)[0], 127, 6);
  EXPECT_GT(f.At(109, 15)[0], 245);
  EXPECT_LT(f.At(11, 35)[2], 10);
  EXPECT_GT(f.At(58, 35)[2], 245);
  EXPECT_EQ(f.At(60, 35), kBlack);
  const Rgb mixed = f.At(15, 55);
  EXPECT_NEAR(mixed[0], 128, 4);
  EXPECT_NEAR(mixed[2], 127, 4);
  EXPECT_EQ(opAfterZero, Graphics::OP_ADD);
  EXPECT_EQ(srcAfterLarge, 255);
}

}  // namespace
