#pragma once

// The plainest pictures a drawing test needs: point-filtered ARGB pictures whose every pixel is
// given by the test, so that what lands on the screen can be told apart by its colour.

#include <cstdint>

#include "library/render/image/image.h"

namespace test_support {

// A w × h picture, pixel (x, y) coloured `colourOf(x, y)`.
template <typename ColourOf>
Ref<selka::tessel::ui::Image> PaintedPicture(int32_t w, int32_t h, ColourOf colourOf) {
  using selka::tessel::ui::EngineColor;
  using selka::tessel::ui::Image;
  Ref<Image> picture = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
  Array<EngineColor> pixels(w * h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) pixels[y * w + x] = colourOf(x, y);
  }
  picture->SetPixels(0, 0, w, h, pixels);
  return picture;
}

// A w × h picture of one colour.
inline Ref<selka::tessel::ui::Image> SolidPicture(int32_t w, int32_t h,
                                                  selka::tessel::ui::EngineColor colour) {
  return PaintedPicture(w, h, [colour](int32_t, int32_t) { return colour; });
}

}  // namespace test_support
