// Reading fixed-function shader text into pass state.

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"

namespace host::gpu {
namespace {

// The shape of the texts that the drawing engine generates, one per template.
constexpr const char* kMainTextured = R"(Shader "Selka/TextureBlend-Trans" {
  Properties {
    _MainTex ("Base", 2D) = "white" {}
    _BlendColor ("Blend Color", Color) = (1,1,1,1)
    _BlendAlpha ("Blend Alpha", Range(0,1)) = 1
  }
  SubShader {
    Tags { "Queue"="Transparent-1" "IgnoreProjector"="True" "RenderType"="Transparent" }
    Pass {
      Lighting Off
      ZWrite Off
      Cull Off
      Blend SrcAlpha OneMinusSrcAlpha, One OneMinusSrcAlpha
      Stencil { Ref 0 Comp NotEqual }
      BindChannels { Bind "Vertex", vertex Bind "texcoord", texcoord Bind "Color", color }
      SetTexture [_MainTex] { ConstantColor [_BlendColor] combine constant * texture alpha }
      SetTexture [_MainTex] { ConstantColor (1,1,1,[_BlendAlpha]) combine previous lerp(constant) texture }
      SetTexture [_MainTex] { combine previous * primary }
    }
  }
})";

// Several commands share a line here and the line ends are \r\n, so the text reads right only if
// commands are told apart by their words and not by line breaks. The pass writes depth and stencil
// but no colour.
constexpr const char* kClear =
    "Shader \"Selka/Clear/DepthStencil\" {\r\n SubShader {\r\n"
    "  Tags { \"Queue\"=\"Geometry\" \"RenderType\"=\"Opaque\" }\r\n"
    "  Pass { Lighting Off ZWrite On Cull Off ZTest Always ColorMask 0\r\n"
    "   BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color }\r\n"
    "   Stencil { Ref 0 Comp always Pass replace } }\r\n } }";

// Blend Zero One makes the result 0 × source + 1 × destination, so the picture stays as it was and
// only the stencil changes. The alpha test drops pixels below 0.01 before they can write their 0
// there.
constexpr const char* kClipWriter = R"(Shader "Selka/Mask/Texture" {
  Properties { _MainTex ("Base", 2D) = "white" {} }
  SubShader {
    Tags { "Queue"="Transparent" "IgnoreProjector"="True" "RenderType"="Transparent" }
    Pass {
      Lighting Off ZWrite Off Cull Off Blend Zero One AlphaTest GEqual 0.01
      Stencil { Ref 0 Comp always Pass replace }
      SetTexture [_MainTex] { combine texture }
    }
  }
})";

// Each expected value traces back to one line of the main template, except the depth test, which
// the template leaves out.
TEST(ShaderTest, ReadsTheMainTemplate) {
  auto shader = Shader::Compile(kMainTextured);
  EXPECT_EQ(shader->Name(), "Selka/TextureBlend-Trans");
  // "Transparent" stands for 3000 and the offset in "Transparent-1" is added to it, giving 2999.
  EXPECT_EQ(shader->RenderQueue(), 2999);
  const RenderState& s = shader->State();
  EXPECT_FALSE(s.zWrite);
  // The template has no ZTest, so this is the default that a pass starts from.
  EXPECT_EQ(s.zTest, CompareFunc::kLEqual);
  EXPECT_TRUE(s.blend);
  EXPECT_EQ(s.srcColor, BlendFactor::kSrcAlpha);
  EXPECT_EQ(s.dstColor, BlendFactor::kOneMinusSrcAlpha);
  // The pair after the comma applies to alpha alone; the pair before it, checked above, applies to
  // colour.
  EXPECT_EQ(s.srcAlpha, BlendFactor::kOne);
  EXPECT_TRUE(s.stencil);
  EXPECT_EQ(s.stencilComp, CompareFunc::kNotEqual);
  EXPECT_TRUE(s.bindsColor);
  // An assertion that ends the test, because the lines below index the stages and would read past
  // the vector if one were missing.
  ASSERT_EQ(s.stages.size(), 3u);
  EXPECT_EQ(s.stages[0].combine, CombineMode::kConstantTimesTextureAlpha);
  // The constant is kept as it was written, brackets included, and not yet replaced by the
  // property's value.
  EXPECT_EQ(s.stages[0].constant, "[_BlendColor]");
  EXPECT_EQ(s.stages[1].combine, CombineMode::kPreviousLerpTexture);
  // Only the last component names a property; the tuple stays one piece of text although it holds
  // commas and brackets.
  EXPECT_EQ(s.stages[1].constant, "(1,1,1,[_BlendAlpha])");
  EXPECT_EQ(s.stages[2].combine, CombineMode::kPreviousTimesPrimary);
  EXPECT_FLOAT_EQ(shader->Properties().at("_BlendAlpha").value, 1);
}

