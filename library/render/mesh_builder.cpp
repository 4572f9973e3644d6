/*
 * Collects drawn vertices and indices into groups by depth layer, fills engine meshes from them,
 * and can later cut recorded pieces out again. An addition starts in ChooseGroup(), reached
 * through ReadyAddition() or AddQuad(), which picks the group, steps the manager's depth and sets
 * currentLayer. Later vertex and index calls write to that layer's current group, with indices
 * counted from its head. Record() notes written ranges in the manager's active MeshRecord, if
 * there is one. Removal has two stages: MeshRecord::Delete() schedules index positions through
 * RemoveIndex(), and UpdateRemoveMesh() later compacts the arrays and renumbers the surviving
 * ranges.
 */
#include "library/render/mesh_builder.h"

#include <algorithm>

#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/mesh_manager.h"

namespace selka::tessel::ui {

namespace {

// Depth-buffer precision below which vertex depths are spread wide apart.
constexpr int32_t kHighDepthBits = 17;
// The step is a fixed share of the scale: 107.52 at scale 1024, 0.1575 at 1.5. A vertex z below
// 0.105 therefore shifts its vertex by less than one drawing step.
constexpr float kLowDepthScale = 1024;
constexpr float kHighDepthScale = 1.5f;
constexpr float kDepthStepRatio = 0.105f;
constexpr int32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int32_t kTriangleIndices[] = {0, 1, 2};
// Extra room given to an index array as it grows.
constexpr int32_t kIndexSlack = 6;

}  // namespace

// ---- Group and layer ----------------------------------------------------------------------

MeshBuilder::Group::Group(Ptr<MeshBuilder> owner)
    : builder(owner), mesh(host::gpu::Mesh::Create()), vertexColor(owner->vertexColor) {
  mesh->MarkDynamic();
}

MeshBuilder::Layer::Layer(Ptr<MeshBuilder> builder, int32_t number) : layer(number) {
  // Starts with one group because Current() indexes the list without checking for an empty one.
  groups.push_back(New<Group>(builder));
}

int32_t MeshBuilder::Layer::GetIndexCount() const {
  int32_t count = 0;
  for (const Ref<Group>& g : groups) count += g->indexCount;
  return count;
}

// ---- Builder ------------------------------------------------------------------------------

MeshBuilder::MeshBuilder(Ptr<MeshManager> owner, bool withColors, Ptr<Material> mat)
    : meshMan(owner), vertexColor(withColors), material(mat), manager_(owner.Get()) {
  Ref<Layer> first = New<Layer>(this, 0);
  layers[0] = first;
  layerOrder.push_back(first);
  Ptr<Graphics> g = owner->GetGraphics();
  const bool lowDepth = !g || g->GetDepthBits() < kHighDepthBits;
  DEPTH_SCALE = lowDepth ? kLowDepthScale : kHighDepthScale;
  // Without an offscreen the wide scale applies whatever the depth buffer offers; the precision
  // test above decides only for offscreens.
  if (!owner->GetOffscreen()) {
    DEPTH_SCALE = kLowDepthScale;
    DEPTH_STEP = kLowDepthScale * kDepthStepRatio;
  } else {
    DEPTH_STEP = DEPTH_SCALE * kDepthStepRatio;
  }
  Reset();
}

Ptr<MeshBuilder::Layer> MeshBuilder::GetLayer(int32_t number) const {
  auto it = layers.find(number);
  return it == layers.end() ? nullptr : Ptr<Layer>(it->second);
}

Ptr<MeshBuilder::Group> MeshBuilder::ChooseGroup() {
  const int32_t number = manager_->CurrentDepthLayer;
  Ptr<Layer> layer = GetLayer(number);
  if (!layer) {
    Ref<Layer> added = New<Layer>(this, number);
    layers[number] = added;
    layerOrder.push_back(added);
    layer = added;
  }
  Ptr<Group> group = layer->Current();
  // The limits are tested before an addition, never during it, so each addition stays whole in one
  // group and may overshoot. At 59999 vertices a quad still goes in and makes 60003; the next call
  // moves on.
  if (group->vertexCount > GROUP_VERTEX_MAX || group->indexCount > GROUP_INDEX_MAX) {
    // Reuse an emptied group before making a new one, so that a scene larger than one group
    // does not add a group every collection.
    auto& groups = layer->groups;
    auto empty = std::find_if(groups.begin(), groups.end(), [](const Ref<Group>& g) {
      return g->vertexCount == 0 && g->indexCount == 0;
    });
    if (empty != groups.end()) {
      Ref<Group> reused = *empty;
      // The reused group moves to the end to keep the list in filling order, which is also the
      // order the groups are drawn in. After a Reset() of [A, B], B fills first; once it is full,
      // A moves behind it and the list reads [B, A].
      groups.erase(empty);
      groups.push_back(reused);
    } else {
      groups.push_back(New<Group>(this));
    }
    layer->currentGroup = static_cast<int32_t>(groups.size()) - 1;
    group = layer->Current();
  }
  // An alter pass refills only the groups that carry this flag.
  group->change = true;
  if (DepthStepEnable) manager_->CurrentDepth -= DEPTH_STEP;
  currentLayer = layer;
  return group;
}

// Makes room for the new vertices plus half of those in use: 100 vertices and 4 more give a size
// of 154. The colour array grows only in a builder that keeps colours.
void MeshBuilder::GrowVertices(Group& group, int32_t n) {
  const size_t needed = static_cast<size_t>(group.vertexCount + n);
  if (needed <= group.verticies.size()) return;
  const size_t size = static_cast<size_t>(n + group.vertexCount + group.vertexCount / 2);
  group.verticies.resize(size);
  group.texcoords.resize(size);
  if (vertexColor) group.colors.resize(size);
}

void MeshBuilder::GrowIndices(Group& group, int32_t n) {
  const size_t needed = static_cast<size_t>(group.indexCount + n);
  if (needed <= group.indicies.size()) return;
  group.indicies.resize(
      static_cast<size_t>(group.indexCount + n + group.indexCount / 2 + kIndexSlack));
}

// Must run before indexCount advances, because the old count is the start of the new range.
void MeshBuilder::Record(Ptr<Group> group, int32_t n) {
  if (manager_->meshRecord_) manager_->meshRecord_->Add(group, group->indexCount, n);
}

void MeshBuilder::ReadyAddition() {
  Ptr<Group> group = ChooseGroup();
  group->head = group->vertexCount;
}

// Needs an earlier ReadyAddition() or AddQuad(), since currentLayer is null until one has run. It
// never changes group, so a long run of vertices stays together and its indices can share one
// head.
void MeshBuilder::AddVertex(float x, float y, float z, float u, float v, host::gpu::Color color) {
  Group& group = *currentLayer->Current();
  GrowVertices(group, 1);
  const size_t i = static_cast<size_t>(group.vertexCount);
  group.verticies[i] = {x, y, DEPTH_SCALE * z + manager_->CurrentDepth};
  group.texcoords[i] = {u, v};
  if (vertexColor) group.colors[i] = color;
  ++group.vertexCount;
}

void MeshBuilder::AddTriangleIndicies() { AddIndicies(kTriangleIndices); }
void MeshBuilder::AddQuadIndicies() { AddIndicies(kQuadIndices); }

void MeshBuilder::AddIndex(int32_t tris) {
  const int32_t one[] = {tris};
  AddIndicies(one);
}

void MeshBuilder::AddIndicies(std::span<const int32_t> tris) {
  Ptr<Group> group = currentLayer->Current();
  const int32_t n = static_cast<int32_t>(tris.size());
  // Growing comes before the output pointer is taken, because a resize can move the array.
  GrowIndices(*group, n);
  Record(group, n);
  int32_t* out = group->indicies.data() + group->indexCount;
  // With head at 8, the quad pattern 0, 1, 2, 0, 2, 3 is stored as 8, 9, 10, 8, 10, 11.
  for (int32_t t : tris) *out++ = group->head + t;
  group->indexCount += n;
}

void MeshBuilder::AddQuad(std::span<const host::gpu::Vec3, 4> vertices, float tu, float tv,
                          float tw, float th, host::gpu::Color color) {
  Ptr<Group> group = ChooseGroup();
  GrowVertices(*group, 4);
  group->head = group->vertexCount;
  // Read after ChooseGroup(), which has just stepped the depth.
  const float depth = manager_->CurrentDepth;
  // Corners 0 and 1 take tv + th, corners 2 and 3 take tv. For a rectangle with the texture area
  // (0, 0, 1, 1), the top left corner gets (0, 1) and the bottom right (1, 0).
  const host::gpu::Vec2 uv[4] = {{tu, tv + th}, {tu + tw, tv + th}, {tu + tw, tv}, {tu, tv}};
  for (size_t i = 0; i < 4; ++i) {
    const size_t k = static_cast<size_t>(group->vertexCount) + i;
    group->verticies[k] = {vertices[i].x, vertices[i].y, DEPTH_SCALE * vertices[i].z + depth};
    group->texcoords[k] = uv[i];
    if (vertexColor) group->colors[k] = color;
  }
  group->vertexCount += 4;
  AddIndicies(kQuadIndices);
}

void MeshBuilder::AddQuad(Ptr<graphics::RectangleF> dst, float tu, float tv, float tw, float th,
                          host::gpu::Color color) {
  const host::gpu::Vec3 corners[4] = {{dst->left, dst->top, 0},
                                      {dst->right, dst->top, 0},
                                      {dst->right, dst->bottom, 0},
                                      {dst->left, dst->bottom, 0}};
  AddQuad(std::span<const host::gpu::Vec3, 4>(corners), tu, tv, tw, th, color);
}

// Only counts and heads return to zero. The arrays keep their size, and currentGroup stays put, so
// filling resumes in the last group used and ChooseGroup() finds the other emptied ones later.
void MeshBuilder::Reset() {
  for (const Ptr<Layer> layer : layerOrder) {
    for (const Ref<Group>& g : layer->groups) {
      g->vertexCount = 0;
      g->indexCount = 0;
      g->head = 0;
    }
  }
}

// Only the vertices and indices in use go to the engine mesh: the group's arrays grow by half
// again and keep their size, so a frame of sprites would otherwise upload up to half as many
// unused vertices again.
const std::shared_ptr<host::gpu::Mesh>& MeshBuilder::ConvertMesh(Ptr<Group> group) {
  const size_t vertices = static_cast<size_t>(group->vertexCount);
  const std::span<const host::gpu::Color> colors =
      vertexColor ? std::span<const host::gpu::Color>(group->colors).first(vertices)
                  : std::span<const host::gpu::Color>();
  // The group must still have its mesh, which Dispose() takes away.
  group->mesh->Fill(std::span(group->verticies).first(vertices),
                    std::span(group->texcoords).first(vertices), colors,
                    std::span(group->indicies).first(static_cast<size_t>(group->indexCount)));
  return group->mesh;
}

// Fills only the current group. A layer spread over several groups is converted group by group, as
// BuildLayerMeshes() does.
std::shared_ptr<host::gpu::Mesh> MeshBuilder::ConvertMesh(Ptr<Layer> layer) {
  return ConvertMesh(layer->Current());
}

std::shared_ptr<host::gpu::Mesh> MeshBuilder::ConvertMesh(int32_t number) {
  Ptr<Layer> layer = GetLayer(number);
  return layer ? ConvertMesh(layer) : nullptr;
}

// Returns the mesh as last filled, without uploading newer geometry; null for an unknown layer.
std::shared_ptr<host::gpu::Mesh> MeshBuilder::GetMesh(int32_t number) const {
  Ptr<Layer> layer = GetLayer(number);
  return layer ? layer->Current()->mesh : nullptr;
}

int32_t MeshBuilder::GetTriangleCount() const {
  int32_t indices = 0;
  for (const Ptr<Layer> layer : layerOrder) indices += layer->GetIndexCount();
  return indices / 3;
}

int32_t MeshBuilder::GetVertexCount() const {
  int32_t count = 0;
  for (const Ptr<Layer> layer : layerOrder) {
    for (const Ref<Group>& g : layer->groups) count += g->vertexCount;
  }
  return count;
}

// Layers and groups stay in place with zero counts, so counting and rendering pass over them, and
// the missing mesh is what IsDisposed() looks for.
void MeshBuilder::Dispose() {
  for (const auto& [number, layer] : layers) {
    for (const Ref<Group>& g : layer->groups) {
      g->mesh.reset();
      g->verticies = {};
      g->texcoords = {};
      g->colors = {};
      g->indicies = {};
      g->vertexCount = g->indexCount = g->head = 0;
    }
  }
}

bool MeshBuilder::IsDisposed() const {
  for (const auto& [number, layer] : layers) {
    if (!layer->groups.empty()) return !layer->groups.front()->mesh;
  }
  return false;
}

// ---- Removal ------------------------------------------------------------------------------

void MeshBuilder::Group::RemoveIndex(int32_t index) {
  // Only notes the position. Removing it at once would shift the later positions that other ranges
  // and the rest of this removal still refer to.
  removeIndicies.push_back(index);
  change = true;
  if (Ref<MeshBuilder> b = builder.Lock()) {
    if (Ref<MeshManager> m = b->meshMan.Lock()) m->AlterStaticMesh = true;
  }
}

// Takes two quads with vertices 0 to 7 and 12 indices as an example: removing positions 0 to 5
// drops vertices 0 to 3, the second quad's indices 4, 5, 6, 4, 6, 7 become 0, 1, 2, 0, 2, 3, and
// its range start moves from 6 to 0. Removals must cover whole pieces, because a kept index to a
// dropped vertex would map to -1.
void MeshBuilder::Group::UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records) {
  if (removeIndicies.empty()) return;
  // Whole pieces go: every vertex that a removed index references.
  std::vector<bool> removed(static_cast<size_t>(vertexCount), false);
  for (int32_t position : removeIndicies) {
    if (position >= 0 && position < indexCount) {
      const int32_t v = indicies[static_cast<size_t>(position)];
      if (v >= 0 && v < vertexCount) removed[static_cast<size_t>(v)] = true;
    }
  }
  std::vector<int32_t> map(static_cast<size_t>(vertexCount), -1);
  int32_t kept = 0;
  for (int32_t v = 0; v < vertexCount; ++v) {
    if (removed[static_cast<size_t>(v)]) continue;
    const size_t from = static_cast<size_t>(v), to = static_cast<size_t>(kept);
    // Compacting in place works because kept never exceeds v, so no unread vertex is overwritten.
    verticies[to] = verticies[from];
    if (from < texcoords.size()) texcoords[to] = texcoords[from];
    if (from < colors.size()) colors[to] = colors[from];
    map[from] = kept++;
  }
  vertexCount = kept;

  // Duplicates would erase a neighbouring slot below, and the last loop walks this list with a
  // single cursor, so it must be sorted and unique.
  std::sort(removeIndicies.begin(), removeIndicies.end());
  removeIndicies.erase(std::unique(removeIndicies.begin(), removeIndicies.end()),
                       removeIndicies.end());

  // Renumber the recorded pieces: a slot per index position, the removed slots taken out.
  std::vector<std::vector<Ptr<MeshRecord::Range>>> slots(static_cast<size_t>(indexCount));
  for (const Ref<MeshRecord>& record : records) {
    for (size_t k = 0; k < record->Groups.size() && k < record->Indicies.size(); ++k) {
      if (record->Groups[k].Get() != this) continue;
      const int32_t start = record->Indicies[k]->start;
      if (start >= 0 && start < indexCount)
        slots[static_cast<size_t>(start)].push_back(record->Indicies[k]);
    }
  }
  // Erasing from the highest position down keeps the lower ones valid. A range whose own start is
  // removed goes with its slot and is not renumbered.
  for (auto it = removeIndicies.rbegin(); it != removeIndicies.rend(); ++it) {
    if (*it >= 0 && *it < indexCount) slots.erase(slots.begin() + *it);
  }
  for (size_t s = 0; s < slots.size(); ++s) {
    for (const Ptr<MeshRecord::Range> range : slots[s]) range->start = static_cast<int32_t>(s);
  }

  int32_t out = 0;
  size_t next = 0;
  for (int32_t position = 0; position < indexCount; ++position) {
    if (next < removeIndicies.size() && removeIndicies[next] == position) {
      ++next;
      continue;
    }
    const int32_t v = indicies[static_cast<size_t>(position)];
    indicies[static_cast<size_t>(out++)] =
        v >= 0 && v < static_cast<int32_t>(map.size()) ? map[static_cast<size_t>(v)] : v;
  }
  indexCount = out;
  removeIndicies.clear();
}

