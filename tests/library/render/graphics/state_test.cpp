// The context's state: stacks and state records, clips, the coordinate chain, render and blend
// modes and the passes they decompose into.
//
// A context is bound to the canvas and its font when it is made; until those are built the
// tests that need one report themselves skipped, naming what is missing.

#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/media/font.h"
#include "library/render/geometry/matrix.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/target_graphics.h"

namespace selka::tessel::ui {
namespace {

using G = Graphics;

// A target context without an image: nothing it does reaches the screen or the GUI pass.
class GraphicsState : public graphics_test::TargetGraphicsTest {
 protected:
  static void ExpectRect(const std::array<float, 4>& r, std::array<float, 4> expected) {
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r[i], expected[i]) << "part " << i;
  }
};

TEST_F(GraphicsState, EndStateReturnsEveryStackToItsRecordedDepth) {
  g_->SetClip(1, 2, 3, 4);
  const int32_t size = g_->GetFont()->size_;
  g_->BeginState();
  g_->PushClip(10, 10, 10, 10);
  g_->PushClip(20, 20, 20, 20);
  g_->PushClip(30, 30, 30, 30);
  g_->PushFont(size + 4);
  g_->PushFont(size + 8);
  g_->PushRenderMode(G::OP_ADD, 128, 127);
  g_->PushOrigin(5, 5, false);
  g_->EndState();
  ExpectRect(g_->GetRenderRect(), {1, 2, 3, 4});
  EXPECT_EQ(g_->GetFont()->size_, size);
  EXPECT_EQ(g_->GetRenderModeOperator(), G::OP_REPL);
  EXPECT_FLOAT_EQ(g_->GetOriginFX(), 0);
  // Without a record, nothing happens.
  g_->EndState();
  ExpectRect(g_->GetRenderRect(), {1, 2, 3, 4});
}

TEST_F(GraphicsState, PushFontBySizeRestoresTheFontOnPop) {
  const int32_t size = g_->GetFont()->size_;
  g_->PushFont(size + 12);
  EXPECT_NE(g_->GetFont()->size_, size);
  g_->PopFont();
  EXPECT_EQ(g_->GetFont()->size_, size);
  g_->PopFont();  // an empty stack changes nothing
  EXPECT_EQ(g_->GetFont()->size_, size);
}

TEST_F(GraphicsState, ClipsAreKeptInTargetPixels) {
  g_->Scale(200);
  g_->SetOrigin(5, 5);
  g_->SetClip(10, 10, 20, 20);
  ExpectRect(g_->GetRenderRect(), {30, 30, 40, 40});

  // The saved rectangle comes back as it was, whatever the origin is now.
  g_->PushClip();
  g_->SetOrigin(50, 50);
  g_->SetClip(0, 0, 1, 1);
  g_->PopClip();
  ExpectRect(g_->GetRenderRect(), {30, 30, 40, 40});

  // Narrowing to a rectangle entirely outside leaves nothing to draw into.
  g_->SetOrigin(0, 0);
  g_->ClipRect(500, 500, 10, 10, true);
  EXPECT_FLOAT_EQ(g_->GetRenderRect()[2], 0);
  EXPECT_FLOAT_EQ(g_->GetRenderRect()[3], 0);
  g_->PopClip();
  ExpectRect(g_->GetRenderRect(), {30, 30, 40, 40});
}

TEST_F(GraphicsState, ClipRegionSnapsToWholePixels) {
  g_->SetClip(9.995f, -0.5f, 10, 10);
  EXPECT_EQ(g_->GetClipRegion()->left, 10);
  EXPECT_EQ(g_->GetClipRegion()->top, 0);
  EXPECT_EQ(g_->GetClipRegion()->right, 20);
  EXPECT_EQ(g_->GetClipRegion()->bottom, 9);
}

TEST_F(GraphicsState, ImageClipAndCullingStack) {
  EXPECT_EQ(g_->GetImageClip(), nullptr);
  g_->PushImageClip(0, 0, 50, std::numeric_limits<float>::quiet_NaN());
  ASSERT_NE(g_->GetImageClip(), nullptr);
  EXPECT_FLOAT_EQ((*g_->GetImageClip())[2], 50);
  g_->PopImageClip();
  EXPECT_EQ(g_->GetImageClip(), nullptr);

  g_->PushCulling(1, 2, 3, 4);
  EXPECT_FALSE(g_->GetCulling().IsEmpty());
  g_->PopCulling();  // the saved value was empty: the culling is cleared
  EXPECT_TRUE(g_->GetCulling().IsEmpty());
}

TEST_F(GraphicsState, WorldMatrixIsOriginScaleThenRenderRectangle) {
  g_->SetRenderRect(8, 4, 100, 100);
  g_->Scale(200);
  g_->SetOrigin(10, 20);
  const auto p = g_->GetTransPoint(1, 1);
  EXPECT_FLOAT_EQ(p[0], 30);
  EXPECT_FLOAT_EQ(p[1], 46);
}

TEST_F(GraphicsState, PushedMatricesActAroundTheDrawnPosition) {
  g_->PushMatrix(Matrix::RotateTemporary(90, 0, 0));
  float x = 100, y = 50;
  ASSERT_TRUE(g_->BeginRenderMatrix(x, y));
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 0);
  // (10, 0) turns to (0, 10) about the object's own corner at (100, 50).
  const auto p = g_->GetTransPoint(10, 0);
  EXPECT_NEAR(p[0], 100, 1e-4);
  EXPECT_NEAR(p[1], 60, 1e-4);
  g_->EndRenderMatrix();
  const auto q = g_->GetTransPoint(10, 0);
  EXPECT_NEAR(q[0], 0, 1e-4);
  EXPECT_NEAR(q[1], 10, 1e-4);

