/*
 * Turns the game's master tables into a Markdown balance sheet and into a list of breaches of the
 * balance limits. ReadTables loads the tables by name; BalanceSheet then lets one function after
 * another append its section to a shared stream, so their order of calls is the order of the
 * sheet. StrengthBreaches checks the same weighed battles and medal counts that the sheet prints,
 * so the two agree by construction. PlacesOf ties courses and survey areas to their lands, the
 * Strength class builds the sides of a battle from averages instead of random draws, and Weigh
 * compares two sides by the blows each needs.
 */
#include "tools/pack/balance_sheet.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "game/ids/fleet_rank.h"
#include "tools/pack/balance_fleets.h"
#include "tools/pack/fittings.h"
#include "tools/pack/fleet_pace.h"
#include "tools/pack/palette.h"
#include "tools/pack/table_rows.h"

namespace marrowtide::pack {

namespace {

namespace fs = std::filesystem;
using Tables = std::map<std::string, TableSource>;

// Kinds of a group member and of a chest's prize, as the tables' comments give them.
constexpr int MEMBER_MONSTER = 0;
constexpr int MEMBER_CHARACTER = 1;
constexpr int CHEST_MONEY = 4;
// The costType of a course that is paid in stamina; FleetRanks prints the cost of every other type
// as supplies.
constexpr int COST_STAMINA = 1;
// The shopLv of goods that no shop lists. It has to be tested before shopLv is used as a level, or
// ShopPrices would print a row for level -1.
constexpr int NOT_SOLD = -1;
constexpr int ITEM_SHOP = 1;
// ShopPrices walks the shop types from ITEM_SHOP to the last of these without a gap: type 1 reads
// the table item, types 2 to 6 read equip by its shopType.
constexpr int FIRST_EQUIPMENT_SHOP = 2, LAST_EQUIPMENT_SHOP = 6;
// A defHide of 0 marks the hidden course, so the code tests for equality with this and not for a
// flag that is set.
constexpr int HIDDEN_UNTIL_EVENT = 0;

// The span of the numbers added so far. Both ends are included, and `any` tells an empty span from
// one that holds only 0.
struct Range {
  int low = 0;
  int high = 0;
  bool any = false;
  // The first value sets both ends. Without that, the starting 0 would stay as the low end: adding
  // 5 and then 9 must give 5 to 9, not 0 to 9.
  void Add(int value) {
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
  // An empty span prints as a dash and a span of one value as that single number, so a table cell
  // is filled in either case.
  std::string Text() const {
    if (!any) return "-";
    return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
  }
};

// What one fight against a group gives: the monsters' experience and the pirates' prize money,
// each member counted at the middle of its numbers.
struct GroupYield {
  // Whole numbers, with any half dropped once at the end of YieldOf.
  int experience = 0;
  int gold = 0;
};

// Walks both member columns of the group. A member is read as kind, row in the table of that kind,
// and then the least and the greatest number of them. Monsters add only experience and characters
// only gold; a row number outside its table adds nothing.
GroupYield YieldOf(const Tables& tables, int group) {
  const Rows groups(tables, "enemy_group");
  const Rows enemy(tables, "enemy");
  const Rows chars(tables, "char");
  GroupYield yield;
  for (const char* column : {"first", "second"}) {
    for (const Values& member : groups.Lists(group, column)) {
      // Kind and row number are the least a member needs. One without a number range counts as a
      // single fighter, which is the 2 in the doubled count below.
      if (member.size() < 2) continue;
      // Twice the middle of [min, max], halved once the whole group is summed.
      const int twice = member.size() >= 4 ? member[2] + member[3] : 2;
      if (member[0] == MEMBER_MONSTER && member[1] >= 0 && member[1] < enemy.Count())
        yield.experience += twice * enemy.Int(member[1], "getExp");
      if (member[0] == MEMBER_CHARACTER && member[1] >= 0 && member[1] < chars.Count())
        yield.gold += twice * chars.Int(member[1], "prizeMoney");
    }
  }
  // Halving here and not at each member keeps the halves. Two members of 1 to 2 fighters at 5
  // experience each add 3 x 5 twice, 30 in all, so 15; halved one by one they would give 7 + 7 =
  // 14.
  yield.experience /= 2;
  yield.gold /= 2;
  return yield;
}

// The groups that an enemy list draws from.
std::vector<int> GroupsOf(const Tables& tables, int list) {
  // The scan takes groups with a `campaign` as well, which Strength::Average leaves out, so the
  // yields printed for a list can rest on more groups than the strength reckoned for it.
  const Rows groups(tables, "enemy_group");
  std::vector<int> out;
  for (int g = 0; g < groups.Count(); ++g)
    if (groups.Int(g, "upperID") == list) out.push_back(g);
  return out;
}

// Experience and gold of one fight in a list, over its groups.
std::pair<Range, Range> ListYield(const Tables& tables, int list) {
  // These span the poorest and the richest group of the list and ignore how often each is drawn. A
  // list without groups leaves both empty, and they print as dashes.
  Range experience, gold;
  for (int g : GroupsOf(tables, list)) {
    const GroupYield yield = YieldOf(tables, g);
    experience.Add(yield.experience);
    gold.Add(yield.gold);
  }
  return {experience, gold};
}

// The land of each port, and of each course by the office that offers it.
struct Places {
  // In all three maps the key is a row number of the city, course or survey area table and the
  // value a row number of the table land.
  std::map<int, int> landOfCity;
  // A course that no city of a land offers has no entry. Callers take a missing entry as "no
  // land", and WeighBattles then measures the course against a fleet of no land.
  std::map<int, int> landOfCourse;
  std::map<int, int> landOfArea;
};

// Links a course to its land in four steps: the land lists its cities, a city lists its plots, and
// a plot lists its courses. The cities' lands must be known before the second loop, which looks
// each city up in the map that the first one fills.
Places PlacesOf(const Tables& tables) {
  const Rows land(tables, "land");
  const Rows city(tables, "city");
  const Rows plots(tables, "wharf_area");
  Places places;
  for (int l = 0; l < land.Count(); ++l) {
    // Assignment lets the last writer win: a city that two lands list goes to the later land, and
    // likewise for areas here and for courses below.
    for (int c : land.List(l, "citys")) places.landOfCity[c] = l;
    for (int a : land.List(l, "area")) places.landOfArea[a] = l;
  }
  for (int c = 0; c < city.Count(); ++c) {
    const auto found = places.landOfCity.find(c);
    // A city that belongs to no land is passed over, so courses offered only there stay without a
    // land.
    if (found == places.landOfCity.end()) continue;
    for (const Values& level : city.Lists(c, "areas"))
      for (int plot : level)
        for (int course : plots.List(plot, "course")) places.landOfCourse[course] = found->second;
  }
  return places;
}

// Works with any of the maps in Places, since each maps to a row of land. A key without an entry
// gives a dash for the table cell.
std::string LandName(const Tables& tables, const std::map<int, int>& lands, int key) {
  const auto found = lands.find(key);
  if (found == lands.end()) return "-";
  return Rows(tables, "land").Cell(found->second, "name.en");
}

// Writes one row for each course, hidden ones too, with the yields of its enemy list and the span
// of money in its chests.
void FleetRanks(const Tables& tables, const Places& places, std::ostringstream& out) {
  const Rows course(tables, "course");
  out << "## Fleet ranks\n\n"
         "What each fleet rank opens: the courses that need it, by their `lv` (which sets the "
         "course's rank and the strength of its enemies), what a voyage costs, the experience "
         "and pirates' gold of one fight of its enemy list, and the gold its chests may hold. "
         "Courses marked \"after the ebb\" stay hidden until a fixed event opens them.\n\n"
         "| Fleet rank | Course | Land | lv | Cost | Experience a fight | Gold a fight | Chest "
         "gold |\n"
         "|---:|---|---|---:|---|---:|---:|---:|\n";
  // Row numbers are sorted in place of the rows, because the cells and the land map are looked up
  // by a course's place in the table.
  std::vector<int> order(static_cast<size_t>(course.Count()));
  for (int i = 0; i < course.Count(); ++i) order[static_cast<size_t>(i)] = i;
  // Orders by the fleet rank needed and then by level. The sort is stable, so courses equal in
  // both keep the table's order and the sheet does not change from one run to the next.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int ra = course.Int(a, "costRank"), rb = course.Int(b, "costRank");
    return ra != rb ? ra < rb : course.Int(a, "lv") < course.Int(b, "lv");
  });
  for (int c : order) {
    Range chest;
    for (const Values& row : course.Lists(c, "getCasket"))
      if (row.size() >= 4 && row[1] == CHEST_MONEY) {
        // Both ends of a money prize go into one span over all the course's prizes: prizes of 10
        // to 20 and 50 to 80 print as 10–80, though nothing between 20 and 50 can drop.
        chest.Add(row[2]);
        chest.Add(row[3]);
      }
    const auto [experience, gold] = ListYield(tables, course.Int(c, "battleGroupID"));
    std::string name = course.Cell(c, "name.en");
    if (course.Int(c, "defHide") == HIDDEN_UNTIL_EVENT) name += " (after the ebb)";
    const bool stamina = course.Int(c, "costType") == COST_STAMINA;
    out << "| " << course.Int(c, "costRank") << " | " << name << " | "
        << LandName(tables, places.landOfCourse, c) << " | " << course.Int(c, "lv") << " | "
        << course.Int(c, "costValue") << (stamina ? " stamina" : " supplies") << " | "
        << experience.Text() << " | " << gold.Text() << " | " << chest.Text() << " |\n";
  }
  out << "\n";
}

// How many groups a call of survey area `key` brings aboard a ship of three teams, as words: the
// area's extra groups, at least one.
std::string CallGroups(const Tables& tables, const std::string& key) {
  // An area is found by its key, not its row number. A missing key, or a row whose enemyAppearNum
  // has fewer than two numbers, ends in the question mark at the bottom.
  const Rows area(tables, "land_area");
  for (int place = 0; place < area.Count(); ++place) {
    if (area.Key(place) != key) continue;
    const Values extra = area.List(place, "enemyAppearNum");
    if (extra.size() < 2) break;
    // Raising both ends to 1 comes before they are compared, so 0 to 1 reads "one group", 0 to 3
    // reads "1 to 3 groups" and 2 to 2 reads "2 groups".
    const int fewest = std::max(extra[0], 1), most = std::max(extra[1], 1);
    if (fewest == most) return most == 1 ? "one group" : std::to_string(most) + " groups";
    return std::to_string(fewest) + " to " + std::to_string(most) + " groups";
  }
  return "?";
}

// The rows come ready from FleetPace; this only formats them and adds the prose. In that prose
// just the values inserted through cellOf and CallGroups follow the tables. Levels, walks and
// ranks written out in the strings are plain text and have to be edited by hand when the tables
// move them.
void FleetClimb(const Tables& tables, std::ostringstream& out) {
  out << "## The climb\n\n"
         "What each fleet rank takes to leave, for a player who never pays: the experience to the "
         "next rank (the game's own curve), the stamina the fleet holds, the open voyage that "
         "gives the most experience for its stamina (counting only its battles' enemies at their "
         "lowest racial level, so at least that much), how many voyages the climb takes, the "
         "stamina they cost and the hours it takes to come back, about the gold they bring, and "
         "what the rank opens. The balance test fails where a run of ranks that open nothing "
         "takes more than "
      << MAX_HOURS_WITHOUT_NEW
      << " hours.\n\n"
         "| Fleet rank | Experience to the next | Stamina | Best voyage | Experience a voyage | "
         "Voyages | Stamina spent | Hours | Gold | Opens |\n"
         "|---:|---:|---:|---|---:|---:|---:|---:|---:|---|\n";
  for (const RankStep& step : FleetPace(tables)) {
    std::string opens;
    for (const std::string& name : step.opens) opens += (opens.empty() ? "" : ", ") + name;
    // The hours are formatted apart because the stream would print a double with a varying number
    // of digits; this gives one decimal in each row.
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.1f", step.hours);
    out << "| " << step.rank << " | " << step.needed << " | " << step.staminaMax << " | "
        << step.voyage << " | " << step.expVoyage << " | " << step.voyages << " | " << step.stamina
        << " | " << hours << " | " << step.gold << " | " << (opens.empty() ? "-" : opens) << " |\n";
  }
  out << "\n"
         "A new fleet's crew is too weak for the surveys that the table names for the first ranks, "
         "and each survey is won only once: the first ten ranks come from the home port's courses, "
         "walked again and again. The captain and two hands of tier F, hired for the medals the "
         "first survey leaves, walk Hillside path (2 stamina; a battle at about every other event "
         "of the walk) to fleet rank 3, some eight walks that bring them to level 4, then Palm "
         "woods (3 stamina) to rank 10, some fifteen walks more, at levels 7, 6 and 6. A rank's "
         "rise fills the stamina again and takes no more than one rank of a walk's experience, "
         "so the climb is about two dozen walks and little waiting. The gold they bring builds a "
         "general store on "
         "the home port's first empty lot, and with the tavern that is the power that the crossing "
         "to the Foghorn Straits asks; the king's first award for the world power, of medals, "
         "comes with it.";
  // The straits' first fights, which that crew meets as it comes.
  const auto cellOf = [&](const char* table, const char* key, const char* column) {
    // Looks up one cell by table, row key and column. Both returns must have the same type for the
    // lambda's return type to be deduced, hence the explicit std::string around the question mark
    // for a missing key.
    const Rows rows(tables, table);
    for (int place = 0; place < rows.Count(); ++place)
      if (rows.Key(place) == key) return rows.Cell(place, column);
    return std::string("?");
  };
  out << " The straits' first fights are set for that crew, the three at levels 7, 6 and 6 and "
         "two new hands of tier F at level 1 in the harbour's first harpoons and jerkins: the "
         "first course, Mist marsh, at level "
      << cellOf("course", "mistmarsh", "lv")
      << " with a marsh bullfrog at its goal, Bart's brig at level "
      << cellOf("ship", "bartbrig", "enemyLv") << ", and the fog bank at level "
      << cellOf("land_area", "fogbank", "enemyLv") << ", where each call brings "
      << CallGroups(tables, "fogbank") << " of list "
      << cellOf("land_area", "fogbank", "enemyListID")
      << " aboard a ship of three teams, the hit points lost kept from call to call. The crews "
         "that the battles below are measured with are those that leave each land, far "
         "stronger. Ranks 11 to 20 rise in even steps of 400 (2,000 to 5,600): the brig and the "
         "fog bank bring that crew to rank 12, and Mist marsh (5 stamina), the first of Foghorn "
         "Harbour's courses, walked again and again with a quarter of an hour between walks, "
         "carries it to rank 20, where the Amber Atolls' courses open, in some eleven walks once "
         "Bart's bounty is eaten as Captain's feasts (a walk lost on the way still gives the "
         "experience of the foes felled). The king's prize for rank 20 builds a second tavern on "
         "the home port's last empty lot, and that is the power that the crossing to the atolls "
         "asks, with the king's award of medals for it; the rest of it buys the feasts that take "
         "the five to the top of their tier. Ranks 23 to 27 rise in even steps of 30,000 (120,000 "
         "to 240,000): the Amber deep, walked again and again, carries the five from rank 21 to "
         "25, where Coral Palace Isle's courses open, in some thirteen walks, and those courses to "
         "26, the rank at which the rival pays his respect. The crossing north to the Icewhale "
         "Reach asks "
      << cellOf("land", "icewhale", "needPow")
      << ", where the king's award of medals for the world power comes next: the shops that "
         "stand in the ports of the first three lands that the fleet has reached, and those that "
         "it builds on their free lots for the crew's gear or that their trade grows a level, "
         "some five shops of level 1 more than the crossing to the atolls asks.\n\n";
}

// For each land, gathers the enemy lists that its courses and survey areas name, then writes a row
// for each list. Hidden courses count here if a city of the land offers them, since defHide isn't
// looked at.
void LandLists(const Tables& tables, const Places& places, std::ostringstream& out) {
  const Rows land(tables, "land");
  const Rows course(tables, "course");
  const Rows area(tables, "land_area");
  out << "## What each land's enemies give\n\n"
         "The enemy lists that each land's courses and survey areas draw from: how many groups a "
         "list holds, and what one fight gives, the monsters' experience and the pirates' prize "
         "money. Survey areas give their enemies' level; bosses are groups of their own.\n\n";
  for (int l = 0; l < land.Count(); ++l) {
    // A set, because several courses and areas may draw from one list; each list is printed once,
    // in rising order of its number.
    std::set<int> lists;
    // Only survey areas add to this span. A land without any prints a dash for its survey level.
    Range levels;
    for (int c = 0; c < course.Count(); ++c) {
      const auto found = places.landOfCourse.find(c);
      if (found != places.landOfCourse.end() && found->second == l)
        lists.insert(course.Int(c, "battleGroupID"));
    }
    for (int a = 0; a < area.Count(); ++a) {
      const auto found = places.landOfArea.find(a);
      if (found == places.landOfArea.end() || found->second != l) continue;
      lists.insert(area.Int(a, "enemyListID"));
      levels.Add(area.Int(a, "enemyLv"));
    }
    out << "### " << land.Cell(l, "name.en") << "\n\n"
        << "Power needed " << land.Int(l, "needPow") << ", " << land.Int(l, "useStamina")
        << " stamina a voyage to a port, survey enemies of level " << levels.Text() << ".\n\n"
        << "| List | Groups | Experience a fight | Gold a fight |\n|---:|---:|---:|---:|\n";
    for (int list : lists) {
      const auto [experience, gold] = ListYield(tables, list);
      out << "| " << list << " | " << GroupsOf(tables, list).size() << " | " << experience.Text()
          << " | " << gold.Text() << " |\n";
    }
    out << "\n";
  }
}

// Writes one table for each shop type from 1 to 6, grouping the goods sold by the shop level at
// which they appear.
void ShopPrices(const Tables& tables, std::ostringstream& out) {
  const Rows item(tables, "item");
  const Rows equip(tables, "equip");
  const Rows block(tables, "wharf_block");
  out << "## Prices by shop level\n\n"
         "What a port shop adds to its goods at each level of its kind (the levels of every shop "
         "of the kind in the ports reached, added up): how many goods join the list and what "
         "they cost.\n\n";
  for (int type = ITEM_SHOP; type <= LAST_EQUIPMENT_SHOP; ++type) {
    // This stands as the heading if no block of this shop type with `type` 1 is found; the first
    // such block in the table replaces it with its name.
    std::string shop = "shop " + std::to_string(type);
    for (int b = 0; b < block.Count(); ++b)
      if (block.Int(b, "shopType") == type && block.Int(b, "type") == 1) {
        shop = block.Cell(b, "name.en");
        break;
      }
    // The shop level maps to the number of goods new at that level and the span of their prices.
    // The map keeps levels in rising order and leaves out levels that add nothing.
    std::map<int, std::pair<int, Range>> levels;
    const auto add = [&](int level, int price) {
      // The first use of a level creates its entry with a count of 0 and an empty span, so no
      // separate set-up is needed.
      std::pair<int, Range>& entry = levels[level];
      ++entry.first;
      entry.second.Add(price);
    };
    if (type == ITEM_SHOP) {
      for (int i = 0; i < item.Count(); ++i)
        if (item.Int(i, "shopLv") != NOT_SOLD) add(item.Int(i, "shopLv"), item.Int(i, "shopPrice"));
    } else if (type >= FIRST_EQUIPMENT_SHOP) {
      for (int e = 0; e < equip.Count(); ++e)
        if (equip.Int(e, "shopType") == type && equip.Int(e, "shopLv") != NOT_SOLD)
          add(equip.Int(e, "shopLv"), equip.Int(e, "shopPrice"));
    }
    out << "### " << shop << "\n\n| Shop level | New goods | Prices |\n|---:|---:|---:|\n";
    for (const auto& [level, entry] : levels)
      out << "| " << level << " | " << entry.first << " | " << entry.second.Text() << " |\n";
    out << "\n";
  }
}

// ---- The strength of the battles ----

// The level from which an enemy's pieces follow its level, and the battles draw extra groups.
constexpr int LIMIT_BREAK_LV = 60;
// From this rank of course Strength::Course calls extra groups even below LIMIT_BREAK_LV; either
// test alone is enough.
constexpr int EXTRA_GROUPS_RANK = 10;
// Caps all the groups of a course battle, the first one included, so at most 24 of them are extra.
constexpr int EXTRA_GROUPS_MAX = 25;
// Above this rank a raid's captain's battle draws groups besides the captain's.
constexpr int CAPTAIN_EXTRA_GROUPS_RANK = 9;
// The level at which a monster reaches the second number of its growth line. Above it
// Strength::Monster changes to another formula.
constexpr int MONSTER_TOP_LV = 99;
// Places in a `param` list of the figures that a fighter keeps. Places 1 and 5 are reckoned along
// with the others and count in the choice of a CLASS_OPT piece, but they don't enter a fighter.
constexpr int PARAM_HP = 0, PARAM_ATK = 2, PARAM_DEF = 3, PARAM_SPD = 4;
// The length of each parameter array. Loops over table lists stop at this or at the list's own
// end, whichever comes first, so short lists leave zeros and long ones can't run past the array.
constexpr int PARAMS = 6;
// The classes of piece that Strength::Hand puts on a hand, one of each; other classes are not worn
// by a measured fleet.
constexpr int CLASS_WEAPON = 0, CLASS_HEAD = 2, CLASS_BODY = 3, CLASS_OPT = 4;
// A weapon's share of its value by the job's affinity to its type: bad, plain, good.
constexpr int AFFINITY_PERCENT[] = {20, 100, 125};
// The least damage a blow deals, on average.
constexpr double BLOW_FLOOR = 4;
// A quest's own experience stops at this level.
constexpr int QUEST_EXP_MAX = 100;
// How often a player plays each course and survey of a land before leaving it.
constexpr int PLAYS = 2;

// One kind of fighter of a side, and how many of it: a monster's size sets the least its blows
// deal by its speed; a person (size -1) deals at least the plain floor.
struct Fighter {
  // The count is a fraction when it stands for an average: a member of 1 to 2 counts as 1.5. The
  // other figures are for one fighter, not for the whole kind.
  double count = 0, hp = 0, atk = 0, def = 0, spd = 0;
  int size = -1;
  double crewExp = 0;  // what felling one gives each hand of the team, towards its level
};

// A side of a battle: its kinds of fighter, and their sums.
struct Side {
  // Equal kinds are not merged. Each sum weighs by count, so two entries of 1 give the same result
  // as one entry of 2.
  std::vector<Fighter> kinds;
  // Appends copies of the other side's kinds with their counts scaled, which is how averages are
  // built: add each group by its weight, then scale by one over the total. The other side must not
  // be this one, since the list that is read would grow while it is walked.
  void Add(const Side& other, double times = 1) {
    for (Fighter f : other.kinds) {
      f.count *= times;
      kinds.push_back(f);
    }
  }
  // Totals a figure over all fighters, count times value. The count itself is the exception: it is
  // multiplied by 1, or a kind of 3 would add 9 fighters.
  double Sum(double Fighter::*field) const {
    double sum = 0;
    for (const Fighter& f : kinds) sum += f.count * (field == &Fighter::count ? 1 : f.*field);
    return sum;
  }
  double Fighters() const { return Sum(&Fighter::count); }
  double Hp() const { return Sum(&Fighter::hp); }
  // The average over fighters, not over kinds: 3 with attack 10 and 1 with attack 50 give 20. An
  // empty side gives 0.
  double Mean(double Fighter::*field) const {
    const double n = Fighters();
    return n > 0 ? Sum(field) / n : 0;
  }
  // The mean blow of this side's fighters on a foe of defence `def` and speed `spd`: 0.6 of the
  // attack above half the defence, at least the floor, and for a monster at least its speed's
  // share, (speed - the foe's / 20) x 1.5 / (3 x size + 3).
  double Blow(double def, double spd) const {
    double sum = 0;
    for (const Fighter& f : kinds) {
      double floor = BLOW_FLOOR;
      // The size sets the divisor and so must not be negative here, which is why -1 can mark a
      // person. At size 0 and speed 40 against a foe of speed 20 this is (40 - 1) x 1.5 / 3 =
      // 19.5.
      if (f.size >= 0) floor = std::max(floor, (f.spd - spd / 20) * 1.5 / (3 * f.size + 3));
      // Attack 50 against defence 40 gives (50 - 20) x 0.6 = 18. Attack 20 gives 0 and is raised
      // to the floor of 4. The floor is applied to each kind before averaging, so weak fighters
      // can't pull a strong one's blow down with negative numbers.
      sum += f.count * std::max((f.atk - def / 2) * 0.6, floor);
    }
    const double n = Fighters();
    // The result is at least BLOW_FLOOR even for an empty side, so Weigh never divides by zero.
    return n > 0 ? sum / n : BLOW_FLOOR;
  }
};

// A battle measured: our side against theirs, and the blows each needs to fell the other's hit
// points.
struct Measure {
  // Copies of both sides, kept so that Strengths can print their hit points, attack and defence
  // next to the odds.
  Side ours, theirs;
  double ourBlows = 0, theirBlows = 0;
  // Above 1 the other side needs more blows than ours. If the other side is empty, ourBlows is 0
  // and the odds come out as 0, not as a sure win.
  double Odds() const { return ourBlows > 0 ? theirBlows / ourBlows : 0; }
};

// Each side's total hit points are divided by the other's mean blow on its average fighter. With
// 300 hit points against our blow of 15 we need 20; with our 600 against their blow of 10 they
// need 60, so the odds are 3. As blows are means, a side's numbers count only through its hit
// points.
Measure Weigh(const Side& ours, const Side& theirs) {
  Measure m{ours, theirs};
  m.ourBlows = theirs.Hp() / ours.Blow(theirs.Mean(&Fighter::def), theirs.Mean(&Fighter::spd));
  m.theirBlows = ours.Hp() / theirs.Blow(ours.Mean(&Fighter::def), ours.Mean(&Fighter::spd));
  return m;
}

// The fighters' figures as the game gives them: a monster's growth lines, a person's job curve
// with its own parameters and pieces, and the crews of the measured fleets.
class Strength {
 public:
  explicit Strength(const Tables& tables)
      : job_(tables, "job"),
        rank_(tables, "job_rank"),
        char_(tables, "char"),
        equip_(tables, "equip"),
        enemy_(tables, "enemy"),
        groups_(tables, "enemy_group"),
        course_(tables, "course"),
        ship_(tables, "ship"),
        events_(tables, "search_event"),
        land_(tables, "land"),
        area_(tables, "land_area") {}

