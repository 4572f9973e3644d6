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

// The other player's team from its record, its gunners at the cannon it carries, in its own
// line-up when it kept one.
void AddOpponentTeam(Ptr<NetBattle> battle) {
  battle->netForce_ = battle->netBattleData_->CreateNetForce();
  Ptr<NetForce> team = battle->netForce_;
  Ptr<FieldBase::FighterList> side = battle->force_[NetBattle::FORCE_ENEMY];
  const int32_t gun = FiringCannon(team->cannonID_);
  for (Ptr<Character> c : *team->human_) {
    const int32_t cannon = gun != -1 && c->IsCannon() && GunnerCount(side) < GUNNERS_MAX ? gun : -1;
    side->AddElement(SearchFighter::CreateNetFighter(battle, c, cannon));
  }
  for (Ptr<Monster> m : *team->monster_) {
    side->AddElement(SearchFighter::CreateNetFighter(battle, m, -1));
  }
  if (!team->freeForceLineIDs_.IsNull()) {
    battle->force_[NetBattle::FORCE_ENEMY] =
        FieldBase::InLineUpOrder(side, team->freeForceLineIDs_);
  }
}

// The pirate ship's groups: its leader's, and, at a high level or in hard mode, groups drawn from
// its free groups. A ship whose free groups name none that exists fights with its leader's.
Ref<java::util::Vector<EnemyGroup>> PirateGroups(Ptr<Player> player, Ptr<data::ShipData> ship,
                                                 int32_t lv) {
  const Array<Ref<EnemyGroup>>& table = AppData::GetInstance()->enemyGroupList_;
  Ref<java::util::Vector<EnemyGroup>> groups = New<java::util::Vector<EnemyGroup>>();
  groups->AddElement(table[ship->groupLeader_]);
  const int32_t rank = data::CourseData::GetRank(lv);
  if (lv < config::MyConfig::ENEMY_LV_LIMIT_BREAK && rank <= EXTRA_GROUP_RANK &&
      !player->IsHardMode()) {
    return groups;
  }
  Ref<java::util::Vector<EnemyGroup>> pool = New<java::util::Vector<EnemyGroup>>();
  const Array<Array<int32_t>>& rows = ship->groupFree_;
  for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); ++i) {
    const Array<int32_t>& row = rows[i];
    if (row.IsNull() || row.Length() <= FREE_GROUP_ENTRY) continue;
    const int32_t id = row[FREE_GROUP_ENTRY];
    if (id < 0 || id >= table.Length() || table[id] == nullptr) continue;
    pool->AddElement(table[id]);
  }
  const int32_t count = std::max(player->IsHardMode() ? HARD_GROUPS : 0, rank / 10 * 2);
  while (pool->Size() > 0 && groups->Size() < count) {
    groups->AddElement(pool->ElementAt(Lib::Random(pool->Size())));
  }
  return groups;
}

// The pirate ship's crew at the player's enemy level: its groups, hidden until they come aboard,
// the first fighter its leader's group can capture marked as the leader, and its gunners.
void AddPirateCrew(Ptr<NetBattle> battle) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<data::ShipData> ship = battle->shipData_;
  const int32_t lv = ship->enemyLv_ * player->GetEnemyLvRatio();
  if (Config::DEBUG) {
    Lib::Log(String(u"海賊戦Lv=") + String::FromInt(lv) + u":" +
             String::FromInt(player->GetEnemyLvRatio()) + u"倍");
  }
  Ref<java::util::Vector<EnemyGroup>> groups = PirateGroups(player, ship, lv);
  for (Ptr<EnemyGroup> g : *groups) battle->AddEnemyGroup(g, lv);
  Ptr<EnemyGroup> leader = groups->ElementAt(0);
  Ptr<FieldBase::FighterList> side = battle->force_[NetBattle::FORCE_ENEMY];
  bool marked = false;
  for (Ptr<SearchFighter> f : *side) {
    f->isLeader_ = 1;
    if (!marked && leader->IsGroupLeaderCapture(f)) {
      f->isLeader_ = 0;
      marked = true;
    }
    f->hide_ = 1;
  }
  const int32_t gun = FiringCannon(ship->cannonID_);
  if (gun == -1 || ship->cannon_.IsNull()) return;
  for (int32_t i = 0; i < ship->cannon_.Length(); ++i) {
    Ref<SearchFighter> f = SearchFighter::CreateEnemy(battle, PERSON_MODEL, ship->cannon_[i], lv);
    f->cannonID_ = gun;
    side->AddElement(f);
  }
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
      if (c->IsCannon() && gun != -1 && GunnerCount(side) < GUNNERS_MAX) {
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
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  script_ = New<Script_t>();
  force_ = Array<Ref<FighterList>>::Of({New<FighterList>(), New<FighterList>()});
  CreatePlayerForce();
  if (shipData_ == nullptr) {
    AddOpponentTeam(this);
  } else {
    AddPirateCrew(this);
  }
  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY], false);
  if (Config::DEBUG) LogFighters(force_[FORCE_ENEMY], true);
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
