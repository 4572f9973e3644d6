#include "tools/pack/table_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

#include "tools/pack/content_error.h"
#include "tools/pack/table_rows.h"

namespace marrowtide::pack {

namespace {

using Tables = std::map<std::string, TableSource>;

std::string Text(int value) { return std::to_string(value); }

void AtLeastRows(const Rows& rows, int least, const std::string& why) {
  if (rows.Count() < least)
    rows.Fail(-1, "holds " + Text(rows.Count()) + " rows; " + why + " needs " + Text(least));
}

void InRange(const Rows& rows, int place, const std::string& column, int low, int high) {
  const int value = rows.Int(place, column);
  if (value < low || value > high)
    rows.Fail(place,
              column + " " + Text(value) + " lies outside " + Text(low) + " to " + Text(high));
}

// --- Eggs -------------------------------------------------------------------------------------

constexpr int EGG_COLOURS = 6;
constexpr int EGG_COLOUR_MAX = 500;
constexpr int EGG_GROW_UP_ITEM = 61;
constexpr int ITEM_TYPE_POWER_UP = 1;

// An egg hatches a model when each of its colours lies in the model's range for it, compared as
// min <= v <= max with v at most 500: an upside-down or out-of-reach range hatches nothing.
void EggRanges(const Tables& tables) {
  const Rows enemy(tables, "enemy");
  for (int place = 0; place < enemy.Count(); ++place) {
    const std::vector<Values> pairs = enemy.Lists(place, "egg");
    if (static_cast<int>(pairs.size()) != EGG_COLOURS)
      enemy.Fail(place, "egg holds " + Text(static_cast<int>(pairs.size())) +
                            " pairs, one a colour needs " + Text(EGG_COLOURS));
    for (int colour = 0; colour < EGG_COLOURS; ++colour) {
      const Values& pair = pairs[static_cast<size_t>(colour)];
      if (pair.size() != 2) enemy.Fail(place, "egg colour " + Text(colour) + " is no [min, max]");
      if (pair[0] < 0 || pair[1] > EGG_COLOUR_MAX || pair[0] > pair[1])
        enemy.Fail(place, "egg colour " + Text(colour) + " range " + Text(pair[0]) + " to " +
                              Text(pair[1]) + " can hold no colour of 0 to " +
                              Text(EGG_COLOUR_MAX));
    }
  }
}

// Item 61 is the grow-up food that the feeding screen offers to shorten hatching.
void EggGrowUpItem(const Tables& tables) {
  const Rows item(tables, "item");
  AtLeastRows(item, EGG_GROW_UP_ITEM + 1, "the egg grow-up item at place 61");
  if (item.Int(EGG_GROW_UP_ITEM, "eggHatchingTime") >= 0)
    item.Fail(EGG_GROW_UP_ITEM, "the egg grow-up item needs a negative eggHatchingTime");
  if (item.Int(EGG_GROW_UP_ITEM, "type") == ITEM_TYPE_POWER_UP)
    item.Fail(EGG_GROW_UP_ITEM, "the egg grow-up item cannot be a power-up (type 1)");
}

// Feeding adds a material's six colour changes; a list of another length is skipped, and a
// table of materials that change nothing cannot steer an egg towards any monster.
void EggColours(const Tables& tables) {
  for (const char* name : {"item", "equip"}) {
    const Rows rows(tables, name);
    bool changes = false;
    for (int place = 0; place < rows.Count(); ++place) {
      const Values colours = rows.List(place, "eggColor");
      if (static_cast<int>(colours.size()) != EGG_COLOURS)
        rows.Fail(place, "eggColor holds " + Text(static_cast<int>(colours.size())) +
                             " values, one a colour needs " + Text(EGG_COLOURS));
      changes = changes || std::any_of(colours.begin(), colours.end(), [](int v) { return v; });
    }
    if (!changes) rows.Fail(-1, "no row changes an egg's colours");
  }
}

// --- Crew -------------------------------------------------------------------------------------

constexpr int JOBS_READ_BY_PLACE = 45;  // job 44 is the second figure of the about page
constexpr int JOBS_AT_START = 3;
constexpr int MOST_ACT_SPEED = 4;
constexpr int JOB_RANKS = 7;
constexpr int SKILL_TYPE_NAMED = 28;
constexpr int LEAST_SKILL_COST = 1, MOST_SKILL_COST = 5;

// Every new leader is made from character 0: a row that another row names as itself (a speaker,
// a captain, a prize) would lend that person's looks and purse to every leader.
void LeaderTemplate(const Tables& tables) {
  const Rows character(tables, "char");
  AtLeastRows(character, 1, "the leader's template at place 0");
  const std::string reference = "@char." + character.Key(0);
  for (const auto& [name, table] : tables)
    for (const TableSource::Row& row : table.rows)
      for (const std::string& cell : row.cells) {
        std::istringstream words(cell);
        for (std::string word; words >> word;)
          if (word == reference)
            throw ContentError(table.file, row.line,
                               reference + " is the leader's template, not a person of its own");
      }
}

void JobsByPlace(const Tables& tables) {
  AtLeastRows(Rows(tables, "job"), JOBS_READ_BY_PLACE, "the code's jobs up to 44");
}

void JobValues(const Tables& tables) {
  const Rows job(tables, "job");
  const Rows equip(tables, "equip");
  int atStart = 0;
  for (int place = 0; place < job.Count(); ++place) {
    atStart += job.Int(place, "firstFind") == 0;
    if (job.Int(place, "masterLv") < 1) job.Fail(place, "masterLv below 1: a job no one masters");
    if (job.Int(place, "workCountMax") < 1)
      job.Fail(place, "workCountMax below 1: the work gauge divides by it");
    InRange(job, place, "actSpeed", 0, MOST_ACT_SPEED);
    const int weapon = job.Int(place, "sampleWeapon");
    if (weapon < 0 || weapon >= equip.Count())
      job.Fail(place, "sampleWeapon " + Text(weapon) + " names no equipment");
  }
  if (atStart < JOBS_AT_START)
    job.Fail(-1, Text(atStart) + " jobs with firstFind 0; a new game needs " + Text(JOBS_AT_START));
}

void JobRanks(const Tables& tables) {
  const Rows rank(tables, "job_rank");
  std::set<int> ranks;
  for (int place = 0; place < rank.Count(); ++place) ranks.insert(rank.Int(place, "rank"));
  for (int r = 0; r < JOB_RANKS; ++r)
    if (!ranks.count(r)) rank.Fail(-1, "no row of rank " + Text(r) + ": its bar tier is empty");
}

void Skills(const Tables& tables) {
  const Rows skill(tables, "skill");
  bool named = false;
  for (int place = 0; place < skill.Count(); ++place) {
    named = named || skill.Int(place, "type") == SKILL_TYPE_NAMED;
    InRange(skill, place, "cost", LEAST_SKILL_COST, MOST_SKILL_COST);
  }
  if (!named) skill.Fail(-1, "no skill of type 28, whose name the skill screen shows");
}

// --- Monsters ---------------------------------------------------------------------------------

constexpr int LEAST_MONSTERS = 6;  // the fallback and five distinct fortune eggs
constexpr int LONGEST_EVOLUTION = 3;
constexpr int SIZES = 3, ATTRIBUTES = 6, EVO_RANKS = 3;
constexpr int EVO_RANK_AWAKENS = 1;
constexpr const char* AWAKENED_MARK = "改";

void MonsterBook(const Tables& tables) {
  const Rows enemy(tables, "enemy");
  AtLeastRows(enemy, LEAST_MONSTERS, "the fallback and the fortune's five eggs");
  std::set<int> sorts;
  for (int place = 0; place < enemy.Count(); ++place) {
    InRange(enemy, place, "size", 0, SIZES - 1);
    InRange(enemy, place, "attribute", 0, ATTRIBUTES - 1);
    InRange(enemy, place, "evoRank", 0, EVO_RANKS - 1);
    const int sort = enemy.Int(place, "sortID");
    if (sort < 0 || sort >= enemy.Count() || !sorts.insert(sort).second)
      enemy.Fail(place, "sortID " + Text(sort) + " is not one of 0 to " + Text(enemy.Count() - 1) +
                            " used once: the book has a gap");
    int models = 1;
    for (int next = enemy.Int(place, "evolution"); next != -1;
         next = enemy.Int(next, "evolution")) {
      if (next < 0 || next >= enemy.Count())
        enemy.Fail(place, "evolution " + Text(next) + " names no monster");
      if (++models > LONGEST_EVOLUTION)
        enemy.Fail(place, "an evolution line of more than 3 models, or a loop");
    }
  }
}

// Awakening takes a model of evoRank 1 and 2, 3 or 5 hatchable partners of a lower sortID by its
// size, drawn as the farm draws them: a large model takes only the last forms of evolution
// lines, a medium one only forms that some monster grows into, a small one any monster. The
// farm's level-12 features act on such a model.
void Awakening(const Tables& tables) {
  static constexpr int PARTNERS[SIZES] = {2, 3, 5};
  static constexpr int SMALL = 0, MEDIUM = 1;
  const Rows enemy(tables, "enemy");
  // As the game reads an egg range: a row hatches when its first or second value is above 0.
  auto hatchable = [&](int place) {
    for (const Values& pair : enemy.Lists(place, "egg"))
      for (size_t i = 0; i < pair.size() && i < 2; ++i)
        if (pair[i] > 0) return true;
    return false;
  };
  auto grownInto = [&](int place) {
    for (int other = 0; other < enemy.Count(); ++other)
      if (enemy.Int(other, "evolution") == place) return true;
    return false;
  };
  // The last form of a line of two models or more: grown into, and growing into nothing.
  auto lastForm = [&](int place) {
    const int next = enemy.Int(place, "evolution");
    return grownInto(place) && (next < 0 || next >= enemy.Count());
  };
  bool any = false;
  for (int place = 0; place < enemy.Count(); ++place) {
    if (enemy.Int(place, "evoRank") != EVO_RANK_AWAKENS) continue;
    any = true;
    const std::string& name = enemy.Cell(place, "name");
    const std::string mark = AWAKENED_MARK;
    if (name.size() < mark.size() || name.compare(name.size() - mark.size(), mark.size(), mark))
      enemy.Fail(place, "a model that awakens has a name ending in " + mark);
    const int size = enemy.Int(place, "size");
    if (size < 0 || size >= SIZES) continue;
    int partners = 0;
    for (int other = 0; other < enemy.Count(); ++other) {
      if (!hatchable(other) || enemy.Int(other, "sortID") >= enemy.Int(place, "sortID")) continue;
      partners += size == SMALL || (size == MEDIUM ? grownInto(other) : lastForm(other));
    }
    static constexpr const char* KINDS[SIZES] = {"monsters", "grown forms", "last forms of lines"};
    if (partners < PARTNERS[size])
      enemy.Fail(place, "awakening needs " + Text(PARTNERS[size]) + " hatchable " + KINDS[size] +
                            " of a lower sortID; there are " + Text(partners));
  }
  if (!any) enemy.Fail(-1, "no model of evoRank 1: the farm's awakening has nothing to act on");
}

// --- Rewards and shops ------------------------------------------------------------------------

constexpr int NET_BONUS_FRIEND = 48;
constexpr int WEEKLY_FRIEND_MEDAL = 2;
constexpr int MEDAL_ITEMS = 42;
constexpr int MEDAL_TYPE_ADD_FORCE = 2;
constexpr int EQUIP_WEAPON = 0, EQUIP_ACCESSORY = 4, EQUIP_TYPE_NONE = 7;
constexpr int LEAST_SMITH_LV = 2, LEAST_SMITH_EXP_RATE = 7;
constexpr int64_t PRICE_FACTOR = 300;

// A friend battle won on the day of weekly bonus 2 pays net bonus 48.
void FriendBattleBonus(const Tables& tables) {
  const Rows weekly(tables, "weekly_bonus");
  for (int place = 0; place < weekly.Count(); ++place)
    if (weekly.Int(place, "type") == WEEKLY_FRIEND_MEDAL) {
      AtLeastRows(Rows(tables, "net_bonus"), NET_BONUS_FRIEND + 1,
                  "the friend-battle bonus of weekly bonus 2 at place 48");
      return;
    }
}

// The code writes its own texts into places 4, 40 and 41, and reads only the first offer of the
// kinds that are bought once.
void MedalShopPlaces(const Tables& tables) {
  const Rows medal(tables, "medal_item");
  AtLeastRows(medal, MEDAL_ITEMS, "the offers that the code reads by place");
  for (const auto& [place, type] : {std::pair{4, 5}, {40, 7}, {41, 8}})
    if (medal.Int(place, "type") != type)
      medal.Fail(place, "place " + Text(place) + " is the offer of type " + Text(type));
  std::map<int, int> firstOfType;
  std::set<int> sorts;
  for (int place = 0; place < medal.Count(); ++place) {
    const int type = medal.Int(place, "type");
    for (int once : {7, 9, 11})
      if (type == once && !firstOfType.emplace(type, place).second)
        medal.Fail(place, "a second offer of type " + Text(type) + ", which the code never reads");
    if (!sorts.insert(medal.Int(place, "sortID")).second)
      medal.Fail(place, "sortID " + medal.Cell(place, "sortID") + " twice");
  }
}

// The shop lists only the first more-fighters offer not yet bought: one a tier, cheapest first.
void MedalShopTiers(const Tables& tables) {
  const Rows medal(tables, "medal_item");
  int price = std::numeric_limits<int>::min();
  for (int place = 0; place < medal.Count(); ++place) {
    if (medal.Int(place, "type") != MEDAL_TYPE_ADD_FORCE) continue;
    if (medal.Int(place, "limitNum") != 1)
      medal.Fail(place, "a more-fighters offer is one tier, bought once: limitNum 1");
    if (medal.Int(place, "priceOrg") < price)
      medal.Fail(place, "a more-fighters tier cheaper than the one before it");
    price = medal.Int(place, "priceOrg");
  }
}

// The port's shops sell by kind: 2 blades, 3 guns and bows, 4 staffs and fists, 5 armour, 6
// jewellery; a new shop of level 1 sells what has shopLv 0 or 1.
void EquipmentShops(const Tables& tables) {
  static const std::map<int, int> SHOP_OF_WEAPON = {{0, 2}, {2, 2}, {3, 2}, {5, 3},
                                                    {6, 3}, {1, 4}, {4, 4}};
  const Rows equip(tables, "equip");
  std::set<int> opening;
  for (int place = 0; place < equip.Count(); ++place) {
    const int kind = equip.Int(place, "class"), type = equip.Int(place, "type");
    int shop = kind == EQUIP_ACCESSORY ? 6 : 5;
    if (kind == EQUIP_WEAPON) {
      const auto found = SHOP_OF_WEAPON.find(type);
      shop = found == SHOP_OF_WEAPON.end() ? -1 : found->second;
    }
    if (equip.Int(place, "shopType") != shop)
      equip.Fail(place, "shopType " + equip.Cell(place, "shopType") + ": this kind is sold by " +
                            Text(shop));
    const int level = equip.Int(place, "shopLv");
    if (level == 0 || level == 1) opening.insert(shop);
  }
  for (int shop = 2; shop <= 6; ++shop)
    if (!opening.count(shop))
      equip.Fail(-1, "shop type " + Text(shop) + " has nothing of shopLv 0 or 1 to sell");
}

void EquipmentValues(const Tables& tables) {
  const Rows equip(tables, "equip");
  for (int place = 0; place < equip.Count(); ++place) {
    InRange(equip, place, "class", 0, EQUIP_ACCESSORY);
    if (equip.Int(place, "class") == EQUIP_WEAPON)
      InRange(equip, place, "type", 0, EQUIP_TYPE_NONE - 1);
    else
      InRange(equip, place, "type", EQUIP_TYPE_NONE, EQUIP_TYPE_NONE);
    InRange(equip, place, "weight", 0, 2);
    if (equip.Int(place, "smithLvMax") < LEAST_SMITH_LV)
      equip.Fail(place, "smithLvMax below 2: the smithy divides by it less one");
    if (equip.Int(place, "smithExpRate") < LEAST_SMITH_EXP_RATE)
      equip.Fail(place, "smithExpRate below 7");
    if (equip.Int(place, "shopPrice") * PRICE_FACTOR > std::numeric_limits<int32_t>::max())
      equip.Fail(place, "shopPrice times 300 overflows the game's price");
  }
}

// A cannon's battle sprites are the cannon shop's pictures: deck-object sheets from the first
// picture on, which no thing of the deck draws (the deck's sheets have their origin at their
// cell's corner, the pictures under the middle of the gun).
void CannonSheets(const Tables& tables) {
  constexpr int FIRST_PICTURE = 15;
  const Rows cannon(tables, "cannon");
  const Rows deck(tables, "deck_obj");
  std::set<int> deckSheets;
  for (int place = 0; place < deck.Count(); ++place) deckSheets.insert(deck.Int(place, "seb"));
  for (int place = 0; place < cannon.Count(); ++place) {
    for (const char* column : {"battleLSeb", "battleRSeb"}) {
      const int sheet = cannon.Int(place, column);
      if (sheet < FIRST_PICTURE || deckSheets.count(sheet))
        cannon.Fail(place, std::string(column) + " " + cannon.Cell(place, column) +
                               " is no cannon picture of the deck objects");
    }
    const std::vector<Values> states = cannon.Lists(place, "state");
    if (states.size() != 3) cannon.Fail(place, "state holds 3 rows: interval, power, load");
    for (const Values& state : states)
      if (state.size() < 2 || state[1] < state[0])
        cannon.Fail(place, "a state's maximum lies below its base");
    if (states[0][0] <= 0) cannon.Fail(place, "a cannon's interval is above 0");
  }
}

// --- Prizes -----------------------------------------------------------------------------------

constexpr int PRIZES = 109;
constexpr int PRIZE_KINDS = 6;
constexpr int MOST_FLEET_RANK = 200;
enum PrizeCondition {
  DEFEATS_OF = 2,
  FLEET_RANK = 4,
  COURSES = 7,
  JOBS_FOUND = 8,
  CREW = 10,
  JOBS_MASTERED = 11,
  NET_WINS = 13,
  NET_LOSSES = 14,
  BOOK = 16,
  PIRATES = 17
};

void PrizePlaces(const Tables& tables) {
  const Rows prize(tables, "prize");
  AtLeastRows(prize, PRIZES, "the net-battle prizes at places 103 to 108");
  for (int place = 103; place <= 108; ++place) {
    const int kind = prize.List(place, "script").at(0);
    const int wanted = place == 108 ? NET_LOSSES : NET_WINS;
    if (kind != wanted)
      prize.Fail(place, "place " + Text(place) + " counts Free battle " +
                            (wanted == NET_WINS ? "wins (kind 13)" : "losses (kind 14)"));
  }
  std::set<int> sorts;
  for (int place = 0; place < prize.Count(); ++place) {
    if (!sorts.insert(prize.Int(place, "sortID")).second)
      prize.Fail(place, "sortID " + prize.Cell(place, "sortID") + " twice");
    const Values reward = prize.List(place, "prize");
    if (reward.empty() || reward[0] < 0 || reward[0] >= PRIZE_KINDS)
      prize.Fail(place, "a prize is of kind 0 to 5");
  }
}

// A condition that the content cannot meet leaves an award that no player ever wins.
void PrizesCanBeWon(const Tables& tables) {
  const Rows prize(tables, "prize");
  const std::map<int, std::pair<const char*, int>> LIMITS = {
      {JOBS_FOUND, {"jobs", Rows(tables, "job").Count()}},
      {JOBS_MASTERED, {"jobs", Rows(tables, "job").Count()}},
      {BOOK, {"monsters", Rows(tables, "enemy").Count()}},
      {COURSES, {"courses", Rows(tables, "course").Count()}},
      {FLEET_RANK, {"fleet ranks", MOST_FLEET_RANK}}};
  for (int place = 0; place < prize.Count(); ++place) {
    const Values script = prize.List(place, "script");
    if (script.size() < 2) prize.Fail(place, "a condition is [kind, value]");
    const auto limit = LIMITS.find(script[0]);
    if (limit != LIMITS.end() && script[1] > limit->second.second)
      prize.Fail(place, "asks for " + Text(script[1]) + " " + limit->second.first +
                            "; the content holds " + Text(limit->second.second));
    if (script[0] == DEFEATS_OF && (script[1] < 0 || script[1] >= Rows(tables, "enemy").Count()))
      prize.Fail(place, "counts the defeats of monster " + Text(script[1]) + ", which is none");
  }
}

// Crew counts are capped by the ship's last stage.
void CrewPrizes(const Tables& tables) {
  const Rows prize(tables, "prize");
  const Rows ship(tables, "ship");
  const Values crew = ship.List(0, "maxCrew");
  const int most = crew.empty() ? 0 : *std::max_element(crew.begin(), crew.end());
  for (int place = 0; place < prize.Count(); ++place) {
    const Values script = prize.List(place, "script");
    if (script.size() >= 2 && script[0] == CREW && script[1] > most)
      prize.Fail(place, "asks for " + Text(script[1]) + " crew; the ship holds " + Text(most));
  }
}

// --- Ships and pirates ------------------------------------------------------------------------

constexpr int LEAST_PIRATES = 3;  // the prizes for one and three pirate ships sunk
constexpr int MOST_GUNNERS = 3;
constexpr int LEAST_CREW = 5;

bool IsPirate(const Rows& ship, int place) { return ship.Int(place, "groupLeader") >= 0; }

void Ships(const Tables& tables) {
  const Rows ship(tables, "ship");
  const Rows cannon(tables, "cannon");
  AtLeastRows(ship, 1, "the player's ship at place 0");
  for (int place = 0; place < ship.Count(); ++place) {
    if (ship.List(place, "deckMapID").empty()) ship.Fail(place, "no deck map");
    if (ship.List(place, "maxForceNum").empty()) ship.Fail(place, "no team limit");
    const int gun = ship.Int(place, "cannonID");
    if (gun < 0 || gun >= cannon.Count())
      ship.Fail(place, "cannonID " + Text(gun) + " names no cannon");
  }
  for (int crew : ship.List(0, "maxCrew"))
    if (crew < LEAST_CREW) ship.Fail(0, "a stage of the player's ship holds fewer than 5 crew");
}

void PirateShips(const Tables& tables) {
  const Rows ship(tables, "ship");
  const Rows group(tables, "enemy_group");
  int pirates = 0;
  for (int place = 0; place < ship.Count(); ++place) {
    if (!IsPirate(ship, place)) continue;
    ++pirates;
    if (ship.Int(place, "groupLeader") >= group.Count())
      ship.Fail(place, "groupLeader names no enemy group");
    if (ship.Lists(place, "groupFree").empty())
      ship.Fail(place, "a pirate needs a free group to board with");
    if (static_cast<int>(ship.List(place, "cannon").size()) > MOST_GUNNERS)
      ship.Fail(place, "more than 3 gunners");
  }
  if (pirates < LEAST_PIRATES)
    ship.Fail(
        -1, Text(pirates) + " pirate ships; the prizes for sinking 3 need " + Text(LEAST_PIRATES));
  const Rows land(tables, "land");
  for (int place = 0; place < land.Count(); ++place)
    for (int named : land.List(place, "pirate"))
      if (named < 0 || named >= ship.Count() || !IsPirate(ship, named))
        land.Fail(place, "pirate " + Text(named) + " is no pirate ship");
  const Rows prize(tables, "prize");
  for (int place = 0; place < prize.Count(); ++place) {
    const Values script = prize.List(place, "script");
    if (script.size() >= 2 && script[0] == PIRATES && script[1] > pirates)
      prize.Fail(place,
                 "asks for " + Text(script[1]) + " pirate ships sunk; there are " + Text(pirates));
  }
}

// --- World and voyage -------------------------------------------------------------------------

constexpr int LEAST_LANDS = 3;  // "他国に行く" offers three lands
constexpr int MOST_ENEMY_INTERVAL = 2;
constexpr int MOST_COURSE_EVENTS = 100;
constexpr int LEAST_DICE_SQUARES = 7;

void Lands(const Tables& tables) {
  const Rows land(tables, "land");
  const Rows city(tables, "city");
  AtLeastRows(land, LEAST_LANDS, "the voyage to another land");
  if (land.Int(0, "needPow") != 0) land.Fail(0, "the land where a game starts needs power 0");
  std::map<int, int> landOf;
  for (int place = 0; place < land.Count(); ++place)
    for (int port : land.List(place, "citys"))
      if (!landOf.emplace(port, place).second)
        land.Fail(place, "city " + Text(port) + " lies in two lands");
  for (int place = 0; place < city.Count(); ++place)
    if (!landOf.count(place)) city.Fail(place, "a city that lies in no land");
}

void LandAreas(const Tables& tables) {
  const Rows area(tables, "land_area");
  const Rows group(tables, "enemy_group");
  const Rows event(tables, "event");
  for (int place = 0; place < area.Count(); ++place) {
    if (area.Int(place, "length") < 1) area.Fail(place, "a survey of length below 1");
    InRange(area, place, "enemyInterval", 0, MOST_ENEMY_INTERVAL);
    const int boss = area.Int(place, "bossGroup");
    if (boss < 0 || boss >= group.Count()) area.Fail(place, "bossGroup names no enemy group");
    const int clear = area.Int(place, "clearEvent");
    if (clear < -1 || clear >= event.Count()) area.Fail(place, "clearEvent names no event");
  }
}

void Courses(const Tables& tables) {
  const Rows course(tables, "course");
  bool open = false;
  for (int place = 0; place < course.Count(); ++place) {
    if (course.Int(place, "length") < 1) course.Fail(place, "a course of length below 1");
    for (int count : course.List(place, "eventNum"))
      if (count > MOST_COURSE_EVENTS) course.Fail(place, "more than 100 events on a course");
    open = open || course.Int(place, "defHide") != 0;  // 0 hides it until an event opens it
  }
  if (!open) course.Fail(-1, "no course is open at the start");
}

void DiceBoards(const Tables& tables) {
  const Rows board(tables, "sugoroku");
  AtLeastRows(board, 1, "the dice board");
  for (int place = 0; place < board.Count(); ++place) {
    if (board.Int(place, "guridMax") < LEAST_DICE_SQUARES)
      board.Fail(place, "guridMax below 7: the board is narrower than the camera");
    if (board.Lists(place, "goal").empty()) board.Fail(place, "a board with no goal prize");
  }
}

// --- Texts and events -------------------------------------------------------------------------

constexpr int EVENTS = 189;  // event 188 is the highest that the code names
constexpr int EVENT_MESSAGES = 14;
constexpr int BALLOONS = 88;
constexpr int ITEMS = 62;
constexpr int WEEKLY_DUEL_STAMINA = 15;

void CountsTheCodeReads(const Tables& tables) {
  for (const auto& [name, least] : {std::pair<const char*, int>{"event", EVENTS},
                                    {"event_message", EVENT_MESSAGES},
                                    {"balloon", BALLOONS},
                                    {"item", ITEMS}})
    if (tables.count(name))
      AtLeastRows(Rows(tables, name), least, "the places that the code reads");
}

// Weekly bonus 15 is the duel stamina offer of Monday to Wednesday; 13 and 16 are kept for later
// and must never hold.
void WeeklyBonusPlaces(const Tables& tables) {
  const Rows weekly(tables, "weekly_bonus");
  AtLeastRows(weekly, 17, "the places 13, 15 and 16 that the code reads");
  if (weekly.Int(WEEKLY_DUEL_STAMINA, "type") != 0 ||
      weekly.Lists(WEEKLY_DUEL_STAMINA, "script") != std::vector<Values>{{7, 1, 2, 3}})
    weekly.Fail(WEEKLY_DUEL_STAMINA, "place 15 is type 0 with the script 7 1 2 3");
  for (int place : {13, 16})
    for (const Values& row : weekly.Lists(place, "script"))
      if (row != Values{0, 0}) weekly.Fail(place, "place " + Text(place) + " never holds: 0 0");
}

// --- Enemy groups and surveys -----------------------------------------------------------------

constexpr int FALLBACK_ENEMY_LIST = 1;
constexpr int MEMBER_CREW = 1;
constexpr int NO_CAMPAIGN = -1;

// A battle draws a group from the list that its course or area names, leaving out campaign groups
// until fleet rank 40 and groups of chance 0; list 1 stands in when a list has none.
void EnemyLists(const Tables& tables) {
  const Rows group(tables, "enemy_group");
  std::map<int, bool> drawable;
  for (int place = 0; place < group.Count(); ++place) {
    InRange(group, place, "upperType", 0, 1);
    const int list = group.Int(place, "upperID");
    drawable[list] = drawable[list] || (group.Int(place, "campaign") == NO_CAMPAIGN &&
                                        group.Int(place, "upperRatio") > 0);
  }
  if (!drawable[FALLBACK_ENEMY_LIST])
    group.Fail(-1, "list 1, which stands in for an empty list, has no group to draw");
  for (const auto& [table, column] :
       {std::pair<const char*, const char*>{"land_area", "enemyListID"},
        {"course", "battleGroupID"}}) {
    if (!tables.count(table)) continue;
    const Rows rows(tables, table);
    for (int place = 0; place < rows.Count(); ++place)
      if (!drawable[rows.Int(place, column)])
        rows.Fail(place, std::string(column) + " " + rows.Cell(place, column) +
                             ": no group of that list without a campaign and of chance above 0");
  }
}

// The person who leads a course's or an area's boss group is taken for certain when he falls
// there. Drawn into a list as well, he would walk the ordinary battles of that list and join
// boss battles as an extra group: one man on a walk's bounty list twice, and again and again.
constexpr int SCRIPT_GROUP_BATTLE = 4;
constexpr int NO_LIST = -1;

void PersonBossesAreNotDrawn(const Tables& tables) {
  const Rows group(tables, "enemy_group");
  std::set<int> bosses;
  const Rows event(tables, "search_event");
  for (int place = 0; place < event.Count(); ++place)
    for (const Values& row : event.Lists(place, "script"))
      if (row.size() >= 2 && row[0] == SCRIPT_GROUP_BATTLE) bosses.insert(row[1]);
  if (tables.count("land_area")) {
    const Rows area(tables, "land_area");
    for (int place = 0; place < area.Count(); ++place) bosses.insert(area.Int(place, "bossGroup"));
  }
  for (int boss : bosses) {
    if (boss < 0 || boss >= group.Count()) continue;
    Values leader = group.List(boss, "groupLeader");
    if (leader.empty()) {
      const std::vector<Values> first = group.Lists(boss, "first");
      if (!first.empty()) leader = first[0];
    }
    if (leader.empty() || leader[0] != MEMBER_CREW || group.Int(boss, "upperID") == NO_LIST)
      continue;
    group.Fail(boss, "a boss led by a person is drawn in list " + group.Cell(boss, "upperID") +
                         ": its upperID is -1");
  }
}

void EnemyMembers(const Tables& tables) {
  const Rows group(tables, "enemy_group");
  const int monsters = Rows(tables, "enemy").Count(), people = Rows(tables, "char").Count();
  const int talks = Rows(tables, "talk").Count();
  auto member = [&](int place, const Values& row) {
    if (row.size() < 2) group.Fail(place, "a member is [kind, model, fewest, most]");
    const int models = row[0] == MEMBER_CREW ? people : monsters;
    if (row[1] < 0 || row[1] >= models)
      group.Fail(place, "member model " + Text(row[1]) + " is none of its kind");
  };
  for (int place = 0; place < group.Count(); ++place) {
    for (const char* column : {"first", "second"})
      for (const Values& row : group.Lists(place, column)) member(place, row);
    const Values leader = group.List(place, "groupLeader");
    if (!leader.empty()) member(place, leader);
    for (const char* column : {"battleStartTalk", "battleEndTalk"}) {
      const int talk = group.Int(place, column);
      if (talk >= talks) group.Fail(place, std::string(column) + " names no talk");
      if (talk >= 0 && leader.empty())
        group.Fail(place, std::string(column) + " needs a leader to speak it");
    }
  }
}

// The first object of an event is the one that the crew walks to, and the script's first command
// acts on it: a battle on an enemy, a talk on a resident, an egg on an egg, a heal on a heart, a
// chest on a chest.
void SearchEventObjects(const Tables& tables) {
  static const std::map<int, std::set<int>> OBJECT_OF_COMMAND = {
      {1, {1, 2}}, {2, {1, 2}}, {4, {3}}, {5, {4}}, {6, {5}}, {7, {6, 7}}, {8, {6, 7}}};
  const Rows event(tables, "search_event");
  AtLeastRows(event, 1, "the random battle at place 0");
  if (event.Int(0, "oneLimit") != 1) event.Fail(0, "the random battle runs on every walk");
  for (int place = 0; place < event.Count(); ++place) {
    InRange(event, place, "oneLimit", 0, 1);
    const std::vector<Values> objects = event.Lists(place, "showObj");
    const std::vector<Values> script = event.Lists(place, "script");
    if (objects.empty() || objects[0].empty()) event.Fail(place, "an event shows no object");
    if (script.empty() || script[0].empty()) continue;
    const auto wanted = OBJECT_OF_COMMAND.find(script[0][0]);
    if (wanted != OBJECT_OF_COMMAND.end() && !wanted->second.count(objects[0][0]))
      event.Fail(place, "the first object, of type " + Text(objects[0][0]) +
                            ", is not what command " + Text(script[0][0]) + " acts on");
  }
}

void CourseEvents(const Tables& tables) {
  const Rows course(tables, "course");
  const int events = Rows(tables, "search_event").Count();
  for (int place = 0; place < course.Count(); ++place) {
    const std::vector<Values> fixed = course.Lists(place, "fixEvent");
    if (fixed.empty()) course.Fail(place, "a course with no goal: its last fixed event");
    for (const Values& row : fixed)
      if (row.size() != 2 || row[1] < 0 || row[1] >= events)
        course.Fail(place, "a fixed event is [order, search event]");
    for (const Values& row : course.Lists(place, "randomEvent"))
      if (row.size() != 2 || row[0] < 0 || row[1] < -1 || row[1] >= events)
        course.Fail(place, "a random event is [chance, search event or -1]");
    for (const Values& row : course.Lists(place, "getCasket"))
      if (row.empty() || row[0] < 0) course.Fail(place, "a chest row starts with its weight");
  }
}

// --- Cheers, items, port --------------------------------------------------------------------

constexpr int MOST_CHEERS_AT_START = 6;
constexpr int ITEM_TYPE_DRUG = 2;
constexpr int DRUG_STAR_UP = 4, DRUG_KNOWLEDGE = 5, ALL_KNOWLEDGE = -99;
constexpr int KNOWLEDGE_KINDS = 7;
constexpr int LEAST_ITEMS_A_DIFFICULTY = 4;
constexpr int MOST_ITEM_SORT = 9999;
constexpr int BLOCK_EMPTY = 0, BLOCK_SHOP = 1, BLOCK_QUEST = 2, BLOCK_HALL = 3;
constexpr int PLOT_QUEST = 2;

void Cheers(const Tables& tables) {
  const Rows cheer(tables, "cheer");
  std::set<int> equipped;
  for (int place = 0; place < cheer.Count(); ++place) {
    InRange(cheer, place, "nameColor", 0, 1);
    if (cheer.Int(place, "firstEquip") != 0) continue;
    if (!equipped.insert(cheer.Int(place, "type")).second)
      cheer.Fail(place, "a second cheer of type " + cheer.Cell(place, "type") + " set at start");
  }
  if (equipped.empty() || static_cast<int>(equipped.size()) > MOST_CHEERS_AT_START)
    cheer.Fail(-1, Text(static_cast<int>(equipped.size())) +
                       " cheers set at the start; the battle holds 1 to 6");
}

void Items(const Tables& tables) {
  const Rows item(tables, "item");
  bool starUp = false;
  std::set<int> knowledge;
  std::map<int, int> difficulty;
  for (int place = 0; place < item.Count(); ++place) {
    if (item.Int(place, "type") == ITEM_TYPE_DRUG) {
      starUp = starUp || item.Int(place, "allType") == DRUG_STAR_UP;
      if (item.Int(place, "allType") == DRUG_KNOWLEDGE)
        knowledge.insert(item.Int(place, "allValue"));
    }
    ++difficulty[item.Int(place, "difficulty")];
    if (item.Int(place, "sortID") > MOST_ITEM_SORT) item.Fail(place, "sortID above 9999");
    const std::vector<Values> change = item.Lists(place, "changeScript");
    std::set<int> ids;
    if (change.size() > 3) item.Fail(place, "changeScript holds more than 3 rows");
    for (const Values& row : change)
      if (row.size() < 2 || row[1] < 1 || !ids.insert(row[0]).second)
        item.Fail(place, "a changeScript row is [id, amount of 1 or more], each id once");
  }
  if (!starUp) item.Fail(-1, "no star-up item (type 2, allType 4) to raise an egg's rank");
  for (int kind = 0; kind < KNOWLEDGE_KINDS; ++kind)
    if (!knowledge.count(kind) && !knowledge.count(ALL_KNOWLEDGE))
      item.Fail(-1, "no knowledge book of kind " + Text(kind));
  if (tables.count("cheer")) {
    const Rows cheer(tables, "cheer");
    int most = 0;
    for (int place = 0; place < cheer.Count(); ++place)
      most = std::max(most, cheer.Int(place, "lvUpTypes"));
    for (int d = 1; d <= most; ++d)
      if (difficulty[d] < LEAST_ITEMS_A_DIFFICULTY)
        item.Fail(-1, Text(difficulty[d]) + " items of difficulty " + Text(d) +
                          "; a cheer's level-up draws from 4");
  }
}

void PortBlocks(const Tables& tables) {
  const Rows block(tables, "wharf_block");
  AtLeastRows(block, 1, "the empty lot at place 0");
  if (block.Int(0, "type") != BLOCK_EMPTY) block.Fail(0, "place 0 is the empty lot (type 0)");
  bool hall = false;
  for (int place = 0; place < block.Count(); ++place) {
    hall = hall || block.Int(place, "type") == BLOCK_HALL;
    const int levels = block.Int(place, "levels");
    const int unlock = block.Int(place, "unlockLv");
    if (unlock < 1 || unlock > levels)
      block.Fail(place,
                 "unlockLv " + Text(unlock) + " lies outside 1 to its " + Text(levels) + " levels");
    for (const Values& need : block.Repeated(place, "needExp"))
      if (need.size() != 1 || need[0] <= 0)
        block.Fail(place, "needExp of every level is above 0: the level gauge divides by it");
  }
  if (!hall) block.Fail(-1, "no king's hall (type 3)");
  const Rows plot(tables, "wharf_area");
  for (int place = 0; place < plot.Count(); ++place) {
    const int standing = plot.Int(place, "defBlockIndex");
    if (standing < 0 || standing >= block.Count())
      plot.Fail(place, "defBlockIndex " + Text(standing) + " names no building");
    if (plot.Int(place, "type") == PLOT_QUEST && block.Int(standing, "type") != BLOCK_QUEST)
      plot.Fail(place, "a quest plot stands a voyage office (type 2)");
  }
}

void Campaigns(const Tables& tables) {
  const Rows campaign(tables, "campaign");
  const Rows enemy(tables, "enemy");
  for (int place = 0; place < campaign.Count(); ++place) {
    const int first = campaign.Int(place, "target1"), second = campaign.Int(place, "target2");
    if (first < 0 || first >= enemy.Count()) campaign.Fail(place, "target1 names no monster");
    if (second < -1 || second >= enemy.Count())
      campaign.Fail(place, "target2 names no monster and is not -1");
    if (campaign.Int(place, "targetNum") < 1) campaign.Fail(place, "targetNum below 1");
  }
}

// A mission shows only after its target's first defeat, so each target must be met in a group.
void CampaignTargetsAreMet(const Tables& tables) {
  const Rows campaign(tables, "campaign");
  const Rows group(tables, "enemy_group");
  std::set<int> met;
  for (int place = 0; place < group.Count(); ++place) {
    for (const char* column : {"first", "second"})
      for (const Values& row : group.Lists(place, column))
        if (row.size() >= 2 && row[0] != MEMBER_CREW) met.insert(row[1]);
    const Values leader = group.List(place, "groupLeader");
    if (leader.size() >= 2 && leader[0] != MEMBER_CREW) met.insert(leader[1]);
  }
  for (int place = 0; place < campaign.Count(); ++place)
    for (const char* column : {"target1", "target2"}) {
      const int target = campaign.Int(place, column);
      if (target >= 0 && !met.count(target))
        campaign.Fail(place, std::string(column) + " is met in no enemy group");
    }
}

constexpr int INFORMATION_TIPS[] = {16, 19};
constexpr int HELP_ENTRIES = 55;  // 54 and the dummy that ends the list
constexpr int NAME_FAMILY = 0, NAME_GIVEN = 3, GENDER_BOTH = 2;

// The screens' notices: the tips that the code rewrites, and the help's list with its dummy end.
void Notices(const Tables& tables) {
  const Rows info(tables, "information");
  AtLeastRows(info, INFORMATION_TIPS[1] + 1, "the tips at places 16 and 19");
  for (int place : INFORMATION_TIPS)
    if (info.Int(place, "random") != 0) info.Fail(place, "places 16 and 19 are tips (random 0)");
  AtLeastRows(Rows(tables, "help"), HELP_ENTRIES, "the help's entries and its dummy last one");
}

void Names(const Tables& tables) {
  const Rows name(tables, "name");
  for (int gender : {0, 1})
    for (int type : {NAME_FAMILY, NAME_GIVEN}) {
      bool found = false;
      for (int place = 0; place < name.Count(); ++place) {
        const int g = name.Int(place, "gender");
        found = found || (name.Int(place, "type") == type && (g == gender || g == GENDER_BOTH));
      }
      if (!found)
        name.Fail(-1, std::string("no ") + (type == NAME_FAMILY ? "family" : "given") +
                          " name for gender " + Text(gender));
    }
}

// --- Ship interior ----------------------------------------------------------------------------

constexpr int FACILITIES_READ_BY_PLACE = 59;
constexpr int CHIP_FLOOR = 0, CHIP_HOUSE = 4;

void JobBedrooms(const Tables& tables) {
  const Rows job(tables, "job");
  const Rows chip(tables, "ship_in_chip");
  for (int place = 0; place < job.Count(); ++place) {
    const int room = job.Int(place, "bedRoom");
    if (room < 0 || room >= chip.Count() || chip.Int(room, "type") != CHIP_HOUSE)
      job.Fail(place, "bedRoom " + job.Cell(place, "bedRoom") + " is no house (type 4)");
  }
}

// The tavern hires every job as a man or a woman, and the new hand's line reads the job's
// explanation, so its English speaks of nobody as he or she.
void JobTextsFitEitherSex(const Tables& tables) {
  const Rows job(tables, "job");
  static const std::regex SEXED("\\b(he|she|him|her|his|hers|himself|herself)\\b",
                                std::regex::icase);
  for (int place = 0; place < job.Count(); ++place) {
    std::smatch found;
    const std::string& text = job.Cell(place, "explain.en");
    if (std::regex_search(text, found, SEXED))
      job.Fail(place,
               "explain.en says \"" + found.str() + "\", but either sex is hired for the job");
  }
}

// The code builds place 2 at the first extension of every storey, walks faster on places 3 and
// 58, fills place 18 with water and animates place 56 every tick.
void FacilitiesByPlace(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  AtLeastRows(chip, FACILITIES_READ_BY_PLACE, "the facilities that the code reads up to 58");
  for (int place : {0, 3, 58})
    if (chip.Int(place, "type") != CHIP_FLOOR)
      chip.Fail(place, "place " + Text(place) + " is a floor (type 0)");
}

constexpr int CHIP_FARM = 8, CHIP_RANCH = 10;
constexpr int BED_BASE = 0, BED_SHOP_FIRST = 1, BED_SHOP_LAST = 4, BED_NONE = -1;
constexpr int LEAST_BUILDS_AT_START = 2;
constexpr int CATEGORY_FLOORS = 0;
constexpr int LEAST_HARVEST_KNOW_TIME = 6;  // a visit grows the crop only while it trains

// The crew sleep in the last room of bedroom kind 0, and kinds 1 to 4 make a house one of the
// four shop rooms that the visiting merchants stock.
void ShopRooms(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  std::set<int> kinds;
  for (int place = 0; place < chip.Count(); ++place) {
    const int bed = chip.Int(place, "bedRoomType");
    if (bed == BED_NONE) continue;
    InRange(chip, place, "bedRoomType", BED_BASE, BED_SHOP_LAST);
    if (chip.Int(place, "type") != CHIP_HOUSE)
      chip.Fail(place, "bedRoomType " + Text(bed) + " on a facility that is no house (type 4)");
    kinds.insert(bed);
  }
  for (int bed = BED_BASE; bed <= BED_SHOP_LAST; ++bed)
    if (!kinds.count(bed))
      chip.Fail(-1, bed == BED_BASE
                        ? std::string("no house of bedRoomType 0 for the crew to sleep in")
                        : "no house of bedRoomType " + Text(bed) + ": a shop room is missing");
}

// Farms, trees and ranches grow their crop while a visitor trains there, then hand it over.
void HarvestFacilities(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  for (int place = 0; place < chip.Count(); ++place) {
    const int type = chip.Int(place, "type");
    if (type < CHIP_FARM || type > CHIP_RANCH) continue;
    if (chip.Int(place, "harvestTime") < 1)
      chip.Fail(place, "harvestTime below 1: the crop is never full");
    if (chip.Int(place, "getKnowTime") < LEAST_HARVEST_KNOW_TIME)
      chip.Fail(place, "getKnowTime " + chip.Cell(place, "getKnowTime") +
                           ": a visit ends before the crop can grow (at least " +
                           Text(LEAST_HARVEST_KNOW_TIME) + ")");
    const Values yield = chip.List(place, "harvestNum");
    if (yield.size() != 2 || yield[0] < 0 || yield[0] > yield[1])
      chip.Fail(place, "harvestNum is [fewest, most] of a crop");
  }
}

constexpr int CHIP_LABORATORY = 7, CHIP_WAREHOUSE = 12, CHIP_PRISON = 14;

// The crew store their finds in a warehouse, keep captives in a prison and analyse in a
// laboratory, so each kind is owned at the start, sold for points or handed out by a reward of
// another table (a chest, a treasure, an event).
void FacilitiesToBeHad(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  std::set<std::string> named;
  for (const auto& [name, table] : tables) {
    if (name == "ship_in_chip" || name == "job") continue;
    for (const TableSource::Row& row : table.rows)
      for (const std::string& cell : row.cells) {
        std::istringstream words(cell);
        for (std::string word; words >> word;)
          if (word.rfind("@ship_in_chip.", 0) == 0) named.insert(word.substr(14));
      }
  }
  for (const auto& [type, what] : {std::pair<int, const char*>{CHIP_WAREHOUSE, "warehouse"},
                                   {CHIP_PRISON, "prison"},
                                   {CHIP_LABORATORY, "laboratory"}}) {
    bool had = false;
    for (int place = 0; place < chip.Count(); ++place)
      had = had || (chip.Int(place, "type") == type &&
                    (chip.Int(place, "firstGet") > 0 || chip.Int(place, "selkaPoint") > 0 ||
                     named.count(chip.Key(place))));
    if (!had)
      chip.Fail(-1, std::string("no ") + what + " (type " + Text(type) +
                        ") is owned at the start, sold for points or given as a reward");
  }
}

// The build menu lays its tools out between the first two models of its first category, so a new
// game owns at least two models there that the menu offers: not the bare floor, not a shop room,
// and of the houses only the crew's bedrooms.
void BuildMenuAtStart(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  int owned = 0;
  for (int place = 1; place < chip.Count(); ++place) {
    const int bed = chip.Int(place, "bedRoomType");
    owned += chip.Int(place, "menuPos") == CATEGORY_FLOORS && chip.Int(place, "firstGet") > 0 &&
             chip.Int(place, "buildNone") != 0 && (bed < BED_SHOP_FIRST || bed > BED_SHOP_LAST) &&
             (chip.Int(place, "type") != CHIP_HOUSE || bed == BED_BASE);
  }
  if (owned < LEAST_BUILDS_AT_START)
    chip.Fail(-1, Text(owned) + " facilities of the first build category owned at the start; " +
                      "the build menu opens on it and needs " + Text(LEAST_BUILDS_AT_START));
}

// --- Events and talks ---------------------------------------------------------------------------

constexpr int EVENT_ONCE = 0, EVENT_AGAIN = 1;
// The events that the code starts on every visit or tick: each must run once and only when called.
constexpr int EVENTS_CALLED_OFTEN[] = {7,   17,  18,  19,  20,  102, 112, 113, 118, 119, 120,
                                       121, 122, 124, 160, 164, 178, 179, 180, 182, 186, 187};

void EventStarts(const Tables& tables) {
  const Rows event(tables, "event");
  for (int place = 0; place < event.Count(); ++place)
    if (event.Int(place, "oneLimit") == EVENT_AGAIN && !event.Lists(place, "term").empty())
      event.Fail(place, "an event that runs again has no condition: it would start for ever");
  for (int place : EVENTS_CALLED_OFTEN) {
    if (place >= event.Count()) continue;
    if (event.Int(place, "oneLimit") != EVENT_ONCE || !event.Lists(place, "term").empty())
      event.Fail(place, "event " + Text(place) +
                            " is called on every visit or tick: it runs once and has no condition");
  }
}

// Each step and condition that names a row names one that is there.
void EventOperands(const Tables& tables) {
  static const std::map<int, const char*> STEP_TABLE = {
      {0, "talk"},         {2, "news"},  {5, "course"},     {6, "equip"},    {7, "ship_in_chip"},
      {10, "wharf_block"}, {12, "item"}, {14, "land_area"}, {15, "treasure"}};
  static const std::map<int, const char*> TERM_TABLE = {
      {0, "event"}, {1, "course"}, {2, "prize"}, {3, "land"}, {10, "city"}};
  const Rows event(tables, "event");
  auto check = [&](int place, const Values& row, const std::map<int, const char*>& kinds,
                   const char* what) {
    if (row.empty()) return;
    const auto table = kinds.find(row[0]);
    if (table == kinds.end() || !tables.count(table->second)) return;
    const int rows = static_cast<int>(tables.at(table->second).rows.size());
    if (row.size() < 2 || row[1] < 0 || row[1] >= rows)
      event.Fail(place,
                 std::string(what) + " " + Text(row[0]) + " names no row of " + table->second);
  };
  for (int place = 0; place < event.Count(); ++place) {
    for (const Values& row : event.Lists(place, "move")) check(place, row, STEP_TABLE, "step");
    for (const Values& row : event.Lists(place, "term")) check(place, row, TERM_TABLE, "condition");
  }
}

// The code replaces pages of these talks with its own texts; a talk must reach the pages it
// replaces, and talk 775 takes its page from talk 783.
void ReservedTalks(const Tables& tables) {
  static const std::pair<int, int> LEAST_PAGES[] = {
      {136, 2}, {137, 4}, {138, 2}, {143, 3}, {185, 2}, {215, 1}, {217, 2},
      {218, 5}, {220, 2}, {294, 4}, {795, 3}, {840, 3}, {843, 4}};
  constexpr int TALK_OF_OTHER = 775, OTHER_TALK = 783;
  const Rows talk(tables, "talk");
  for (const auto& [place, least] : LEAST_PAGES) {
    if (place >= talk.Count()) continue;
    int pages = 0;
    const std::string& cell = talk.Cell(place, "pages");
    for (size_t from = 0; from <= cell.size();) {
      const size_t bar = std::min(cell.find("||", from), cell.size());
      pages += cell.find_first_not_of(' ', from) < bar;
      from = bar + 2;
    }
    if (pages < least)
      talk.Fail(place, "talk " + Text(place) + " has " + Text(pages) +
                           " pages; the code replaces " + "its pages up to " + Text(least - 1));
  }
  if (talk.Count() > TALK_OF_OTHER && talk.Count() <= OTHER_TALK)
    talk.Fail(TALK_OF_OTHER, "talk 775 shows the page of talk 783, which is not there");
}

// --- Treasures ----------------------------------------------------------------------------------

constexpr int REWARD_SHIP_STAGE = 1, REWARD_HOME_LEVEL = 6;

void Treasures(const Tables& tables) {
  const Rows treasure(tables, "treasure");
  int stages = 0, enlargements = 0;
  for (int place = 0; place < treasure.Count(); ++place) {
    bool grants = false;
    for (const Values& level : treasure.Repeated(place, "script"))
      grants = grants || (!level.empty() && level[0] == 0);
    if (!grants) treasure.Fail(place, "no level grants its reward (a script row [0])");
    for (const Values& info : treasure.Repeated(place, "getInfo")) {
      if (info.empty()) treasure.Fail(place, "a level with no reward");
      stages += info[0] == REWARD_SHIP_STAGE;
      enlargements += info[0] == REWARD_HOME_LEVEL;
    }
  }
  const Rows ship(tables, "ship");
  const int further = static_cast<int>(ship.List(0, "deckMapID").size()) - 1;
  if (stages > further)
    treasure.Fail(
        -1, Text(stages) + " ship extensions; the ship has " + Text(further) + " further stages");
  const Rows city(tables, "city");
  const int levels = static_cast<int>(city.List(0, "maps").size()) - 1;
  if (enlargements != levels)
    treasure.Fail(-1, Text(enlargements) + " home port enlargements; the home port has " +
                          Text(levels) + " levels above its first");
}

// --- Job changes --------------------------------------------------------------------------------

constexpr int MOST_JOB_CHANGE_LEVEL = 20;
constexpr int ITEM_TYPE_BIRTH = 3;

// A job change asks for knowledge levels that the crew can reach: kinds 0 to 6, levels to 20.
void JobChanges(const Tables& tables) {
  const Rows job(tables, "job");
  for (int place = 0; place < job.Count(); ++place)
    for (const Values& row : job.Lists(place, "jobChange"))
      if (row.size() != 2 || row[0] < 0 || row[0] >= KNOWLEDGE_KINDS || row[1] < 0 ||
          row[1] > MOST_JOB_CHANGE_LEVEL)
        job.Fail(place, "a job change is [knowledge kind 0 to 6, level up to 20]");
}

// The notice of all jobs mastered waits for every job: each is known at the start, hired at the
// tavern, changed into or born of an item.
void JobsReachable(const Tables& tables) {
  const Rows job(tables, "job");
  const Rows rank(tables, "job_rank");
  std::set<int> reached;
  for (int place = 0; place < rank.Count(); ++place)
    for (int hired : rank.List(place, "job")) reached.insert(hired);
  if (tables.count("item")) {
    const Rows item(tables, "item");
    for (int place = 0; place < item.Count(); ++place)
      if (item.Int(place, "type") == ITEM_TYPE_BIRTH) reached.insert(item.Int(place, "birthJobID"));
  }
  for (int place = 0; place < job.Count(); ++place)
    if (job.Int(place, "firstFind") != 0 && !reached.count(place) &&
        job.Lists(place, "jobChange").empty())
      job.Fail(place,
               "a job that no one can reach: not known at the start, hired, changed into "
               "or born of an item");
}

// Each kind of knowledge that a job change asks for is taught by some facility.
void KnowledgeIsTaught(const Tables& tables) {
  const Rows job(tables, "job");
  const Rows chip(tables, "ship_in_chip");
  std::set<int> taught;
  for (int place = 0; place < chip.Count(); ++place) {
    const Values know = chip.List(place, "getKnow");
    if (!know.empty()) taught.insert(know[0]);
  }
  for (int place = 0; place < job.Count(); ++place)
    for (const Values& row : job.Lists(place, "jobChange"))
      if (!row.empty() && !taught.count(row[0]))
        job.Fail(place, "knowledge of kind " + Text(row[0]) + " comes from no facility");
}

// --- Dice board squares -------------------------------------------------------------------------

// A square names its prize by a row: equipment (3), an item (4), a sailor (5) made from a
// character with a job, a board item (6); an egg (7) has ranks 0 to 4.
void DiceSquares(const Tables& tables) {
  static const std::map<int, const char*> PRIZE_TABLE = {
      {3, "equip"}, {4, "item"}, {5, "char"}, {6, "sugoroku_item"}};
  constexpr int SAILOR = 5, EGG = 7, MOST_EGG_RANK = 4;
  const Rows board(tables, "sugoroku");
  for (int place = 0; place < board.Count(); ++place)
    for (const char* column : {"rare", "common", "goal"}) {
      if (!board.Has(column)) continue;
      for (const Values& square : board.Lists(place, column)) {
        if (square.size() < 3 || square[0] < 0)
          board.Fail(place, std::string(column) + ": a square is [weight, kind, values]");
        const auto table = PRIZE_TABLE.find(square[1]);
        if (table != PRIZE_TABLE.end() && tables.count(table->second)) {
          const Rows prize(tables, table->second);
          if (square[2] < 0 || square[2] >= prize.Count())
            board.Fail(place, std::string(column) + ": a square of kind " + Text(square[1]) +
                                  " names no row of " + table->second);
          if (square[1] == SAILOR && tables.count("job")) {
            const int job = prize.Int(square[2], "jobID");
            if (job < 0 || job >= Rows(tables, "job").Count())
              board.Fail(place, std::string(column) + ": a sailor whose character has no job");
          }
        }
        if (square[1] == EGG && (square.size() < 4 || square[2] < 0 || square[3] > MOST_EGG_RANK ||
                                 square[2] > square[3]))
          board.Fail(place, std::string(column) + ": an egg square's ranks lie from 0 to 4");
      }
    }
}

// --- Visit scripts --------------------------------------------------------------------------

enum VisitCommand {
  VISIT_BALLOON = 0,
  VISIT_MOVE = 1,
  VISIT_END = 2,
  VISIT_GOTO = 3,
  VISIT_WAIT = 4,
  VISIT_END_WAIT = 6,
  VISIT_MOVE_LAST_STOP = 7,
  VISIT_SET_ARRAY = 9,
  VISIT_FRAME_ADD = 10,
  VISIT_COMPARE = 11,
  VISIT_FIX_MOVE = 12,
  VISIT_FORCE_BALLOON = 13
};

// The elements that a line [label, command, arguments] of the command needs.
size_t VisitLineLength(int command) {
  switch (command) {
    case VISIT_FRAME_ADD:
      return 4;
    case VISIT_SET_ARRAY:
      return 5;
    case VISIT_COMPARE:
      return 7;
    case VISIT_END:
    case VISIT_END_WAIT:
      return 2;
    default:
      return command >= VISIT_BALLOON && command <= VISIT_FORCE_BALLOON ? 3 : 2;
  }
}

// A visitor runs the facility's script from its first line, line after line within one tick until
// a move or a wait holds it to the next; the visit ends at an end (2 or 6) or at the last frame of
// a move that stops (7). A script that can circle without waiting would hold the game, and one
// that never reaches an end keeps its visitor for ever.
void VisitScripts(const Tables& tables) {
  const Rows chip(tables, "ship_in_chip");
  for (int place = 0; place < chip.Count(); ++place) {
    const std::vector<Values> lines = chip.Lists(place, "visitMotion");
    const int count = static_cast<int>(lines.size());
    if (count == 0) continue;
    for (int i = 0; i < count; ++i) {
      const Values& line = lines[static_cast<size_t>(i)];
      if (line.size() < 2 || line.size() < VisitLineLength(line[1]))
        chip.Fail(place, "visitMotion line " + Text(i) + " is shorter than its command needs");
    }
    auto label = [&](int wanted, int from) {
      for (int i = 0; i < count; ++i)
        if (lines[static_cast<size_t>(i)][0] == wanted) return i;
      return (from + 1) % count;
    };
    auto next = [&](int i) {
      const Values& line = lines[static_cast<size_t>(i)];
      switch (line[1]) {
        case VISIT_END:
        case VISIT_END_WAIT:
        case VISIT_MOVE_LAST_STOP:
          return std::vector<int>();
        case VISIT_GOTO:
          return std::vector<int>{label(line[2], i)};
        case VISIT_COMPARE:
          return std::vector<int>{label(line[5], i), label(line[6], i)};
        default:
          return std::vector<int>{(i + 1) % count};
      }
    };
    auto holds = [&](int i) {
      const int command = lines[static_cast<size_t>(i)][1];
      return command == VISIT_MOVE || command == VISIT_WAIT;
    };
    // Lines reached from the first, and whether one of them ends the visit.
    std::vector<bool> reached(static_cast<size_t>(count), false);
    std::vector<int> stack = {0};
    reached[0] = true;
    bool ends = false;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const std::vector<int> after = next(i);
      ends = ends || after.empty();
      for (int j : after)
        if (!reached[static_cast<size_t>(j)]) {
          reached[static_cast<size_t>(j)] = true;
          stack.push_back(j);
        }
    }
    if (!ends) chip.Fail(place, "visitMotion never reaches an end (2, 6 or 7)");
    // A circle among the reached lines that neither move nor wait: a depth-first search over
    // them finds it as an edge back to a line still on its path.
    std::vector<int> state(static_cast<size_t>(count), 0);  // 0 new, 1 on the path, 2 done
    std::function<void(int)> visit = [&](int i) {
      state[static_cast<size_t>(i)] = 1;
      for (int j : next(i)) {
        if (holds(j)) continue;
        if (state[static_cast<size_t>(j)] == 1)
          chip.Fail(place, "visitMotion circles through line " + Text(j) +
                               " without a move or a wait (1 or 4)");
        if (state[static_cast<size_t>(j)] == 0) visit(j);
      }
      state[static_cast<size_t>(i)] = 2;
    };
    for (int i = 0; i < count; ++i)
      if (reached[static_cast<size_t>(i)] && state[static_cast<size_t>(i)] == 0 && !holds(i))
        visit(i);
  }
}

// --- Lists of a fixed length ---------------------------------------------------------------

// The code indexes these lists by a constant (a parameter, a weapon type, an extra skill, an
// equipment slot), so a shorter one is read past its end and a longer one hides a mistake.
void ListLengths(const Tables& tables) {
  struct Length {
    const char* table;
    const char* column;
    int count;
    int width;  // of each row of a table of rows; 0 for a plain list, -1 for any width
    const char* what;
  };
  static const Length LENGTHS[] = {
      {"job", "param", 6, 2, "a [level 0, master level] row a parameter"},
      {"job", "weight", 2, 0, "the weight limits of weapons and of the rest"},
      {"job", "weaponAffinity", 7, 0, "an affinity a weapon type"},
      {"job", "exFlag", 44, 0, "a flag an extra skill"},
      {"job", "masterBonus", 6, 0, "a bonus a parameter"},
      {"job", "imgList", 2, 3, "a [head, body, arm] row a gender"},
      {"char", "param", 6, 0, "a value a parameter"},
      {"char", "equip", 5, 0, "an entry an equipment slot"},
      {"enemy", "param", 6, -1, "a row a parameter"},
      {"enemy", "finalEvoParam", 6, 0, "a bonus a parameter"},
      {"equip", "param", 6, 2, "a [level 1, top smithing level] row a parameter"},
  };
  for (const Length& length : LENGTHS) {
    if (!tables.count(length.table)) continue;
    const Rows rows(tables, length.table);
    if (!rows.Has(length.column)) continue;
    for (int place = 0; place < rows.Count(); ++place) {
      const std::string reads = "; the code reads " + Text(length.count) + ": " + length.what;
      if (length.width == 0) {
        const int count = static_cast<int>(rows.List(place, length.column).size());
        if (count != length.count)
          rows.Fail(place,
                    std::string(length.column) + " holds " + Text(count) + " values" + reads);
        continue;
      }
      const std::vector<Values> lists = rows.Lists(place, length.column);
      if (static_cast<int>(lists.size()) != length.count)
        rows.Fail(place, std::string(length.column) + " holds " +
                             Text(static_cast<int>(lists.size())) + " rows" + reads);
      for (const Values& row : lists)
        if (length.width < 0 ? row.empty() : static_cast<int>(row.size()) != length.width)
          rows.Fail(place, std::string("a row of ") + length.column + " holds " +
                               Text(static_cast<int>(row.size())) + " values" + reads);
    }
  }
}

// --- Prizes that the content can award ------------------------------------------------------

constexpr int ISLANDS = 5;

// Every port but the home port counts once it is reached.
void IslandPrizes(const Tables& tables) {
  const Rows prize(tables, "prize");
  const int ports = Rows(tables, "city").Count() - 1;
  for (int place = 0; place < prize.Count(); ++place) {
    const Values script = prize.List(place, "script");
    if (script.size() >= 2 && script[0] == ISLANDS && script[1] > ports)
      prize.Fail(place, "asks for " + Text(script[1]) + " ports reached; the content holds " +
                            Text(ports) + " besides the home port");
  }
}

// A monster is defeated only where a group brings it; it enters the book when it is defeated,
// hatched or grown into.
void MonsterPrizes(const Tables& tables) {
  const Rows prize(tables, "prize");
  const Rows enemy(tables, "enemy");
  const Rows group(tables, "enemy_group");
  std::set<int> met, found;
  for (int place = 0; place < group.Count(); ++place) {
    for (const char* column : {"first", "second"})
      for (const Values& row : group.Lists(place, column))
        if (row.size() >= 2 && row[0] != MEMBER_CREW) met.insert(row[1]);
    const Values leader = group.List(place, "groupLeader");
    if (leader.size() >= 2 && leader[0] != MEMBER_CREW) met.insert(leader[1]);
  }
  for (int place = 0; place < enemy.Count(); ++place) {
    bool hatches = false;
    for (const Values& pair : enemy.Lists(place, "egg"))
      hatches = hatches || (pair.size() == 2 && pair[1] > 0);
    if (!met.count(place) && !hatches) continue;
    for (int model = place; model >= 0 && model < enemy.Count() && found.insert(model).second;)
      model = enemy.Int(model, "evolution");
  }
  for (int place = 0; place < prize.Count(); ++place) {
    const Values script = prize.List(place, "script");
    if (script.size() < 2) continue;
    if (script[0] == DEFEATS_OF && script[1] >= 0 && script[1] < enemy.Count() &&
        !met.count(script[1]))
      prize.Fail(place,
                 "counts the defeats of " + enemy.Key(script[1]) + ", which no enemy group brings");
    if (script[0] == BOOK && script[1] > static_cast<int>(found.size()))
      prize.Fail(place, "asks for " + Text(script[1]) + " monsters in the book; " +
                            Text(static_cast<int>(found.size())) +
                            " can be met, hatched or grown into");
  }
}

// --- Texts ------------------------------------------------------------------------------------

// Whether a texts cell (pages separated by "||") holds a page with something on it.
bool HasPage(const std::string& cell) {
  for (size_t from = 0; from <= cell.size();) {
    const size_t bar = std::min(cell.find("||", from), cell.size());
    if (cell.find_first_not_of(' ', from) < bar) return true;
    from = bar + 2;
  }
  return false;
}

// A talk opens on its first page and a news item shows its headline over its article.
void TalksAndNews(const Tables& tables) {
  if (tables.count("talk")) {
    const Rows talk(tables, "talk");
    for (int place = 0; place < talk.Count(); ++place)
      if (!HasPage(talk.Cell(place, "pages"))) talk.Fail(place, "a talk with no page to show");
  }
  if (tables.count("news")) {
    const Rows news(tables, "news");
    for (int place = 0; place < news.Count(); ++place)
      for (const char* column : {"headline", "text"})
        if (news.Cell(place, column).find_first_not_of(' ') == std::string::npos)
          news.Fail(place, std::string("a news item with no ") + column);
  }
}

// A job's explanation names its favourite facility as "<0>", which the code fills only when the
// job has exactly one.
void JobExplanations(const Tables& tables) {
  const Rows job(tables, "job");
  const int facilities = Rows(tables, "ship_in_chip").Count();
  for (int place = 0; place < job.Count(); ++place) {
    const bool named = job.Cell(place, "explain").find("<0>") != std::string::npos ||
                       job.Cell(place, "explain.en").find("<0>") != std::string::npos;
    const Values good = job.List(place, "goodChips");
    if (named && (good.size() != 1 || good[0] < 0 || good[0] >= facilities))
      job.Fail(place, "the explanation names <0>, which needs exactly one facility in goodChips");
  }
}

// --- Chests ---------------------------------------------------------------------------------

// A chest row is [weight, kind, values]: points [type, fewest, most], equipment, an item with or
// without [fewest, most], a facility, or money [fewest, most].
void ChestTables(const Tables& tables) {
  static const std::pair<const char*, const char*> PRIZE_TABLE[] = {
      {nullptr, nullptr}, {"equip", "equipment"}, {"item", "item"}, {"ship_in_chip", "facility"}};
  const Rows course(tables, "course");
  for (int place = 0; place < course.Count(); ++place)
    for (const Values& row : course.Lists(place, "getCasket")) {
      const int kind = row.size() >= 2 ? row[1] : -1;
      const size_t size = row.size();
      const bool shaped = (kind == 0 && size == 5) || (kind == 1 && size == 3) ||
                          (kind == 2 && (size == 3 || size == 5)) || (kind == 3 && size == 3) ||
                          (kind == 4 && size == 4);
      if (!shaped)
        course.Fail(place, "a chest row of kind " + Text(kind) + " and " +
                               Text(static_cast<int>(size)) + " values is none that a chest holds");
      const int low = kind == 4 ? row[2] : size == 5 ? row[3] : 0;
      const int high = kind == 4 ? row[3] : size == 5 ? row[4] : 0;
      if (low > high) course.Fail(place, "a chest row whose fewest lies above its most");
      if (kind >= 1 && kind <= 3 && tables.count(PRIZE_TABLE[kind].first) &&
          (row[2] < 0 || row[2] >= Rows(tables, PRIZE_TABLE[kind].first).Count()))
        course.Fail(place, std::string("a chest holds ") + PRIZE_TABLE[kind].second + " " +
                               Text(row[2]) + ", which is none");
    }
}

// --- Port -----------------------------------------------------------------------------------

// A building takes the cells of its plot: the empty lot that demolition leaves and every shop
// that may be built in its place share one grid, and a building keeps its grid at every level.
void BlockGrids(const Tables& tables) {
  const Rows block(tables, "wharf_block");
  auto grids = [&](int place) {
    std::vector<std::pair<size_t, size_t>> sizes;
    std::istringstream levels(block.Cell(place, "block"));
    for (std::string level; std::getline(levels, level, '|');) {
      std::istringstream rows(level);
      size_t height = 0, width = 0;
      for (std::string row; std::getline(rows, row, ';');) {
        std::istringstream words(row);
        size_t cells = 0;
        for (std::string word; words >> word;) ++cells;
        if (cells == 0) continue;
        if (width != 0 && cells != width) block.Fail(place, "a level's grid whose rows differ");
        width = cells;
        ++height;
      }
      sizes.emplace_back(height, width);
    }
    return sizes;
  };
  const std::pair<size_t, size_t> lot = grids(BLOCK_EMPTY).at(0);
  for (int place = 0; place < block.Count(); ++place)
    for (const auto& size : grids(place)) {
      if (size != grids(place).at(0))
        block.Fail(place, "a level whose grid is not the size of the first level's");
      if (block.Int(place, "type") == BLOCK_SHOP && size != lot)
        block.Fail(place, "a shop of " + Text(static_cast<int>(size.second)) + " x " +
                              Text(static_cast<int>(size.first)) +
                              " cells, which the empty lot's plot cannot hold");
    }
}

// A course is offered by the voyage office of the one plot that lists it: in none it can never be
// sailed, in two its board shows it twice.
void CoursePlots(const Tables& tables) {
  const Rows course(tables, "course");
  const Rows plot(tables, "wharf_area");
  std::map<int, int> offeredBy;
  for (int place = 0; place < plot.Count(); ++place)
    for (int offered : plot.List(place, "course")) {
      if (offered < 0 || offered >= course.Count())
        plot.Fail(place, "course " + Text(offered) + " is none");
      if (!offeredBy.emplace(offered, place).second)
        plot.Fail(place, course.Key(offered) + " is offered by a second plot, " +
                             plot.Key(offeredBy[offered]) + " offers it too");
    }
  for (int place = 0; place < course.Count(); ++place)
    if (!offeredBy.count(place)) course.Fail(place, "a course that no plot offers");
}

constexpr int PORT_WATER = 3, PORT_SHIP = 4, PORT_BARRED = 1;

// The port's walkers keep to the cells that do not bar them, so the water and the moored ship bar
// every walker.
void PortWater(const Tables& tables) {
  const Rows chip(tables, "wharf_chip");
  for (int place = 0; place < chip.Count(); ++place) {
    const int type = chip.Int(place, "type");
    if ((type == PORT_WATER || type == PORT_SHIP) && chip.Int(place, "walk") != PORT_BARRED)
      chip.Fail(place, std::string(type == PORT_WATER ? "water" : "a moored ship") +
                           " that walkers may step on: walk 1 bars them");
  }
}

// The merchants who come to trade at a shop are drawn from its block's merchant.
void ShopMerchants(const Tables& tables) {
  const Rows block(tables, "wharf_block");
  const int merchants = Rows(tables, "merchant").Count();
  for (int place = 0; place < block.Count(); ++place) {
    const int merchant = block.Int(place, "merchant");
    if (block.Int(place, "type") == BLOCK_SHOP && (merchant < 0 || merchant >= merchants))
      block.Fail(place, "merchant " + Text(merchant) + " names no merchant");
  }
}

}  // namespace

