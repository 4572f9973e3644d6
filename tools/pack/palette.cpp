/*
 * Reads a GIMP palette into a list of named colours and finds a colour by its name or its
 * components. A colour's index is its place among the colour lines of the file, so reordering
 * those lines changes the indices that Find returns.
 */
#include "tools/pack/palette.h"

#include <fstream>
#include <sstream>

#include "tools/pack/content_error.h"

namespace marrowtide::pack {

// Binary mode hands on the bytes as they are on every platform, so line ends reach the parsers
// unconverted.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Palette Palette::Parse(const std::string& text, const std::string& file) {
  Palette palette;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (number == 1) {
      if (line.rfind("GIMP Palette", 0) != 0)
        throw ContentError(file, number, "not a GIMP palette");
      continue;
    }
    if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
        line.rfind("Columns:", 0) == 0)
      continue;
    std::istringstream fields(line);
    int r = -1, g = -1, b = -1;
    std::string name;
    // The name is the first word after the numbers; further words on the line are ignored.
    if (!(fields >> r >> g >> b >> name) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
        b > 255)
      throw ContentError(file, number, "a colour needs red, green, blue (0 to 255) and a name");
    // Only names must be unique. Two names may share the same components, and the search by
    // components then returns the earlier one.
    if (palette.Find(name)) throw ContentError(file, number, "the name " + name + " twice");
    palette.colours_.push_back({uint8_t(r), uint8_t(g), uint8_t(b), name});
    // Tested after the colour is added, so 64 colours pass and the 65th raises the error.
    if (palette.colours_.size() > MAX_COLOURS)
      throw ContentError(file, number, "more than 64 colours");
  }
  if (palette.colours_.empty()) throw ContentError(file, 0, "no colours");
  return palette;
}

Palette Palette::Load(const std::string& path) { return Parse(ReadFile(path), path); }

std::optional<int> Palette::Find(const std::string& name) const {
  for (size_t i = 0; i < colours_.size(); ++i)
    if (colours_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> Palette::Find(uint8_t r, uint8_t g, uint8_t b) const {
  for (size_t i = 0; i < colours_.size(); ++i)
    if (colours_[i].r == r && colours_[i].g == g && colours_[i].b == b) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace marrowtide::pack
