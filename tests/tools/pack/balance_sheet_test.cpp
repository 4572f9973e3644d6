// The balance sheet in the repository is the one that the tables give now, the sheet follows
// what a row says, and the balance test finds the pace that the tables break.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/ids/fleet_rank.h"
#include "tools/pack/balance_sheet.h"
#include "tools/pack/fleet_pace.h"
#include "tools/pack/palette.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

const fs::path SOURCE = fs::path(MT_SOURCE_DIR);

TEST(BalanceSheetTest, TheCheckedInSheetIsWhatTheTablesGiveNow) {
  const std::string made = pack::BalanceSheet(pack::ReadTables(SOURCE / "content"));
  const std::string kept = pack::ReadFile((SOURCE / "docs" / "balance.md").string());
  EXPECT_TRUE(made == kept)
      << "docs/balance.md is stale: rewrite it with `cmake --build build --target balance`";
}

// A course's rank, cost and chest gold and a shop's prices come from their rows.
TEST(BalanceSheetTest, TheSheetFollowsTheRows) {
  auto tables = pack::ReadTables(SOURCE / "content");
  const auto set = [&](const std::string& table, const std::string& key, const std::string& column,
                       const std::string& value) {
    pack::TableSource& source = tables.at(table);
    pack::TableSource::Row& row = source.rows.at(static_cast<size_t>(source.keys.at(key)));
    for (size_t i = 0; i < source.columns.size(); ++i)
      if (source.columns[i].name == column) row.cells.at(i) = value;
  };
  set("course", "hillpath", "costRank", "77");
  set("course", "hillpath", "costValue", "9");
  set("course", "hillpath", "getCasket", "100 4 123 456");
  set("equip", "cutlass", "shopLv", "99");
  set("equip", "cutlass", "shopPrice", "98765");
  const std::string sheet = pack::BalanceSheet(tables);
  EXPECT_NE(sheet.find("| 77 | Hillside path | Murmur Isles | 1 | 9 stamina |"), std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("| 123–456 |\n"), std::string::npos);
  EXPECT_NE(sheet.find("| 99 | 1 | 98765 |"), std::string::npos);
}

// A course that the ebb bares is weighed against the crew after the ebb whose first course's level
// it has reached: the White wastes raised past the Heart of the volcano go to the late crew.
TEST(BalanceSheetTest, ACourseAfterTheEbbGoesToTheCrewOfItsLevel) {
  auto tables = pack::ReadTables(SOURCE / "content");
  const std::string before = pack::BalanceSheet(tables);
  EXPECT_NE(before.find("| White wastes (the land's top) | 245 | The crew after the great ebb |"),
            std::string::npos);
  pack::TableSource& course = tables.at("course");
  pack::TableSource::Row& row = course.rows.at(static_cast<size_t>(course.keys.at("whitewastes")));
  for (size_t i = 0; i < course.columns.size(); ++i)
    if (course.columns[i].name == "lv") row.cells.at(i) = "600";
  const std::string after = pack::BalanceSheet(tables);
  EXPECT_NE(after.find("| White wastes | 600 | A late crew after the ebb |"), std::string::npos);
}

using Tables = std::map<std::string, pack::TableSource>;

size_t ColumnOf(const pack::TableSource& source, const std::string& column) {
  for (size_t i = 0; i < source.columns.size(); ++i)
    if (source.columns[i].name == column) return i;
  ADD_FAILURE() << "no column " << column;
  return 0;
}

// Rewrites a column of every row of a table that `pick` chooses, by what the cell holds.
void Rewrite(
    Tables& tables, const std::string& table, const std::string& column,
    const std::function<std::string(const std::string& key, const std::string& cell)>& to) {
  pack::TableSource& source = tables.at(table);
  const size_t at = ColumnOf(source, column);
  for (pack::TableSource::Row& row : source.rows) row.cells.at(at) = to(row.key, row.cells.at(at));
}

std::string Breaches(const Tables& tables) {
  std::string text;
  for (const std::string& breach : pack::BalanceBreaches(tables)) text += breach + "\n";
  return text;
}

TEST(BalanceTest, TheTablesKeepThePace) {
  EXPECT_EQ(Breaches(pack::ReadTables(SOURCE / "content")), "");
}

// The climb needs what the game's own curve asks at every rank, and follows the stamina it holds.
TEST(BalanceTest, TheClimbFollowsTheGamesCurve) {
  const std::vector<pack::RankStep> steps = pack::FleetPace(pack::ReadTables(SOURCE / "content"));
  ASSERT_FALSE(steps.empty());
  for (const pack::RankStep& step : steps) {
    EXPECT_EQ(step.needed, marrowtide::main::FleetRank::NeededExp(step.rank + 1));
    EXPECT_EQ(step.staminaMax, marrowtide::main::FleetRank::StaminaMax(step.rank, 0));
    EXPECT_LE(step.cost, step.staminaMax) << "rank " << step.rank;
  }
  EXPECT_EQ(steps.front().needed, 600);  // rank 1 to 2: 100 x 2 + 400
  EXPECT_FALSE(steps.front().opens.empty()) << "a new game opens its first courses";
  EXPECT_FALSE(steps.back().opens.empty()) << "the climb ends at the last rank that opens a thing";
}

