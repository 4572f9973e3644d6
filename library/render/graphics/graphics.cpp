// The context itself: construction and binding, the per-paint reset, state records, colours,
// anchors, fonts and the small settings.

#include "library/render/graphics/graphics.h"

#include <algorithm>

#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/media/font.h"
#include "library/media/text_layout.h"
#include "library/platform/display_metrics.h"
#include "library/render/geometry/matrix.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;

namespace {

// SetImageExpand compares its argument with exactly this value, so it also serves as the marker
// for "the default" inside the editor.
constexpr float kImageExpand = 0.24f;
// Inside the engine's editor image quads are enlarged a little less.
constexpr float kEditorImageExpand = 0.2f;

// The context of the paint in progress.
Ptr<Graphics>& Current() {
  static Ptr<Graphics> current;
  return current;
}

// Limits a channel to one byte: -5 gives 0 and 300 gives 255.
int32_t Clamp255(int32_t v) { return std::clamp(v, 0, 255); }

// The cast cuts off the fraction, and the small addend lifts a product that float rounding left
// just under a whole number. So 128/255 comes back as 128, while 0.5 gives 127.501 and thus 127.
int32_t ChannelOf(float value) { return Clamp255(static_cast<int32_t>(value * 255.0f + 0.001f)); }

}  // namespace

// ---- Construction and binding ---------------------------------------------------------------

// Font textures expire on the application's per-frame event. Subscribing again keeps one
// subscription, so every new context makes sure of it.
static void SubscribeFontTextureExpiry() {
  // Only the address is used, as a subscriber key that is the same for every context; the value is
  // not read.
  static const char kSubscriber = 0;
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  // Without a running application nothing is subscribed, and the next context constructed tries
  // again.
  if (!app) return;
  app->AddUpdatedEvent(
      {&kSubscriber, 0, [](Ptr<Object>) { Graphics::RemoveExpiredFontTextures(); }});
}

// Runs first in each constructor, because ResetRenderCache dereferences an object created here.
void Graphics::Construct(bool gui) {
  SubscribeFontTextureExpiry();
  // NaN marks the image clip as unset, which leaves zero and negative numbers usable as real clip
  // coordinates.
  imageClip_.fill(std::numeric_limits<float>::quiet_NaN());
  clipRegion_ = New<graphics::Rectangle>();
  clipRegionGL_ = New<graphics::Rectangle>();
  renderCache_ = New<RenderCache>();
  drawImageRect_ = New<graphics::RectangleF>();
  transRectTmp_ = New<graphics::RectangleF>();
  isGUI_ = gui;
}

Graphics::Graphics() {
  Construct(true);
  meshManList_.push_back(New<MeshManager>(this, nullptr, true));
  Init(nullptr, nullptr, nullptr);
}

Graphics::Graphics(Ptr<Image> img, std::shared_ptr<host::gpu::Camera> camera) {
  Construct(false);
  meshManList_.push_back(New<MeshManager>(this, nullptr, true));
  Init(nullptr, img, std::move(camera));
}

Graphics::Graphics(Ptr<Offscreen> offscreen, bool dynamic) {
  Construct(false);
  // Only the dynamic context remembers its offscreen; for the static one GetOffscreen stays null.
  if (dynamic) offscreen_ = offscreen;
  meshManList_.push_back(New<MeshManager>(this, offscreen, dynamic));
  Init(nullptr, offscreen->GetImage(), offscreen->GetCamera());
}

Graphics::~Graphics() = default;

