#pragma once

// What the master-data records ask of a fighter in a battle: its side and the crew member who
// fights. A cannon weighs its level-ups for the player's side only, and an enemy group knows its
// leader by the member's model. The battle's fighter implements it.

#include "library/core/object.h"

namespace marrowtide::data {

class CrewFacts;

class FighterFacts {
 public:
  virtual ~FighterFacts() = default;
  // Whether the fighter fights for the player.
  virtual bool IsPlayerSide() = 0;
  // The crew member who fights; null for none.
  virtual Ptr<CrewFacts> GetCrewFacts() = 0;
};

}  // namespace marrowtide::data
