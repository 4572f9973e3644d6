#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/palette.h"

namespace marrowtide::pack {

// Packs the set content/sets/NAME into the bytes of its archive: its pictures as PNG, its sheets
// compiled, its plain files, and the lists "img.inf" and "seb.inf" when it has pictures or sheets.
// Entries follow set.txt's order, so the same sources give the same bytes. Bad content raises
// ContentError naming the file and line.
std::vector<uint8_t> PackSet(const std::filesystem::path& content, const std::string& name);

// A picture as the game stores it, with the size that sheets cut it by.
struct PackedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> png;
};

}  // namespace marrowtide::pack
