#include "tools/pack/fleet_pace.h"

#include <algorithm>
#include <cstdio>

#include "game/ids/fleet_rank.h"
#include "tools/pack/fittings.h"
#include "tools/pack/table_rows.h"

namespace marrowtide::pack {

namespace {

using Tables = std::map<std::string, TableSource>;
using main::CourseRanks;
using main::FleetRank;

constexpr int MEMBER_MONSTER = 0;
constexpr int MEMBER_CHARACTER = 1;
constexpr int COST_STAMINA = 1;
constexpr int CHEST_MONEY = 4;
constexpr int SCRIPT_COURSE_BATTLE = 0;
constexpr int SCRIPT_COURSE_CHEST = 1;
constexpr int PRIZE_MONEY = 0;
constexpr int PRIZE_MEDALS = 3;
constexpr int HUNT_MEDALS = 1;
constexpr int TREASURE_MONEY = 0;
constexpr int TREASURE_MEDALS = 2;
// Hunting groups join their lists from this fleet rank.
constexpr int HUNT_RANK = 40;
// A course walk's battle draws extra groups from this level or course rank, at most this many.
constexpr int EXTRA_GROUPS_LV = 60;
constexpr int EXTRA_GROUPS_RANK = 10;
constexpr int EXTRA_GROUPS_MAX = 25;
// The racial level counted for an enemy: the lowest, so that the experience is a floor.
constexpr int RACIAL_LV = 0;

double Mid(const Values& range, size_t at) {
  if (range.size() < at + 2) return range.size() > at ? range[at] : 1;
  return (range[at] + range[at + 1]) / 2.0;
}

// Reads the tables once and answers what a fight, a walk and a survey give.
class Pace {
 public:
  explicit Pace(const Tables& tables)
      : tables_(tables),
        groups_(tables, "enemy_group"),
        enemy_(tables, "enemy"),
        chars_(tables, "char"),
        jobs_(tables, "job"),
        course_(tables, "course"),
        events_(tables, "search_event"),
        land_(tables, "land"),
        area_(tables, "land_area"),
        campaigns_(tables, "campaign") {
    LandsOfCourses();
  }

  // What one group gives at level `lv` to a fleet of rank `rank`: experience and gold.
  std::pair<double, double> Group(int group, int lv, int rank) const {
    double exp = 0, gold = 0;
    if (group < 0 || group >= groups_.Count()) return {0, 0};
    for (const char* column : {"first", "second"}) {
      for (const Values& member : groups_.Lists(group, column)) {
        if (member.size() < 2) continue;
        const double count = member.size() >= 4 ? Mid(member, 2) : 1;
        int model = 0;
        if (member[0] == MEMBER_MONSTER && member[1] >= 0 && member[1] < enemy_.Count()) {
          model = enemy_.Int(member[1], "getExp");
        } else if (member[0] == MEMBER_CHARACTER && member[1] >= 0 && member[1] < chars_.Count()) {
          const int job = chars_.Int(member[1], "jobID");
          if (job >= 0 && job < jobs_.Count()) model = jobs_.Int(job, "getExp");
          gold += count * chars_.Int(member[1], "prizeMoney");
        } else {
          continue;
        }
        exp += count * FleetRank::EnemyExp(lv, model, RACIAL_LV, rank);
      }
    }
    return {exp, gold};
  }

  // The average group of a list, by the groups' weights, as drawn at `rank`.
  std::pair<double, double> ListGroup(int list, int lv, int rank) const {
    double exp = 0, gold = 0, weight = 0;
    for (int g = 0; g < groups_.Count(); ++g) {
      if (groups_.Int(g, "upperID") != list) continue;
      const int hunt = groups_.Int(g, "campaign");
      if (hunt >= 0 && hunt < campaigns_.Count() && rank < HUNT_RANK) continue;
      const double w = groups_.Int(g, "upperRatio") + 1;
      const auto [e, m] = Group(g, lv, rank);
      exp += w * e;
      gold += w * m;
      weight += w;
    }
    if (weight <= 0) return {0, 0};
    return {exp / weight, gold / weight};
  }

  struct Walk {
    double exp = 0;
    double gold = 0;
  };

