// Clipping: the clip rectangle and the switch that takes it to the stencil, the render rectangle,
// figure clips, the image clip and culling.
//
// The clip rectangle reaches the GUI pass as a GUI group and geometry through the stencil; both
// are brought in line lazily, right before something is drawn through them.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/gpu/gui.h"
#include "library/app/i_application.h"
#include "library/core/scope_guard.h"
#include "library/core/types/size.h"
#include "library/input/canvas.h"
#include "library/platform/selka_plugin.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Log;

namespace {

// Edges within this of a whole pixel count as on it.
constexpr float kEdgeSnap = 0.01f;

// The static local makes one rectangle serve all Graphics objects. It holds the last group opened,
// and UpdateGUIGroup compares with it only while isGuiGroupRect_ is set.
Ptr<graphics::Rectangle> GuiGroupRect() {
  static Ref<graphics::Rectangle> rect = New<graphics::Rectangle>();
  return rect;
}

bool SameEdges(Ptr<graphics::Rectangle> a, Ptr<graphics::Rectangle> b) {
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

int32_t SnapEdge(float v) { return static_cast<int32_t>(v + kEdgeSnap); }

}  // namespace

// ---- Clip rectangle -------------------------------------------------------------------------

void Graphics::ApplyClip(float x, float y, float w, float h) {
  // Takes a rectangle already in screen coordinates. The result of CheckClip is ignored on purpose
  // of this path: with clipping off the rectangle is still recorded, and it takes effect once
  // clipping is on again.
  CheckClip();
  clipRect_ = {x, y, w, h};
  RebuildClipRegion();
  // The clip rectangle is not among the cache keys of _drawBitmap. Dropping the cache makes the
  // next bitmap take the branch that calls UpdateGLClip.
  ResetRenderCache();
}

// Each edge is snapped by itself, so two clips that meet at one value share one pixel edge. For x
// 10.5 and width 10.5 the region runs from 10 to 21; snapping the width alone would end it at 20.
void Graphics::RebuildClipRegion() {
  clipRegion_->Set(SnapEdge(clipRect_[0]), SnapEdge(clipRect_[1]),
                   SnapEdge(clipRect_[0] + clipRect_[2]), SnapEdge(clipRect_[1] + clipRect_[3]));
}

// Replaces the clip without intersecting it with the current one; ClipRect is the method that
// narrows. The argument is in drawing coordinates and goes through the screen matrix first.
void Graphics::SetClip(float x, float y, float w, float h) {
  const bool block = BeginRenderMatrix(x, y);
  const Ref<graphics::RectangleF> r = GetTransRect(x, y, w, h, transRectTmp_);
  ApplyClip(r->left, r->top, r->Width(), r->Height());
  if (block) EndRenderMatrix();
}

// The stack holds screen coordinates. PopClip can therefore hand them straight to ApplyClip, and
// the old clip comes back exactly even if the matrices have changed in between.
void Graphics::PushClip() { clipStack_.Push(clipRect_); }

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::PopClip() {
  std::array<float, 4> saved;
  // With nothing pushed the clip stays as it is.
  if (clipStack_.Pop(saved)) ApplyClip(saved[0], saved[1], saved[2], saved[3]);
}

// Narrows the clip to the part shared with the current one. With push set, the old clip is saved
// first and the caller owes a PopClip.
void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const bool block = BeginRenderMatrix(x, y);
  const Ref<graphics::RectangleF> r = GetTransRect(x, y, width, height, transRectTmp_);
  if (block) EndRenderMatrix();
  const float left = std::max(r->left, clipRect_[0]);
  const float top = std::max(r->top, clipRect_[1]);
  const float right = std::min(r->right, clipRect_[0] + clipRect_[2]);
  const float bottom = std::min(r->bottom, clipRect_[1] + clipRect_[3]);
  // Rectangles that do not meet give a negative difference, which is raised to 0 for an empty
  // clip. A clip from 0 to 100 cut with 80 to 150 gives left 80 and width 20.
  ApplyClip(left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top));
}