  // Finds a row by key with a scan from the top, so the first of equal keys wins; -1 means that
  // there is none. Callers outside the class use it for lands, courses and jobs as well.
  static int Place(const Rows& rows, const std::string& key) {
    for (int i = 0; i < rows.Count(); ++i)
      if (rows.Key(i) == key) return i;
    return -1;
  }
  const Rows& Courses() const { return course_; }
  const Rows& Ships() const { return ship_; }
  const Rows& Lands() const { return land_; }
  const Rows& Areas() const { return area_; }

  // A hand of a fleet, at the top of its job.
  Side Hand(const FleetHand& hand, const MeasuredFleet& fleet) const {
    // A hand's figures are the sum of what it was hired with, its job's curve at its level, its
    // masteries' bonuses and the best piece of each class. A job that the table lacks gives an
    // empty side, which adds no fighter to the fleet.
    const int job = Place(job_, hand.job);
    if (job < 0) return {};
    const std::vector<Values> curve = job_.Lists(job, "param");
    double p[PARAMS] = {};
    double masteries = hand.mastered;
    // Extra masteries are taken from the jobs of the groups below the hand's own: a job of
    // rankGroup 3 averages the bonuses of groups up to 2. The floor of 0 leaves a job of the
    // lowest group with its own group.
    int masteredGroup = std::max(job_.Int(job, "rankGroup") - 1, 0);
    double hired[PARAMS] = {};
    double hiredMasteries = 0;
    // Stays -1 for the captain and for a hand whose tier and job match no tavern row, and then no
    // hired masteries are added.
    int hiredGroup = -1;
    // A negative tier marks the captain, whose own parameters come from the template in the table
    // char. Other hands take theirs from the first job_rank row that has their tier and lists
    // their job.
    if (hand.tier < 0) {
      const int captain = Place(char_, "captain");
      const Values own = char_.List(captain, "param");
      for (int i = 0; i < PARAMS && i < static_cast<int>(own.size()); ++i) hired[i] = own[i];
    } else {
      for (int r = 0; r < rank_.Count(); ++r) {
        const Values jobs = rank_.List(r, "job");
        if (rank_.Int(r, "rank") != hand.tier ||
            std::find(jobs.begin(), jobs.end(), job) == jobs.end())
          continue;
        const std::vector<Values> range = rank_.Lists(r, "param");
        for (int i = 0; i < PARAMS && i < static_cast<int>(range.size()); ++i)
          hired[i] = (range[i].front() + range[i].back()) / 2.0;
        const Values num = rank_.List(r, "jobMasterNum");
        // The middle of the range, so it may be a fraction: 1 to 4 masteries count as 2.5 times
        // the mean bonus.
        hiredMasteries = num.empty() ? 0 : (num.front() + num.back()) / 2.0;
        hiredGroup = rank_.Int(r, "jobRankGroup");
        break;
      }
    }
    // At least 1, because it is the divisor in the next step.
    const double master = std::max(job_.Int(job, "masterLv"), 1);
    // The share of the job's curve that the level has covered. It stops at 1, so levels above
    // masterLv add nothing to a hand; Person has no such stop.
    const double at = std::min(hand.lv, static_cast<int>(master)) / master;
    for (int i = 0; i < PARAMS; ++i) {
      const double p0 = i < static_cast<int>(curve.size()) ? curve[i].front() : 0;
      const double p1 = i < static_cast<int>(curve.size()) ? curve[i].back() : 0;
      // An example: hired with 10, a curve from 20 to 50, level 15 of 20 and 2 masteries with a
      // mean bonus of 1.5 give 10 + 20 + 30 x 0.75 + 3 = 55.5.
      p[i] = hired[i] + p0 + (p1 - p0) * at + masteries * Bonus(masteredGroup, i) +
             (hiredGroup < 0 ? 0 : hiredMasteries * Bonus(hiredGroup, i));
    }
    const Values weight = job_.List(job, "weight");
    const Values affinity = job_.List(job, "weaponAffinity");
    // Dresses the hand class by class. The classes don't compete for a common weight allowance, so
    // the best piece of each can be picked on its own.
    for (int type : {CLASS_WEAPON, CLASS_HEAD, CLASS_BODY, CLASS_OPT}) {
      int best = -1;
      double bestScore = 0;
      for (int e = 0; e < equip_.Count(); ++e) {
        // Only pieces that some shop sells at or below the fleet's shop level can be worn; a
        // negative shopType or shopLv rules a piece out.
        const int lv = equip_.Int(e, "shopLv");
        if (equip_.Int(e, "class") != type || equip_.Int(e, "shopType") < 0 || lv < 0 ||
            lv > fleet.shopLv)
          continue;
        // The job's weight list holds the limit for weapons first and the one for all other pieces
        // second. If the list is too short for that place, no limit applies.
        const size_t heavy = type == CLASS_WEAPON ? 0 : 1;
        if (weight.size() > heavy && equip_.Int(e, "weight") > weight[heavy]) continue;
        const auto value = [&](int i) { return Piece(e, i, fleet.forged, affinity); };
        // Weapons are compared by attack alone, CLASS_OPT pieces by the plain sum of all six
        // parameters, head and body pieces by defence plus speed. Values are taken as forged and
        // after affinity, so a strong weapon that the job handles badly can lose to a lesser one.
        const double score = type == CLASS_WEAPON ? value(PARAM_ATK)
                             : type == CLASS_OPT
                                 ? value(0) + value(1) + value(2) + value(3) + value(4) + value(5)
                                 : value(PARAM_DEF) + value(PARAM_SPD);
        // The first candidate is taken whatever its score, even 0 or less. After that only a
        // higher score replaces it, so on a tie the earlier row in the table stays.
        if (best < 0 || score > bestScore) {
          best = e;
          bestScore = score;
        }
      }
      // All six parameters of the chosen piece are added, not just those it was judged by. With no
      // candidate `best` is -1 and the loop does not run.
      for (int i = 0; best >= 0 && i < PARAMS; ++i) p[i] += Piece(best, i, fleet.forged, affinity);
    }
    return One(p, -1);
  }

