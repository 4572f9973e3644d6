#pragma once

// The mesh builders of one drawing context by material, and the depth of the next drawing.

#include <cstdint>

#include "library/core/object.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

class Graphics;
class Material;
class MeshBuilder;
class MeshRecord;
class Offscreen;

class MeshManager : public Object {
 public:
  static constexpr int32_t DEPTH_MAX = 1500000;

  MeshManager(Ptr<Graphics> graphics, Ptr<Offscreen> offscreen, bool dynamic)
      : graphics_(graphics), offscreen_(offscreen), dynamic_(dynamic) {}
  bool IsDynamic() const { return dynamic_; }
  Ptr<Offscreen> GetOffscreen() const { return offscreen_; }
  Ptr<MeshBuilder> GetMeshBuilder(Ptr<Material> material);
  void Clear();
  // The bracket of one paint's mesh collection; an offscreen's static pass ends differently.
  void BeginMesh();
  void EndMesh();
  void EndAlterRender();
  // Clears the change flag of every group of every builder, once the paint has been drawn.
  void ClearChanges();

 private:
  Weak<Graphics> graphics_;
  Ref<Offscreen> offscreen_;
  bool dynamic_;
};

class MeshRecord : public Object {};

}  // namespace selka::tessel::ui
