/*
 * Holds sets and tables against what the game's code takes for granted: frame counts, markers,
 * picture numbers, figure cells and scene names. The sources are read as text or as parsed tables,
 * and the first broken rule raises ContentError with the reason and, where one is known, the line.
 * CheckSetRules looks at a single set by fixed rule tables. The other checks join a table to the
 * set its cells point into, and skip a join when the table or the set is absent, so part of the
 * content can be checked alone. The small readers at the top (Lines, FrameCount, Declares,
 * FirstCut, CellNumber) serve the checks below.
 */
#include "tools/pack/set_rules.h"

#include <cctype>
#include <climits>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/image.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_packer.h"

namespace marrowtide::pack {

namespace {

// How many frames a sheet must have, with `least` and `most` both allowed. INT_MAX as `most` means
// no upper limit, and `why` ends the error message.
struct FrameRule {
  const char* set;
  int sheet;
  int least;
  int most;
  const char* why;
  const char* waitsFor = "";  // not checked on the real content while it names what is missing
};

// The markers that the code waits for, as the "require" line that makes the sheet's compiler
// look for them, for the sheets `first` to `last` of a set.
struct MarkRule {
  // Both `first` and `last` belong to the range, so a rule for one sheet gives its number twice.
  const char* set;
  int first;
  int last;
  const char* require;
  const char* why;
};

// Frames count from 0, so a motion that lands on frame 6 needs at least 7 of them. Where `least`
// equals `most`, as for the die's 6 faces, an extra frame is an error too.
constexpr FrameRule FRAME_RULES[] = {
    {"body", 26, 2, INT_MAX, "the cheering motion alternates two frames"},
    {"body", 27, 2, INT_MAX, "the cheering motion alternates two frames"},
    {"body", 67, 7, INT_MAX, "the dice board's hop lands on frame 6"},
    {"egg", 2, 5, 5, "the hatching shows frame (counter / 10) of forty"},
    {"effect", 21, 3, INT_MAX, "the puff of smoke runs three frames"},
    {"window", 23, 8, INT_MAX, "the curtain closes over more than seven frames"},
    {"window", 59, 6, 6, "the die shows one face a frame"},
};

constexpr const char* BLOW_LANDS = "a blow lands at the hit marker, before the motion ends";
constexpr const char* HARVEST_ENDS = "a harvest waits for the marker of the item taken";

// The ranges have gaps: body sheets 172 to 199 are under no marker rule. A new sheet in such a gap
// is not checked until a range covers it, and a number inside a range that the set does not list
// is no error.
constexpr MarkRule MARK_RULES[] = {
    {"effect", 21, 21, "require mark 1", "the colour change waits for its marker"},
    {"effect", 25, 25, "require mark 1 after 0", "the fly-ins from the sea wait for its marker"},
    {"body", 69, 69, "require mark", "the dice board waits for the pick-up's marker"},
    {"body", 45, 45, "require mark 0", HARVEST_ENDS},
    {"enemy", 31, 31, "require mark 0", HARVEST_ENDS},
    {"body", 100, 171, "require mark 0 before last", BLOW_LANDS},
    {"body", 200, 223, "require mark 0 before last", BLOW_LANDS},
    {"enemy", 5, 8, "require mark 0 before last", BLOW_LANDS},
    {"enemy", 19, 30, "require mark 0 before last", BLOW_LANDS},
};

// Pictures that the code draws by number.
struct PictureRule {
  const char* set;
  std::vector<int> numbers;
  const char* why;
};

// The rules hold vectors, which cannot sit in a constexpr array like the tables above, so they are
// built once, on the first call.
const std::vector<PictureRule>& PictureRules() {
  static const std::vector<PictureRule> rules = {
      {"egg",
       {0, 1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34, 35, 36, 37, 50},
       "an egg is drawn by its colour (0 to 7), its cracked shell (30 to 37) and the hatching "
       "light "
       "(50)"},
  };
  return rules;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Cuts the line at its comment. Without a "#", find gives npos, and erase would throw for a
    // place past the end, so std::min brings it down to the line's length, where erase removes
    // nothing.
    line.erase(std::min(line.find('#'), line.size()));
    lines.push_back(line);
  }
  return lines;
}

// Takes the number of the first line that reads as "frames N": "frames 7 # hop" gives 7. Text
// without such a line gives 0, which falls below the `least` of each frame rule and so is reported
// as too few frames.
int FrameCount(const std::string& text) {
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    std::string word;
    int frames = 0;
    if (words >> word && word == "frames" && words >> frames) return frames;
  }
  return 0;
}

