// Shader names, bits and texts of the generated shaders, read back by the engine's parser.

#include "library/render/shader_builder.h"

#include <gtest/gtest.h>

#include <set>

#include "host/gpu/gpu.h"

namespace selka::tessel::ui {
namespace {

using SB = ShaderBuilder;

// A builder in the default render mode drawing an opaque image at full alpha.
SB OpaqueImage() {
  // With the other fields left at their defaults, these three give the name of the UNTICOLOR,
  // TEXTURE and OPAQUE bits.
  SB sb;
  sb.useTexture = true;
  sb.alphaType = 0;
  sb.untiColor = true;
  return sb;
}

// ADD with INDEX0 becomes the suffix Add0, and SETCLIP with MASKMODE reads Mask. A clear bit
// settles the name alone, so the TEXTURE bit beside CLEAR_DEPTH leaves no trace in it.
TEST(ShaderBuilderTest, NamesFollowTheBits) {
  struct Case {
    int32_t bits;
    const char* name;
  };
  const Case cases[] = {
      {SB::NAMEBIT_UNTICOLOR | SB::NAMEBIT_TEXTURE | SB::NAMEBIT_OPAQUE,
       "Selka/Unc/Texture-Opaque"},
      {SB::NAMEBIT_TRANSPARENT, "Selka/Shape-Trans"},
      {SB::NAMEBIT_GUI, "Selka/GUI/Shape"},
      {SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX0 | SB::NAMEBIT_TRANSPARENT, "Selka/Shape-Add0-Trans"},
      {SB::NAMEBIT_SETCLIP | SB::NAMEBIT_MASKMODE, "Selka/Mask/Shape"},
      {SB::NAMEBIT_CLEAR, "Selka/Clear/ColorDepthStencil"},
      {SB::NAMEBIT_CLEAR_DEPTH | SB::NAMEBIT_TEXTURE, "Selka/Clear/Depth"},
  };
  for (const Case& c : cases) EXPECT_EQ(SB::GetName(c.bits), c.name) << c.bits;
  // Comparing addresses demands one stored string per set of bits; a string built afresh on each
  // call would fail here even with equal text.
  EXPECT_EQ(&SB::GetName(SB::NAMEBIT_GUI), &SB::GetName(SB::NAMEBIT_GUI));
  EXPECT_EQ(OpaqueImage().GetName(), "Selka/Unc/Texture-Opaque");
}

TEST(ShaderBuilderTest, BlendIndicesOfAddAndSubtract) {
  struct Case {
    int32_t op, src, dst, index;
  };
  // The two alphas choose the blend index. A sum of 255 gives index 0 for both operators: 128 +
  // 127 and 100 + 155. Otherwise adding takes index 1 when the destination alpha is 255 and index
  // 2 for 100 and 100, while subtracting takes index 2 when the source alpha is 0 and index 1 for
  // 100 and 100.
  const Case cases[] = {
      {1, 128, 127, SB::NAMEBIT_INDEX0}, {1, 100, 255, SB::NAMEBIT_INDEX1},
      {1, 100, 100, SB::NAMEBIT_INDEX2}, {2, 100, 155, SB::NAMEBIT_INDEX0},
      {2, 0, 200, SB::NAMEBIT_INDEX2},   {2, 100, 100, SB::NAMEBIT_INDEX1},
  };
  for (const Case& c : cases) {
    SB sb;
    sb.renderOperator = c.op;
    sb.renderSrcAlpha = c.src;
    sb.renderDstAlpha = c.dst;
    sb.alphaType = 2;
    const int32_t bits = sb.GetNameId();
    EXPECT_TRUE(bits & c.index) << c.op << " " << c.src << " " << c.dst;
    EXPECT_TRUE(bits & (c.op == 1 ? SB::NAMEBIT_ADD : SB::NAMEBIT_SUB));
  }
  // Index 2 of subtract gives the source colour the factor Zero, so the drawing only scales what
  // is already there: a shader alpha of 0.25 makes the destination factor 0.75.
  const std::string code = SB::GetCode(SB::NAMEBIT_SUB | SB::NAMEBIT_INDEX2);
  EXPECT_NE(code.find("Blend Zero OneMinusSrcAlpha, One OneMinusSrcAlpha"), std::string::npos);
  EXPECT_NE(code.find("Geometry-1"), std::string::npos);
}

TEST(ShaderBuilderTest, GuiAndClearLeaveOutWhatTheyDoNotUse) {
  SB gui = OpaqueImage();
  gui.isGUI = true;
  gui.alphaType = 2;
  gui.opaTransOrder = 1;
  const int32_t bits = gui.GetNameId();
  EXPECT_FALSE(bits & (SB::NAMEBIT_TRANSPARENT | SB::NAMEBIT_ALPHATEST | SB::NAMEBIT_OPATRANS1));
  EXPECT_EQ(SB::GetCode(bits).find("AlphaTest"), std::string::npos);

  // The copy still carries the GUI, texture, clip and alpha settings. Clearing must drop them all,
  // hence a test for equality and not for a single bit.
  SB clear = gui;
  clear.clearColor = true;
  clear.useClip = true;
  EXPECT_EQ(clear.GetNameId(), SB::NAMEBIT_CLEAR_COLOR);
}

// Every variant of the export tree is text that the engine reads, with the state its bits ask.
TEST(ShaderBuilderTest, EveryVariantCompilesToItsState) {
  const int32_t alphas[] = {0, SB::NAMEBIT_TRANSPARENT, SB::NAMEBIT_ALPHATEST};
  const int32_t orders[] = {0, SB::NAMEBIT_OPATRANS1, SB::NAMEBIT_OPATRANS2};
  const int32_t colours[] = {0, SB::NAMEBIT_BLEND, SB::NAMEBIT_UNTICOLOR};
  const int32_t ops[] = {0,
                         SB::NAMEBIT_OPAQUE,
                         SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX0,
                         SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX1,
                         SB::NAMEBIT_SUB | SB::NAMEBIT_INDEX1,
                         SB::NAMEBIT_SUB | SB::NAMEBIT_INDEX2};
  // A set, because the GUI branch below leaves out alpha and order and so inserts the same value
  // nine times; each distinct value is compiled once.
  std::set<int32_t> variants;
  for (int32_t gui : {0, SB::NAMEBIT_GUI}) {
    for (int32_t tex : {0, SB::NAMEBIT_TEXTURE}) {
      variants.insert(gui | tex | SB::NAMEBIT_SETCLIP);
      variants.insert(gui | tex | SB::NAMEBIT_SETCLIP | SB::NAMEBIT_MASKMODE);
      for (int32_t clip : {0, SB::NAMEBIT_USECLIP}) {
        for (int32_t colour : colours) {
          for (int32_t op : ops) {
            for (int32_t alpha : alphas) {
              for (int32_t order : orders) {
                variants.insert(gui ? gui | tex | clip | colour | op
                                    : tex | clip | colour | op | alpha | order);
              }
            }
          }
        }
      }
    }
  }
  // Multiplying walks the seven non-empty combinations of the clear bits, from 1 for colour alone
  // to 7 for all three. This holds only while the three bits are adjacent and CLEAR_COLOR is the
  // lowest.
  for (int32_t c = 1; c < 8; ++c) variants.insert(c * SB::NAMEBIT_CLEAR_COLOR);

  for (int32_t bits : variants) {
    std::shared_ptr<host::gpu::Shader> shader;
    ASSERT_NO_THROW(shader = host::gpu::Shader::Compile(SB::GetCode(bits))) << SB::GetName(bits);
    const host::gpu::RenderState& s = shader->State();
    EXPECT_EQ(shader->Name(), SB::GetName(bits));
    if (bits & SB::NAMEBIT_CLEAR) {
      EXPECT_EQ(s.zWrite, (bits & SB::NAMEBIT_CLEAR_DEPTH) != 0);
      EXPECT_EQ(s.colorMask, (bits & SB::NAMEBIT_CLEAR_COLOR) != 0);
      EXPECT_EQ(s.stencil, (bits & SB::NAMEBIT_CLEAR_STENCIL) != 0);
      // The depth test must pass everywhere, or pixels behind older depth values would stay
      // uncleared.
      EXPECT_EQ(s.zTest, host::gpu::CompareFunc::kAlways);
      continue;
    }
    // Setting the clip marks the stencil with 1, or with 0 in mask mode, and leaves the picture
    // alone: factor One keeps the colour below and depth is not written.
    if (bits & SB::NAMEBIT_SETCLIP) {
      EXPECT_EQ(s.stencilRef, (bits & SB::NAMEBIT_MASKMODE) ? 0 : 1);
      EXPECT_EQ(s.stencilPass, host::gpu::StencilOp::kReplace);
      EXPECT_EQ(s.dstColor, host::gpu::BlendFactor::kOne);
      EXPECT_FALSE(s.zWrite);
      continue;
    }
    const bool gui = bits & SB::NAMEBIT_GUI;
    // GUI variants do not write depth; elsewhere only the TRANSPARENT bit turns it off, so
    // alpha-tested variants still write it.
    EXPECT_EQ(s.zWrite, !gui && !(bits & SB::NAMEBIT_TRANSPARENT)) << SB::GetName(bits);
    EXPECT_EQ(s.stencil, (bits & SB::NAMEBIT_USECLIP) != 0);
    EXPECT_EQ(s.blend, !(bits & SB::NAMEBIT_OPAQUE)) << SB::GetName(bits);
    EXPECT_EQ(s.bound, !(bits & SB::NAMEBIT_UNTICOLOR));
    const bool tex = bits & SB::NAMEBIT_TEXTURE;
    EXPECT_EQ(s.stages.size(), !tex ? 0u : (bits & SB::NAMEBIT_BLEND) ? 3u : 1u);
    // The order of these branches matters: variants combine ALPHATEST with a draw order, and the
    // draw order then decides the comparison. OPATRANS1 keeps pixels above the threshold,
    // OPATRANS2 those at or below it.
    if (!gui && (bits & SB::NAMEBIT_OPATRANS2)) {
      ASSERT_TRUE(s.alphaTest);
      EXPECT_EQ(s.alphaTest->first, host::gpu::CompareFunc::kLEqual);
    } else if (!gui && (bits & SB::NAMEBIT_OPATRANS1)) {
      ASSERT_TRUE(s.alphaTest);
      EXPECT_EQ(s.alphaTest->first, host::gpu::CompareFunc::kGreater);
    } else if (!gui && (bits & SB::NAMEBIT_ALPHATEST)) {
      EXPECT_TRUE(s.alphaTest);
    } else {
      EXPECT_FALSE(s.alphaTest) << SB::GetName(bits);
    }
  }
}

TEST(ShaderBuilderTest, ExportTreeCopiesKeepTheirParent) {
  const int32_t a[] = {1, 2};
  const int32_t b[] = {4};
  Ref<SB::Node> root = SB::Node::New(std::span<const int32_t>{});
  EXPECT_EQ(root->Flags, std::vector<int32_t>{0});
  Ptr<SB::Node> child = root->Add(a);
  child->Add(b);
  // Clone copies the subtree and not just the node: the children are new objects whose Parent is
  // the copy, while the copy keeps the original's Parent.
  Ref<SB::Node> copy = child->Clone();
  EXPECT_EQ(copy->Parent.Get().Get(), root.Get());
  ASSERT_EQ(copy->Nodes.size(), 1u);
  EXPECT_NE(copy->Nodes[0].Get(), child->Nodes[0].Get());
  EXPECT_EQ(copy->Nodes[0]->Parent.Get().Get(), copy.Get());
  EXPECT_EQ(child->Nodes[0]->Top().Get(), root.Get());
}

}  // namespace
}  // namespace selka::tessel::ui

