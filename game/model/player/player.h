#pragma once

#include <cstdint>

#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace marrowtide::data {
class Campaign;
class EnemyGroup;
}  // namespace marrowtide::data

namespace marrowtide::game {

class NetBattleManager;
class Ship;

// The state of one play-through: money, resources, medals, stamina, event flags, the ship and the
// home port's shop levels, and the clock of the game.
class Player : public Object {
 public:
  // What real time brings while the game runs: stamina, expeditions, timers. Once a frame.
  void RealTimeProcess();
  // The campaigns running now, in table order.
  Ref<java::util::Vector<data::Campaign>> GetActiveCampaign();

  static constexpr int32_t FLAG_HARD_MODE = 2;
  static constexpr int32_t FLAG_GET_SHIP = 4;
  static constexpr int32_t FLAG_NEW_BUILD = 6;
  static constexpr int32_t FLAG_WHARF_LIMIT = 7;
  // The new-marks of the menu and ship soft labels.
  static constexpr int32_t FLAG_LABEL_MENU_NEW = 9;
  static constexpr int32_t FLAG_LABEL_SHIP_NEW = 10;
  static constexpr int32_t FLAG_NIGHTMARE_MODE = 13;

  // The play-through's record in the slot save. Load reads into a play-through just made; the
  // references to walkers are resolved by LoadFinal once every block of the slot is read.
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);
  void LoadFinal();
  // The veterans carried over from an earlier game.
  void SaveOldCrews(Ptr<java::io::DataOutputStream> os);
  void LoadOldCrews(const Array<int8_t>& bytes);
  // The equipped cheer commands.
  void SaveCheerCommand(Ptr<java::io::DataOutputStream> os);
  void LoadCheerCommand(const Array<int8_t>& bytes);
  // The monster lottery's draw.
  void SaveLottery(Ptr<java::io::DataOutputStream> os);
  void LoadLottery(const Array<int8_t>& bytes);
  // The part of the play-through that the next game inherits.
  void SaveTakeData(Ptr<java::io::DataOutputStream> os);
  void LoadTakeData(Ptr<java::io::DataInputStream> var_in);

  // The play-through's clock, in seconds since 1970.
  int64_t GetTime();
  // Its day of the month.
  int32_t GetRealDate();
  // Stamina for a sailing trip after the player's reductions.
  int32_t GetSubSailingStamina(int32_t stamina);
  // Stamina for a quest after the player's reductions.
  int32_t GetSubQuestStamina(int32_t stamina);
  int32_t GetEquipMaxNum();
  int32_t GetItemMaxNum();
  bool IsHardMode();
  bool IsNightmareMode();
  // How many nightmare courses a course level allows.
  int32_t GetNightmareCount(int32_t lv);
  // Whether a day bonus of `type` (WeeklyBonus::TYPE_…) applies today.
  bool CheckWeeklyBonus(int32_t type);
  int32_t GetStaminaRank();
  void EventFlagOn(int32_t index);
  bool CheckEventFlag(int32_t index);
  void EventFlagOff(int32_t index);
  // The translated name of point kind 0 or 1; empty for other kinds.
  static String GetPointName(int32_t type);
  // An enemy group of a list, drawn at random and accepted with its own chance.
  Ptr<data::EnemyGroup> GetChoiceEnemyGroup(int32_t targetID);
  int64_t GetMoney();
  // Points of a kind: 0 resources, 1 medals.
  int64_t GetResearchPoint(int32_t type);
  int64_t GetWorldPow();
  int64_t GetSelkaPoint();
  // Draws a reward descriptor of the reward lists.
  void DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info, int32_t x,
                       int32_t y, int32_t anchor, bool bold);
  // Draws the player's king standing, facing left when `left`.
  void DrawMyKingWait(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left);

  // Shop levels by home-port shop type.
  Array<int32_t> wharfShopLv_;
  // The medals taken over from another device.
  int32_t GetTakeMedal();
  // Adds `value` medals, or spends them when it is negative, for the reason `addType`.
  void AddMedal(int32_t addType, int32_t value);
  int64_t GetMedalNum();
  // The player's stored medal bank.
  Ref<ext::util::ExInt> medalBank_ = New<ext::util::ExInt>();
  // The name the player gave the pirate crew.
  String saveName_;
  // The play-through's net and friend battles.
  Ref<NetBattleManager> netManager_;
  // The ship the player commands, or none.
  Ref<Ship> currentShip_;
  Ref<ext::util::ExInt> enemyDownAllNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> loginDays_ = New<ext::util::ExInt>();
  // Pending ship extensions and home-port enlargements that treasures gave.
  Ref<ext::util::ExInt> shipExtensionReserveNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> baseSizeUpReserveNum_ = New<ext::util::ExInt>();
  // Seconds of high speed left, and its switch (0 on).
  Ref<ext::util::ExInt> highSpeedTime_ = New<ext::util::ExInt>();
  Ref<ext::util::ExByte> highSpeedEnable_ = New<ext::util::ExByte>(1);
};

}  // namespace marrowtide::game
