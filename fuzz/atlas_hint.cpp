// Atlas hint texts: any text is read or dropped with a log line, and packing afterwards stays
// inside the atlas.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/core/exception.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/image/image.h"
#include "library/util/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::ui::Image;
  using selka::tessel::ui::ImageAtlas;
  selka::common::cfg::Config::PRINT = false;
  static Ref<Image> tile = [] {
    Ref<Image> image = Image::CreateImage(12, 9, Image::Format::ARGB32);
    image->SetName(u"tile.png");
    return image;
  }();
  const String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  // Each input clears a new picture and sorts its height map, a point a pixel column, at every
  // placement: an atlas one grid cell wide and two high keeps that small and still lets a region
  // reach across cells.
  Ref<ImageAtlas> atlas =
      ImageAtlas::CreateImageAtlas(0, ImageAtlas::BSP_WIDTH, 2 * ImageAtlas::BSP_HEIGHT,
                                   Image::Format::Default, Image::Filter::Default);
  atlas->SetHint(text, Array<String>::Of({u"skip"}));
  try {
    Ref<Image> copy = Image::CreateImage(12, 9, Image::Format::ARGB32);
    copy->SetName(u"tile.png");
    atlas->ImageToAtlas(copy);
    (void)atlas->GetHint();
    copy->Dispose();
  } catch (const Exception&) {
    // A hint may place the file outside the picture; the pixel copy then refuses it.
  }
  atlas->Dispose();
  Collect();
  (void)tile;
  return 0;
}
