// The land maps as the world map takes them on trust: a planted breach of each rule is refused
// with the grid's file, the line and the reason, and the content's own lands pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/pack/content_error.h"
#include "tools/pack/map_rules.h"
#include "tools/pack/map_source.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/table_refs.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

// A land of two ports, the home port and a bay, and two survey areas, over three tiles.
class LandMapRulesTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, which keeps the tests of this fixture out of each
  // other's tables.
  void SetUp() override {
    content_ = test_support::MakeTempFolder(
        "land_map_rules_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(content_ / "tables");
    // References become row numbers counted from 0: home is port 0 and bay is port 1, the numbers
    // that the cells and messages use.
    Write("city.tsv", "key\tid:id\nhome\tx\nbay\tx\n");
    // A 0 means yes in both flag columns: the sea row is the one with 0 under sea, and the harbour
    // row the one with 0 under port.
    Write("land_chip.tsv",
          "key\tid:id\tsea:byte\tport:byte\nsea\tx\t0\t1\nland\tx\t1\t1\nharbour\tx\t1\t0\n");
    // The land lists both ports and survey areas 0 and 1. Its pirate list is empty, so any pirate
    // index is out of range until a test rewrites this table.
    Write(
        "land.tsv",
        "key\tid:id\tcitys:list\tarea:list\tpirate:list\nisles\tx\t@city.home @city.bay\t0 1\t\n");
  }
  void TearDown() override { fs::remove_all(content_); }

  // Replaces the whole table. The stream reports no error by itself, so the tables folder must
  // already exist or the text is silently lost.
  void Write(const std::string& table, const std::string& text) {
    std::ofstream(content_ / "tables" / table) << text;
  }

  // What the check says of a map with these header lines and grid, or "".
  std::string Refusal(const std::string& headers, const std::string& grid) {
    // After the tile, the second number of a cell is its port and the third its survey area, with
    // -1 for none; a last number of 0 makes the cell the area's anchor. So 'a' is plain water of
    // area 0, 'A' is that area's anchor and 'B' the anchor of area 1.
    const std::string source = headers +
                               "cell ~ @land_chip.sea 0 -1 -1 1\n"
                               "cell s @land_chip.land 1 -1 -1 1\n"
                               "cell 1 @land_chip.harbour 1 1 -1 1\n"
                               "cell 2 @land_chip.harbour 1 2 -1 1\n"
                               "cell a @land_chip.sea 0 -1 0 1\n"
                               "cell A @land_chip.sea 0 -1 0 0\n"
                               "cell B @land_chip.sea 0 -1 1 0\n"
                               "grid\n" +
                               grid;
    // Made anew for each map, after the test has written its tables, so a table replaced
    // beforehand is the one consulted.
    pack::TableReferences refs(content_);
    try {
      // Compiling is inside the try as well, so a ContentError raised there comes back as the
      // refusal too. Any other exception passes through and fails the test.
      pack::CheckLandMap(source, pack::CompileMap(source, "isles.grid", refs), "isles.grid", refs);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }

  fs::path content_;
};

// In order: the land, the map's size, the home base's column and row, and the number of pirates,
// whose own lines would follow. The size is written as words and follows the grid, which is how
// the same headers serve the map of 128 columns.
constexpr const char* HEADERS = "line 0\nline width height\nline 0 0\nline 0\n";
// The grid starts on line 13 of the source.
constexpr const char* GOOD = "~~~~\n~s1~\n~aA~\n~~~~\n~B~~\n";

// Each case changes one thing about a sound land. Port 0, the home port, has no cell in the sound
// map and is not missed, whereas leaving out port 1 is refused.
TEST_F(LandMapRulesTest, ABreachIsRefusedWithItsLine) {
  struct Case {
    const char* what;
    std::string headers;
    std::string grid;
    const char* refusal;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"a sound land", HEADERS, GOOD, ""},
      {"a port inland", HEADERS, "~~~~~\n~sss~\n~s1s~\n~sss~\n~AB~~\n",
       "isles.grid:15: column 2: port 1 stands on a harbour tile beside open water"},
      {"a port left off the map", HEADERS, "~~~~\n~ss~\n~aA~\n~Bs~\n",
       "isles.grid: port 1 of the land is on no cell"},
      {"two anchors of one area", HEADERS, "~~~~\n~s1~\n~AA~\n~B~~\n",
       "isles.grid:15: column 2: a second anchor of survey area 0"},
      {"an area with no anchor", HEADERS, "~~~~\n~s1~\n~aA~\n~~~~\n",
       "isles.grid: survey area 1 has no anchor cell"},
      {"a port that the land does not list", HEADERS, "~~~~\n~s1~\n~aA~\n~B2~\n",
       "isles.grid:16: column 2: port 2 is none of the land's ports"},
      {"a country that is no land", "line 5\nline width height\nline 0 0\nline 0\n", GOOD,
       "isles.grid:1: the first line is one land"},
      {"a home base off the map", "line 0\nline width height\nline 4 0\nline 0\n", GOOD,
       "isles.grid:3: the home base lies off the map"},
      {"a pirate the land does not list",
       "line 0\nline width height\nline 0 0\nline 1\nline 1 0 0\n", GOOD,
       "isles.grid:5: a pirate is column, row and an index of the land's pirate list"},
      {"an anchor beside another", HEADERS, "~~~~\n~s1~\n~aA~\n~B~~\n",
       "isles.grid:16: the anchor of survey area 1 lies in the 3 x 3 square of the anchor of "
       "survey area 0"},
      {"an anchor walled in by land", HEADERS, "~~~~~\n~s1~~\n~aA~~\n~~sss\n~~sBs\n~~sss\n",
       "isles.grid:17: the anchor of survey area 1 cannot be reached by sea from the home base"},
      {"a map too wide", HEADERS, std::string(128, '~') + "\n",
       "isles.grid:2: more than 127 cells a side"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.headers, c.grid);
    // An empty refusal demands that the map passes. Otherwise rfind from position 0 can match only
    // at the very start, so a case may give just the beginning of the message.
    if (*c.refusal == '\0')
      EXPECT_EQ(refusal, "") << c.what;
    else
      EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.what << ": " << refusal;
  }
}