// Joins the words of each line with single spaces before comparing, so indents and wide gaps do
// not matter. The line has to begin with `require` but may go on: "require mark 0 before last"
// also meets a rule that asks for "require mark 0".
bool Declares(const std::string& text, const std::string& require) {
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    std::string joined, word;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (joined.rfind(require, 0) == 0) return true;
  }
  return false;
}

// The first cut of a sheet, as the code reads the region of its first part, with the size of the
// picture that it cuts.
struct Cut {
  // x and y are the corner of the region, in pixels of the picture after its set.txt changes.
  int x = 0, y = 0, width = 0, height = 0;
  int pictureWidth = 0, pictureHeight = 0;
  std::string sheetFile;
  int line = 0;  // of the sheet in set.txt
};

// Goes through the sheet's source for the first "cut" line whose third word names a picture of the
// set's image list; cuts of other names are passed over. A sheet that is missing, or that cuts no
// listed picture, raises ContentError, so a returned Cut has its picture's size filled in.
Cut FirstCut(const std::filesystem::path& content, const SetFile& set, int number) {
  const std::filesystem::path folder = content / "sets" / set.name;
  const std::string setFile = (folder / "set.txt").string();
  for (const SetFile::Sheet& sheet : set.sheets) {
    if (sheet.number != number) continue;
    Cut cut;
    cut.sheetFile = setFile;
    cut.line = sheet.line;
    for (const std::string& text : Lines(ReadFile((folder / sheet.source).string()))) {
      std::istringstream words(text);
      std::vector<std::string> w;
      for (std::string word; words >> word;) w.push_back(word);
      if (w.size() < 3 || w[0] != "cut") continue;
      for (const SetFile::Image& image : set.images) {
        if (image.name != w[2]) continue;
        const Palette palette = Palette::Load((content / "palette.gpl").string());
        // The picture is prepared just as PackSet stores it, since scale and outline can change
        // the size that the cells are measured against.
        const Image picture =
            PreparePicture(folder, image.source, &image, setFile, image.line, palette);
        cut.pictureWidth = picture.width;
        cut.pictureHeight = picture.height;
        // A cut without a region covers the whole picture; words 4 to 7 of a longer line replace
        // this with x, y, width and height.
        cut.width = picture.width;
        cut.height = picture.height;
        if (w.size() >= 7) {
          cut.x = std::stoi(w[3]);
          cut.y = std::stoi(w[4]);
          cut.width = std::stoi(w[5]);
          cut.height = std::stoi(w[6]);
        }
        return cut;
      }
    }
    throw ContentError(setFile, sheet.line, "sheet " + std::to_string(number) + " cuts no picture");
  }
  throw ContentError(setFile, 0, "no sheet " + std::to_string(number));
}

int RowLine(const TableSource& table, size_t place) { return table.rows[place].line; }

size_t ColumnIndex(const TableSource& table, const std::string& name) {
  for (size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i].name == name) return i;
  throw ContentError(table.file, 0, "no column " + name);
}

int CellNumber(const TableSource& table, size_t place, const std::string& column) {
  const std::string& cell = table.rows[place].cells[ColumnIndex(table, column)];
  try {
    // std::stoi throws for text that is no number and for one too large for an int. Both become a
    // ContentError that names the row; a missing column was already reported by ColumnIndex,
    // outside this try.
    return std::stoi(cell);
  } catch (const std::exception&) {
    throw ContentError(table.file, RowLine(table, place),
                       column + " \"" + cell + "\" is no number");
  }
}

// Sheet numbers in the "game" set, and the side of a resident's square cell in pixels.
constexpr int RESIDENT_SHEET = 66;
constexpr int RESIDENT_CELL = 30;
constexpr int KING_SHEETS[] = {19, 20};

