#include "library/render/blur.h"

#include <algorithm>
#include <utility>

namespace selka::tessel::graphics {

namespace gpu = host::gpu;

namespace {

// The down-sampling reads one source pixel away along both diagonals; the first softening pass a
// tenth of a shrunk pixel, each further one `blurSpread` farther.
constexpr float kDownsampleTap = 1.0f;
constexpr float kFirstTap = 0.1f;

}  // namespace

void Blur::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) material_.reset();
}

bool Blur::Start() {
  started_ = true;
  // Render textures and the four-tap blit are always there; the shader may not be.
  if (!blurShader) {
    SetEnabled(false);
    return false;
  }
  return true;
}

gpu::Material& Blur::GetMaterial() {
  if (!material_) material_ = gpu::Material::Create(blurShader);
  return *material_;
}

std::shared_ptr<gpu::RenderTexture> Blur::Temporary(int32_t slot, int32_t width, int32_t height) {
  std::shared_ptr<gpu::RenderTexture>& texture = temporaries_[slot];
  if (!texture || texture->Width() != width || texture->Height() != height) {
    texture = gpu::RenderTexture::Create(width, height);
    texture->SetFilter(gpu::FilterMode::kBilinear);
  }
  return texture;
}

void Blur::OnRenderImage(gpu::RenderTexture& source, gpu::RenderTexture& destination) {
  if (!enabled_ || (!started_ && !Start())) return;
  gpu::Material& material = GetMaterial();
  const int32_t width = std::max(source.Width() / DOWNSAMPLE, 1);
  const int32_t height = std::max(source.Height() / DOWNSAMPLE, 1);
  std::shared_ptr<gpu::RenderTexture> shrunk = Temporary(0, width, height);
  gpu::BlitFourTap(source, *shrunk, material, kDownsampleTap);
  std::shared_ptr<gpu::RenderTexture> spare = Temporary(1, width, height);
  for (int32_t i = 0; i < iterations; ++i) {
    gpu::BlitFourTap(*shrunk, *spare, material, kFirstTap + static_cast<float>(i) * blurSpread);
    std::swap(shrunk, spare);
  }
  gpu::BlitFourTap(*shrunk, destination, material, 0);
}

}  // namespace selka::tessel::graphics