namespace selka::tessel::ui {
namespace {

TEST(ShaderBuilderTest, OperatorAndAlphaSettleTheAlphaType) {
  struct Case {
    int32_t op;
    float alpha;
    int32_t type, expected;
  };
  // In these rows operators 1 and 2 give type 2 at either alpha. With operator 0, type 3 stays 3;
  // the other types become 1 at alpha 0.005 and 2 at 0.5, and full alpha leaves -1 as it is.
  const Case cases[] = {
      {1, 1.0f, 0, 2},  {0, 0.005f, 0, 1}, {0, 0.005f, -1, 1}, {0, 0.005f, 3, 3},  {0, 0.5f, 1, 2},
      {0, 0.5f, -1, 2}, {0, 1.0f, 3, 3},   {0, 1.0f, -1, -1},  {2, 0.005f, -1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShaderBuilder::FinalAlphaType(c.op, c.alpha, c.type), c.expected)
        << c.op << " " << c.alpha << " " << c.type;
  }
  // An image with opaque and translucent parts at full alpha writes depth, queue Geometry.
  ShaderBuilder sb;
  sb.useTexture = true;
  sb.alphaType = ShaderBuilder::FinalAlphaType(0, 1.0f, 3);
  EXPECT_FALSE(sb.GetNameId() &
               (ShaderBuilder::NAMEBIT_TRANSPARENT | ShaderBuilder::NAMEBIT_ALPHATEST));
  EXPECT_EQ(host::gpu::Shader::Compile(sb.GetCode())->RenderQueue(), 2000);
}

}  // namespace
}  // namespace selka::tessel::ui
