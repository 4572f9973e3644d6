#pragma once

#include <cstdint>
#include <mutex>

#include "game/data/player_facts.h"
#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"
#include "game/state/player_save.h"
#include "library/core/array.h"
#include "library/core/java/forward.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
}  // namespace selka::tessel::ui

namespace marrowtide::data {
class Campaign;
class Cannon;
class Cheer;
class CourseData;
class EnemyGroup;
class EnemyModel;
class Land;
class LandArea;
class WeeklyBonus;
}  // namespace marrowtide::data
namespace marrowtide::form {
class GameForm;
class SubForm;
}  // namespace marrowtide::form
namespace marrowtide::game::map {
class DeckChip;
class LandMap;
class MapBase;
class ShipInChip;
class ShipInMap;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class BattleGroup;
class Bullet;
class Character;
class Crew;
class DeckFighter;
class DelayEvent;
class Dice;
class Egg;
class Human;
class NetBattleManager;
class SearchCourse;
class Ship;
class SurveyCourse;
class Wharf;
class WorldVehicle;

// The state of one play-through: the clock, money, resources, medals and stamina, the progress
// flags, the ships and the storey the player looks at, the crew's forces and expeditions, the
// caskets waiting to be opened, the monster farm, the running effects and logs, and the
// bookkeeping of real time. Exactly one lives while a game runs, in AppData's `player_`; a new game
// or a load replaces it whole. Ships, walkers and crews belong to AppData's lists; the player's
// lists only refer to them. Its operations are spread over the files of player/, one concern a
// file.
class Player : public Object, public data::PlayerFacts, public main::PlayerSave {
 public:
  // ----- Constants -------------------------------------------------------------------------

  static constexpr int32_t GAME_END_YEAR = 5;

  // Slots of `stamina_`.
  static constexpr int32_t STAMINA_RANK = 0;
  static constexpr int32_t STAMINA_EXP = 1;
  static constexpr int32_t STAMINA_NOW = 2;
  static constexpr int32_t STAMINA_TIME = 3;
  static constexpr int32_t STAMINA_EX_ADD = 4;
  static constexpr int32_t STAMINA_END = 5;
  static constexpr int32_t STAMINA_LV_MAX = 200;

  // The first index of `moneyTable_`.
  static constexpr int32_t MONEY_TYPE_GUEST = 0;
  static constexpr int32_t MONEY_TYPE_RUNNING = 1;
  static constexpr int32_t MONEY_TYPE_OTHER = 2;
  static constexpr int32_t MONEY_TYPE_END = 3;

  // The kinds of points, POINT_… (the indexes of `researchPoint_`), are data::PlayerFacts'.
  static constexpr int32_t POINT_MAX_RESOURCES = 100;

  // Where points and medals came from.
  static constexpr int32_t RESEARCH_ADD_GAME = 0;
  static constexpr int32_t RESEARCH_ADD_BOOT = 1;
  static constexpr int32_t RESEARCH_ADD_SHOP = 2;
  static constexpr int32_t RESEARCH_ADD_NET = 3;
  static constexpr int32_t RESEARCH_ADD_DEBUG = 4;
  static constexpr int32_t RESEARCH_ADD_TAKE = 5;
  static constexpr int32_t RESEARCH_ADD_INSTALL = 6;
  static constexpr int32_t RESEARCH_ADD_TAPJOY = 7;

  static constexpr int32_t CREW_STATE_NONE = 0;
  static constexpr int32_t CREW_STATE_BATTLE = 1;

  static constexpr int32_t SEARCH_STATE_NONE = 0;
  static constexpr int32_t SEARCH_STATE_GO = 1;
  static constexpr int32_t SEARCH_STATE_SEARCH = 2;

  static constexpr int32_t UPPER_ENEMY_TIME_MAX = 900;
  static constexpr int32_t LOG_MAX = 50;
  static constexpr int32_t LOGIN_BONUS_MAX = 10;
  static constexpr int32_t HIGH_SPEED_TIME = 600;
  static constexpr int32_t WHISTLE_TIME = 180;

  static constexpr int32_t SAILING_BOTTOM_STATE_OPEN = 0;
  static constexpr int32_t SAILING_BOTTOM_STATE_CLOSE = 1;

  static constexpr int32_t SUGOROKU_PLAY_NUM = 3;
  static constexpr int32_t SUGOROKU_SET_NUM = 7;

  static constexpr int32_t FARM_TYPE_EGG = 0;
  static constexpr int32_t FARM_TYPE_MONSTER = 1;
  static constexpr int32_t FARM_MAX_SIZE_UP_COST = 300000;
  static constexpr int32_t FARM_MAX_SIZE = 240;
  static constexpr int32_t FARM_STATE_TYPE = 0;
  static constexpr int32_t FARM_STATE_ARY_ID = 1;