// The size comes from the first source available: the image, then the camera's target, then the
// display. The stacks for clip, origin, render mode and the like are not emptied here but in
// ResetRender.
void Graphics::Init(Ptr<Graphics>, Ptr<Image> img, std::shared_ptr<host::gpu::Camera> camera) {
  canvas_ = Canvas::GetInstance();
  MaterialManager::GetInstance();
  imageExpand_ = Config::TESSEL_EDITOR ? kEditorImageExpand : kImageExpand;
  render_ = img;
  camera_ = std::move(camera);
  if (render_) {
    width_ = render_->GetWidth();
    height_ = render_->GetHeight();
  } else if (camera_ && camera_->target) {
    width_ = camera_->target->Width();
    height_ = camera_->target->Height();
  } else {
    width_ = util::DisplayMetrics::WidthPixels;
    height_ = util::DisplayMetrics::HeightPixels;
  }
  // Comes after the size is chosen, so the main camera's own target does not decide width_ and
  // height_.
  if (!camera_) camera_ = host::gpu::Camera::Main();
  renderRect_ = {0, 0, width_, height_};
  if (!font_) font_ = New<Font>();
  font_->Init();
  // Passing the context's own font skips the copy in SetFont, which leaves the size adjustment to
  // scale_. font_ must exist by now, since SetFont dereferences it.
  SetFont(font_);
  linearFilter_ = true;
  scale_ = 100;
  UpdateWorldMatrix();
  SetRenderMode(OP_REPL, 255, 0);
  // -1 means that no local matrix level is in force; level 0 is the first one.
  localMatrixIndex_ = -1;
  // The default is read at binding and not again in ResetRender, so changing it later does not
  // reach this context through the per-paint reset.
  font_->useFontTexture_ = DefaultUseFontTexture;
  useFontTextureStack_.Clear();
  localCoordinateCount_ = 0;
  renderMatrixEnable_.Clear();
  backupWorldMatrix_.Clear();
  gravityPoints_.clear();
  fontKeep_ = false;
}

Ptr<Graphics> Graphics::GetCurrent() { return Current(); }
void Graphics::SetCurrent(Ptr<Graphics> g) { Current() = g; }

// Emptying a stack only sets its count to zero, so pushes left open by one paint cannot be popped
// in the next, while the entries stay for reuse.
void Graphics::ResetRender() {
  if (!hasGuiStyle_) {
    // The engine's defaults: its built-in font at its default size and style.
    guiStyle_ = host::gui::TextStyle{};
    hasGuiStyle_ = true;
  }
  // After the first paint only font, size and style are renewed here. The colour follows from
  // SetColor below.
  const host::gui::TextStyle defaults;
  guiStyle_.font = defaults.font;
  guiStyle_.size = defaults.size;
  guiStyle_.style = defaults.style;
  isGuiGroupRect_ = false;

  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();

  renderModeStack_.Clear();
  blendModeStack_.Clear();
  originStack_.Clear();
  fontCount_ = 0;
  clipStack_.Clear();
  clipEnableStack_.Clear();
  renderQueueStack_.Clear();
  imageClipStack_.Clear();
  cullingStack_.Clear();
  stackState_.Clear();
  ClearAutoTextLayout();

  // The value is static while its stack belongs to the context, so this reset changes the expand
  // for every context.
  imageExpand_ = Config::TESSEL_EDITOR ? kEditorImageExpand : kImageExpand;
  imageExpandStack_.Clear();
  fontScaleOffsetEnable_ = true;

  ClearImageClip();
  ClearCulling();
  ResetRenderCache();

  if (IsStencil()) clipEnable_ = true;
  isClipRegionGL = false;
  ClearRenderRect();

  SetRenderMode(OP_REPL, 255, 0);
  flipmode_ = FLIP_NONE;
  SetColor(GetColorOfRGB(0, 0, 0));
  ClearClip();

  renderQueue_ = 0;
  // A target context gets clipping switched off, and the screen context gets it switched on when a
  // stencil is in use. Without a stencil this step leaves the screen context's switch as it is.
  if (!isGUI_ || IsStencil()) {
    clipEnable_ = isGUI_;
    isClipRegionGL = false;
  }
  TextLayout::pictographVisible_ = true;

  meshId_ = 0;
  blendModeStack_.Clear();
  SetBlendMode(BLEND_NONE, 0);

  originX_ = 0;
  originY_ = 0;
  font_->Init();
  depthOffset_ = 0;
  depthOffsetStack_.Clear();
  cameraDepth_ = 0;
  scale_ = 100;
  setFigureClip_ = false;
  useFigureClip_ = false;

  localMatrixIndex_ = -1;
  worldMatrix_ = Affine{};
  localCoordinateCount_ = 0;
  renderMatrixEnable_.Clear();
  backupWorldMatrix_.Clear();
  ResetRenderCache();
  scale_ = 100;
  // Comes after origin, scale and local matrices are back at their defaults, so that none of the
  // previous paint's values can enter the new matrix.
  UpdateWorldMatrix();
}

