// Arcs, sectors, round rectangles and the general triangle-list call.
//
// Angles are in degrees, counter-clockwise from three o'clock as seen on the screen: the point of
// an ellipse at angle θ is (cx + rx·cos θ, cy − ry·sin θ).

#include <cmath>
#include <limits>

#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_builder.h"
#include "library/render/mesh_manager.h"
#include "library/util/config.h"
#include "library/util/fast_math.h"
#include "library/util/log.h"
#include "library/util/profiler.h"
#include "library/util/selka_math.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::m3d4::util3d::FastMath;
using selka::tessel::util::Log;
using selka::tessel::util::Profiler;
namespace im = host::gpu::immediate;

namespace {

constexpr float kFullTurn = 360;
// Sectors are filled in steps of this many degrees.
constexpr float kFillArcStep = 8;
// A pass whose mean alpha reaches this counts as opaque.
constexpr float kOpaqueAlpha = 0.999f;

// The boundaries of an arc's segments: the first lies one step beyond the next multiple of the
// step above the start, every later one a step further, each clamped to the end.
template <typename F>
void ForEachSegment(float start, float end, float step, F segment) {
  // From 0 to 90 with step 8 the segments end at 16, 24, and so on to 88, then 90: eleven in all,
  // the first longer than a step. When start equals end, segment is never called.
  float a = start;
  float b = step * (std::trunc((start + step) / step) + 1);
  while (a < end) {
    if (b > end) b = end;
    segment(a, b);
    a = b;
    b += step;
  }
}

struct ArcScratch {
  std::vector<host::gpu::Vec3> vertices;
  std::vector<int32_t> indices;
  // The order of the vertices when the GUI pass draws them at once.
  std::vector<int32_t> order;
};

// One instance serves DrawArc and FillArc in every context. Each clears the lists before filling
// them, which keeps their capacity, so a second arc must not start while one is being built.
ArcScratch& Scratch() {
  static ArcScratch scratch;
  return scratch;
}

}  // namespace

// Returns start ≤ end whatever the sign of the sweep: (90, −90) becomes 0 to 90. The start can be
// negative, as (0, −90) gives −90 to 0, and the end can pass 360, as (270, 180) gives 270 to 450.
Graphics::ArcSpan Graphics::NormalizeArc(float startAngle, float arcAngle) {
  arcAngle = std::clamp(arcAngle, -kFullTurn, kFullTurn);
  float start = std::fmod(startAngle, kFullTurn);
  if (start < 0) start += kFullTurn;
  if (arcAngle < 0) {
    start += arcAngle;
    arcAngle = -arcAngle;
  }
  return {start, start + arcAngle};
}

