// Real time: the play-through's clock in unix seconds and the timers that run on real seconds
// whether or not the game sits on a menu (stamina, treasures, port building, eggs, the merchants'
// and the anchorage's strength, friend waits, medal-shop stock). Whole seconds are counted after
// every frame; an absence (a stall of two seconds or more, or the service's clock arriving) is
// caught up at once, auto-sailing ships included. Stamina, which sailing, quests, the dice board
// and net battles spend, lives here too.

#include <algorithm>
#include <mutex>
#include <string>

#include "game/data/city.h"
#include "game/data/job.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/ext/lib.h"
#include "game/ids/fleet_rank.h"
#include "game/ids/save_ids.h"
#include "game/ids/screen_types.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::game {

using data::WeeklyBonus;
using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Log;

namespace {

// A frame this late is an absence: it is caught up at once instead of second by second.
constexpr int64_t ABSENCE_MS = 2000;
constexpr int32_t COIN_CHECK_SECONDS = 60;
constexpr int32_t HIGH_SPEED_FACTOR = 2;
constexpr int32_t EGG_GROWUP_FACTOR = 5;
// A sailing ship makes up 20 of its steps for every second the player was away.
constexpr int64_t CATCH_UP_STEPS_PER_SECOND = 20;
constexpr int32_t STAMINA_RECOVERY = main::FleetRank::STAMINA_RECOVERY;
constexpr int32_t STAMINA_RECOVERY_BONUS = 60;
constexpr int32_t COOK_RECOVERY = 10;
constexpr int32_t COOK_RECOVERY_MAX = 60;
constexpr int32_t STAMINA_RECOVERY_MIN = 5;
constexpr int32_t STAMINA_RANK_EXP_MAX = 800000000;

using player_detail::ClampToInt;
using player_detail::MILLIS_PER_SECOND;

// A countdown of real seconds that stops at 0.
int32_t CountDown(int32_t value, int64_t sec) {
  return ClampToInt(std::max<int64_t>(value - sec, 0));
}

// The rows of a master table; none before the tables are read.
template <typename T>
int32_t Count(const Array<T>& table) {
  return table.IsNull() ? 0 : table.Length();
}

void AddMerchantTime(Ptr<data::City> city, int64_t sec) {
  const int64_t time =
      std::min<int64_t>(city->merchantTime_->Get() + sec, data::City::MERCHANT_TIME);
  city->merchantTime_->Set(ClampToInt(time));
}

void CountDownTreasureLevelUps(Ptr<AppData> apdat, int64_t sec) {
  for (int32_t i = 0; i < Count(apdat->treasureList_); i++) {
    Ptr<data::Treasure> treasure = apdat->treasureList_[i];
    if (treasure->lvupStart_ != 0) continue;
    treasure->lvupTime_ = CountDown(treasure->lvupTime_, sec);
  }
}

void BuildPortAreas(Ptr<AppData> apdat, int64_t sec) {
  for (int32_t i = 0; i < Count(apdat->wharfAreaList_); i++) {
    Ptr<data::WharfArea> area = apdat->wharfAreaList_[i];
    if (area->isBuild_ != data::WharfArea::BUILDING) continue;
    area->buildNow_->Set(
        ClampToInt(std::min<int64_t>(area->buildNow_->Get() + sec, area->buildMax_->Get())));
  }
}

// A point comes one second after the countdown has reached 0; at full stamina it rests at 0.
void RecoverStamina(Ptr<Player> player, int64_t sec) {
  const Ref<ext::util::ExLong>& countdown = player->stamina_[Player::STAMINA_TIME];
  const Ref<ext::util::ExLong>& stamina = player->stamina_[Player::STAMINA_NOW];
  const int32_t recovery = player->GetStaminaRecoveryTime();
  if (countdown->Get() > recovery) countdown->Set(recovery);
  for (int64_t s = 0; s < sec; s++) {
    countdown->Add(-1);
    if (countdown->Get() >= 0) continue;
    countdown->Set(0);
    stamina->Add(1);
    if (stamina->Get() > player->GetStaminaMax()) {
      stamina->Set(player->GetStaminaMax());
      return;
    }
    countdown->Set(recovery);
  }
}

// The farm's eggs whose hatching runs count it down, five times as fast on the egg day.
void GrowFarmEggs(Ptr<Player> player, int64_t sec) {
  const int64_t factor =
      player->CheckWeeklyBonus(WeeklyBonus::TYPE_EGG_GROWUP) ? EGG_GROWUP_FACTOR : 1;
  for (int32_t i = 0; i < player->farmMonsters_->Size(); i++) {
    Ptr<Player::FarmEntry> entry = player->farmMonsters_->ElementAt(i);
    if (entry->type != Player::FARM_TYPE_EGG) continue;
    Ptr<Egg> egg = Cast<Egg>(entry->content);
    if (egg->hatchingStart_ != 1) egg->ProgressTime(ClampToInt(sec * factor));
  }
}

// The city the ship lies at sells off its merchants' strength in live play and keeps it over a
// catch-up; the others recover theirs.
void MoveMerchantsTime(Ptr<Player> player, Ptr<AppData> apdat, int64_t sec, bool livePlay) {
  Ptr<data::City> visited;
  if (player->currentShip_ != nullptr) {
    Ref<WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
    if (vehicle != nullptr && vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY) {
      visited = vehicle->GetCity();
    }
  }
  for (int32_t i = 0; i < Count(apdat->cityList_); i++) {
    Ptr<data::City> city = apdat->cityList_[i];
    if (city.GetObject() != visited.GetObject()) {
      AddMerchantTime(city, sec);
    } else if (livePlay) {
      city->merchantTime_->Set(CountDown(city->merchantTime_->Get(), sec));
    }
  }
}

// The friend waits and the medal shop's restocking.
void CountDownWaits(Ptr<Player> player, Ptr<AppData> apdat, int64_t sec) {
  Ptr<selka::tessel::util::Property> sys = apdat->sysSave_;
  if (sys != nullptr) {
    int32_t& friendWait = sys->ints[AppData::SYSSAVEI_FRIEND_WAIT];
    friendWait = CountDown(friendWait, sec);
    int32_t& battleWait = sys->ints[AppData::SYSSAVEI_FRIEND_BATTLE_WAIT];
    const bool battleBonus = player->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_ADD_MEDAL) ||
                             player->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_STAMINA_HALF);
    battleWait = battleBonus ? CountDown(battleWait, sec) : 0;
  }
  Ptr<selka::tessel::util::Property> save = apdat->save_;
  if (save != nullptr) {
    for (const auto& shop : AppData::medalShopIdTabel_) {
      int32_t& stock = save->ints[shop[1]];
      if (stock != 0) stock = CountDown(stock, sec);
    }
  }
}