void Graphics::Dispose(bool keep) {
  if (keep) return;
  for (auto it = meshManList_.rbegin(); it != meshManList_.rend(); ++it) {
    if (*it) (*it)->Clear();
  }
  // The list keeps one empty slot, so GetMeshManagerCount gives 1 while GetMeshManager(0) gives
  // null.
  meshManList_.assign(1, nullptr);
}

// Records stack depths, not values. A setting changed without a push, such as the colour, is
// therefore not brought back by EndState. Blocks can nest, because the records are themselves on a
// stack.
void Graphics::BeginState() {
  StackState state;
  state.Clip = clipStack_.count;
  state.Font = fontCount_;
  state.RenderMode = renderModeStack_.count;
  state.Matrix = localMatrixIndex_;
  state.BlendMode = blendModeStack_.count;
  state.ClipEnable = clipEnableStack_.count;
  state.Origin = originStack_.count;
  state.RenderQueue = renderQueueStack_.count;
  state.ImageClip = imageClipStack_.count;
  state.Culling = cullingStack_.count;
  state.ImageExpand = static_cast<float>(imageExpandStack_.count);
  stackState_.Push(state);
}

void Graphics::EndState() {
  StackState s;
  // Without a matching BeginState nothing is popped. Otherwise each stack is popped down to its
  // recorded depth: a clip depth of 2 at the start and 5 now means three PopClip calls. A stack
  // already below its recorded depth is left alone.
  if (!stackState_.Pop(s)) return;
  while (clipStack_.count > s.Clip) PopClip();
  while (fontCount_ > s.Font) PopFont();
  while (renderModeStack_.count > s.RenderMode) PopRenderMode();
  while (localMatrixIndex_ > s.Matrix) PopMatrix();
  while (blendModeStack_.count > s.BlendMode) PopBlendMode();
  while (clipEnableStack_.count > s.ClipEnable) PopClipEnable();
  while (originStack_.count > s.Origin) PopOrigin();
  while (renderQueueStack_.count > s.RenderQueue) PopRenderQueue();
  while (imageClipStack_.count > s.ImageClip) PopImageClip();
  while (cullingStack_.count > s.Culling) PopCulling();
  while (imageExpandStack_.count > static_cast<int32_t>(s.ImageExpand)) PopImageExpand();
}

// ---- Colours --------------------------------------------------------------------------------

void Graphics::SetColor(int32_t color) {
  // The colour is held twice, packed for GetColor and as floats in the GUI style, from which
  // FindFontTexture takes it. Both must change together.
  color_ = color;
  guiStyle_.color = ArgbToColor(color);
}

void Graphics::SetColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  SetColor(GetColorOfRGB(r, g, b, a));
}

int32_t Graphics::GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a) {
  // Each channel is clamped before shifting so that it cannot spill into its neighbour. The work
  // is unsigned because an alpha of 128 or more reaches the sign bit: opaque black is -16777216 as
  // a signed value.
  const uint32_t packed =
      static_cast<uint32_t>(Clamp255(a)) << 24 | static_cast<uint32_t>(Clamp255(r)) << 16 |
      static_cast<uint32_t>(Clamp255(g)) << 8 | static_cast<uint32_t>(Clamp255(b));
  return static_cast<int32_t>(packed);
}

