#pragma once

// What the master-data records ask of the player of the game in progress: the game clock and the
// real date, the stamina that a voyage or a survey costs, the chosen enemy groups, the mode and
// the weekly bonuses, the owned maxima, the home port's name and shop levels, and the event
// flags. The player implements it; a record reaches it through GameTables::GetPlayer().

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::data {

class EnemyGroup;

class PlayerFacts {
 public:
  virtual ~PlayerFacts() = default;

  // The name of the player's points of kind `type`: 0 the supplies, 1 the medals; empty for
  // another kind.
  static String GetPointName(int32_t type);

  // The play-through's clock, in seconds since 1970.
  virtual int64_t GetTime() = 0;
  // The clock's day of the month.
  virtual int32_t GetRealDate() = 0;
  // What a voyage of `stamina` costs after the weekly bonus.
  virtual int32_t GetSubSailingStamina(int32_t stamina) = 0;
  // What a survey of `stamina` costs after the weekly bonus.
  virtual int32_t GetSubQuestStamina(int32_t stamina) = 0;
  virtual int32_t GetStaminaRank() = 0;
  // The enemy group that stands for the group list `targetID` in this game.
  virtual Ptr<EnemyGroup> GetChoiceEnemyGroup(int32_t targetID) = 0;
  virtual int32_t GetNightmareCount(int32_t lv) = 0;
  virtual bool IsHardMode() = 0;
  virtual bool IsNightmareMode() = 0;
  // Whether the weekly bonus of `type` holds today.
  virtual bool CheckWeeklyBonus(int32_t type) = 0;
  virtual int32_t GetItemMaxNum() = 0;
  virtual int32_t GetEquipMaxNum() = 0;
  // The name the player gave the crew's home land, which the home port carries.
  virtual String GetSaveName() = 0;
  // The level of the home port's shops of `type`.
  virtual int32_t GetWharfShopLv(int32_t type) = 0;
  virtual void EventFlagOn(int32_t index) = 0;
};

}  // namespace marrowtide::data
