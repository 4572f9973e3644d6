/*
 * Reads an XPM picture into palette indices without compiling its C source. QuotedStrings pulls
 * out the strings with their lines, and ParseXpm takes them by position: the values line, then the
 * colour entries, then the pixel rows. Each colour entry becomes a palette index through ColourOf,
 * and the pixel rows are looked up in the resulting table. The number of strings is checked
 * against the values line first, since the later indexing depends on it.
 */
#include "tools/pack/image.h"

#include <map>
#include <sstream>

#include "tools/pack/content_error.h"

namespace marrowtide::pack {

namespace {

// A quoted string of the XPM's C array, with the line it stands on.
struct Quoted {
  // The characters between the quotes as they stand: a backslash is an ordinary character here and
  // escapes are not decoded.
  std::string text;
  int line = 0;
};

// The XPM is C source: only its quoted strings carry the picture. Comments are skipped so that a
// quote inside one is not taken for data.
std::vector<Quoted> QuotedStrings(const std::string& text, const std::string& file) {
  std::vector<Quoted> strings;
  int line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      if (end == std::string::npos) throw ContentError(file, line, "a comment never ends");
      // Line breaks inside the comment still count, or the errors for later strings would name too
      // early a line.
      for (size_t j = i; j < end; ++j)
        if (text[j] == '\n') ++line;
      i = end + 1;
    } else if (c == '"') {
      const size_t end = text.find('"', i + 1);
      if (end == std::string::npos) throw ContentError(file, line, "a string never ends");
      const std::string s = text.substr(i + 1, end - i - 1);
      if (s.find('\n') != std::string::npos)
        throw ContentError(file, line, "a string runs over a line");
      strings.push_back({s, line});
      i = end;
    }
  }
  return strings;
}

// Takes either case and gives -1 for anything else, which ColourOf turns into an error.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The palette index of a colour-table entry's "c" value: None, or #rrggbb on the palette.
int ColourOf(const std::string& value, const Quoted& entry, const std::string& file,
             const Palette& palette) {
  if (value == "None" || value == "none") return Image::CLEAR;
  if (value.size() != 7 || value[0] != '#')
    throw ContentError(file, entry.line, "colour " + value + " is not #rrggbb or None");
  int rgb[3];
  for (int k = 0; k < 3; ++k) {
    // The size of 7 checked above keeps these indices inside the value. For "#1a2B3c", k = 0 reads
    // "1" and "a", giving 1 * 16 + 10 = 26.
    const int high = HexDigit(value[1 + 2 * k]), low = HexDigit(value[2 + 2 * k]);
    if (high < 0 || low < 0)
      throw ContentError(file, entry.line, "colour " + value + " is not hex");
    rgb[k] = high * 16 + low;
  }
  const auto index = palette.Find(uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]));
  if (!index) throw ContentError(file, entry.line, "colour " + value + " is off the palette");
  return *index;
}

}  // namespace

Image ParseXpm(const std::string& text, const std::string& file, const Palette& palette) {
  const std::vector<Quoted> strings = QuotedStrings(text, file);
  if (strings.empty()) throw ContentError(file, 0, "no XPM values line");
  int width = 0, height = 0, colours = 0, perPixel = 0;
  {
    std::istringstream values(strings[0].text);
    // Only the first four numbers are read; whatever follows them on the values line is ignored.
    if (!(values >> width >> height >> colours >> perPixel) || width <= 0 || height <= 0 ||
        colours <= 0 || perPixel <= 0)
      throw ContentError(file, strings[0].line, "the values line needs width height colours chars");
  }
  // With 3 colours and a height of 2, exactly 1 + 3 + 2 = 6 strings are needed. Fewer would put
  // the indexing below out of range; with more, the error names the first surplus string.
  if (strings.size() < 1 + static_cast<size_t>(colours) + static_cast<size_t>(height))
    throw ContentError(file, strings.back().line,
                       "fewer colour and pixel rows than the values line says");
  if (strings.size() > 1 + static_cast<size_t>(colours) + static_cast<size_t>(height))
    throw ContentError(file, strings[1 + colours + height].line,
                       "more rows than the values line says");

  std::map<std::string, int> table;
  for (int i = 0; i < colours; ++i) {
    const Quoted& entry = strings[1 + i];
    if (entry.text.size() < static_cast<size_t>(perPixel))
      throw ContentError(file, entry.line, "a colour entry shorter than its characters");
    // The key is cut by length, not read as a word, because a space may be a key: "  c None" with
    // one character a pixel has the key " ".
    const std::string key = entry.text.substr(0, perPixel);
    std::istringstream rest(entry.text.substr(perPixel));
    std::string word, value;
    // Words are taken in pairs of visual and value until "c" turns up: "m white c #000000" passes
    // over "m white". An entry ending in a bare "c" leaves value empty and is refused below.
    while (rest >> word) {
      if (word == "c") {
        rest >> value;
        break;
      }
      rest >> word;  // the value of another visual (m, g, s), which the game does not use
    }
    if (value.empty()) throw ContentError(file, entry.line, "a colour entry with no c value");
    if (table.count(key)) throw ContentError(file, entry.line, "the character " + key + " twice");
    table[key] = ColourOf(value, entry, file, palette);
  }

  Image image;
  image.width = width;
  image.height = height;
  image.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Rows go in from top to bottom and left to right, so the pixel at x, y lies at y * width + x.
  for (int y = 0; y < height; ++y) {
    const Quoted& row = strings[1 + colours + y];
    // This length makes every substr below full-sized: 16 pixels of 2 characters need 32, and x =
    // 3 takes characters 6 and 7.
    if (row.text.size() != static_cast<size_t>(width) * static_cast<size_t>(perPixel))
      throw ContentError(file, row.line,
                         "a row of " + std::to_string(row.text.size() / perPixel) +
                             " pixels, not " + std::to_string(width));
    for (int x = 0; x < width; ++x) {
      const auto found = table.find(row.text.substr(static_cast<size_t>(x * perPixel), perPixel));
      if (found == table.end())
        throw ContentError(file, row.line,
                           "the character " + row.text.substr(x * perPixel, perPixel) +
                               " at column " + std::to_string(x) + " is not in the colour table");
      image.pixels.push_back(found->second);
    }
  }
  return image;
}

}  // namespace marrowtide::pack