Graphics::ARGB Graphics::GetColorElements(int32_t color) {
  // Shifting the signed value would extend the sign, and an alpha of 255 would come out as -1.
  const auto c = static_cast<uint32_t>(color);
  return {static_cast<int32_t>(c >> 24), static_cast<int32_t>((c >> 16) & 0xFF),
          static_cast<int32_t>((c >> 8) & 0xFF), static_cast<int32_t>(c & 0xFF)};
}

EngineColor Graphics::ArgbToColor(int32_t argb) {
  const ARGB e = GetColorElements(argb);
  return {e.R / 255.0f, e.G / 255.0f, e.B / 255.0f, e.A / 255.0f};
}

EngineColor Graphics::RgbToColor(int32_t rgb) {
  const ARGB e = GetColorElements(rgb);
  // The alpha byte is ignored: 0x00FF0000 gives opaque red here but fully transparent red in
  // ArgbToColor.
  return {e.R / 255.0f, e.G / 255.0f, e.B / 255.0f, 1.0f};
}

int32_t Graphics::ColorToArgb(EngineColor color) {
  return GetColorOfRGB(ChannelOf(color.r), ChannelOf(color.g), ChannelOf(color.b),
                       ChannelOf(color.a));
}

int32_t Graphics::ColorToRgb(EngineColor color) {
  return GetColorOfRGB(ChannelOf(color.r), ChannelOf(color.g), ChannelOf(color.b), 255);
}

// ---- Anchors --------------------------------------------------------------------------------

std::array<int32_t, 2> Graphics::GetAnchorPosition(int32_t x, int32_t y, int32_t width,
                                                   int32_t height, int32_t anchor) {
  // Centre wins when both the centre and right bits are set, and neither bit means left. With x
  // 100 and width 51, centre gives 100 - 25 = 75 and right gives 49.
  if (anchor & ANCHOR_CENTER) {
    x -= width / 2;
  } else if (anchor & ANCHOR_RIGHT) {
    x -= width;
  }
  if (anchor & ANCHOR_MIDDLE) {
    y -= height / 2;
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= height;
  }
  return {x, y};
}

std::array<float, 2> Graphics::GetAnchorPositionF(float x, float y, float width, float height,
                                                  int32_t anchor) {
  if (anchor & ANCHOR_CENTER) {
    // Truncation keeps the shift whole: a width of 25.5 moves x by 12, not 12.75. The right anchor
    // subtracts the full 25.5.
    x -= std::trunc(width / 2);
  } else if (anchor & ANCHOR_RIGHT) {
    x -= width;
  }
  if (anchor & ANCHOR_MIDDLE) {
    y -= std::trunc(height / 2);
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= height;
  }
  return {x, y};
}

// ---- Fonts ----------------------------------------------------------------------------------

void Graphics::SetFont(Ptr<Font> f) {
  fontKeep_ = false;
  if (f != font_) {
    // Saved before the copy and written back after it, so the switch does not depend on what Set
    // takes over from the other font.
    const bool useTexture = font_->useFontTexture_;
    font_->Set(f);
    font_->useFontTexture_ = useTexture;
  }
  font_->AdjustFontSize(scale_);
}

Ref<Font> Graphics::GetFont(Ptr<Font> copy) {
  if (!copy) return New<Font>(font_);
  copy->Set(font_);
  return copy;
}

void Graphics::PushFont() {
  // A new entry is allocated only when the stack goes deeper than ever before; otherwise the entry
  // left by an earlier pop is overwritten.
  if (static_cast<int32_t>(fontStack_.size()) < fontCount_ + 1) {
    fontStack_.push_back(New<Font>(font_));
  } else {
    fontStack_[fontCount_]->Set(font_);
  }
  ++fontCount_;
}

void Graphics::PushFont(Ptr<Font> f) {
  PushFont();
  SetFont(f);
}

void Graphics::PushFont(int32_t fontSize) {
  if (!fontBuf_) fontBuf_ = New<Font>();
  // The resized copy is prepared in a shared buffer. Nested calls can reuse it, because SetFont
  // copies from it into font_.
  fontBuf_->Set(font_);
  fontBuf_->SetSize(fontSize, true);
  PushFont();
  SetFont(fontBuf_);
}

