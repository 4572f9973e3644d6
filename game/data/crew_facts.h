#pragma once

// What the master-data records ask of a crew member: its level and parameters, the skill it has
// in effect of a kind, whether it is a person or a tamed monster and of which model, and whether
// a walker carries it (a member without one is an enemy's, another player's or a party's). It is
// also the figure a record draws in a walker's or an enemy's arms. The crew member implements it;
// equipment, jobs and skills take it where they weigh the member who uses them.

#include <cstdint>

#include "game/data/carried_figure.h"
#include "library/core/object.h"

namespace marrowtide::data {

class Skill;

class CrewFacts : public CarriedFigure {
 public:
  virtual int32_t GetLv() = 0;
  // The effective parameter `type` (GameTables::PARAM_...).
  virtual int32_t GetParam(int32_t type) = 0;
  // The skill of Skill type `skillType` the member has in effect, or null.
  virtual Ptr<Skill> GetSetSkill(int32_t skillType) = 0;
  // True when the level reaches the enemy level-limit break, or hard mode is on.
  virtual bool IsEnemyLvLimitBreak() = 0;
  // A tamed monster rather than a person.
  virtual bool IsMonster() = 0;
  // The model: an index of the character models for a person, of the enemy models for a monster.
  virtual int32_t GetModelID() = 0;
  // Whether a walker on a map stands for the member.
  virtual bool HasWalker() = 0;
};

}  // namespace marrowtide::data