// A breach planted in a copy of the tables, and the words that must name it.
struct Planted {
  const char* what;
  std::function<void(Tables&)> plant;
  const char* found;
};

// A rewrite of a column that sets the cell of row `key` to `value`.
auto At(const std::string& key, const std::string& value) {
  return [key, value](const std::string& row, const std::string& cell) {
    return row == key ? value : cell;
  };
}

// Each planted case is named by what `find` reports of its tables.
void ExpectFound(const std::vector<Planted>& cases, std::string (*find)(const Tables&)) {
  for (const Planted& c : cases) {
    Tables tables = pack::ReadTables(SOURCE / "content");
    c.plant(tables);
    EXPECT_NE(find(tables).find(c.found), std::string::npos) << c.what << ": found only\n"
                                                             << find(tables);
  }
}

// Each breach, planted in a copy of the tables, is named.
TEST(BalanceTest, PlantedBreachesAreFound) {
  const std::vector<Planted> cases = {
      {"a gap of ranks that open nothing: every course and offer from rank 10 on waits for 30",
       [](Tables& t) {
         const auto later = [](const std::string&, const std::string& cell) {
           const int rank = std::stoi(cell);
           return rank >= 10 && rank < 30 ? std::string("30") : cell;
         };
         Rewrite(t, "course", "costRank", later);
         Rewrite(t, "medal_item", "rankLimit", later);
       },
       "fleet ranks 6 to 30 open nothing new"},
      {"a course that costs more than the rank's stamina",
       [](Tables& t) { Rewrite(t, "course", "costValue", At("hillpath", "11")); },
       "course hillpath costs 11 stamina, more than the 10 that the fleet holds at rank 1"},
      {"a survey area dearer than its land's first rank holds",
       [](Tables& t) { Rewrite(t, "land_area", "useStamina", At("floes", "40")); },
       "survey area floes costs 40 stamina"},
      {"a pirate ship far below its land",
       [](Tables& t) { Rewrite(t, "ship", "enemyLv", At("icefang", "22")); },
       "pirate ship icefang is of level 22, outside the survey levels 40–150 of icewhale"},
      {"no voyage within the stamina that the fleet holds",
       [](Tables& t) {
         const auto dear = [](const std::string&, const std::string&) { return std::string("99"); };
         Rewrite(t, "course", "costValue", dear);
         Rewrite(t, "land_area", "useStamina", dear);
       },
       "fleet rank 1: no open voyage gives experience within its stamina"},
      {"a treasure that asks more medals than play gives",
       [](Tables& t) {
         Rewrite(t, "treasure", "costInfo", At("chalice", "0 4000 | 2 99999 | 0 0"));
       },
       "the treasures ask 99999 medals"},
      {"a fitting whose only treasure level no longer brings it",
       [](Tables& t) { Rewrite(t, "treasure", "getInfo", At("watchlantern", "4 | 4")); },
       "fitting bell (Ship's bell) is in the catalogue but nothing lets a player own one"},
      {"a fitting whose treasure no award or event gives",
       [](Tables& t) { Rewrite(t, "prize", "prize", At("mastered2", "3 2")); },
       "fitting meleeschool (Melee school) is in the catalogue but nothing lets a player own one"},
      {"a job of a later tier in a plainer room than the tier before it",
       [](Tables& t) { Rewrite(t, "job", "bedRoom", At("champion", "@ship_in_chip.bunks")); },
       "a job of tier group 5 sleeps in a room of comfort 20, plainer than the 210 of tier group "
       "4"},
  };
  ExpectFound(cases, Breaches);
}

std::string Walls(const Tables& tables) {
  std::string text;
  for (const std::string& breach : pack::StrengthBreaches(tables)) text += breach + "\n";
  return text;
}

// Every course, fixed battle and pirate raid can be won by the crew that its land leaves a player
// with, and no land's top course is a walkover for it.
TEST(BalanceTest, EveryBattleCanBeWonByItsLandsCrewAndNoTopIsAWalkover) {
  EXPECT_EQ(Walls(pack::ReadTables(SOURCE / "content")), "");
}

// A wall and a walkover, planted in a copy of the tables, are named with their battle and fleet.
TEST(BalanceTest, PlantedWallsAndWalkoversAreFound) {
  const std::vector<Planted> cases = {
      {"the finale's course at the level it once had",
       [](Tables& t) { Rewrite(t, "course", "lv", At("whalegrave", "504")); },
       "Whale graveyard (lv 504) is a wall for The Icewhale Reach's crew"},
      {"a pirate ship far above its crew",
       [](Tables& t) { Rewrite(t, "ship", "enemyLv", At("bartbrig", "150")); },
       "Raid on Bart's brig (lv 150) is a wall for The Foghorn Straits' crew"},
      {"a land's top at its first course's level",
       [](Tables& t) { Rewrite(t, "course", "lv", At("coralthrone", "30")); },
       "Coral throne (lv 30), the land's top, is a walkover for The Amber Atolls' crew"},
  };
  ExpectFound(cases, Walls);
}

}  // namespace
