/*
 * Creates, sizes, renders and releases the textures behind offscreens, while the drawing itself
 * starts from the camera's post-render hook, which calls `Compose`. Creation and `Update` take a
 * logical size from the layout, lower the density until the product fits the device, and pass it
 * to `Resize`, which replaces texture, image and dynamic graphics together or keeps all three.
 * Calls that need the UI thread repeat themselves there while the caller waits. Offscreens from
 * `CreateOffscreen` stay in a static list until `Dispose`; the temporary ones for probing and for
 * rendering into an image are not listed and end with `Release`.
 */
#include "library/render/offscreen.h"

#include <algorithm>

#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_manager.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

namespace {

using Config = selka::common::cfg::Config;
using util::Log;
using util::Profiler;
namespace gpu = host::gpu;

constexpr int32_t kCameraOrderBase = 100;
// 3,000,000, so a mesh at the farthest depth still shows after a placement has pushed it back by
// as much again.
constexpr float kFarClip = 2.0f * static_cast<float>(MeshManager::DEPTH_MAX);
constexpr int32_t kLargestProbe = 8192;
// Sides up to this size are used without a probe. It is also what the probe falls back to: 8192
// halved three times.
constexpr int32_t kSmallestMax = 1024;
constexpr int32_t kProbeTries = 3;
// The probe reads one pixel of a 32-pixel block: column 5, six rows below the block's top.
constexpr int32_t kProbeBlock = 32;
constexpr int32_t kProbeX = 5;
constexpr int32_t kProbeFromTop = 6;
constexpr int32_t kFilterPoint = 0;
constexpr int32_t kFormatRgb24 = 3;
constexpr int32_t kFormatRgb565 = 7;
constexpr int32_t kFormatArgb4444 = 2;

// Textures and cameras live on the UI thread: a caller elsewhere hands the work over and waits.
bool OnUiThread() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  // With no application there is no thread to hand work to, so the caller does it in place.
  return !app || app->CheckUiThread();
}

// Numbers not listed, `FORMAT_ARGB32` (5) among them, become 32-bit ARGB; `HasAlpha` likewise
// treats them as having alpha.
gpu::TextureFormat TextureFormatOf(int32_t format) {
  switch (format) {
    case kFormatArgb4444:
      return gpu::TextureFormat::kArgb4444;
    case kFormatRgb24:
      return gpu::TextureFormat::kRgb24;
    case kFormatRgb565:
      return gpu::TextureFormat::kRgb565;
    default:
      return gpu::TextureFormat::kArgb32;
  }
}

gpu::FilterMode FilterOf(int32_t filter) {
  switch (filter) {
    case 0:
      return gpu::FilterMode::kPoint;
    case 2:
      return gpu::FilterMode::kTrilinear;
    default:
      return gpu::FilterMode::kBilinear;
  }
}

bool HasAlpha(int32_t format) { return format != kFormatRgb24 && format != kFormatRgb565; }

// Rounds up to a power of two: 600 gives 1024, 1024 stays, and zero or less gives 1.
int32_t PowerOf2(int32_t value) {
  int32_t p = 1;
  while (p < value) p <<= 1;
  return p;
}

// Offsets are logical pixels with y down, so they are multiplied by the density and y is negated;
// depth is not multiplied. Density 2 with x 10, y 5, depth 3 moves by (20, −10, −3).
gpu::Matrix4 Placement(int32_t density, int32_t x, int32_t y, int32_t depth, float sx, float sy) {
  gpu::Matrix4 m =
      gpu::Matrix4::Translate(static_cast<float>(density * x), static_cast<float>(-density * y),
                              static_cast<float>(-depth));
  // Writing the scale straight into the diagonal leaves the translation as it is, so the offsets
  // are not scaled by `sx` and `sy`.
  m.m[0] = sx;
  m.m[5] = sy;
  return m;
}

}  // namespace

// ---- Creation and size --------------------------------------------------------------------

