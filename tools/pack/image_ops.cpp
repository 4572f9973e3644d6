/*
 * Recolours, outlines and enlarges pictures while they are still palette indices, and turns the
 * indices into RGBA bytes as the last step. Colour names are resolved before a pixel changes, so
 * an unknown name raises ContentError and leaves the picture as it was. An "own" outline takes its
 * shades from the pixels as they stand, so a swap made beforehand shows in it too.
 */
#include "tools/pack/image_ops.h"

#include <map>

#include "tools/pack/content_error.h"

namespace marrowtide::pack {

namespace {

int ColourNamed(const std::string& name, const Palette& palette, const std::string& file,
                int line) {
  const auto index = palette.Find(name);
  if (!index) throw ContentError(file, line, "colour " + name + " is not in the palette");
  return *index;
}

// The darkest shade of the colour's ramp: ramps are numbered from 1, the darkest; a colour with
// no number is a ramp of its own.
int DarkestOfRamp(int colour, const Palette& palette) {
  // Trailing digits are cut and "1" put on: "red3" gives "red", then "red1". If the palette has no
  // such name, the colour itself is returned.
  std::string ramp = palette.Colours()[static_cast<size_t>(colour)].name;
  while (!ramp.empty() && ramp.back() >= '0' && ramp.back() <= '9') ramp.pop_back();
  if (const auto darkest = palette.Find(ramp + "1")) return *darkest;
  return colour;
}

}  // namespace

void SwapColours(Image& image, const std::vector<std::pair<std::string, std::string>>& swaps,
                 const Palette& palette, const std::string& file, int line) {
  std::map<int, int> map;
  for (const auto& [from, to] : swaps) {
    const int source = ColourNamed(from, palette, file, line);
    if (map.count(source)) throw ContentError(file, line, "colour " + from + " swapped twice");
    map[source] = ColourNamed(to, palette, file, line);
  }
  // Each pixel is looked up once, by its old index, so with a to b and b to c an a ends as b.
  for (int& pixel : image.pixels)
    if (const auto found = map.find(pixel); found != map.end()) pixel = found->second;
}

void AddOutline(Image& image, const std::string& colour, const Palette& palette,
                const std::string& file, int line) {
  const bool own = colour == "own";
  const int fixed = own ? Image::CLEAR : ColourNamed(colour, palette, file, line);
  // Neighbours are read from this copy while the outline goes into `image`; reading `image` would
  // let the outline spread.
  const Image source = image;
  constexpr int NEIGHBOURS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.At(x, y) != Image::CLEAR) continue;
      for (const auto& d : NEIGHBOURS) {
        const int nx = x + d[0], ny = y + d[1];
        // The picture doesn't grow, so a shape touching the border gets no outline on that side.
        if (nx < 0 || ny < 0 || nx >= source.width || ny >= source.height) continue;
        const int neighbour = source.At(nx, ny);
        if (neighbour == Image::CLEAR) continue;
        image.pixels[static_cast<size_t>(y * image.width + x)] =
            own ? DarkestOfRamp(neighbour, palette) : fixed;
        break;
      }
    }
  }
}

Image Scale(const Image& image, int factor) {
  Image out;
  out.width = image.width * factor;
  out.height = image.height * factor;
  out.pixels.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  // Integer division picks the source pixel: with factor 3, x 0 to 2 read column 0 and 3 to 5
  // column 1.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.At(x / factor, y / factor));
  return out;
}

std::vector<uint8_t> ToRgba(const Image& image, const Palette& palette) {
  std::vector<uint8_t> rgba;
  rgba.reserve(image.pixels.size() * 4);
  for (int pixel : image.pixels) {
    // CLEAR is -1 and must be caught before it is used as an index.
    if (pixel == Image::CLEAR) {
      rgba.insert(rgba.end(), {0, 0, 0, 0});
      continue;
    }
    const Palette::Colour& c = palette.Colours()[static_cast<size_t>(pixel)];
    rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
  }
  return rgba;
}

}  // namespace marrowtide::pack
