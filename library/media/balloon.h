#pragma once

// Speech balloons. While a context draws into an image, a balloon drawn through it is recorded as
// a task of that image and drawn when the image itself is drawn.

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Graphics;

class Balloon : public Object {
 public:
  Balloon() = default;
  // A copy, as an image keeps one for each balloon drawn over it.
  explicit Balloon(Ptr<Balloon> balloon);

  static bool HasTemplate();
  // Makes the template that balloons are drawn from.
  static void MakeTemplate();

  // Draws the balloon through the context at (x, y) with a 4 × 4 transform.
  void Draw(Ptr<Graphics> g, float x, float y, const host::gpu::Matrix4& matrix);
  // A rectangle the balloon is not drawn over.
  void AddMask(float x, float y, float width, float height);
  float scale2_ = 1;
};

}  // namespace selka::tessel::ui

namespace selka::tessel::media {
using ui::Balloon;
}  // namespace selka::tessel::media