// ---- Records ------------------------------------------------------------------------------

void MeshRecord::Add(Ptr<MeshBuilder::Group> group, int32_t index, int32_t length) {
  if (disposed_) return;
  Groups.push_back(group);
  Indicies.push_back(New<Range>(index, length));
}

bool MeshRecord::Delete() {
  // A range with start 12 and length 6 schedules positions 12 to 17. The record keeps its ranges,
  // and positions scheduled twice are merged in UpdateRemoveMesh().
  if (disposed_) return false;
  for (size_t k = Groups.size(); k-- > 0;) {
    const Ptr<Range> range = Indicies[k];
    for (int32_t i = range->start; i < range->start + range->length; ++i) {
      Groups[k]->RemoveIndex(i);
    }
  }
  return true;
}

void MeshRecord::Combine(Ptr<MeshRecord> record) {
  // A disposed record becomes usable again here. The ranges are shared, not copied, so both
  // records see later renumbering.
  disposed_ = false;
  Groups.insert(Groups.end(), record->Groups.begin(), record->Groups.end());
  Indicies.insert(Indicies.end(), record->Indicies.begin(), record->Indicies.end());
}

// Extends record1 in place and returns it; if either is null the other comes back unchanged, and
// two nulls give null.
Ptr<MeshRecord> MeshRecord::Combine(Ptr<MeshRecord> record1, Ptr<MeshRecord> record2) {
  if (!record1) return record2;
  if (record2) record1->Combine(record2);
  return record1;
}

void MeshRecord::Dispose() {
  Groups.clear();
  Indicies.clear();
  disposed_ = true;
}

}  // namespace selka::tessel::ui