  // The fleet's quest teams, which set out on the courses together, or with `all` every team,
  // as the teams of a survey or a raid come in one after the other.
  Side Fleet(const MeasuredFleet& fleet, bool all) const {
    Side side;
    int teams = 0;
    for (const std::vector<FleetHand>& team : fleet.teams) {
      // Teams count in the order of the fleet's list, and at least one sets out: with questTeams 2
      // the third team ends the loop. With `all` the counter isn't touched.
      if (!all && teams++ >= std::max(fleet.questTeams, 1)) break;
      for (const FleetHand& hand : team) side.Add(Hand(hand, fleet));
    }
    return side;
  }

  // How many hands `hand` leads in a team: one more than the middle of the leader levels that
  // its template or its tavern row gives.
  int Leads(const FleetHand& hand) const {
    Values range;
    if (hand.tier < 0) {
      range = char_.List(Place(char_, "captain"), "defReaderLv");
    } else {
      const int job = Place(job_, hand.job);
      // The search ends at the first matching row that has leader levels; a matching row with an
      // empty list lets it go on.
      for (int r = 0; r < rank_.Count() && range.empty(); ++r) {
        const Values jobs = rank_.List(r, "job");
        if (rank_.Int(r, "rank") == hand.tier &&
            std::find(jobs.begin(), jobs.end(), job) != jobs.end())
          range = rank_.List(r, "reader");
      }
    }
    // Whole-number division drops a half before the 1 is added: levels 1 to 2 give 3 / 2 = 1, so
    // the hand leads 2. Without any levels it gives 1, a team of the leader alone.
    return range.empty() ? 1 : (range.front() + range.back()) / 2 + 1;
  }