  // What the player is short of, for the shortage dialog.
  static constexpr int32_t LOW_COST_MONEY = 0;
  static constexpr int32_t LOW_COST_RESOURCES = 1;
  static constexpr int32_t LOW_COST_MEDAL = 2;
  static constexpr int32_t LOW_COST_STAMINA = 3;

  static constexpr int32_t RESERVE_CASKET_NORMAL = 0;
  static constexpr int32_t RESERVE_CASKET_BATTLE = 1;
  static constexpr int32_t RESERVE_CASKET_EGG = 2;

  static constexpr int32_t FORCE_STATE_NONE = 0;
  static constexpr int32_t FORCE_STATE_MEETING = 1;
  static constexpr int32_t FORCE_STATE_SEARCH = 2;
  static constexpr int32_t FORCE_STATE_EVENT_BATTLE = 3;
  static constexpr int32_t FORCE_STATE_DECK_BATTLE = 4;

  static constexpr int32_t STOREY_LAND_MAP = 0;
  static constexpr int32_t STOREY_DECK_MAP = 1;
  static constexpr int32_t STOREY_IN_UP_MAP = 2;
  static constexpr int32_t STOREY_IN_DOWN_MAP = 3;

  // The first element of MapIndexOf's answer.
  static constexpr int32_t MAP_TYPE_SHIP = 0;
  static constexpr int32_t MAP_TYPE_WHARF = 1;

  // Element 0 of an effect of `effect_`.
  static constexpr int32_t EFFECT_NORMAL_EFFECT = 0;
  static constexpr int32_t EFFECT_FLYING_SLOPE = 1;
  static constexpr int32_t EFFECT_UPPER_ENEMY = 2;
  static constexpr int32_t EFFECT_THROW_AWAY_ITEM = 3;
  static constexpr int32_t EFFECT_THROW_AWAY_CREW = 4;

  static constexpr int32_t BATTLE_LOG_DOWN = 0;
  static constexpr int32_t BATTLE_LOG_ESCAPE = 1;
  static constexpr int32_t BATTLE_LOG_DROP_ITEM = 2;

  // ----- Tables, made at first use ----------------------------------------------------------

  // The play modes' names as shown, in half width, and as the service's access counter has them.
  static Array<String> PLAY_MODE_LIST();
  static Array<String> PLAY_MODE_HALF_LIST();
  // The home land's name before the player names it, and the leader's by gender.
  static String defTeamName();
  static Array<String> defLeaderName();
  // The labels of the sources of points (RESEARCH_ADD_…), translated.
  static Array<String> RESEARCH_ADD_LIST();
  // The names of the storeys (STOREY_…), translated.
  static Array<String> STOREY_LIST();
  // The rise of a damage number over its frames.
  static Array<int32_t> damageTable();

  // ----- Entries of the mixed lists, with the saved bytes of their arrays ------------------

  // A casket won and not yet opened. A normal casket holds its reward descriptor in `info`; a
  // battle casket the first three ints of the battle's result in `info` (and the result screen's
  // amount in `info` element 3 when it adds one) and the result's object in `content`; an egg
  // casket its egg in `content`.
  struct ReserveCasket final : Object {
    int32_t kind = RESERVE_CASKET_NORMAL;
    Array<int32_t> info;
    Ref<Object> content;
  };

  // One place of the monster farm: an egg or a monster (`content`) in slot `slot`.
  struct FarmEntry final : Object {
    int32_t type = FARM_TYPE_EGG;
    int32_t slot = 0;
    Ref<Object> content;
  };

  // A game event waiting on the event stack: {type, step} and the object it is about.
  struct GameEvent final : Object {
    Array<int32_t> info;
    Ref<Object> object;
  };

  // An entry of the analysis ticker: its animation state (5 ints), who analysed what (job,
  // gender, item element, level, serial number) and the results still to reveal.
  struct AnalyzeTelop final : Object {
    Array<int32_t> state;
    Array<int32_t> info;
    Ref<java::util::Vector<Array<int32_t>>> contents;
  };

  // An entry of the analysis log: one result, when it came, and {element, level, serial}.
  struct AnalyzeLog final : Object {
    Array<int32_t> content;
    int64_t time = 0;
    Array<int32_t> info;
  };

  // An entry of the battle log: whose fate, {state, item id, item level}, and when.
  struct BattleLog final : Object {
    String name;
    Array<int32_t> info;
    int64_t time = 0;
  };

  // ----- State, flags and play modes -------------------------------------------------------