TEST_F(LandMapRulesTest, APirateTheLandListsMayStandOnTheMap) {
  // With one entry in the list, index 0 becomes valid; the entry's value, 7, is not what the map's
  // line holds.
  Write("land.tsv",
        "key\tid:id\tcitys:list\tarea:list\tpirate:list\nisles\tx\t@city.home @city.bay\t0 1\t7\n");
  // The pirate's line is column, row and list index. Column 3 is clear of the home base at 0, 0,
  // whose square reaches to column 1; the pirate at 1, 1 below touches the base diagonally and is
  // refused.
  EXPECT_EQ(Refusal("line 0\nline width height\nline 0 0\nline 1\nline 3 0 0\n", GOOD), "");
  EXPECT_EQ(Refusal("line 0\nline width height\nline 0 0\nline 1\nline 1 1 0\n", GOOD),
            "isles.grid:5: pirate 0 lies in the 3 x 3 square of the home base");
}

TEST(LandMapContentTest, TheContentsLandsPass) {
  // Uses the real content and tables instead of the planted ones; an exception of any type fails
  // the test.
  EXPECT_NO_THROW(pack::PackSet(fs::path(MT_SOURCE_DIR) / "content", "land_map"));
}

// A deck of two rows over one kind of plank, with a helm, a door and a mast to stand on it.
class DeckMapRulesTest : public LandMapRulesTest {
 protected:
  void SetUp() override {
    // Must come first: it creates the folder that the tables below are written into.
    LandMapRulesTest::SetUp();
    // As with the land tiles, 0 means yes: planks can be walked on and the rail cannot.
    Write("deck_chip.tsv", "key\tid:id\twalk:byte\nplanks\tx\t0\nrail\tx\t1\n");
    Write("deck_obj.tsv",
          "key\tid:id\ttype\twalkMap:rows\nhelm\tx\t7\t1 1 1 1\ndoor\tx\t12\t2 2 2 2\n"
          "mast\tx\t8\t3 3 3 3\nstairs\tx\t4\t2 2 2 2\n");
  }