  // The experience that `hand`'s level takes on its job's curve, as the game reckons it.
  long long LevelExp(const FleetHand& hand) const {
    const int job = Place(job_, hand.job);
    if (job < 0) return 0;
    const long long master = job_.Int(job, "masterLv");
    const long long lv = std::min<long long>(hand.lv, master);
    // The total from nothing up to the level, growing with its square: masterLv 20 and level 10
    // give 120 x 1500 / 100 = 1800. The products are 64-bit so that high levels don't overflow an
    // int.
    return (master + 100) * (lv * lv * 150 / 10) / 100;
  }

  // One group at level `lv`, its members counted at the middle of their numbers.
  Side Group(int group, int lv) const {
    Side side;
    // A group number outside the table, such as the -1 of a course without a fixed battle, gives
    // an empty side.
    if (group < 0 || group >= groups_.Count()) return side;
    for (const char* column : {"first", "second"}) {
      for (const Values& member : groups_.Lists(group, column)) {
        if (member.size() < 2) continue;
        const double count = member.size() >= 4 ? (member[2] + member[3]) / 2.0 : 1;
        // Any kind other than 0 is taken as a person here, while YieldOf tests for both kinds by
        // number. A model that its table lacks gives an empty side and so adds nothing.
        side.Add(member[0] == 0 ? Monster(member[1], lv) : Person(member[1], lv), count);
      }
    }
    return side;
  }

  // The group that list `list` draws on average, by the groups' weights (hunts left out).
  Side Average(int list, int lv) const {
    Side side;
    double weights = 0;
    for (int g = 0; g < groups_.Count(); ++g) {
      if (groups_.Int(g, "upperID") != list || groups_.Int(g, "campaign") >= 0) continue;
      // One more than upperRatio, so a group with ratio 0 still has weight. Ratios 0 and 2 give
      // weights 1 and 3: with 4 fighters in the first group and 2 in the second, the average is 4
      // x 1/4 + 2 x 3/4 = 2.5 fighters.
      const double w = groups_.Int(g, "upperRatio") + 1;
      side.Add(Group(g, lv), w);
      weights += w;
    }
    Side out;
    if (weights > 0) out.Add(side, 1 / weights);
    return out;
  }

  // A battle of course `c`: its own list's groups, or the group of its first fixed battle and
  // the extra groups of that group's list, as many as the course's level and rank call.
  Side Course(int c, bool boss) const {
    const int lv = course_.Int(c, "lv");
    const int rank = main::CourseRanks::Of(lv);
    // The number of groups in one battle. At level 120 and rank 34 it is the greater of 3 x 2 = 6
    // and 120 / 50 + 1 = 3, so 6. Divisions are whole, so the count rises in steps. Below both
    // thresholds it is 1.
    const int n = lv >= LIMIT_BREAK_LV || rank >= EXTRA_GROUPS_RANK
                      ? std::min(std::max((rank / 10) * 2, lv / 50 + 1), EXTRA_GROUPS_MAX)
                      : 1;
    int list = course_.Int(c, "battleGroupID");
    Side side;
    if (boss) {
      const int group = BossGroup(c);
      if (group < 0) return side;
      side.Add(Group(group, lv));
      // A fixed battle's extra groups come from the list that its own group belongs to; if that
      // group has none, they come from the course's list.
      if (groups_.Int(group, "upperID") >= 0) list = groups_.Int(group, "upperID");
    } else {
      side.Add(Average(list, lv));
    }
    // The first group is in already, so this adds the rest. When n is 1 the kinds are added with a
    // count of 0, which changes no sum or mean.
    side.Add(Average(list, lv), n - 1);
    return side;
  }

  // A raid on pirate ship `s`: its boarding groups, as many as it sends on average, and its
  // captain's group.
  Side Raid(int s) const {
    const int lv = ship_.Int(s, "enemyLv");
    const Values num = ship_.List(s, "freeNum");
    // The middle of freeNum is how many groups board in all, and the weights below share that
    // number out. From 2 to 4 gives 3; weights 1 and 3 then bring the first group 0.75 times and
    // the second 2.25 times.
    const double boarders = num.empty() ? 0 : (num.front() + num.back()) / 2.0;
    Side side, average;
    double weights = 0;
    for (const Values& row : ship_.Lists(s, "groupFree")) {
      if (row.size() < 2) continue;
      average.Add(Group(row[1], lv), row[0]);
      weights += row[0];
    }
    if (weights > 0) side.Add(average, boarders / weights);
    // The captain's group joins once and whole, even when the ship has no boarding groups.
    side.Add(Group(ship_.Int(s, "groupLeader"), lv));
    return side;
  }

  // What one play of course `c` gives each hand of the team that sets out on it: the quest's own
  // experience, its level up to 100, and what its battles' fallen give, the events drawn between
  // the plain battles in runs as its table says and its fixed battle besides.
  double CoursePlayExp(int c) const {
    const Values num = course_.List(c, "eventNum");
    const Values run = course_.List(c, "eventInterval");
    const double events = num.empty() ? 0 : (num.front() + num.back()) / 2.0;
    // A run is the stretch of random events before a plain battle. At least 1, so that the share
    // of battles below can't exceed half of the events.
    const double runs = run.empty() ? 1 : std::max((run.front() + run.back()) / 2.0, 1.0);
    // Each run and the battle after it take runs + 1 events: 12 events in runs of 2 make 12 / 3 =
    // 4 battles, and a fixed battle makes it 5.
    const double battles = events / (runs + 1) + (BossGroup(c) >= 0 ? 1 : 0);
    // The fixed battle is counted at the yield of a plain one. At level 30 with 40 experience a
    // battle, 5 battles give 30 + 5 x 40 = 230.
    return std::min(course_.Int(c, "lv"), QUEST_EXP_MAX) +
           battles * Course(c, false).Sum(&Fighter::crewExp);
  }