  // A new play-through: 500 gold, 100 resources, stamina 10 of 10 at rank 1, every progress flag
  // off but high speed when the system save has it open, one expedition line. AppData must be
  // set up with its system save.
  Player();
  // Places the play-through in country `countryIndex` and makes its leader, of job `jobID` and
  // gender `gender`, named `name`, on the home port. The master data must be loaded.
  void NewGame(int32_t countryIndex, const String& name, int32_t jobID, int32_t gender) override;
  void SetNames(const String& saveName, const String& humanName) override;

  // Whether progress flag `index` is on; false for an index outside the flags.
  bool CheckEventFlag(int32_t index) override;
  void EventFlagOn(int32_t index) override;
  // What the king's achievements measure, and the enlargements a treasure holds in reserve.
  int32_t GetEnemyDownAllNum() override;
  int32_t GetLoginDays() override;
  int32_t GetShipInBuildNum() override;
  int32_t GetFriendNum() override;
  int32_t GetJobMasterNum() override;
  int32_t GetNetBattleTotalWin() override;
  int32_t GetNetBattleTotalLose() override;
  void AddBaseSizeUpReserve() override;
  void AddShipExtensionReserve() override;
  void EventFlagOff(int32_t index) override;
  bool IsHardMode() override;
  bool IsNightmareMode() override;
  // The factor by which enemy groups multiply their level.
  int32_t GetEnemyLvRatio();
  // How many nightmare courses a course level allows.
  int32_t GetNightmareCount(int32_t lv) override;
  bool IsHighSpeedMode();
  bool IsWhistleMode();
  // The play-through's clock, in seconds since 1970.
  int64_t GetTime() override;
  // Moves the clock on; only in a debug build.
  void AddDebugTime(int64_t add);
  String GetMyLandName();
  void ChangeState(int32_t state);
  int32_t OneHourProcess(int32_t hour);

  // ----- Money, points, medals and stamina limits ------------------------------------------

  // Books `val` gold of kind `type` (MONEY_TYPE_…), which may be negative.
  void AddMoney(int32_t type, int64_t val);
  int64_t GetMoney() override;
  // Adds points of kind `type` (POINT_…) from source `addType` (RESEARCH_ADD_…).
  void AddResearchPoint(int32_t addType, int32_t type, int32_t val);
  // Points of a kind: 0 resources, 1 medals.
  int32_t GetResearchPoint(int32_t type) override;
  int32_t GetResearchPointMax(int32_t type);
  int32_t GetResearchPointRatio(int32_t type);
  // Adds `value` medals, or spends them when it is negative, for the reason `addType`.
  void AddMedal(int32_t addType, int32_t value) override;
  int32_t GetMedalNum() override;
  int32_t GetMedalBank() override { return medalBank_->Get(); }
  // The medals taken over from another device.
  int32_t GetTakeMedal() override;
  int32_t GetHighSpeedTime() override { return highSpeedTime_->Get(); }
  Ptr<ext::util::ExByte> GetHighSpeedSwitch() override { return highSpeedEnable_; }
  // Writes a medal spent on `item` into the medal history.
  void AddConsumeMedal(int32_t item, int32_t value);
  void AddSelkaPoint(int32_t add);
  int32_t GetSelkaPoint() override;
  // Whether the medal shop's first item of `type` has been bought.
  bool CheckMedalItemType(int32_t type);
  // What the medal shop's items unlock: free line-up editing, cheering in battle (and whether
  // the option has it on), and the analysis bonus.
  bool IsForceFreeEdit();
  bool CheerBattleEnable();
  bool IsCheerBattle();
  int32_t GetAnalysisUp();
  // "<0>が足りません" for a shortage kind (LOW_COST_…).
  static String GetLowCostText(int32_t type);
  static Ref<form::SubForm> CreateLowMedalDialog();
  // The shortage screen of a cost kind, which leads to the shop where that can help.
  static Ref<form::SubForm> CreateLowCostDialog(int32_t type, int32_t value);
  int32_t GetStaminaMax();
  // The stamina experience that takes rank `Lv` − 1 to rank `Lv`.
  static int64_t GetStaminaLvExp(int32_t Lv);
  // Sets the stamina rank; only in a debug build.
  void SetStaminaRank(int32_t rank);

  // ----- Forces, crew roster, carried-over crews, cheers and deck battle groups ------------

