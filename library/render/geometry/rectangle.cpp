/*
 * Stores, copies and compares rectangles by their edges, in integers and in floats. Copies go
 * through the four-value Set, which stores the edges unchanged and unordered, and ToRect turns
 * them into an origin and a size.
 */
#include "library/render/geometry/rectangle.h"

namespace selka::tessel::graphics {

// The initialisers follow the declaration order of the fields, not the order of the parameters.
Rectangle::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
    : bottom(b), left(l), right(r), top(t) {}

Rectangle::Rectangle(Ptr<Rectangle> rc) { Set(rc); }

void Rectangle::Set(int32_t l, int32_t t, int32_t r, int32_t b) {
  left = l;
  top = t;
  right = r;
  bottom = b;
}

void Rectangle::Set(Ptr<Rectangle> rc) { Set(rc->left, rc->top, rc->right, rc->bottom); }

// The width and height are taken in integers before they become floats.
host::gpu::Rect Rectangle::ToRect() const {
  // Edges (10, 20, 30, 50) give x 10, y 20, width 20, height 30.
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(Width()),
          static_cast<float>(Height())};
}

bool Rectangle::Equals(Ptr<Object> obj) const {
  auto* other = dynamic_cast<const Rectangle*>(obj.Get());
  // The cast also fails for a RectangleF, so equal edges of the other type do not match.
  return other != nullptr && other->left == left && other->top == top && other->right == right &&
         other->bottom == bottom;
}

RectangleF::RectangleF(float l, float t, float r, float b) : bottom(b), left(l), right(r), top(t) {}

RectangleF::RectangleF(Ptr<RectangleF> rc) { Set(rc); }

RectangleF::RectangleF(Ptr<Rectangle> rc) { Set(rc); }

void RectangleF::Set(float l, float t, float r, float b) {
  left = l;
  top = t;
  right = r;
  bottom = b;
}

void RectangleF::Set(Ptr<RectangleF> rc) { Set(rc->left, rc->top, rc->right, rc->bottom); }

void RectangleF::Set(Ptr<Rectangle> rc) {
  // Integers beyond 2^24 may be rounded, as a float cannot hold all of them.
  Set(static_cast<float>(rc->left), static_cast<float>(rc->top), static_cast<float>(rc->right),
      static_cast<float>(rc->bottom));
}

host::gpu::Rect RectangleF::ToRect() const { return {left, top, Width(), Height()}; }

bool RectangleF::Equals(Ptr<Object> obj) const {
  auto* other = dynamic_cast<const RectangleF*>(obj.Get());
  return other != nullptr && other->left == left && other->top == top && other->right == right &&
         other->bottom == bottom;
}

}  // namespace selka::tessel::graphics
