#pragma once

// One collection of batched geometry for one drawing context: a mesh builder per material drawn,
// the depth and layer that every drawing reads, the open mesh record, and at the end of a
// collection the layer meshes in drawing order.
//
// A manager with an offscreen fills engine meshes and draws them with a transform; one without
// (the screen, or an image with a camera) sends its groups as immediate triangles. Depths run
// from 0 (nearest) to `DEPTH_MAX` (farthest). UI thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"
#include "library/render/mesh_builder.h"

namespace selka::tessel::ui {

class Graphics;
class Material;
class Offscreen;

class MeshManager : public Object {
 public:
  static constexpr int32_t DEPTH_MAX = 1500000;
  static constexpr int32_t DEPTH_HALF = 750000;
  // A layer's meshes come after every mesh of the layer below, whatever their render queue.
  static constexpr int32_t LAYER_QUEUE_STEP = 100000;
  // A builder that stayed empty for this many collection ends is released.
  static constexpr int32_t EMPTY_FRAMES_MAX = 100;

  // One builder's layer in drawing order.
  class LayerMesh : public Object {
   public:
    void Init(Ptr<ui::Material> material, Ptr<MeshBuilder::Layer> layer);
    Ref<ui::Material> Material;
    Ref<MeshBuilder::Layer> Layer;
    int32_t Queue = 0;
  };

  MeshManager(Ptr<Graphics> graphics, Ptr<Offscreen> offscreen, bool dynamic);
  // A manager of the same context, kind and offscreen, with empty lists.
  explicit MeshManager(Ptr<MeshManager> meshMan);

  bool IsDynamic() const { return dynamic_; }
  Ptr<Offscreen> GetOffscreen() const { return offscreen_.Get(); }
  Ptr<Graphics> GetGraphics() const { return graphics_.Get(); }
  Ptr<MeshBuilder> GetMeshBuilder(Ptr<Material> material);

  void BeginMesh();
  void EndMesh();
  void EndAlterRender();
  // Clears the change flag of every group of every builder, once the paint has been drawn.
  void ClearChanges();
  void RenderMesh(const host::gpu::Matrix4& matrix);
  void RenderMeshGL(const host::gpu::Matrix4& matrix);
  bool CheckBrokenMesh() const;

  void SetDepth(int32_t depth, bool back);
  int32_t GetDepthBack() const;
  void SetDepthFront();
  void SetDepthLayer(int32_t layer) { CurrentDepthLayer = layer; }
  int32_t GetDepthLayer() const { return CurrentDepthLayer; }
  static int32_t GetDepthMin() { return -(DEPTH_HALF - 1); }
  static int32_t GetDepthMax() { return DEPTH_HALF; }
  void Clear();

  // The layer meshes of the last collection end, in drawing order.
  std::span<const Ref<LayerMesh>> GetLayerMeshes() const {
    return {layerMeshes_.data(), static_cast<size_t>(layerMeshesNum_)};
  }
  int32_t GetLayerMeshCount() const { return layerMeshesNum_; }
  // The builders, in ascending render queue of their materials.
  const std::vector<std::pair<Ref<Material>, Ref<MeshBuilder>>>& GetSortedMeshList() const {
    return sortedMeshList_;
  }
  bool IsLowDepth() const { return isLowDepth_; }

  float CurrentDepth = static_cast<float>(MeshBuilder::Layer::DEPTH_MAX);
  int32_t CurrentDepthLayer = 0;
  bool AlterStaticMesh = false;
  Ref<MeshRecord> meshRecord_;
  std::vector<Ref<MeshRecord>> meshRecordList_;

 private:
  bool LowDepthApplies() const;
  void BuildLayerMeshes(bool alter);
  void AddLayerMesh(Ptr<Material> material, Ptr<MeshBuilder::Layer> layer);
  void SortLayerMeshes(int32_t i, int32_t j);
  void RemoveBuilder(Ptr<Material> material);
  // Sets the material current for the groups that follow.
  static void UseMaterial(Ptr<Material> material);

  Weak<Graphics> graphics_;
  bool dynamic_;
  std::unordered_map<const Material*, Ref<MeshBuilder>> meshList_;
  std::vector<std::pair<Ref<Material>, Ref<MeshBuilder>>> sortedMeshList_;
  Weak<Offscreen> offscreen_;
  bool isLowDepth_ = false;
  float frontDepth_ = static_cast<float>(MeshBuilder::Layer::DEPTH_MAX);
  std::vector<Ref<LayerMesh>> layerMeshes_;
  int32_t layerMeshesNum_ = 0;
};

}  // namespace selka::tessel::ui
