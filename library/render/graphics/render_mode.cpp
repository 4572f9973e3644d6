// Render modes, blend modes and the render passes that carry them.
//
// The hardware cannot express every pair of source and destination ratios in one blend state, so
// a draw asks for its passes (a dimming pass and a source pass where one will not do) and draws
// its geometry once per pass, with the pass's colour factors.

#include <algorithm>

#include "library/core/exception.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"

namespace selka::tessel::ui {

namespace {

// Two passes at most for the ratios, doubled when an image draws its opaque and translucent texels
// apart.
constexpr int32_t kMaxPasses = 4;

// The shared lists of 0 to 4 passes; a returned list lives until the next request.
std::array<std::array<Ref<Graphics::RenderPass>, kMaxPasses>, 1>& PassBuffer() {
  // The pass objects are made once and then reused, so both `Init` methods must overwrite whatever
  // an earlier request left in them.
  static std::array<std::array<Ref<Graphics::RenderPass>, kMaxPasses>, 1> buffer = [] {
    std::array<std::array<Ref<Graphics::RenderPass>, kMaxPasses>, 1> b;
    for (auto& pass : b[0]) pass = New<Graphics::RenderPass>();
    return b;
  }();
  return buffer;
}

// Passes keep a span of their colours, not a copy, so the default colour needs storage that
// outlives them.
const std::array<EngineColor, 1> kWhite = {EngineColor{1, 1, 1, 1}};

}  // namespace

// ---- Render mode ----------------------------------------------------------------------------

void Graphics::SetRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) {
  renderOperator_ = op;
  renderSrcRatio_ = srcRatio;
  // Half and half is written 128/128 by callers and drawn as 128/127.
  renderDstRatio_ = op == OP_ADD && srcRatio + dstRatio == 256 ? dstRatio - 1 : dstRatio;
  // When the source is at full strength and nothing of the destination remains, the draw is a
  // plain replacement and needs no blending of ratios.
  renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && renderDstRatio_ == 0));
  ResetRenderCache();
}

void Graphics::SetRenderMode(int32_t op, int32_t srcRatio) {
  // For `OP_ADD` the destination gets the complement, so 200 gives 200/55. Other operators keep
  // the destination at 255.
  SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255);
}

void Graphics::PushRenderMode() {
  // The ratio is saved as adjusted. Restoring goes through `SetRenderMode` again, but 128/127 adds
  // up to 255 and so is not lowered a second time.
  renderModeStack_.Push({renderOperator_, renderSrcRatio_, renderDstRatio_});
}

void Graphics::PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
  std::array<int32_t, 3> saved;
  // When the stack has nothing to pop the current mode stays as it is.
  if (renderModeStack_.Pop(saved)) SetRenderMode(saved[0], saved[1], saved[2]);
}

// ---- Blend mode -----------------------------------------------------------------------------

void Graphics::ApplyBlendMode(int32_t mode, int32_t color) {
  // The check comes before any assignment, so a rejected mode leaves the previous blend state
  // whole. It relies on `BLEND_NONE` being the lowest and `BLEND_GRAYSCALE` the highest mode.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) {
    throw IllegalArgumentException(u"blend mode");
  }
  blendMode_ = mode;
  // The packed colour is kept for the blend stack, the converted one for the colour arithmetic of
  // the passes. They must change together.
  blendRgba_ = color;
  blendColor_ = ArgbToColor(color);
  ResetRenderCache();
}

void Graphics::SetBlendMode(int32_t mode, int32_t color) { ApplyBlendMode(mode, color); }

void Graphics::SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
  ApplyBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PushBlendMode() { blendModeStack_.Push({blendMode_, blendRgba_}); }

void Graphics::PushBlendMode(int32_t mode, int32_t color) {
  PushBlendMode();
  SetBlendMode(mode, color);
}

void Graphics::PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
  PushBlendMode();
  SetBlendMode(mode, r, g, b, a);
}

void Graphics::PopBlendMode() {
  std::array<int32_t, 2> saved;
  if (blendModeStack_.Pop(saved)) SetBlendMode(saved[0], saved[1]);
}

void Graphics::SetMaterial(Ptr<Material> material) {
  // While a material is set, `GetRenderPass` returns one pass with it and ignores the ratios; null
  // goes back to the normal passes.
  renderForceMaterial_ = material;
  ResetRenderCache();
}

// ---- Pass decomposition ---------------------------------------------------------------------