  // About the gold that one play of course `c` brings: the pirates' prize money of its battles,
  // at the middle of its list's, and the money of the chests that its random events draw, each
  // chest at the share of money among its prizes.
  double CoursePlayGold(const Tables& tables, int c) const {
    const Values num = course_.List(c, "eventNum");
    const Values run = course_.List(c, "eventInterval");
    const double events = num.empty() ? 0 : (num.front() + num.back()) / 2.0;
    const double runs = run.empty() ? 1 : std::max((run.front() + run.back()) / 2.0, 1.0);
    // The same split of events as in CoursePlayExp; the two have to change together, or experience
    // and gold would rest on different numbers of battles.
    const double battles = events / (runs + 1) + (BossGroup(c) >= 0 ? 1 : 0);
    double weights = 0, chests = 0;
    for (const Values& row : course_.Lists(c, "randomEvent")) {
      // Rows without an event are left out of the weights too, so the share of chests is among the
      // events that can happen.
      if (row.size() < 2 || row[1] < 0) continue;
      weights += row[0];
      for (const Values& step : events_.Lists(row[1], "script"))
        if (!step.empty() && step[0] == SCRIPT_CHEST) chests += row[0];
    }
    // Weights of all prizes, and the money weighted by the middle of its range. Prizes that aren't
    // money add only to the first, which lowers the average gold of a chest.
    double prizes = 0, money = 0;
    for (const Values& row : course_.Lists(c, "getCasket")) {
      if (row.empty()) continue;
      prizes += row[0];
      if (row.size() >= 4 && row[1] == CHEST_MONEY) money += row[0] * (row[2] + row[3]) / 2.0;
    }
    const auto [experience, gold] = ListYield(tables, course_.Int(c, "battleGroupID"));
    const double fight = gold.any ? (gold.low + gold.high) / 2.0 : 0;
    // Say 12 events in runs of 2, so 8 are random. With chests at 1 of a weight of 4 that is 2
    // chests; with money at 1 of 2 prizes, 100 to 200 gold, each is worth 75, so 150 in all. The
    // test for both weights keeps a course without events or prizes from dividing by zero.
    return battles * fight + (weights > 0 && prizes > 0
                                  ? events * runs / (runs + 1) * chests / weights * money / prizes
                                  : 0);
  }

  // What one survey of area `a` gives each hand aboard: its enemies' level up to 100 and what
  // its boss's group gives.
  double SurveyPlayExp(int a) const {
    // Only the boss's group is counted, so the crews that board during the survey give nothing in
    // this figure, which is therefore a low one.
    const int lv = area_.Int(a, "enemyLv");
    return std::min(lv, QUEST_EXP_MAX) +
           Group(area_.Int(a, "bossGroup"), lv).Sum(&Fighter::crewExp);
  }

  // The captain's battle of a raid on pirate ship `s`, after its deck: the captain's group and,
  // from the level that breaks the limit or above the rank that calls them, groups drawn from
  // its boarding groups up to two a tenth of the rank, with its gunners (none left a side).
  Side CaptainsBattle(int s) const {
    const int lv = ship_.Int(s, "enemyLv");
    const int rank = main::CourseRanks::Of(lv);
    Side side = Group(ship_.Int(s, "groupLeader"), lv);
    const std::vector<Values> free = ship_.Lists(s, "groupFree");
    // Unlike Raid, the boarding groups are averaged evenly here, with their weights left aside,
    // and without any such group the captain fights with only his own and the gunners.
    if (!free.empty() && (lv >= LIMIT_BREAK_LV || rank > CAPTAIN_EXTRA_GROUPS_RANK)) {
      Side pool;
      double groups = 0;
      for (const Values& row : free) {
        if (row.size() < 2) continue;
        pool.Add(Group(row[1], lv));
        ++groups;
      }
      // The captain's own group takes one of the two groups for each full ten ranks: rank 30 gives
      // 3 x 2 - 1 = 5 extra. A level past the limit with a rank below 10 would give -1, which is
      // raised to 0.
      const double extra = std::max(rank / 10 * 2 - 1, 0);
      if (groups > 0) side.Add(pool, extra / groups);
    }
    for (int gunner : ship_.List(s, "cannon")) side.Add(Person(gunner, lv));
    return side;
  }

  // The group of the first fixed event of course `c` that fights one, or -1.
  int BossGroup(int c) const {
    // Follows each fixed event to its script; the event's row number is the last entry of the row.
    // The first battle step found decides, so later fixed battles of the course are not weighed.
    for (const Values& row : course_.Lists(c, "fixEvent")) {
      if (row.size() < 2) continue;
      for (const Values& step : events_.Lists(row.back(), "script"))
        if (step.size() >= 2 && step[0] == SCRIPT_GROUP_BATTLE) return step[1];
    }
    return -1;
  }

 private:
  // The first number of a script step tells its kind. For this one the second number is the group
  // that is fought.
  static constexpr int SCRIPT_GROUP_BATTLE = 4;
  static constexpr int SCRIPT_CHEST = 1;

  // The mean master bonus of parameter `i` over the jobs of groups up to `group`.
  double Bonus(int group, int i) const {
    double sum = 0;
    int jobs = 0;
    for (int j = 0; j < job_.Count(); ++j) {
      // Takes in every job from the lowest group up to this one, so a higher group widens the pool
      // that the mean is taken over.
      if (job_.Int(j, "rankGroup") > group) continue;
      const Values bonus = job_.List(j, "masterBonus");
      // A job with a shorter bonus list counts as 0 but still counts as a job, so it lowers the
      // mean: bonuses of 3, 3 and none give 2.
      sum += i < static_cast<int>(bonus.size()) ? bonus[static_cast<size_t>(i)] : 0;
      ++jobs;
    }
    return jobs == 0 ? 0 : sum / jobs;
  }

  // Parameter `i` of piece `e` forged to `lv`, weighed by the wearer's weapon affinity.
  double Piece(int e, int i, int lv, const Values& affinity) const {
    const std::vector<Values> rows = equip_.Lists(e, "param");
    if (i >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(i)].size() < 2) return 0;
    const int p0 = rows[static_cast<size_t>(i)][0], p1 = rows[static_cast<size_t>(i)][1];
    const int top = equip_.Int(e, "smithLvMax");
    // Forging stops at the piece's own top level, so a fleet's single `forged` number fits pieces
    // with different tops.
    const int at = std::min(lv, top);
    // Forge level 1 gives the first number and the top level the second: from 10 to 28 over 10
    // levels, level 4 gives 10 + 18 x 3 / 9 = 16. A piece with a top of 1 or less takes the first
    // number, which also avoids dividing by zero.
    const double value = top <= 1 ? p0 : p0 + (p1 - p0) * (at - 1.0) / (top - 1.0);
    if (equip_.Int(e, "class") != CLASS_WEAPON) return value;
    const int type = equip_.Int(e, "type");
    // Affinity applies to weapons only and scales all their parameters. The value is held within 0
    // to 2 to fit the percent table, and a weapon type that the job doesn't list counts as plain:
    // a 16 becomes 20 with good affinity and 3.2 with bad.
    const int a = type >= 0 && type < static_cast<int>(affinity.size())
                      ? std::clamp(affinity[static_cast<size_t>(type)], 0, 2)
                      : 1;
    return value * AFFINITY_PERCENT[a] / 100.0;
  }

  // Reads each parameter off a line that starts at the first number at level 0. A model outside
  // the table gives no fighter, and a missing parameter gives 0, which One raises to 1.
  Side Monster(int model, int lv) const {
    if (model < 0 || model >= enemy_.Count()) return {};
    const std::vector<Values> rows = enemy_.Lists(model, "param");
    const auto at = [&](int i) {
      if (i >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(i)].size() < 2) return 0.0;
      const double base = rows[static_cast<size_t>(i)][0], limit = rows[static_cast<size_t>(i)][1];
      // With the numbers 3 and 300, level 33 gives 3 + 297 x 33 / 99 = 102 and level 99 gives 300.
      // Above that the growth is a share of the second number alone: level 333 gives 300 + 300 =
      // 600.
      return lv <= MONSTER_TOP_LV ? base + (limit - base) * lv / MONSTER_TOP_LV
                                  : limit + 3.0 * lv * limit / 999;
    };
    double p[PARAMS] = {};
    for (int i = 0; i < PARAMS; ++i) p[i] = at(i);
    return One(p, enemy_.Int(model, "size"), enemy_.Int(model, "getExp"));
  }

  // Builds an enemy of the table char: its own parameters, its job's curve, and the pieces its row
  // names. It differs from Hand in that the equipment is fixed and no masteries are added.
  Side Person(int model, int lv) const {
    if (model < 0 || model >= char_.Count()) return {};
    const int job = char_.Int(model, "jobID");
    const int exp = job_.Int(job, "getExp");
    const std::vector<Values> curve = job_.Lists(job, "param");
    const Values own = char_.List(model, "param");
    const Values affinity = job_.List(job, "weaponAffinity");
    const int master = std::max(job_.Int(job, "masterLv"), 1);
    double p[PARAMS] = {};
    for (int i = 0; i < PARAMS; ++i) {
      const double p0 = i < static_cast<int>(curve.size()) ? curve[static_cast<size_t>(i)][0] : 0;
      const double p1 = i < static_cast<int>(curve.size()) ? curve[static_cast<size_t>(i)][1] : 0;
      // The level isn't held at masterLv, so a person above it keeps growing along the same line:
      // twice the level of mastery adds twice the curve's rise.
      p[i] = (i < static_cast<int>(own.size()) ? own[static_cast<size_t>(i)] : 0) + p0 +
             (p1 - p0) * lv / master;
    }
    for (int e : char_.List(model, "equip")) {
      if (e < 0 || e >= equip_.Count()) continue;
      // At least 1, because std::clamp below needs its upper bound not to be under its lower one.
      const int top = std::max(equip_.Int(e, "smithLvMax"), 1);
      // Below LIMIT_BREAK_LV the pieces stay at forge level 1. From there the share of the level
      // grows in steps of 50: level 60 gives 60 x 55 / 100 = 33 and level 100 gives 100 x 60 / 100
      // = 60, each held to the piece's top.
      const int grown =
          lv >= LIMIT_BREAK_LV ? std::clamp(lv * (lv / 50 * 5 + 50) / 100, 1, top) : 1;
      for (int i = 0; i < PARAMS; ++i) p[i] += Piece(e, i, grown, affinity);
    }
    return One(p, -1, exp);
  }

  // One fighter; felling it gives a team's hands its model's experience over 50, at least 5.
  static Side One(const double* p, int size, int modelExp = 0) {
    Side side;
    // Each figure is at least 1, so that a fighter always has hit points to take. Experience is
    // divided as a whole number before its own floor: 400 gives 8, while 120 gives 2 and so counts
    // as 5. Our own hands pass no experience, and theirs is not read.
    side.kinds.push_back(Fighter{1, std::max(p[PARAM_HP], 1.0), std::max(p[PARAM_ATK], 1.0),
                                 std::max(p[PARAM_DEF], 1.0), std::max(p[PARAM_SPD], 1.0), size,
                                 std::max(modelExp / 50, 5) * 1.0});
    return side;
  }

  Rows job_, rank_, char_, equip_, enemy_, groups_, course_, ship_, events_, land_, area_;
};

