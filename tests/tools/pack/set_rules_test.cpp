// The sheets whose frames and markers the game's code counts on: each planted breach is refused
// with the sheet's line in set.txt, and the content's own sets pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_rules.h"
#include "tools/pack/table.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

// Each test has one folder, and every call of Refusal overwrites the same two files in it, so
// cases can follow each other without clearing up.
class SetRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTempFolder(
        "set_rules_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // What the check says of a set `name` listing one sheet `number` of `source`, or "".
  std::string Refusal(const std::string& name, int number, const std::string& source,
                      bool waiting = false, const std::string& images = EggImages(50)) {
    const std::string list = "set " + name + "\n# a sheet the code counts on\nsheet " +
                             std::to_string(number) + " s.sheet\n" + images;
    std::ofstream(folder_ / "set.txt") << list;
    // The stream is a temporary, closed at the end of the statement, so the sheet is complete on
    // disk before the check runs.
    std::ofstream(folder_ / "s.sheet") << source;
    try {
      // The list is parsed from the string, and the path passed with it is what the refusals begin
      // with. The folder is passed separately, for the sheet's source.
      pack::CheckSetRules(pack::ParseSetFile(list, (folder_ / "set.txt").string()), folder_,
                          waiting);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }

  // The egg pictures that the code draws by number, up to `last`.
  static std::string EggImages(int last) {
    std::string lines;
    // The numbers have gaps, so `last` cuts the list by value and not by count: EggImages(37)
    // leaves out image 50 alone, and EggImages(50) keeps them all.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34, 35, 36, 37, 50})
      if (n <= last) lines += "image " + std::to_string(n) + " e" + std::to_string(n) + ".xpm\n";
    return lines;
  }

  fs::path folder_;
};

TEST_F(SetRulesTest, AnEggPictureThatTheCodeDrawsIsThere) {
  EXPECT_EQ(Refusal("egg", 2, "frames 5\n"), "");
  // The same sheet passes on the line above, so the refusal can only come from the missing
  // picture.
  const std::string refusal = Refusal("egg", 2, "frames 5\n", false, EggImages(37));
  // rfind with position 0 matches only at the start of the text. No line number follows the path
  // here, as a picture that is not listed has no line to point to.
  EXPECT_EQ(refusal.rfind((folder_ / "set.txt").string() + ": no image 50", 0), 0u) << refusal;
}

TEST_F(SetRulesTest, ASheetTheCodeCountsOnIsRefusedWithItsLine) {
  struct Case {
    const char* set;
    int sheet;
    const char* source;
    const char* reason;  // empty: passes
  };
  // Most rules appear with a breach and a passing neighbour. The die is refused at 5 and at 7
  // frames and passes at 6, so its count is exact. The effect 25 cases show that extra spaces and
  // a trailing comment do not hide a require line, and body 69 shows that a require line inside a
  // comment does not count.
  const std::vector<Case> cases = {
      {"window", 59, "frames 5\n", "has 5 frames: the die"},
      {"window", 59, "frames 7\n", "has 7 frames: the die"},
      {"window", 59, "# six faces\nframes 6\n", ""},
      {"window", 23, "frames 7\n", "has 7 frames: the curtain"},
      {"window", 23, "frames 8\n", ""},
      {"body", 67, "frames 6\n", "the dice board's hop"},
      {"body", 26, "frames 1\n", "two frames"},
      {"effect", 25, "frames 4\nrequire mark 1\n", "needs \"require mark 1 after 0\""},
      {"effect", 25, "frames 4\nrequire  mark 1  after 0  # the fly-ins\n", ""},
      {"effect", 21, "frames 3\n", "needs \"require mark 1\""},
      {"effect", 21, "frames 2\nrequire mark 1\n", "has 2 frames"},
      {"body", 69, "frames 5\n# require mark 0\n", "needs \"require mark\""},
      {"body", 69, "frames 5\nrequire mark 0\n", ""},
      {"body", 45, "frames 4\n", "needs \"require mark 0\""},
      {"enemy", 31, "frames 4\nrequire mark 0\n", ""},
      {"body", 133, "frames 9\nrequire mark 0\n", "needs \"require mark 0 before last\""},
      {"body", 218, "frames 9\nrequire mark 0 before last\n", ""},
      {"enemy", 27, "frames 8\n", "a blow lands at the hit marker"},
      {"egg", 2, "frames 11\n", "has 11 frames: the hatching"},
      {"egg", 2, "frames 5\n", ""},
      {"window", 58, "frames 1\n", ""},  // a sheet that the rules do not name
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.set, c.sheet, c.source);
    // An empty reason marks a case that must pass. The pointer is read here, so a reason may be
    // empty but not null.
    if (*c.reason == '\0') {
      EXPECT_EQ(refusal, "") << c.set << " " << c.sheet;
      continue;
    }
    EXPECT_EQ(refusal.rfind((folder_ / "set.txt").string() + ":3: ", 0), 0u) << refusal;
    // The reason is only part of the message, so it is looked for anywhere after the path and line
    // checked above.
    EXPECT_NE(refusal.find(c.reason), std::string::npos)
        << c.set << " " << c.sheet << ": " << refusal;
  }
}