  // The force lines, padded to GetForceMax(). The list itself, not a copy: callers edit it.
  Ptr<java::util::Vector<java::util::Vector<Human>>> GetForce();
  int32_t GetForceMax();
  // Puts figure `h` into force line `line`; the result code says why it could not.
  int32_t AddForce(int32_t line, Ptr<Human> h);
  void RemoveForce(Ptr<Human> h);
  int32_t GetEffectiveForceNum();
  int32_t GetUnbelongedMember(bool captain);
  int32_t GetCrewNum();
  int32_t GetCrewMax();
  bool IsCrewAddCheck();
  // Makes a walker for crew member `model` and places it on the ship or the port.
  void AddWharfCrew(Ptr<Crew> model);
  // Gives a figure without a house a bedroom.
  void SetMyRoom(Ptr<Human> h, bool forceSet = false);
  int32_t GetForceState(int32_t index);
  String GetForceStateStr(int32_t index);
  bool IsEventBattle();
  // Why the battle monsters cannot be changed now; null when they can.
  String GetMonsterStateStr();
  // The current ship's cannon, or none.
  Ptr<data::Cannon> GetCannon();
  void AddBattleForce(int32_t type, Ptr<BattleGroup> group);
  int32_t GetDeckBattleForceNum(int32_t type);
  // Dissolves the own battle group formed from force line `force`.
  void RemoveBattleGroup(Ptr<java::util::Vector<Human>> force);
  void RemoveBattleGroupProcess(Ptr<BattleGroup> group, Ptr<Human> human, int32_t state = 0);
  void RemoveAllBattleForce(int32_t state = 0);
  // The equipped cheer commands, the defaults on first use.
  Ptr<java::util::Vector<data::Cheer>> GetCheerCommand();
  void SaveCheerCommand(Ptr<java::io::DataOutputStream> os) override;
  void LoadCheerCommand(const Array<int8_t>& bytes) override;
  // The veterans carried over from an earlier game.
  void SaveOldCrews(Ptr<java::io::DataOutputStream> os) override;
  void LoadOldCrews(const Array<int8_t>& bytes) override;

  // ----- Expeditions and the sailing window ------------------------------------------------

  int32_t GetBattleForceLineNum();
  // A copy of the expedition party; none when it is empty, unless `check` asks for it anyway.
  Ref<java::util::Vector<Human>> GetSearceForce(bool check);
  void AddSearceForceNum();
  void GoSearchArea(int32_t course);
  void GoSearch();
  Ptr<data::CourseData> GetSearchCourse();
  void ProSearch();
  Ref<java::util::Vector<Human>> GetQuestForce(bool isSurvey, bool isLive);
  // A dialog saying what the crew or the ship is busy with, or none when it is free.
  Ref<form::SubForm> CheckChangeEventArea();
  static bool IsSurvey();
  int32_t GetBattleHeight();
  bool DrawSearch(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  bool DrawSailing(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY);

  // ----- Reserve caskets and ship storage --------------------------------------------------

  void AddReserveCasketNormal(const Array<int32_t>& info);
  // `obj` is a battle result: {int[] info, object}.
  void AddReserveCasketBattle(const Array<Ref<Object>>& obj);
  void AddReserveCasketEgg(Ptr<Egg> egg);
  void RemoveReserveCasket();
  // One tick of opening casket `index`; true once it is open. `scr` is the screen's scratch.
  bool ProReserveCasket(const Array<int32_t>& scr, int32_t index,
                        Ptr<java::util::Vector<Crew>> capture);
  void DrawReserveCasket(Ptr<selka::tessel::ui::Graphics> g, int32_t casketIndex, int32_t x,
                         int32_t y, const Array<int32_t>& scr);
  // A casket's content box, eased open over `easingLength` frames.
  void DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t index,
                        int32_t value, int32_t x, int32_t y, int32_t easingLength,
                        int32_t easingFrame, int32_t anchor = 2, bool showFrame = true);
  // Only the contents, centred, with no box.
  void DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t index,
                        int32_t value, int32_t x, int32_t y);
  bool AddAnalyzeItem(int32_t id, int32_t lv);
  bool AddAnalyzeItem(int32_t id, int32_t lv, int32_t value);
  bool AddWarehouseEgg(Ptr<Egg> egg);
  int32_t GetWarehouseItemNum();
  int32_t GetWarehouseAnalyzeNum();
  int32_t GetWarehouseEggNum();
  bool IsWarehouseMax();
  int32_t GetPrisonCrewNum();
  bool IsPrisonMax();
  int32_t GetItemMaxNum() override;
  int32_t GetEquipMaxNum() override;
  // The name the player gave the crew's home land, and the level of the home port's shops of
  // `type`, as the master data reads them.
  String GetSaveName() override { return saveName_; }
  int32_t GetWharfShopLv(int32_t type) override { return wharfShopLv_[type]; }

  // ----- Monster farm, monster limits and the monster lottery ------------------------------

