// The rules of the master tables that the packer enforces: the content passes them, and each
// breach planted into a copy of it is refused with the file, the line and the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/table.h"
#include "tools/pack/table_rules.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

using Tables = std::map<std::string, pack::TableSource>;

// The tests read the real tables under the source tree that MT_SOURCE_DIR names, so an edit to a
// table there can change a result here.
const fs::path TABLES = fs::path(MT_SOURCE_DIR) / "content" / "tables";

// Parses the tables once, on the first call, and hands the same map to every test. It is const, so
// a test that wants to plant a breach has to copy it first; a change therefore cannot leak from
// one test into the next.
const Tables& Content() {
  static const Tables tables = [] {
    Tables out;
    for (const auto& entry : fs::directory_iterator(TABLES)) {
      // Other files in the folder are passed over. The stem of the name becomes the table's key,
      // so enemy.tsv is reached as "enemy".
      if (entry.path().extension() != ".tsv") continue;
      const std::string name = entry.path().stem().string();
      out.emplace(name, pack::ParseTable(pack::ReadFile(entry.path().string()),
                                         entry.path().string(), name));
    }
    return out;
  }();
  return tables;
}

// Finds a column by its full name and returns its index, which is also the index of its cell in a
// row. An unknown name fails the test but does not stop it: the caller goes on with column 0,
// which holds the key.
size_t ColumnOf(const pack::TableSource& table, const std::string& column) {
  for (size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i].name == column) return i;
  ADD_FAILURE() << "no column " << column << " in " << table.name;
  return 0;
}

// Places count from 0. Both lookups use at(), so an unknown table or a place past the end, a
// negative one included, throws instead of reading a stray row. The reference points into the row
// vector and must not be kept across Append or DropFrom.
pack::TableSource::Row& RowOf(Tables& tables, const std::string& table, int place) {
  return tables.at(table).rows.at(static_cast<size_t>(place));
}

// Overwrites the raw text of one cell, written as it would stand in the file, references such as
// @enemy.gull included. The row's key, its line number and the key index stay as they were, so
// Line gives the same answer before and after a Set.
void Set(Tables& tables, const std::string& table, int place, const std::string& column,
         const std::string& value) {
  RowOf(tables, table, place).cells.at(ColumnOf(tables.at(table), column)) = value;
}

// Appends a copy of row `from` under a new key, at a line past the file's end.
int Append(Tables& tables, const std::string& table, int from, const std::string& key) {
  pack::TableSource& source = tables.at(table);
  // A copy, not a reference: push_back below may move the rows, and a reference to the old one
  // would then dangle.
  pack::TableSource::Row row = source.rows.at(static_cast<size_t>(from));
  // The key is kept in two spots, the row's key and its first cell, and both have to change, or
  // the copy would still carry the key of the row it came from.
  row.key = key;
  row.cells[0] = key;
  // One past the last row's line gives the new row a line that no other row has, so a refusal that
  // names it cannot be taken for another's.
  row.line = source.rows.back().line + 1;
  // The size before the push is the place the new row will take: with 30 rows, places 0 to 29, the
  // copy gets place 30. A key that exists already would be pointed at the new row.
  source.keys[key] = static_cast<int>(source.rows.size());
  source.rows.push_back(row);
  return static_cast<int>(source.rows.size()) - 1;
}

// Cuts the table down to its first `place` rows and removes the keys that pointed at the lost
// ones. DropFrom(t, "job", 44) leaves 44 rows, places 0 to 43. The place must not exceed the row
// count, since resize would then add empty rows.
void DropFrom(Tables& tables, const std::string& table, int place) {
  pack::TableSource& source = tables.at(table);
  source.rows.resize(static_cast<size_t>(place));
  // The loop header has no step of its own because erase already returns the next entry; stepping
  // again would skip one.
  for (auto key = source.keys.begin(); key != source.keys.end();)
    key = key->second >= place ? source.keys.erase(key) : std::next(key);
}

// Looks a row up by its key, so a case that uses it still hits its row when others are inserted
// above. A key that is gone from the table throws out_of_range.
int PlaceOf(const Tables& tables, const std::string& table, const std::string& key) {
  return tables.at(table).keys.at(key);
}

std::string Line(const Tables& tables, const std::string& table, int place) {
  return tables.at(table).file + ":" +
         std::to_string(tables.at(table).rows.at(static_cast<size_t>(place)).line) + ": ";
}

// What the check says of `tables`, or "" when they pass.
std::string Refusal(const Tables& tables, bool waiting = false) {
  // Only ContentError counts as a refusal. Any other exception passes through and fails the test,
  // so a crash in a rule is not mistaken for a breach found. One refusal comes back at most, as
  // the first throw ends the check.
  try {
    pack::CheckTableRules(tables, waiting);
  } catch (const pack::ContentError& error) {
    return error.what();
  }
  return "";
}

// Three pirate ships, each a copy of the player's ship with a leader group, a free group to board
// with and a gunner, named by the first land and met by the content's pirate prizes.
Tables WithPirates() {
  // Works on a copy of the content, so the content itself keeps its state for the tests that
  // expect the pirate rule to be broken.
  Tables tables = Content();
  std::string names;
  // The order matters to the test of the pirate ships: brig and frigate come last, and it keeps
  // the last two ships by place.
  for (const char* key : {"sloop", "brig", "frigate"}) {
    const int ship = Append(tables, "ship", 0, key);
    Set(tables, "ship", ship, "groupLeader", "@enemy_group.bart");
    Set(tables, "ship", ship, "groupFree", "100 @enemy_group.shore");
    Set(tables, "ship", ship, "freeNum", "1 2");
    Set(tables, "ship", ship, "cannon", "@char.saltnell");
    // The first name gets no space before it, so the cell reads "@ship.sloop @ship.brig
    // @ship.frigate".
    names += std::string(names.empty() ? "" : " ") + "@ship." + key;
  }
  Set(tables, "land", 0, "pirate", names);
  return tables;
}

// This is the ground for the planted breaches below. If the content itself were refused, its own
// breach could be reported in place of the planted one.
TEST(TableRulesTest, TheContentKeepsEveryRuleThatIsSwitchedOn) {
  EXPECT_EQ(Refusal(Content()), "");
}