TEST_F(SetRulesTest, TheContentsSetsPass) {
  for (const auto& entry : fs::directory_iterator(fs::path(MT_SOURCE_DIR) / "content" / "sets")) {
    const fs::path list = entry.path() / "set.txt";
    if (!fs::exists(list)) continue;
    // The third argument is left to its default here, while Refusal always passes it. Parsing
    // happens inside the macro too, so a set file that does not parse also fails the test.
    EXPECT_NO_THROW(pack::CheckSetRules(
        pack::ParseSetFile(pack::ReadFile(list.string()), list.string()), entry.path()))
        << entry.path().filename();
  }
}

}  // namespace

namespace {

// A game set of blank figure strips in a folder of its own, with the resident and land tables
// that cut them.
class FigureStripsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_ = test_support::MakeTempFolder(
        "figure_strips_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(content_ / "sets" / "game");
    // The palette is the content's own, but everything else in this folder is made here, so the
    // tests do not depend on the game's real strips.
    fs::copy_file(fs::path(MT_SOURCE_DIR) / "content" / "palette.gpl", content_ / "palette.gpl");
    Write("set.txt",
          "set game\nimage 1 king.xpm\nimage 2 residents.xpm\nimage 6 king_angry.xpm\n"
          "sheet 19 king.sheet\nsheet 20 king_angry.sheet\nsheet 66 residents.sheet\n");
    // The cut sets the width of a column: 24 for the king and 30 for the angry king. Strips 48 and
    // 60 wide therefore hold two columns each, for kings 0 and 1.
    Write("king.sheet", "frames 2\ncut king king 0 0 24 32\nlayer\n0 king -12 -32\n");
    Write("king_angry.sheet", "frames 2\ncut king king_angry 0 0 30 36\nlayer\n0 king -14 -36\n");
    Write("residents.sheet", "frames 2\ncut a residents 0 0 30 30\nlayer\n0 a 0 0\n");
    // A resident grid of 60 by 60 with cells of 30 by 30 has two columns and two rows, which is
    // room for one row of two-step figures.
    Pictures(48, 60, 60);
  }
  void TearDown() override { fs::remove_all(content_); }