// The ships that sailed on their own while the player was away arrive where they would have. A
// failure stops the stepping of every ship left; the rest of the catch-up still runs.
void CatchUpSailing(Ptr<Player> player, int64_t gap) {
  try {
    for (int32_t index = 0; index < player->ships_->Size(); index++) {
      Ref<WorldVehicle> vehicle = player->ships_->ElementAt(index);
      if (vehicle->state_ != WorldVehicle::SHIP_STATE_GO) continue;
      const int64_t steps = CATCH_UP_STEPS_PER_SECOND * gap;
      for (int64_t step = 0; step < steps; step++) {
        if (!vehicle->IsAutoSail()) break;
        vehicle->Update(index);
        Ptr<Wharf> wharf = player->wharf_;
        if (wharf == nullptr) continue;
        wharf->wharfMap_->Frame();
        wharf->Control(0);
        wharf->Update(0);
      }
    }
  } catch (const Exception& e) {
    if (selka::common::cfg::Config::DEBUG) Log::Info(u"catch-up sailing", &e);
  }
}

}  // namespace

void Player::RealTimeProcess() {
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t list = 0; list < apdat->humans_.Length(); list++) {
    Ptr<Vector<Human>> walkers = apdat->humans_[list];
    if (walkers == nullptr) continue;
    for (int32_t i = 0; i < walkers->Size(); i++) walkers->ElementAt(i)->isSearchFlag_ = false;
  }
  Ref<Vector<Human>> party = GetSearceForce(true);
  if (party != nullptr) {
    for (int32_t i = 0; i < party->Size(); i++) party->ElementAt(i)->isSearchFlag_ = true;
  }

  // While the service's clock is fetched real time stands still; its refresh covers the gap.
  PlayerHooks& hooks = PlayerHooks::Get();
  if (hooks.isOpen && hooks.isOpen(main::ScreenTypes::TYPE_GET_SERVER_TIME)) {
    realTime_ = 0;
    return;
  }
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (realTime_ == 0) realTime_ = now;
  // Counted in 64 bits: a game left open in the background for weeks is an absence like any
  // other, never a negative gap.
  const int64_t diff = now - realTime_;
  if (diff < MILLIS_PER_SECOND) return;
  const int64_t sec = diff / MILLIS_PER_SECOND;

  coinCheckTime_ = ClampToInt(int64_t{coinCheckTime_} + sec);
  if (coinCheckTime_ >= COIN_CHECK_SECONDS) {
    coinCheckTime_ = 0;
    if (hooks.expireMedals) hooks.expireMedals();
  }
  realTime_ = now;
  Ptr<selka::tessel::util::Property> save = apdat->save_;
  if (save != nullptr) {
    save->ints[AppData::SAVEI_PLAY_TIME] =
        ClampToInt(int64_t{save->ints[AppData::SAVEI_PLAY_TIME]} + sec);
  }

  int32_t speed = 1;
  if (IsHighSpeedMode() && hooks.isLivePlay && hooks.isLivePlay()) speed = HIGH_SPEED_FACTOR;
  if (diff >= ABSENCE_MS) {
    RefreshServerInfo(now / MILLIS_PER_SECOND);
    return;
  }
  UpdateRealTimeData(sec * speed, true);
  if (appliUnixTime_->Get() != 0) {
    appliUnixTime_->Add(sec);
    refreshUnixTime_->Add(sec);
    RefreshWeeklyBonus();
  }
}

