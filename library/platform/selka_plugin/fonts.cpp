// Texts rendered by the platform's font renderer, for the drawing engine's font-texture mode.

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/types/size.h"
#include "library/io/stream_util.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::native {

using tessel::util::StreamUtil;
using ui::Graphics;
using ui::Image;

// In the development environment the texts come from the desktop renderer library, which this
// host does not have: there is no pixel data, so nothing is drawn or cached.
Ref<Image> SelkaPlugin::MakeFontTexture(const String& text, int32_t color, int32_t size) {
  return OnUiThread([&]() -> Ref<Image> {
    if (!IsPhonePlatform()) return nullptr;
    return MakeFontTexture(
        BytesFromJava(Utility->Call("makeFontTexture", {ToJava(text), color, size})));
  });
}

Ref<Image> SelkaPlugin::MakeFontTextureBold(const String& text, int32_t color, int32_t size,
                                            int32_t outlineWidth, int32_t outlineQuality) {
  return OnUiThread([&]() -> Ref<Image> {
    if (!IsPhonePlatform()) return nullptr;
    return MakeFontTexture(BytesFromJava(Utility->Call(
        "makeFontTextureBold", {ToJava(text), color, size, outlineWidth, outlineQuality})));
  });
}

// The engine's images count their rows from the bottom, so the renderer's first row, the top of
// the text, becomes the image's last.
Ref<Image> SelkaPlugin::MakeFontTexture(const Array<int8_t>& data) {
  if (data.IsNull() || data.Length() == 0) return nullptr;
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  const int32_t width = StreamUtil::ReadInt(in);
  const int32_t height = StreamUtil::ReadInt(in);
  constexpr int32_t BYTES_PER_PIXEL = 4;
  if (width < 0 || height < 0 ||
      static_cast<int64_t>(width) * height * BYTES_PER_PIXEL > in->Available()) {
    throw EOFException(u"MakeFontTexture: the pixel data is shorter than its size");
  }
  Array<ui::EngineColor> pixels(width * height);
  for (int32_t row = 0; row < height; row++) {
    for (int32_t col = 0; col < width; col++) {
      pixels[(height - 1 - row) * width + col] = Graphics::ArgbToColor(StreamUtil::ReadInt(in));
    }
  }
  in->Close();
  Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->SetNativePixels(0, 0, width, height, pixels);
  image->Apply();
  return image;
}

type::SizeF SelkaPlugin::GetFontTextureSize(const String& text, int32_t size) {
  const Array<int8_t> data = OnUiThread([&]() -> Array<int8_t> {
    if (!IsPhonePlatform()) return nullptr;
    return BytesFromJava(Utility->Call("getFontTextureSize", {ToJava(text), size}));
  });
  if (data.IsNull() || data.Length() == 0) return {0, 0};
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  const float width = StreamUtil::ReadFloat(in);
  const float height = StreamUtil::ReadFloat(in);
  return {width, height};
}

}  // namespace selka::tessel::native