// A rule that waits for content is switched off because the content still breaks it; once the
// content is there this fails, and the rule is switched on.
TEST(TableRulesTest, EveryRuleThatWaitsIsStillBrokenByTheContent) {
  for (const pack::TableRule& rule : pack::TableRules()) {
    // An empty waitsFor marks a rule that is in force already, and the test above covers those.
    if (rule.waitsFor.empty()) continue;
    bool broken = false;
    try {
      // The rule is called directly, not through CheckTableRules, so that each waiting rule is
      // tried by itself and an earlier refusal cannot hide a later one.
      rule.check(Content());
    } catch (const pack::ContentError&) {
      broken = true;
    }
    // An EXPECT, not an ASSERT, so one run lists every rule whose content has arrived.
    EXPECT_TRUE(broken) << "the rule \"" << rule.name << "\" waits for " << rule.waitsFor
                        << ", which the content has now: switch it on";
  }
}

// Each case changes a fresh copy of the content and says where the refusal should point. Cases
// that use a bare place depend on the row order of the tables: a row inserted above shifts them
// onto another row. Those that go through PlaceOf depend on the key instead.
TEST(TableRulesTest, APlantedBreachIsRefusedWithItsLineAndReason) {
  struct Case {
    // Used only as the label of a failure; it takes no part in the comparison.
    const char* what;
    std::function<std::string(Tables&)> plant;  // returns the breach's "FILE:LINE: "
    // A fragment of the expected message, not the whole, chosen to tell this rule's refusal from
    // another's on the same line.
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"an upside-down egg range",
       [](Tables& t) {
         // The second pair runs from 10 down to 0; the others stay at 0 0, so just one range is
         // upside down.
         Set(t, "enemy", 1, "egg", "0 0; 10 0; 0 0; 0 0; 0 0; 0 0");
         return Line(t, "enemy", 1);
       },
       "range 10 to 0"},
      {"an egg range past 500",
       [](Tables& t) {
         Set(t, "enemy", 2, "egg", "0 0; 0 0; 0 600; 0 0; 0 0; 0 0");
         return Line(t, "enemy", 2);
       },
       "range 0 to 600"},
      {"five egg pairs",
       [](Tables& t) {
         // The pair 40 500 stays within the limit of 500, which leaves the missing sixth pair as
         // the thing that is wrong.
         Set(t, "enemy", 0, "egg", "0 0; 0 0; 40 500; 0 0; 0 0");
         return Line(t, "enemy", 0);
       },
       "egg holds 5 pairs"},
      {"a grow-up item that lengthens hatching",
       [](Tables& t) {
         // A grow-up item has to carry a negative time, which shortens hatching; a positive 60
         // would lengthen it.
         Set(t, "item", 61, "eggHatchingTime", "60");
         return Line(t, "item", 61);
       },
       "negative eggHatchingTime"},
      {"a grow-up item that is a power-up",
       [](Tables& t) {
         Set(t, "item", 61, "type", "1");
         return Line(t, "item", 61);
       },
       "cannot be a power-up"},
      {"five egg colours",
       [](Tables& t) {
         Set(t, "equip", 3, "eggColor", "0 0 10 0 0");
         return Line(t, "equip", 3);
       },
       "eggColor holds 5 values"},
      {"materials that change no colour",
       [](Tables& t) {
         // The rule asks for at least one row that changes a colour, so every row has to be
         // zeroed; a single one left alone would satisfy it.
         for (int place = 0; place < static_cast<int>(t.at("equip").rows.size()); ++place)
           Set(t, "equip", place, "eggColor", "0 0 0 0 0 0");
         // A breach of the table as a whole has no row to blame, so the refusal names the file
         // alone. "FILE: " does not match "FILE:12: ", so the prefix also proves that no line was
         // given.
         return t.at("equip").file + ": ";
       },
       "no row changes an egg's colours"},
      {"the leader's template named as a speaker",
       [](Tables& t) {
         const int talk = PlaceOf(t, "talk", "bartHello");
         Set(t, "talk", talk, "charIndex", "2 @char.captain");
         return Line(t, "talk", talk);
       },
       "@char.captain is the leader's template"},
      {"jobs ending before 44",
       [](Tables& t) {
         // The table now ends at place 43, one short of the place 44 that the rule needs.
         DropFrom(t, "job", 44);
         return t.at("job").file + ": ";
       },
       "holds 44 rows"},
      {"a job mastered at level 0",
       [](Tables& t) {
         Set(t, "job", 2, "masterLv", "0");
         return Line(t, "job", 2);
       },
       "masterLv below 1"},
      {"a job too quick to act",
       [](Tables& t) {
         Set(t, "job", 3, "actSpeed", "5");
         return Line(t, "job", 3);
       },
       "actSpeed 5 lies outside 0 to 4"},
      {"a rank with no jobs",
       [](Tables& t) {
         // The rows are moved to rank 5 and not dropped, so the row count and the keys stay whole
         // and only rank 6 is left without a row.
         for (auto& row : t.at("job_rank").rows)
           if (row.cells[ColumnOf(t.at("job_rank"), "rank")] == "6")
             row.cells[ColumnOf(t.at("job_rank"), "rank")] = "5";
         return t.at("job_rank").file + ": ";
       },
       "no row of rank 6"},
      {"a skill of cost 6",
       [](Tables& t) {
         Set(t, "skill", 4, "cost", "6");
         return Line(t, "skill", 4);
       },
       "cost 6 lies outside 1 to 5"},
      {"a gap in the monster book",
       [](Tables& t) {
         // The sortIDs have to fill the range from 0 without a hole, so 99 is both out of range
         // and leaves the row's old number empty.
         Set(t, "enemy", 3, "sortID", "99");
         return Line(t, "enemy", 3);
       },
       "sortID 99 is not one of 0 to"},
      {"an evolution loop",
       [](Tables& t) {
         Set(t, "enemy", 1, "evolution", "@snapper");
         // The changed row is at place 1, but the refusal is expected at place 0, where following
         // the evolutions first runs into the loop.
         return Line(t, "enemy", 0);
       },
       "or a loop"},
      {"no friend-battle bonus",
       [](Tables& t) {
         DropFrom(t, "net_bonus", 48);
         return t.at("net_bonus").file + ": ";
       },
       "holds 48 rows"},
      {"the cheer recovery offer of another type",
       [](Tables& t) {
         Set(t, "medal_item", 41, "type", "9");
         return Line(t, "medal_item", 41);
       },
       "place 41 is the offer of type 8"},
      {"a second cheering offer",
       [](Tables& t) {
         // Place 38 takes type 9 ahead of the offer at place 39 that has it already. Rows are read
         // in order, so the untouched row 39 is the one reported as the second.
         Set(t, "medal_item", 38, "type", "9");
         return Line(t, "medal_item", 39);
       },
       "a second offer of type 9"},
      {"a more-fighters offer bought three times",
       [](Tables& t) {
         Set(t, "medal_item", 7, "limitNum", "3");
         return Line(t, "medal_item", 7);
       },
       "limitNum 1"},
      {"a more-fighters tier cheaper than the last",
       [](Tables& t) {
         // Tiers are compared with the one before, so a price of 5 on a later tier is enough to
         // break the rising order.
         const int tier = PlaceOf(t, "medal_item", "m43");
         Set(t, "medal_item", tier, "priceOrg", "5");
         return Line(t, "medal_item", tier);
       },
       "cheaper than the one before"},
      {"a staff in the blade shop",
       [](Tables& t) {
         const int staff = PlaceOf(t, "equip", "driftwand");
         Set(t, "equip", staff, "shopType", "2");
         return Line(t, "equip", staff);
       },
       "this kind is sold by 4"},
      {"a gun shop with nothing to open with",
       [](Tables& t) {
         // Both weapons have to go up to level 2: either of them left at 0 or 1 would still give
         // the gun shop something to open with.
         for (const char* key : {"pistol", "shortbow"})
           Set(t, "equip", PlaceOf(t, "equip", key), "shopLv", "2");
         return t.at("equip").file + ": ";
       },
       "shop type 3 has nothing of shopLv 0 or 1"},
      {"a smithing limit of 1",
       [](Tables& t) {
         Set(t, "equip", 5, "smithLvMax", "1");
         return Line(t, "equip", 5);
       },
       "smithLvMax below 2"},
      {"a cannon that shows a stairway in the shop",
       [](Tables& t) {
         Set(t, "cannon", 1, "battleLSeb", "2");
         return Line(t, "cannon", 1);
       },
       "battleLSeb 2 is no cannon picture"},
      {"a cannon that shows its deck sheet in the shop",
       [](Tables& t) {
         Set(t, "cannon", 1, "battleRSeb", "1");
         return Line(t, "cannon", 1);
       },
       "battleRSeb 1 is no cannon picture"},
      {"a cannon state whose maximum lies below its base",
       [](Tables& t) {
         // In the second row the maximum of 60 lies below the base of 70. The first row, 50 to 80,
         // and the third, 1 to 4, are in order.
         Set(t, "cannon", 2, "state", "50 80 200; 70 60 250; 1 4 900");
         return Line(t, "cannon", 2);
       },
       "maximum lies below its base"},
      {"a net-win prize of another kind",
       [](Tables& t) {
         Set(t, "prize", 105, "script", "1 30");
         return Line(t, "prize", 105);
       },
       "place 105 counts Free battle wins"},
      {"a prize for more jobs than there are",
       [](Tables& t) {
         const int prize = PlaceOf(t, "prize", "jobs20");
         // The first number of a script is what the prize counts, the last is how many: 8 stands
         // for jobs here, and 46 is more than the table holds.
         Set(t, "prize", prize, "script", "8 46");
         return Line(t, "prize", prize);
       },
       "asks for 46 jobs"},
      {"a prize for more monsters than the book holds",
       [](Tables& t) {
         const int prize = PlaceOf(t, "prize", "book5");
         Set(t, "prize", prize, "script", "16 99");
         return Line(t, "prize", prize);
       },
       "asks for 99 monsters"},
      {"a prize for more crew than the last stage of the ship holds",
       [](Tables& t) {
         const int prize = PlaceOf(t, "prize", "crew12");
         // The ship holds 12 at its last stage, so 13 is the smallest number that must be refused.
         Set(t, "prize", prize, "script", "10 13");
         return Line(t, "prize", prize);
       },
       "asks for 13 crew; the ship holds 12"},
      {"a ship with a cannon that does not exist",
       [](Tables& t) {
         Set(t, "ship", 0, "cannonID", "9");
         return Line(t, "ship", 0);
       },
       "cannonID 9 names no cannon"},
      {"a start land that needs power",
       [](Tables& t) {
         Set(t, "land", 0, "needPow", "100");
         return Line(t, "land", 0);
       },
       "needs power 0"},
      {"a port in two lands",
       [](Tables& t) {
         // The refusal lands on the later of the two lands that name the port, since the first
         // mention is still valid when it is read.
         Set(t, "land", 1, "citys", "@city.foghorn @city.blacksail @city.home");
         return Line(t, "land", 1);
       },
       "lies in two lands"},
      {"a survey with no length",
       [](Tables& t) {
         Set(t, "land_area", 2, "length", "0");
         return Line(t, "land_area", 2);
       },
       "length below 1"},
      {"a course with no length",
       [](Tables& t) {
         Set(t, "course", 3, "length", "0");
         return Line(t, "course", 3);
       },
       "length below 1"},
      {"a board narrower than the camera",
       [](Tables& t) {
         // The limit is 7, so 6 tests its edge.
         Set(t, "sugoroku", 0, "guridMax", "6");
         return Line(t, "sugoroku", 0);
       },
       "guridMax below 7"},
      {"events ending before 188",
       [](Tables& t) {
         DropFrom(t, "event", 188);
         return t.at("event").file + ": ";
       },
       "holds 188 rows"},
      {"a weekly bonus kept for later that holds",
       [](Tables& t) {
         Set(t, "weekly_bonus", 16, "script", "5");
         return Line(t, "weekly_bonus", 16);
       },
       "place 16 never holds"},
      {"a course whose enemy list has no group",
       [](Tables& t) {
         Set(t, "course", 2, "battleGroupID", "99");
         return Line(t, "course", 2);
       },
       "battleGroupID 99: no group of that list"},
      {"a fallback list of chance 0",
       [](Tables& t) {
         // A reference to the table that Set is changing. That works because Set replaces cell
         // text and does not move any row.
         const pack::TableSource& groups = t.at("enemy_group");
         for (int place = 0; place < static_cast<int>(groups.rows.size()); ++place)
           if (groups.rows[place].cells[ColumnOf(groups, "upperID")] == "1")
             Set(t, "enemy_group", place, "upperRatio", "0");
         return t.at("enemy_group").file + ": ";
       },
       "list 1, which stands in"},
      {"a group that rises in a third way",
       [](Tables& t) {
         Set(t, "enemy_group", 0, "upperType", "2");
         return Line(t, "enemy_group", 0);
       },
       "upperType 2 lies outside 0 to 1"},
      {"a member that is no monster",
       [](Tables& t) {
         // The second value of a member is its model, as in "0 @enemy.gull 1 1" further down; 99
         // is no place in the monster table.
         Set(t, "enemy_group", 0, "first", "0 99 1 3");
         return Line(t, "enemy_group", 0);
       },
       "member model 99"},
      {"a battle talk with no leader to speak it",
       [](Tables& t) {
         Set(t, "enemy_group", 0, "battleStartTalk", "@talk.bartHello");
         return Line(t, "enemy_group", 0);
       },
       "needs a leader to speak it"},
      {"a boss led by a person who is drawn in a list",
       [](Tables& t) {
         // The group has a person as leader, so putting it in list 2 is enough to break the rule;
         // the leader is left as it is.
         const int bart = PlaceOf(t, "enemy_group", "bart");
         Set(t, "enemy_group", bart, "upperID", "2");
         return Line(t, "enemy_group", bart);
       },
       "a boss led by a person is drawn in list 2"},
      {"a random battle that runs once",
       [](Tables& t) {
         // A oneLimit of 0 means that an event runs once, and 1 that it runs again. The case with
         // event 7 below plants the opposite value.
         Set(t, "search_event", 0, "oneLimit", "0");
         return Line(t, "search_event", 0);
       },
       "runs on every walk"},
      {"a chest event that shows an egg",
       [](Tables& t) {
         const int chest = PlaceOf(t, "search_event", "woodchest");
         Set(t, "search_event", chest, "showObj", "5");
         return Line(t, "search_event", chest);
       },
       "is not what command 1 acts on"},
      {"a course with no goal",
       [](Tables& t) {
         Set(t, "course", 4, "fixEvent", "-");
         return Line(t, "course", 4);
       },
       "a course with no goal"},
      {"a random event that names no event",
       [](Tables& t) {
         Set(t, "course", 0, "randomEvent", "40 99");
         return Line(t, "course", 0);
       },
       "a random event is"},
      {"two cheers of one type set at the start",
       [](Tables& t) {
         // The cheer at place 0 keeps type 1, so the later row is the one refused.
         Set(t, "cheer", 1, "type", "1");
         return Line(t, "cheer", 1);
       },
       "a second cheer of type 1"},
      {"no star-up item",
       [](Tables& t) {
         Set(t, "item", PlaceOf(t, "item", "starfruit"), "allType", "0");
         return t.at("item").file + ": ";
       },
       "no star-up item"},
      {"a knowledge kind with no book",
       [](Tables& t) {
         // Two books teach knowledge of kind 6, and both must lose it; with either one left the
         // kind still has its book.
         Set(t, "item", PlaceOf(t, "item", "greatbook"), "allValue", "0");
         Set(t, "item", PlaceOf(t, "item", "secretnote"), "allValue", "0");
         return t.at("item").file + ": ";
       },
       "no knowledge book of kind 6"},
      {"a change of no amount",
       [](Tables& t) {
         Set(t, "item", 2, "changeScript", "3 0");
         return Line(t, "item", 2);
       },
       "a changeScript row is"},
      {"an empty lot that is a shop",
       [](Tables& t) {
         Set(t, "wharf_block", 0, "type", "1");
         return Line(t, "wharf_block", 0);
       },
       "place 0 is the empty lot"},
      {"a level that needs no experience",
       [](Tables& t) {
         const int tavern = PlaceOf(t, "wharf_block", "tavern");
         // Takes a copy of the cell, because Set below assigns to the same string.
         std::string need =
             RowOf(t, "wharf_block", tavern).cells[ColumnOf(t.at("wharf_block"), "needExp")];
         // Only the first level's need becomes 0 and the rest is kept: "80 | 120" turns into "0|
         // 120". The cell must hold more than one level, since substr throws when there is no bar
         // to find.
         Set(t, "wharf_block", tavern, "needExp", "0" + need.substr(need.find('|')));
         return Line(t, "wharf_block", tavern);
       },
       "needExp of every level is above 0"},
      {"a plot that stands nothing",
       [](Tables& t) {
         Set(t, "wharf_area", 3, "defBlockIndex", "99");
         return Line(t, "wharf_area", 3);
       },
       "defBlockIndex 99 names no building"},
      {"a mission for no monster",
       [](Tables& t) {
         Set(t, "campaign", 1, "target1", "-1");
         return Line(t, "campaign", 1);
       },
       "target1 names no monster"},
      {"a mission whose target is never met",
       [](Tables& t) {
         // The storm eel leads the storm, comes for its hunt and swims with the great beasts after
         // the ebb; all three are sent away.
         Set(t, "enemy_group", PlaceOf(t, "enemy_group", "storm"), "groupLeader", "-");
         // The eel is replaced by a gull and the member is not removed, so the group still holds a
         // valid member and the mission's missing target is the only breach.
         Set(t, "enemy_group", PlaceOf(t, "enemy_group", "eelrun"), "first", "0 @enemy.gull 1 1");
         Set(t, "enemy_group", PlaceOf(t, "enemy_group", "ebbeels"), "first", "0 @enemy.gull 1 1");
         const int eels = PlaceOf(t, "campaign", "eels");
         // The refusal points at the mission, although the rows that were changed are all in
         // enemy_group.
         return Line(t, "campaign", eels);
       },
       "target1 is met in no enemy group"},
      {"a tip place that is a dated notice",
       [](Tables& t) {
         Set(t, "information", 19, "random", "1");
         return Line(t, "information", 19);
       },
       "places 16 and 19 are tips"},
      {"no given name",
       [](Tables& t) {
         // With every name set to type 0 no given name is left for either gender, and the first
         // gender checked, 0, is the one reported.
         for (auto& row : t.at("name").rows) row.cells[ColumnOf(t.at("name"), "type")] = "0";
         return t.at("name").file + ": ";
       },
       "no given name for gender 0"},
      {"a job that sleeps in the galley",
       [](Tables& t) {
         Set(t, "job", 1, "bedRoom", "@ship_in_chip.galley");
         return Line(t, "job", 1);
       },
       "is no house"},
      {"a job's line that makes its hand a man",
       [](Tables& t) {
         // The sentence is plain English but for the word "he"; the rule reads the text of the
         // column explain.en.
         Set(t, "job", 2, "explain.en", "With an axe in hand he deals double damage.");
         return Line(t, "job", 2);
       },
       "says \"he\", but either sex is hired"},
      {"a repeatable event with a condition",
       [](Tables& t) {
         Set(t, "event", 1, "term", "8 5 1");
         return Line(t, "event", 1);
       },
       "an event that runs again has no condition"},
      {"an event called on every visit that runs again",
       [](Tables& t) {
         Set(t, "event", 7, "oneLimit", "1");
         return Line(t, "event", 7);
       },
       "event 7 is called on every visit or tick"},
      {"a step that names no talk",
       [](Tables& t) {
         // The bad step is the second one, yet the reason says "step 0": that number is the step's
         // first value, not its position.
         Set(t, "event", 0, "move", "0 @talk.evOpening; 0 999");
         return Line(t, "event", 0);
       },
       "step 0 names no row of talk"},
      {"a condition that names no event",
       [](Tables& t) {
         Set(t, "event", 0, "term", "0 999");
         return Line(t, "event", 0);
       },
       "condition 0 names no row of event"},
      {"a talk shorter than the pages the code replaces",
       [](Tables& t) {
         // Pages are parted by a double bar, so this text has three, fewer than the code replaces
         // in talk 137.
         Set(t, "talk", 137, "pages", "a||b||c");
         return Line(t, "talk", 137);
       },
       "talk 137 has 3 pages"},
      {"more ship extensions than stages",
       [](Tables& t) {
         Set(t, "treasure", PlaceOf(t, "treasure", "compass"), "getInfo", "1 | 1 | 4");
         // Extensions are added up over the whole table, so the refusal names the file and no
         // single treasure.
         return t.at("treasure").file + ": ";
       },
       "4 ship extensions; the ship has 2"},
      {"fewer enlargements than home levels",
       [](Tables& t) {
         Set(t, "treasure", PlaceOf(t, "treasure", "cornerstone"), "getInfo", "6 | 6 | 7");
         return t.at("treasure").file + ": ";
       },
       "2 home port enlargements"},
      {"a treasure that never grants its reward",
       [](Tables& t) {
         const int tear = PlaceOf(t, "treasure", "mermaidtear");
         Set(t, "treasure", tear, "script", "1 0");
         return Line(t, "treasure", tear);
       },
       "no level grants its reward"},
      {"a job change past level 20",
       [](Tables& t) {
         const int job = PlaceOf(t, "job", "musketeer");
         // Level 21 is one past the highest level allowed, 20; the second condition, 3 4, is left
         // valid.
         Set(t, "job", job, "jobChange", "1 21; 3 4");
         return Line(t, "job", job);
       },
       "a job change is"},
      {"a job that no one can reach",
       [](Tables& t) {
         const int job = PlaceOf(t, "job", "musketeer");
         // A job can be reached through its own change conditions or through the hiring lists of
         // job_rank. Both ways have to be closed before the rule refuses it.
         Set(t, "job", job, "jobChange", "-");
         for (auto& row : t.at("job_rank").rows) {
           std::string& hired = row.cells[ColumnOf(t.at("job_rank"), "job")];
           // The search starts over after each replacement. It ends because the new name does not
           // contain the one sought, so every pass leaves one mention fewer.
           for (size_t at; (at = hired.find("@job.musketeer")) != std::string::npos;)
             hired.replace(at, std::string("@job.musketeer").size(), "@job.deckhand");
         }
         return Line(t, "job", job);
       },
       "a job that no one can reach"},
      {"a dice square of equipment that does not exist",
       [](Tables& t) {
         // The second value is the kind of square. Kind 3 names equipment, and 999 is no row of
         // it.
         Set(t, "sugoroku", 0, "goal", "100 3 999 1");
         return Line(t, "sugoroku", 0);
       },
       "goal: a square of kind 3 names no row of equip"},
      {"a sailor square whose character has no job",
       [](Tables& t) {
         Set(t, "char", PlaceOf(t, "char", "saltnell"), "jobID", "99");
         // The character is what changed, but the board that uses the character is what gets
         // refused.
         return Line(t, "sugoroku", 0);
       },
       "a sailor whose character has no job"},
      {"a job with five parameters",
       [](Tables& t) {
         Set(t, "job", 2, "param", "40 160; 10 40; 8 40; 6 30; 5 25");
         return Line(t, "job", 2);
       },
       "param holds 5 rows; the code reads 6"},
      {"an extra-skill list one short",
       [](Tables& t) {
         std::string flags;
         // Builds "1 1 1 ..." with 43 values, one short of the 44 the code reads; the first value
         // gets no space before it.
         for (int i = 0; i < 43; ++i) flags += i ? " 1" : "1";
         Set(t, "job", 1, "exFlag", flags);
         return Line(t, "job", 1);
       },
       "exFlag holds 43 values; the code reads 44"},
      {"an equipment parameter of one value",
       [](Tables& t) {
         Set(t, "equip", 0, "param", "0 0; 5; 0 0; 0 0; 0 0; 0 0");
         return Line(t, "equip", 0);
       },
       "a row of param holds 1 values; the code reads 6"},
      {"a character with four equipment slots",
       [](Tables& t) {
         Set(t, "char", 1, "equip", "-1 -1 -1 -1");
         return Line(t, "char", 1);
       },
       "equip holds 4 values; the code reads 5"},
      {"a prize for more ports than there are",
       [](Tables& t) {
         const int prize = PlaceOf(t, "prize", "islands8");
         Set(t, "prize", prize, "script", "5 40");
         return Line(t, "prize", prize);
       },
       "asks for 40 ports reached"},
      {"a prize for the defeats of a monster that no group brings",
       [](Tables& t) {
         const int hermit = Append(t, "enemy", 1, "hermit");
         // The copy still has the sortID of row 1. Its own place is the next free number, because
         // the others already fill 0 up to the row before it.
         Set(t, "enemy", hermit, "sortID", std::to_string(hermit));
         // Clearing the evolution keeps the copy from growing into the same form as its model, so
         // the prize is left as the one thing wrong.
         Set(t, "enemy", hermit, "evolution", "-1");
         const int prize = PlaceOf(t, "prize", "gull10");
         Set(t, "prize", prize, "script", "2 @enemy.hermit 10");
         return Line(t, "prize", prize);
       },
       "counts the defeats of hermit, which no enemy group brings"},
      {"a book prize for a monster that cannot be found",
       [](Tables& t) {
         const int hermit = Append(t, "enemy", 1, "hermit");
         Set(t, "enemy", hermit, "sortID", std::to_string(hermit));
         Set(t, "enemy", hermit, "evolution", "-1");
         // Beyond the missing group, the egg ranges are emptied too. Otherwise the copy could
         // still be hatched and the prize would be within reach.
         Set(t, "enemy", hermit, "egg", "0 0; 0 0; 0 0; 0 0; 0 0; 0 0");
         const int prize = PlaceOf(t, "prize", "book5");
         // The place plus one is the number of monsters in the book. With 30 monsters before, the
         // hermit takes place 30 and the prize asks for 31, all of which exist, though only 30
         // could be found.
         Set(t, "prize", prize, "script", "16 " + std::to_string(hermit + 1));
         return Line(t, "prize", prize);
       },
       "can be met, hatched or grown into"},
      {"a talk with no page",
       [](Tables& t) {
         // The text splits into two pages of blanks, and a blank page does not count as one to
         // show.
         Set(t, "talk", 1, "pages", " || ");
         return Line(t, "talk", 1);
       },
       "a talk with no page to show"},
      {"a news item with no headline",
       [](Tables& t) {
         Set(t, "news", 2, "headline", "");
         return Line(t, "news", 2);
       },
       "a news item with no headline"},
      {"an explanation that names a facility of a job with two",
       [](Tables& t) {
         const int job = PlaceOf(t, "job", "deckhand");
         Set(t, "job", job, "goodChips", "@ship_in_chip.drill @ship_in_chip.galley");
         return Line(t, "job", job);
       },
       "needs exactly one facility in goodChips"},
      {"a chest item row of four values",
       [](Tables& t) {
         // The second value of a chest row is its kind. The money row of kind 4 may have four
         // values, while the item row of kind 2 may not.
         Set(t, "course", 1, "getCasket", "60 4 30 80; 50 2 @item.biscuit 2");
         return Line(t, "course", 1);
       },
       "a chest row of kind 2 and 4 values"},
      {"a chest of money whose fewest lies above its most",
       [](Tables& t) {
         // A money row gives the fewest and then the most: here 150 and 60, the wrong way round.
         Set(t, "course", 2, "getCasket", "60 4 150 60");
         return Line(t, "course", 2);
       },
       "fewest lies above its most"},
      {"a chest of a facility that does not exist",
       [](Tables& t) {
         Set(t, "course", 3, "getCasket", "5 3 999");
         return Line(t, "course", 3);
       },
       "a chest holds facility 999"},
      {"a shop with no merchant",
       [](Tables& t) {
         const int blades = PlaceOf(t, "wharf_block", "blades");
         Set(t, "wharf_block", blades, "merchant", "99");
         return Line(t, "wharf_block", blades);
       },
       "merchant 99 names no merchant"},
      {"a course that two plots offer",
       [](Tables& t) {
         const int quay = PlaceOf(t, "wharf_area", "northquay");
         // The plot called board already offers hillpath. This cell also leaves out ashslope,
         // which the next case shows to be a breach of its own, so the doubled course must be
         // found first.
         Set(t, "wharf_area", quay, "course", "@course.sunkenshrine @course.hillpath");
         return Line(t, "wharf_area", quay);
       },
       "hillpath is offered by a second plot, board offers it too"},
      {"a course that no plot offers",
       [](Tables& t) {
         const int quay = PlaceOf(t, "wharf_area", "northquay");
         Set(t, "wharf_area", quay, "course", "@course.sunkenshrine");
         return Line(t, "course", PlaceOf(t, "course", "ashslope"));
       },
       "a course that no plot offers"},
      {"a shop larger than its plot",
       [](Tables& t) {
         const int farm = PlaceOf(t, "wharf_block", "farm");
         // Bars part the levels and semicolons the rows of a grid. Each of the six levels here is
         // two chips in one row, hence a shop of 2 x 1 cells.
         Set(t, "wharf_block", farm, "block",
             "@wharf_chip.farm0 @wharf_chip.farm0 | @wharf_chip.farm0 @wharf_chip.farm0 | "
             "@wharf_chip.farm0 @wharf_chip.farm0 | @wharf_chip.farm1 @wharf_chip.farm1 | "
             "@wharf_chip.farm1 @wharf_chip.farm1 | @wharf_chip.farm1 @wharf_chip.farm1");
         return Line(t, "wharf_block", farm);
       },
       "a shop of 2 x 1 cells"},
      {"a building that grows at a level",
       [](Tables& t) {
         const int hall = PlaceOf(t, "wharf_block", "hall");
         Set(t, "wharf_block", hall, "levels", "2");
         // The first level is a single chip, the second has two rows of one, so the building would
         // outgrow the ground it was given.
         Set(t, "wharf_block", hall, "block",
             "@wharf_chip.hall | @wharf_chip.hall; @wharf_chip.hall");
         return Line(t, "wharf_block", hall);
       },
       "a level whose grid is not the size of the first level's"},
      {"port water that walkers may step on",
       [](Tables& t) {
         const int surf = PlaceOf(t, "wharf_chip", "surf");
         Set(t, "wharf_chip", surf, "walk", "0");
         return Line(t, "wharf_chip", surf);
       },
       "water that walkers may step on"},
      {"a shop room that is no house",
       [](Tables& t) {
         const int galley = PlaceOf(t, "ship_in_chip", "galley");
         Set(t, "ship_in_chip", galley, "bedRoomType", "1");
         return Line(t, "ship_in_chip", galley);
       },
       "bedRoomType 1 on a facility that is no house"},
      {"no weapon shop room",
       [](Tables& t) {
         Set(t, "ship_in_chip", PlaceOf(t, "ship_in_chip", "armoury"), "bedRoomType", "-1");
         return t.at("ship_in_chip").file + ": ";
       },
       "no house of bedRoomType 3"},
      {"a farm whose crop is never full",
       [](Tables& t) {
         const int farm = PlaceOf(t, "ship_in_chip", "kelp");
         Set(t, "ship_in_chip", farm, "harvestTime", "0");
         return Line(t, "ship_in_chip", farm);
       },
       "harvestTime below 1"},
      {"a tree whose visit ends before its crop grows",
       [](Tables& t) {
         const int tree = PlaceOf(t, "ship_in_chip", "orange");
         Set(t, "ship_in_chip", tree, "getKnowTime", "5");
         return Line(t, "ship_in_chip", tree);
       },
       "a visit ends before the crop can grow"},
      {"no prison to be had",
       [](Tables& t) {
         // All three prisons have to be closed off, both as a facility owned from the start and as
         // one to be bought for points.
         for (const char* key : {"brig", "stockade", "ironcells"}) {
           const int prison = PlaceOf(t, "ship_in_chip", key);
           Set(t, "ship_in_chip", prison, "firstGet", "0");
           Set(t, "ship_in_chip", prison, "selkaPoint", "0");
         }
         // This treasure is a further way to a prison, so its reward is changed as well; otherwise
         // the rule would still find one.
         Set(t, "treasure", PlaceOf(t, "treasure", "quarterkeys"), "getInfo", "4 | 4 | 4");
         return t.at("ship_in_chip").file + ": ";
       },
       "no prison (type 14)"},
      {"a build menu with nothing owned to lay down",
       [](Tables& t) {
         for (size_t place = 0; place < t.at("ship_in_chip").rows.size(); ++place)
           Set(t, "ship_in_chip", static_cast<int>(place), "firstGet", "0");
         return t.at("ship_in_chip").file + ": ";
       },
       "0 facilities of the first build category"},
      {"a visit script whose wait has no length",
       [](Tables& t) {
         Set(t, "ship_in_chip", 5, "visitMotion", "0 4 20; 1 4; 2 2");
         return Line(t, "ship_in_chip", 5);
       },
       "visitMotion line 1 is shorter than its command needs"},
      {"a visit script that never ends",
       [](Tables& t) {
         Set(t, "ship_in_chip", 5, "visitMotion", "0 1 3; 1 4 20; 2 3 0");
         return Line(t, "ship_in_chip", 5);
       },
       "visitMotion never reaches an end"},
      {"a visit script that circles without waiting",
       [](Tables& t) {
         Set(t, "ship_in_chip", 6, "visitMotion", "0 0 3 4; 1 11 0 0 0 2 3; 2 3 0; 3 2");
         return Line(t, "ship_in_chip", 6);
       },
       "visitMotion circles through line 0 without a move or a wait"},
      {"an egg square past rank 4",
       [](Tables& t) {
         Set(t, "sugoroku", 1, "common", "5 7 0 5");
         return Line(t, "sugoroku", 1);
       },
       "an egg square's ranks lie from 0 to 4"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that no breach is carried over into the next.
    Tables tables = Content();
    const std::string where = c.plant(tables);
    const std::string refusal = Refusal(tables);
    // rfind with position 0 looks only at the start of the text, so 0 means that the refusal
    // begins with the expected place. When the tables pass, the refusal is empty and this fails as
    // well.
    EXPECT_EQ(refusal.rfind(where, 0), 0u) << c.what << ": " << refusal;
    // The place alone is not enough, as another rule could refuse the same line; the reason shows
    // that the intended one did.
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.what << ": " << refusal;
  }
}

