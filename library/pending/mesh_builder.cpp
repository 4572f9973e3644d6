/*
 * Lets mesh-making code link, while no vertex or index is stored.
 */
#include "library/render/mesh_builder.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

void MeshBuilder::ReadyAddition() { NotBuilt("MeshBuilder::ReadyAddition"); }
void MeshBuilder::AddVertex(float, float, float, host::gpu::Color) {
  NotBuilt("MeshBuilder::AddVertex");
}
// Takes two more floats than the overload above but reports the same text.
void MeshBuilder::AddVertex(float, float, float, float, float, host::gpu::Color) {
  NotBuilt("MeshBuilder::AddVertex");
}
void MeshBuilder::AddQuadIndicies() { NotBuilt("MeshBuilder::AddQuadIndicies"); }
void MeshBuilder::AddTriangleIndicies() { NotBuilt("MeshBuilder::AddTriangleIndicies"); }
void MeshBuilder::AddIndicies(std::span<const int32_t>) { NotBuilt("MeshBuilder::AddIndicies"); }
// The corner span has a fixed length of 4, so the type itself demands exactly four points, unlike
// the open-length span of AddIndicies.
void MeshBuilder::AddQuad(std::span<const host::gpu::Vec3, 4>, float, float, float, float,
                          host::gpu::Color) {
  NotBuilt("MeshBuilder::AddQuad");
}

}  // namespace selka::tessel::ui
