#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marrowtide::pack {

// The game's palette, read from the GIMP palette file that the artists edit: the only colours a
// picture may use, each with its name ("sea3", "ink"). Ramps are numbered from the darkest shade.
class Palette {
 public:
  struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    std::string name;
  };

  // Parses the text of a palette file; `file` names it in errors.
  static Palette Parse(const std::string& text, const std::string& file);
  static Palette Load(const std::string& path);

  const std::vector<Colour>& Colours() const { return colours_; }
  // The index of the colour of that name or of those components, if the palette holds it.
  std::optional<int> Find(const std::string& name) const;
  std::optional<int> Find(uint8_t r, uint8_t g, uint8_t b) const;

 private:
  // More colours than this would not fit the look's rule of a small palette.
  static constexpr size_t MAX_COLOURS = 64;
  std::vector<Colour> colours_;
};

// The whole of a text file; a missing file raises ContentError.
std::string ReadFile(const std::string& path);

}  // namespace marrowtide::pack
