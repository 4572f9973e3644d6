#pragma once

// What the master-data records ask of the player of the game in progress: the game clock and the
// real date, the stamina that a voyage or a survey costs, the chosen enemy groups, the mode and
// the weekly bonuses, the owned maxima, the home port's name and shop levels, the event flags,
// what the king's achievements measure (money, points, defeats, logins, the crew, the ship's
// interior, net-battle results), and the enlargements a treasure holds in reserve; and what the
// game object asks of it: the flags it lowers, the medals held, banked and carried in, and the
// high speed. The player implements it; a record and the game object reach it through
// GameTables::GetPlayer().

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::ext::util {
class ExByte;
}

namespace marrowtide::data {

class EnemyGroup;

class PlayerFacts {
 public:
  // The player's progress flags, which EventFlagOn takes.
  static constexpr int32_t FLAG_HIGH_SPEED = 0;
  static constexpr int32_t FLAG_ENDING = 1;
  static constexpr int32_t FLAG_HARD_MODE = 2;
  static constexpr int32_t FLAG_GET_SHIP = 4;
  static constexpr int32_t FLAG_NET_BATTLE = 5;
  static constexpr int32_t FLAG_NEW_BUILD = 6;
  static constexpr int32_t FLAG_WHARF_LIMIT = 7;
  static constexpr int32_t FLAG_FIRST_TALK = 8;
  // The new-marks of the menu and ship soft labels.
  static constexpr int32_t FLAG_LABEL_MENU_NEW = 9;
  static constexpr int32_t FLAG_LABEL_SHIP_NEW = 10;
  static constexpr int32_t FLAG_MONSTER_BOOK = 11;
  static constexpr int32_t FLAG_SG_STAGE_SELECT = 12;
  static constexpr int32_t FLAG_NIGHTMARE_MODE = 13;
  static constexpr int32_t FLAG_END = 14;

  // The kinds of the player's points, which GetResearchPoint takes: the supplies and the medals.
  static constexpr int32_t POINT_RESOURCES = 0;
  static constexpr int32_t POINT_MEDAL = 1;
  static constexpr int32_t POINT_END = 2;
  // The medals that a new play-through holds before any is bought.
  static constexpr int32_t POINT_MEDAL_START = 5;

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

  // ---- what the king's achievements measure ----

  virtual int64_t GetMoney() = 0;
  // The points of kind `type` (0 the supplies, 1 the medals).
  virtual int32_t GetResearchPoint(int32_t type) = 0;
  virtual int32_t GetSelkaPoint() = 0;
  // The influence of the player's country in the world.
  virtual int32_t GetWorldPow() = 0;
  // Enemies defeated in all battles of the game.
  virtual int32_t GetEnemyDownAllNum() = 0;
  virtual int32_t GetLoginDays() = 0;
  // The facilities built in every storey of the current ship; -1 without a ship.
  virtual int32_t GetShipInBuildNum() = 0;
  // Every member of the crew, people and monsters; and the jobs its people have mastered, all
  // counted.
  virtual int32_t GetFriendNum() = 0;
  virtual int32_t GetJobMasterNum() = 0;
  // The net battles won and lost; 0 before the game has a net-battle record.
  virtual int32_t GetNetBattleTotalWin() = 0;
  virtual int32_t GetNetBattleTotalLose() = 0;

  // ---- what a treasure grants ----

  // One more enlargement of the home port's base, and one more rebuild of the ship, held until
  // the player uses it.
  virtual void AddBaseSizeUpReserve() = 0;
  virtual void AddShipExtensionReserve() = 0;

  // ---- what the game object asks ----

  // Whether progress flag `index` is on; false for an index outside the flags.
  virtual bool CheckEventFlag(int32_t index) = 0;
  virtual void EventFlagOff(int32_t index) = 0;
  // Adds `value` medals, or spends them when it is negative, for the reason `addType`.
  virtual void AddMedal(int32_t addType, int32_t value) = 0;
  virtual int32_t GetMedalNum() = 0;
  // The player's stored medal bank, and the medals taken over from another device.
  virtual int32_t GetMedalBank() = 0;
  virtual int32_t GetTakeMedal() = 0;
  // Seconds of high speed left, and its switch (0 on).
  virtual int32_t GetHighSpeedTime() = 0;
  virtual Ptr<ext::util::ExByte> GetHighSpeedSwitch() = 0;
};

}  // namespace marrowtide::data
