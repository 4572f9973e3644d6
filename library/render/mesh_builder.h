#pragma once

// The geometry of one material inside one mesh manager during one collection (a frame of the
// screen, a pass of an offscreen).
//
// Drawing operations append quads or runs of vertices and indices; the builder sorts them into
// depth layers and, within a layer, into groups small enough for one engine mesh, and turns a
// group into an engine mesh on request. Each drawing steps the manager's depth towards the
// viewer, so painter's order survives in the depth buffer. A `MeshRecord` remembers which index
// ranges one stretch of drawing produced, so that a picture that lives on can later lose exactly
// those pieces. Nothing is allocated per drawing once the arrays have grown. UI thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::graphics {
class RectangleF;
}

namespace selka::tessel::ui {

class Material;
class MeshManager;
class MeshRecord;

class MeshBuilder : public Object {
 public:
  // A group is closed once it holds more than this many vertices or indices.
  static constexpr int32_t GROUP_VERTEX_MAX = 59999;
  static constexpr int32_t GROUP_INDEX_MAX = 54999;

  class Layer;

  // The vertices and triangles of one engine mesh.
  class Group : public Object {
   public:
    explicit Group(Ptr<MeshBuilder> builder);
    // Schedules an index position for removal at the next static re-render.
    void RemoveIndex(int32_t index);
    // Executes the scheduled removals, renumbering the pieces of `records` in this group.
    void UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records);

    Weak<MeshBuilder> builder;
    std::shared_ptr<host::gpu::Mesh> mesh;
    int32_t vertexCount = 0;
    std::vector<host::gpu::Vec3> verticies;
    std::vector<host::gpu::Vec2> texcoords;
    std::vector<host::gpu::Color> colors;
    int32_t indexCount = 0;
    std::vector<int32_t> indicies;
    bool vertexColor = false;
    int32_t head = 0;
    std::vector<int32_t> removeIndicies;
    bool change = false;
  };

  class Layer : public Object {
   public:
    // The depth at which every collection starts.
    static constexpr int32_t DEPTH_MAX = 1498976;
    Layer(Ptr<MeshBuilder> builder, int32_t number);
    Ptr<Group> Current() const { return groups[currentGroup]; }
    int32_t GetIndexCount() const;

    int32_t layer = 0;
    std::vector<Ref<Group>> groups;
    int32_t currentGroup = 0;
  };

  MeshBuilder(Ptr<MeshManager> meshMan, bool vertexColor, Ptr<Material> material);

  // Opens an addition of free vertices: chooses layer and group, steps the depth, sets `head`.
  void ReadyAddition();
  void AddVertex(float x, float y, float z, float u, float v, host::gpu::Color color);
  void AddVertex(float x, float y, float z, host::gpu::Color color) {
    AddVertex(x, y, z, 0, 0, color);
  }
  void AddVertex(const host::gpu::Vec3& vertex, host::gpu::Color color) {
    AddVertex(vertex.x, vertex.y, vertex.z, 0, 0, color);
  }
  void AddVertex(float x, float y, float z, float u, float v) { AddVertex(x, y, z, u, v, kWhite); }
  void AddVertex(const host::gpu::Vec3& vertex, float u, float v) {
    AddVertex(vertex.x, vertex.y, vertex.z, u, v, kWhite);
  }
  void AddVertex(const host::gpu::Vec3& vertex, float u, float v, host::gpu::Color color) {
    AddVertex(vertex.x, vertex.y, vertex.z, u, v, color);
  }
  void AddTriangleIndicies();
  void AddQuadIndicies();
  void AddIndex(int32_t tris);
  void AddIndicies(std::span<const int32_t> tris);
  void AddIndicies(std::span<const int32_t> tris, int32_t count) {
    AddIndicies(tris.first(static_cast<size_t>(count)));
  }
  // A whole quad from corners 0 to 3, texture rectangle (tu, tv) of size (tw, th).
  void AddQuad(std::span<const host::gpu::Vec3, 4> vertices, float tu, float tv, float tw, float th,
               host::gpu::Color color = kWhite);
  // A whole quad from a rectangle, all corners at the current depth.
  void AddQuad(Ptr<graphics::RectangleF> dst, float tu, float tv, float tw, float th,
               host::gpu::Color color = kWhite);

  // Empties every group for a new collection.
  void Reset();
  const std::shared_ptr<host::gpu::Mesh>& ConvertMesh(Ptr<Group> group);
  std::shared_ptr<host::gpu::Mesh> ConvertMesh(Ptr<Layer> layer);
  std::shared_ptr<host::gpu::Mesh> ConvertMesh(int32_t layer);
  std::shared_ptr<host::gpu::Mesh> GetMesh(int32_t layer) const;
  int32_t GetTriangleCount() const;
  int32_t GetVertexCount() const;
  bool HasVertexColor() const { return vertexColor; }
  void Dispose();
  bool IsDisposed() const;
  Ptr<Layer> GetLayer(int32_t number) const;

  bool Equals(Ptr<Object> obj) const override { return obj.Get() == this; }
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

  static constexpr host::gpu::Color kWhite{1, 1, 1, 1};
  static inline bool DepthStepEnable = true;

  Weak<MeshManager> meshMan;
  // By number; iterated in creation order through `layerOrder`.
  std::map<int32_t, Ref<Layer>> layers;
  std::vector<Ptr<Layer>> layerOrder;
  Ptr<Layer> currentLayer;
  bool vertexColor = false;
  int32_t emptyFrames = 0;
  Ref<Material> material;
  float DEPTH_SCALE = 1024;
  float DEPTH_STEP = 107.52f;

 private:
  Ptr<Group> ChooseGroup();
  void GrowVertices(Group& group, int32_t n);
  void GrowIndices(Group& group, int32_t n);
  void Record(Ptr<Group> group, int32_t n);
  MeshManager* manager_ = nullptr;  // the owner, which outlives its builders
};

// The index ranges, by group, that one stretch of drawing produced.
class MeshRecord : public Object {
 public:
  // A range shared by every record that holds it, so that renumbering is seen by all.
  class Range : public Object {
   public:
    Range(int32_t s, int32_t n) : start(s), length(n) {}
    int32_t start;
    int32_t length;
  };

  void Add(Ptr<MeshBuilder::Group> group, int32_t index, int32_t length);
  // Schedules every recorded index for removal; false when the record has been disposed.
  bool Delete();
  void Combine(Ptr<MeshRecord> record);
  static Ptr<MeshRecord> Combine(Ptr<MeshRecord> record1, Ptr<MeshRecord> record2);
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  std::vector<Ref<MeshBuilder::Group>> Groups;
  std::vector<Ref<Range>> Indicies;

 private:
  bool disposed_ = false;
};

}  // namespace selka::tessel::ui
