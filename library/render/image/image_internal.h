#pragma once

// What the image's source files share: conversions between the image's layout codes and the
// engine's, and texture making that speaks in the library's exceptions.

#include <cstdint>
#include <memory>

#include "host/gpu/gpu.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui::image_detail {

host::gpu::TextureFormat ToTextureFormat(Image::Format format);
Image::Format FromTextureFormat(host::gpu::TextureFormat format);
host::gpu::FilterMode ToFilterMode(Image::Filter filter);
// A blank, clamped texture; a size the engine refuses raises IllegalArgumentException.
std::shared_ptr<host::gpu::Texture> NewTexture(int32_t width, int32_t height,
                                               host::gpu::TextureFormat format,
                                               host::gpu::FilterMode filter);
// The draw statistics' count of texture area made, while statistics are on.
void CountCreatedArea(int64_t area);

}  // namespace selka::tessel::ui::image_detail