  // Replaces the whole file, so a test can call it, or Pictures, after SetUp to change one strip.
  // The folder must exist already.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(content_ / "sets" / "game" / name) << text;
  }

  static std::string Blank(int width, int height) {
    // The header declares one colour and one character per pixel, and that colour is None, so
    // every pixel is transparent. Blank(2, 1) has the header "2 1 1 1" and the single row "..".
    std::string xpm = "/* XPM */\nstatic char *p[] = {\n\"" + std::to_string(width) + " " +
                      std::to_string(height) + " 1 1\",\n\". c None\",\n";
    for (int y = 0; y < height; ++y)
      xpm += "\"" + std::string(static_cast<size_t>(width), '.') + "\",\n";
    return xpm + "};\n";
  }

  // The king strips' widths and the resident grid's width; the grid is two steps high.
  void Pictures(int kings, int angryKings, int residents) {
    // The heights are fixed to one cut for the kings, 32 and 36, and to two cells for the
    // residents, so only the widths vary.
    Write("king.xpm", Blank(kings, 32));
    Write("king_angry.xpm", Blank(angryKings, 36));
    Write("residents.xpm", Blank(residents, 60));
  }

  // What the check says of residents at the cells "u v;u v" and lands of the king columns.
  std::string Refusal(const std::string& residents, const std::string& kings) {
    std::string resident = "key\tid:id\ticonU\ticonV\n", land = "key\tid:id\tkingIndex\n";
    int n = 0;
    std::istringstream cells(residents);
    for (std::string cell; std::getline(cells, cell, ';');) {
      // Each cell between semicolons becomes one row: "0 0;2 0" gives r0 at column 0, row 0 and r1
      // at column 2, row 0.
      std::istringstream uv(cell);
      int u = 0, v = 0;
      uv >> u >> v;
      resident +=
          "r" + std::to_string(n++) + "\tx\t" + std::to_string(u) + "\t" + std::to_string(v) + "\n";
    }
    std::istringstream columns(kings);
    // The key repeats the king's number, so a refusal shows which entry caused it: "0 2" gives
    // lands l0 and l2, and the message speaks of "king 2 of l2".
    for (std::string king; columns >> king;) land += "l" + king + "\tx\t" + king + "\n";
    const std::map<std::string, pack::TableSource> tables = {
        {"resident", pack::ParseTable(resident, "resident.tsv", "resident")},
        {"land", pack::ParseTable(land, "land.tsv", "land")}};
    try {
      // The tables are handed over in memory, while the set, its sheets and its pictures are read
      // from the folder.
      pack::CheckFigureStrips(content_, tables);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }

  fs::path content_;
};

TEST_F(FigureStripsTest, EachResidentAndKingHasACellOfItsOwnInsideThePicture) {
  struct Case {
    const char* residents;
    const char* kings;
    const char* refusal;  // its beginning; empty: passes
  };
  // Cell 2, 0 would start at x = 60, the right edge of the grid. Cell 1, 1 lies inside, but its
  // second step would start at y = 60, below the grid. King 2 would need the pixels from 48 to 72
  // of a strip 48 wide.
  const std::vector<Case> cases = {
      {"0 0;1 0", "0 1", ""},
      {"0 0;2 0", "0", "resident.tsv:3: the cell 2, 0 and its second step lie outside"},
      {"0 0;1 1", "0", "resident.tsv:3: the cell 1, 1 and its second step lie outside"},
      {"0 0;0 0", "0", "resident.tsv:3: the cell 0, 0 is also the figure of r0"},
      {"1 0;0 0", "0 2", "/sets/game/set.txt:5: sheet 19 has no column for king 2 of l2"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.residents, c.kings);
    if (*c.refusal == '\0') {
      EXPECT_EQ(refusal, "") << c.residents;
    } else {
      // Searched anywhere in the message, because a set.txt path begins with the temporary
      // folder's own name.
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.residents << ": " << refusal;
    }
  }
  // A width of 30 leaves the angry strip one column. King 1 still has his column in sheet 19, so
  // the refusal must come from sheet 20.
  Pictures(48, 30, 60);
  EXPECT_NE(Refusal("0 0", "0 1").find("sheet 20 has no column for king 1"), std::string::npos);
}

// A resident that shares a second step with another: the cell below the first is the first's.
TEST_F(FigureStripsTest, AStepBelowAnotherResidentIsRefused) {
  // A height of 90 gives three rows, so a figure at row 1 has its second step inside the picture
  // and only the overlap can refuse it: r0 at 0, 0 also takes cell 0, 1.
  Write("residents.xpm", Blank(60, 90));
  EXPECT_NE(Refusal("0 0;0 1", "0").find("the cell 0, 1 is also the figure of r0"),
            std::string::npos);
  // The same row in the other column shares no cell with r0, so it passes.
  EXPECT_EQ(Refusal("0 0;1 1", "0"), "");
}

