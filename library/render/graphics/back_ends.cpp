// Batched blocks, the full-target clear, the mesh-manager list, mesh records and depth.
//
// A screen context between `BeginGLRender` and `EndGLRender` adds its geometry to the current mesh
// manager and queues its texts; a flush draws the meshes, then the texts as GUI labels. Target
// contexts (images with a camera, offscreens) always collect meshes and never open a block.

#include <cmath>

#include "host/gpu/gui.h"
#include "library/core/scope_guard.h"
#include "library/media/balloon.h"
#include "library/platform/selka_plugin.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

namespace {

using util::Log;
using util::Profiler;
namespace im = host::gpu::immediate;

constexpr int32_t kOpaqueBlack = static_cast<int32_t>(0xFF000000);
// The clear quad lies behind everything: at the pixel matrix's far end on the screen, and just
// before the far end of the mesh depths in a target.
constexpr float kScreenClearDepth = -100;
constexpr float kTargetClearDepth = 1499901;
// The camera depth moves the meshes along z in whole steps of this size.
constexpr int32_t kCameraDepthUnit = 100;
constexpr float kColorTolerance = 1e-10f;

// Whether the screen is being drawn (no render texture) and the pixel matrix spans exactly
// `w` × `h`, so that a quad over (0, 0)–(w, h) covers the viewport (0, 0, w, h) and nothing else.
bool ScreenIsWholeViewport(float w, float h) {
  if (host::gpu::RenderTarget()) return false;
  return im::CurrentMatrix().m == host::gpu::Matrix4::Ortho(0, w, 0, h, -100, 100).m;
}

}  // namespace

void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_ || offscreen_) return;
  if (glRender_) {
    FlushGLRender(false);
  } else {
    for (const Ref<MeshManager>& manager : meshManList_) {
      if (manager) manager->BeginMesh();
    }
    glTextCount_ = 0;
    glRender_ = true;
  }
  ++glRenderCount_;
  glMatrix_ = host::gpu::Matrix4::Identity();
  ResetRenderCache();
  PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (!isGUI_ || offscreen_ || !glRender_) return;
  PopClipEnable();
  --glRenderCount_;
  if (glRenderCount_ < 1 || force) {
    FlushGLRender(false);
    glRenderCount_ = 0;
    glRender_ = false;
  }
  ResetRenderCache();
}

void Graphics::FlushGLRender(bool meshOnly) {
  if (!isGUI_ || offscreen_ || !glRender_) return;
  Profiler::Controller sample{Profiler::BeginSample(u"FlushGLRender")};
  ScopeGuard close([&] { sample.Dispose(); });

  const int32_t shift = -(cameraDepth_ * kCameraDepthUnit) / MeshManager::DEPTH_MAX;
  const host::gpu::Matrix4 matrix =
      glMatrix_ * host::gpu::Matrix4::Translate(0, 0, static_cast<float>(shift));
  for (const Ref<MeshManager>& manager : meshManList_) {
    if (!manager) continue;
    manager->EndMesh();
    manager->RenderMesh(matrix);
  }
  // Geometry drawn later in this block must not be hidden by the depths of what came before.
  ResetRenderCache();

  if (!meshOnly) DrawQueuedTexts();
  GLClear(true, false, false, -1);
  for (const Ref<MeshManager>& manager : meshManList_) {
    if (manager) manager->BeginMesh();
  }
}

