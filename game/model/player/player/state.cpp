// A new play-through, its progress flags and its play modes.

#include <mutex>

#include "game/data/weekly_bonus.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/bullet.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::ExByte;
using ext::util::ExInt;
using ext::util::ExLong;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;

// Builds a fresh play-through and answers questions about its progress and play modes. The
// constructor fills the containers, flags, money and stamina that the per-tick code then works on.
// Progress lives in an array of flag cells, and the hard and nightmare queries are derived from it
// on each call. High speed is the exception: its truth is kept in the system save held by AppData,
// so it outlasts a single Player. Whistle and high-speed play depend on timers instead of flags.
int32_t Player::drawSailingAnime_ = 0;

namespace {

// Flag bytes: 0 is on.
constexpr int8_t FLAG_ON = 0;
// CheckEventFlag compares with FLAG_ON alone, so a cell with any value other than 0 reads as off.
constexpr int8_t FLAG_OFF = 1;
constexpr int32_t FIRST_RESOURCES = 100;
constexpr int64_t FIRST_MONEY = 500;
constexpr int32_t FIRST_SHIP_SPEED = 4;
constexpr int32_t PARAM_KINDS = 6;
constexpr int32_t WHARF_SHOP_TYPES = 14;
constexpr int32_t NIGHTMARE_ENEMY_RATIO = 5;
constexpr int32_t HARD_ENEMY_RATIO = 2;

// Guards the flag array: outside 0 to FLAG_END - 1, a query answers false and a setter does
// nothing.
bool IsFlagIndex(int32_t index) { return index >= 0 && index < Player::FLAG_END; }

bool HighSpeedOpen() {
  return AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] == 1;
}

}  // namespace

Array<String> Player::PLAY_MODE_LIST() {
  static const Array<String> list = Array<String>::Of(
      {u"ノーマル", u"<co=255,80,0>ハード</co>", u"<co=64,0,128>ナイトメア</co>"});
  return list;
}

Array<String> Player::PLAY_MODE_HALF_LIST() {
  static const Array<String> list =
      Array<String>::Of({u"ﾉｰﾏﾙ", u"<co=255,80,0>ﾊｰﾄﾞ</co>", u"<co=64,0,128>ﾅｲﾄﾒｱ</co>"});
  return list;
}

void Player::SetNames(const String& saveName, const String& humanName) {
  saveName_ = saveName;
  humanName_ = humanName;
}

String Player::defTeamName() { return u"しおさい王国"; }

Array<String> Player::defLeaderName() {
  static const Array<String> list = Array<String>::Of({u"帆村たいが", u"波野みさき"});
  return list;
}

Array<String> Player::RESEARCH_ADD_LIST() {
  // The texts are translated once, on the first call; a language change after that does not reach
  // this list.
  static const Array<String> list = [] {
    const bool japanese = Language::Japanese();
    return Array<String>::Of({
        Language::TranslateText(u"ｹﾞｰﾑ中", false),
        Language::TranslateText(u"起動ﾎﾞｰﾅｽ", false),
        Language::TranslateText(u"ﾒﾀﾞﾙｼｮｯﾌﾟ", false),
        Language::TranslateText(u"通信関連", false),
        u"",
        Language::TranslateText(u"引継", false),
        japanese ? String(u"ｲﾝｽﾄｰﾙﾎﾞｰﾅｽ") : String(u"bonus"),
        japanese ? String(u"ﾘﾜｰﾄﾞ") : String(u"reward"),
    });
  }();
  return list;
}

Array<String> Player::STOREY_LIST() {
  // Built on the first call, so these names too keep the language that was set then.
  static const Array<String> list = Array<String>::Of({
      Language::TranslateText(u"世界地図", false),
      Language::TranslateText(u"甲板", false),
      Language::TranslateText(u"上階", false),
      Language::TranslateText(u"下階", false),
  });
  return list;
}

Array<int32_t> Player::damageTable() {
  static const Array<int32_t> table = Array<int32_t>::Of({1, 1, 0, 0});
  return table;
}