// A resident's figure takes two cells, one above the other: (u, v) and its second step (u, v + 1).
// Both must lie inside the picture and belong to no other resident.
void ResidentCells(const std::filesystem::path& content, const SetFile& game,
                   const TableSource& resident) {
  const Cut cut = FirstCut(content, game, RESIDENT_SHEET);
  // Maps each cell to the row that took it first, so that the error can name that row's key.
  std::map<std::pair<int, int>, size_t> taken;
  for (size_t place = 0; place < resident.rows.size(); ++place) {
    const int u = CellNumber(resident, place, "iconU"), v = CellNumber(resident, place, "iconV");
    // The right edge is u + 1 cells, the lower edge v + 2 because of the second step. With cells
    // of 30, u = 2 and v = 0 need a picture at least 90 wide and 60 high.
    if (u < 0 || v < 0 || (u + 1) * RESIDENT_CELL > cut.pictureWidth ||
        (v + 2) * RESIDENT_CELL > cut.pictureHeight)
      throw ContentError(resident.file, RowLine(resident, place),
                         "the cell " + std::to_string(u) + ", " + std::to_string(v) +
                             " and its second step lie outside the resident sheet's picture of " +
                             std::to_string(cut.pictureWidth) + " x " +
                             std::to_string(cut.pictureHeight));
    // Checking both steps also catches figures that overlap by half: residents at (2, 0) and (2,
    // 1) clash on cell (2, 1).
    for (int step = 0; step < 2; ++step) {
      const auto found = taken.emplace(std::pair{u, v + step}, place);
      if (!found.second)
        throw ContentError(resident.file, RowLine(resident, place),
                           "the cell " + std::to_string(u) + ", " + std::to_string(v + step) +
                               " is also the figure of " + resident.rows[found.first->second].key);
    }
  }
}

// A land's king is a column of the sheet's picture, as wide as the sheet's first cut. With a cut
// 24 wide, king 3 needs 4 columns, so a picture at least 96 wide. Lands may share a king, so
// repeats are allowed. The error points at the sheet in set.txt and names the land's row in its
// text.
void KingColumns(const std::filesystem::path& content, const SetFile& game,
                 const TableSource& land) {
  for (int sheet : KING_SHEETS) {
    const Cut cut = FirstCut(content, game, sheet);
    for (size_t place = 0; place < land.rows.size(); ++place) {
      const int king = CellNumber(land, place, "kingIndex");
      if (king < 0 || (king + 1) * cut.width > cut.pictureWidth)
        throw ContentError(cut.sheetFile, cut.line,
                           "sheet " + std::to_string(sheet) + " has no column for king " +
                               std::to_string(king) + " of " + land.rows[place].key + " (" +
                               land.file + ":" + std::to_string(RowLine(land, place)) + ")");
    }
  }
}

}  // namespace

// Picture rules are checked once for the set, frame and marker rules for each sheet that the set
// lists. A listed picture number that is absent is therefore an error, while an absent sheet is
// not noticed here.
void CheckSetRules(const SetFile& set, const std::filesystem::path& folder, bool waiting) {
  const std::string setFile = (folder / "set.txt").string();
  for (const PictureRule& rule : PictureRules()) {
    if (set.name != rule.set) continue;
    std::set<int> numbers;
    for (const SetFile::Image& image : set.images) numbers.insert(image.number);
    for (int number : rule.numbers)
      if (!numbers.count(number))
        throw ContentError(setFile, 0, "no image " + std::to_string(number) + ": " + rule.why);
  }
  for (const SetFile::Sheet& sheet : set.sheets) {
    for (const FrameRule& rule : FRAME_RULES) {
      if (set.name != rule.set || sheet.number != rule.sheet) continue;
      // A rule whose `waitsFor` is not empty is left out unless the caller sets `waiting`; one
      // with an empty `waitsFor` is checked either way.
      if (*rule.waitsFor && !waiting) continue;
      const int frames = FrameCount(ReadFile((folder / sheet.source).string()));
      if (frames < rule.least || frames > rule.most)
        throw ContentError(setFile, sheet.line,
                           "sheet " + std::to_string(sheet.number) + " has " +
                               std::to_string(frames) + " frames: " + rule.why);
    }
    for (const MarkRule& rule : MARK_RULES) {
      if (set.name != rule.set || sheet.number < rule.first || sheet.number > rule.last) continue;
      if (!Declares(ReadFile((folder / sheet.source).string()), rule.require))
        throw ContentError(setFile, sheet.line,
                           "sheet " + std::to_string(sheet.number) + " needs \"" + rule.require +
                               "\": " + rule.why);
    }
  }
}

// Each table is checked on its own if the map holds it, and without the "game" set there is
// nothing to compare with, so the function returns quietly.
void CheckFigureStrips(const std::filesystem::path& content,
                       const std::map<std::string, TableSource>& tables) {
  const std::filesystem::path list = content / "sets" / "game" / "set.txt";
  if (!std::filesystem::exists(list)) return;
  const SetFile game = ParseSetFile(ReadFile(list.string()), list.string());
  const auto resident = tables.find("resident");
  if (resident != tables.end()) ResidentCells(content, game, resident->second);
  const auto land = tables.find("land");
  if (land != tables.end()) KingColumns(content, game, land->second);
}