// The widest clip here is the render rectangle, already in scaled screen pixels, so no transform
// is applied.
void Graphics::ClearClip() {
  ApplyClip(static_cast<float>(renderRect_[0]), static_cast<float>(renderRect_[1]),
            static_cast<float>(renderRect_[2]), static_cast<float>(renderRect_[3]));
}

std::array<int32_t, 4> Graphics::GetClip() const {
  std::array<int32_t, 4> clip = {
      static_cast<int32_t>(clipRect_[0]), static_cast<int32_t>(clipRect_[1]),
      static_cast<int32_t>(clipRect_[2]), static_cast<int32_t>(clipRect_[3])};
  // Where the game area is narrower or lower than the screen, the clip is given in the game
  // area's own pixels.
  const int32_t screenWidth = native::SelkaPlugin::GetWidth();
  const int32_t screenHeight = native::SelkaPlugin::GetHeight();
  // The game area is centred, so half the spare width is taken off: screen 1920 and canvas 1280
  // shift the left edge by 320.
  if (IApplication::GetScreenLimit()) clip[0] -= (screenWidth - canvas_->GetWidth()) / 2;
  if (Config::Platform() == common::cfg::Platforms::x86 &&
      native::SelkaPlugin::GetSteamScreenSize().Height < screenHeight) {
    clip[1] -= (screenHeight - canvas_->GetHeight()) / 2;
  }
  return clip;
}

// Hands out clipRect_, the unrounded screen rectangle, and not renderRect_. Unlike GetClip it is
// not shifted to the game area.
std::array<float, 4> Graphics::GetRenderRect() const { return clipRect_; }

// Tells whether clipping is on. The figure clip methods give up on false, while ApplyClip carries
// on. The message is printed while the counter is 0 and the counter rises on each failure, so it
// does not repeat for every call.
bool Graphics::CheckClip() {
  if (clipEnable_) return true;
  if (clipWarning_ == 0 && Config::PRINT) Log::Println(u"クリップが無効です");
  ++clipWarning_;
  return false;
}

// ---- Clip switch ----------------------------------------------------------------------------

// Plain textures are drawn in the screen's target, and the engine's render textures always carry
// a depth and stencil buffer, so every target of this engine can hold a stencil.
bool Graphics::IsStencil() const { return true; }

bool Graphics::SetClipEnable(bool enable) {
  if (enable && !IsStencil()) return false;
  clipEnable_ = enable;
  // The stencil must be looked at anew after the switch. UpdateGLClip marks a region as done even
  // while clipping is off, so without this it would skip the write once clipping is back on.
  isClipRegionGL = false;
  return true;
}

void Graphics::PushClipEnable() { clipEnableStack_.Push(clipEnable_); }

void Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  bool saved;
  if (!clipEnableStack_.Pop(saved)) return;
  // Switching off is always allowed, while switching on needs a target with a stencil.
  if (!saved || IsStencil()) {
    clipEnable_ = saved;
    isClipRegionGL = false;
  }
}

// ---- Render rectangle -----------------------------------------------------------------------

void Graphics::SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  // The unscaled values are kept beside the scaled ones. At scale 150 an x of 10 gives 15. Scale
  // does not recompute renderRect_, so the scale in force at this call is the one that counts.
  renderRectOrigin_ = {x, y, w, h};
  const float ratio = scale_ / 100.0f;
  for (int32_t i = 0; i < 4; ++i) {
    renderRect_[i] =
        static_cast<int32_t>(static_cast<float>(renderRectOrigin_[i]) * ratio + kEdgeSnap);
  }
  originX_ = 0;
  originY_ = 0;
  UpdateWorldMatrix();
  // Must follow the loop above, since the clip is copied from the new renderRect_. Any narrower
  // clip set earlier is replaced.
  ClearClip();
}

void Graphics::ClearRenderRect() {
  // The full drawing area is taken in its own pixels, with no scale factor applied to it.
  renderRect_ = {0, 0, width_, height_};
  originX_ = 0;
  originY_ = 0;
  UpdateWorldMatrix();
  ClearClip();
}

// ---- Figure clip ----------------------------------------------------------------------------

