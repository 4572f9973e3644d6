/*
 * Keeps one MeshBuilder per material, turns their layers into an ordered list of draw entries, and
 * draws that list. A full collection runs from BeginMesh(), which empties the builders, through
 * drawing to EndMesh(); EndAlterRender() instead keeps the geometry and applies scheduled
 * removals. Both end in BuildLayerMeshes(), whose entries RenderMesh() then walks. With an
 * offscreen, engine meshes are filled and drawn; without one, RenderMeshGL() sends the builders'
 * arrays directly. CurrentDepth falls as drawing proceeds, and SetDepth() and SetDepthFront() move
 * it between depth positions.
 */
#include "library/render/mesh_manager.h"

#include <algorithm>

#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/offscreen.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

namespace {

using util::Log;
using util::Profiler;

constexpr int32_t kHighDepthBits = 17;
// The pixel matrix takes z from −100 (farthest) to 100 (nearest); depths map just inside it.
constexpr float kImmediateDepthRange = -99.9f;

bool IsInvalid(Ptr<Material> material) {
  return material->IsDisposed() || (material->GetImage() && material->GetImage()->IsDisposed());
}

}  // namespace

// Entries are reused between collections, so every field is set anew. The layer's share of Queue
// lets a single sort order entries by layer and material queue together.
void MeshManager::LayerMesh::Init(Ptr<ui::Material> material, Ptr<MeshBuilder::Layer> layer) {
  Material = material;
  Layer = layer;
  Queue = material->RenderQueue() + LAYER_QUEUE_STEP * layer->layer;
}

MeshManager::MeshManager(Ptr<Graphics> graphics, Ptr<Offscreen> offscreen, bool dynamic)
    : graphics_(graphics), dynamic_(dynamic), offscreen_(offscreen) {
  // Having no graphics counts as low depth precision.
  isLowDepth_ = !graphics || graphics->GetDepthBits() < kHighDepthBits;
}

// Takes over the settings only; builders, draw entries and records are not copied.
MeshManager::MeshManager(Ptr<MeshManager> meshMan)
    : graphics_(meshMan->graphics_),
      dynamic_(meshMan->dynamic_),
      offscreen_(meshMan->offscreen_),
      isLowDepth_(meshMan->isLowDepth_) {}

Ptr<MeshBuilder> MeshManager::GetMeshBuilder(Ptr<Material> material) {
  auto it = meshList_.find(material.Get());
  if (it != meshList_.end()) return it->second;
  Ref<MeshBuilder> builder = New<MeshBuilder>(this, !material->UntiColor, material);
  meshList_.emplace(material.Get(), builder);
  const int32_t queue = material->RenderQueue();
  // Inserts before the first entry with an equal or higher queue, so a new material goes ahead of
  // its equals: adding 20 to 10, 20, 30 puts it second.
  auto at = std::find_if(sortedMeshList_.begin(), sortedMeshList_.end(),
                         [&](const auto& entry) { return entry.first->RenderQueue() >= queue; });
  sortedMeshList_.insert(at, {Ref<Material>(material), builder});
  return builder;
}

// Touches only the draw entries, not the builder. Matching entries move behind the live part of
// the list, where AddLayerMesh() can reuse them, and the others keep their order.
void MeshManager::RemoveBuilder(Ptr<Material> material) {
  for (int32_t k = layerMeshesNum_ - 1; k >= 0; --k) {
    if (layerMeshes_[static_cast<size_t>(k)]->Material.Get() != material.Get()) continue;
    Ref<LayerMesh> entry = layerMeshes_[static_cast<size_t>(k)];
    layerMeshes_.erase(layerMeshes_.begin() + k);
    layerMeshes_.push_back(entry);
    --layerMeshesNum_;
  }
}

void MeshManager::BeginMesh() {
  for (size_t k = sortedMeshList_.size(); k-- > 0;) {
    // This reference keeps the material alive after its list entry is erased, as its address is
    // still needed as the key for meshList_.
    const Ref<Material> material = sortedMeshList_[k].first;
    if (!IsInvalid(material)) continue;
    sortedMeshList_[k].second->Dispose();
    RemoveBuilder(material);
    sortedMeshList_.erase(sortedMeshList_.begin() + static_cast<std::ptrdiff_t>(k));
    meshList_.erase(material.Get());
  }
  for (const auto& [material, builder] : sortedMeshList_) builder->Reset();
  // The recorded ranges point into geometry that has just been emptied, so the records end with
  // it.
  for (const Ref<MeshRecord>& record : meshRecordList_) record->Dispose();
  meshRecordList_.clear();
  CurrentDepthLayer = 0;
  // Drawing starts at the farthest depth and works down towards the viewer.
  frontDepth_ = CurrentDepth = static_cast<float>(MeshBuilder::Layer::DEPTH_MAX);
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = forms ? forms->GetTopForm() : nullptr;
  if (top && top->CheckMainWindow()) {
    for (size_t k = sortedMeshList_.size(); k-- > 0;) {
      const Ref<MeshBuilder> builder = sortedMeshList_[k].second;
      if (builder->GetTriangleCount() > 0) {
        // Only an unbroken run of empty collections counts: one triangle starts the count again,
        // and the builder goes on reaching EMPTY_FRAMES_MAX. Nothing ages unless the top form
        // passes CheckMainWindow().
        builder->emptyFrames = 0;
      } else if (++builder->emptyFrames >= EMPTY_FRAMES_MAX) {
        const Ref<Material> material = sortedMeshList_[k].first;
        builder->Dispose();
        sortedMeshList_.erase(sortedMeshList_.begin() + static_cast<std::ptrdiff_t>(k));
        meshList_.erase(material.Get());
      }
    }
  }
  BuildLayerMeshes(false);
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  BuildLayerMeshes(true);
}

