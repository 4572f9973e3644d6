#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// A facility that the ship's catalogue offers once it is owned, and the ways a player comes to
// own the first one: the pieces of a new game, the courses' chests, the levels of the treasures
// that the king's awards bring, the fixed events that hand it over; and the jobs whose hands
// rebuild their room into it.
struct Fitting {
  std::string key;
  std::string name;                    // English
  std::string category;                // the catalogue's tab
  int cost = 0;                        // gold a placement
  bool pieces = false;                 // built from owned pieces, not for gold alone
  int points = 0;                      // the trading house's price, 0 for none
  std::vector<std::string> sources;    // how the first is owned, none when it cannot be
  std::vector<std::string> rebuiltBy;  // jobs whose hands rebuild their room into it
};

// Every fitting of the catalogue, in the catalogue's order.
std::vector<Fitting> Fittings(const std::map<std::string, TableSource>& tables);

// The fittings that the catalogue would offer but that no way of play lets a player own, and the
// jobs that sleep in a plainer crew room than a job of a lower tier, one line each.
std::vector<std::string> FittingBreaches(const std::map<std::string, TableSource>& tables);

}  // namespace marrowtide::pack
