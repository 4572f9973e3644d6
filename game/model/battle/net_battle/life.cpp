// Setting a net battle up: the player's expedition team rested to full against another player's
// uploaded team, or the battle force against the crew of a pirate ship with its gunners; and the
// same pirate battle again after a defeat.

#include <algorithm>

#include "game/config/my_config.h"
#include "game/data/cannon.h"
#include "game/data/course_data.h"
#include "game/data/enemy_group.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::Cannon;
using data::EnemyGroup;
using ext::util::Lib;
using main::AppData;
using selka::common::cfg::Config;

namespace {

// At most this many gunners man the cannons of a side.
constexpr int32_t GUNNERS_MAX = 3;
constexpr int32_t HARD_GROUPS = 4;
constexpr int32_t EXTRA_GROUP_RANK = 9;
constexpr int32_t PERSON_MODEL = 0;
// Entry 1 of a row of the ship's free groups names the group.
constexpr int32_t FREE_GROUP_ENTRY = 1;

// Cannon `id` when it exists and fires, else -1.
int32_t FiringCannon(int32_t id) {
  const Array<Ref<Cannon>>& cannons = AppData::GetInstance()->cannonList_;
  if (cannons.IsNull() || id < 0 || id >= cannons.Length()) return -1;
  return cannons[id]->effect_ != Cannon::EFFECT_NONE ? id : -1;
}

int32_t GunnerCount(Ptr<FieldBase::FighterList> force) {
  int32_t n = 0;
  for (Ptr<SearchFighter> f : *force) n += f->IsCannon() ? 1 : 0;
  return n;
}

}  // namespace

NetBattle::NetBattle(Ptr<NetBattleData> dat)
    : netBattleData_(dat), clock_([] { return java::lang::JSystem::CurrentTimeMillis(); }) {}

NetBattle::NetBattle(Ptr<data::ShipData> ship)
    : shipData_(ship), clock_([] { return java::lang::JSystem::CurrentTimeMillis(); }) {}

void NetBattle::CreatePlayerForce() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const bool net = shipData_ == nullptr;
  Ref<java::util::Vector<Human>> figures;
  if (net) {
    figures = player->GetSearceForce(false);
  } else {
    figures = New<java::util::Vector<Human>>();
    for (Ptr<Human> h : *app->humans_[AppData::HUMAN_CREW]) {
      if (h->IsForce() && !h->GetCrew()->IsDead()) figures->AddElement(h);
    }
  }
  // The gunners man the cannon mounted on the ship, which the cannon shop may have changed.
  const int32_t gun =
      player->currentShip_ == nullptr ? -1 : FiringCannon(player->currentShip_->cannonID_);
  Ptr<FighterList> side = force_[FORCE_PLAYER];
  bool master = false;
  for (Ptr<Human> h : *figures) {
    Ref<SearchFighter> f;
    if (Is<Character>(h->GetCrew())) {
      Ptr<Character> c = Cast<Character>(h->GetCrew());
      master = master || c->IsMonsterMaster();
      if (c->IsCannon() && gun != -1 && GunnerCount(side) <= 2) {
        f = New<SearchFighter>(h, Ptr<FieldBase>(this), gun);
      }
    }
    if (f == nullptr) f = New<SearchFighter>(h, Ptr<FieldBase>(this));
    side->AddElement(f);
  }
  if (net && master) {
    for (Ptr<Human> h : *app->humans_[AppData::HUMAN_CREW]) {
      if (h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER &&
          h->isExtForce_ != 1) {
        side->AddElement(New<SearchFighter>(h, Ptr<FieldBase>(this)));
      }
    }
  }
  if (net) {
    for (Ptr<SearchFighter> f : *side) {
      f->crew_->battleAura_ = 0;
      f->crew_->battleHP_ = f->GetParam(AppData::PARAM_HP);
      f->crew_->battleSP_ = f->GetParam(AppData::PARAM_SP);
    }
    if (player->IsForceFreeEdit()) {
      Ptr<ForceEditData> edit = ForceEditData::GetInstance();
      edit->Init();
      const Array<Array<int32_t>>& lines = edit->pirateForce_;
      force_[FORCE_PLAYER] =
          InLineUpOrder(side, lines.IsNull() || lines.Length() == 0 ? Array<int32_t>() : lines[0]);
    }
  }
  SetFormation(FORCE_PLAYER, force_[FORCE_PLAYER], false);
}

