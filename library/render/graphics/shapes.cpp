// Rectangles, lines and triangles, and the shape pipeline that arcs share: each shape folds its
// anchor into the matrices, brings the stencil in line, maps its corners and draws them once per
// render pass, into a mesh builder or at once in the GUI pass.

#include <cmath>

#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"
#include "library/render/material.h"
#include "library/render/mesh_builder.h"
#include "library/render/mesh_manager.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/selka_math.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Log;
namespace im = host::gpu::immediate;

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<int32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr std::array<int32_t, 4> kQuadOrder = {0, 1, 2, 3};
constexpr std::array<int32_t, 3> kTriangleIndices = {0, 1, 2};
// The ring of a rectangle outline: outer corners 0 to 3, inner 4 to 7, two triangles a side.
constexpr std::array<int32_t, 24> kRingIndices = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                                  2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
constexpr std::array<int32_t, 16> kRingQuads = {0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7};
// Normals shorter than this make a zero-length line: its quad is empty.
constexpr float kMinLineLength = 0.00001f;

// `EmitShape` casts its `Primitive` to this number, so the cases must agree with the values of
// that enum. Anything other than 1 or 2 is drawn as quads.
im::Mode ImmediateMode(int32_t primitive) {
  switch (primitive) {
    case 1:
      return im::Mode::kTriangles;
    case 2:
      return im::Mode::kLines;
    default:
      return im::Mode::kQuads;
  }
}

}  // namespace

// The material of a shape pass: the pass's own, or the plain shape material at the pass alpha.
static Ptr<Material> ShapeMaterial(Ptr<Graphics> g, Ptr<Graphics::RenderPass> pass, float alpha) {
  const Ptr<MaterialManager> manager = MaterialManager::GetInstance();
  if (pass->Material) return manager->GetMaterial(pass->Material, nullptr);
  return manager->GetMaterial(g, nullptr, alpha, false, -1, false, false, false);
}

// Expects corners that are already mapped by the matrices. The same corners are listed twice:
// `indices` gives triangles for the mesh builder, `immediateOrder` gives the vertex sequence for
// `mode` when drawing at once, so both lists must describe the same shape.
void Graphics::EmitShape(std::span<const host::gpu::Vec3> corners, std::span<const int32_t> indices,
                         Primitive mode, std::span<const int32_t> immediateOrder,
                         const char* logName, EngineColor color) {
  for (const Ref<RenderPass>& pass : GetRenderPass(color)) {
    const std::span<const EngineColor> colors = pass->BeginShape();
    // Ends the pass at the close of every round, also on an exception, so the modes it pushed do
    // not leak into the next pass.
    ScopeGuard end([&] { pass->End(); });
    const EngineColor c = colors[0];
    // Looked up after `BeginShape`, because only then is the pass's render mode in place and its
    // ratio included in the alpha.
    const Ptr<Material> material = ShapeMaterial(this, pass, c.a);
    // Outside the GUI pass, or with `glRender_` set, the shape goes into a mesh builder; otherwise
    // it is drawn at once.
    if (!isGUI_ || glRender_) {
      const Ptr<MeshBuilder> builder = GetMeshManager()->GetMeshBuilder(material);
      builder->ReadyAddition();
      for (const host::gpu::Vec3& v : corners) builder->AddVertex(v.x, v.y, v.z, c);
      // The indices start at 0 for this shape's own first vertex.
      builder->AddIndicies(indices);
    } else {
      material->SetPass(0);
      im::Begin(ImmediateMode(static_cast<int32_t>(mode)));
      im::Color(c);
      for (int32_t i : immediateOrder) im::Vertex(corners[i].x, corners[i].y, corners[i].z);
      im::End();
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(String::FromUtf8(logName), 1);
    }
  }
}