  // The player flag adds the demand for a cabin door and a helm, so the same deck can be refused
  // for the player and accepted for an enemy.
  std::string Deck(const std::string& headers, const std::string& grid, bool player = true) {
    const std::string source = "line width height\n" + headers +
                               "cell . @deck_chip.planks 0 0 0 1 -1\n"
                               "cell H @deck_chip.planks 0 0 0 1 @deck_obj.helm\n"
                               "cell D @deck_chip.planks 0 0 0 1 @deck_obj.door\n"
                               "cell M @deck_chip.planks 0 0 0 1 @deck_obj.mast\n"
                               "cell _ -1 0 0 0 1 -1\n"
                               "cell x @deck_chip.rail 0 0 0 1 -1\n"
                               "cell r @deck_chip.planks 0 0 0 0 -1\n"
                               "cell S @deck_chip.planks 0 0 0 1 @deck_obj.stairs\n"
                               "grid\n" +
                               grid;
    pack::TableReferences refs(content_);
    try {
      pack::CheckDeckMap(source, pack::CompileMap(source, "deck.grid", refs), "deck.grid", refs,
                         player);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }
};

constexpr const char* DECK_HEADERS = "line 0 1 2 1\nline 1 1\nline 1 2 1 0\n";

// A header case moves one point off the two rows of the deck, and the message names that header's
// line. The grid cases leave the headers alone.
TEST_F(DeckMapRulesTest, ABreachIsRefusedWithItsLine) {
  struct Case {
    const char* what;
    std::string headers;
    std::string grid;
    bool player;
    const char* refusal;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"a sound deck", DECK_HEADERS, "H.D\n...\n", true, ""},
      {"a connect point off the deck", "line 0 1 3 1\nline 1 1\nline 1 2 1 0\n", "H.D\n...\n", true,
       "deck.grid:2: the left and right connect points lie on the deck"},
      {"a connect point over a hole", DECK_HEADERS, "H.D\n.._\n", true,
       "deck.grid:2: the left and right connect points"},
      {"a boss off the deck", "line 0 1 2 1\nline 1 5\nline 1 2 1 0\n", "H.D\n...\n", true,
       "deck.grid:3: the boss's cell lies on the deck"},
      {"no enemy post", "line 0 1 2 1\nline 1 1\nline 0\n", "H.D\n...\n", true,
       "deck.grid:4: a deck has at least one enemy post"},
      {"an enemy post off the deck", "line 0 1 2 1\nline 1 1\nline 1 2 1 7\n", "H.D\n...\n", true,
       "deck.grid:4: enemy post 0 is a count, its column and row"},
      {"no bare floor", DECK_HEADERS, "HDM\nMMM\n", true, "deck.grid: no cell of bare floor"},
      {"the player's deck with no door", DECK_HEADERS, "H..\n...\n", true,
       "deck.grid: a deck of the player's ship carries a cabin door and a helm"},
      {"an enemy's deck with no door", DECK_HEADERS, "H..\n...\n", false, ""},
      {"a far corner behind a mast and a rail", DECK_HEADERS, "H.Mx\nD.xx\n", true,
       "deck.grid:14: column 3: the far corner cannot be walked to from the cabin door"},
      {"a raised stern with no stairs", DECK_HEADERS, "H.rr\nD.rr\n", true,
       "deck.grid:14: column 3: the far corner cannot be walked to"},
      {"a raised stern up the stairs", DECK_HEADERS, "H.rr\nD.Sr\n", true, ""},
  };
  for (const Case& c : cases) {
    // The player flag comes from the case, since the deck with no door is tried both ways.
    const std::string refusal = Deck(c.headers, c.grid, c.player);
    if (*c.refusal == '\0')
      EXPECT_EQ(refusal, "") << c.what;
    else
      EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.what << ": " << refusal;
  }
}