  // What one walk of a course gives at `rank`, counting only its laid-out and random battles
  // and its chests' gold.
  Walk CourseWalk(int c, int rank) const {
    const int lv = course_.Int(c, "lv");
    const int courseRank = CourseRanks::Of(lv);
    int extra = 0;
    if (lv >= EXTRA_GROUPS_LV || courseRank >= EXTRA_GROUPS_RANK)
      extra = std::min(std::max((courseRank / 10) * 2, lv / 50 + 1), EXTRA_GROUPS_MAX);
    const auto [groupExp, groupGold] = ListGroup(course_.Int(c, "battleGroupID"), lv, rank);
    const double fights = Battles(c);
    const double chests = RandomEvents(c) * RandomShare(c, SCRIPT_COURSE_CHEST);
    return {fights * (1 + extra) * groupExp,
            fights * (1 + extra) * groupGold + chests * ChestGold(c)};
  }

  // What one survey of an area gives at `rank`: one call of boarders and its boss.
  Walk Survey(int a, int rank) const {
    const int lv = area_.Int(a, "enemyLv");
    const auto [groupExp, groupGold] = ListGroup(area_.Int(a, "enemyListID"), lv, rank);
    const double boarders = Mid(area_.List(a, "enemyAppearNum"), 0);
    const auto [bossExp, bossGold] = Group(area_.Int(a, "bossGroup"), lv, rank);
    return {boarders * groupExp + bossExp, boarders * groupGold + bossGold};
  }

  // The fleet rank at which a land's first course opens (0 for the home land).
  int LandRank(int land) const {
    const auto found = landRank_.find(land);
    return found == landRank_.end() ? 0 : found->second;
  }
  int LandOfArea(int a) const {
    for (int l = 0; l < land_.Count(); ++l)
      for (int x : land_.List(l, "area"))
        if (x == a) return l;
    return -1;
  }

 private:
  void LandsOfCourses() {
    const Rows city(tables_, "city");
    const Rows plots(tables_, "wharf_area");
    for (int l = 0; l < land_.Count(); ++l) {
      int first = -1;
      for (int ci : land_.List(l, "citys")) {
        if (ci < 0 || ci >= city.Count()) continue;
        for (const Values& level : city.Lists(ci, "areas"))
          for (int plot : level)
            for (int c : plots.List(plot, "course"))
              if (c >= 0 && c < course_.Count() &&
                  (first < 0 || course_.Int(c, "costRank") < first))
                first = course_.Int(c, "costRank");
      }
      landRank_[l] = l == 0 ? 0 : std::max(first, 0);
    }
  }

  // The laid-out battles of a walk: of n events (between the course's two numbers), runs of c
  // random events (between its interval's two, at least 1) each followed by a battle.
  double Battles(int c) const {
    const Values number = course_.List(c, "eventNum");
    const Values interval = course_.List(c, "eventInterval");
    if (number.empty()) return 0;
    const int low = number.front(), high = number.back();
    const bool random = !course_.Lists(c, "randomEvent").empty();
    const int clow = interval.empty() ? 1 : std::max(interval.front(), 1);
    const int chigh = interval.empty() ? 1 : std::max(interval.back(), clow);
    std::vector<double> expect(static_cast<size_t>(std::max(high, 0)) + 1, 0);
    for (int m = 1; m <= high; ++m) {
      if (!random) {
        expect[static_cast<size_t>(m)] = m;
        continue;
      }
      double sum = 0;
      for (int run = clow; run <= chigh; ++run)
        sum += m <= run ? 0 : 1 + expect[static_cast<size_t>(m - run - 1)];
      expect[static_cast<size_t>(m)] = sum / (chigh - clow + 1);
    }
    double total = 0;
    for (int n = low; n <= high; ++n) total += expect[static_cast<size_t>(std::max(n, 0))];
    const double laidOut = total / (high - low + 1);
    return laidOut + RandomEvents(c) * RandomShare(c, SCRIPT_COURSE_BATTLE);
  }

  double RandomEvents(int c) const {
    const Values number = course_.List(c, "eventNum");
    if (number.empty() || course_.Lists(c, "randomEvent").empty()) return 0;
    const double events = Mid(number, 0);
    // Battles are laid out between the random runs; the rest are random events.
    const Values interval = course_.List(c, "eventInterval");
    const double run = interval.empty() ? 1 : std::max(Mid(interval, 0), 1.0);
    return events * run / (run + 1);
  }

  // How many script commands `command` a random event of the course holds, on average: the rows
  // are tried in order, each taken when a draw of 0 to 99 is at most its chance, and a row of -1
  // or the end of the table starts again.
  double RandomShare(int c, int command) const {
    double left = 1, taken = 0, share = 0;
    for (const Values& row : course_.Lists(c, "randomEvent")) {
      if (row.size() < 2) continue;
      const double p = std::min((row[0] + 1) / 100.0, 1.0) * left;
      left -= p;
      if (row[1] < 0 || row[1] >= events_.Count()) continue;
      taken += p;
      int commands = 0;
      for (const Values& step : events_.Lists(row[1], "script"))
        if (!step.empty() && step[0] == command) ++commands;
      share += p * commands;
    }
    return taken > 0 ? share / taken : 0;
  }