  int32_t GetFarmMax();
  bool IsFarmSizeMax();
  void AddFarmSizeMax();
  int32_t GetTakeFarmMax();
  void SetTakeFarmMax(int32_t value);
  bool IsAddFarmMonster();
  // Puts an egg or a monster into the lowest free slot.
  void AddFarmMonster(Ptr<Object> obj);
  void AddFarmMonster(Ptr<Object> obj, int32_t index);
  Ptr<FarmEntry> GetFarmMonster(int32_t index);
  void RemoveFarmMonster(int32_t index);
  void ChangeFarmMonster(int32_t index_1, int32_t index_2);
  Ref<java::util::Vector<FarmEntry>> GetFarmMonsters(int32_t min, int32_t max);
  int32_t GetFarmMonsterNum(Ptr<Crew> model);
  // The farm's monsters of species `model`.
  int32_t GetFarmMonsterNum(Ptr<data::EnemyModel> model);
  bool IsMonsterEnable();
  int32_t GetKeepMonsterMax();
  int32_t GetBattleMonsterMax();
  int32_t GetKeepMonsterNum();
  int32_t GetBattleMonsterNum();
  bool CheckBattleMonsterAdd(int32_t add);
  void InitLotteryState();
  // The monster lottery's draw.
  void SaveLottery(Ptr<java::io::DataOutputStream> os) override;
  void LoadLottery(const Array<int8_t>& bytes) override;

  // ----- Current map, storeys and port figures ---------------------------------------------

  Ptr<map::MapBase> GetCurrentMap();
  String GetStoreyName();
  void ChangeShipStorey(bool next);
  void SetShipStorey(int32_t type);
  // The shared scratch {x, y}: read it before the next call.
  Array<int32_t> GetCursor();
  void SetCursor(int32_t x, int32_t y);
  Ptr<data::Land> GetCountry();
  Ptr<map::LandMap> GetLandMap();
  void ChangeCountry(int32_t index);
  void UpdataMapInfo();
  void UpdateWharfShopLv();
  // The shared scratch {kind, vehicle, index}: read it before the next call.
  Array<int32_t> MapIndexOf(Ptr<map::MapBase> map);
  Ptr<map::MapBase> GetMap(int32_t type, int32_t groupID, int32_t index);
  Ptr<Ship> GetDeckParentShip(float x, float y);
  Ptr<map::DeckChip> GetDeckChip(float x, float y);
  int32_t GetDeckDepth(float x, float y);
  Ptr<map::ShipInChip> GetShipInChip(int32_t level, int32_t ax, int32_t ay);
  int32_t GetSmithCountLv();
  void AddSmithCountExp();
  bool IsExtSmith();
  int32_t GetWorldPow() override;
  int32_t GetTotalQuestScore();
  // Draws the player's king standing, facing left when `left`.
  static void DrawMyKingWait(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left);
  static void DrawKingShit(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left);

  // ----- The tick ----------------------------------------------------------------------------

  // One logic tick of the play-through, after the walkers and before the clock moves. `curChip`
  // is the chip under the cursor, or none.
  void Updata(Ptr<Object> curChip, bool normalFrame);
  void UpperDeckEnemy();
  // Starts the fly-in of the enemy groups of `area` onto the deck; nothing for none.
  void CallUpperDeckEnemy(Ptr<data::LandArea> area);
  void RegistBattleGroupZSort(int32_t ofsX, int32_t ofsY);
  bool IsHumanBattleGroup(Ptr<Human> h);
  Ptr<BattleGroup> GetBattleGroup(Ptr<Human> h);
  // The deck fighter of `h` in its own battle group; callers test IsHumanBattleGroup first.
  Ptr<DeckFighter> GetDeckFighterBattleGroup(Ptr<Human> h);
  Ref<java::util::Vector<data::EnemyGroup>> GetEnemyGroup(int32_t targetID);
  // An enemy group of a list, drawn at random and accepted with its own chance.
  Ptr<data::EnemyGroup> GetChoiceEnemyGroup(int32_t targetID) override;

  // ----- Real time -------------------------------------------------------------------------

  // What real time brings while the game runs: stamina, expeditions, timers. Once a frame.
  void RealTimeProcess();
  // Sets the clock to `time` (0: none known) and catches up the absence. Any thread.
  bool RefreshServerInfo(int64_t time);
  bool RefreshServerInfo();
  // Moves every real-time timer on by `sec`: in live play, or catching up an absence.
  void UpdateRealTimeData(int64_t sec, bool livePlay);
  // The service's clock; fails when it cannot be reached. A worker's call.
  static int64_t GetServerTime();
  void UseStamina(int32_t value);
  int32_t GetStaminaRecoveryTime();
  int32_t GetStamina();
  int32_t GetStaminaTime();
  int32_t GetStaminaRank() override;
  bool IsStaminaMax();
  int32_t GetStaminaRatio();
  int32_t GetStaminaNextExpRatio();
  void AddStaminaExAdd(int32_t add);
  bool AddStaminaExp(int32_t exp);
  // How many crew members' birth jobs carry ex-job skill `type`.
  int32_t _getSearchExJobSkillNum(int32_t type);