Ref<Offscreen> Offscreen::MakeOffscreen(RenderMethod dynamicRender, int32_t order) {
  // The result is not ready to draw: `Resize` must follow, because only that makes the dynamic
  // graphics that `Compose` paints with.
  Ref<Offscreen> offscreen = New<Offscreen>();
  offscreen->camera_ = gpu::Camera::Create();
  offscreen->camera_->depth = static_cast<float>(order - kCameraOrderBase);
  offscreen->camera_->clearFlags = gpu::Camera::ClearFlags::kDepth;
  // Mesh depths run from the camera out to the farthest depth, and placements move them further.
  offscreen->camera_->nearClipPlane = 0;
  offscreen->camera_->farClipPlane = kFarClip;
  offscreen->DynamicRender = std::move(dynamicRender);
  // The offscreen owns the camera and the camera owns this hook, so a strong reference here would
  // keep both alive for good.
  Weak<Offscreen> weak = offscreen;
  offscreen->camera_->onPostRender = [weak] {
    if (Ref<Offscreen> o = weak.Lock()) o->Compose();
  };
  // A 1 × 1 placeholder, needed because `Resize` refuses to work without an image.
  offscreen->texture_ = gpu::RenderTexture::Create(1, 1);
  offscreen->image_ = New<Image>(offscreen->texture_);
  offscreen->image_->SetName(u"Offscreen");
  return offscreen;
}

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                          GetLayoutMethod layout, int32_t order, int32_t density) {
  if (!OnUiThread()) {
    return IApplication::RunOnUiThread(
        [&] {
          // Moving out of parameters captured by reference is sound only because the caller waits
          // for the call to finish.
          return CreateOffscreen(std::move(dynamicRender), std::move(staticRender),
                                 std::move(layout), order, density);
        },
        true);
  }
  density = std::max(density, 1);
  Ref<Offscreen> offscreen = MakeOffscreen(std::move(dynamicRender), order);
  offscreen->StaticRedner = std::move(staticRender);
  offscreen->GetLayout = std::move(layout);
  offscreen->density_ = offscreen->useDensity_ = density;
  offscreenList_.push_back(offscreen);
  // These values stand when there is no layout: −1 picks the default format and filter, and
  // `Resize` raises the size to at least 32 × 32.
  int32_t width = 1, height = 1, format = -1, filter = -1;
  if (offscreen->GetLayout) offscreen->GetLayout(width, height, format, filter);
  offscreen->useDensity_ = AdjustDensity(width, height, density);
  offscreen->useDensity = static_cast<float>(offscreen->useDensity_);
  offscreen->Resize(offscreen->useDensity_ * width, offscreen->useDensity_ * height, format, filter,
                    true);
  offscreen->SetDensityStandardSize();
  // Made once and kept over later resizes, unlike the dynamic graphics. Temporary offscreens have
  // none, hence the null checks on it elsewhere.
  offscreen->graStatics_ = New<Graphics>(offscreen, false);
  return offscreen;
}

// Gives the image its size in logical pixels: a 2048 texture at density 2 counts as 1024. The
// division truncates, so density 3 gives 682.
void Offscreen::SetDensityStandardSize() {
  if (useDensity_ > 1 && image_) {
    image_->SetStandardResolution(texture_->Width() / useDensity_,
                                  texture_->Height() / useDensity_);
  }
}

// Returns true only when the texture was replaced, which loses the picture and makes images
// fetched earlier through `GetImage` stale.
bool Offscreen::Resize(int32_t width, int32_t height, int32_t format, int32_t filterMode,
                       bool force) {
  if (!image_ || dispose_) return false;
  if (!OnUiThread()) {
    return IApplication::RunOnUiThread(
        [&] { return Resize(width, height, format, filterMode, force); }, true);
  }
  if (filterMode == -1) filterMode = static_cast<int32_t>(Image::DEFAULT_FILTER);
  width = std::max(PowerOf2(width), MIN_SIZE);
  height = std::max(PowerOf2(height), MIN_SIZE);
  if (format == -1) format = FORMAT_ARGB32;
  const int32_t alphaType = HasAlpha(format) ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
  // The rounded sizes are compared, so a layout growing from 600 to 700 keeps its 1024 texture and
  // its picture. Filter and alpha type are then changed in place.
  if (!force && texture_->Width() == width && texture_->Height() == height &&
      texture_->Format() == TextureFormatOf(format)) {
    if (texture_->Filter() != FilterOf(filterMode)) texture_->SetFilter(FilterOf(filterMode));
    image_->SetAlphaType(alphaType);
    return false;
  }
  // The camera lets go of the old texture before the image that wraps it is disposed.
  camera_->target = nullptr;
  image_->Dispose();
  texture_ = gpu::RenderTexture::Create(width, height, TextureFormatOf(format));
  texture_->SetFilter(FilterOf(filterMode));
  // The mark belongs to the texture, so each new one has to be given it again.
  texture_->SetScreenOnly(screenOnly_);
  image_ = New<Image>(texture_);
  image_->SetName(u"Offscreen");
  image_->SetAlphaType(alphaType);
  format_ = format;
  // Half the height and a centred position make one unit one pixel, with the origin in a corner:
  // 1024 × 512 gives half height 256 and centre (512, 256).
  camera_->orthographicHalfHeight = static_cast<float>(height / 2);
  camera_->position = {static_cast<float>(width / 2), static_cast<float>(height / 2),
                       camera_->position.z};
  camera_->target = texture_;
  if (graDynamics_) graDynamics_->Dispose(false);
  graDynamics_ = New<Graphics>(this, true);
  // `clear_` makes the next composition wipe the new texture before anything is drawn into it.
  isEmpty_ = clear_ = true;
  return true;
}

