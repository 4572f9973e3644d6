#pragma once

// Mutable rectangles by their edges: left and top inclusive, right and bottom exclusive, y growing
// downwards. The drawing context keeps its clip, GUI group and stencil clip in them, the atlases
// hand out cell ranges in them, and draw and source rectangles pass through them. Users allocate
// one once and overwrite it with `Set`, so that drawing allocates nothing per call. Nothing keeps
// the edges in order: an inverted rectangle has a negative width or height.

#include <cstdint>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::graphics {

class Rectangle : public Object {
 public:
  Rectangle() = default;
  Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  explicit Rectangle(Ptr<Rectangle> rc);

  void Set(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void Set(Ptr<Rectangle> rc);
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  // The engine's rectangle for the immediate GUI pass: x, y, width, height.
  host::gpu::Rect ToRect() const;
  // Equal to another `Rectangle` with the same four edges.
  bool Equals(Ptr<Object> obj) const override;

  int32_t bottom = 0;
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
};

class RectangleF : public Object {
 public:
  RectangleF() = default;
  RectangleF(float left, float top, float right, float bottom);
  explicit RectangleF(Ptr<RectangleF> rc);
  explicit RectangleF(Ptr<Rectangle> rc);

  void Set(float left, float top, float right, float bottom);
  void Set(Ptr<RectangleF> rc);
  void Set(Ptr<Rectangle> rc);
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  host::gpu::Rect ToRect() const;
  // Equal to another `RectangleF` whose four edges compare equal (a NaN edge never does).
  bool Equals(Ptr<Object> obj) const override;

  float bottom = 0;
  float left = 0;
  float right = 0;
  float top = 0;
};

}  // namespace selka::tessel::graphics