TEST(ShaderTest, ReadsTheClearAndClipTemplates) {
  auto clear = Shader::Compile(kClear);
  EXPECT_EQ(clear->State().zTest, CompareFunc::kAlways);
  EXPECT_TRUE(clear->State().zWrite);
  // ColorMask 0 reads as false: no channel is written.
  EXPECT_FALSE(clear->State().colorMask);
  EXPECT_EQ(clear->State().stencilPass, StencilOp::kReplace);
  EXPECT_EQ(clear->State().stencilRef, 0);

  auto clip = Shader::Compile(kClipWriter);
  EXPECT_EQ(clip->RenderQueue(), 3000);
  // The optional must hold a value before the next two lines reach into it.
  ASSERT_TRUE(clip->State().alphaTest.has_value());
  EXPECT_EQ(clip->State().alphaTest->first, CompareFunc::kGEqual);
  EXPECT_FLOAT_EQ(clip->State().alphaTest->second, 0.01f);
  EXPECT_EQ(clip->State().dstColor, BlendFactor::kOne);
  EXPECT_FALSE(clip->State().bound);  // no binding: the vertex colour does not count
}

// Each row supplies one pass body and one queue name, so a blend form and a queue are checked in
// the same compile. The named queues are Geometry 2000, AlphaTest 2450 and Transparent 3000.
TEST(ShaderTest, BlendVariantsAndQueues) {
  struct Case {
    const char* pass;
    const char* queue;
    int expectedQueue;
    BlendOp op;
    BlendFactor src, dst;
  };
  const Case cases[] = {
      {"Blend SrcAlpha One", "Transparent", 3000, BlendOp::kAdd, BlendFactor::kSrcAlpha,
       BlendFactor::kOne},
      {"Blend SrcAlpha One BlendOp RevSub", "AlphaTest", 2450, BlendOp::kReverseSubtract,
       BlendFactor::kSrcAlpha, BlendFactor::kOne},
      {"Blend Zero OneMinusSrcAlpha, One OneMinusSrcAlpha", "Geometry", 2000, BlendOp::kAdd,
       BlendFactor::kZero, BlendFactor::kOneMinusSrcAlpha},
  };
  for (const Case& c : cases) {
    // The smallest shader that carries both parts; it has no Properties block, so that block must
    // be optional.
    const std::string text = std::string("Shader \"T\" { SubShader { Tags { \"Queue\"=\"") +
                             c.queue + "\" } Pass { " + c.pass + " } } }";
    auto shader = Shader::Compile(text);
    EXPECT_EQ(shader->RenderQueue(), c.expectedQueue) << c.pass;
    EXPECT_EQ(shader->State().blendOp, c.op) << c.pass;
    EXPECT_EQ(shader->State().srcColor, c.src) << c.pass;
    EXPECT_EQ(shader->State().dstColor, c.dst) << c.pass;
  }
  // This shader has no Tags either, and Blend Off must leave blending disabled.
  auto opaque = Shader::Compile("Shader \"O\" { SubShader { Pass { Blend Off } } }");
  EXPECT_FALSE(opaque->State().blend);
}

TEST(ShaderTest, UnknownConstructsAreReportedWithTheirLine) {
  // In order: an unknown blend factor, an unknown command, a combine form that is not supported, a
  // subshader without a pass, and a text that ends inside an open block.
  const char* bad[] = {
      "Shader \"X\" { SubShader { Pass {\n Blend Sideways One } } }",
      "Shader \"X\" { SubShader { Pass {\n\n Wobble On } } }",
      "Shader \"X\" { SubShader { Pass { SetTexture [_MainTex] { combine texture + primary } } } }",
      "Shader \"X\" { SubShader { } }",
      "Shader \"X\" { SubShader { Pass {",
  };
  for (const char* text : bad) EXPECT_THROW(Shader::Compile(text), GpuError) << text;
  try {
    Shader::Compile(bad[1]);
  } catch (const GpuError& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

// Until a value is set, a material answers with its shader's default; a value that was set takes
// precedence.
TEST(ShaderTest, MaterialValuesFallBackToTheShadersDefaults) {
  auto material = Material::Create(Shader::Compile(kMainTextured));
  EXPECT_EQ(material->RenderQueue(), 2999);
  EXPECT_EQ(material->GetColor("_BlendColor"), (Color{1, 1, 1, 1}));
  material->SetColor("_BlendColor", {1, 0, 0, 1});
  material->SetFloat("_BlendAlpha", 0.25f);
  // The copy is taken after both values were changed, so it must carry them over: falling back to
  // the shader would give white and 1 instead.
  auto copy = Material::Copy(*material);
  EXPECT_EQ(copy->GetColor("_BlendColor"), (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(copy->GetFloat("_BlendAlpha"), 0.25f);
  EXPECT_TRUE(Shader::Find("Hidden/BlurEffectConeTap"));
  EXPECT_FALSE(Shader::Find("Selka/Shape"));
}

}  // namespace
}  // namespace host::gpu