namespace {

constexpr int HARVEST_STAGES = 4;
// Values of the "type" column that put demands on a facility's sheet; rows of other types need
// only a sheet that exists.
constexpr int CHIP_RESTAURANT = 5, CHIP_LABORATORY = 7, CHIP_FARM = 8, CHIP_WOOD = 9;
constexpr int LABORATORY_OPTION_POINTS = 2;

// The points that the table's loader reads from frame 0 of a facility's sheet: the facings of
// its visit points (markers with a direction and a partner) and the number of its option points
// (boxes).
struct FacilityPoints {
  std::vector<int> facings;
  int options = 0;
};

// Reads the lines that begin with a frame number or a range of frames, and passes over the rest,
// such as "frames 4". The two kinds of points are gathered in one pass.
FacilityPoints FramePoints(const std::string& text) {
  FacilityPoints points;
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() < 2 || w[0].empty() || !std::isdigit(static_cast<unsigned char>(w[0][0])))
      continue;
    // Keeps the lines that start at frame 0: "0" and "0-3" both give 0, while "1-3" gives 1 and is
    // skipped.
    if (std::stoi(w[0].substr(0, w[0].find('-'))) != 0) continue;
    // The facing is the seventh word. A marker line of fewer than eight words is no visit point
    // and is left out.
    if (w[1] == "mark" && w.size() >= 8) points.facings.push_back(std::stoi(w[6]));
    if (w[1] == "box") ++points.options;
  }
  return points;
}

}  // namespace

// Follows each row of the facility table through its "seb" number to a sheet source, then tests
// that sheet by the row's type. Errors name the table's row, since the same sheet may suit one
// type and not another.
void CheckFacilitySheets(const std::filesystem::path& content,
                         const std::map<std::string, TableSource>& tables) {
  const std::filesystem::path folder = content / "sets" / "ship_in_chip";
  const auto chip = tables.find("ship_in_chip");
  if (chip == tables.end() || !std::filesystem::exists(folder / "set.txt")) return;
  const SetFile set =
      ParseSetFile(ReadFile((folder / "set.txt").string()), (folder / "set.txt").string());
  // The pointers lead into `set.sheets`, so `set` must stay alive and unchanged while the map is
  // in use.
  std::map<int, const SetFile::Sheet*> sheets;
  for (const SetFile::Sheet& sheet : set.sheets) sheets[sheet.number] = &sheet;
  const TableSource& table = chip->second;
  for (size_t place = 0; place < table.rows.size(); ++place) {
    const int number = CellNumber(table, place, "seb");
    const auto sheet = sheets.find(number);
    if (sheet == sheets.end())
      throw ContentError(table.file, RowLine(table, place),
                         "seb " + std::to_string(number) + " is no sheet of the facilities' set");
    const int type = CellNumber(table, place, "type");
    const std::string text = ReadFile((folder / sheet->second->source).string());
    const FacilityPoints points = FramePoints(text);
    // A sheet without visit points passes, since there is no facing to refuse.
    if (type == CHIP_RESTAURANT)
      for (int facing : points.facings)
        if (facing != 0 && facing != 2)
          throw ContentError(table.file, RowLine(table, place),
                             "sheet " + std::to_string(number) + " seats a diner facing " +
                                 std::to_string(facing) + ": a table is faced up (0) or down (2)");
    if (type == CHIP_LABORATORY && points.options < LABORATORY_OPTION_POINTS)
      throw ContentError(table.file, RowLine(table, place),
                         "sheet " + std::to_string(number) + " has " +
                             std::to_string(points.options) +
                             " option points (boxes on frame 0); a laboratory needs 2");
    // The stages are counted from the sheet's "frames" line, so a farm or wood sheet without one
    // counts as 0 frames and fails.
    if ((type == CHIP_FARM || type == CHIP_WOOD) && FrameCount(text) < HARVEST_STAGES)
      throw ContentError(table.file, RowLine(table, place),
                         "sheet " + std::to_string(number) +
                             " shows fewer than 4 frames: a farm or a tree grows its crop in four "
                             "stages");
  }
}

// Loads the two tables that CheckFigureStrips looks up. A missing file leaves its name out of the
// map, and the check on that table is then skipped.
std::map<std::string, TableSource> FigureTables(const std::filesystem::path& content) {
  std::map<std::string, TableSource> tables;
  for (const char* name : {"resident", "land"}) {
    const std::filesystem::path file = content / "tables" / (std::string(name) + ".tsv");
    if (std::filesystem::exists(file))
      tables.emplace(name, ParseTable(ReadFile(file.string()), file.string(), name));
  }
  return tables;
}

