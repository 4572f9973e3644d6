#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marrowtide::pack {

// Draws the contact sheet of a set folder (content/sets/NAME): every picture of its image list
// with its number, its plain files, then every sheet of its sheet list, frame by frame from left to
// right as the game's loader reads and interpolates them, mirrored as listed. Markers show as
// magenta crosses and depth markers as cyan boxes, which the game never draws. The whole is
// enlarged without smoothing and returned as PNG bytes. Bad content raises ContentError as packing
// does.
std::vector<uint8_t> DrawContactSheet(const std::filesystem::path& folder);

}  // namespace marrowtide::pack
