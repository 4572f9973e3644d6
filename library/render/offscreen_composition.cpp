// The composition of an offscreen after its camera renders: the static picture when it must be
// drawn again, pending removals, the dynamic pass, and the layer meshes of both passes merged
// into one order by render queue, with a depth-only clear between layers.

#include <algorithm>
#include <limits>

#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/render/blur.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

namespace {

using Config = selka::common::cfg::Config;
using util::Log;
using util::Profiler;
namespace gpu = host::gpu;

constexpr int32_t kHighDepthBits = 17;
constexpr float kPercent = 100;
// What blurring sets on the effect: one softening pass, its taps a whole shrunk pixel apart.
constexpr int32_t kBlurIterations = 1;
constexpr float kBlurSpread = 1.0f;

bool FormsChanging() {
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  return forms && forms->IsFormChanging();
}

void ScaleForDensity(Ptr<Graphics> g, int32_t density) {
  if (density > 1) g->Scale(static_cast<float>(density) * kPercent);
}

// Moves the first `count` text or balloon tasks of the dynamic pass by its transform, which maps
// y up, while the tasks count y down.
template <class Tasks>
void TransformTasks(Tasks& tasks, int32_t count, const gpu::Matrix4& m) {
  for (int32_t i = 0; i < count; ++i) {
    auto& task = tasks[static_cast<size_t>(i)];
    const float x = m.m[0] * task.X + m.m[4] * -task.Y + m.m[12];
    const float y = m.m[1] * task.X + m.m[5] * -task.Y + m.m[13];
    task.X = x;
    task.Y = -y;
  }
}

}  // namespace