// The rules that wait for content, on the content as it will be.
TEST(TableRulesTest, PirateShipsAreCheckedOnceThereAreThree) {
  const Tables pirates = WithPirates();
  // Runs this one rule by name, since it is not yet among those that CheckTableRules applies to
  // the content. If no rule had the name, nothing would be checked, and the EXPECT_THROW lines
  // below would fail.
  const auto rule = [](const Tables& tables) {
    for (const pack::TableRule& r : pack::TableRules())
      if (r.name == "pirate ships") r.check(tables);
  };
  // The unchanged tables must pass first, or the refusals below would prove nothing about the
  // changes made.
  EXPECT_NO_THROW(rule(pirates));

  // Every pirate but the last two struck from the ships and the lands.
  Tables two = pirates;
  const int ships = static_cast<int>(two.at("ship").rows.size());
  // Place 0 is the player's ship and is left alone. With 4 ships the loop strikes only place 1 and
  // keeps 2 and 3, which are brig and frigate.
  for (int place = 1; place < ships - 2; ++place) Set(two, "ship", place, "groupLeader", "-1");
  // The lands are cleared too and then name just the two ships left, so the breach is their number
  // and not a land that names a ship struck from the list.
  for (size_t place = 0; place < two.at("land").rows.size(); ++place)
    Set(two, "land", static_cast<int>(place), "pirate", "");
  Set(two, "land", 0, "pirate", "@ship.brig @ship.frigate");
  EXPECT_THROW(rule(two), pack::ContentError);

  Tables unarmed = pirates;
  Set(unarmed, "ship", 2, "groupFree", "-");
  try {
    rule(unarmed);
    // Reached only when the rule did not throw; a throw goes straight to the handler below.
    ADD_FAILURE() << "a pirate with no free group passes";
  } catch (const pack::ContentError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(Line(unarmed, "ship", 2), 0), 0u) << error.what();
  }

  Tables stray = pirates;
  // A reference may also be written as a bare place: 0 is the player's ship, which has no leader
  // group.
  Set(stray, "land", 1, "pirate", "0");
  EXPECT_THROW(rule(stray), pack::ContentError) << "the player's ship named as a pirate";
}