void Graphics::DrawQueuedTexts() {
  if (glTextCount_ == 0) return;
  const host::gui::TextStyle saved = guiStyle_;
  const Ref<graphics::Rectangle> savedClip = New<graphics::Rectangle>(clipRegion_);
  ScopeGuard restore([&] {
    glTextCount_ = 0;
    guiStyle_ = saved;
    clipRegion_->Set(savedClip);
    UpdateGUIGroup();
  });
  for (int32_t i = 0; i < glTextCount_; ++i) {
    const Ptr<GLText> text = glTextList_[static_cast<size_t>(i)];
    if (text->IsClip) clipRegion_->Set(text->Clip);
    UpdateGUIGroup();
    guiStyle_.font = text->Font;
    guiStyle_.style = text->Style;
    guiStyle_.size = text->Size;
    guiStyle_.color = text->Color;
    host::gui::Label(text->Position, text->Text.View(), guiStyle_);
    if (text->Log) Log::AddLogDrawCall(u"* DrawString", 1);
  }
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color) {
  const Ptr<Material> material =
      MaterialManager::GetInstance()->GetMaterial(this, clearDepth, clearColor, clearStencil);
  float w, h;
  if (isGUI_) {
    w = static_cast<float>(native::SelkaPlugin::GetWidth());
    h = static_cast<float>(native::SelkaPlugin::GetHeight());
  } else if (render_) {
    w = static_cast<float>(render_->GetWidth());
    h = static_cast<float>(render_->GetHeight());
  } else if (camera_ && camera_->target) {
    w = static_cast<float>(camera_->target->Width());
    h = static_cast<float>(camera_->target->Height());
  } else {
    w = static_cast<float>(native::SelkaPlugin::GetWidth());
    h = static_cast<float>(native::SelkaPlugin::GetHeight());
  }
  const EngineColor c = ArgbToColor(color == -1 ? kOpaqueBlack : color);

  if (isGUI_) {
    im::PushMatrix();
    im::LoadPixelMatrix();
    im::Viewport({0, 0, w, h});
    material->SetPass(0);
    if (!clearColor && ScreenIsWholeViewport(w, h)) {
      // The quad would cover the whole viewport at the far end of the pixel matrix, which is the
      // cleared depth, and write stencil 0: clearing the viewport leaves the same buffers without
      // rasterising a screenful of pixels.
      host::gpu::Clear(clearDepth, false, {}, clearStencil);
    } else {
      im::Begin(im::Mode::kQuads);
      im::Color(c);
      im::Vertex(0, h, kScreenClearDepth);
      im::Vertex(w, h, kScreenClearDepth);
      im::Vertex(w, 0, kScreenClearDepth);
      im::Vertex(0, 0, kScreenClearDepth);
      im::End();
    }
    im::PopMatrix();
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"* GLClear", 1);
    return;
  }

  material->SetPass(0);
  if (!clearMesh_) {
    clearMesh_ = host::gpu::Mesh::Create();
    const host::gpu::Vec3 corners[] = {{0, 0, kTargetClearDepth},
                                       {w, 0, kTargetClearDepth},
                                       {w, h, kTargetClearDepth},
                                       {0, h, kTargetClearDepth}};
    const int32_t triangles[] = {0, 1, 2, 0, 2, 3};
    clearMesh_->SetVertices(corners);
    clearMesh_->SetTriangles(triangles);
  }
  if (clearColor) {
    const float dr = c.r - clearMeshColor_.r, dg = c.g - clearMeshColor_.g;
    const float db = c.b - clearMeshColor_.b, da = c.a - clearMeshColor_.a;
    if (!clearMeshColored_ || dr * dr + dg * dg + db * db + da * da >= kColorTolerance) {
      const EngineColor colors[] = {c, c, c, c};
      clearMesh_->SetColors(colors);
      clearMeshColor_ = c;
      clearMeshColored_ = true;
    }
  }
  host::gpu::DrawMeshNow(*clearMesh_, host::gpu::Matrix4::Identity());
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"* GLClear", 1);
}

void Graphics::SetCurrentMeshManager(int32_t id) {
  if (static_cast<int32_t>(meshManList_.size()) < id + 1) meshManList_.resize(id + 1);
  if (!meshManList_[id]) {
    meshManList_[id] = New<MeshManager>(meshManList_[0]);
    meshManList_[id]->BeginMesh();
  }
  if (id != meshId_) ResetRenderCache();
  meshId_ = id;
}

void Graphics::BeginMeshRecord() {
  const Ptr<MeshManager> manager = GetMeshManager();
  manager->meshRecord_ = New<MeshRecord>();
  manager->meshRecordList_.push_back(manager->meshRecord_);
}

Ref<MeshRecord> Graphics::EndMeshRecord() {
  const Ptr<MeshManager> manager = GetMeshManager();
  Ref<MeshRecord> record = manager->meshRecord_;
  manager->meshRecord_ = nullptr;
  return record;
}

void Graphics::SetDepth(float depth) {
  GetMeshManager()->SetDepth(static_cast<int32_t>(depthScale_ * (depthOffset_ + depth)), false);
  setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
  depthOffset_ = offset;
  GetMeshManager()->SetDepth(static_cast<int32_t>(depthScale_ * offset), false);
  setDepthValue_ = 0;
}

void Graphics::PushDepthOffset() { depthOffsetStack_.Push(depthOffset_); }

void Graphics::PushDepthOffset(float offset) {
  PushDepthOffset();
  depthOffset_ += offset;
  GetMeshManager()->SetDepth(static_cast<int32_t>(depthScale_ * depthOffset_), false);
}

void Graphics::PopDepthOffset() { depthOffsetStack_.Pop(depthOffset_); }

int32_t Graphics::GetDepthBits() const { return render_ ? Offscreen::DepthBits : DepthBits; }

void Graphics::MaskBalloon(float x, float y, float width, float height) {
  if (!render_) return;
  for (int32_t i = 0; i < render_->balloonRenderTasksNum_; ++i) {
    const Image::BalloonRenderTask& task = render_->balloonRenderTasks_[static_cast<size_t>(i)];
    if (task.Balloon) task.Balloon->AddMask(x, y, width, height);
  }
}

}  // namespace selka::tessel::ui
