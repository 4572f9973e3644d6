/*
 * Parses the text file that describes one picture set and derives the numbered image and sheet
 * lists from the result. ParseSetFile takes each line by its first word, checks it and appends a
 * record holding its line number. Numbers and packed names are tested for duplicates as they come,
 * so the error falls on the second use. ImageList and SheetList work on the parsed set and do no
 * checks of their own.
 */
#include "tools/pack/set_file.h"

#include <charconv>
#include <set>
#include <sstream>

#include "tools/pack/content_error.h"
#include "tools/pack/list_file.h"

namespace marrowtide::pack {

namespace {

// The largest picture enlargement; beyond it a picture would outgrow any texture.
constexpr int MAX_SCALE = 16;

// The whole word must be a decimal number from 0 up to the largest int: "12a", "+5" and "" fail to
// parse in full, "-1" parses but is refused, and a number too large sets the error code.
int Number(const std::string& word, const std::string& file, int line, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0)
    throw ContentError(file, line, std::string("bad ") + what + " \"" + word + "\"");
  return value;
}

// The file name without folders and without its last extension: "art/ship.big.xpm" gives
// "ship.big". A name that is all extension, such as ".xpm", gives an empty stem.
std::string Stem(const std::string& source) {
  const size_t slash = source.find_last_of('/');
  const std::string base = slash == std::string::npos ? source : source.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

// The game lower-cases names when it looks them up, and a list line ends at its first comma.
void CheckName(const std::string& name, const std::string& file, int line) {
  if (name.empty()) throw ContentError(file, line, "an empty name");
  for (char c : name)
    if ((c >= 'A' && c <= 'Z') || c == ',' || c == ' ' || c == '\t')
      throw ContentError(file, line,
                         "the name \"" + name + "\" must be lower case, no comma or space");
}

// Reads "sea1>ink,sea2>sand" as two pairs in the order written. An arrow with nothing before or
// after it is an error, and so is an empty pair between two commas.
std::vector<std::pair<std::string, std::string>> Swaps(const std::string& value,
                                                       const std::string& file, int line) {
  std::vector<std::pair<std::string, std::string>> swaps;
  std::istringstream pairs(value);
  std::string pair;
  while (std::getline(pairs, pair, ',')) {
    const size_t arrow = pair.find('>');
    if (arrow == std::string::npos || arrow == 0 || arrow + 1 == pair.size())
      throw ContentError(file, line, "a swap is from>to, not \"" + pair + "\"");
    swaps.emplace_back(pair.substr(0, arrow), pair.substr(arrow + 1));
  }
  if (swaps.empty()) throw ContentError(file, line, "swap= names no colours");
  return swaps;
}

// Sorts one word of an image line. A word without "=" is kept for the packed list as it stands; a
// word with "=" sets a field of the image and does not reach the list. When a key is given twice
// the later value replaces the earlier.
void ImageOption(SetFile::Image& image, const std::string& word, const std::string& file,
                 int line) {
  const size_t equals = word.find('=');
  if (equals == std::string::npos) {
    image.options.push_back(word);
    return;
  }
  const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
  if (key == "name") {
    CheckName(value, file, line);
    image.name = value;
  } else if (key == "swap") {
    image.swaps = Swaps(value, file, line);
  } else if (key == "outline") {
    if (value.empty()) throw ContentError(file, line, "outline= names no colour");
    image.outline = value;
  } else if (key == "scale") {
    image.scale = Number(value, file, line, "scale");
    // Number already refuses negative values, so the lower bound is there to catch 0.
    if (image.scale < 1 || image.scale > MAX_SCALE)
      throw ContentError(file, line, "scale must lie from 1 to 16");
  } else {
    throw ContentError(file, line, "unknown option \"" + key + "=\"");
  }
}

}  // namespace

// Joins the name and its options with commas: "ship.png" with the options u and c4 becomes
// "ship.png,u,c4". The name must hold no comma, or the options would seem to begin inside it.
std::string ListEntry(const std::string& packed, const std::vector<std::string>& options) {
  std::string entry = packed;
  for (const std::string& option : options) entry += "," + option;
  return entry;
}

// The entry uses the picture's packed name, which a name= option may have set, and not its source
// file.
ListFile ImageList(const SetFile& set) {
  ListFile list;
  for (const SetFile::Image& image : set.images)
    list.Set(image.number, ListEntry(image.name + ".png", image.options));
  return list;
}

// A sheet has no name of its own; its entry is always the stem of its source, so "art/walk.txt" is
// listed as "walk.seb".
ListFile SheetList(const SetFile& set) {
  ListFile list;
  for (const SetFile::Sheet& sheet : set.sheets)
    list.Set(sheet.number, ListEntry(Stem(sheet.source) + ".seb", sheet.options));
  return list;
}

SetFile ParseSetFile(const std::string& text, const std::string& file) {
  SetFile set;
  // Images, sheets and codes are numbered apart, so image 3, sheet 3 and code 3 can stand in one
  // set.
  std::set<int> imageNumbers, sheetNumbers, codeNumbers;
  // Shared by images, files, texts and maps, since their packed names must not meet within the
  // set.
  std::set<std::string> packedNames;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    // A "#" starts a comment anywhere in the line, even inside a word, so no name or source can
    // contain one.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "set") {
      if (w.size() != 2) throw ContentError(file, number, "set takes one name");
      if (!set.name.empty()) throw ContentError(file, number, "a second set line");
      CheckName(w[1], file, number);
      set.name = w[1];
    } else if (key == "image") {
      if (w.size() < 3) throw ContentError(file, number, "image takes a number and a file");
      SetFile::Image image;
      image.number = Number(w[1], file, number, "image number");
      image.source = w[2];
      // The stem is only the default name; a name= option among the words that follow replaces it.
      image.name = Stem(w[2]);
      image.line = number;
      for (size_t i = 3; i < w.size(); ++i) ImageOption(image, w[i], file, number);
      // Checked after the options, so a source with capitals in its file name is accepted as long
      // as name= gives a lower-case one.
      CheckName(image.name, file, number);
      if (!imageNumbers.insert(image.number).second)
        throw ContentError(file, number, "image " + w[1] + " twice");
      // The extension is added before the test so that an image named "ship" collides with a file
      // line that packs "ship.png".
      if (!packedNames.insert(image.name + ".png").second)
        throw ContentError(file, number, "a second picture named " + image.name);
      set.images.push_back(std::move(image));
    } else if (key == "sheet") {
      if (w.size() < 3) throw ContentError(file, number, "sheet takes a number and a file");
      SetFile::Sheet sheet;
      sheet.number = Number(w[1], file, number, "sheet number");
      sheet.source = w[2];
      sheet.line = number;
      for (size_t i = 3; i < w.size(); ++i) {
        const std::string& option = w[i];
        // The letter c followed by digits alone: "c4" passes, while "c" fails on its length and
        // "c4x" on its last character.
        const bool cache = option.size() > 1 && option[0] == 'c' &&
                           option.find_first_not_of("0123456789", 1) == std::string::npos;
        if (option != "u" && option != "v" && !cache)
          throw ContentError(file, number, "unknown sheet option \"" + option + "\"");
        sheet.options.push_back(option);
      }
      if (!sheetNumbers.insert(sheet.number).second)
        throw ContentError(file, number, "sheet " + w[1] + " twice");
      set.sheets.push_back(std::move(sheet));
    } else if (key == "file") {
      if (w.size() < 3) throw ContentError(file, number, "file takes a packed name and a source");
      CheckName(w[1], file, number);
      if (!packedNames.insert(w[1]).second)
        throw ContentError(file, number, "a second entry named " + w[1]);
      SetFile::File entry{w[1], w[2], number, {}};
      // The image options are reused for a file's picture, and the test below then refuses what
      // has no meaning here, which leaves swap=, outline= and scale=.
      for (size_t i = 3; i < w.size(); ++i) ImageOption(entry.picture, w[i], file, number);
      if (!entry.picture.options.empty() || entry.picture.name != "")
        throw ContentError(file, number, "a file takes no list options and no name=");
      set.files.push_back(std::move(entry));
    } else if (key == "code") {
      // "code 5 12" means image 12 with the set left empty, and "code 5 harbour 12" means image 12
      // of the set harbour. The image is the last word in both forms.
      if (w.size() != 3 && w.size() != 4)
        throw ContentError(file, number, "code takes a code, a set if another, and an image");
      SetFile::Code code;
      code.code = Number(w[1], file, number, "code");
      if (w.size() == 4) {
        CheckName(w[2], file, number);
        code.set = w[2];
      }
      code.image = Number(w.back(), file, number, "image number");
      code.line = number;
      if (!codeNumbers.insert(code.code).second)
        throw ContentError(file, number, "code " + w[1] + " twice");
      set.codes.push_back(std::move(code));
    } else if (key == "text") {
      if (w.size() != 3) throw ContentError(file, number, "text takes a packed name and a source");
      CheckName(w[1], file, number);
      if (!packedNames.insert(w[1]).second)
        throw ContentError(file, number, "a second entry named " + w[1]);
      set.texts.push_back({w[1], w[2], number});
    } else if (key == "map") {
      if (w.size() != 3) throw ContentError(file, number, "map takes a packed name and a source");
      CheckName(w[1], file, number);
      if (!packedNames.insert(w[1]).second)
        throw ContentError(file, number, "a second entry named " + w[1]);
      set.maps.push_back({w[1], w[2], number});
    } else if (key == "opponents") {
      if (w.size() != 3)
        throw ContentError(file, number, "opponents takes a team and a crew table");
      // The list is used as an optional value: it holds one entry at most.
      if (!set.opponents.empty()) throw ContentError(file, number, "a second opponents line");
      set.opponents.push_back({w[1], w[2], number});
    } else {
      throw ContentError(file, number, "unknown word \"" + key + "\"");
    }
  }
  if (set.name.empty()) throw ContentError(file, 0, "no set line");
  return set;
}

}  // namespace marrowtide::pack