TEST(TableRulesTest, TheFacilitiesAreCheckedOnceTheyReachPlace58) {
  const auto rule = [](const Tables& t) {
    for (const pack::TableRule& r : pack::TableRules())
      if (r.name == "facilities by place") r.check(t);
  };
  Tables tables = Content();
  // Grows the table to 59 rows so that the last place is 58. The size is read anew for every key,
  // so each added row gets its own name, and all of them copy row 0.
  while (tables.at("ship_in_chip").rows.size() < 59)
    Append(tables, "ship_in_chip", 0,
           "floor" + std::to_string(tables.at("ship_in_chip").rows.size()));
  // Place 3 has to be of type 0 for the rule to pass, so it is set before the tables are expected
  // to be accepted.
  Set(tables, "ship_in_chip", 3, "type", "0");
  EXPECT_NO_THROW(rule(tables));
  // Type 4 is a house, which may not stand at place 58.
  Set(tables, "ship_in_chip", 58, "type", "4");
  try {
    rule(tables);
    ADD_FAILURE() << "a house at place 58 passes";
  } catch (const pack::ContentError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(Line(tables, "ship_in_chip", 58), 0), 0u);
  }
}

// Talk 775 shows the page of talk 783: a table that reaches 775 reaches 783 too.
TEST(TableRulesTest, TheTalkThatBorrowsAPageNeedsItsLender) {
  Tables tables = Content();
  // Adds rows until the table has the given number, so a second call goes on from where the first
  // stopped.
  auto growTo = [&](size_t rows) {
    while (tables.at("talk").rows.size() < rows) {
      const int talk =
          Append(tables, "talk", 0, "t" + std::to_string(tables.at("talk").rows.size()));
      // Five pages keep the added talks clear of the rules that ask for a minimum of pages at
      // certain places.
      Set(tables, "talk", talk, "pages", "a||b||c||d||e");
    }
  };
  // 780 rows end at place 779: talk 775 is there, talk 783 is not.
  growTo(780);
  EXPECT_NE(Refusal(tables).find("talk 775 shows the page of talk 783"), std::string::npos)
      << Refusal(tables);
  // 784 rows end at place 783, the smallest size that brings in the lender.
  growTo(784);
  EXPECT_EQ(Refusal(tables), "");
}

