/*
 * Lists the facilities that the ship's catalogue offers, with the ways to own a first one, and
 * reports those that have none. Tables refer to each other by row position, so a facility is
 * followed by its row number through the chests, treasures, events and jobs. Treasures take one
 * step more: a treasure counts only if an award or event gives it. FittingBreaches builds on the
 * finished list, then separately compares the crew rooms of the jobs' tiers.
 */
#include "tools/pack/fittings.h"

#include <algorithm>
#include <utility>

#include "tools/pack/table_rows.h"

namespace marrowtide::pack {

namespace {

using Tables = std::map<std::string, TableSource>;

// Kinds of the rows that hand a fitting over, as the tables' comments give them.
constexpr int HOUSE = 4;
constexpr int BED_BASE = 0, BED_SHOP_FIRST = 1, BED_SHOP_LAST = 4;
// The kinds below belong to different columns, each with its own numbering: a facility is 3 in a
// chest row, 0 in a treasure's level and 7 in an event's step.
constexpr int CHEST_FACILITY = 3;
constexpr int TREASURE_FACILITY = 0;
constexpr int PRIZE_TREASURE = 5;
constexpr int EVENT_FACILITY = 7, EVENT_TREASURE = 15;
constexpr int PRIZE_DEFEATS_OF = 2;
// Indexed by menuPos, 0 to 2.
const char* const TABS[] = {"Fittings", "Buildings", "Scenery"};

// What the catalogue lists: a discovered model offered for building, no shop's room, and of the
// houses only the crew's own bedrooms.
bool InCatalogue(const Rows& chip, int place) {
  // Row 0 is never listed, whatever its columns hold. Despite the column's name, it is a buildNone
  // of 0 that keeps a model out.
  if (place == 0 || chip.Int(place, "buildNone") == 0) return false;
  const int bed = chip.Int(place, "bedRoomType");
  if (bed >= BED_SHOP_FIRST && bed <= BED_SHOP_LAST) return false;
  // A house with a bedRoomType of -1 is left out here, while a model of another type with the same
  // value is listed.
  return chip.Int(place, "type") != HOUSE || bed == BED_BASE;
}

// Replaces the first mark alone; a text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& mark, const std::string& with) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

// The award's name as the king's hall shows it.
std::string AwardName(const Tables& tables, int place) {
  const Rows prize(tables, "prize");
  const Values condition = prize.List(place, "script");
  std::string name = prize.Cell(place, "name.en");
  // A condition of {1, 30} turns "Win <0> fights" into "Win 30 fights". Kind 2, or a condition of
  // fewer than two numbers, leaves the name as written.
  if (condition.size() >= 2 && condition[0] != PRIZE_DEFEATS_OF)
    name = Replace(name, "<0>", std::to_string(condition[1]));
  return name;
}

// How a treasure comes to the player: the awards and the fixed events that give it.
std::vector<std::string> TreasureGivers(const Tables& tables, int treasure) {
  // Stays empty when nothing gives the treasure, which Fittings takes as a sign to pass over its
  // levels.
  std::vector<std::string> givers;
  const Rows prize(tables, "prize");
  for (int p = 0; p < prize.Count(); ++p) {
    const Values gift = prize.List(p, "prize");
    if (gift.size() >= 2 && gift[0] == PRIZE_TREASURE && gift[1] == treasure)
      givers.push_back("the king's award \"" + AwardName(tables, p) + "\"");
  }
  const Rows event(tables, "event");
  for (int e = 0; e < event.Count(); ++e)
    for (const Values& step : event.Lists(e, "move"))
      if (step.size() >= 2 && step[0] == EVENT_TREASURE && step[1] == treasure)
        givers.push_back("the event " + event.Key(e));
  return givers;
}

// With " or " as the last separator, a, b and c become "a, b or c", two parts become "a or b", and
// a single part stands alone.
std::string Joined(const std::vector<std::string>& parts, const std::string& last) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? last : ", ";
    text += parts[i];
  }
  return text;
}

}  // namespace