std::span<const Ref<Graphics::RenderPass>> Graphics::GetRenderPass(
    Ptr<Image> image, std::span<const EngineColor> colors) {
  // The returned span points into this shared list, so a caller must finish its loop over the
  // passes before anything asks for passes again.
  auto& list = PassBuffer()[0];
  int32_t alphaType = image ? image->GetAlphaType() : -1;
  const bool guiMode = IsRenderGUIMode();
  // The GUI pass does not split such an image: treating it as having no alpha type skips the
  // doubling at the end.
  if (guiMode && alphaType == Image::ALPHATYPE_OPATRANS) alphaType = -1;

  if (renderForceMaterial_) {
    list[0]->Init(this, renderForceMaterial_, colors);
    return {list.data(), 1};
  }

  int32_t n = 0;
  const int32_t op = renderOperator_, src = renderSrcRatio_, dst = renderDstRatio_;
  if (renderIsReplace_ || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
    // Operator -1 tells `Start` not to push a render mode, so the current one stays in force. The
    // source ratio scales the colour, and alpha is left whole.
    list[n++]->Init(this, -1, 255, 255, src, 255, colors);
  } else if (src + dst == 255) {
    list[n++]->Init(this, op, src, dst, 255, src, colors);
  } else {
    // The dimming pass must come first, or it would darken what the source pass has just added.
    // For 255/128 it runs as 0/128 with alpha ratio 127, then the source pass as 255/255 with
    // alpha ratio 255. A pass that would change nothing is left out.
    if (dst < 255) list[n++]->Init(this, op, 0, dst, 255, 255 - dst, colors);
    if (src >= 1) list[n++]->Init(this, op, src, 255, 255, src, colors);
  }

  // A partly opaque, partly translucent image draws its opaque texels and the rest apart.
  if (alphaType == Image::ALPHATYPE_OPATRANS) {
    // The second half copies the first, so all opaque passes come before all translucent ones. At
    // this point n is at most 2, so n + i stays inside the four entries.
    for (int32_t i = 0; i < n; ++i) {
      list[i]->opaqueTransOrder_ = 1;
      list[n + i]->Copy(list[i]);
      list[n + i]->opaqueTransOrder_ = 2;
    }
    n *= 2;
  }
  return {list.data(), static_cast<size_t>(n)};
}

std::span<const Ref<Graphics::RenderPass>> Graphics::GetRenderPass() {
  return GetRenderPass(nullptr, kWhite);
}

std::span<const Ref<Graphics::RenderPass>> Graphics::GetRenderPass(Ptr<Image> image) {
  return GetRenderPass(image, kWhite);
}

std::span<const Ref<Graphics::RenderPass>> Graphics::GetRenderPass(EngineColor color) {
  // The passes refer to this colour rather than copy it, so it has to outlive the call. The next
  // request through this overload overwrites it.
  static std::array<EngineColor, 1> one;
  one[0] = color;
  return GetRenderPass(nullptr, one);
}

std::span<const Ref<Graphics::RenderPass>> Graphics::GetRenderPass(Ptr<Image> image,
                                                                   EngineColor color) {
  static std::array<EngineColor, 1> one;
  one[0] = color;
  return GetRenderPass(image, one);
}

// ---- Render passes --------------------------------------------------------------------------

void Graphics::RenderPass::SetColors(std::span<const EngineColor> colors) {
  // Only the span is stored, so the caller's colours must stay alive until the pass has begun. An
  // empty span means white.
  Colors = colors.empty() ? std::span<const EngineColor>(kWhite) : colors;
  // The result buffer only grows, so it may be longer than the current colours. `Begin` and
  // `BeginShape` therefore return a span of `Colors.size()` entries.
  if (resultColors_.size() < Colors.size()) resultColors_.resize(Colors.size());
}

void Graphics::RenderPass::Init(Ptr<Graphics> g, Ptr<ui::Material> material,
                                std::span<const EngineColor> colors) {
  g_ = g.Get();
  Material = material;
  RenderOperator = 0;
  RenderSrcRatio = 255;
  RenderDstRatio = 0;
  // Ratios of 255 leave the caller's colours at full strength for a forced material.
  colorRatio_ = 255;
  alphaRatio_ = 255;
  opaqueTransOrder_ = -1;
  pushBlendColor_ = false;
  SetColors(colors);
}

void Graphics::RenderPass::Init(Ptr<Graphics> g, int32_t renderOperator, int32_t renderSrcRatio,
                                int32_t renderDstRatio, int32_t colorRatio, int32_t alphaRatio,
                                std::span<const EngineColor> colors) {
  g_ = g.Get();
  // Cleared because the object may have served a forced material before, and `Start` and `End`
  // decide by this field.
  Material = nullptr;
  RenderOperator = renderOperator;
  RenderSrcRatio = renderSrcRatio;
  RenderDstRatio = renderDstRatio;
  colorRatio_ = colorRatio;
  alphaRatio_ = alphaRatio;
  opaqueTransOrder_ = -1;
  pushBlendColor_ = false;
  SetColors(colors);
}