// Only the seamanship room teaches seamanship (kind 2): without it no job change may ask for it.
TEST(TableRulesTest, AJobChangeAsksOnlyForKnowledgeThatAFacilityTeaches) {
  Tables tables = Content();
  const int job = PlaceOf(tables, "job", "musketeer");
  // Asks for level 8 in knowledge of kind 2. It passes as long as the seamanship room teaches that
  // kind.
  Set(tables, "job", job, "jobChange", "2 8");
  EXPECT_EQ(Refusal(tables), "");
  const int school = PlaceOf(tables, "ship_in_chip", "seamanship");
  Set(tables, "ship_in_chip", school, "getKnow", "");
  const std::string refusal = Refusal(tables);
  // The refusal falls on the job that asks for the knowledge, not on the facility that stopped
  // teaching it.
  EXPECT_EQ(refusal.rfind(Line(tables, "job", job), 0), 0u) << refusal;
  EXPECT_NE(refusal.find("knowledge of kind 2 comes from no facility"), std::string::npos);
}

TEST(TableRulesTest, AnAwakeningModelNeedsItsMarkAndItsPartners) {
  Tables tables = Content();
  const auto rule = [](const Tables& t) {
    for (const pack::TableRule& r : pack::TableRules())
      if (r.name == "awakening") r.check(t);
  };
  // The drift jelly (sortID 2) has two hatchable monsters below it: enough when small, too few
  // for a medium one, which needs three.
  const int jelly = PlaceOf(tables, "enemy", "driftjelly");
  // A rank of 1 makes this an awakening model, and from here on the rule looks at its name and its
  // partners. The steps below each change one thing, and each relies on the state the last one
  // left.
  Set(tables, "enemy", jelly, "evoRank", "1");
  Set(tables, "enemy", jelly, "name", "フワクラゲ改");
  // Size 1 is medium and needs three hatchable monsters below; the jelly has two.
  Set(tables, "enemy", jelly, "size", "1");
  EXPECT_THROW(rule(tables), pack::ContentError);
  Set(tables, "enemy", jelly, "size", "0");
  EXPECT_NO_THROW(rule(tables));
  // The size is still the one that passed, so the missing 改 at the end of the name is all that can
  // be refused now.
  Set(tables, "enemy", jelly, "name", "フワクラゲ");
  EXPECT_THROW(rule(tables), pack::ContentError);
}