// The count for a full turn, growing with the size: 100 × 100 gives (8 + 1) × 8 + 8 = 80 segments,
// a step of 4.5 degrees, and an empty box still gives 16.
int32_t Graphics::ArcSegmentCount(float width, float height) {
  return static_cast<int32_t>(((width + height) * 2 / 50 + 1) * 8 + 8);
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, float lineWidth) {
  const float step = kFullTurn / static_cast<float>(ArcSegmentCount(width, height));
  const bool block = BeginRenderMatrix(x, y);
  // Closes the block on the early return for an empty arc as well.
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  UpdateGLClip();
  const ArcSpan span = NormalizeArc(startAngle, arcAngle);
  const float rx = width / 2, ry = height / 2;
  // Must follow BeginRenderMatrix, which can move x and y.
  const float cx = x + rx, cy = y + ry;
  auto point = [&](float angle, float radiusX, float radiusY) {
    const auto p =
        GetTransPointGL(cx + radiusX * FastMath::Cos(angle), cy - radiusY * FastMath::Sin(angle));
    return host::gpu::Vec3{p[0], p[1], 0};
  };
  // The line grows inwards from the ellipse; at width 0 the inner and outer points coincide.
  const float irx = rx - lineWidth, iry = ry - lineWidth;

  // Batched: a strip of inner and outer points; immediate: one quad (or line) a segment.
  ArcScratch& s = Scratch();
  s.vertices.clear();
  s.indices.clear();
  // Inner points take the even indices and outer points the odd ones, a pair for each segment
  // boundary; the indices below rely on this.
  s.vertices.push_back(point(span.start, irx, iry));
  s.vertices.push_back(point(span.start, rx, ry));
  int32_t k = 0;
  ForEachSegment(span.start, span.end, step, [&](float, float b) {
    s.vertices.push_back(point(b, irx, iry));
    s.vertices.push_back(point(b, rx, ry));
    // Segment k uses points 2k to 2k + 3, so neighbours share a pair. Segment 0 gives the
    // triangles 0, 1, 3 and 0, 3, 2.
    const int32_t base = 2 * k++;
    for (int32_t i : {base, base + 1, base + 3, base, base + 3, base + 2}) s.indices.push_back(i);
  });
  // A zero sweep draws nothing but is still counted as a shape.
  if (k == 0) {
    CountShape();
    return;
  }
  // In the GUI pass each segment is one quad (or, for a hairline, lines) of its inner and outer
  // points.
  s.order.clear();
  for (int32_t i = 0; i < k; ++i) {
    // Walks round the quad, 0, 2, 3, 1 for the first segment; plain index order would cross its
    // edges. Read as lines, the same four are the inner edge 0–2 and the outer edge 3–1.
    for (int32_t v : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1}) s.order.push_back(v);
  }
  EmitShape(s.vertices, s.indices, lineWidth == 0 ? Primitive::kLines : Primitive::kQuads, s.order,
            "* DrawArc", guiStyle_.color);
  CountShape();
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle,
                        float arcAngle) {
  // A width of 10 puts the outer edge at x + 9, with a line one unit thick inside it.
  DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle) {
  const bool block = BeginRenderMatrix(x, y);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  UpdateGLClip();
  const ArcSpan span = NormalizeArc(startAngle, arcAngle);
  const float rx = width / 2, ry = height / 2;
  const float cx = x + rx, cy = y + ry;
  auto point = [&](float angle) {
    const auto p = GetTransPointGL(cx + rx * FastMath::Cos(angle), cy - ry * FastMath::Sin(angle));
    return host::gpu::Vec3{p[0], p[1], 0};
  };
  // A triangle fan stored as a list: vertex 0 is the centre, vertex 1 the start of the arc, and
  // each segment adds one vertex and one triangle. The same indices therefore serve as the drawing
  // order of the GUI pass.
  ArcScratch& s = Scratch();
  s.vertices.clear();
  s.indices.clear();
  const auto centre = GetTransPointGL(cx, cy);
  s.vertices.push_back({centre[0], centre[1], 0});
  s.vertices.push_back(point(span.start));
  int32_t k = 0;
  ForEachSegment(span.start, span.end, kFillArcStep, [&](float, float b) {
    s.vertices.push_back(point(b));
    for (int32_t i : {0, k + 1, k + 2}) s.indices.push_back(i);
    ++k;
  });
  if (k > 0) {
    EmitShape(s.vertices, s.indices, Primitive::kTriangles, s.indices, "* FillArc",
              guiStyle_.color);
  }
  CountShape();
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  // Puts the previous colour back when the call leaves, so the colour argument holds for this
  // shape only.
  ScopeGuard restore([&] { SetColor(saved); });
  FillArc(x, y, width, height, startAngle, arcAngle);
}

// Four quarter sectors, two side bands and a full-height middle that meet without overlapping, so
// a translucent colour is not laid on twice. For 100 × 60 with r 10 the sectors have diameter 20,
// the bands are 10 × 40 and the middle is 80 × 60. Expects 2r to be at most the width and the
// height.
void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
  const float d = 2 * r;
  FillArc(x, y, d, d, 90, 90);
  FillArc(x + width - d, y, d, d, 0, 90);
  FillArc(x + width - d, y + height - d, d, d, 270, 90);
  FillArc(x, y + height - d, d, d, 180, 90);
  FillRect(x, y + r, r, height - d);
  FillRect(x + r, y, width - d, height);
  FillRect(x + width - r, y + r, r, height - d);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  FillRoundRect(x, y, width, height, r);
}

// ---- Polygons -------------------------------------------------------------------------------

namespace {

// Grows and never shrinks, so entries from the current vertex count onwards may be left over from
// an earlier, larger polygon.
struct PolygonScratch {
  std::vector<host::gpu::Vec3> vertices;
  std::vector<host::gpu::Vec2> texCoords;
  std::vector<EngineColor> colors;
};

PolygonScratch& Polygon() {
  static PolygonScratch scratch;
  return scratch;
}

}  // namespace