void Graphics::RenderPass::Copy(Ptr<RenderPass> from) {
  g_ = from->g_;
  Material = from->Material;
  RenderOperator = from->RenderOperator;
  RenderSrcRatio = from->RenderSrcRatio;
  RenderDstRatio = from->RenderDstRatio;
  colorRatio_ = from->colorRatio_;
  alphaRatio_ = from->alphaRatio_;
  opaqueTransOrder_ = from->opaqueTransOrder_;
  pushBlendColor_ = from->pushBlendColor_;
  // Both passes then refer to the same input colours, but each has its own result buffer. The
  // state that `Start` records is not copied, because `Start` sets it afresh.
  SetColors(from->Colors);
}

void Graphics::RenderPass::Start() {
  // Remembered so that `End` undoes exactly what was done here, even if the GUI state changes in
  // between.
  guiMode_ = g_->IsRenderGUIMode();
  pushedRenderMode_ = false;
  pushBlendColor_ = false;
  if (guiMode_) {
    namespace im = host::gpu::immediate;
    im::PushMatrix();
    im::LoadPixelMatrix();
    im::Viewport({0, 0, static_cast<float>(native::SelkaPlugin::GetWidth()),
                  static_cast<float>(native::SelkaPlugin::GetHeight())});
  }
  // A forced material carries its own state, so no render or blend mode is pushed; `End` returns
  // at the same point.
  if (Material) return;
  if (RenderOperator != -1) {
    // This changes the ratios `GetRenderPass` works from, but the list was built beforehand, so
    // the remaining passes are not affected.
    g_->PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
    pushedRenderMode_ = true;
  }
  // A dimming pass only darkens what is there; tinting it toward the blend colour would show.
  if (RenderSrcRatio == 0 && RenderDstRatio < 255 && g_->blendMode_ == BLEND_COLOR) {
    g_->PushBlendMode(BLEND_NONE, 0);
    pushBlendColor_ = true;
  }
}

std::span<const EngineColor> Graphics::RenderPass::Begin() {
  // Must run before the blend state is read, because `Start` may replace the blend mode for a
  // dimming pass.
  Start();
  const bool light = g_->blendMode_ == BLEND_LIGHT;
  const EngineColor& blend = g_->blendColor_;
  for (size_t i = 0; i < Colors.size(); ++i) {
    EngineColor c = Colors[i];
    // The ratios are out of 255: an alpha of 0.5 with a ratio of 128 gives about 0.25.
    c.a = c.a * alphaRatio_ / 255.0f;
    c.r = c.r * colorRatio_ / 255.0f;
    c.g = c.g * colorRatio_ / 255.0f;
    c.b = c.b * colorRatio_ / 255.0f;
    // A light blend multiplies the colour by the blend colour, weakened by its alpha. Alpha itself
    // is not touched.
    if (light) {
      c.r *= blend.r * blend.a;
      c.g *= blend.g * blend.a;
      c.b *= blend.b * blend.a;
    }
    resultColors_[i] = c;
  }
  return {resultColors_.data(), Colors.size()};
}

std::span<const EngineColor> Graphics::RenderPass::BeginShape() {
  Start();
  const int32_t mode = g_->blendMode_;
  const EngineColor& blend = g_->blendColor_;
  for (size_t i = 0; i < Colors.size(); ++i) {
    EngineColor c = Colors[i];
    // Unlike `Begin`, this mixes the blend colour in directly. It happens before the ratio is
    // applied, so the ratio scales the mixed colour. White under a red blend of alpha 0.25 becomes
    // (1, 0.75, 0.75).
    if (mode == BLEND_COLOR) {
      c.r = blend.r * blend.a + c.r * (1 - blend.a);
      c.g = blend.g * blend.a + c.g * (1 - blend.a);
      c.b = blend.b * blend.a + c.b * (1 - blend.a);
    }
    c.r = c.r * colorRatio_ / 255.0f;
    c.g = c.g * colorRatio_ / 255.0f;
    c.b = c.b * colorRatio_ / 255.0f;
    c.a = c.a * alphaRatio_ / 255.0f;
    if (mode == BLEND_LIGHT) {
      c.r *= blend.r * blend.a;
      c.g *= blend.g * blend.a;
      c.b *= blend.b * blend.a;
    }
    resultColors_[i] = c;
  }
  return {resultColors_.data(), Colors.size()};
}

void Graphics::RenderPass::End() {
  if (guiMode_) host::gpu::immediate::PopMatrix();
  guiMode_ = false;
  if (Material) return;
  // The flags name what `Start` pushed, so a pass that pushed nothing pops nothing. Clearing them
  // keeps a second call from popping modes that belong to the caller.
  if (pushedRenderMode_) g_->PopRenderMode();
  pushedRenderMode_ = false;
  if (pushBlendColor_) g_->PopBlendMode();
  pushBlendColor_ = false;
}

}  // namespace selka::tessel::ui
