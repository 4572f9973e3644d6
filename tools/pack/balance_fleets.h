#pragma once

#include <vector>

namespace marrowtide::pack {

// A crew member of a measured fleet: its job by key, the tavern tier it was hired at (0 F to 6 S;
// -1 for the captain, made from the leader's template), and the jobs of lower groups it mastered
// on the way besides those it was hired with. It stands at the top of its job's levels.
struct FleetHand {
  const char* job;
  int tier;
  int mastered;
};

// The crew that a player who plays a land to its end leaves it with: its first team, the level
// of every kind of equipment shop summed over the ports reached (the goods of that level and
// below are on sale), and the smith's level on every piece. The balance sheet measures each
// course and pirate ship of the land against it, and the land battles test fights them with it;
// `top` is the course that marks the land's top, which the fleet must find no walkover.
struct MeasuredFleet {
  const char* name;
  const char* land;  // by key; the fleet of the courses after the ebb names the land of none
  std::vector<FleetHand> team;
  int shopLv;
  int forged;
  const char* top;
};

inline const std::vector<MeasuredFleet>& MeasuredFleets() {
  static const std::vector<MeasuredFleet> fleets = {
      {"The Murmur Isles' crew",
       "murmur",
       {{"deckhand", -1, 0}, {"marine", 1, 0}, {"harpooner", 1, 0}},
       2,
       1,
       "beacon"},
      {"The Foghorn Straits' crew",
       "fogbound",
       {{"deckhand", -1, 1}, {"warrior", 2, 0}, {"guardian", 2, 0}},
       5,
       3,
       "blackfort"},
      {"The Amber Atolls' crew",
       "amber",
       {{"warrior", -1, 2}, {"duellist", 4, 0}, {"hunter", 4, 0}, {"musketeer", 4, 0}},
       8,
       4,
       "coralthrone"},
      {"The Icewhale Reach's crew",
       "icewhale",
       {{"duellist", -1, 4},
        {"raider", 5, 0},
        {"buccaneer", 5, 0},
        {"strongman", 5, 0},
        {"shadow", 5, 0}},
       10,
       5,
       "whalegrave"},
      {"A late crew after the ebb",
       "",
       {{"champion", -1, 8},
        {"gladiator", 6, 4},
        {"berserker", 6, 4},
        {"royalguard", 6, 4},
        {"admiral", 6, 4}},
       16,
       10,
       "lastfloe"},
  };
  return fleets;
}

}  // namespace marrowtide::pack