Player::Player() {
  takeCrews_ = New<Vector<Character>>();
  saveName_ = defTeamName();
  // Relies on defLeaderName having at least one entry.
  humanName_ = defLeaderName()[0];
  delayEventStock_ = New<Vector<DelayEvent>>();
  medalHistory_ = New<Vector<Array<int64_t>>>();
  effect_ = New<Vector<Array<int32_t>>>();
  reserveCasket_ = New<Vector<ReserveCasket>>();
  analyzeTelop_ = New<Vector<AnalyzeTelop>>();
  logAnalyzeResult_ = New<Vector<AnalyzeLog>>();
  logBattleInfo_ = New<Vector<BattleLog>>();
  eventStack_ = New<Vector<GameEvent>>();
  farmMonsters_ = New<Vector<FarmEntry>>();
  paramUpEffect_ = New<Vector<Array<int32_t>>>();
  weeklyBonusList_ = New<Vector<data::WeeklyBonus>>();
  force_ = New<Vector<Vector<Human>>>();
  ships_ = New<Vector<WorldVehicle>>();
  battleGroup_ =
      Array<Ref<Vector<BattleGroup>>>::Of({New<Vector<BattleGroup>>(), New<Vector<BattleGroup>>()});
  bullet_ = New<Vector<Bullet>>();
  dropItems_ = New<Vector<DeckFighter>>();

  eventFlag_ = Array<Ref<ExByte>>(FLAG_END);
  // Each flag needs its own cell, set to off explicitly, because a cell holding 0 would count as
  // on.
  for (int32_t i = 0; i < FLAG_END; i++) eventFlag_[i] = New<ExByte>(FLAG_OFF);
  // Brings the new array into line with an unlock already recorded in the system save.
  if (HighSpeedOpen()) eventFlag_[FLAG_HIGH_SPEED]->Set(FLAG_ON);

  money_->Set(FIRST_MONEY);
  AddMoney(MONEY_TYPE_OTHER, 0);
  researchPoint_ =
      Array<Ref<ExInt>>::Of({New<ExInt>(FIRST_RESOURCES), New<ExInt>(POINT_MEDAL_START)});
  moneyTable_ = Array<Array<Array<int64_t>>>(MONEY_TYPE_END);
  for (int32_t type = 0; type < MONEY_TYPE_END; type++) {
    moneyTable_[type] = Array<Array<int64_t>>::Of({Array<int64_t>(2), Array<int64_t>(2)});
  }

  stamina_ = Array<Ref<ExLong>>(STAMINA_END);
  for (int32_t i = 0; i < STAMINA_END; i++) stamina_[i] = New<ExLong>();
  stamina_[STAMINA_RANK]->Set(1);
  // GetStaminaMax runs while the object is still being built, so the stamina cells and the rank of
  // 1 are set before it; members assigned further down are not ready yet.
  stamina_[STAMINA_NOW]->Set(GetStaminaMax());

  shipAddSpeed_->Set(FIRST_SHIP_SPEED);
  paramAdd_ = Array<Ref<ExInt>>(PARAM_KINDS);
  for (int32_t i = 0; i < PARAM_KINDS; i++) paramAdd_[i] = New<ExInt>();
  wharfShopLv_ = Array<int32_t>(WHARF_SHOP_TYPES);

  searchForceIndex_ = New<Vector<Array<int32_t>>>();
  // The list starts with one single-element entry, not empty.
  searchForceIndex_->AddElement(Array<int32_t>::Of({0}));
  netManager_ = New<NetBattleManager>();
}

bool Player::CheckEventFlag(int32_t index) {
  if (!IsFlagIndex(index)) return false;
  // High speed is answered from the system save; its cell in eventFlag_ is not consulted.
  if (index == FLAG_HIGH_SPEED) return HighSpeedOpen();
  return eventFlag_[index]->Get() == FLAG_ON;
}

void Player::EventFlagOn(int32_t index) {
  if (!IsFlagIndex(index)) return;
  eventFlag_[index]->Set(FLAG_ON);
  // Both copies change together. Setting the cell alone would leave CheckEventFlag with its old
  // answer.
  if (index == FLAG_HIGH_SPEED) {
    AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 1;
  }
}

void Player::EventFlagOff(int32_t index) {
  if (!IsFlagIndex(index)) return;
  eventFlag_[index]->Set(FLAG_OFF);
  if (index == FLAG_HIGH_SPEED) {
    AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 0;
  }
}

// Hard and nightmare are separate flags, so nightmare alone does not answer true here. The deck
// enemy code uses this flag to cut the wait between calls to 75 percent and to enlarge the groups'
// number.
bool Player::IsHardMode() { return CheckEventFlag(FLAG_HARD_MODE); }

bool Player::IsNightmareMode() { return CheckEventFlag(FLAG_NIGHTMARE_MODE); }

int32_t Player::GetEnemyLvRatio() {
  // Nightmare is tested first, so with both flags on the ratio is 5, not 2.
  if (IsNightmareMode()) return NIGHTMARE_ENEMY_RATIO;
  if (IsHardMode()) return HARD_ENEMY_RATIO;
  return 1;
}

int32_t Player::GetNightmareCount(int32_t lv) {
  if (!IsNightmareMode()) return 0;
  // Integer division gives one step per 200 levels, counted from lv + 1: lv 198 gives 995 / 1000 =
  // 0, lv 199 gives 1000 / 1000 = 1.
  return (lv + 1) * 5 / 1000;
}

// While this holds, UpperDeckEnemy calls enemies without its usual wait counter. A survey, or a
// vehicle in the pirate-ship arrival state, suspends it even with time left.
bool Player::IsWhistleMode() {
  if (IsSurvey()) return false;
  if (currentShip_ != nullptr) {
    // The ship's link to its vehicle has to be locked before use and may yield null; the timer
    // alone then decides.
    Ref<WorldVehicle> vehicle = currentShip_->parent_.Lock();
    if (vehicle != nullptr && vehicle->state_ == WorldVehicle::SHIP_STATE_ARRIVE_PIRATE_SHIP) {
      return false;
    }
  }
  // As with the flags, 0 in whistleEnable_ means switched on.
  return whistleTime_->Get() > 0 && whistleEnable_->Get() == 0;
}

bool Player::IsHighSpeedMode() {
  // Tests only the remaining time and the switch, where 0 is on; the unlock behind FLAG_HIGH_SPEED
  // is not checked here.
  return highSpeedTime_->Get() >= 1 && highSpeedEnable_->Get() == 0;
}

int64_t Player::GetTime() { return appliUnixTime_->Get(); }

// The configuration has no debug switch in a release build, so the clock moves only by real time.
void Player::AddDebugTime(int64_t) {}

String Player::GetMyLandName() { return saveName_; }

void Player::ChangeState(int32_t state) { crewState_ = state; }

// The hourly hook has nothing to do.
int32_t Player::OneHourProcess(int32_t) { return 0; }

}  // namespace marrowtide::game
