// Mesh building, records and removal, and the mesh manager's order and depth, on managers
// without a drawing context (the screen's kind: no offscreen, low depth).

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_builder.h"
#include "library/render/mesh_manager.h"
#include "library/render/shader_builder.h"

namespace selka::tessel::ui {
namespace {

using host::gpu::Vec3;

Ref<Material> MaterialWithQueue(const char* queue) {
  const std::string text = std::string("Shader \"Test/") + queue +
                           "\" { SubShader { Tags { \"Queue\"=\"" + queue +
                           "\" } Pass { Blend Off } } }";
  return New<Material>(host::gpu::Shader::Compile(text), nullptr);
}

class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = New<MeshManager>(nullptr, nullptr, true);
    manager_->BeginMesh();
    material_ = MaterialWithQueue("Geometry");
    builder_ = manager_->GetMeshBuilder(material_);
  }
  void Quad(float z = 0) {
    const std::array<Vec3, 4> corners{{{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}}};
    builder_->AddQuad(corners, 0, 0, 1, 1);
  }
  Ptr<MeshBuilder::Group> Group0() { return builder_->GetLayer(0)->groups[0]; }

  Ref<MeshManager> manager_;
  Ref<Material> material_;
  Ref<MeshBuilder> builder_;
};

TEST_F(MeshTest, AQuadSteppedTowardsTheViewer) {
  const std::array<Vec3, 4> corners{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0.5f}, {0, 10, 0}}};
  builder_->AddQuad(corners, 0.25f, 0.5f, 0.25f, 0.5f);
  const auto& g = *Group0();
  ASSERT_EQ(g.vertexCount, 4);
  ASSERT_EQ(g.indexCount, 6);
  EXPECT_EQ(std::vector<int32_t>(g.indicies.begin(), g.indicies.begin() + 6),
            (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
  const float depth = MeshBuilder::Layer::DEPTH_MAX - builder_->DEPTH_STEP;
  EXPECT_FLOAT_EQ(g.verticies[0].z, depth);
  EXPECT_FLOAT_EQ(g.verticies[2].z, depth + builder_->DEPTH_SCALE * 0.5f);
  const float u[] = {0.25f, 0.5f, 0.5f, 0.25f}, v[] = {1.0f, 1.0f, 0.5f, 0.5f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(g.texcoords[i].x, u[i]);
    EXPECT_FLOAT_EQ(g.texcoords[i].y, v[i]);
  }
  Quad();
  EXPECT_LT(Group0()->verticies[4].z, g.verticies[0].z);

  MeshBuilder::DepthStepEnable = false;
  Quad();
  Quad();
  MeshBuilder::DepthStepEnable = true;
  EXPECT_FLOAT_EQ(Group0()->verticies[8].z, Group0()->verticies[12].z);
}

TEST_F(MeshTest, FreeVerticesCountFromTheirHeadAndTrianglesRoundDown) {
  Quad();
  builder_->ReadyAddition();
  for (int i = 0; i < 3; ++i) builder_->AddVertex(i, i, 0, {1, 0, 0, 1});
  builder_->AddTriangleIndicies();
  builder_->AddIndex(0);
  const auto& g = *Group0();
  EXPECT_EQ(g.indexCount, 10);
  EXPECT_EQ(g.indicies[6], 4);
  EXPECT_EQ(g.indicies[9], 4);
  EXPECT_EQ(builder_->GetTriangleCount(), 3);
  EXPECT_EQ(g.colors[5].r, 1);
}

// A layer that overflows a group reuses its emptied groups in later collections.
TEST_F(MeshTest, AFullGroupMovesOnAndEmptiedGroupsAreReused) {
  const int32_t quads = MeshBuilder::GROUP_VERTEX_MAX / 4 + 1;
  for (int32_t frame = 0; frame < 3; ++frame) {
    manager_->BeginMesh();
    for (int32_t i = 0; i <= quads; ++i) Quad();
    EXPECT_EQ(builder_->GetLayer(0)->groups.size(), 2u) << frame;
    EXPECT_EQ(builder_->GetLayer(0)->currentGroup, 1);
  }
  EXPECT_EQ(builder_->GetVertexCount(), (quads + 1) * 4);
}

TEST_F(MeshTest, DeletingARecordRemovesItsPiecesAndRenumbersTheRest) {
  manager_->meshRecord_ = New<MeshRecord>();
  manager_->meshRecordList_.push_back(manager_->meshRecord_);
  const Ref<MeshRecord> first = manager_->meshRecord_;
  Quad();
  Quad();
  manager_->meshRecord_ = New<MeshRecord>();
  manager_->meshRecordList_.push_back(manager_->meshRecord_);
  const Ref<MeshRecord> third = manager_->meshRecord_;
  Quad(1);
  manager_->meshRecord_ = nullptr;

  EXPECT_TRUE(first->Delete());
  EXPECT_TRUE(manager_->AlterStaticMesh);
  manager_->EndAlterRender();
  const auto& g = *Group0();
  EXPECT_EQ(g.vertexCount, 4);
  ASSERT_EQ(g.indexCount, 6);
  for (int i = 0; i < 6; ++i) EXPECT_LT(g.indicies[i], 4);
  EXPECT_FLOAT_EQ(g.verticies[0].z - g.verticies[1].z, 0);
  EXPECT_EQ(third->Indicies[0]->start, 0);
  EXPECT_FALSE(manager_->AlterStaticMesh);

  manager_->BeginMesh();
  EXPECT_FALSE(third->Delete());
}

TEST_F(MeshTest, CombinedRecordsShareTheirRanges) {
  Ref<MeshRecord> a = New<MeshRecord>(), b = New<MeshRecord>();
  b->Add(Group0(), 6, 6);
  EXPECT_EQ(MeshRecord::Combine(nullptr, b).Get(), b.Get());
  EXPECT_EQ(MeshRecord::Combine(a, b).Get(), a.Get());
  b->Indicies[0]->start = 0;
  EXPECT_EQ(a->Indicies[0]->start, 0);
}

TEST_F(MeshTest, ConvertingAnEmptyGroupGivesNoTriangles) {
  EXPECT_EQ(builder_->ConvertMesh(0)->IndexCount(), 0u);
  EXPECT_FALSE(builder_->ConvertMesh(5));
  Quad();
  const auto mesh = builder_->ConvertMesh(0);
  EXPECT_EQ(mesh->IndexCount(), 6u);
  EXPECT_EQ(mesh->VertexCount(), Group0()->verticies.size());
  builder_->Dispose();
  EXPECT_TRUE(builder_->IsDisposed());
}

TEST(MeshManagerTest, BuildersAreOrderedByQueueAndLayersDominate) {
  Ref<MeshManager> manager = New<MeshManager>(nullptr, nullptr, true);
  manager->BeginMesh();
  Ref<Material> transparent = MaterialWithQueue("Transparent");
  Ref<Material> geometry = MaterialWithQueue("Geometry");
  Ref<Material> geometry2 = MaterialWithQueue("Geometry");
  manager->GetMeshBuilder(transparent);
  manager->GetMeshBuilder(geometry);
  manager->GetMeshBuilder(geometry2);
  const auto& sorted = manager->GetSortedMeshList();
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].first.Get(), geometry2.Get());
  EXPECT_EQ(sorted[1].first.Get(), geometry.Get());
  EXPECT_EQ(sorted[2].first.Get(), transparent.Get());

  const std::array<Vec3, 4> corners{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
  manager->GetMeshBuilder(transparent)->AddQuad(corners, 0, 0, 1, 1);
  manager->SetDepthLayer(1);
  manager->GetMeshBuilder(geometry)->AddQuad(corners, 0, 0, 1, 1);
  manager->EndMesh();
  const auto meshes = manager->GetLayerMeshes();
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0]->Queue, 3000);
  EXPECT_EQ(meshes[1]->Queue, 102000);
}