  // ----- The record --------------------------------------------------------------------------

  // The play-through's record in the slot save. Load reads into a play-through just made, with
  // AppData's `player_` and the save markers set; the references to walkers are resolved by
  // LoadFinal once every block of the slot is read.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> var_in) override;
  void LoadFinal() override;
  // The part of the play-through that the next game inherits.
  void SaveTakeData(Ptr<java::io::DataOutputStream> os) override;
  void LoadTakeData(Ptr<java::io::DataInputStream> var_in) override;

  // ----- The calendar ------------------------------------------------------------------------

  // Counts a new login day; true when its bonus is due.
  bool LoginBonus();
  // The first 04:00 after `time`, in the game's zone, as unix seconds.
  int64_t GetNextDay4Hour(int64_t time);
  int64_t GetNextDay4HourSec(int64_t time);
  // The clock's day of the month.
  int32_t GetRealDate() override;
  int64_t GetNextWeekMondaySec();
  void RefreshWeeklyBonus();
  // Whether a day bonus of `type` (WeeklyBonus::TYPE_…) applies today.
  bool CheckWeeklyBonus(int32_t type) override;
  int32_t GetCharPrizeSaleRatio();
  int32_t GetShipSailorSpeed();
  int32_t GetSubSailingCost();
  int32_t GetSubQuestcost();
  int32_t GetSubSugorokuCost();
  // Stamina for a sailing trip after the player's reductions.
  int32_t GetSubSailingStamina(int32_t stamina) override;
  // Stamina for a quest after the player's reductions.
  int32_t GetSubQuestStamina(int32_t stamina) override;

  // ----- Effects -----------------------------------------------------------------------------

  void AddEffect(int32_t seb, int32_t x, int32_t y);
  void AddEffectFlyingSlope(int32_t seb, int32_t slopeFrame, int32_t x, int32_t y, int32_t dir);
  void AddEffectThrowAwayItem(int32_t itemID, int32_t x, int32_t y);
  void AddEffectThrowAwayCrew(int32_t type, int32_t index, int32_t gender, int32_t x, int32_t y);
  void RemoveUpperEnemyEffect();
  void UpdataEffect();
  void RegistZsortEffect(int32_t ofx, int32_t ofy, Ptr<map::MapBase> map = nullptr);
  // `v` holds pairs {facility chip, int[2] {parameter, change}}; none changes nothing.
  void AddEffectChipParamUp(Ptr<map::ShipInMap> map,
                            Ptr<java::util::Vector<java::util::Vector<Object>>> v);
  void AddEffectChipParamUp(int32_t level, int32_t x, int32_t y, int32_t paramType,
                            int32_t paramValue);
  void UpdateParamUpEffect();
  void DrawParamUpEffect(Ptr<selka::tessel::ui::Graphics> g, Ptr<map::ShipInMap> map, int32_t ofx,
                         int32_t ofy);

  // ----- The ticker and the logs -------------------------------------------------------------