void Offscreen::SetScreenOnly(bool on) {
  screenOnly_ = on;
  if (texture_) texture_->SetScreenOnly(on);
}

bool Offscreen::ProbeRenders(int32_t size) {
  try {
    // Forced, so that a texture of this size is really made; a device that cannot do so throws,
    // which counts as a failed probe.
    Resize(size, size, FORMAT_ARGB32, kFilterPoint, true);
  } catch (const gpu::GpuError&) {
    return false;
  }
  image_->SetAlphaType(Image::ALPHATYPE_OPAQUE);
  Render();
  // A block at the top of the picture, where a texture that renders only in part stays clear.
  const std::shared_ptr<gpu::RenderTexture> previous = gpu::RenderTarget();
  gpu::SetRenderTarget(texture_);
  std::shared_ptr<gpu::Texture> block = gpu::Texture::Create(kProbeBlock, kProbeBlock);
  // The top block starts at row 0 in the editor and at height − 32 elsewhere, which is 8160 for a
  // side of 8192.
  const int32_t row = Config::TESSEL_EDITOR ? 0 : texture_->Height() - kProbeBlock;
  block->ReadPixels(0, row, kProbeBlock, kProbeBlock, 0, 0);
  gpu::SetRenderTarget(previous);
  const int32_t seen = Graphics::ColorToArgb(block->GetPixel(kProbeX, kProbeBlock - kProbeFromTop));
  // The width is checked too, so a texture that came out smaller than asked fails even if its
  // colour is right.
  return texture_->Width() >= size && seen == Graphics::GetColorOfRGB(255, 0, 255);
}

int32_t Offscreen::ProbeLargestSize() {
  // An offscreen of its own that renders only opaque magenta over transparent black.
  Ref<Offscreen> probe = MakeOffscreen(
      [](Ptr<Graphics>, Ptr<Offscreen> o) {
        o->Clear(255, 0, 255, 255);
        return true;
      },
      0);
  probe->camera_->clearFlags = gpu::Camera::ClearFlags::kSolidColor;
  probe->camera_->backgroundColor = {0, 0, 0, 0};
  int32_t size = kLargestProbe;
  // Tries 8192, 4096 and 2048. If all three fail, 1024 is returned without being probed.
  for (int32_t i = 0; i < kProbeTries && !probe->ProbeRenders(size); ++i) size /= 2;
  probe->Release();
  return size;
}

int32_t Offscreen::AdjustDensity(int32_t width, int32_t height, int32_t density) {
  // The probe is costly, so it waits until a side passes 1024. It sizes its offscreen through
  // `Resize` directly and so does not come back here.
  if (RESOLUTION_MAX == -1 && (width * density > kSmallestMax || height * density > kSmallestMax)) {
    RESOLUTION_MAX = ProbeLargestSize();
  }
  if (RESOLUTION_MAX == -1) return density;
  const int32_t requested = density;
  // With a limit of 8192, 1500 × 800 at density 8 drops to 5, since 6 gives 9000 and 5 gives 7500.
  // Density 1 is kept even if too large. A probed limit is a power of two, so the rounding in
  // `Resize` cannot exceed it.
  while (density > 1 && (width * density > RESOLUTION_MAX || height * density > RESOLUTION_MAX)) {
    --density;
  }
  if (Config::DEBUG && density != requested && !WARNING) {
    Log::Info(u"オフスクリーンの解像度が最大サイズを超えたため、density が " +
              String::FromInt(requested) + u" から " + String::FromInt(density) +
              u" へ低下しました。");
    WARNING = true;
  }
  return density;
}