TEST(MeshManagerTest, DepthsFrontAndBack) {
  Ref<MeshManager> manager = New<MeshManager>(nullptr, nullptr, true);
  manager->SetDepth(100, false);
  EXPECT_FLOAT_EQ(manager->CurrentDepth, 749900);
  manager->SetDepth(100, true);
  EXPECT_FLOAT_EQ(manager->CurrentDepth, 1499900);
  manager->SetDepthFront();
  EXPECT_FLOAT_EQ(manager->CurrentDepth, 749900);
  EXPECT_EQ(MeshManager::GetDepthMin(), -749999);
  EXPECT_EQ(MeshManager::GetDepthMax(), 750000);
}

TEST(MeshManagerTest, BrokenMaterialsLeaveAtTheNextCollection) {
  Ref<MeshManager> manager = New<MeshManager>(nullptr, nullptr, true);
  Ref<Material> material = MaterialWithQueue("Geometry");
  manager->GetMeshBuilder(material);
  EXPECT_FALSE(manager->CheckBrokenMesh());
  material->Dispose();
  EXPECT_TRUE(manager->CheckBrokenMesh());
  manager->BeginMesh();
  EXPECT_FALSE(manager->CheckBrokenMesh());
  EXPECT_TRUE(manager->GetSortedMeshList().empty());
}