namespace {

// The names of a set's text entries, or nothing when the set is not there.
std::set<std::string> TextEntries(const std::filesystem::path& content, const std::string& name) {
  std::set<std::string> names;
  const std::filesystem::path list = content / "sets" / name / "set.txt";
  if (!std::filesystem::exists(list)) return names;
  for (const SetFile::Text& text : ParseSetFile(ReadFile(list.string()), list.string()).texts)
    names.insert(text.name);
  return names;
}

// Pads 0 to 9 with a zero: 5 gives "05" and 12 gives "12". A negative number keeps its sign, so -1
// gives "-1".
std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// The lists of a cell: numbers separated by spaces, rows by ";", "-" or nothing for none. A
// reference counts as no number here: scenes are named by plain numbers.
std::vector<std::vector<int>> NumberRows(const std::string& cell) {
  // For example, "18 3; 2 5" gives {18, 3} and {2, 5}. A word that is no number, "-" included,
  // becomes -1 instead of an error, which keeps the words after it in their places.
  std::vector<std::vector<int>> rows;
  std::istringstream parts(cell);
  for (std::string part; std::getline(parts, part, ';');) {
    std::istringstream words(part);
    std::vector<int> row;
    for (std::string word; words >> word;) {
      try {
        row.push_back(word[0] == '@' ? -1 : std::stoi(word));
      } catch (const std::exception&) {
        row.push_back(-1);
      }
    }
    // Empty rows are dropped, so callers can read the first number of a row without testing its
    // size.
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

constexpr int EVENT_SCENES = 7;  // the code names scenes 00 to 06
constexpr int STEP_CELEBRATION = 18;

}  // namespace

// Checks three joins by name: backdrops of courses and boards, the event scenes that the code
// names itself, and the celebrations in event moves. An empty set of names means that the content
// set is absent or has no text entries, and its join is then skipped.
void CheckSceneLists(const std::filesystem::path& content,
                     const std::map<std::string, TableSource>& tables) {
  const std::set<std::string> backdrops = TextEntries(content, "search_back");
  const std::pair<const char*, const char*> BACKDROP_COLUMNS[] = {{"course", "imgID"},
                                                                  {"sugoroku", "backImg"}};
  for (const auto& [name, column] : BACKDROP_COLUMNS) {
    const auto table = tables.find(name);
    if (backdrops.empty() || table == tables.end()) continue;
    for (size_t place = 0; place < table->second.rows.size(); ++place) {
      // The number becomes an entry name, so scene 4 asks for "img04.inf" in the "search_back"
      // set.
      const int scene = CellNumber(table->second, place, column);
      if (!backdrops.count("img" + TwoDigits(scene) + ".inf"))
        throw ContentError(table->second.file, RowLine(table->second, place),
                           std::string(column) + " " + std::to_string(scene) +
                               ": the search-back set has no img" + TwoDigits(scene) + ".inf");
    }
  }

  const std::set<std::string> scenes = TextEntries(content, "event");
  // These scenes come from the code and not from a table, so the error points at the event set
  // itself.
  for (int scene = 0; scene < EVENT_SCENES && !scenes.empty(); ++scene)
    if (!scenes.count("img_plain_" + TwoDigits(scene) + ".inf"))
      throw ContentError((content / "sets" / "event" / "set.txt").string(), 0,
                         "no img_plain_" + TwoDigits(scene) + ".inf, a scene the code names");

  const std::set<std::string> celebrations = TextEntries(content, "ex_event");
  const auto event = tables.find("event");
  // Returning here skips just the last join, so a further check must go above this line or replace
  // the return with a condition.
  if (event == tables.end() || celebrations.empty()) return;
  const size_t move = ColumnIndex(event->second, "move");
  for (size_t place = 0; place < event->second.rows.size(); ++place)
    for (const std::vector<int>& step : NumberRows(event->second.rows[place].cells[move]))
      if (step[0] == STEP_CELEBRATION &&
          (step.size() < 2 || !celebrations.count("img_" + TwoDigits(step[1]) + ".inf")))
        throw ContentError(event->second.file, RowLine(event->second, place),
                           "a celebration of picture " +
                               (step.size() < 2 ? std::string("none") : TwoDigits(step[1])) +
                               ": the ex_event set has no img_NN.inf of it");
}

}  // namespace marrowtide::pack