void Graphics::PopFont() {
  if (fontCount_ <= 0) return;
  // Restoring through SetFont keeps the present font-texture switch, which has its own stack, and
  // fits the size to the present scale.
  SetFont(fontStack_[fontCount_ - 1]);
  --fontCount_;
}

// ---- Small settings -------------------------------------------------------------------------

void Graphics::SetImageExpand(float expand) {
  // In the editor 0.24 becomes 0.2, while a value such as 0.3 is taken as given.
  imageExpand_ = Config::TESSEL_EDITOR && expand == kImageExpand ? kEditorImageExpand : expand;
}

void Graphics::PushImageExpand() { imageExpandStack_.Push(imageExpand_); }

void Graphics::PushImageExpand(float expand) {
  PushImageExpand();
  // Assigned directly, without the editor's substitution in SetImageExpand.
  imageExpand_ = expand;
}

void Graphics::PopImageExpand() { imageExpandStack_.Pop(imageExpand_); }

void Graphics::ClearRect(float x, float y, float width, float height) {
  const int32_t previous = color_;
  SetColor(canvas_->background_);
  FillRect(x, y, width, height);
  SetColor(previous);
}

void Graphics::Screen(int32_t w, int32_t h) {
  // The veil covers a square of this size when there is no target image to measure.
  constexpr int32_t kNoTargetSize = 1024;
  // The identity matrix lets the veil start at the target's corner whatever the origin and scale.
  // The backup is a single slot, not a stack. Colour and render mode are not restored: they end as
  // black and plain replace.
  backupMatrix_ = worldMatrix_;
  worldMatrix_ = Affine{};
  UpdateScreenMatrix();
  const int32_t width = render_ ? width_ : kNoTargetSize;
  const int32_t height = render_ ? height_ : kNoTargetSize;
  SetColor(BLACK);
  SetRenderMode(OP_ADD, 128, 127);
  FillRect(0, 0, static_cast<float>(width), static_cast<float>(height));
  SetRenderMode(OP_REPL, 255, 0);
  worldMatrix_ = backupMatrix_;
  UpdateScreenMatrix();
  // A 600 wide area on an 800 wide target starts at x 100; an area wider than the target gets a
  // negative start.
  SetRenderRect((width_ - w) / 2, (height_ - h) / 2, w, h);
}

void Graphics::CopyArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void Graphics::SetSharpnessEnable(bool, int32_t, int32_t, int32_t) {}

// ---- Back-end state kept by the context -----------------------------------------------------

Ptr<MeshManager> Graphics::GetMeshManager() const { return GetMeshManager(meshId_); }

Ptr<MeshManager> Graphics::GetMeshManager(int32_t id) const {
  // An id outside the list gives null, so callers must be ready for it.
  if (id < 0 || id >= static_cast<int32_t>(meshManList_.size())) return nullptr;
  return meshManList_[id];
}

void Graphics::PushRenderQueue() { renderQueueStack_.Push(renderQueue_); }

void Graphics::PushRenderQueue(int32_t queue) {
  PushRenderQueue();
  renderQueue_ = queue;
}

void Graphics::PopRenderQueue() { renderQueueStack_.Pop(renderQueue_); }

void Graphics::BeginLineGraph() {
  beginLineGraph_ = true;
  // Forgetting the last line keeps the first line of a new graph from being joined to one drawn
  // earlier.
  hasLastLine_ = false;
}

void Graphics::EndLineGraph() {
  beginLineGraph_ = false;
  hasLastLine_ = false;
}

// Only marks the cache as empty; the image and mesh builders it refers to stay referenced until
// they are replaced.
void Graphics::ResetRenderCache() { renderCache_->Reset(); }

Graphics::RenderCache::RenderCache() : SourceRect(New<graphics::RectangleF>()) {}

Graphics::GLText::GLText() : Clip(New<graphics::Rectangle>()) {}

}  // namespace selka::tessel::ui