void Offscreen::UpdateAll() {
  // A copy, because a layout callback may create or dispose offscreens and so change the list
  // during the loop.
  const std::vector<Ref<Offscreen>> list = offscreenList_;
  for (const Ref<Offscreen>& o : list) o->Update();
}

void Offscreen::Update() {
  if (image_ && !dispose_ && GetLayout) {
    int32_t width = 1, height = 1, format = -1, filter = -1;
    GetLayout(width, height, format, filter);
    // Starts from the requested density, not the one in force, so a lowered density recovers when
    // the layout shrinks.
    useDensity_ = AdjustDensity(width, height, density_);
    useDensity = static_cast<float>(useDensity_);
    Resize(useDensity_ * width, useDensity_ * height, format, filter, false);
    SetDensityStandardSize();
  }
  // Reopens composition, which `Compose` locks after one run. It stands outside the condition so
  // that offscreens without a layout are unlocked too.
  postRenderLocK_ = false;
}

bool Offscreen::HasLayoutOwner(Ptr<Object> owner) {
  for (const Ref<Offscreen>& o : offscreenList_) {
    if (o->layoutOwner_.Get().Get() == owner.Get()) return true;
  }
  return false;
}

// ---- Transforms ---------------------------------------------------------------------------

void Offscreen::SetStaticsTransform(int32_t x, int32_t y, int32_t depth, float sx, float sy) {
  SetStaticsTransform(Placement(useDensity_, x, y, depth, sx, sy));
}

void Offscreen::SetStaticsTransform(const gpu::Matrix4& matrix) {
  // Kept as the default for ids not set yet; the fill also overrides transforms set for single
  // ids.
  staticTransformGen_ = matrix;
  std::fill(staticTransform_.begin(), staticTransform_.end(), matrix);
}

void Offscreen::SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth, float sx,
                                         float sy) {
  SetMultiStaticsTransform(id, Placement(useDensity_, x, y, depth, sx, sy));
}

void Offscreen::SetMultiStaticsTransform(int32_t id, const gpu::Matrix4& matrix) {
  if (id >= static_cast<int32_t>(staticTransform_.size())) {
    // Ids skipped over get the general transform: with one entry, setting id 3 also fills 1 and 2.
    // The id must not be negative.
    staticTransform_.resize(static_cast<size_t>(id) + 1, staticTransformGen_);
  }
  staticTransform_[static_cast<size_t>(id)] = matrix;
}

void Offscreen::SetDynamicsTransform(int32_t x, int32_t y, int32_t depth, float sx, float sy) {
  dynamicTransform_ = Placement(useDensity_, x, y, depth, sx, sy);
}

void Offscreen::SetDynamicsTransform(const gpu::Matrix4& matrix) { dynamicTransform_ = matrix; }

// ---- Drawing ------------------------------------------------------------------------------

void Offscreen::Clear(int32_t color) {
  if (!image_ || dispose_) return;
  if (!OnUiThread()) {
    IApplication::RunOnUiThread([&] { Clear(color); }, true);
    return;
  }
  gpu::Color c = Graphics::ArgbToColor(color);
  if (!HasAlpha(format_)) c.a = 1;
  isEmpty_ = true;
  // Clears colour but not depth, and acts on the current render target, not on `texture_`. Call it
  // while this offscreen is being rendered.
  gpu::Clear(false, true, c, false);
}