// One battle of the sheet: what it is, the fleet rank that opens it, and its measure.
struct Weighed {
  int rank = 0;
  std::string battle;
  int lv = 0;
  // A place in MeasuredFleets(), not a key, so it holds only as long as that list keeps its order.
  size_t fleet = 0;
  // Marks the course that the fleet names as its top. Only these battles are held to MAX_TOP_ODDS
  // as well as to MIN_ODDS.
  bool top = false;
  Measure measure;
};

// The fleet that a course of land `land` is measured against. A course after the ebb (`land` -1)
// of level `lv` goes to the last of the fleets of no land whose first course is not above it.
size_t FleetOf(const Strength& s, int land, int lv = 0) {
  const std::vector<MeasuredFleet>& fleets = MeasuredFleets();
  // The size of the list stands for "none found yet", since every smaller number is a real place.
  size_t after = fleets.size();
  for (size_t f = 0; f < fleets.size(); ++f) {
    const int place = Strength::Place(s.Lands(), fleets[f].land);
    if (land >= 0 && place == land) return f;
    // Fleets that belong to another land are passed over; those whose land isn't in the table are
    // the fleets of no land.
    if (place >= 0) continue;
    const int first = Strength::Place(s.Courses(), fleets[f].first);
    // The first fleet of no land is taken whatever its level, so a course below them all still
    // finds one. Later ones replace it if their first course is low enough: with first courses at
    // 60, 80 and 100, level 85 gets the second and level 50 the first. This relies on the list
    // rising by level.
    if (after == fleets.size() || (first >= 0 && s.Courses().Int(first, "lv") <= lv)) after = f;
  }
  // A land that no fleet names is measured against a fleet of no land, or against the last fleet
  // of all if there are none.
  return after < fleets.size() ? after : fleets.size() - 1;
}

// Weighs every battle that the sheet prints and that StrengthBreaches checks. Courses come first,
// each with its fixed battle after it, then each land's surveys and raids. The sides are rebuilt
// for each row, so a change in a table shows in all rows that use it.
std::vector<Weighed> WeighBattles(const Tables& tables) {
  const Strength s(tables);
  const Places places = PlacesOf(tables);
  const std::vector<MeasuredFleet>& fleets = MeasuredFleets();
  std::vector<Weighed> out;
  const Rows& course = s.Courses();
  for (int c = 0; c < course.Count(); ++c) {
    const auto found = places.landOfCourse.find(c);
    const bool ebb = course.Int(c, "defHide") == HIDDEN_UNTIL_EVENT;
    // A hidden course is measured by its level even if a city of a land offers it, because the
    // fleet that has just left that land may not be able to open it.
    const size_t f = FleetOf(s, ebb || found == places.landOfCourse.end() ? -1 : found->second,
                             course.Int(c, "lv"));
    // Courses are met by the quest teams only; the surveys and raids further down use every team.
    const Side ours = s.Fleet(fleets[f], false);
    const std::string name = course.Cell(c, "name.en");
    Weighed w{course.Int(c, "costRank"),
              name,
              course.Int(c, "lv"),
              f,
              course.Key(c) == fleets[f].top,
              Weigh(ours, s.Course(c, false))};
    out.push_back(w);
    if (s.BossGroup(c) >= 0) {
      // The row is used again with the same rank, level and fleet, since the plain battle has
      // already been copied into the list.
      w.battle = name + ", its fixed battle";
      // Cleared so that the limit for a walkover is applied to the course's plain battle and not a
      // second time to its fixed one.
      w.top = false;
      w.measure = Weigh(ours, s.Course(c, true));
      out.push_back(w);
    }
  }
  const Rows& land = s.Lands();
  const Rows& ship = s.Ships();
  const Rows& area = s.Areas();
  for (int l = 0; l < land.Count(); ++l) {
    const size_t f = FleetOf(s, l);
    // Surveys and raids have no costRank here, so they are filed under the lowest rank among the
    // land's open courses. Hidden courses are left out, and a land without open courses gives 0.
    const int first = [&] {
      int rank = -1;
      for (int c = 0; c < course.Count(); ++c) {
        const auto found = places.landOfCourse.find(c);
        if (found != places.landOfCourse.end() && found->second == l &&
            course.Int(c, "defHide") != HIDDEN_UNTIL_EVENT)
          rank = rank < 0 ? course.Int(c, "costRank") : std::min(rank, course.Int(c, "costRank"));
      }
      return std::max(rank, 0);
    }();
    const Side all = s.Fleet(fleets[f], true);
    for (int a : land.List(l, "area")) {
      out.push_back(Weighed{first, "Survey boss of " + area.Cell(a, "name.en"),
                            area.Int(a, "enemyLv"), f, false,
                            Weigh(all, s.Group(area.Int(a, "bossGroup"), area.Int(a, "enemyLv")))});
    }
    // Two rows for each ship: the deck with the boarding groups, then the captain's battle. Both
    // set the full fleet against the enemy, with no losses carried from the first to the second.
    for (int p : land.List(l, "pirate")) {
      out.push_back(Weighed{first, "Raid on " + ship.Cell(p, "name.en"), ship.Int(p, "enemyLv"), f,
                            false, Weigh(all, s.Raid(p))});
      out.push_back(Weighed{first, "Raid on " + ship.Cell(p, "name.en") + ", the captain's battle",
                            ship.Int(p, "enemyLv"), f, false, Weigh(all, s.CaptainsBattle(p))});
    }
  }
  // A stable sort by rank alone keeps the order of the pushes within a rank: a fixed battle stays
  // right below its course, and surveys and raids follow the courses.
  std::stable_sort(out.begin(), out.end(),
                   [](const Weighed& a, const Weighed& b) { return a.rank < b.rank; });
  return out;
}

// Gives a fixed number of decimals whatever the size of the value. The buffer's size is passed on,
// so a number too long for it is cut short and not written past the end.
std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// Writes the teams as "[A 20 (top, the captain), B 7 (tavern F)]", with a semicolon between teams.
// A job that the table lacks is shown by its key.
std::string TeamText(const Tables& tables, const MeasuredFleet& fleet) {
  const Rows job(tables, "job");
  // Indexed by tier, 0 for F up to 6 for S, in the same order as TIER_PRICE. A negative tier is
  // the captain and never reaches the index.
  static const char* TIERS = "FEDCBAS";
  std::string text;
  for (const std::vector<FleetHand>& team : fleet.teams) {
    std::string members;
    for (const FleetHand& hand : team) {
      const int place = Strength::Place(job, hand.job);
      std::string one = place < 0 ? hand.job : job.Cell(place, "name.en");
      one += " " + std::to_string(hand.lv);
      if (place >= 0 && hand.lv >= job.Int(place, "masterLv"))
        one += " (top";
      else
        one += " (";
      // The bracket is still the last character unless "top" was written, so the comma appears
      // only when there is something before it.
      if (one.back() != '(') one += ", ";
      one += hand.tier < 0 ? "the captain" : std::string("tavern ") + TIERS[hand.tier];
      if (hand.mastered > 0) one += ", " + std::to_string(hand.mastered) + " more mastered";
      one += ")";
      members += (members.empty() ? "" : ", ") + one;
    }
    text += (text.empty() ? "" : "; ") + std::string("[") + members + "]";
  }
  return text;
}

// Fittings supplies the finished records; this joins their sources with semicolons and their jobs
// with commas, and puts a dash where a list is empty or a piece has no price in points.
void ShipFittings(const Tables& tables, std::ostringstream& out) {
  out << "## Ship fittings\n\n"
         "What the ship's catalogue offers, tab by tab, once a fitting is owned: its gold a "
         "placement, built as often as wanted, or from owned pieces (\"pieces\"), one taken a "
         "placement, and the trading house's price in Selka points of one more piece; how a player "
         "comes to own the first one (the pieces of a new game, a "
         "course's chest, a level of a treasure that a king's award or an event brings, an "
         "event); and the jobs whose hands, asleep in a room of another kind, rebuild it into "
         "this one, the crew's own rooms by tier. The balance test fails where a fitting has no "
         "way to be owned, or where a tier sleeps in a plainer room than a tier below it.\n\n"
         "| Tab | Fitting | Gold | Points | First owned | Rebuilt by |\n"
         "|---|---|---:|---:|---|---|\n";
  for (const Fitting& f : Fittings(tables)) {
    std::string sources;
    for (size_t i = 0; i < f.sources.size(); ++i) sources += (i ? "; " : "") + f.sources[i];
    std::string jobs;
    for (size_t i = 0; i < f.rebuiltBy.size(); ++i) jobs += (i ? ", " : "") + f.rebuiltBy[i];
    out << "| " << f.category << " | " << f.name << " | " << f.cost << (f.pieces ? ", pieces" : "")
        << " | " << (f.points > 0 ? std::to_string(f.points) : std::string("-")) << " | "
        << (sources.empty() ? "-" : sources) << " | " << (jobs.empty() ? "-" : jobs) << " |\n";
  }
  out << "\n";
}