void Offscreen::Compose() {
  if (!image_ || dispose_ || FormsChanging() || postRenderLocK_) return;
  postRenderLocK_ = true;
  [[maybe_unused]] Profiler::Controller sample{Profiler::BeginSample(u"Offscreen")};
  rendering_ = true;
  ScopeGuard done([&] {
    rendering_ = false;
    sample.Dispose();
  });
  try {
    PrepareStatics();
    const Ptr<Canvas> canvas = Canvas::GetInstance();
    const Ptr<Graphics> g = canvas->BeginPaint(graDynamics_, -1);
    if (!g) return;
    const int32_t texts = image_->textRenderTasksNum_;
    const int32_t balloons = image_->balloonRenderTasksNum_;
    const int32_t touches = image_->touchTasksNum_;
    image_->textRenderTasksNum_ = image_->balloonRenderTasksNum_ = image_->touchTasksNum_ = 0;
    ScaleForDensity(g, useDensity_);
    bool drawn = true;
    {
      ScopeGuard end([&] {
        canvas->EndPaint(g, -1);
        isEmpty_ = false;
      });
      if (DynamicRender) drawn = DynamicRender(g, this);
    }
    if (drawn) {
      TakeNewFrame(touches);
    } else {
      KeepLastFrame(texts, balloons, touches);
    }
    // The effect runs after the camera has rendered, which the composition is part of.
    if (blurObject_ && texture_) blurObject_->OnRenderImage(*texture_, *texture_);
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

// A static mesh that broke has the statics drawn again, and one that changed has its changes
// drawn; a clear that was asked for comes first.
void Offscreen::PrepareStatics() {
  if (clear_) {
    Clear(0, 0, 0, 0);
    clear_ = false;
  }
  if (graDynamics_->GetMeshManager()->CheckBrokenMesh()) isEmpty_ = true;
  if (graStatics_) {
    for (int32_t id = 0; id < graStatics_->GetMeshManagerCount(); ++id) {
      const Ptr<MeshManager> m = graStatics_->GetMeshManager(id);
      if (m && m->CheckBrokenMesh()) {
        staticRenderd_ = false;
        isEmpty_ = true;
      }
    }
  }
  if (!staticRenderd_) RenderStatics();
  bool altered = false;
  for (const Ref<MeshManager>& m : renderMesh_) altered = altered || (m && m->AlterStaticMesh);
  if (altered) RenderAlterStatics(nullptr);
}

// The dynamic pass drew: the blur starts, the last frame's touch tasks are let go, the meshes
// are composed and the pass's texts and balloons move to where the picture shows them.
void Offscreen::TakeNewFrame(int32_t touches) {
  if (blur_) {
    if (blurObject_ && !blurObject_->IsEnabled()) {
      blurObject_->SetEnabled(true);
      blurFrame_ = 0;
    }
  } else {
    guiSkip_ = false;
  }
  for (int32_t i = 0; i < touches && i < static_cast<int32_t>(image_->touchTasks_.size()); ++i) {
    if (const auto& c = image_->touchTasks_[static_cast<size_t>(i)].Component) --c->hasCount;
  }
  ComposeMeshes();
  if (!guiSkip_) {
    TransformTasks(image_->textRenderTasks_, image_->textRenderTasksNum_, dynamicTransform_);
    TransformTasks(image_->balloonRenderTasks_, image_->balloonRenderTasksNum_, dynamicTransform_);
  }
}

// The dynamic pass drew nothing new: the picture and the last frame's texts, balloons and touch
// tasks stay, its materials and images count as used, and the blur ends after its frames.
void Offscreen::KeepLastFrame(int32_t texts, int32_t balloons, int32_t touches) {
  if (blur_ && blurObject_ && blurObject_->IsEnabled() && ++blurFrame_ >= blurCount_ + 1) {
    blurObject_->SetEnabled(false);
  }
  image_->textRenderTasksNum_ = texts;
  image_->balloonRenderTasksNum_ = balloons;
  image_->touchTasksNum_ = touches;
  for (int32_t i = 0; i < lastRenderMaterialCount_; ++i) {
    const Ptr<Material> material = lastRenderMaterials_[static_cast<size_t>(i)];
    material->NotAccessFrame = 0;
    if (const Ptr<Image> im = material->GetImage()) im->checkCount_ = Config::checkCount_;
  }
}

void Offscreen::ComposeMeshes() {
  float z = static_cast<float>(graDynamics_->GetCameraDepth());
  if (DepthBits < kHighDepthBits && useLowDepthScaling_) {
    z = static_cast<float>(static_cast<int32_t>(lowDepthScaling_ * z));
  }
  const gpu::Matrix4 shift = gpu::Matrix4::Translate(0, 0, z);
  const size_t n = 1 + (graStatics_ ? static_cast<size_t>(graStatics_->GetMeshManagerCount()) : 0);
  renderMesh_.assign(n, nullptr);
  renderMatrix_.resize(n);
  renderIndex_.assign(n, 0);
  renderLength_.assign(n, 0);
  renderMesh_[0] = graDynamics_->GetMeshManager();
  renderMatrix_[0] = dynamicTransform_ * shift;
  const gpu::Matrix4 lift =
      gpu::Matrix4::Translate(0, static_cast<float>(texture_->Height()), 0) * shift;
  for (size_t k = 1; k < n; ++k) {
    renderMesh_[k] = graStatics_->GetMeshManager(static_cast<int32_t>(k - 1));
    const size_t id = k - 1;
    const gpu::Matrix4& t =
        id < staticTransform_.size() ? staticTransform_[id] : staticTransformGen_;
    renderMatrix_[k] = t * lift;
  }
  for (size_t k = 0; k < n; ++k) {
    renderLength_[k] = renderMesh_[k] ? renderMesh_[k]->GetLayerMeshCount() : 0;
  }
  lastRenderMaterialCount_ = 0;
  bool anyDrawn = false;
  int32_t lastLayer = 0;
  for (;;) {
    int32_t best = -1, bestQueue = std::numeric_limits<int32_t>::max();
    for (size_t k = 0; k < n; ++k) {
      if (renderIndex_[k] >= renderLength_[k]) continue;
      const int32_t q =
          renderMesh_[k]->GetLayerMeshes()[static_cast<size_t>(renderIndex_[k])]->Queue;
      if (q < bestQueue) {
        bestQueue = q;
        best = static_cast<int32_t>(k);
      }
    }
    if (best < 0) break;
    [[maybe_unused]] Profiler::Controller sample{Profiler::BeginSample(u"DrawMesh")};
    const size_t k = static_cast<size_t>(best);
    const auto meshes = renderMesh_[k]->GetLayerMeshes();
    while (renderIndex_[k] < renderLength_[k] &&
           meshes[static_cast<size_t>(renderIndex_[k])]->Queue == bestQueue) {
      const Ptr<MeshManager::LayerMesh> entry = meshes[static_cast<size_t>(renderIndex_[k]++)];
      if (entry->Layer->GetIndexCount() == 0) continue;
      if (anyDrawn && entry->Layer->layer != lastLayer) gpu::Clear(true, false, {}, false);
      anyDrawn = true;
      lastLayer = entry->Layer->layer;
      entry->Material->NotAccessFrame = 0;
      entry->Material->SetPass(0);
      for (const Ref<MeshBuilder::Group>& group : entry->Layer->groups) {
        if (group->indexCount == 0 || !group->mesh) continue;
        gpu::DrawMeshNow(*group->mesh, renderMatrix_[k]);
        if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"Mesh", 1);
      }
      if (const Ptr<Image> im = entry->Material->GetImage()) im->checkCount_ = Config::checkCount_;
      if (lastRenderMaterialCount_ == static_cast<int32_t>(lastRenderMaterials_.size())) {
        lastRenderMaterials_.push_back(entry->Material);
      } else {
        lastRenderMaterials_[static_cast<size_t>(lastRenderMaterialCount_)] = entry->Material;
      }
      ++lastRenderMaterialCount_;
    }
  }
}

void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  if (StaticRedner) {
    const Ptr<Canvas> canvas = Canvas::GetInstance();
    const Ptr<Graphics> g = canvas->BeginPaint(graStatics_, -1);
    if (g) {
      ScaleForDensity(g, useDensity_);
      ScopeGuard end([&] { canvas->EndPaint(g, -1); });
      StaticRedner(g, this);
    }
  }
  staticRenderd_ = true;
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(RenderMethod method) {
  if (!graStatics_ || dispose_) return;
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  const Ptr<Graphics> g = canvas->BeginAlterStaticRender(graStatics_, -1);
  if (!g) return;
  ScaleForDensity(g, useDensity_);
  ScopeGuard end([&] {
    canvas->EndAlterStaticRender(g, -1);
    isEmpty_ = false;
  });
  if (method) method(g, this);
}

void Offscreen::RenderMultiStatics(int32_t id, MultiRenderMethod method) {
  if (!graStatics_ || dispose_) return;
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  const Ptr<Graphics> g = canvas->BeginPaint(graStatics_, id);
  if (g) {
    ScaleForDensity(g, useDensity_);
    ScopeGuard end([&] { canvas->EndPaint(g, id); });
    if (method) method(g, this, id);
  }
  isEmpty_ = true;
}

void Offscreen::SetBlur(bool blur) {
  if (blur == blur_) return;
  blur_ = blur;
  if (blur && !blurObject_) {
    std::shared_ptr<gpu::Shader> shader = gpu::Shader::Find(graphics::Blur::SHADER_NAME);
    if (!shader) throw IllegalStateException(u"BlurEffectConeTaps.shader が見つかりません");
    blurObject_ = New<graphics::Blur>();
    blurObject_->blurShader = std::move(shader);
  }
  if (blurObject_) {
    blurObject_->iterations = kBlurIterations;
    blurObject_->blurSpread = kBlurSpread;
    blurObject_->SetEnabled(blur);
  }
  blurFrame_ = 0;
  if (blur) {
    guiSkip_ = true;
    if (image_)
      image_->textRenderTasksNum_ = image_->balloonRenderTasksNum_ = image_->touchTasksNum_ = 0;
  }
}

}  // namespace selka::tessel::ui