TEST_F(FigureStripsTest, TheContentsStripsHoldEveryResidentAndKing) {
  const fs::path content = fs::path(MT_SOURCE_DIR) / "content";
  // The tables are loaded inside the macro, so a table that cannot be read fails this test as
  // well.
  EXPECT_NO_THROW(pack::CheckFigureStrips(content, pack::FigureTables(content)));
}

}  // namespace

namespace {

// Scene lists of three sets in a folder of their own, and the tables that name them.
class SceneListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_ = test_support::MakeTempFolder(
        "scene_lists_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // These lists fix what the cases may name: search-back scenes 00 and 01, celebration picture
    // 00 and the plain scenes 00 to 06. The .txt sources are never written, as the check passes on
    // the listed names alone.
    List("search_back", "text img00.inf img00.txt\ntext img01.inf img01.txt\n");
    List("ex_event", "text img_00.inf img00.txt\n");
    std::string scenes;
    for (int n = 0; n < 7; ++n) scenes += "text img_plain_0" + std::to_string(n) + ".inf i.txt\n";
    List("event", scenes);
  }
  void TearDown() override { fs::remove_all(content_); }

  // Writes the whole set.txt anew, so a later call for the same set replaces what SetUp listed.
  void List(const std::string& set, const std::string& lines) {
    fs::create_directories(content_ / "sets" / set);
    std::ofstream(content_ / "sets" / set / "set.txt") << "set " << set << "\n" << lines;
  }

  std::string Refusal(const std::string& courseImage, const std::string& boardImage,
                      const std::string& move) {
    const std::map<std::string, pack::TableSource> tables = {
        {"course", pack::ParseTable("key\tid:id\timgID\nhill\tx\t" + courseImage + "\n",
                                    "course.tsv", "course")},
        {"sugoroku", pack::ParseTable("key\tid:id\tbackImg\nshallows\tx\t" + boardImage + "\n",
                                      "sugoroku.tsv", "sugoroku")},
        {"event", pack::ParseTable("key\tid:id\tmove:rows\nparty\tx\t" + move + "\n", "event.tsv",
                                   "event")}};
    try {
      pack::CheckSceneLists(content_, tables);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }

  fs::path content_;
};

TEST_F(SceneListsTest, EverySceneThatATableNamesIsListed) {
  // All the names are listed: img01 for the course, img00 for the board and picture 00 for the
  // celebration. Each of the next three calls changes one of them to a scene that is not listed.
  EXPECT_EQ(Refusal("1", "0", "0 3; 18 0 2"), "");
  EXPECT_EQ(Refusal("2", "0", "-"), "course.tsv:2: imgID 2: the search-back set has no img02.inf");
  EXPECT_EQ(Refusal("0", "11", "-"),
            "sugoroku.tsv:2: backImg 11: the search-back set has no img11.inf");
  // Compared with the passing call, only the number after 18 differs, 1 instead of 0, so that
  // number is the picture that the ex_event set must list.
  EXPECT_EQ(Refusal("0", "0", "0 3; 18 1 2"),
            "event.tsv:2: a celebration of picture 01: the ex_event set has no img_NN.inf of it");
  // Leaves the event set only its first plain scene. The tables name nothing missing here, so the
  // plain scenes are required whatever the tables hold.
  List("event", "text img_plain_00.inf i.txt\n");
  EXPECT_NE(Refusal("0", "0", "-").find("no img_plain_01.inf"), std::string::npos);
}

TEST_F(SceneListsTest, TheContentsTablesNameOnlyListedScenes) {
  const fs::path content = fs::path(MT_SOURCE_DIR) / "content";
  std::map<std::string, pack::TableSource> tables;
  for (const char* name : {"course", "sugoroku", "event"}) {
    const fs::path file = content / "tables" / (std::string(name) + ".tsv");
    // The full path goes in with the text, so a refusal points to the real table, and the short
    // name is the key under which the check finds it.
    tables.emplace(name, pack::ParseTable(pack::ReadFile(file.string()), file.string(), name));
  }
  EXPECT_NO_THROW(pack::CheckSceneLists(content, tables));
}

}  // namespace