// The experience that the lands give the crew, and what the measured fleets' levels take.
void CrewExperience(const Tables& tables, std::ostringstream& out) {
  // Adds up what each fleet's land teaches, compares it with what the levels of its hands take,
  // and prices the gap in food. The fleets are walked in their list's order, which has to be the
  // order of play because the captain's total carries over from one to the next.
  const Strength s(tables);
  const Places places = PlacesOf(tables);
  const Rows item(tables, "item");
  const Rows& course = s.Courses();
  const Rows& land = s.Lands();
  // The best experience for a gold piece among all the food on sale. It stays 0 if nothing
  // qualifies; then the name is a dash and no food gold is reckoned.
  double perGold = 0;
  std::string food = "-";
  int foodShopLv = 0;
  for (int i = 0; i < item.Count(); ++i) {
    const Values exp = item.List(i, "addExp");
    if (item.Int(i, "shopLv") == NOT_SOLD || exp.size() < 2 || item.Int(i, "shopPrice") <= 0)
      continue;
    // A piece of food gives twice a draw from its range.
    const double rate = (exp.front() + exp.back()) / static_cast<double>(item.Int(i, "shopPrice"));
    // The sum of both ends is twice the middle, which is the two draws on average: a range of 40
    // to 60 at 50 gold gives 100 / 50 = 2. On a tie the earlier item stays.
    if (rate > perGold) {
      perGold = rate;
      food = item.Cell(i, "name.en");
      foodShopLv = item.Int(i, "shopLv");
    }
  }
  out << "## The crew's experience\n\n"
         "What each land gives a hand towards its level when each of its courses and surveys is "
         "played "
      << PLAYS
      << " times: a course gives each hand of the team that sets out on it the quest's level "
         "(up to "
      << QUEST_EXP_MAX
      << ") and, for each fighter felled, its experience over 50 (at least 5), over the battles "
         "that its events draw; a survey gives every hand aboard its enemies' level and what "
         "its boss's group gives. The captain has played every land before; a hired hand only "
         "the land where the tavern first offered its tier, and courses only in a quest team. A "
         "fleet after the ebb plays the courses that the ebb bares and that it is measured "
         "against. What the fleet's levels take "
         "beyond that is bought at the general store as "
      << food << " (on sale from shop level " << foodShopLv << "), " << Fixed(perGold, 2)
      << " experience a gold piece, one piece a hand; the courses' own chests hold food too. "
         "Against it, about the gold that the land's courses bring in those plays: their "
         "pirates' prize money and the money of the chests their events draw.\n\n"
         "| Fleet | Courses | Surveys | The captain's by then | Most a hand needs | Food for the "
         "rest (gold) | The courses' gold |\n|---|---:|---:|---:|---:|---:|---:|\n";
  // Declared outside the loop because the captain keeps what earlier lands gave; courses, surveys
  // and gold start again for each fleet.
  double captain = 0;
  const std::vector<MeasuredFleet>& fleets = MeasuredFleets();
  for (size_t f = 0; f < fleets.size(); ++f) {
    const MeasuredFleet& fleet = fleets[f];
    const int l = Strength::Place(land, fleet.land);
    double courses = 0, surveys = 0, gold = 0;
    for (int c = 0; c < course.Count(); ++c) {
      const auto found = places.landOfCourse.find(c);
      const bool ebb = course.Int(c, "defHide") == HIDDEN_UNTIL_EVENT;
      // A fleet of no land plays the courses after the ebb that it is measured against.
      const bool played = l >= 0 ? found != places.landOfCourse.end() && found->second == l && !ebb
                                 : ebb && FleetOf(s, -1, course.Int(c, "lv")) == f;
      // Hidden courses are kept out of a land's sums and given to the one fleet that FleetOf
      // picks, so no course after the ebb is counted for two fleets.
      if (played) {
        courses += PLAYS * s.CoursePlayExp(c);
        gold += PLAYS * s.CoursePlayGold(tables, c);
      }
    }
    if (l >= 0)
      for (int a : land.List(l, "area")) surveys += PLAYS * s.SurveyPlayExp(a);
    // Added before the hands are looked at, so the captain's experience includes the land that
    // this fleet is leaving.
    captain += courses + surveys;
    double most = 0, foodGold = 0;
    for (size_t t = 0; t < fleet.teams.size(); ++t) {
      for (const FleetHand& hand : fleet.teams[t]) {
        const double need = static_cast<double>(s.LevelExp(hand));
        // A hired hand has this land's surveys, and its courses only if its team is among the
        // quest teams.
        const double has = hand.tier < 0
                               ? captain
                               : surveys + (static_cast<int>(t) < fleet.questTeams ? courses : 0);
        most = std::max(most, need);
        // Only a shortfall is bought, and one hand's surplus doesn't feed another. A need of 1800
        // with 1000 earned costs 800 / 2 = 400 gold at 2 experience a gold piece; the amounts are
        // summed over all hands.
        if (perGold > 0) foodGold += std::max(need - has, 0.0) / perGold;
      }
    }
    out << "| " << fleet.name << " | " << Fixed(courses, 0) << " | " << Fixed(surveys, 0) << " | "
        << Fixed(captain, 0) << " | " << Fixed(most, 0) << " | " << Fixed(foodGold, 0) << " | "
        << Fixed(gold, 0) << " |\n";
  }
  out << "\n";
}

// The medals that a fleet's crew costs and the king's awards that are sure by its land's end.
struct MedalCount {
  std::string fleet;
  int awards = 0;  // of the awards sure by then, summed over the lands so far
  int spent = 0;   // the tavern's prices of the hands hired and the banners bought so far
};

// The price in medals of a tavern hire of each tier, F to S, as the tavern asks it.
constexpr int TIER_PRICE[] = {2, 3, 5, 7, 10, 20, 30};
// The kinds of the king's awards whose measure a land's end fixes: the fleet rank, the world
// power, the courses cleared and the crew aboard; and the prize kind of medals.
constexpr int AWARD_RANK = 4, AWARD_POWER = 6, AWARD_COURSES = 7, AWARD_CREW = 10;
// The first number of a `prize` gift that marks medals; the second is how many.
constexpr int PRIZE_MEDALS = 3;
// The type of the medal shop's offers that count as banners, which let further quest teams set
// out.
constexpr int OFFER_ADD_FORCE = 2;

// Goes through the lands' fleets in list order and, for each, totals the medals spent up to then
// and the awards reached by then. Each count starts from 0 and is cumulative because its inputs
// are: the hires and the cleared courses carry over. Fleets of no land are left out.
std::vector<MedalCount> CountMedals(const Tables& tables) {
  const Strength s(tables);
  const Places places = PlacesOf(tables);
  const Rows prize(tables, "prize");
  const Rows offer(tables, "medal_item");
  const Rows& course = s.Courses();
  const Rows& land = s.Lands();
  // Row numbers of the banners, ordered by the rank that allows them, so that the first in the
  // list is the first a player can buy.
  std::vector<int> banners;
  for (int o = 0; o < offer.Count(); ++o)
    if (offer.Int(o, "type") == OFFER_ADD_FORCE) banners.push_back(o);
  std::stable_sort(banners.begin(), banners.end(), [&](int a, int b) {
    return offer.Int(a, "rankLimit") < offer.Int(b, "rankLimit");
  });
  std::vector<MedalCount> out;
  // Nobody is removed from this list, so a hand hired for one land and left out of the next still
  // counts as paid for.
  std::vector<std::pair<std::string, int>> aboard;  // the hires so far, by job and tier
  int courses = 0;
  for (const MeasuredFleet& fleet : MeasuredFleets()) {
    const int l = Strength::Place(land, fleet.land);
    if (l < 0) continue;
    // Set again for each land, while `courses` above goes on counting through all of them.
    int rank = 0;
    for (int c = 0; c < course.Count(); ++c) {
      const auto found = places.landOfCourse.find(c);
      if (found == places.landOfCourse.end() || found->second != l ||
          course.Int(c, "defHide") == HIDDEN_UNTIL_EVENT)
        continue;
      ++courses;
      rank = std::max(rank, course.Int(c, "costRank"));
    }
    // The next row of the table stands for the next land, so the order of the table's rows
    // matters. The last land has no next one and uses its own needPow.
    const int power = l + 1 < land.Count() ? land.Int(l + 1, "needPow") : land.Int(l, "needPow");
    MedalCount count{fleet.name};
    // A copy to tick off. Each earlier hire can stand for only one hand of this fleet: with one
    // hire of a job and tier on the list and two such hands in the teams, one is kept and one is a
    // new hire.
    std::vector<std::pair<std::string, int>> left = aboard;
    int crew = 0;
    for (const std::vector<FleetHand>& team : fleet.teams) {
      for (const FleetHand& hand : team) {
        ++crew;
        if (hand.tier < 0) continue;
        const auto kept =
            std::find(left.begin(), left.end(), std::make_pair(std::string(hand.job), hand.tier));
        if (kept != left.end()) {
          left.erase(kept);
          continue;
        }
        // New hires go to the full list and not to the copy, or a second new hand of the same job
        // and tier would pass for one kept and not be paid for.
        aboard.emplace_back(hand.job, hand.tier);
      }
    }
    // Priced over all hires so far: two of tier F and one of tier E cost 2 + 2 + 3 = 7. The tier
    // is held to 0 to 6 so that it stays inside the price table.
    for (const auto& hire : aboard) count.spent += TIER_PRICE[std::clamp(hire.second, 0, 6)];
    // The first quest team needs no banner, so a fleet with 3 of them pays for two. The sum covers
    // all banners from the first one, so it must not be added to an earlier fleet's.
    for (int b = 0; b + 1 < fleet.questTeams && b < static_cast<int>(banners.size()); ++b)
      count.spent += offer.Int(banners[static_cast<size_t>(b)], "priceOrg");
    for (int a = 0; a < prize.Count(); ++a) {
      const Values condition = prize.List(a, "script");
      const Values gift = prize.List(a, "prize");
      // Skips awards that give something other than medals and rows too short to hold a kind and a
      // number.
      if (condition.size() < 2 || gift.size() < 2 || gift[0] != PRIZE_MEDALS) continue;
      const int measure = condition[0] == AWARD_RANK      ? rank
                          : condition[0] == AWARD_POWER   ? power
                          : condition[0] == AWARD_COURSES ? courses
                          : condition[0] == AWARD_CREW    ? crew + 1
                                                          : -1;
      // An award counts once its measure reaches the number it asks. Kinds that a land's end
      // doesn't fix have a measure of -1, which falls short of any number from 0 up.
      if (measure >= condition[1]) count.awards += gift[1];
    }
    out.push_back(count);
  }
  return out;
}

