#pragma once

#include <vector>

namespace marrowtide::pack {

// A crew member of a measured fleet: its job by key, the tavern tier it was hired at (0 F to 6 S;
// -1 for the captain, made from the leader's template), its level on its job's curve, and the
// jobs of lower groups it mastered on the way besides those it was hired with.
struct FleetHand {
  const char* job;
  int tier;
  int lv;
  int mastered;
};

// The crew that a player who plays a land to its end by touch leaves it with: its battle teams,
// each led by its first hand and no larger than that hand leads (the middle of its leader levels),
// the first `questTeams` of them setting out on the courses together (a banner of the medal shop
// names one more; the first is always named); the level of every kind of equipment
// shop summed over the ports reached (the goods of that level and below are on sale); and the
// smith's level on every piece. Only the tiers that the home tavern offers by then are hired,
// and the hands stand at the levels that the land's courses and surveys, played twice each, and
// the general store's food bring them to. The balance sheet measures each course of the land
// against the quest teams and each survey boss and pirate raid against all the teams, one after
// the other; the land battles test fights them with it. `top` is the course that marks the
// land's top, which the fleet must find no walkover and the fleet before it cannot take; `first`
// the land's first course, which the fleet before it can.
struct MeasuredFleet {
  const char* name;
  const char* land;  // by key; the fleets of the courses after the ebb name the land of none, and
                     // each takes those from its first course's level on
  std::vector<std::vector<FleetHand>> teams;
  int questTeams;
  int shopLv;
  int forged;
  const char* top;
  const char* first;
};

inline const std::vector<MeasuredFleet>& MeasuredFleets() {
  static const std::vector<MeasuredFleet> fleets = {
      {"The Murmur Isles' crew",
       "murmur",
       {{{"deckhand", -1, 20, 0}, {"deckhand", 0, 14, 0}, {"fisher", 0, 14, 0}}},
       1,
       1,
       1,
       "beacon",
       "hillpath"},
      {"The Foghorn Straits' crew",
       "fogbound",
       {{{"deckhand", -1, 20, 0}, {"cook", 0, 20, 0}, {"fisher", 0, 20, 0}},
        {{"carpenter", 0, 20, 0}, {"deckhand", 0, 20, 0}}},
       2,
       1,
       1,
       "blackfort",
       "mistmarsh"},
      {"The Amber Atolls' crew",
       "amber",
       {{{"deckhand", -1, 20, 0}, {"cook", 0, 20, 0}, {"fisher", 0, 20, 0}},
        {{"carpenter", 0, 20, 0}, {"deckhand", 0, 20, 0}}},
       2,
       2,
       1,
       "coralthrone",
       "dunes"},
      {"The Icewhale Reach's crew",
       "icewhale",
       {{{"warrior", -1, 30, 2}, {"duellist", 3, 33, 0}, {"hunter", 3, 33, 0}},
        {{"musketeer", 3, 32, 0}, {"warrior", 2, 30, 0}, {"guardian", 2, 30, 0}},
        {{"warrior", 2, 28, 0}, {"deckhand", 0, 20, 0}, {"fisher", 0, 20, 0}}},
       2,
       8,
       4,
       "frostcrown",
       "icefield"},
      {"The crew after the great ebb",
       "",
       {{{"buccaneer", 4, 40, 0},
         {"duellist", -1, 35, 3},
         {"duellist", 3, 35, 0},
         {"hunter", 3, 35, 0}},
        {{"raider", 4, 40, 0},
         {"musketeer", 3, 35, 0},
         {"guardian", 2, 30, 0},
         {"warrior", 2, 30, 0}},
        {{"warrior", 2, 30, 0}, {"marine", 1, 25, 0}, {"harpooner", 1, 25, 0}}},
       2,
       10,
       7,
       "whitewastes",
       "thundercrag"},
      {"A late crew after the ebb",
       "",
       {{{"gladiator", 6, 45, 4},
         {"champion", -1, 45, 8},
         {"berserker", 6, 50, 4},
         {"royalguard", 6, 45, 4},
         {"admiral", 6, 50, 4}}},
       1,
       16,
       8,
       "lastfloe",
       "volcanoheart"},
  };
  return fleets;
}

}  // namespace marrowtide::pack