bool Player::RefreshServerInfo(int64_t time) {
  Ptr<AppData> apdat = AppData::GetInstance();
  serverUnixTime_->Set(time);
  refreshUnixTime_->Set(0);
  realTime_ = 0;
  Ptr<selka::tessel::util::Property> save = apdat->save_;
  int64_t* failure = save == nullptr ? nullptr : &save->lngs[AppData::SAVEL_FAILURE_TIME];

  if (time == 0) {
    if (failure != nullptr && *failure == 0 && appliUnixTime_->Get() != 0) {
      *failure = appliUnixTime_->Get();
      Log::Info(String(u"[ set failure time : ") + String::FromInt(*failure) + u" ]");
    }
    return false;
  }
  if (appliUnixTime_->Get() == 0) {
    appliUnixTime_->Set(time);
    loginTime_->Set(time);
    loginDays_->Set(1);
    return true;
  }

  int64_t gap = time - appliUnixTime_->Get();
  appliUnixTime_->Set(time);
  if (failure != nullptr && *failure > 0) {
    gap = time - *failure;
    *failure = 0;
    Log::Info(String(u"[ use failure time : ") + String::FromInt(gap) + u" ]");
  }
  if (gap < 1) gap = 0;
  Log::Info(String(u"[ RefreshServerInfo : ") + String::FromInt(gap) + u" ]");

  for (int32_t i = 0; i < Count(apdat->cityList_); i++) AddMerchantTime(apdat->cityList_[i], gap);
  if (currentShip_ != nullptr) CatchUpSailing(this, gap);
  upperEnemyTime_->Set(std::max<int64_t>(upperEnemyTime_->Get() - gap, 0));
  UpdateRealTimeData(gap, false);
  return true;
}

bool Player::RefreshServerInfo() { return true; }

void Player::UpdateRealTimeData(int64_t sec, bool livePlay) {
  std::lock_guard<std::mutex> hold(updateRealTimeDataLock_);
  Ptr<AppData> apdat = AppData::GetInstance();
  if (sec > 0) CountDownTreasureLevelUps(apdat, sec);
  BuildPortAreas(apdat, sec);
  RecoverStamina(this, sec);
  GrowFarmEggs(this, sec);
  MoveMerchantsTime(this, apdat, sec, livePlay);
  if (livePlay) {
    upperEnemyTime_->Set(std::min<int64_t>(upperEnemyTime_->Get() + sec, UPPER_ENEMY_TIME_MAX));
  }
  CountDownWaits(this, apdat, sec);
}

int64_t Player::GetServerTime() {
  // Offline there is nobody to ask: fail at once rather than wait for a connection.
  if (Lib::GetHost().IsNull() || Lib::GetHost().IsEmpty()) {
    throw selka::tessel::io::ConnectionException(u"no service host");
  }
  const Array<int8_t> reply = Lib::ConnectPHP(u"get_time.php");
  std::string text;
  for (int32_t i = 0; i < reply.Length(); i++) text.push_back(static_cast<char>(reply[i]));
  const size_t first = text.find_first_not_of(" \t\r\n");
  const size_t last = text.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  return java::lang::JLong::ParseLong(String::FromUtf8(text));
}