TEST(MaterialManagerTest, VariantsSweepsAndAlphaOfColours) {
  const Ptr<MaterialManager> materials = MaterialManager::GetInstance();
  // A sweep takes at most one material of a table: none left by an earlier test may go first.
  materials->Clear();
  Ref<Material> base = MaterialWithQueue("Transparent");
  base->SetRenderQueueOffset(5);
  EXPECT_EQ(base->RenderQueue(), 3005);
  const Ptr<Material> variant = materials->GetMaterial(base, nullptr);
  EXPECT_EQ(materials->GetMaterial(base, nullptr).Get(), variant.Get());
  EXPECT_EQ(variant->GetRenderQueueOffset(), 5);
  EXPECT_NE(variant.Get(), base.Get());

  const host::gpu::Color a[] = {{1, 1, 1, 1}, {1, 1, 1, 0.005f}, {1, 1, 1, 1}};
  const host::gpu::Color b[] = {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.2f}};
  EXPECT_FLOAT_EQ(MaterialManager::AlphaOfColors(a), 0.005f);
  EXPECT_FLOAT_EQ(MaterialManager::AlphaOfColors(b), 0.5f);
  EXPECT_FLOAT_EQ(MaterialManager::AlphaOfColors({}), 1);

  // Not handed out for 51 sweeps: gone; of a uniform colour only at 500.
  Ref<Material> plain = variant;
  for (int i = 0; i < MaterialManager::EXPIRE_SWEEPS - 1; ++i) materials->RemoveInvalidMaterials();
  EXPECT_FALSE(plain->IsDisposed());
  materials->RemoveInvalidMaterials();
  EXPECT_TRUE(plain->IsDisposed());
  EXPECT_NE(materials->GetMaterial(base, nullptr).Get(), plain.Get());
  materials->Clear();
  EXPECT_EQ(materials->GetCount(), 0);
}

// Images drawn and disposed leave the cache with their materials, however many come and go,
// though no sweep runs; an image that is not disposed keeps its table and materials.
TEST(MaterialManagerTest, DisposedImagesLeaveTheCacheAsNewOnesCome) {
  const Ptr<MaterialManager> materials = MaterialManager::GetInstance();
  materials->Clear();
  Ref<Material> base = MaterialWithQueue("Transparent");
  Ref<Image> kept = New<Image>();
  const Ptr<Material> keptMaterial = materials->GetMaterial(base, kept);
  Ref<Image> first = New<Image>();
  Ref<Material> firstMaterial = materials->GetMaterial(base, first);
  first->Dispose();
  for (int i = 0; i < 5000; ++i) {
    Ref<Image> image = New<Image>();
    materials->GetMaterial(base, image);
    image->Dispose();
  }
  EXPECT_LT(materials->GetCount(), 1000);
  EXPECT_TRUE(firstMaterial->IsDisposed());
  EXPECT_EQ(materials->GetMaterial(base, kept).Get(), keptMaterial.Get());
  EXPECT_FALSE(keptMaterial->IsDisposed());
  materials->Clear();
  kept->Dispose();
}

}  // namespace
}  // namespace selka::tessel::ui