const std::vector<TableRule>& TableRules() {
  static const std::vector<TableRule> rules = {
      {"egg ranges", {"enemy"}, "", EggRanges},
      {"egg grow-up item", {"item"}, "", EggGrowUpItem},
      {"egg colours", {"item", "equip"}, "", EggColours},
      {"leader template", {"char"}, "", LeaderTemplate},
      {"jobs by place", {"job"}, "", JobsByPlace},
      {"job values", {"job", "equip"}, "", JobValues},
      {"job ranks", {"job_rank"}, "", JobRanks},
      {"skills", {"skill"}, "", Skills},
      {"monster book", {"enemy"}, "", MonsterBook},
      {"awakening", {"enemy"}, "", Awakening},
      {"friend-battle bonus", {"weekly_bonus", "net_bonus"}, "", FriendBattleBonus},
      {"medal shop places", {"medal_item"}, "", MedalShopPlaces},
      {"medal shop tiers", {"medal_item"}, "", MedalShopTiers},
      {"equipment shops", {"equip"}, "", EquipmentShops},
      {"equipment values", {"equip"}, "", EquipmentValues},
      {"cannon sheets", {"cannon", "deck_obj"}, "", CannonSheets},
      {"prize places", {"prize"}, "", PrizePlaces},
      {"prizes can be won", {"prize", "job", "enemy", "course"}, "", PrizesCanBeWon},
      {"crew prizes", {"prize", "ship"}, "", CrewPrizes},
      {"ships", {"ship", "cannon"}, "", Ships},
      {"pirate ships", {"ship", "enemy_group", "land", "prize"}, "", PirateShips},
      {"lands", {"land", "city"}, "", Lands},
      {"land areas", {"land_area", "enemy_group", "event"}, "", LandAreas},
      {"courses", {"course"}, "", Courses},
      {"dice boards", {"sugoroku"}, "", DiceBoards},
      {"counts the code reads", {}, "", CountsTheCodeReads},
      {"weekly bonus places", {"weekly_bonus"}, "", WeeklyBonusPlaces},
      {"enemy lists", {"enemy_group"}, "", EnemyLists},
      {"enemy members", {"enemy_group", "enemy", "char", "talk"}, "", EnemyMembers},
      {"person bosses are not drawn", {"enemy_group", "search_event"}, "", PersonBossesAreNotDrawn},
      {"search event objects", {"search_event"}, "", SearchEventObjects},
      {"course events", {"course", "search_event"}, "", CourseEvents},
      {"cheers", {"cheer"}, "", Cheers},
      {"items", {"item"}, "", Items},
      {"port blocks", {"wharf_block", "wharf_area"}, "", PortBlocks},
      {"campaigns", {"campaign", "enemy"}, "", Campaigns},
      {"campaign targets are met", {"campaign", "enemy_group"}, "", CampaignTargetsAreMet},
      {"notices", {"information", "help"}, "", Notices},
      {"names", {"name"}, "", Names},
      {"job bedrooms", {"job", "ship_in_chip"}, "", JobBedrooms},
      {"job texts fit either sex", {"job"}, "", JobTextsFitEitherSex},
      {"event starts", {"event"}, "", EventStarts},
      {"event operands", {"event"}, "", EventOperands},
      {"reserved talks", {"talk"}, "", ReservedTalks},
      {"treasures", {"treasure", "ship", "city"}, "", Treasures},
      {"job changes", {"job"}, "", JobChanges},
      {"jobs reachable", {"job", "job_rank"}, "", JobsReachable},
      {"knowledge is taught", {"job", "ship_in_chip"}, "", KnowledgeIsTaught},
      {"dice squares", {"sugoroku"}, "", DiceSquares},
      {"facilities by place", {"ship_in_chip"}, "", FacilitiesByPlace},
      {"shop rooms", {"ship_in_chip"}, "", ShopRooms},
      {"harvest facilities", {"ship_in_chip"}, "", HarvestFacilities},
      {"build menu at the start", {"ship_in_chip"}, "", BuildMenuAtStart},
      {"facilities to be had", {"ship_in_chip"}, "", FacilitiesToBeHad},
      {"visit scripts", {"ship_in_chip"}, "", VisitScripts},
      {"list lengths", {}, "", ListLengths},
      {"island prizes", {"prize", "city"}, "", IslandPrizes},
      {"monster prizes", {"prize", "enemy", "enemy_group"}, "", MonsterPrizes},
      {"talks and news", {}, "", TalksAndNews},
      {"job explanations", {"job", "ship_in_chip"}, "", JobExplanations},
      {"chest tables", {"course"}, "", ChestTables},
      {"shop merchants", {"wharf_block", "merchant"}, "", ShopMerchants},
      {"port water", {"wharf_chip"}, "", PortWater},
      {"course plots", {"course", "wharf_area"}, "", CoursePlots},
      {"block grids", {"wharf_block"}, "", BlockGrids},
  };
  return rules;
}

void CheckTableRules(const Tables& tables, bool waiting) {
  for (const TableRule& rule : TableRules()) {
    if (!rule.waitsFor.empty() && !waiting) continue;
    if (std::all_of(rule.tables.begin(), rule.tables.end(),
                    [&](const std::string& name) { return tables.count(name) > 0; }))
      rule.check(tables);
  }
}

}  // namespace marrowtide::pack
