// Real pixels: the screen context draws in the GUI pass of the headless loop and the test reads
// the screen back. Shapes, clips, render and blend modes, transforms, images and texts.
//
// Drawing needs the canvas, fonts, materials and images; until those are built the tests report
// themselves skipped, naming what is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "host/text/font.h"
#include "library/core/exception.h"
#include "library/platform/display_metrics.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/counting_new.h"
#include "tests/support/fresh_process.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"

namespace selka::tessel::ui {
namespace {

using G = Graphics;
using pixel_test::Draw;
using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::kHeight;
using pixel_test::kWidth;
using pixel_test::Rgb;

#define DRAW_OR_SKIP(frame, body)                    \
  std::optional<std::string> missing;                \
  const Frame frame = Draw(body, missing);           \
  if (missing) GTEST_SKIP() << "needs " << *missing; \
  const Frame* f = &frame

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(GraphicsPixels, ShapesCoverTheirUnits) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->FillRect(10, 10, 20, 10, G::RED);
    g->DrawRect(40, 10, 5, 3, G::LIME);
    g->DrawLine(0, 40, 30, 40, 3, G::BLUE);
    g->FillTriangle(100, 10, 140, 10, 100, 50, G::WHITE);
    g->FillArc(160, 10, 40, 40, 0, 90, G::RED);
  });
  EXPECT_EQ(f->At(10, 10), kRed);
  EXPECT_EQ(f->At(29, 19), kRed);
  EXPECT_EQ(f->At(30, 20), kBlack);
  // The outline covers x 40 to 45 and y 10 to 13 inclusive, with a hole inside.
  EXPECT_EQ(f->At(40, 10), kGreen);
  EXPECT_EQ(f->At(45, 13), kGreen);
  EXPECT_EQ(f->At(42, 11), kBlack);
  EXPECT_EQ(f->At(46, 14), kBlack);
  // A line three units wide lies two units above and one below.
  EXPECT_EQ(f->At(15, 38), kBlue);
  EXPECT_EQ(f->At(15, 40), kBlue);
  EXPECT_EQ(f->At(15, 41), kBlack);
  EXPECT_EQ(f->At(105, 15), (Rgb{255, 255, 255}));
  EXPECT_EQ(f->At(135, 45), kBlack);
  // A quarter from three o'clock counter-clockwise is the top-right quarter.
  EXPECT_EQ(f->At(190, 20), kRed);
  EXPECT_EQ(f->At(170, 20), kBlack);
  EXPECT_EQ(f->At(190, 40), kBlack);
}

TEST(GraphicsPixels, ClipsLimitDrawing) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->PushClip(20, 20, 30, 30);
    g->FillRect(0, 0, 100, 100, G::RED);
    g->ClipRect(40, 40, 100, 100, true);
    g->FillRect(0, 0, 100, 100, G::BLUE);
    g->PopClip();
    g->PopClip();
    g->FillRect(200, 200, 10, 10, G::LIME);
  });
  EXPECT_EQ(f->At(19, 25), kBlack);
  EXPECT_EQ(f->At(25, 25), kRed);
  EXPECT_EQ(f->At(45, 45), kBlue);
  EXPECT_EQ(f->At(55, 55), kBlack);
  EXPECT_EQ(f->At(205, 205), kGreen);
}

// The depth and stencil clears of a batched block (at each flush and at each clip change) keep
// the colours drawn so far, and the stencil they leave holds only the new clip.
TEST(GraphicsPixels, ABatchedBlockKeepsItsColoursThroughItsClears) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->BeginGLRender(true);
    g->FillRect(0, 0, 100, 100, G::RED);
    g->FlushGLRender(false);
    g->FillRect(50, 50, 100, 100, G::BLUE);
    g->PushClip(120, 120, 40, 40);
    g->FillRect(100, 100, 100, 100, G::LIME);
    g->PopClip();
    g->EndGLRender(false);
  });
  EXPECT_EQ(f->At(10, 10), kRed);
  EXPECT_EQ(f->At(60, 60), kBlue);
  EXPECT_EQ(f->At(110, 110), kBlue);
  EXPECT_EQ(f->At(130, 130), kGreen);
  EXPECT_EQ(f->At(170, 170), kBlack);
}

