#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/pack/image.h"
#include "tools/pack/palette.h"

namespace marrowtide::pack {

// What a set.txt line may do to a picture before it is stored, in the order the packer applies
// them. `file` and `line` name the set.txt line in errors.

// Every pixel of colour `from` becomes `to` (palette names), all pairs at once, so that a swap of
// two colours both ways works.
void SwapColours(Image& image, const std::vector<std::pair<std::string, std::string>>& swaps,
                 const Palette& palette, const std::string& file, int line);

// A one-pixel outline on every clear pixel beside an opaque one, left, right, above or below: in
// the palette colour `colour`, or for "own" in the darkest shade of the ramp of the first such
// neighbour. Pixels that the outline adds are not outlined in turn.
void AddOutline(Image& image, const std::string& colour, const Palette& palette,
                const std::string& file, int line);

// Enlarged `factor` times, each pixel a block.
Image Scale(const Image& image, int factor);

// RGBA rows from the top, clear pixels black with alpha 0.
std::vector<uint8_t> ToRgba(const Image& image, const Palette& palette);

}  // namespace marrowtide::pack