// Draws indexed triangles: verticies holds x, y, z triples, texCoords pairs in image pixels, and
// colors one ARGB value per vertex. Positions, texture coordinates and colours are first converted
// into the scratch lists, then every render pass draws from these, either into the mesh builder or
// immediately.
void Graphics::DrawPolygons(Ptr<Image> image, Array<float> verticies, Array<float> texCoords,
                            Array<int32_t> colors, Array<int32_t> indicies, const float* pivot) {
  Profiler::Controller sample{Profiler::BeginSample(u"DrawPolygons")};
  ScopeGuard closeSample([&] { sample.Dispose(); });
  const int32_t n = verticies.IsNull() ? 0 : verticies.Length() / 3;

  float px, py;
  if (pivot) {
    px = pivot[0];
    py = pivot[1];
  } else if (n == 0) {
    px = py = std::numeric_limits<float>::max();
  } else {
    px = py = std::numeric_limits<float>::max();
    // Without a given pivot, the top left corner of the bounding box serves as one.
    for (int32_t k = 0; k < n; ++k) {
      px = std::min(px, verticies[3 * k]);
      py = std::min(py, verticies[3 * k + 1]);
    }
    px += imageExpand_ / 2;
    py += imageExpand_ / 2;
  }
  float newX = px, newY = py;
  const bool block = BeginRenderMatrix(newX, newY);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  // BeginRenderMatrix can move the pivot; the vertices follow by the same offset to keep their
  // places relative to it.
  if (block && (newX != px || newY != py)) {
    for (int32_t k = 0; k < n; ++k) {
      verticies[3 * k] += newX - px;
      verticies[3 * k + 1] += newY - py;
    }
  }

  // Images packed in an atlas are drawn from the atlas's own texture.
  Ptr<Image> effective = image;
  float offsetX = 0, offsetY = 0;
  if (image && image->atlasRegion_ && image->atlasRegion_->Valid &&
      image->atlasRegion_->Atlas.Get()) {
    effective = image->atlasRegion_->Atlas.Get()->GetImage();
    // Passes and materials are chosen from the atlas image below, so it has to carry the alpha
    // type of the image being drawn.
    effective->alphaType_ = image->GetAlphaType();
    offsetX = static_cast<float>(image->atlasRegion_->X);
    offsetY = static_cast<float>(image->atlasRegion_->Y);
  }
  if (effective) effective->CheckUse();
  bool texturing = image && !texCoords.IsNull();
  // An image whose source could not be read has no texture: there is nothing to sample.
  if (texturing && !effective->image_) return;

  PolygonScratch& s = Polygon();
  if (static_cast<int32_t>(s.vertices.size()) < n) {
    s.vertices.resize(n);
    s.texCoords.resize(n);
    s.colors.resize(n);
  }
  if (texturing) {
    const auto w = static_cast<float>(effective->image_->Width());
    const auto h = static_cast<float>(effective->image_->Height());
    for (int32_t k = 0; k < n; ++k) {
      // Divides by the size of the whole atlas texture and flips v, which grows upwards. At offset
      // 32 in a texture 256 high, a coordinate of 32 gives (256 − 64) / 256 = 0.75.
      s.texCoords[k] = {(texCoords[2 * k] + offsetX) / w,
                        (h - (texCoords[2 * k + 1] + offsetY)) / h};
    }
  }
  for (int32_t k = 0; k < n; ++k) {
    const auto p = GetTransPointGL(verticies[3 * k], verticies[3 * k + 1]);
    // Only x and y go through the transform; z is kept as given.
    s.vertices[k] = {p[0], p[1], verticies[3 * k + 2]};
    if (!colors.IsNull()) {
      s.colors[k] = ArgbToColor(colors[k]);
    } else {
      s.colors[k] = image ? EngineColor{1, 1, 1, 1} : ArgbToColor(color_);
    }
  }

  const bool queue = texturing && image->renderQueue_ != 0;
  if (queue) PushRenderQueue(renderQueue_ + image->renderQueue_);
  // Declared before the pass loop so that the queue is popped even when an index check throws.
  ScopeGuard popQueue([&] {
    if (queue) PopRenderQueue();
  });

  UpdateGLClip();
  // Limited to n because the scratch list may be longer.
  const std::span<const EngineColor> vertexColors(s.colors.data(), static_cast<size_t>(n));
  for (const Ref<RenderPass>& pass : GetRenderPass(effective, vertexColors)) {
    // Each pass supplies its own vertex colours, so the drawing below uses passColors and not the
    // scratch colours.
    const std::span<const EngineColor> passColors = image ? pass->Begin() : pass->BeginShape();
    ScopeGuard end([&] { pass->End(); });
    const Ptr<MaterialManager> manager = MaterialManager::GetInstance();
    Ptr<Material> material;
    if (pass->Material) {
      material = manager->GetMaterial(pass->Material, effective);
    } else {
      float alpha = 1;
      if (!passColors.empty()) {
        float sum = 0;
        for (const EngineColor& c : passColors) sum += c.a;
        // The material gets one alpha for the whole polygon, the mean over its vertices: 1, 1, 1
        // and 0.5 give 0.875. Means just under 1 are snapped to 1, so rounding does not make an
        // opaque polygon count as translucent.
        alpha = sum / static_cast<float>(passColors.size());
        if (alpha >= kOpaqueAlpha) alpha = 1;
      }
      material = manager->GetMaterial(this, effective, passColors, alpha, false,
                                      pass->opaqueTransOrder_, false, false, false);
    }
    // Targets and batched blocks collect the triangles in a mesh; a screen context outside a block
    // draws them at once.
    if (!isGUI_ || glRender_) {
      const Ptr<MeshBuilder> builder = GetMeshManager()->GetMeshBuilder(material);
      builder->ReadyAddition();
      for (int32_t k = 0; k < n; ++k) {
        const host::gpu::Vec3& v = s.vertices[k];
        if (texturing) {
          builder->AddVertex(v.x, v.y, v.z, s.texCoords[k].x, s.texCoords[k].y, passColors[k]);
        } else {
          builder->AddVertex(v.x, v.y, v.z, passColors[k]);
        }
      }
      builder->AddIndicies({indicies.Data(), static_cast<size_t>(indicies.Length())});
    } else {
      material->SetPass(0);
      im::Begin(im::Mode::kTriangles);
      for (int32_t index : indicies) {
        // Checked against n, not the scratch size, since an index past n could read a vertex of an
        // earlier polygon.
        if (index < 0 || index >= n) throw IndexOutOfBoundsException(u"vertex index");
        const host::gpu::Vec3& v = s.vertices[index];
        // Colour and texture coordinate apply to the vertices that follow, so both are set before
        // the vertex.
        im::Color(passColors[index]);
        if (texturing) im::TexCoord(s.texCoords[index].x, s.texCoords[index].y);
        im::Vertex(v.x, v.y, v.z);
      }
      im::End();
      if (Log::IsLoggingDrawCall) {
        Log::AddLogDrawCall(texturing ? Log::ImageEntryName(image->name_) : String(u"unknown"), 1);
      }
    }
  }

  if (texturing) {
    if (Config::COUNT_ENABLE) {
      ++Config::drawImageCount_;
      const auto w = static_cast<float>(effective->image_->Width());
      const auto h = static_cast<float>(effective->image_->Height());
      // Scaled back by w and h, the coordinates give areas in texture pixels. An incomplete last
      // triple is skipped.
      for (int32_t t = 0; t + 2 < indicies.Length(); t += 3) {
        const host::gpu::Vec2& a = s.texCoords[indicies[t]];
        const host::gpu::Vec2& b = s.texCoords[indicies[t + 1]];
        const host::gpu::Vec2& c = s.texCoords[indicies[t + 2]];
        Config::drawImageArea_ += static_cast<int32_t>(
            math::SelkaMath::GetTriangleArea(a.x * w, a.y * h, b.x * w, b.y * h, c.x * w, c.y * h));
      }
      // Adds the area of a source image once per value of the check counter, however often it is
      // drawn.
      if (image->checkCount_ != Config::checkCount_) {
        Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
      }
    }
    // The mark is stored even while counting is off.
    image->checkCount_ = Config::checkCount_;
  } else if (Config::COUNT_ENABLE) {
    ++Config::drawShapeCount_;
  }
}

}  // namespace selka::tessel::ui
