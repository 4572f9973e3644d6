#pragma once

// Vector pictures for the content packer: an SVG drawn into pixels at its own size.
//
// The game never reads SVG; the packer turns the artists' larger shapes (ships, backdrops) into
// pixels, which it then checks onto the palette like any hand-placed picture. Drawing honours the
// picture's own rendering hints, so a root with shape-rendering="crispEdges" gives hard edges.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace host::svg {

class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// RGBA rows from the top, not premultiplied: a clear pixel is (0, 0, 0, 0).
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Draws the SVG text at its width and height in pixels. A text that does not parse, has no size
// in pixels, is larger than `MAX_SIDE` a side or fails to draw raises SvgError with the reason.
Raster Rasterise(std::string_view text);

// The largest side a picture may have; any texture of the game is smaller.
constexpr int MAX_SIDE = 4096;

}  // namespace host::svg
