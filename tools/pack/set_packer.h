#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/pack/image.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"

namespace marrowtide::pack {

// Packs the set content/sets/NAME into the bytes of its archive: its pictures as PNG, its sheets
// compiled, its plain files, and the lists "img.inf" and "seb.inf" when it has pictures or sheets.
// Entries follow set.txt's order, so the same sources give the same bytes. Bad content raises
// ContentError naming the file and line.
std::vector<uint8_t> PackSet(const std::filesystem::path& content, const std::string& name);

// The plain files of the set (its "file" lines) by their packed names, in set.txt's order: for
// pictures that the host reads outside any archive, such as the application's icon.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PackFiles(
    const std::filesystem::path& content, const std::string& name);

// The name below "Data/" that the game opens the set's archive by: the library's own set by its
// bare name, every other set as the store record NAME.dat.
std::string PackagedName(const std::string& set);

// The picture `source` of the set folder with the changes of its set.txt line (`options`, or none)
// applied, as it is stored. `setFile` and `line` name that line in errors.
Image PreparePicture(const std::filesystem::path& folder, const std::string& source,
                     const SetFile::Image* options, const std::string& setFile, int line,
                     const Palette& palette);

// A picture as the game stores it, with the size that sheets cut it by.
struct PackedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> png;
};

}  // namespace marrowtide::pack
