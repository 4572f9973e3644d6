#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// The climb from one fleet rank to the next as the tables make it, for a player who never pays:
// the experience the rank needs (the game's own curve), the voyage that gives the most of it for
// its stamina among those open at the rank, and what the climb takes and brings.
struct RankStep {
  int rank = 0;
  int64_t needed = 0;              // experience from this rank to the next
  int staminaMax = 0;              // stamina held at this rank, nothing bought
  std::string voyage;              // the best voyage open, "-" for none
  int64_t expVoyage = 0;           // its experience a voyage, at least
  int cost = 0;                    // its stamina a voyage
  int64_t voyages = 0;             // voyages that the climb takes
  int64_t stamina = 0;             // stamina that they cost
  double hours = 0;                // hours for that stamina to come back
  int64_t gold = 0;                // gold that they bring, about
  std::vector<std::string> opens;  // what the rank opens: courses and medal-shop offers
};

// Every rank from 1 to the last that opens something.
std::vector<RankStep> FleetPace(const std::map<std::string, TableSource>& tables);

// What the tables ask that play cannot give, one line a breach; empty when the pace holds:
//  - a run of ranks opening nothing that takes more than `MAX_HOURS_WITHOUT_NEW` hours;
//  - a rank where nothing open gives experience;
//  - a course, survey area, crossing or pirate ship whose stamina is more than the fleet holds
//    at the rank where it opens;
//  - a pirate ship whose level lies outside its land's survey levels;
//  - more gold or medals asked by the treasures than the climb, the prizes and the hunts give;
//  - a fitting of the ship's catalogue that nothing lets a player own (`FittingBreaches`).
std::vector<std::string> BalanceBreaches(const std::map<std::string, TableSource>& tables);

inline constexpr double MAX_HOURS_WITHOUT_NEW = 12.0;

}  // namespace marrowtide::pack