// Only formats what CountMedals returns; the tier prices in the text come from TIER_PRICE and
// follow it.
void Medals(const Tables& tables, std::ostringstream& out) {
  out << "## Medals\n\n"
         "What the tavern's hires and the medal shop's banners of each fleet cost, at the "
         "tavern's prices of "
      << TIER_PRICE[0] << " to " << TIER_PRICE[6]
      << " medals a hand from tier F to S, against the medals of the king's awards that are sure "
         "by its land's end: those for the fleet rank of the land's last course, the world power "
         "that the next land asks, the courses cleared and the crew aboard (the captain and "
         "every hand). Awards for gold, foes, monsters, islands and the rest come besides. The "
         "balance test fails where the hires cost more than those awards give.\n\n"
         "| Fleet | Awards by then | Hires and banners |\n|---|---:|---:|\n";
  for (const MedalCount& count : CountMedals(tables))
    out << "| " << count.fleet << " | " << count.awards << " | " << count.spent << " |\n";
  out << "\n";
}

// Describes the fleets and the rules of the measure, then prints one row for each battle from
// WeighBattles. BLOW_FLOOR, MIN_ODDS and MAX_TOP_ODDS are inserted from the constants, but the
// formula's 0.6 and 1.5 are written out in the text and must be changed along with Side::Blow.
void Strengths(const Tables& tables, std::ostringstream& out) {
  const std::vector<MeasuredFleet>& fleets = MeasuredFleets();
  out << "## Strength of the battles\n\n"
         "What the crew that a player leaves each land with, playing by touch, brings against "
         "one battle of each course, each course's fixed battle, each survey's boss and each "
         "pirate raid of that land, its deck and then its captain's battle: on a course the quest "
         "teams that set out on it together, and "
         "in a survey or a raid every team, as they come in one after the other. The teams are in "
         "brackets, their leader first and each no larger than it leads; each hand at the level "
         "given with the masteries it was hired with and those named, hired at a tier that the "
         "home tavern offers by then, wearing the best pieces of the shops open by then, forged "
         "to the smith's level given (shields left to those with the shield skill):\n\n"
         "| Fleet | Teams | Quest teams | Shop level | Forged to |\n|---|---|---:|---:|---:|\n";
  for (const MeasuredFleet& fleet : fleets) {
    out << "| " << fleet.name << " | " << TeamText(tables, fleet) << " | " << fleet.questTeams
        << " | " << fleet.shopLv << " | " << fleet.forged << " |\n";
  }
  out << "\nThe Amber Atolls' first fights, those of fleet rank 20 (the courses of that rank, "
         "the survey areas below the Amber whirlpool, with at most one group a call, and "
         "Bart's flagship), are set for a weaker "
         "crew than the one that leaves the land: the crew that comes to them from the straits by "
         "touch, the captain and four hands of tier F at the top of their levels in the first "
         "shops' goods, unforged, in two quest teams once a Fleet banner is bought, which the "
         "campaign's scenario plays. The Reef maze, the Kelp-hung cellars, the Amber whirlpool, "
         "with at most one group a call, and the Coral throne, the land's top, are set for the "
         "same five once a gunsmith on Ambertown's empty lot sells the next grade of bows and "
         "pistols: the land's crew below. The Icewhale Reach's fights up to its finale "
         "are likewise set for the crew that comes to them from the atolls, five at level 20 in "
         "the goods of shops of level 2: its first survey, the Sea of floes, with at most one "
         "group a call, and its first course, the Ice field; the Iceberg maze and the Frozen "
         "maelstrom, which with the Ice field walked again and again lift the fleet to rank 30, "
         "ranks 28 to 30 taking "
      << main::FleetRank::FINALE_RANK_EXP
      << " experience each; and the Whale graveyard, the finale, for the same five once "
         "Frostfang Hold's armourer and staff shop add a level to their goods. The rest of the "
         "Reach, Narwhal sound, the Whale road, the Icefang and the Crown of frost, its last "
         "course and so its top, is for the crew below.\n";
  {
    const Rows course(tables, "course");
    // Shown if no course has this key. The cell is printed as the table holds it, so the sentence
    // follows the course's level.
    std::string fort = "?";
    for (int place = 0; place < course.Count(); ++place)
      if (course.Key(place) == "blackfort") fort = course.Cell(place, "lv");
    out << "\nBlacksail fort, the Foghorn Straits' top, at level " << fort
        << ", Siren cove and the Wreck shoal are set for the crew that comes back to the straits "
           "from the atolls' first fights, the straits' crew below: the captain and four hands "
           "of tier F at the top of their levels in the first shops' goods, unforged, in two "
           "quest teams, which wins them most times with a retry now and then; the isles' crew "
           "mostly loses the fort.\n";
  }
  out << "\nEach battle counts the groups its level and rank call, each group at the middle of "
         "its numbers and the lists at their groups' weights, monsters on their growth lines and "
         "persons on their jobs' curves with their own parameters and pieces. A blow deals 0.6 "
         "of the attack above half the defence of the other side's average fighter, at least "
      << Fixed(BLOW_FLOOR, 0)
      << " and, for a monster, its speed over the foe's twentieth times 1.5 over 3 for each "
         "size step and 3; the blows to win are the other side's hit points over its average "
         "blow, and the odds ours over theirs: above 1 we fell them first. The odds leave out "
         "the speed's part in hitting, the skills and the lines, so that only the land battles "
         "test tells a close fight; the balance test fails where a battle's odds fall below "
      << Fixed(MIN_ODDS, 1) << " or the course at a land's top, its last before the next land, "
      << "is above " << Fixed(MAX_TOP_ODDS, 1)
      << ", a walkover; the land battles test fights the same fleets in the game's own "
         "battles.\n\n"
         "| Fleet rank | Battle | lv | Fleet | Ours: hp, attack, defence | Theirs: fighters, "
         "hp, attack, defence | Our blows to win | Theirs | Odds |\n"
         "|---:|---|---:|---|---|---|---:|---:|---:|\n";
  for (const Weighed& w : WeighBattles(tables)) {
    const Measure& m = w.measure;
    out << "| " << w.rank << " | " << w.battle << (w.top ? " (the land's top)" : "") << " | "
        << w.lv << " | " << fleets[w.fleet].name << " | " << Fixed(m.ours.Hp(), 0) << ", "
        << Fixed(m.ours.Mean(&Fighter::atk), 0) << ", " << Fixed(m.ours.Mean(&Fighter::def), 0)
        << " | " << Fixed(m.theirs.Fighters(), 1) << ", " << Fixed(m.theirs.Hp(), 0) << ", "
        << Fixed(m.theirs.Mean(&Fighter::atk), 0) << ", " << Fixed(m.theirs.Mean(&Fighter::def), 0)
        << " | " << Fixed(m.ourBlows, 0) << " | " << Fixed(m.theirBlows, 0) << " | "
        << Fixed(m.Odds(), 2) << " |\n";
  }
  out << "\n";
}

}  // namespace

// Returns one sentence for each breach and an empty list when all limits hold. It makes three
// checks in turn: the size of the teams, the medals and the odds. Nothing stops at the first
// breach, so one call shows them all.
std::vector<std::string> StrengthBreaches(const Tables& tables) {
  std::vector<std::string> breaches;
  const std::vector<MeasuredFleet>& fleets = MeasuredFleets();
  const Strength s(tables);
  for (const MeasuredFleet& fleet : fleets) {
    for (const std::vector<FleetHand>& team : fleet.teams) {
      // The first hand of a team is its leader, and its limit includes the leader: one who leads 3
      // may have two others. An empty team passes, which also keeps front() from being called on
      // it.
      if (team.empty() || static_cast<int>(team.size()) <= s.Leads(team.front())) continue;
      breaches.push_back(std::string(fleet.name) + ": a team of " + std::to_string(team.size()) +
                         " under a " + team.front().job + " who leads " +
                         std::to_string(s.Leads(team.front())));
    }
  }
  for (const MedalCount& count : CountMedals(tables)) {
    if (count.spent > count.awards)
      breaches.push_back(count.fleet + " costs " + std::to_string(count.spent) +
                         " medals, more than the " + std::to_string(count.awards) +
                         " of the awards sure by then");
  }
  for (const Weighed& w : WeighBattles(tables)) {
    const double odds = w.measure.Odds();
    // Odds equal to a limit pass here and below. A battle with an empty enemy side has odds of 0
    // and is held to the same limit.
    if (odds < MIN_ODDS) {
      breaches.push_back(w.battle + " (lv " + std::to_string(w.lv) + ") is a wall for " +
                         fleets[w.fleet].name + ": odds " + Fixed(odds, 2));
    }
    // Applies only to a land's top course, so other battles may be as easy as they like.
    if (w.top && odds > MAX_TOP_ODDS) {
      breaches.push_back(w.battle + " (lv " + std::to_string(w.lv) + "), the land's top, is a " +
                         "walkover for " + fleets[w.fleet].name + ": odds " + Fixed(odds, 2));
    }
  }
  return breaches;
}

// The text depends on the tables and the fleets alone, with no date or other changing part in it,
// so it can be compared with the saved sheet character by character.
std::string BalanceSheet(const Tables& tables) {
  std::ostringstream out;
  out << "# Balance sheet\n\n"
         "Written from the master tables by `build/bin/pack balance content docs/balance.md` "
         "(`cmake --build build --target balance`); never edit it by hand. A test fails while "
         "it differs from what the tables give.\n\n";
  const Places places = PlacesOf(tables);
  FleetRanks(tables, places, out);
  FleetClimb(tables, out);
  LandLists(tables, places, out);
  ShopPrices(tables, out);
  ShipFittings(tables, out);
  CrewExperience(tables, out);
  Medals(tables, out);
  Strengths(tables, out);
  std::string sheet = out.str();
  // Each section ends with an empty line, so the stream ends in two line feeds and one is taken
  // off.
  sheet.pop_back();  // one line feed at the end
  return sheet;
}

// Reads the .tsv files directly inside the folder `tables`, not those of its subfolders. A missing
// folder makes directory_iterator throw, so an absent content path doesn't pass for an empty set
// of tables.
Tables ReadTables(const fs::path& content) {
  Tables tables;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(content / "tables"))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  // A directory is listed in no set order. Sorting makes the files parse in the same order on each
  // machine, so with several bad files the same one is met first.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // The file name without its extension becomes the key, so enemy_group.tsv is what Rows finds
    // as "enemy_group". Renaming a file therefore means changing the names used in the code.
    const std::string name = file.stem().string();
    tables.emplace(name, ParseTable(ReadFile(file.string()), file.string(), name));
  }
  return tables;
}

}  // namespace marrowtide::pack
