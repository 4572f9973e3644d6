#include "tools/pack/balance_sheet.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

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
constexpr int COST_STAMINA = 1;
constexpr int NOT_SOLD = -1;
constexpr int ITEM_SHOP = 1;
constexpr int FIRST_EQUIPMENT_SHOP = 2, LAST_EQUIPMENT_SHOP = 6;
constexpr int HIDDEN_UNTIL_EVENT = 0;

struct Range {
  int low = 0;
  int high = 0;
  bool any = false;
  void Add(int value) {
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
  std::string Text() const {
    if (!any) return "-";
    return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
  }
};

// What one fight against a group gives: the monsters' experience and the pirates' prize money,
// each member counted at the middle of its numbers.
struct GroupYield {
  int experience = 0;
  int gold = 0;
};

GroupYield YieldOf(const Tables& tables, int group) {
  const Rows groups(tables, "enemy_group");
  const Rows enemy(tables, "enemy");
  const Rows chars(tables, "char");
  GroupYield yield;
  for (const char* column : {"first", "second"}) {
    for (const Values& member : groups.Lists(group, column)) {
      if (member.size() < 2) continue;
      // Twice the middle of [min, max], halved once the whole group is summed.
      const int twice = member.size() >= 4 ? member[2] + member[3] : 2;
      if (member[0] == MEMBER_MONSTER && member[1] >= 0 && member[1] < enemy.Count())
        yield.experience += twice * enemy.Int(member[1], "getExp");
      if (member[0] == MEMBER_CHARACTER && member[1] >= 0 && member[1] < chars.Count())
        yield.gold += twice * chars.Int(member[1], "prizeMoney");
    }
  }
  yield.experience /= 2;
  yield.gold /= 2;
  return yield;
}

// The groups that an enemy list draws from.
std::vector<int> GroupsOf(const Tables& tables, int list) {
  const Rows groups(tables, "enemy_group");
  std::vector<int> out;
  for (int g = 0; g < groups.Count(); ++g)
    if (groups.Int(g, "upperID") == list) out.push_back(g);
  return out;
}

// Experience and gold of one fight in a list, over its groups.
std::pair<Range, Range> ListYield(const Tables& tables, int list) {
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
  std::map<int, int> landOfCity;
  std::map<int, int> landOfCourse;
  std::map<int, int> landOfArea;
};

Places PlacesOf(const Tables& tables) {
  const Rows land(tables, "land");
  const Rows city(tables, "city");
  const Rows plots(tables, "wharf_area");
  Places places;
  for (int l = 0; l < land.Count(); ++l) {
    for (int c : land.List(l, "citys")) places.landOfCity[c] = l;
    for (int a : land.List(l, "area")) places.landOfArea[a] = l;
  }
  for (int c = 0; c < city.Count(); ++c) {
    const auto found = places.landOfCity.find(c);
    if (found == places.landOfCity.end()) continue;
    for (const Values& level : city.Lists(c, "areas"))
      for (int plot : level)
        for (int course : plots.List(plot, "course")) places.landOfCourse[course] = found->second;
  }
  return places;
}

std::string LandName(const Tables& tables, const std::map<int, int>& lands, int key) {
  const auto found = lands.find(key);
  if (found == lands.end()) return "-";
  return Rows(tables, "land").Cell(found->second, "name.en");
}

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
  std::vector<int> order(static_cast<size_t>(course.Count()));
  for (int i = 0; i < course.Count(); ++i) order[static_cast<size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int ra = course.Int(a, "costRank"), rb = course.Int(b, "costRank");
    return ra != rb ? ra < rb : course.Int(a, "lv") < course.Int(b, "lv");
  });
  for (int c : order) {
    Range chest;
    for (const Values& row : course.Lists(c, "getCasket"))
      if (row.size() >= 4 && row[1] == CHEST_MONEY) {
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
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.1f", step.hours);
    out << "| " << step.rank << " | " << step.needed << " | " << step.staminaMax << " | "
        << step.voyage << " | " << step.expVoyage << " | " << step.voyages << " | " << step.stamina
        << " | " << hours << " | " << step.gold << " | " << (opens.empty() ? "-" : opens) << " |\n";
  }
  out << "\n";
}

void LandLists(const Tables& tables, const Places& places, std::ostringstream& out) {
  const Rows land(tables, "land");
  const Rows course(tables, "course");
  const Rows area(tables, "land_area");
  out << "## What each land's enemies give\n\n"
         "The enemy lists that each land's courses and survey areas draw from: how many groups a "
         "list holds, and what one fight gives, the monsters' experience and the pirates' prize "
         "money. Survey areas give their enemies' level; bosses are groups of their own.\n\n";
  for (int l = 0; l < land.Count(); ++l) {
    std::set<int> lists;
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

void ShopPrices(const Tables& tables, std::ostringstream& out) {
  const Rows item(tables, "item");
  const Rows equip(tables, "equip");
  const Rows block(tables, "wharf_block");
  out << "## Prices by shop level\n\n"
         "What a port shop adds to its goods at each level of its kind (the levels of every shop "
         "of the kind in the ports reached, added up): how many goods join the list and what "
         "they cost.\n\n";
  for (int type = ITEM_SHOP; type <= LAST_EQUIPMENT_SHOP; ++type) {
    std::string shop = "shop " + std::to_string(type);
    for (int b = 0; b < block.Count(); ++b)
      if (block.Int(b, "shopType") == type && block.Int(b, "type") == 1) {
        shop = block.Cell(b, "name.en");
        break;
      }
    std::map<int, std::pair<int, Range>> levels;
    const auto add = [&](int level, int price) {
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

}  // namespace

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
  std::string sheet = out.str();
  sheet.pop_back();  // one line feed at the end
  return sheet;
}

Tables ReadTables(const fs::path& content) {
  Tables tables;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(content / "tables"))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    tables.emplace(name, ParseTable(ReadFile(file.string()), file.string(), name));
  }
  return tables;
}

}  // namespace marrowtide::pack