  // At (0, 0) nothing is folded in, and closing restores nothing.
  float zx = 0, zy = 0;
  EXPECT_TRUE(g_->BeginRenderMatrix(zx, zy));
  g_->EndRenderMatrix();
  EXPECT_NEAR(g_->GetTransPoint(10, 0)[1], 10, 1e-4);

  g_->PopMatrix();
  g_->PopMatrix();  // one too many: tolerated, the stack stays empty
  EXPECT_FALSE(g_->CheckLocalMatrix());
  float fx = 7, fy = 8;
  EXPECT_FALSE(g_->BeginRenderMatrix(fx, fy));
  EXPECT_FLOAT_EQ(fx, 7);
}

TEST_F(GraphicsState, StretchAreaSqueezesTheLayout) {
  int32_t x = 40, width = 80;
  g_->BeginStretchArea(x, width, 100);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(width, 100);
  ASSERT_TRUE(g_->IsStretchArea());
  EXPECT_FLOAT_EQ(G::GetStretchArea()->scale, 0.8f);
  EXPECT_NEAR(g_->GetTransPoint(0, 0)[0], 40, 1e-4);
  EXPECT_NEAR(g_->GetTransPoint(100, 0)[0], 120, 1e-4);
  g_->EndStretchArea();
  EXPECT_FALSE(g_->IsStretchArea());
  EXPECT_NEAR(g_->GetTransPoint(100, 0)[0], 100, 1e-4);

  // Wide enough: nothing changes.
  int32_t x2 = 40, width2 = 120;
  g_->BeginStretchArea(x2, width2, 100);
  EXPECT_EQ(x2, 40);
  EXPECT_FALSE(g_->IsStretchArea());
}

TEST_F(GraphicsState, GravityPointsMatchWithinOneUnit) {
  g_->AddGravityPoint(4, 6, 40, 60);
  const G::GravityPoint* p = g_->GetGravityPoint(5, 5);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->To.X, 40);
  EXPECT_EQ(g_->GetGravityPoint(5.5f, 5), nullptr);
  g_->AddGravityPoint(4.5f, 6, 0, 0);  // already there: kept as it was
  EXPECT_FLOAT_EQ(g_->GetGravityPoint(4, 6)->To.X, 40);
}

TEST_F(GraphicsState, RenderModesDecomposeIntoPasses) {
  struct Case {
    int32_t op, src, dst;
    int32_t storedDst;
    std::vector<std::array<int32_t, 2>> passes;  // colour ratio and alpha ratio of each pass
  };
  for (const Case& c : std::initializer_list<Case>{
           {G::OP_ADD, 128, 128, 127, {{255, 128}}},
           {G::OP_ADD, 255, 0, 0, {{255, 255}}},
           // Source and destination make 255: one pass, whose alpha factor of 0 draws nothing.
           {G::OP_ADD, 0, 255, 255, {{255, 0}}},
           {G::OP_SUB, 0, 100, 100, {{255, 155}}},
           {G::OP_ADD, 200, 100, 100, {{255, 155}, {255, 200}}},
           {G::OP_REPL, 128, 0, 0, {{128, 255}}},
           {G::OP_SUB, 100, 155, 155, {{255, 100}}},
       }) {
    g_->SetRenderMode(c.op, c.src, c.dst);
    EXPECT_EQ(g_->GetRenderModeDstRatio(), c.storedDst);
    const auto passes = g_->GetRenderPass();
    ASSERT_EQ(passes.size(), c.passes.size()) << c.op << " " << c.src << "/" << c.dst;
    for (size_t i = 0; i < passes.size(); ++i) {
      EXPECT_EQ(passes[i]->colorRatio_, c.passes[i][0]);
      EXPECT_EQ(passes[i]->alphaRatio_, c.passes[i][1]);
    }
  }
}