  // The gold of one chest of the course, by the weights of its rows.
  double ChestGold(int c) const {
    double weight = 0, gold = 0;
    for (const Values& row : course_.Lists(c, "getCasket")) {
      if (row.size() < 2) continue;
      weight += row[0];
      if (row[1] == CHEST_MONEY && row.size() >= 4) gold += row[0] * Mid(row, 2);
    }
    return weight > 0 ? gold / weight : 0;
  }

  const Tables& tables_;
  Rows groups_, enemy_, chars_, jobs_, course_, events_, land_, area_, campaigns_;
  std::map<int, int> landRank_;
};

std::string Format(const char* pattern, double a, double b) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

}  // namespace

std::vector<RankStep> FleetPace(const Tables& tables) {
  const Pace pace(tables);
  const Rows course(tables, "course");
  const Rows area(tables, "land_area");
  const Rows medal(tables, "medal_item");
  std::map<int, std::vector<std::string>> opens;
  for (int c = 0; c < course.Count(); ++c)
    opens[std::max(course.Int(c, "costRank"), 1)].push_back(course.Cell(c, "name.en"));
  for (int m = 0; m < medal.Count(); ++m)
    if (medal.Int(m, "rankLimit") > 1)
      opens[medal.Int(m, "rankLimit")].push_back(medal.Cell(m, "name.en") + " (medal shop)");
  const int last = opens.empty() ? 1 : opens.rbegin()->first;

  std::vector<RankStep> steps;
  for (int rank = 1; rank <= last; ++rank) {
    RankStep step;
    step.rank = rank;
    step.needed = FleetRank::NeededExp(rank + 1);
    step.staminaMax = FleetRank::StaminaMax(rank, 0);
    step.voyage = "-";
    if (const auto found = opens.find(rank); found != opens.end()) step.opens = found->second;
    // The voyage that gives the most experience for its stamina.
    double best = 0, bestGold = 0;
    const auto consider = [&](const std::string& name, double exp, double gold, int cost) {
      if (cost <= 0 || cost > step.staminaMax || exp <= 0) return;
      if (exp / cost <= best) return;
      best = exp / cost;
      bestGold = gold;
      step.voyage = name;
      step.expVoyage = static_cast<int64_t>(exp);
      step.cost = cost;
    };
    for (int c = 0; c < course.Count(); ++c) {
      if (course.Int(c, "costRank") > rank || course.Int(c, "costType") != COST_STAMINA) continue;
      const auto walk = pace.CourseWalk(c, rank);
      consider(course.Cell(c, "name.en"), walk.exp, walk.gold, course.Int(c, "costValue"));
    }
    for (int a = 0; a < area.Count(); ++a) {
      const int land = pace.LandOfArea(a);
      if (land < 0 || pace.LandRank(land) > rank) continue;
      const auto survey = pace.Survey(a, rank);
      consider(area.Cell(a, "name.en") + " (survey)", survey.exp, survey.gold,
               area.Int(a, "useStamina"));
    }
    if (step.expVoyage > 0) {
      step.voyages = (step.needed + step.expVoyage - 1) / step.expVoyage;
      step.stamina = step.voyages * step.cost;
      step.hours = static_cast<double>(step.stamina) * FleetRank::STAMINA_RECOVERY / 3600.0;
      step.gold = static_cast<int64_t>(bestGold * static_cast<double>(step.voyages));
    }
    steps.push_back(step);
  }
  return steps;
}

std::vector<std::string> BalanceBreaches(const Tables& tables) {
  std::vector<std::string> breaches;
  const Pace pace(tables);
  const std::vector<RankStep> steps = FleetPace(tables);

  // The pace: every rank climbable, and something new before too long.
  double since = 0;
  int from = 1;
  for (const RankStep& step : steps) {
    if (!step.opens.empty() && step.rank > 1) {
      if (since > MAX_HOURS_WITHOUT_NEW)
        breaches.push_back("fleet ranks " + std::to_string(from) + " to " +
                           std::to_string(step.rank) + " open nothing new for " +
                           Format("%.1f hours (at most %.0f)", since, MAX_HOURS_WITHOUT_NEW));
      since = 0;
      from = step.rank;
    }
    if (step.expVoyage <= 0)
      breaches.push_back("fleet rank " + std::to_string(step.rank) +
                         ": no open voyage gives experience within its stamina");
    since += step.hours;
  }

  // Stamina asked where something opens.
  const Rows course(tables, "course");
  for (int c = 0; c < course.Count(); ++c) {
    const int rank = std::max(course.Int(c, "costRank"), 1);
    if (course.Int(c, "costType") == COST_STAMINA &&
        course.Int(c, "costValue") > FleetRank::StaminaMax(rank, 0))
      breaches.push_back("course " + course.Key(c) + " costs " + course.Cell(c, "costValue") +
                         " stamina, more than the " +
                         std::to_string(FleetRank::StaminaMax(rank, 0)) +
                         " that the fleet holds at rank " + std::to_string(rank));
  }
  const Rows land(tables, "land");
  const Rows area(tables, "land_area");
  const Rows ship(tables, "ship");
  for (int l = 0; l < land.Count(); ++l) {
    const int rank = std::max(pace.LandRank(l), 1);
    const int most = FleetRank::StaminaMax(rank, 0);
    const auto ask = [&](const std::string& what, int stamina) {
      if (stamina > most)
        breaches.push_back(what + " costs " + std::to_string(stamina) + " stamina, more than the " +
                           std::to_string(most) + " that the fleet holds at rank " +
                           std::to_string(rank) + " when " + land.Key(l) + " opens");
    };
    ask("the crossing to " + land.Key(l), land.Int(l, "useStamina"));
    int low = 0, high = -1;
    for (int a : land.List(l, "area")) {
      if (a < 0 || a >= area.Count()) continue;
      ask("survey area " + area.Key(a), area.Int(a, "useStamina"));
      const int lv = area.Int(a, "enemyLv");
      low = high < low ? lv : std::min(low, lv);
      high = std::max(high, lv);
    }
    for (int s : land.List(l, "pirate")) {
      if (s < 0 || s >= ship.Count()) continue;
      ask("pirate ship " + ship.Key(s), ship.Int(s, "stamina"));
      const int lv = ship.Int(s, "enemyLv");
      if (high >= low && (lv < low || lv > high))
        breaches.push_back("pirate ship " + ship.Key(s) + " is of level " + std::to_string(lv) +
                           ", outside the survey levels " + std::to_string(low) + "–" +
                           std::to_string(high) + " of " + land.Key(l));
    }
  }

  // Gold and medals: what the treasures ask against what the climb, the prizes and the hunts
  // give over the whole campaign.
  double gold = 0;
  for (const RankStep& step : steps) gold += static_cast<double>(step.gold);
  int64_t medals = 0;
  const Rows prize(tables, "prize");
  for (int p = 0; p < prize.Count(); ++p) {
    const Values reward = prize.List(p, "prize");
    if (reward.size() >= 2 && reward[0] == PRIZE_MONEY) gold += reward[1];
    if (reward.size() >= 2 && reward[0] == PRIZE_MEDALS) medals += reward[1];
  }
  const Rows hunt(tables, "campaign");
  for (int h = 0; h < hunt.Count(); ++h) {
    const Values bonus = hunt.List(h, "bonus");
    if (bonus.size() >= 2 && bonus[0] == HUNT_MEDALS) medals += bonus[1];
  }
  int64_t goldAsked = 0, medalsAsked = 0;
  const Rows treasure(tables, "treasure");
  for (int t = 0; t < treasure.Count(); ++t)
    for (const Values& cost : treasure.Repeated(t, "costInfo")) {
      if (cost.size() >= 2 && cost[0] == TREASURE_MONEY) goldAsked += cost[1];
      if (cost.size() >= 2 && cost[0] == TREASURE_MEDALS) medalsAsked += cost[1];
    }
  if (static_cast<double>(goldAsked) > gold)
    breaches.push_back("the treasures ask " + std::to_string(goldAsked) + " gold, more than the " +
                       std::to_string(static_cast<int64_t>(gold)) +
                       " that the climb and the prizes give");
  if (medalsAsked > medals)
    breaches.push_back("the treasures ask " + std::to_string(medalsAsked) +
                       " medals, more than the " + std::to_string(medals) +
                       " that the prizes and the hunts give");

  // Fittings that the catalogue offers once owned, and that play gives no first one of.
  for (const std::string& breach : FittingBreaches(tables)) breaches.push_back(breach);
  return breaches;
}

}  // namespace marrowtide::pack