TEST(GraphicsPixels, RenderAndBlendModes) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->FillRect(0, 0, 240, 40, G::GRAY);
    g->SetRenderMode(G::OP_ADD, 128, 127);
    g->FillRect(0, 0, 40, 40, G::RED);
    g->SetRenderMode(G::OP_ADD, 128, 255);
    g->FillRect(50, 0, 40, 40, G::RED);
    g->SetRenderMode(G::OP_SUB, 64, 255);
    g->FillRect(100, 0, 40, 40, G::WHITE);
    g->SetRenderMode(G::OP_ADD, 200, 100);
    g->FillRect(150, 0, 40, 40, G::BLUE);
    g->SetRenderMode();
    g->SetBlendMode(G::BLEND_COLOR, 255, 0, 0, 128);
    g->FillRect(0, 50, 40, 40, G::WHITE);
    g->SetBlendMode(G::BLEND_NONE, 0);
  });
  auto near = [](Rgb a, Rgb b) {
    for (int i = 0; i < 3; ++i) {
      if (std::abs(a[i] - b[i]) > 3) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(f->At(20, 20), {192, 64, 64}));    // half red over grey
  EXPECT_TRUE(near(f->At(70, 20), {255, 128, 128}));  // grey plus half red
  EXPECT_TRUE(near(f->At(120, 20), {64, 64, 64}));    // grey less a quarter
  // Dimmed to 100/255 (128 → 50), then 200/255 of blue added (50 + 200 = 250).
  EXPECT_TRUE(near(f->At(170, 20), {50, 50, 250}));
  EXPECT_TRUE(near(f->At(20, 70), {255, 127, 127}));  // white tinted half toward red
}

TEST(GraphicsPixels, MatricesActAroundTheDrawnObject) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->PushMatrix(Matrix::RotateTemporary(90, 0, 0));
    g->FillRect(100, 50, 20, 10, G::RED);
    g->PopMatrix();
    g->Scale(200);
    g->SetOrigin(5, 5);
    g->FillRect(50, 50, 5, 5, G::BLUE);
  });
  // The rectangle turned about its own corner at (100, 50): it now hangs left of it.
  EXPECT_EQ(f->At(95, 65), kRed);
  EXPECT_EQ(f->At(105, 55), kBlack);
  // ((50, 50) + origin) × 2 = (110, 110), ten pixels wide.
  EXPECT_EQ(f->At(111, 111), kBlue);
  EXPECT_EQ(f->At(121, 121), kBlack);
}

// A 4 × 4 picture: top row red, left column green, the rest blue.
Ref<Image> MakePicture() {
  return test_support::PaintedPicture(4, 4, [](int32_t x, int32_t y) {
    return y == 0 ? EngineColor{1, 0, 0, 1}
                  : (x == 0 ? EngineColor{0, 1, 0, 1} : EngineColor{0, 0, 1, 1});
  });
}

TEST(GraphicsPixels, ImagesWholeCutScaledAndFlipped) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    const Ref<Image> picture = MakePicture();
    G::SetImageExpand(0);
    g->DrawScaledImage(picture, 0, 0, 40, 40, 0, 0, 4, 4);
    g->DrawScaledImage(picture, 50, 0, 40, 20, 0, 0, 4, 2);  // the top half, stretched
    g->SetFlipMode(G::FLIP_HORIZONTAL);
    // Mirrored about the middle of a 4-unit rectangle at the destination's corner.
    g->DrawScaledImage(picture, 136, 0, 4, 4, 0, 0, 4, 4);
    g->SetFlipMode(G::FLIP_VERTICAL);
    g->DrawScaledImage(picture, 150, 0, 4, 4, 0, 0, 4, 4);
    g->SetFlipMode(G::FLIP_NONE);
    g->DrawImage(picture, 200, 0);
    G::SetImageExpand(0.24f);
  });
  EXPECT_EQ(f->At(20, 5), kRed);
  EXPECT_EQ(f->At(5, 20), kGreen);
  EXPECT_EQ(f->At(20, 20), kBlue);
  EXPECT_EQ(f->At(70, 5), kRed);
  EXPECT_EQ(f->At(55, 15), kGreen);
  EXPECT_EQ(f->At(70, 25), kBlack);
  EXPECT_EQ(f->At(139, 2), kGreen);  // the left column now on the right
  EXPECT_EQ(f->At(152, 3), kRed);    // the top row now at the bottom
  EXPECT_EQ(f->At(201, 0), kRed);
  EXPECT_EQ(f->At(203, 3), kBlue);
}

TEST(GraphicsPixels, TextIsDrawnInsideItsClip) {
  DRAW_OR_SKIP(drawn, [](Ptr<Graphics> g) {
    g->DrawString(u"MMMM", 10, 10, G::ANCHOR_TOP_LEFT, G::WHITE);
    g->PushClip(0, 100, 20, 40);
    g->DrawString(u"MMMMMMMM", 0, 100, G::ANCHOR_TOP_LEFT, G::WHITE);
    g->PopClip();
  });
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += f->At(x, y)[0] > 128;
    }
    return count;
  };
  EXPECT_GT(lit(10, 10, 80, 40), 20);
  EXPECT_GT(lit(0, 100, 20, 140), 5);
  EXPECT_EQ(lit(21, 100, 120, 140), 0);
}