TEST_F(GraphicsState, BlendColourTintsShapesButNotTheDimmingPass) {
  g_->SetBlendMode(G::BLEND_COLOR, 255, 0, 0, 128);
  auto passes = g_->GetRenderPass(EngineColor{1, 1, 1, 1});
  ASSERT_EQ(passes.size(), 1u);
  const EngineColor c = passes[0]->BeginShape()[0];
  passes[0]->End();
  EXPECT_NEAR(c.r, 1, 1e-3);
  EXPECT_NEAR(c.g, 0.498, 1e-3);
  EXPECT_NEAR(c.b, 0.498, 1e-3);

  g_->SetRenderMode(G::OP_ADD, 200, 100);
  passes = g_->GetRenderPass(EngineColor{1, 1, 1, 1});
  ASSERT_EQ(passes.size(), 2u);
  const EngineColor dim = passes[0]->BeginShape()[0];
  EXPECT_EQ(g_->GetBlendMode(), G::BLEND_NONE);  // suspended for the dimming pass
  passes[0]->End();
  EXPECT_EQ(g_->GetBlendMode(), G::BLEND_COLOR);
  EXPECT_EQ(g_->GetRenderModeSrcRatio(), 200);
  EXPECT_NEAR(dim.g, 1, 1e-3);
}

TEST_F(GraphicsState, AnInvalidBlendModeChangesNothing) {
  g_->SetBlendMode(G::BLEND_LIGHT, G::RED);
  EXPECT_THROW(g_->SetBlendMode(4, 0), IllegalArgumentException);
  EXPECT_THROW(g_->SetBlendMode(-1, 0), IllegalArgumentException);
  EXPECT_EQ(g_->GetBlendMode(), G::BLEND_LIGHT);
  EXPECT_EQ(g_->GetBlendColor(), G::RED);
}

// An image whose source could not be read has no texture; drawing it, whole or as triangles,
// draws nothing and raises nothing.
TEST_F(GraphicsState, AnImageWithoutATextureDrawsNothing) {
  const Ref<Image> image = New<Image>();
  EXPECT_NO_THROW(g_->DrawImage(image, 10, 10));
  EXPECT_NO_THROW(g_->DrawScaledImage(image, 0, 0, 20, 20, 0, 0, 4, 4));
  EXPECT_NO_THROW(g_->DrawPolygons(image, Array<float>::Of({0, 0, 0, 10, 0, 0, 10, 10, 0}),
                                   Array<float>::Of({0, 0, 4, 0, 4, 4}), nullptr,
                                   Array<int32_t>::Of({0, 1, 2})));
  EXPECT_NO_THROW(g_->DrawImageRepeat(image, 0, 0, 0, 0, 40, 40));
}

// A damaged optimisation table may give blocks of no size: there is no block to draw.
TEST_F(GraphicsState, AGridTableWithEmptyBlocksDrawsNothing) {
  const Ref<Image> image = New<Image>();
  image->optimizePass_ = 1;
  image->optimizeWidthNum_ = 2;
  image->optimizeHeightNum_ = 2;
  image->optimizeBlockWidth_ = 0;
  image->optimizeBlockHeight_ = 0;
  EXPECT_NO_THROW(g_->DrawImage(image, 0, 0));
  EXPECT_NO_THROW(g_->DrawScaledImage(image, 0, 0, 10, 10, 3, 3, 5, 5));
}

TEST(GraphicsAutoTextLayout, EachThreadHasItsOwnStack) {
  G::SetAutoTextLayout(true);
  EXPECT_TRUE(G::PopAutoTextLayout());  // empty: the default
  G::PushAutoTextLayout(false);
  EXPECT_FALSE(G::PeekAutoTextLayout());
  bool other = false;
  std::thread([&] { other = G::PeekAutoTextLayout(); }).join();
  EXPECT_TRUE(other);
  EXPECT_FALSE(G::PopAutoTextLayout());
  EXPECT_TRUE(G::PeekAutoTextLayout());
  G::SetAutoTextLayout(false);
}

}  // namespace
}  // namespace selka::tessel::ui
