// The content check of the names of sheets. The game's code draws a sheet of a resource set by a
// constant, and each sheet has one name, of its set's constants (RESCOM_SEB_FINGER_L of the
// common set, RESLOAD_COMPANY of the boot's), declared once: in the sheet index when several parts
// of the game draw it, else beside the code that does. A sheet number drawn under a name of its
// own (FINGER_RIGHT_SHEET for RESCOM_SEB_FINGER_L), a second name for a numbered sheet, a second
// home for a name, or a constant of one set drawn from another set's resources fail, each with
// the line that does it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The prefix of the sheet constants of each set whose prefix is not simply RES and the set's
// name in capitals without its underscores.
const std::map<std::string, std::string> IRREGULAR_PREFIXES = {{"wharf_chip", "RESWHARF"},
                                                               {"lineup_layout", "RESLINEUPLAY"}};

// Where the sheet names that several parts of the game draw live.
const std::string SHEET_INDEX = "game/ids/sheet_ids.h";

std::string Prefix(const std::string& set) {
  const auto found = IRREGULAR_PREFIXES.find(set);
  if (found != IRREGULAR_PREFIXES.end()) return found->second;
  std::string prefix = "RES";
  for (const char c : set)
    if (c != '_') prefix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return prefix;
}

// The set that a resource expression holds, from the name it ends with: a field `resWharfChip_`
// of the game object holds the set "wharf_chip", and the common set goes by its own short names
// too. Empty for an expression that names no set (a parameter `res`, a local `set`).
std::string SetOf(std::string expression) {
  while (!expression.empty() && std::isspace(static_cast<unsigned char>(expression.back())))
    expression.pop_back();
  if (expression.size() > 2 && expression.compare(expression.size() - 2, 2, "()") == 0)
    expression.resize(expression.size() - 2);
  std::smatch match;
  static const std::regex last(R"((\w+)$)");
  if (!std::regex_search(expression, match, last)) return "";
  const std::string name = match[1];
  if (name == "com" || name == "Com" || name == "common" || name == "Common") return "com";
  static const std::regex field(R"(^res([A-Z]\w*?)_$)");
  if (!std::regex_match(name, match, field)) return "";
  std::string set;
  for (const char c : match[1].str()) {
    if (std::isupper(static_cast<unsigned char>(c)) && !set.empty()) set += '_';
    set += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return set;
}

// The arguments of the call whose opening parenthesis is at `open`, split at the commas of its
// own level; empty when the call does not close.
std::vector<std::string> Arguments(const std::string& text, size_t open) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (size_t at = open + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) return arguments;
      --depth;
    }
    if (c == ',' && depth == 0)
      arguments.emplace_back();
    else
      arguments.back() += c;
  }
  return {};
}

// A constant's own name, without its qualification or surrounding space; empty for anything but
// a constant (a variable, a sum, a literal).
std::string ConstantName(const std::string& argument) {
  static const std::regex constant(R"(^\s*(?:\w+::)*([A-Z][A-Z0-9_]*)\s*$)");
  std::smatch match;
  return std::regex_match(argument, match, constant) ? match[1].str() : "";
}

struct Place {
  std::string file;
  int line = 0;
  std::string Where() const { return file + ":" + std::to_string(line); }
};

struct Use {
  std::string set;
  std::string name;
  Place place;
};

struct Declaration {
  int value = 0;
  Place place;
};