std::vector<Fitting> Fittings(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  const Rows course(tables, "course");
  const Rows treasure(tables, "treasure");
  const Rows event(tables, "event");
  const Rows job(tables, "job");
  std::vector<int> places;
  for (int place = 0; place < chip.Count(); ++place)
    if (InCatalogue(chip, place)) places.push_back(place);
  // The tab decides first and sortID only within a tab. Rows equal in both keep their table order,
  // so the list comes out the same on each run.
  std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
    const int tabA = chip.Int(a, "menuPos"), tabB = chip.Int(b, "menuPos");
    if (tabA != tabB) return tabA < tabB;
    return chip.Int(a, "sortID") < chip.Int(b, "sortID");
  });
  std::vector<Fitting> out;
  for (int place : places) {
    Fitting f;
    f.key = chip.Key(place);
    f.name = chip.Cell(place, "name.en");
    const int tab = chip.Int(place, "menuPos");
    // A menuPos outside the three tabs must not index TABS, so it shows as "?".
    f.category = tab >= 0 && tab < 3 ? TABS[tab] : "?";
    f.cost = chip.Int(place, "buildCost");
    f.pieces = chip.Int(place, "noNumLimit") == 1;
    f.points = chip.Int(place, "selkaPoint");
    const int first = chip.Int(place, "firstGet");
    if (first > 0) f.sources.push_back(std::to_string(first) + " from the start");
    for (int c = 0; c < course.Count(); ++c) {
      for (const Values& row : course.Lists(c, "getCasket")) {
        // The first number is the row's weight in the draw, so a row of 0 is no source.
        if (row.size() >= 3 && row[0] > 0 && row[1] == CHEST_FACILITY && row[2] == place) {
          f.sources.push_back("a chest of " + course.Cell(c, "name.en") + " (fleet rank " +
                              course.Cell(c, "costRank") + ")");
          // Ends the search of this course only: a course with several such chest rows is named
          // once, and later courses are still searched.
          break;
        }
      }
    }
    for (int t = 0; t < treasure.Count(); ++t) {
      const std::vector<Values> levels = treasure.Repeated(t, "getInfo");
      for (size_t lv = 0; lv < levels.size(); ++lv) {
        const Values& info = levels[lv];
        // The position in the list gives the level, counted from 1: a match in the third getInfo
        // reads "level 3 of" the treasure.
        if (info.size() < 2 || info[0] != TREASURE_FACILITY || info[1] != place) continue;
        const std::vector<std::string> givers = TreasureGivers(tables, t);
        if (givers.empty()) continue;
        f.sources.push_back("level " + std::to_string(lv + 1) + " of " +
                            treasure.Cell(t, "name.en") + ", from " + Joined(givers, " or "));
      }
    }
    for (int e = 0; e < event.Count(); ++e)
      for (const Values& step : event.Lists(e, "move"))
        if (step.size() >= 2 && step[0] == EVENT_FACILITY && step[1] == place)
          f.sources.push_back("the event " + event.Key(e));
    // These jobs are kept apart from the sources, so a fitting that is only rebuilt into still
    // counts as one that nobody can own.
    for (int j = 0; j < job.Count(); ++j)
      if (job.Int(j, "bedRoom") == place) f.rebuiltBy.push_back(job.Cell(j, "name.en"));
    out.push_back(f);
  }
  return out;
}

std::vector<std::string> FittingBreaches(const Tables& tables) {
  std::vector<std::string> breaches;
  for (const Fitting& f : Fittings(tables))
    if (f.sources.empty())
      breaches.push_back("fitting " + f.key + " (" + f.name +
                         ") is in the catalogue but nothing lets a player own one");
  // A hand rebuilds the room it sleeps in into its job's bedroom, so a better tier never names a
  // plainer crew's room than a lower one: it would pull down the room that its rise earned.
  const Rows job(tables, "job");
  const Rows chip(tables, "ship_in_chip");
  std::map<int, std::pair<int, int>> comfort;  // by tier: the plainest and the best crew room
  for (int j = 0; j < job.Count(); ++j) {
    const int room = job.Int(j, "bedRoom");
    // Jobs without a valid room, or with one that is no crew bedroom, are skipped; a tier with
    // only such jobs gets no entry and is not compared.
    if (room < 0 || room >= chip.Count() || chip.Int(room, "bedRoomType") != BED_BASE) continue;
    const int value = chip.Int(room, "paramValue");
    // emplace leaves an existing entry alone and returns it, so later jobs widen the range: rooms
    // of 10, 14 and 12 in one tier give 10 and 14.
    const auto [at, added] = comfort.emplace(job.Int(j, "rankGroup"), std::make_pair(value, value));
    if (!added)
      at->second = {std::min(at->second.first, value), std::max(at->second.second, value)};
  }
  int best = 0, bestTier = -1;
  // The map runs from the lowest tier up. Each tier's plainest room is held against the best room
  // of the tiers below before its own best is taken in, so a spread within one tier is no breach.
  // With ranges 5 to 8 and then 6 to 12, the 6 is reported against 8, and 12 becomes the new best.
  for (const auto& [tier, range] : comfort) {
    if (bestTier >= 0 && range.first < best)
      breaches.push_back("a job of tier group " + std::to_string(tier) +
                         " sleeps in a room of comfort " + std::to_string(range.first) +
                         ", plainer than the " + std::to_string(best) + " of tier group " +
                         std::to_string(bestTier));
    // On equal comfort the higher tier takes over, so a message names the nearest tier that
    // reached it.
    if (range.second >= best) {
      best = range.second;
      bestTier = tier;
    }
  }
  return breaches;
}

}  // namespace marrowtide::pack