// The rasterised glyphs are kept for the process's life, so the glyphs drawn for the first time
// here are drawn in a process of its own.
TEST(GraphicsPixels, TextDrawnAgainRasterisesNoGlyph) {
  test_support::ExpectInAFreshProcess([] {
    int64_t again = -1, fresh = -1;
    DRAW_OR_SKIP(drawn, [&](Ptr<Graphics> g) {
      g->DrawString(u"Tide 42", 10, 10, G::ANCHOR_TOP_LEFT, G::WHITE);
      g->DrawString(u"42 Tide", 10, 60, G::ANCHOR_TOP_LEFT, G::WHITE);
      int64_t before = host::text::RasterisedGlyphCount();
      g->DrawString(u"Tide 42", 10, 10, G::ANCHOR_TOP_LEFT, G::WHITE);
      g->DrawString(u"42 Tide", 30, 80, G::ANCHOR_TOP_LEFT, G::WHITE);  // moved by whole pixels
      again = host::text::RasterisedGlyphCount() - before;
      before = host::text::RasterisedGlyphCount();
      g->DrawString(u"Qz", 10, 110, G::ANCHOR_TOP_LEFT, G::WHITE);
      fresh = host::text::RasterisedGlyphCount() - before;
    });
    (void)f;
    EXPECT_EQ(again, 0);
    EXPECT_EQ(fresh, 2);
  });
}

// What is drawn later lies over what was drawn before: a sprite, a text over it, a see-through fill
// over the text's middle and a sprite over its end, read back in thirds of the text. On the screen
// context directly, and in a batched block that begins a block of its own wherever the order
// across materials matters, as its callers do.
TEST(GraphicsPixels, LaterDrawsLieOverEarlierOnes) {
  const String text = u"MMMMMMMMMMMM";
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "direct");
    auto begin = [&](Ptr<Graphics> g) {
      if (batched) g->BeginGLRender(true);
    };
    auto end = [&](Ptr<Graphics> g) {
      if (batched) g->EndGLRender(false);
    };
    float w = 0;
    DRAW_OR_SKIP(drawn, [&](Ptr<Graphics> g) {
      const Ref<Image> picture = MakePicture();
      G::SetImageExpand(0);
      w = g->StringWidthF(text);
      begin(g);
      g->DrawScaledImage(picture, 0, 0, 240, 80, 1, 1, 3, 3);
      g->DrawString(text, 10, 20, G::ANCHOR_TOP_LEFT, G::WHITE);
      begin(g);
      g->SetRenderMode(G::OP_ADD, 128, 127);
      g->FillRect(10 + w / 3, 0, w / 3, 80, G::BLACK);
      g->SetRenderMode();
      begin(g);
      g->DrawScaledImage(picture, 10 + 2 * w / 3, 0, w / 3 + 10, 80, 0, 1, 1, 3);
      for (int i = 0; i < 3; ++i) end(g);
      G::SetImageExpand(0.24f);
    });
    ASSERT_GT(w, 90);
    auto count = [&](float x0, float x1, const std::function<bool(Rgb)>& kind) {
      int n = 0;
      for (int y = 0; y < 80; ++y) {
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) n += kind(f->At(x, y));
      }
      return n;
    };
    auto white = [](Rgb p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    auto dimmedInk = [](Rgb p) { return p[0] > 100 && p[0] < 150 && p[1] > 100 && p[1] < 150; };
    const float third = w / 3;
    EXPECT_GT(count(10, 8 + third, white), 10) << "the text over the first sprite";
    EXPECT_EQ(count(12 + third, 8 + 2 * third, white), 0) << "the fill over the text";
    EXPECT_GT(count(12 + third, 8 + 2 * third, dimmedInk), 10) << "the text under the fill";
    EXPECT_EQ(count(12 + 2 * third, 10 + w, [](Rgb p) { return p != kGreen; }), 0)
        << "the last sprite over the text";
  }
}

TEST(GraphicsPixels, WarmDrawingOfImagesAndShapesAllocatesNothing) {
  int64_t counted = -1;
  DRAW_OR_SKIP(drawn, [&](Ptr<Graphics> g) {
    const Ref<Image> picture = MakePicture();
    auto scene = [&] {
      g->FillRect(10, 10, 20, 10, G::RED);
      g->DrawRect(40, 10, 5, 3, G::LIME);
      g->DrawLine(0, 40, 30, 60, 3, G::BLUE);
      g->FillArc(160, 10, 40, 40, 0, 270, G::RED);
      g->PushClip(0, 0, 200, 200);
      g->DrawScaledImage(picture, 0, 100, 40, 40, 0, 0, 4, 4);
      g->PushRenderMode(G::OP_ADD, 128, 127);
      g->DrawImage(picture, 50, 100);
      g->PopRenderMode();
      g->PopClip();
    };
    scene();
    scene();
    const counting_new::Counter counter;
    scene();
    counted = counter.Count();
  });
  (void)f;
  EXPECT_EQ(counted, 0);
}

}  // namespace
}  // namespace selka::tessel::ui
