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

// Draws an SVG picture at its width and height in pixels and puts it on the palette: a pixel at
// least half opaque takes the nearest palette colour, any other is clear. The source is checked
// first, so that a colour off the palette, a gradient, text, opacity or a root without
// shape-rendering="crispEdges" is refused with its line.
Image ParseSvg(const std::string& text, const std::string& file, const Palette& palette);

// Whether `path` names a picture that the packer reads (".xpm" or ".svg").
bool IsPicture(const std::string& path);

// Reads the picture file at `path`, an XPM or an SVG by its extension; any other kind raises
// ContentError.
Image LoadPicture(const std::string& path, const Palette& palette);

}  // namespace marrowtide::pack
