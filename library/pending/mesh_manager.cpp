/*
 * Ends builder lookup and clearing in NotBuilt, so no builder is created, found or emptied.
 */
#include "library/render/mesh_manager.h"

#include "library/core/exception.h"
#include "library/render/material.h"
#include "library/render/mesh_builder.h"

namespace selka::tessel::ui {

Ptr<MeshBuilder> MeshManager::GetMeshBuilder(Ptr<Material>) {
  NotBuilt("MeshManager::GetMeshBuilder");
}
void MeshManager::Clear() { NotBuilt("MeshManager::Clear"); }

}  // namespace selka::tessel::ui