int LineOf(const std::string& text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The sheets that `text` draws by a constant: a set's own DrawSeb (sheet after the position), the
// drawing helpers that take the set first (DrawSeb(g, set, x, y, sheet)) and the sheet list
// itself (set->seb[sheet]).
void FindUses(const std::string& text, const std::string& file, std::vector<Use>& uses) {
  static const std::regex call(
      R"(([\w\]\)]+(?:\(\))?)\s*(->|\.)\s*DrawSeb\s*\(|(^|[^\w>.:])DrawSeb\s*\()");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
       ++it) {
    const std::smatch& match = *it;
    const size_t open = static_cast<size_t>(match.position(0) + match.length(0) - 1);
    const std::vector<std::string> arguments = Arguments(text, open);
    std::string set, sheet;
    if (match[2].matched) {
      if (arguments.size() < 4) continue;
      set = SetOf(match[1]);
      sheet = arguments[3];
    } else {
      if (arguments.size() < 5) continue;
      set = SetOf(arguments[1]);
      sheet = arguments[4];
    }
    const std::string name = ConstantName(sheet);
    if (set.empty() || name.empty()) continue;
    uses.push_back({set, name, {file, LineOf(text, open)}});
  }
  static const std::regex list(R"(([\w\)]+(?:\(\))?)\s*(?:->|\.)\s*seb\s*\[([^\]]*)\])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), list); it != std::sregex_iterator();
       ++it) {
    const std::smatch& match = *it;
    const std::string set = SetOf(match[1]);
    const std::string name = ConstantName(match[2]);
    if (set.empty() || name.empty()) continue;
    uses.push_back({set, name, {file, LineOf(text, static_cast<size_t>(match.position(0)))}});
  }
}

void FindDeclarations(const std::string& text, const std::string& file,
                      std::map<std::string, std::vector<Declaration>>& declarations) {
  static const std::regex constant(
      R"(\bconstexpr\s+int(?:32_t)?\s+([A-Z][A-Z0-9_]*)\s*=\s*(\d+)\s*;)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    declarations[match[1]].push_back(
        {std::stoi(match[2]), {file, LineOf(text, static_cast<size_t>(match.position(0)))}});
  }
}

// One line a problem, each naming its place, for the game's sources below `root`.
std::string SheetNameProblems(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game"))
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Use> uses;
  std::map<std::string, std::vector<Declaration>> declarations;
  for (const fs::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string relative = fs::relative(path, root).generic_string();
    FindUses(text.str(), relative, uses);
    FindDeclarations(text.str(), relative, declarations);
  }

  std::set<std::string> problems;
  // The names of sheets: those of the sheet index's form, and every constant that a set draws.
  static const std::regex indexName(R"(^(RES[A-Z]+)_SEB_\w+$)");
  std::map<std::string, std::string> sheetNames;  // name -> its set's prefix
  for (const auto& [name, declared] : declarations) {
    std::smatch match;
    if (std::regex_match(name, match, indexName)) sheetNames[name] = match[1];
  }
  for (const Use& use : uses)
    if (declarations.count(use.name)) sheetNames.emplace(use.name, Prefix(use.set));
  // Each name has one home, and each numbered sheet one name.
  std::map<std::pair<std::string, int>, std::set<std::string>> names;
  for (const auto& [name, prefix] : sheetNames) {
    const std::vector<Declaration>& declared = declarations[name];
    if (declared.size() > 1)
      problems.insert(declared[1].place.Where() + ": " + name + " is declared again (first at " +
                      declared[0].place.Where() + "): give it one home");
    if (name.rfind(prefix + "_", 0) == 0) names[{prefix, declared[0].value}].insert(name);
  }
  for (const auto& [sheet, named] : names) {
    if (named.size() < 2) continue;
    std::string list;
    for (const std::string& name : named) list += (list.empty() ? "" : ", ") + name;
    // Reported where the name that is not the sheet index's own is declared.
    std::string other = *named.begin();
    for (const std::string& name : named)
      if (declarations[name][0].place.file != SHEET_INDEX) other = name;
    problems.insert(declarations[other][0].place.Where() + ": sheet " +
                    std::to_string(sheet.second) + " of the constants " + sheet.first +
                    "_ has several names: " + list);
  }
  // A sheet is drawn by a name of its own set.
  for (const Use& use : uses) {
    const std::string prefix = Prefix(use.set);
    if (use.name.rfind(prefix + "_", 0) == 0) continue;
    const auto declared = declarations.find(use.name);
    if (declared == declarations.end()) continue;  // a number that the game does not declare
    const int value = declared->second[0].value;
    std::string problem = use.place.Where() + ": sheet " + std::to_string(value) + " of the set " +
                          use.set + " is drawn as " + use.name;
    const auto canonical = names.find({prefix, value});
    if (canonical != names.end()) {
      std::string own = *canonical->second.begin();
      for (const std::string& name : canonical->second)
        if (declarations[name][0].place.file == SHEET_INDEX) own = name;
      problem += ", which the sheet index calls " + own;
    } else
      problem += ": name it " + prefix + "_SEB_... in game/ids/sheet_ids.h";
    problems.insert(problem);
  }
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  return all;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SheetNamesTest, TheGameDrawsEverySheetByItsOneName) {
  EXPECT_EQ(SheetNameProblems(MT_SOURCE_DIR), "");
}

class PlantedSheetNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(root_ / "game/ids/sheet_ids.h",
          "struct ResCom {\n"
          "  static constexpr int32_t RESCOM_SEB_FINGER_L = 3;\n"
          "  static constexpr int32_t RESCOM_SEB_POPUP = 15;\n"
          "};\n"
          "struct ResGame {\n"
          "  static constexpr int32_t RESGAME_SEB_BUILD = 1;\n"
          "};\n");
  }
  std::string ProblemsWith(const std::string& screen) {
    Write(root_ / "game/form/screen.cpp", screen);
    return SheetNameProblems(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  const fs::path root_ = test_support::MakeTempFolder("mt-sheet-names-");
};

TEST_F(PlantedSheetNamesTest, SheetsDrawnByTheirOwnNamesPass) {
  EXPECT_EQ(ProblemsWith("void Draw() {\n"
                         "  app->resCom_->DrawSeb(g, static_cast<float>(x + IntDiv(w, 2)), y,\n"
                         "                        ResCom::RESCOM_SEB_FINGER_L, frame);\n"
                         "  if (app->resGame_->seb[main::ResGame::RESGAME_SEB_BUILD]) {}\n"
                         "  DrawSeb(g, Com(), 4, 5, RESCOM_SEB_POPUP);\n"
                         "  res->DrawSeb(g, x, y, ANY_SHEET);\n"
                         "  app->resCom_->DrawSeb(g, x, y, sheet);\n"
                         "}\n"),
            "");
}

TEST_F(PlantedSheetNamesTest, ASheetWrittenUnderAnotherNameIsCaughtWhereItIsDrawn) {
  const struct {
    const char* screen;
    const char* problem;
  } cases[] = {
      {"constexpr int32_t FINGER_RIGHT_SHEET = 3;\n"
       "void Draw() {\n"
       "  app->resCom_->DrawSeb(g, static_cast<float>(fx),\n"
       "                        static_cast<float>(e), FINGER_RIGHT_SHEET);\n"
       "}\n",
       "game/form/screen.cpp:3: sheet 3 of the set com is drawn as FINGER_RIGHT_SHEET, which the "
       "sheet index calls RESCOM_SEB_FINGER_L\n"},
      {"constexpr int32_t RESCOM_CURSOR = 3;\n"
       "void Draw() { if (app->resCom_->seb[RESCOM_CURSOR]) {} }\n",
       "game/form/screen.cpp:1: sheet 3 of the constants RESCOM_ has several names: RESCOM_CURSOR, "
       "RESCOM_SEB_FINGER_L\n"},
      {"constexpr int32_t SEB_SIDE_FRAME = 40;\n"
       "void Draw() { DrawSeb(g, Com(), 1, 2, SEB_SIDE_FRAME, 0); }\n",
       "game/form/screen.cpp:2: sheet 40 of the set com is drawn as SEB_SIDE_FRAME: name it "
       "RESCOM_SEB_... in game/ids/sheet_ids.h\n"},
      {"void Draw() { app->resWindow_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_BUILD); }\n",
       "game/form/screen.cpp:1: sheet 1 of the set window is drawn as RESGAME_SEB_BUILD: name it "
       "RESWINDOW_SEB_... in game/ids/sheet_ids.h\n"},
      {"constexpr int32_t RESCOM_SEB_FINGER_L = 3;\n",
       "game/ids/sheet_ids.h:2: RESCOM_SEB_FINGER_L is declared again (first at "
       "game/form/screen.cpp:1): give it one home\n"},
      {"constexpr int32_t RESCOM_SEB_CURSOR = 3;\n",
       "game/form/screen.cpp:1: sheet 3 of the constants RESCOM_ has several names: "
       "RESCOM_SEB_CURSOR, RESCOM_SEB_FINGER_L\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(ProblemsWith(c.screen), c.problem);
  }
}

}  // namespace