void Graphics::FlushPendingGeometry() {
  // Collected geometry has to be rendered while the stencil it was meant for is still in place, so
  // callers run this before they change the stencil or the figure clip state. An offscreen takes
  // precedence over the batched render.
  if (offscreen_) {
    offscreen_->Flush();
  } else if (glRender_) {
    FlushGLRender(true);
  }
}

// Draws the clip region at once, without the mesh builders. The region is already in screen
// pixels, so the pixel matrix is used in place of the screen matrix.
void Graphics::DrawStencilRegion(const char* logName) {
  const Ptr<Material> material = MaterialManager::GetInstance()->GetMaterial(
      this, nullptr, 1.0f, true, -1, false, false, false);
  const float screenHeight = static_cast<float>(native::SelkaPlugin::GetHeight());
  namespace im = host::gpu::immediate;
  im::PushMatrix();
  im::LoadPixelMatrix();
  im::Viewport({0, 0, static_cast<float>(native::SelkaPlugin::GetWidth()), screenHeight});
  material->SetPass(0);
  const auto& r = *clipRegion_;
  im::Begin(im::Mode::kQuads);
  im::Color({1, 1, 1, 1});
  // The pixel matrix has y running upwards, so edges are measured from the screen height: a bottom
  // edge of 100 on a 720-high screen is drawn at 620.
  im::Vertex(static_cast<float>(r.left), screenHeight - static_cast<float>(r.bottom), 0);
  im::Vertex(static_cast<float>(r.right), screenHeight - static_cast<float>(r.bottom), 0);
  im::Vertex(static_cast<float>(r.right), screenHeight - static_cast<float>(r.top), 0);
  im::Vertex(static_cast<float>(r.left), screenHeight - static_cast<float>(r.top), 0);
  im::End();
  im::PopMatrix();
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(String::FromUtf8(logName), 1);
}

// From here until SetFigureClipEnd, drawing forms the figure. With clear false the current clip
// region is drawn into the stencil first; with clear true the figure starts from an empty stencil.
void Graphics::SetFigureClipBegin(bool clear) {
  if (!CheckClip()) return;
  FlushPendingGeometry();
  setFigureClip_ = true;
  isFigureClipMask_ = false;
  GLClear(true, false, true, -1);
  if (!clear) DrawStencilRegion("* SetFigureClipBegin");
  // The figure state is not a cache key, yet it decides the material, so builders from before the
  // switch must not be reused.
  ResetRenderCache();
}

void Graphics::SetFigureClipEnd() {
  if (!CheckClip()) return;
  // The figure's own geometry must reach the stencil while setFigureClip_ is still on, hence the
  // flush before the flags change.
  FlushPendingGeometry();
  setFigureClip_ = false;
  useFigureClip_ = true;
  isFigureClipMask_ = false;
  ResetRenderCache();
}

void Graphics::ClearFigureClip() {
  if (!CheckClip()) return;
  useFigureClip_ = false;
  // The figure has overwritten the stencil, so the next UpdateGLClip must write the clip region
  // again even if the rectangle is unchanged.
  isClipRegionGL = false;
  ResetRenderCache();
}

// ---- Stencil and GUI group ------------------------------------------------------------------