void NetBattle::Init() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  script_ = New<Script_t>();
  force_ = Array<Ref<FighterList>>::Of({New<FighterList>(), New<FighterList>()});
  CreatePlayerForce();
  Ptr<FighterList> side = force_[FORCE_ENEMY];

  if (shipData_ == nullptr) {
    netForce_ = netBattleData_->CreateNetForce();
    const int32_t gun = FiringCannon(netForce_->cannonID_);
    for (Ptr<Character> c : *netForce_->human_) {
      const int32_t cannon =
          gun != -1 && c->IsCannon() && GunnerCount(side) < GUNNERS_MAX ? gun : -1;
      side->AddElement(SearchFighter::CreateNetFighter(Ptr<FieldBase>(this), c, cannon));
    }
    for (Ptr<Monster> m : *netForce_->monster_) {
      side->AddElement(SearchFighter::CreateNetFighter(Ptr<FieldBase>(this), m, -1));
    }
    if (!netForce_->freeForceLineIDs_.IsNull()) {
      force_[FORCE_ENEMY] = InLineUpOrder(side, netForce_->freeForceLineIDs_);
    }
  } else {
    const int32_t lv = shipData_->enemyLv_ * player->GetEnemyLvRatio();
    if (Config::DEBUG) {
      Lib::Log(String(u"海賊戦Lv=") + String::FromInt(lv) + u":" +
               String::FromInt(player->GetEnemyLvRatio()) + u"倍");
    }
    const Array<Ref<EnemyGroup>>& table = app->enemyGroupList_;
    Ptr<EnemyGroup> leader = table[shipData_->groupLeader_];
    Ref<java::util::Vector<EnemyGroup>> groups = New<java::util::Vector<EnemyGroup>>();
    groups->AddElement(leader);
    const int32_t rank = data::CourseData::GetRank(lv);
    if (lv >= config::MyConfig::ENEMY_LV_LIMIT_BREAK || rank > EXTRA_GROUP_RANK ||
        player->IsHardMode()) {
      Ref<java::util::Vector<EnemyGroup>> pool = New<java::util::Vector<EnemyGroup>>();
      const Array<Array<int32_t>>& rows = shipData_->groupFree_;
      for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); ++i) {
        const Array<int32_t>& row = rows[i];
        if (row.IsNull() || row.Length() <= FREE_GROUP_ENTRY) continue;
        const int32_t id = row[FREE_GROUP_ENTRY];
        if (id < 0 || id >= table.Length() || table[id] == nullptr) continue;
        pool->AddElement(table[id]);
      }
      const int32_t c = std::max(player->IsHardMode() ? HARD_GROUPS : 0, rank / 10 * 2);
      // A ship whose free groups name none that exists fights with the groups it has.
      while (pool->Size() > 0 && groups->Size() < c) {
        groups->AddElement(pool->ElementAt(Lib::Random(pool->Size())));
      }
    }
    for (Ptr<EnemyGroup> g : *groups) AddEnemyGroup(g, lv);
    bool marked = false;
    for (Ptr<SearchFighter> f : *side) {
      f->isLeader_ = 1;
      if (!marked && leader->IsGroupLeaderCapture(f)) {
        f->isLeader_ = 0;
        marked = true;
      }
      f->hide_ = 1;
    }
    const int32_t gun = FiringCannon(shipData_->cannonID_);
    if (gun != -1 && !shipData_->cannon_.IsNull()) {
      for (int32_t i = 0; i < shipData_->cannon_.Length(); ++i) {
        Ref<SearchFighter> f = SearchFighter::CreateEnemy(Ptr<FieldBase>(this), PERSON_MODEL,
                                                          shipData_->cannon_[i], lv);
        f->cannonID_ = gun;
        side->AddElement(f);
      }
    }
  }

  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY], false);
  if (Config::DEBUG) {
    for (int32_t i = 0; i < force_[FORCE_ENEMY]->Size(); ++i) {
      Ptr<SearchFighter> f = force_[FORCE_ENEMY]->ElementAt(i);
      const int32_t nightmare = Is<Monster>(f->crew_) ? Cast<Monster>(f->crew_)->nightmareFlag_ : 1;
      Lib::Log(String(u"i=") + String::FromInt(i) + u":" + f->crew_->GetName() + u":" +
               String::FromInt(nightmare) + u":HP" + String::FromInt(f->crew_->battleHP_) + u"/" +
               String::FromInt(f->GetParam(0)) + u":SP" + String::FromInt(f->GetParam(1)) +
               u":atk=" + String::FromInt(f->GetParam(2)) + u":def=" +
               String::FromInt(f->GetParam(3)) + u":spd=" + String::FromInt(f->GetParam(4)) +
               u":wiz=" + String::FromInt(f->GetParam(5)));
    }
  }
  hpMax_ = Array<int32_t>::Of({GetTotalHP(FORCE_PLAYER), GetTotalHP(FORCE_ENEMY)});
}

void NetBattle::ContinueInit() {
  isContinue_ = 0;
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  script_ = New<Script_t>();
  state_ = STATE_BATTLE_START;
  force_[FORCE_PLAYER] = New<FighterList>();
  CreatePlayerForce();
  hpMax_[FORCE_PLAYER] = GetTotalHP(FORCE_PLAYER);
  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY], false);
}

int32_t NetBattle::GetTotalForceNum(int32_t type) { return force_[type]->Size(); }

int32_t NetBattle::GetTotalHP(int32_t type) {
  int32_t hp = 0;
  for (Ptr<SearchFighter> f : *force_[type]) hp += f->crew_->GetHPMax();
  return hp;
}

int32_t NetBattle::GetCannonForceNum(int32_t type) { return GunnerCount(force_[type]); }

void NetBattle::Dispose() {
  if (res_ != nullptr) res_->Dispose();
  res_ = nullptr;
}

}  // namespace marrowtide::game