// Called once by a shape method, after its passes, so a shape drawn in two passes still counts as
// one.
void Graphics::CountShape() {
  if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

// ---- Rectangles -----------------------------------------------------------------------------

void Graphics::FillRect(float x, float y, float width, float height) {
  // `BeginRenderMatrix` may move x and y, folding the anchor into the matrices, so it has to come
  // before the corners are mapped. It tells whether a matrix was opened, and only then must it be
  // closed.
  const bool block = BeginRenderMatrix(x, y);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  UpdateGLClip();
  Quad corners;
  GetTransRectGL(x, y, width, height, corners, true);
  EmitShape(corners, kQuadIndices, Primitive::kQuads, kQuadOrder, "* FillRect", guiStyle_.color);
  CountShape();
}

void Graphics::FillRect(float x, float y, float width, float height, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  // The colour overloads lend the colour to the plain method. The guard puts the old one back
  // through `SetColor`, also when the draw throws.
  ScopeGuard restore([&] { SetColor(saved); });
  FillRect(x, y, width, height);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom) {
  // Right and bottom are exclusive: from 10 to 20 is a width of 10.
  FillRect(left, top, right - left, bottom - top);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, int32_t color) {
  FillRect(left, top, right - left, bottom - top, color);
}

// Draws in plain white with the matrices as they stand: it opens no render matrix, does not call
// `UpdateGLClip` and is not counted as a shape.
void Graphics::FillClipRect(float x, float y, float width, float height) {
  Quad corners;
  GetTransRectGL(x, y, width, height, corners, false);
  EmitShape(corners, kQuadIndices, Primitive::kQuads, kQuadOrder, "* FillClipRect",
            EngineColor{1, 1, 1, 1});
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  const bool block = BeginRenderMatrix(x, y);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  UpdateGLClip();
  std::array<host::gpu::Vec3, 8> corners;
  Quad outer, inner;
  // The outline is one unit thick and covers width + 1 by height + 1. For (0, 0, 10, 5) the outer
  // rectangle runs from 0 to 11 and 0 to 6, the inner one from 1 to 10 and 1 to 5.
  GetTransRectGL(x, y, width + 1, height + 1, outer, true);
  GetTransRectGL(x + 1, y + 1, width - 1, height - 1, inner, true);
  // The ring tables expect the outer corners at 0 to 3 and the inner ones at 4 to 7, each in the
  // same order around the rectangle.
  std::copy(outer.begin(), outer.end(), corners.begin());
  std::copy(inner.begin(), inner.end(), corners.begin() + 4);
  EmitShape(corners, kRingIndices, Primitive::kQuads, kRingQuads, "* DrawRect", guiStyle_.color);
  CountShape();
}

void Graphics::DrawRect(float x, float y, float width, float height, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  DrawRect(x, y, width, height);
}

void Graphics::DrawRect2(float x, float y, float width, float height) {
  // `DrawRect` covers one unit more than its size, so taking one off makes the outline fill
  // exactly width by height.
  DrawRect(x, y, width - 1, height - 1);
}

void Graphics::DrawRect2(float x, float y, float width, float height, int32_t color) {
  DrawRect(x, y, width - 1, height - 1, color);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom) {
  // With the 1 taken off, right and bottom are exclusive: from 10 to 20 passes a width of 9, and
  // the outline ends at 20.
  DrawRect(left, top, right - left - 1, bottom - top - 1);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, int32_t color) {
  DrawRect(left, top, right - left - 1, bottom - top - 1, color);
}

// ---- Lines ----------------------------------------------------------------------------------

// Fills the gap at the corner of two lines of a line graph with one triangle, in the pass colour.
// `line` is this line's record; the previous line's record is `lastLinePoints_`. (sx, sy) is the
// start in the caller's coordinates, (sx2, sy2) where the matrices put it.
void Graphics::DrawLineJoint(std::span<const EngineColor> colors, float sx, float sy, float sx2,
                             float sy2, const std::array<float, 12>& line) {
  // A record holds twelve numbers: the two end points of the line at 0 to 3, one long edge at 4 to
  // 7 and the opposite edge at 8 to 11.
  const std::array<float, 12>& last = lastLinePoints_;
  Array<float> cross(2);
  std::array<float, 6> triangle;
  // Where two lines bend, their edges cross on the inner side and leave a gap on the outer side.
  // If the first edges cross, the triangle runs from the crossing to the start of this line's
  // other edge and the end of the previous line's other edge.
  if (math::SelkaMath::CheckHitLine(line[4], line[5], line[6], line[7], last[4], last[5], last[6],
                                    last[7], cross)) {
    triangle = {cross[0], cross[1], line[8], line[9], last[10], last[11]};
  } else if (math::SelkaMath::CheckHitLine(line[8], line[9], line[10], line[11], last[8], last[9],
                                           last[10], last[11], cross)) {
    triangle = {cross[0], cross[1], line[4], line[5], last[6], last[7]};
  } else {
    // Neither pair of edges crosses, for instance when the lines run straight on, so no gap is
    // filled.
    return;
  }
  im::Begin(im::Mode::kTriangles);
  im::Color(colors[0]);
  for (int32_t i = 0; i < 3; ++i) {
    // The records are in the caller's coordinates. Each corner is taken relative to the start of
    // the line and moved to where the matrices put that start.
    const auto p = GetTransPointGL(sx2 + (triangle[i * 2] - sx), sy2 + (triangle[i * 2 + 1] - sy));
    im::Vertex(p[0], p[1], 0);
  }
  im::End();
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  // A thin horizontal or vertical line is drawn as a rectangle, with 1 added so that both end
  // points are covered: (5, 3) to (9, 3) fills a width of 5 and a height of 1. Line graphs do not
  // take this way, because their joints need the record stored at the end of this method.
  if (lineWidth == 1 && !beginLineGraph_ && (x2 - x1 == 0 || y2 - y1 == 0)) {
    FillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    return;
  }
  float sx = x1, sy = y1;
  const bool block = BeginRenderMatrix(sx, sy);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  // The end follows the start by the same distance, wherever `BeginRenderMatrix` put the start.
  const float ex = x2 - x1 + sx, ey = y2 - y1 + sy;
  UpdateGLClip();

  const float dx = ex - sx, dy = ey - sy;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A unit vector at right angles to the line. For a line of almost no length it is 0, which
  // avoids a division by zero and gives an empty quad.
  const float nx = length > kMinLineLength ? dy / length : 0;
  const float ny = length > kMinLineLength ? -dx / length : 0;
  // The width is split in whole units, with the remainder on the second side: for width 3, o is 1,
  // so one edge lies 1 from the line and the other 2. A width of 1 puts the first edge on the line
  // itself.
  const float o = std::trunc(lineWidth / 2);
  const float rx = -o * nx, ry = -o * ny;
  const float lx = (lineWidth - o) * nx, ly = (lineWidth - o) * ny;

  Quad corners = {
      {{sx + rx, sy + ry, 0}, {ex + rx, ey + ry, 0}, {ex + lx, ey + ly, 0}, {sx + lx, sy + ly, 0}}};
  GetTransPointGL(corners);
  // Kept in the caller's coordinates, before any move by the matrices, so that the next line can
  // be compared with it.
  const std::array<float, 12> line = {x1,      y1,      x2,      y2,      x1 + rx, y1 + ry,
                                      x2 + rx, y2 + ry, x1 + lx, y1 + ly, x2 + lx, y2 + ly};
  // The comparison is exact, so a joint appears only when a line starts with the very coordinates
  // at which the previous one ended.
  const bool joint =
      beginLineGraph_ && hasLastLine_ && lastLinePoints_[2] == x1 && lastLinePoints_[3] == y1;

  for (const Ref<RenderPass>& pass : GetRenderPass(guiStyle_.color)) {
    const std::span<const EngineColor> colors = pass->BeginShape();
    ScopeGuard end([&] { pass->End(); });
    const Ptr<Material> material = ShapeMaterial(this, pass, colors[0].a);
    if (!isGUI_ || glRender_) {
      const Ptr<MeshBuilder> builder = GetMeshManager()->GetMeshBuilder(material);
      builder->ReadyAddition();
      for (const host::gpu::Vec3& v : corners) builder->AddVertex(v.x, v.y, v.z, colors[0]);
      builder->AddIndicies(kQuadIndices);
    } else {
      material->SetPass(0);
      im::Begin(im::Mode::kQuads);
      im::Color(colors[0]);
      for (const host::gpu::Vec3& v : corners) im::Vertex(v.x, v.y, v.z);
      im::End();
      // Drawn inside the pass and straight after the quad, so it uses the same material and
      // colour.
      if (joint) DrawLineJoint(colors, x1, y1, sx, sy, line);
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"* DrawLine", 1);
    }
  }
  // Stored only after the passes, since until then the joint needs the record of the previous
  // line.
  lastLinePoints_ = line;
  hasLastLine_ = true;
  CountShape();
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  DrawLine(x1, y1, x2, y2, lineWidth);
}

