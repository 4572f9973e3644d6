#pragma once

// The blur image effect of an offscreen's camera.
//
// A screen blurs what lies behind a window by turning this on for its offscreen: each time the
// camera has rendered, the picture is shrunk to a quarter of its size, softened by a few passes
// of four taps each and stretched back over the camera's picture. The effect keeps its shrunk
// pictures between frames, so a blurred screen makes no texture per frame. UI thread only.

#include <cstdint>
#include <memory>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::graphics {

class Blur : public Object {
 public:
  // The name under which the host ships the four-tap shader.
  static constexpr const char* SHADER_NAME = "Hidden/BlurEffectConeTap";
  // The picture is blurred at this fraction of its size, in each direction.
  static constexpr int32_t DOWNSAMPLE = 4;

  // Softening passes after the down-sampling.
  int32_t iterations = 3;
  // How much farther apart the taps of each further pass lie, in shrunk pixels.
  float blurSpread = 0.6f;
  std::shared_ptr<host::gpu::Shader> blurShader;

  bool IsEnabled() const { return enabled_; }
  // Disabling drops the material, which is made again when the effect next runs.
  void SetEnabled(bool enabled);

  // After the camera has rendered `source`: leaves the blurred picture in `destination` (which may
  // be `source`). Nothing while disabled; an effect that cannot run here disables itself.
  void OnRenderImage(host::gpu::RenderTexture& source, host::gpu::RenderTexture& destination);

 private:
  // The checks of the effect's first run: a shader that the host supports.
  bool Start();
  host::gpu::Material& GetMaterial();
  // A shrunk picture kept between frames; made again when the size changes.
  std::shared_ptr<host::gpu::RenderTexture> Temporary(int32_t slot, int32_t width, int32_t height);

  bool enabled_ = true;
  bool started_ = false;
  std::shared_ptr<host::gpu::Material> material_;
  std::shared_ptr<host::gpu::RenderTexture> temporaries_[2];
};

}  // namespace selka::tessel::graphics
