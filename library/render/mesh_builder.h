#pragma once

// A per-material batch of quads and triangles, collected per paint by depth layer.

#include <cstdint>
#include <span>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class MeshBuilder : public Object {
 public:
  // Starts a drawing: following indices count from its first vertex.
  void ReadyAddition();
  void AddVertex(float x, float y, float z, host::gpu::Color color);
  void AddVertex(float x, float y, float z, float u, float v, host::gpu::Color color);
  void AddQuadIndicies();
  void AddTriangleIndicies();
  void AddIndicies(std::span<const int32_t> tris);
  // One image quad: corners 0 to 3 with the texture rectangle from (u, v) of size (w, h); the
  // colour is used when the builder carries vertex colours.
  void AddQuad(std::span<const host::gpu::Vec3, 4> vertices, float u, float v, float w, float h,
               host::gpu::Color color);
};

}  // namespace selka::tessel::ui