void Player::UseStamina(int32_t value) {
  const int64_t before = stamina_[STAMINA_NOW]->Get();
  const int64_t max = GetStaminaMax();
  stamina_[STAMINA_NOW]->Set(std::clamp<int64_t>(before - value, 0, max));
  const int32_t recovery = GetStaminaRecoveryTime();
  if (stamina_[STAMINA_TIME]->Get() > recovery) stamina_[STAMINA_TIME]->Set(recovery);
  if (value > 0 && stamina_[STAMINA_TIME]->Get() < 1) stamina_[STAMINA_TIME]->Set(recovery);
  if (stamina_[STAMINA_TIME]->Get() < 0) stamina_[STAMINA_TIME]->Set(0);
  if (stamina_[STAMINA_NOW]->Get() >= max) stamina_[STAMINA_TIME]->Set(0);
  if (stamina_[STAMINA_NOW]->Get() != before) {
    PlayerHooks& hooks = PlayerHooks::Get();
    if (hooks.clearOverlay) hooks.clearOverlay();
  }
}

int32_t Player::GetStaminaRecoveryTime() {
  int32_t time = STAMINA_RECOVERY;
  if (CheckWeeklyBonus(WeeklyBonus::TYPE_STAMINA_SPEED)) time -= STAMINA_RECOVERY_BONUS;
  time -= std::min(COOK_RECOVERY * _getSearchExJobSkillNum(data::Job::EX_COCK), COOK_RECOVERY_MAX);
  return std::max(time, STAMINA_RECOVERY_MIN);
}

int32_t Player::GetStamina() { return ClampToInt(stamina_[STAMINA_NOW]->Get()); }

int32_t Player::GetStaminaTime() { return ClampToInt(stamina_[STAMINA_TIME]->Get()); }

int32_t Player::GetStaminaRank() { return ClampToInt(stamina_[STAMINA_RANK]->Get()); }

bool Player::IsStaminaMax() { return stamina_[STAMINA_NOW]->Get() >= GetStaminaMax(); }

int32_t Player::GetStaminaRatio() { return Lib::GetRatio(GetStamina(), GetStaminaMax()); }

int32_t Player::GetStaminaNextExpRatio() {
  return Lib::GetRatio(stamina_[STAMINA_EXP]->Get(), GetStaminaLvExp(GetStaminaRank() + 1));
}

void Player::AddStaminaExAdd(int32_t add) {
  stamina_[STAMINA_EX_ADD]->Set(std::max<int64_t>(stamina_[STAMINA_EX_ADD]->Get() + add, 0));
}

bool Player::AddStaminaExp(int32_t exp) {
  stamina_[STAMINA_EXP]->Add(exp);
  if (stamina_[STAMINA_RANK]->Get() > STAMINA_LV_MAX - 1) {
    stamina_[STAMINA_RANK]->Set(STAMINA_LV_MAX);
    stamina_[STAMINA_EXP]->Set(STAMINA_RANK_EXP_MAX);
    return false;
  }
  if (stamina_[STAMINA_EXP]->Get() < GetStaminaLvExp(GetStaminaRank() + 1)) return false;
  // One rank a call; what is left over is not carried.
  stamina_[STAMINA_RANK]->Add(1);
  stamina_[STAMINA_EXP]->Set(0);
  stamina_[STAMINA_NOW]->Set(GetStaminaMax());
  stamina_[STAMINA_TIME]->Set(0);
  PlayerHooks& hooks = PlayerHooks::Get();
  Ref<form::SubForm> rankUp =
      PlayerHooks::Call(hooks.subForm, "PlayerHooks::subForm", main::ScreenTypes::TYPE_RANK_UP);
  PlayerHooks::Call(hooks.push, "PlayerHooks::push", rankUp);
  return false;
}

int32_t Player::_getSearchExJobSkillNum(int32_t type) {
  Ptr<Vector<Human>> crew = AppData::GetInstance()->humans_[AppData::HUMAN_CREW];
  int32_t count = 0;
  for (int32_t i = 0; i < crew->Size(); i++) {
    Ptr<Object> member = crew->ElementAt(i)->GetCrew();
    if (!Is<Character>(member)) continue;
    if (Cast<Character>(member)->CheckExSkill(type)) count++;
  }
  return count;
}

}  // namespace marrowtide::game
