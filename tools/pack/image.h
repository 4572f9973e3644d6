#pragma once

#include <string>
#include <vector>

#include "tools/pack/palette.h"

namespace marrowtide::pack {

// A picture on the palette: each pixel is a palette index, or CLEAR. Every picture of the game
// passes through this form, so none can hold a colour off the palette or a partly clear pixel.
struct Image {
  static constexpr int CLEAR = -1;

  int width = 0;
  int height = 0;
  std::vector<int> pixels;  // row by row

  int At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Reads an XPM picture of one or more characters a pixel onto the palette. `file` names it in
// errors; a colour off the palette, an unknown character or a row of the wrong length raise
// ContentError with the line.
Image ParseXpm(const std::string& text, const std::string& file, const Palette& palette);

}  // namespace marrowtide::pack