void Graphics::UpdateGLClip() {
  // While a figure is being written or used, the stencil belongs to it and the clip rectangle must
  // not replace it.
  if (setFigureClip_ || useFigureClip_) return;
  if (isClipRegionGL && SameEdges(clipRegionGL_, clipRegion_)) return;
  // Recorded before the test for clipping being on. A change of the switch resets isClipRegionGL,
  // so the region is still written when it is needed.
  clipRegionGL_->Set(clipRegion_);
  isClipRegionGL = true;
  if (!clipEnable_) return;
  if (IsRenderGUIMode()) {
    GLClear(true, false, true, -1);
    DrawStencilRegion("* UpdateGLClip");
    return;
  }
  const bool offscreenMeshes = static_cast<bool>(offscreen_);
  const bool batched = isGUI_ && glRender_;
  if (!offscreenMeshes && !batched) return;
  // First flush: geometry collected so far is drawn under the old stencil before that is cleared.
  if (offscreenMeshes) {
    offscreen_->Flush();
  } else {
    FlushGLRender(true);
  }
  GLClear(true, false, true, -1);
  {
    // The region is written as a figure of one rectangle: while figure writing is on, the fill
    // takes the stencil-writing material and adds to the stencil instead of drawing colour.
    const bool savedMask = isFigureClipMask_;
    // The flag also makes a nested UpdateGLClip return at its first test, so writing the region
    // cannot start another round. It was false on entry, so the guard may simply set it back to
    // false.
    setFigureClip_ = true;
    isFigureClipMask_ = false;
    ScopeGuard written([&] {
      setFigureClip_ = false;
      isFigureClipMask_ = savedMask;
    });
    const auto& r = *clipRegion_;
    FillClipRect(static_cast<float>(r.left), static_cast<float>(r.top),
                 static_cast<float>(r.Width()), static_cast<float>(r.Height()));
  }
  // Second flush: the region must be in the stencil before later geometry is tested against it.
  if (offscreenMeshes) {
    offscreen_->Flush();
  } else {
    FlushGLRender(true);
  }
}

// Keeps one GUI group open that matches the clip region. A changed region closes the old group
// before the new one opens, so the groups never nest and clip each other.
void Graphics::UpdateGUIGroup() {
  if (setFigureClip_ || useFigureClip_) return;
  const Ptr<graphics::Rectangle> group = GuiGroupRect();
  if (isGuiGroupRect_ && SameEdges(group, clipRegion_)) return;
  if (guiBeginGroup_) {
    try {
      host::gui::EndGroup();
    } catch (const std::logic_error&) {
      // The engine had no group open after all.
    }
  }
  group->Set(clipRegion_);
  isGuiGroupRect_ = true;
  host::gui::BeginGroup(group->ToRect());
  guiBeginGroup_ = true;
}

// Forgets the group without closing it, whereas EndGUIGroup closes an open one first.
void Graphics::InitGUIGroup() {
  guiBeginGroup_ = false;
  isGuiGroupRect_ = false;
}

void Graphics::EndGUIGroup() {
  if (guiBeginGroup_) {
    try {
      host::gui::EndGroup();
    } catch (const std::logic_error&) {
      // The engine had no group open after all.
    }
  }
  guiBeginGroup_ = false;
  isGuiGroupRect_ = false;
}

// ---- Image clip -----------------------------------------------------------------------------

void Graphics::SetImageClip(float x, float y, float width, float height) {
  // A NaN in x means that no image clip is set, so a real clip needs a number there.
  imageClip_ = {x, y, width, height};
}

void Graphics::PushImageClip() { imageClipStack_.Push(imageClip_); }

void Graphics::PushImageClip(float x, float y, float width, float height) {
  PushImageClip();
  SetImageClip(x, y, width, height);
}

void Graphics::PopImageClip() { imageClipStack_.Pop(imageClip_); }

// The pointer leads into this object, so a later set, pop or clear changes what it shows.
const std::array<float, 4>* Graphics::GetImageClip() const {
  return std::isnan(imageClip_[0]) ? nullptr : &imageClip_;
}

// Push and pop carry the NaN along like any other value, so the state without a clip can be saved
// and restored too.
void Graphics::ClearImageClip() { imageClip_.fill(std::numeric_limits<float>::quiet_NaN()); }

// ---- Culling --------------------------------------------------------------------------------

void Graphics::SetCulling(float x, float y, float width, float height) {
  culling_ = type::RectF(x, y, width, height);
}

void Graphics::PushCulling() { cullingStack_.Push(culling_); }

void Graphics::PushCulling(float x, float y, float width, float height) {
  PushCulling();
  SetCulling(x, y, width, height);
}

void Graphics::PopCulling() {
  type::RectF saved;
  if (!cullingStack_.Pop(saved)) return;
  // A saved rectangle with no area comes back as Null, the same value that ClearCulling sets.
  culling_ = saved.IsEmpty() ? type::RectF::Null : saved;
}

void Graphics::ClearCulling() { culling_ = type::RectF::Null; }

}  // namespace selka::tessel::ui