// BuildLayerMeshes() reads the change flags but leaves them set, so without this call the next
// alter pass would refill the same groups.
void MeshManager::ClearChanges() {
  for (const auto& [material, builder] : sortedMeshList_) {
    for (const Ptr<MeshBuilder::Layer> layer : builder->layerOrder) {
      for (const Ref<MeshBuilder::Group>& g : layer->groups) g->change = false;
    }
  }
}

void MeshManager::AddLayerMesh(Ptr<Material> material, Ptr<MeshBuilder::Layer> layer) {
  // Only the first layerMeshesNum_ entries are live; the list grows when all of them are in use.
  if (layerMeshesNum_ == static_cast<int32_t>(layerMeshes_.size())) {
    layerMeshes_.push_back(New<LayerMesh>());
  }
  layerMeshes_[static_cast<size_t>(layerMeshesNum_++)]->Init(material, layer);
}

void MeshManager::BuildLayerMeshes(bool alter) {
  layerMeshesNum_ = 0;
  const bool fill = static_cast<bool>(offscreen_.Get());
  int32_t lowest = 0, highest = 0;
  bool any = false;
  for (const auto& [material, builder] : sortedMeshList_) {
    for (const Ptr<MeshBuilder::Layer> layer : builder->layerOrder) {
      if (alter) {
        for (const Ref<MeshBuilder::Group>& g : layer->groups) {
          // Removals run before the count below, so a layer that loses its last index gets no draw
          // entry.
          if (g->change) g->UpdateRemoveMesh(meshRecordList_);
        }
      }
      if (layer->GetIndexCount() == 0) continue;
      // The first layer found sets both bounds, as starting from 0 would count an unused layer 0.
      lowest = any ? std::min(lowest, layer->layer) : layer->layer;
      highest = any ? std::max(highest, layer->layer) : layer->layer;
      any = true;
      if (fill) {
        for (const Ref<MeshBuilder::Group>& g : layer->groups) {
          if (g->indexCount > 0 && (!alter || g->change)) builder->ConvertMesh(g);
        }
      }
      AddLayerMesh(material, layer);
    }
  }
  // With a single layer in use the entries already follow the material queues of sortedMeshList_,
  // so sorting is needed only when layers differ.
  if (lowest != highest) SortLayerMeshes(0, layerMeshesNum_ - 1);
}

// A quicksort whose pivot is the larger of the first two differing queues, so both parts are
// non-empty and the recursion ends. Queues 5, 5, 3, 8 give pivot 5 and become 3, 5, 5, 8, split
// after the 3. Entries with equal queues may change order.
void MeshManager::SortLayerMeshes(int32_t i, int32_t j) {
  auto queue = [&](int32_t k) { return layerMeshes_[static_cast<size_t>(k)]->Queue; };
  while (i < j) {
    int32_t k = i + 1;
    while (k <= j && queue(k) == queue(i)) ++k;
    if (k > j) return;
    const int32_t pivot = std::max(queue(i), queue(k));
    int32_t left = i, right = j;
    while (left <= right) {
      while (left <= right && queue(left) < pivot) ++left;
      while (left <= right && queue(right) >= pivot) --right;
      if (left < right)
        std::swap(layerMeshes_[static_cast<size_t>(left)],
                  layerMeshes_[static_cast<size_t>(right)]);
    }
    SortLayerMeshes(i, left - 1);
    i = left;
  }
}

void MeshManager::UseMaterial(Ptr<Material> material) {
  material->NotAccessFrame = 0;
  material->SetPass(0);
}