// The farm offers a large model only the last forms of lines before it: the king crab has twenty
// hatchable monsters below it but none of them ends a line, and the ash drake has six that do.
TEST(TableRulesTest, ALargeAwakeningModelCountsOnlyTheLastFormsOfLinesBeforeIt) {
  Tables tables = Content();
  // Returns the message of the awakening rule alone, so no other rule's refusal can stand in for
  // it.
  const auto refusal = [](const Tables& t) -> std::string {
    try {
      for (const pack::TableRule& r : pack::TableRules())
        if (r.name == "awakening") r.check(t);
    } catch (const pack::ContentError& e) {
      return e.what();
    }
    return "";
  };
  const int crab = PlaceOf(tables, "enemy", "kingcrab");
  Set(tables, "enemy", crab, "evoRank", "1");
  Set(tables, "enemy", crab, "name", "キングクラブ改");
  const std::string crabRefusal = refusal(tables);
  EXPECT_EQ(crabRefusal.rfind(Line(tables, "enemy", crab), 0), 0u) << crabRefusal;
  // A large model needs five last forms. The crab has twenty hatchable monsters below it, and the
  // count is still 0, since none of them ends its line.
  EXPECT_NE(crabRefusal.find("5 hatchable last forms of lines of a lower sortID; there are 0"),
            std::string::npos)
      << crabRefusal;
  // As a medium model it may take any grown form, of which seven lie below it.
  Set(tables, "enemy", crab, "size", "1");
  EXPECT_EQ(refusal(tables), "");
  Set(tables, "enemy", crab, "size", "2");
  // Back to rank 0, the crab is no awakening model any more, so the check below concerns the drake
  // alone. The mark stays in the crab's name, and the rule accepts that.
  Set(tables, "enemy", crab, "evoRank", "0");
  const int drake = PlaceOf(tables, "enemy", "ashdrake");
  Set(tables, "enemy", drake, "evoRank", "1");
  Set(tables, "enemy", drake, "name", "アッシュドレイク改");
  // Six last forms lie below the drake, one more than the five needed.
  EXPECT_EQ(refusal(tables), "");
}

}  // namespace