namespace {

// The facilities' table of the content with one cell changed, and what the check says of it.
std::string FacilityRefusal(const std::string& key, const std::string& column,
                            const std::string& value) {
  const fs::path content = fs::path(MT_SOURCE_DIR) / "content";
  const fs::path file = content / "tables" / "ship_in_chip.tsv";
  // A copy in memory, so the changed cell never reaches the content's file.
  pack::TableSource table =
      pack::ParseTable(pack::ReadFile(file.string()), file.string(), "ship_in_chip");
  // An empty key leaves the table as it is, which is how the test asks about the real content.
  if (!key.empty()) {
    // Finds the position of the column by its name, as cells are stored by position. The column
    // must be one of the table's, since only a match ends the loop.
    size_t at = 0;
    while (table.columns[at].name != column) ++at;
    // The key leads to the row's index. An unknown key throws from at(), outside the try below, so
    // a misspelt key fails the test and is not taken for a refusal.
    table.rows.at(static_cast<size_t>(table.keys.at(key))).cells[at] = value;
  }
  try {
    pack::CheckFacilitySheets(content, {{"ship_in_chip", table}});
  } catch (const pack::ContentError& error) {
    return error.what();
  }
  return "";
}

TEST(FacilitySheetsTest, EveryFacilityHasItsSheetAndEveryCropItsFourStages) {
  // The unchanged table must pass first, or the refusals below could come from a fault already in
  // the content.
  EXPECT_EQ(FacilityRefusal("", "", ""), "");
  EXPECT_NE(FacilityRefusal("galley", "seb", "999").find("seb 999 is no sheet of the facilities"),
            std::string::npos);
  // The bare floor's sheet has a single frame, no visit point and no option point.
  EXPECT_NE(FacilityRefusal("kelp", "seb", "2").find("grows its crop in four stages"),
            std::string::npos);
  // Sheet 2 is refused for another reason than above: the rule depends on the facility's row, so
  // the kelp lacks its stages and the library its option points.
  EXPECT_NE(FacilityRefusal("library", "seb", "2").find("has 0 option points"), std::string::npos);
}

TEST(FacilitySheetsTest, ARestaurantSeatsItsDinersFacingUpOrDown) {
  // No fixture stands behind this test, so it makes its folder here and removes it on its last
  // line.
  const fs::path content = test_support::MakeTempFolder("facility_sheets_");
  fs::create_directories(content / "sets" / "ship_in_chip");
  std::ofstream(content / "sets" / "ship_in_chip" / "set.txt")
      << "set ship_in_chip\nsheet 6 g.sheet\n";
  // Each call rewrites only g.sheet, with another facing. The set file, which lists it as sheet 6,
  // stays as written above.
  auto refusal = [&](const std::string& facing) {
    std::ofstream(content / "sets" / "ship_in_chip" / "g.sheet")
        << "frames 2\nlayer\n0 mark 18 -4 1 1 " << facing << " 0\n1 hide\n";
    const pack::TableSource table = pack::ParseTable("key\tid:id\ttype\tseb\ngalley\tx\t5\t6\n",
                                                     "ship_in_chip.tsv", "ship_in_chip");
    try {
      pack::CheckFacilitySheets(content, {{"ship_in_chip", table}});
    } catch (const pack::ContentError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // The two calls differ in one number of the marker, so the facing alone decides between passing
  // and being refused.
  EXPECT_EQ(refusal("2"), "");
  EXPECT_EQ(
      refusal("1"),
      "ship_in_chip.tsv:2: sheet 6 seats a diner facing 1: a table is faced up (0) or down (2)");
  fs::remove_all(content);
}

}  // namespace