// ---- Triangles ------------------------------------------------------------------------------

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  // Copies, because `BeginRenderMatrix` may change them while the original first corner is still
  // needed to work out the offsets below.
  float ax = x1, ay = y1;
  const bool block = BeginRenderMatrix(ax, ay);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  // With corners (10, 10) and (30, 10), an opened matrix makes the second one (20, 0), relative to
  // the first. Without it the three corners are used as given.
  if (block) {
    // The matrix took the first corner as its origin: the others follow it.
    x2 -= x1;
    y2 -= y1;
    x3 -= x1;
    y3 -= y1;
  }
  UpdateGLClip();
  const auto p1 = GetTransPointGL(ax, ay);
  const auto p2 = GetTransPointGL(x2, y2);
  const auto p3 = GetTransPointGL(x3, y3);
  const std::array<host::gpu::Vec3, 3> corners = {
      {{p1[0], p1[1], 0}, {p2[0], p2[1], 0}, {p3[0], p3[1], 0}}};
  // One table serves both ways of drawing, since a single triangle has the same order as an index
  // list and as a vertex sequence.
  EmitShape(corners, kTriangleIndices, Primitive::kTriangles, kTriangleIndices, "* FillTriangle",
            guiStyle_.color);
  CountShape();
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                            int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  FillTriangle(x1, y1, x2, y2, x3, y3);
}

}  // namespace selka::tessel::ui