void Offscreen::Clear(int32_t r, int32_t g, int32_t b, int32_t a) {
  Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

void Offscreen::Flush() {
  if (!image_ || dispose_ || !graDynamics_) return;
  [[maybe_unused]] Profiler::Controller sample{Profiler::BeginSample(u"Offscreen.Flush")};
  const Ptr<MeshManager> manager = graDynamics_->GetMeshManager();
  // The collection has to be closed before its meshes can be drawn, and is opened again below so
  // that the same paint can go on.
  manager->EndMesh();
  manager->RenderMesh(dynamicTransform_);
  manager->BeginMesh();
}

void Offscreen::Render() {
  if (!OnUiThread()) {
    IApplication::RunOnUiThread([&] { Render(); }, true);
    return;
  }
  // Without this, `Compose` would return at once if it had already run since the last `Update`.
  postRenderLocK_ = false;
  if (camera_ && image_ && !dispose_) camera_->Render();
}

void Offscreen::Render(Ptr<Image> image, RenderMethod render) {
  if (!OnUiThread()) {
    IApplication::RunOnUiThread([&] { Render(image, std::move(render)); }, true);
    return;
  }
  if (rendering_) {
    Log::Info(u"Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
  }
  Ref<Offscreen> o = MakeOffscreen(std::move(render), 0);
  o->camera_->clearFlags = gpu::Camera::ClearFlags::kSolidColor;
  o->camera_->backgroundColor = {0, 0, 0, 0};
  const std::shared_ptr<gpu::TextureBase> target = image->GetImage();
  int32_t format = FORMAT_ARGB32;
  if (target) {
    switch (target->Format()) {
      case gpu::TextureFormat::kArgb4444:
        format = kFormatArgb4444;
        break;
      case gpu::TextureFormat::kRgb24:
        format = kFormatRgb24;
        break;
      case gpu::TextureFormat::kRgb565:
        format = kFormatRgb565;
        break;
      default:
        break;
    }
  }
  // The texture is rounded up to powers of two, so a 300 × 200 image is rendered into 512 × 256
  // and only its own part is copied back.
  o->Resize(image->GetWidth(), image->GetHeight(), format, -1, true);
  o->image_->SetAlphaType(image->GetAlphaType());
  o->camera_->Render();
  // An image without a readable 2D texture is left unchanged, though the render method still runs.
  if (const std::shared_ptr<gpu::Texture> texture = image->GetTexture2D()) {
    const std::shared_ptr<gpu::RenderTexture> previous = gpu::RenderTarget();
    gpu::SetRenderTarget(o->texture_);
    // The picture lies at the top of the texture: row 0 in the editor, otherwise 256 − 200 = 56
    // for that image.
    const int32_t y = Config::TESSEL_EDITOR ? 0 : o->texture_->Height() - image->GetHeight();
    texture->ReadPixels(0, y, image->GetWidth(), image->GetHeight(), 0, 0);
    texture->Apply();
    // The render target is global state, so the caller's target is put back.
    gpu::SetRenderTarget(previous);
  }
  o->Release();
}

void Offscreen::Dispose() {
  if (dispose_) return;
  if (!OnUiThread()) {
    IApplication::RunOnUiThread([&] { Dispose(); }, true);
    return;
  }
  dispose_ = true;
  if (camera_) camera_->target = nullptr;
  Release();
  // Comes last because the list may hold the final reference; no member may be touched after it.
  std::erase_if(offscreenList_, [this](const Ref<Offscreen>& o) { return o.Get() == this; });
}

// Final: `dispose_` is never reset, and `Resize`, `Render` and `Compose` do nothing from then on.
// The list entry is left to `Dispose`.
void Offscreen::Release() {
  dispose_ = true;
  if (camera_) {
    // The hook goes first, so that no composition can start on a half-released offscreen.
    camera_->onPostRender = nullptr;
    camera_->enabled = false;
    camera_->target = nullptr;
  }
  if (image_) image_->Dispose();
  if (graDynamics_) graDynamics_->Dispose(false);
  if (graStatics_) graStatics_->Dispose(false);
  graDynamics_ = graStatics_ = nullptr;
  renderMesh_.clear();
  lastRenderMaterials_.clear();
  lastRenderMaterialCount_ = 0;
  blurObject_ = nullptr;
  // Dropping the callbacks also frees whatever they captured.
  DynamicRender = StaticRedner = nullptr;
  isEmpty_ = true;
}

void Offscreen::DisposeAll() {
  while (!offscreenList_.empty()) {
    // Holds the offscreen while `Dispose` erases its list entry. That erasure is what moves the
    // loop on.
    const Ref<Offscreen> last = offscreenList_.back();
    last->Dispose();
  }
}

Ptr<Image> Offscreen::GetImage() { return image_; }
std::shared_ptr<gpu::Camera> Offscreen::GetCamera() { return camera_; }
gpu::Matrix4 Offscreen::GetDynamicTransform() { return dynamicTransform_; }

}  // namespace selka::tessel::ui
