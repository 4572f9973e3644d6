#pragma once

// A render-texture drawing surface with its own camera, a dynamic and a static drawing pass and
// a pixel density; its texture is an image that screens draw.

#include <cstdint>
#include <functional>
#include <memory>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Graphics;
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

  // The depth-buffer precision of offscreens, 16 or 24, as the canvas's probe found it.
  static inline int32_t DepthBits = 24;
  // Renders into an existing image through a temporary offscreen, on the UI thread.
  static void Render(Ptr<Image> image, std::function<bool(Ptr<Graphics>, Ptr<Offscreen>)> render);
  void Clear(int32_t r, int32_t g, int32_t b, int32_t a);
  // An offscreen's layout callback is bound to this owner.
  static bool HasLayoutOwner(Ptr<Object> owner);
  static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
  static float GetLowDepthScaling() { return lowDepthScaling_; }
  bool useLowDepthScaling_ = true;

 private:
  static inline float lowDepthScaling_ = 1;
};

}  // namespace selka::tessel::ui
