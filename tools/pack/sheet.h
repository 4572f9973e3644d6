#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/palette.h"

namespace marrowtide::pack {

// A picture of the set as sheets see it: its number in the image list and its packed size.
struct SheetPicture {
  int number = 0;
  int width = 0;
  int height = 0;
};

// Compiles a sheet source (".sheet") into the sprite-sheet file that the game's sheet loader
// reads: version 1, big-endian, one list of key records a layer. Cuts name pictures of the set
// by their packed name. A bad line raises ContentError naming `file`, the line and the reason.
std::vector<uint8_t> CompileSheet(const std::string& text, const std::string& file,
                                  const std::map<std::string, SheetPicture>& pictures,
                                  const Palette& palette);

// A "show" line of a sheet: what one of its layer codes stands for on the contact sheet, in place
// of the set's own "code" line, such as the tool that a motion holds. The packed sheet holds
// nothing of it.
struct SheetShow {
  int code = 0;
  std::string set;  // empty for the sheet's own set
  int image = 0;
  int line = 0;
};

SheetShow ParseShow(const std::vector<std::string>& w, const std::string& file, int line);

// The "show" lines of a sheet source, in order. A malformed one raises ContentError.
std::vector<SheetShow> SheetShows(const std::string& text, const std::string& file);

}  // namespace marrowtide::pack