void MeshManager::RenderMesh(const host::gpu::Matrix4& matrix) {
  if (!offscreen_.Get()) {
    RenderMeshGL(matrix);
    return;
  }
  [[maybe_unused]] Profiler::Controller sample{Profiler::BeginSample(u"RenderMesh")};
  Ptr<Graphics> g = graphics_.Get();
  int32_t lastLayer = 0;
  for (int32_t k = 0; k < layerMeshesNum_; ++k) {
    const Ptr<LayerMesh> entry = layerMeshes_[static_cast<size_t>(k)];
    // Clears only between neighbouring entries of different layers: layers 0, 0, 2 give one clear,
    // before the third entry.
    if (k > 0 && entry->Layer->layer != lastLayer && g) g->GLClear(true, false, false, -1);
    lastLayer = entry->Layer->layer;
    bool first = true;
    for (const Ref<MeshBuilder::Group>& group : entry->Layer->groups) {
      if (group->indexCount == 0 || !group->mesh) continue;
      // Set once per entry, and only when a group will really be drawn.
      if (first) UseMaterial(entry->Material);
      first = false;
      host::gpu::DrawMeshNow(*group->mesh, matrix);
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"Mesh", 1);
    }
  }
}

// Ignores the matrix it is given and draws in pixel coordinates over the whole plugin area.
void MeshManager::RenderMeshGL(const host::gpu::Matrix4&) {
  namespace im = host::gpu::immediate;
  [[maybe_unused]] Profiler::Controller sample{Profiler::BeginSample(u"RenderMeshGL")};
  Ptr<Graphics> g = graphics_.Get();
  im::PushMatrix();
  im::LoadPixelMatrix();
  im::Viewport({0, 0, static_cast<float>(native::SelkaPlugin::GetWidth()),
                static_cast<float>(native::SelkaPlugin::GetHeight())});
  int32_t lastLayer = 0;
  for (int32_t k = 0; k < layerMeshesNum_; ++k) {
    const Ptr<LayerMesh> entry = layerMeshes_[static_cast<size_t>(k)];
    if (k > 0 && entry->Layer->layer != lastLayer && g) g->GLClear(true, false, false, -1);
    lastLayer = entry->Layer->layer;
    bool first = true;
    for (const Ref<MeshBuilder::Group>& group : entry->Layer->groups) {
      if (group->indexCount == 0) continue;
      if (first) UseMaterial(entry->Material);
      first = false;
      const bool colored = group->vertexColor && !group->colors.empty();
      im::Begin(im::Mode::kTriangles);
      for (int32_t i = 0; i < group->indexCount; ++i) {
        const size_t v = static_cast<size_t>(group->indicies[static_cast<size_t>(i)]);
        // Colour and texture coordinate must come before the vertex, since immediate mode attaches
        // the current values to it.
        if (colored) im::Color(group->colors[v]);
        im::TexCoord(group->texcoords[v].x, group->texcoords[v].y);
        const host::gpu::Vec3& p = group->verticies[v];
        // The negative factor turns smaller depths into nearer ones: DEPTH_MAX maps to −99.9, half
        // of it to −49.95, and 0 to 0.
        im::Vertex(p.x, p.y, p.z * kImmediateDepthRange / DEPTH_MAX);
      }
      im::End();
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"Mesh", 1);
    }
  }
  im::PopMatrix();
}

// Applies the test by which BeginMesh() drops materials, but changes nothing.
bool MeshManager::CheckBrokenMesh() const {
  for (const auto& [material, builder] : sortedMeshList_) {
    if (IsInvalid(material)) return true;
  }
  return false;
}

bool MeshManager::LowDepthApplies() const {
  Ptr<Offscreen> offscreen = offscreen_.Get();
  return isLowDepth_ && (!offscreen || offscreen->useLowDepthScaling_);
}

void MeshManager::SetDepth(int32_t depth, bool back) {
  // The back offset is added before scaling, and GetDepthBack() has divided it by the same factor,
  // so the two cancel: apart from rounding, depth 0 at the back gives twice DEPTH_HALF with or
  // without scaling.
  if (back) depth += GetDepthBack();
  if (LowDepthApplies()) depth = static_cast<int32_t>(Offscreen::GetLowDepthScaling() * depth);
  // Remembers the nearest depth reached before the jump, for SetDepthFront() to return to.
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  CurrentDepth = static_cast<float>(DEPTH_HALF - depth);
}

int32_t MeshManager::GetDepthBack() const {
  if (LowDepthApplies()) {
    return static_cast<int32_t>(-DEPTH_HALF / Offscreen::GetLowDepthScaling());
  }
  return -DEPTH_HALF;
}

// Can only move nearer: if drawing has already passed frontDepth_, the depth stays as it is.
void MeshManager::SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }

void MeshManager::Clear() {
  for (const auto& [material, builder] : sortedMeshList_) {
    if (builder->GetTriangleCount() > 0) builder->Dispose();
  }
  meshList_.clear();
  sortedMeshList_.clear();
  // The pooled entries remain, but with a live count of zero nothing is drawn from them.
  layerMeshesNum_ = 0;
}

}  // namespace selka::tessel::ui