  // Queues the results `v` of an analysis; the entry owns `v` from then on.
  void AddAnalyzeTelop(int32_t jobID, int32_t gender, int32_t itemID, int32_t itemLv,
                       Ptr<java::util::Vector<Array<int32_t>>> v);
  void UpdateAnalyzeTelop();
  void DrawAnalyzeTelop(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY);
  void AddBattleLog(Ptr<Crew> crew, int32_t state, int32_t itemID = -1, int32_t itemLv = -1);
  // Draws a reward descriptor of the reward lists; `numSeb` −1 is the usual number sheet.
  static void DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info,
                              float posFX, float posFY, int32_t anchor, bool bold,
                              int32_t fontColor = 0, int32_t numSeb = -1);
  static void DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info,
                              int32_t posX, int32_t posY, int32_t anchor, bool bold,
                              int32_t numSeb);
  // The second layout, with the name as balloon text; for kinds 1, 2 and 4.
  static void DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info,
                               float posFX, float posFY, int32_t anchor, bool bold,
                               int32_t fontColor = 0, int32_t numSeb = -1);
  static void DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& info,
                               int32_t posX, int32_t posY, int32_t anchor, bool bold,
                               int32_t numSeb);

  // ----- Events and services -----------------------------------------------------------------

  void AddEvent(int32_t type, Ptr<Object> var_object = nullptr);
  // Opens the front event's screen over the main screen; false when none waits.
  bool ProEvent(Ptr<form::GameForm> form);
  void SailingChangeState(int32_t state);
  bool ProSailing();
  static void DrawSearchBack(Ptr<selka::tessel::ui::Graphics> g,
                             Ptr<selka::tessel::ui::ResourceManager> res, int32_t ofsX,
                             int32_t ofsY, int32_t ratio, int32_t camX, const String& title,
                             int32_t casketNum = -1);
  static void DrawSearchBack(Ptr<selka::tessel::ui::Graphics> g,
                             Ptr<selka::tessel::ui::ResourceManager> res, int32_t ofsX,
                             int32_t ofsY, int32_t ratio, int32_t camX, int32_t casketNum);
  void DrawSelkaPointBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  // The campaigns running now, in table order.
  Ref<java::util::Vector<data::Campaign>> GetActiveCampaign();

  // ----- Fields ------------------------------------------------------------------------------

  // The monster lottery: the models offered, its step (0 idle, 1 drawn, 2 chosen) and the slot.
  Array<int32_t> lotteryList_ = Array<int32_t>(5);
  int32_t lotteryStep_ = 0;
  int32_t lotteryIndex_ = 0;
  Ref<java::util::Vector<data::Cheer>> cheerCommand_;
  // Person crews carried over from the last play-through, offered at the bar.
  Ref<java::util::Vector<Character>> takeCrews_;
  Ref<NetBattleManager> netManager_;
  // The clock given to the last catch-up, the play-through's own clock, and the seconds counted
  // since the catch-up; unix seconds.
  Ref<ext::util::ExLong> serverUnixTime_ = New<ext::util::ExLong>();
  Ref<ext::util::ExLong> appliUnixTime_ = New<ext::util::ExLong>();
  Ref<ext::util::ExLong> refreshUnixTime_ = New<ext::util::ExLong>();
  // The name the player gave the pirate crew's home land, and the leader's.
  String saveName_;
  String humanName_;
  Ref<java::util::Vector<DelayEvent>> delayEventStock_;
  Ref<ext::util::ExLong> money_ = New<ext::util::ExLong>();
  // By STAMINA_…: rank, experience, current, recovery countdown, extra maximum.
  Array<Ref<ext::util::ExLong>> stamina_;
  // [money type][row][0 income, 1 expense].
  Array<Array<Array<int64_t>>> moneyTable_;
  // [0] resources; [1] the medals that older saves held on the player.
  Array<Ref<ext::util::ExInt>> researchPoint_;
  // The player's stored medal bank.
  Ref<ext::util::ExInt> medalBank_ = New<ext::util::ExInt>();
  // At most 50 entries of five longs.
  Ref<java::util::Vector<Array<int64_t>>> medalHistory_;
  // One byte a flag, 0 on.
  Array<Ref<ext::util::ExByte>> eventFlag_;
  Ref<ext::util::ExInt> battleForceLineNum_ = New<ext::util::ExInt>(1);
  int32_t playTime_ = 0;
  int32_t destroyTeam_ = 0;
  // The ship the player commands, or none.
  Ref<Ship> currentShip_;
  int32_t cursorX_ = 0;
  int32_t cursorY_ = 0;
  int32_t shipStorey_ = STOREY_DECK_MAP;
  Ref<java::util::Vector<WorldVehicle>> ships_;
  Ref<java::util::Vector<java::util::Vector<Human>>> force_;
  int32_t crewState_ = CREW_STATE_NONE;
  // [0] own, [1] enemy.
  Array<Ref<java::util::Vector<BattleGroup>>> battleGroup_;
  Ref<java::util::Vector<Bullet>> bullet_;
  // Effects as int arrays, element 0 the kind (EFFECT_…).
  Ref<java::util::Vector<Array<int32_t>>> effect_;
  // Deck fighters that carry dropped items.
  Ref<java::util::Vector<DeckFighter>> dropItems_;
  int32_t countryIndex_ = -1;
  Ref<Wharf> wharf_;
  // One int[1] {force line or −1} a expedition line.
  Ref<java::util::Vector<Array<int32_t>>> searchForceIndex_;
  int32_t searchAreaIndex_ = -1;
  int32_t searchState_ = SEARCH_STATE_NONE;
  Ref<SearchCourse> searchCourse_;
  Ref<java::util::Vector<ReserveCasket>> reserveCasket_;
  Ref<map::LandMap> landMap_;
  Ref<ext::util::ExInt> upperEnemyCountNow_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> upperEnemyCountMax_ = New<ext::util::ExInt>();
  // Seconds of the anchorage's strength used up, at most UPPER_ENEMY_TIME_MAX.
  Ref<ext::util::ExLong> upperEnemyTime_ = New<ext::util::ExLong>();
  Ref<ext::util::ExInt> warehouseMax_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> prizonCrewMax_ = New<ext::util::ExInt>();
  Ref<java::util::Vector<AnalyzeTelop>> analyzeTelop_;
  int32_t analyzeTelopCount_ = 0;
  Ref<java::util::Vector<AnalyzeLog>> logAnalyzeResult_;
  Ref<java::util::Vector<BattleLog>> logBattleInfo_;
  Ref<ext::util::ExInt> enemyDownAllNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> shipAddSpeed_ = New<ext::util::ExInt>();
  Array<Ref<ext::util::ExInt>> paramAdd_;
  Ref<ext::util::ExInt> resourcesAdd_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> shipExtensionNum_ = New<ext::util::ExInt>();
  // Pending ship extensions and home-port enlargements that treasures gave.
  Ref<ext::util::ExInt> shipExtensionReserveNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExLong> loginTime_ = New<ext::util::ExLong>();
  Ref<ext::util::ExInt> loginDays_ = New<ext::util::ExInt>(1);
  int8_t loginAddBonus_ = 1;
  // Seconds of high speed left, and its switch (0 on).
  Ref<ext::util::ExInt> highSpeedTime_ = New<ext::util::ExInt>();
  Ref<ext::util::ExByte> highSpeedEnable_ = New<ext::util::ExByte>(1);
  Ref<ext::util::ExInt> whistleTime_ = New<ext::util::ExInt>();
  Ref<ext::util::ExByte> whistleEnable_ = New<ext::util::ExByte>(1);
  Ref<ext::util::ExInt> itemMaxAddNum_ = New<ext::util::ExInt>();
  float sailingMoveLengthNow_ = 0;
  float sailingMoveLengthMax_ = 0;
  int32_t sailingWindowState_ = SAILING_BOTTOM_STATE_CLOSE;
  int32_t sailingWindowFrame_ = 0;
  int32_t sailingWindowWidth_ = 0;
  // Shop levels by home-port shop type.
  Array<int32_t> wharfShopLv_ = Array<int32_t>(14);
  Ref<ext::util::ExInt> worldPow_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> baseSizeUpReserveNum_ = New<ext::util::ExInt>();
  // Work orders: 1 one a crew member, 0 the common bits of `allWorkFlag_` for all.
  int8_t allWorkEnable_ = 1;
  int32_t allWorkFlag_ = 0;
  Ref<java::util::Vector<GameEvent>> eventStack_;
  Ref<Dice> dice_;
  Ref<ext::util::ExInt> sugorokuPlayNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> sugorokuSetNum_ = New<ext::util::ExInt>();
  Ref<ext::util::ExLong> sugorokuLastTime_ = New<ext::util::ExLong>();
  Ref<ext::util::ExInt> selkaPoint_ = New<ext::util::ExInt>();
  Ref<java::util::Vector<FarmEntry>> farmMonsters_;
  // The farm bought beyond its first 20 places.
  Ref<ext::util::ExInt> farmMaxSize_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> smithCountExp_ = New<ext::util::ExInt>();
  Ref<SurveyCourse> surveyCourse_;
  // True while the anchorage still has strength.
  bool vitalityDown_ = false;
  // Markers of int[8] over facilities whose parameters changed.
  Ref<java::util::Vector<Array<int32_t>>> paramUpEffect_;
  // The sailing window's sprite set while it shows.
  Ref<selka::tessel::ui::ResourceManager> resSail_;
  int32_t oldRatio_ = 0;
  bool getServerTime_ = false;
  // The first catch-up of this run is done.
  bool isRefresh_ = false;
  bool suspend_ = false;
  int32_t coinCheckTime_ = 0;
  // Wall-clock milliseconds of the last real-time step.
  int64_t realTime_ = 0;
  Ref<java::util::Vector<data::WeeklyBonus>> weeklyBonusList_;
  // The force lines of a save being loaded, as indexes of the crew figures, until LoadFinal.
  Array<Array<int32_t>> loadFinalForce_;
  // The event dialog shown now.
  Ref<form::SubForm> eventDialog_;
  // The last deck fighter looked up; cleared whenever an own group is removed.
  Ref<DeckFighter> deckFighterTmp_;

  // The animation counter of the sailing and survey windows.
  static int32_t drawSailingAnime_;

 private:
  // Puts one analysis item into the first warehouse with room.
  bool _AddAnalyzeItem(int32_t id, int32_t lv);
  int32_t _getKeepMonsterMax();

  // Scratch that GetCursor and MapIndexOf hand out.
  Array<int32_t> corsorTmp_ = Array<int32_t>::Of({2, 2});
  Array<int32_t> mapIndexOf_tmp = Array<int32_t>(3);
  // Serialises the real-time update between the UI thread and the server-time worker.
  std::mutex updateRealTimeDataLock_;
  // The crew's list as Updata last found none of its walkers in the deck battle or sent there,
  // and the list's change count then; -1 before it ever did (see Updata).
  Weak<java::util::Vector<Human>> crewOutOfBattle_;
  int64_t crewOutOfBattleChanges_ = -1;
};

}  // namespace marrowtide::game