TEST(DeckMapContentTest, TheContentsDecksPass) {
  // The same trial for the decks that the content itself holds, against the real tables.
  EXPECT_NO_THROW(pack::PackSet(fs::path(MT_SOURCE_DIR) / "content", "deck_map"));
}

// A storey of bare floor, a house and a row of crates.
class StoreyMapRulesTest : public LandMapRulesTest {
 protected:
  void SetUp() override {
    // Creates the folder first, as the tables written next need it.
    LandMapRulesTest::SetUp();
    Write("ship_in_chip.tsv",
          "key\tid:id\ttype\nfloor\tx\t0\nstairway\tx\t1\ncrates\tx\t2\nhouse\tx\t4\n");
  }

  std::string Storey(const std::string& grid) {
    const std::string source =
        "line width height\n"
        "cell . @ship_in_chip.floor 0\n"
        "cell h @ship_in_chip.house 0\n"
        "cell c @ship_in_chip.crates 0\n"
        "grid\n" +
        grid;
    pack::TableReferences refs(content_);
    try {
      pack::CheckStoreyMap(source, pack::CompileMap(source, "storey.grid", refs), "storey.grid",
                           refs);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(StoreyMapRulesTest, TheCornersStayFloorAndEveryFacilityOpensOntoIt) {
  EXPECT_EQ(Storey(".....\n.hhh.\n.hhh.\n.....\n"), "");  // the house's middle is one house
  // The house at column 0 of the top row takes one of the four corners.
  EXPECT_EQ(Storey("h....\n.....\n.....\n"),
            "storey.grid:6: column 0: a corner is bare floor, where a stairway stands");
  // The house in the middle has crates on all four sides, and crates do not count as floor. The
  // crates above it have no floor beside them either, but the message passes over them, so they
  // are not held to the rule for facilities.
  EXPECT_EQ(Storey(".ccc.\ncchcc\n.ccc.\n"),
            "storey.grid:7: column 2: a facility with no floor beside it for its visitors");
}

// A home port of two levels, the second with three plots, and a harbour of one.
class PortMapRulesTest : public LandMapRulesTest {
 protected:
  void SetUp() override {
    LandMapRulesTest::SetUp();
    // Replaces the city table of the base fixture. The semicolon separates levels: home has map 0
    // with two plots and map 1 with three, while bay has map 2 with one.
    Write("city.tsv",
          "key\tid:id\tmaps:list\tareas:rows\nhome\tx\t0 1\t5 6; 5 6 7\nbay\tx\t2\t8\n");
    // Water, ground, a stairway and a lot, whose building is walked to one cell below its corner.
    Write("wharf_chip.tsv",
          "key\tid:id\ttype\twalk:byte\nsea\tx\t3\t1\nground\tx\t0\t0\nsteps\tx\t1\t0\n");
    // Nine rows give the area numbers 5 to 8 of the city table something to refer to. All of them
    // have the lot, block 0, as their building.
    std::string plots = "key\tid:id\ttype\tdefBlockIndex\n";
    for (int n = 0; n < 9; ++n) plots += "p" + std::to_string(n) + "\tx\t1\t0\n";
    Write("wharf_area.tsv", plots);
    // The arrival cell is an offset from the building's anchor: for a lot at 4, 0 it is 4 + 0, 0 +
    // 1, that is 4, 1.
    Write("wharf_block.tsv", "key\tid:id\tarriveX\tarriveY\nlot\tx\t0\t1\n");
  }

  // The number is the map's own, which must agree with the city and level on the first line:
  // home's level 1 is map 1, so the same text is refused as map 0.
  std::string Port(const std::string& headers, const std::string& grid, int number) {
    const std::string source = headers + "cell . 1 0 0 -1 1\ngrid\n" + grid;
    pack::TableReferences refs(content_);
    try {
      pack::CheckPortMap(source, pack::CompileMap(source, "port.grid", refs), "port.grid", refs,
                         number);
    } catch (const pack::ContentError& error) {
      return error.what();
    }
    return "";
  }
};

// Nine columns is the narrowest port accepted, as 8 or fewer are refused.
constexpr const char* PORT_GRID = ".........\n.........\n.........\n";

TEST_F(PortMapRulesTest, ABreachIsRefusedWithItsLine) {
  struct Case {
    const char* what;
    std::string headers;
    std::string grid;
    int number;
    const char* refusal;  // empty: passes
  };
  // Two anchors, each a column, a row and a plot: plot 0 at 1, 0 and plot 2 at 2, 1. Their arrival
  // cells, 1, 1 and 2, 2, need the grid's third row.
  const std::string anchors = "line 2\nline 1 0 0\nline 2 1 2\n";
  const std::vector<Case> cases = {
      {"a sound port", "line @city.home 1\nline width height\nline 0 0\n" + anchors, PORT_GRID, 1,
       ""},
      {"another level's map", "line @city.home 1\nline width height\nline 0 0\n" + anchors,
       PORT_GRID, 0, "port.grid:1: the city's level 1 is not this map"},
      {"a city that is none", "line 5 0\nline width height\nline 0 0\n" + anchors, PORT_GRID, 0,
       "port.grid:1: the first line is a city and its level"},
      {"a port too narrow", "line @city.home 1\nline width height\nline 0 0\n" + anchors,
       "........\n........\n", 1, "port.grid:2: a port of 8 columns or fewer"},
      {"a port cell off the map", "line @city.home 1\nline width height\nline 9 0\n" + anchors,
       PORT_GRID, 1, "port.grid:3: the port lies off the map"},
      {"a plot the level lacks",
       "line @city.home 1\nline width height\nline 0 0\nline 1\nline 1 0 3\n", PORT_GRID, 1,
       "port.grid:5: plot 3 is none of the level's 3 plots"},
      {"an anchor off the map",
       "line @city.home 1\nline width height\nline 0 0\nline 1\nline 1 5 0\n", PORT_GRID, 1,
       "port.grid:5: an area anchor is a column and row on the map"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Port(c.headers, c.grid, c.number);
    if (*c.refusal == '\0')
      EXPECT_EQ(refusal, "") << c.what;
    else
      EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.what << ": " << refusal;
  }
}

// The home port's second level hides two parts, each opened from the one cell that stands for it.
TEST_F(PortMapRulesTest, EachHiddenPartHasOneCellThatStandsForIt) {
  // The part before the semicolon is empty, so level 0 hides nothing; level 1 hides two parts,
  // which the cells number 0 and 1.
  Write("city.tsv",
        "key\tid:id\tmaps:list\tareas:rows\thides:rows\n"
        "home\tx\t0 1\t5 6; 5 6 7\t; 3 4\nbay\tx\t2\t8\t\n");
  const std::string headers = "line @city.home 1\nline width height\nline 0 0\nline 0\n";
  auto port = [&](const std::string& grid) {
    const std::string source = headers +
                               "cell . 1 0 0 -1 1\ncell a 1 0 0 0 1\ncell A 1 0 0 0 0\n"
                               "cell b 1 0 0 1 1\ncell B 1 0 0 1 0\ncell c 1 0 0 2 0\ngrid\n" +
                               grid;
    pack::TableReferences refs(content_);
    try {
      pack::CheckPortMap(source, pack::CompileMap(source, "port.grid", refs), "port.grid", refs, 1);
    } catch (const pack::ContentError& error) {
      // Wrapped in a string because both returns of the lambda must have the same type.
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(port("..aA..bbB\n.........\n"), "");
  // The B at column 7 is the first to stand for part 1, so the message names the one at column 8.
  EXPECT_EQ(port("..aA..bBB\n.........\n"),
            "port.grid:12: column 8: a second cell that stands for hidden part 1");
  EXPECT_EQ(port("..aA..bbb\n.........\n"),
            "port.grid: hidden part 1 has no cell that stands for it");
  // Part 1 is complete here; the c belongs to part 2, one past the last of the two.
  EXPECT_EQ(port("..aA..bBc\n.........\n"),
            "port.grid:12: column 8: hidden part 2 is none of the level's 2 hidden parts");
}

// Walkers come ashore at the port cell (0, 0) and walk to the cell below a lot at (4, 0).
TEST_F(PortMapRulesTest, EveryBuildingCanBeWalkedToFromThePort) {
  auto port = [&](const std::string& grid) {
    const std::string source =
        "line @city.home 1\nline width height\nline 0 0\nline 1\nline 4 0 0\n"
        "cell . @wharf_chip.ground 0 0 -1 1\ncell ~ @wharf_chip.sea 0 0 -1 1\n"
        "cell h @wharf_chip.ground 3 0 -1 1\ncell S @wharf_chip.steps 2 1 -1 1\n"
        "cell Z @wharf_chip.steps 2 0 -1 1\ngrid\n" +
        grid;
    pack::TableReferences refs(content_);
    try {
      pack::CheckPortMap(source, pack::CompileMap(source, "port.grid", refs), "port.grid", refs, 1);
    } catch (const pack::ContentError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  const std::string unreached =
      "port.grid:5: the arrival cell 4, 1 of lot cannot be walked to from the port cell";
  EXPECT_EQ(port(".........\n.........\n"), "");
  // The water fills column 2 in both rows, so there is no way round it.
  EXPECT_EQ(port("..~......\n..~......\n"), unreached);  // behind the water
  EXPECT_EQ(port("..Shh....\n...hh....\n"), "");         // up the stairway
  // Here the raised ground borders on low ground at both sides, with no steps anywhere.
  EXPECT_EQ(port("...hh....\n...hh....\n"), unreached);  // up a cliff
  EXPECT_EQ(port("..Zhh....\n...hh....\n"), unreached);  // across the stairway
  // With a single row, the arrival cell in row 1 lies below the map; this gives the same refusal
  // as a cell that is walled off.
  EXPECT_EQ(port(".........\n"),
            "port.grid:5: the arrival cell 4, 1 of lot cannot be walked to from the port cell");
}

TEST(PortMapContentTest, TheContentsPortsPass) {
  EXPECT_NO_THROW(pack::PackSet(fs::path(MT_SOURCE_DIR) / "content", "wharf_map"));
}

TEST_F(LandMapRulesTest, AShipsStoreysShareOneSize) {
  // The ship has storeys 0 and 1 and the raft has none, so a ship with an empty list must pass as
  // well.
  Write("ship.tsv", "key\tid:id\tshipInMap:list\nown\tx\t0 1\nraft\tx\t\n");
  pack::TableReferences refs(content_);
  // The sizes are keyed by storey map number. Equal sizes pass; one more row in storey 1 is enough
  // to be refused, and the message names the ship's line in its table, not a grid.
  EXPECT_NO_THROW(pack::CheckStoreys({{0, {7, 4}}, {1, {7, 4}}}, refs));
  try {
    pack::CheckStoreys({{0, {7, 4}}, {1, {7, 5}}}, refs);
    ADD_FAILURE() << "storeys of two sizes pass";
  } catch (const pack::ContentError& error) {
    EXPECT_EQ(std::string(error.what()),
              (content_ / "tables" / "ship.tsv").string() +
                  ":2: storey 1 is not the size of storey 0: the storeys lie over each other");
  }
  // The ship still lists storey 1, but no size is given for it, and that is refused too.
  EXPECT_THROW(pack::CheckStoreys({{0, {7, 4}}}, refs), pack::ContentError);
}

TEST(StoreyContentTest, TheContentsStoreysPass) {
  EXPECT_NO_THROW(pack::PackSet(fs::path(MT_SOURCE_DIR) / "content", "ship_in_map"));
}

}  // namespace
