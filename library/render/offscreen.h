#pragma once

// A render-texture drawing surface with its own camera, a dynamic and a static drawing pass and
// a pixel density; its texture is an image that screens draw.

#include <memory>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Image;

class Offscreen : public Object {
 public:
  // Draws the dynamic meshes collected so far.
  void Flush();
  Ptr<Image> GetImage();
  std::shared_ptr<host::gpu::Camera> GetCamera();
  // The placement of the dynamic pass in the scene.
  host::gpu::Matrix4 GetDynamicTransform();
  float useDensity = 1;
};

}  // namespace selka::tessel::ui
