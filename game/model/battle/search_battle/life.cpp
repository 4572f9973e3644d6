// Setting a field battle up: the player's team (and the monsters that follow a monster master),
// the enemy group with the extra groups that join it at high levels and in hard play, the
// nightmare monsters of a nightmare boss, and the same battle again after a defeat.

#include <algorithm>

#include "game/config/my_config.h"
#include "game/data/course_data.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/land_area.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::EnemyGroup;
using data::EnemyModel;
using ext::util::Lib;
using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::ResourceManager;

namespace {

// Extra groups join from this effective enemy level, or from this course rank.
constexpr int32_t EXTRA_GROUP_RANK = 10;
constexpr int32_t HARD_GROUPS = 4;
constexpr int32_t HARD_GROUPS_BELOW_LV = 150;
constexpr int32_t GROUPS_PER_LV = 50;
constexpr int32_t GROUPS_MAX = 25;
// A nightmare boss takes this many groups less for each nightmare monster, down to the floor.
constexpr int32_t NIGHTMARE_GROUP_FLOOR = 10;
constexpr int32_t GROUPS_PER_NIGHTMARE = 5;
// The buckets of nightmare models: size plus evolution rank.
constexpr int32_t NIGHTMARE_BUCKETS = 6;
constexpr int32_t NIGHTMARE_ANY_ATTRIBUTE = 10;
constexpr int32_t NIGHTMARE_DRAWS_MAX = 1000;
// The group the course or survey names when nothing else does.
constexpr int32_t DEFAULT_ENEMY_LIST = 1;
constexpr int32_t NO_UPPER = -1;
constexpr int32_t MONSTER_MODEL = 1;

// A course walk's battle, as against a land survey's.
constexpr int8_t COURSE = 1;

bool HasLiving(Ptr<java::util::Vector<Human>> team) {
  for (Ptr<Human> h : *team) {
    if (!h->GetCrew()->IsDead()) return true;
  }
  return false;
}

int32_t SumHPMax(Ptr<FieldBase::FighterList> force) {
  int32_t hp = 0;
  for (Ptr<SearchFighter> f : *force) hp += f->crew_->GetHPMax();
  return hp;
}

// The monster walkers of the first walker list that fight with the force.
bool IsFightingMonster(Ptr<Human> h) {
  return h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER &&
         h->isExtForce_ != 1;
}

// The team that fights: the course walk's own team, or for a land survey the first team with a
// member still standing; null when there is none.
Ref<java::util::Vector<Human>> FightingTeam(Ptr<Player> player, int8_t isSurvey) {
  if (isSurvey == COURSE) return player->GetSearceForce(false);
  for (Ptr<java::util::Vector<Human>> t : *player->GetForce()) {
    if (HasLiving(t)) return t;
  }
  return nullptr;
}

// The fighters of `all` in the free edit's order for quest battles, then those it leaves out in
// their own order; the fallen are left out.
Ref<FieldBase::FighterList> InFreeEditOrder(Ptr<FieldBase::FighterList> all) {
  Ptr<ForceEditData> edit = ForceEditData::GetInstance();
  edit->Init();
  Ref<FieldBase::FighterList> ordered = FieldBase::InLineUpOrder(all, edit->questForce_);
  for (int32_t i = ordered->Size() - 1; i >= 0; --i) {
    if (ordered->ElementAt(i)->crew_->IsDead()) ordered->RemoveElementAt(i);
  }
  return ordered;
}

// The enemy list that extra groups join from: the group's own upper list, else the list of the
// course walked or of the land surveyed.
int32_t UpperList(Ptr<Player> player, Ptr<EnemyGroup> own, int8_t isSurvey) {
  if (own->upperID_ != NO_UPPER) return own->upperID_;
  if (isSurvey == COURSE) {
    if (player->searchCourse_ != nullptr && player->searchCourse_->course_ != nullptr) {
      return player->searchCourse_->course_->battleGroupID_;
    }
  } else if (player->surveyCourse_ != nullptr) {
    if (Ptr<data::LandArea> area = player->surveyCourse_->GetLandArea()) return area->enemyListID_;
  }
  return DEFAULT_ENEMY_LIST;
}

// The groups of a battle at effective level `lv`: the group met, and at a high level or rank or
// in hard play the extra groups drawn from its upper list, each by its own chance, fewer for a
// boss with `nightmares` nightmare monsters.
Ref<java::util::Vector<EnemyGroup>> BattleGroups(Ptr<Player> player, Ptr<EnemyGroup> own,
                                                 int32_t lv, int8_t isSurvey, int32_t nightmares) {
  Ref<java::util::Vector<EnemyGroup>> groups = New<java::util::Vector<EnemyGroup>>();
  groups->AddElement(own);
  const int32_t rank = data::CourseData::GetRank(lv);
  if (lv < config::MyConfig::ENEMY_LV_LIMIT_BREAK && rank < EXTRA_GROUP_RANK &&
      !player->IsHardMode()) {
    return groups;
  }
  Ref<java::util::Vector<EnemyGroup>> pool =
      player->GetEnemyGroup(UpperList(player, own, isSurvey));
  const int32_t byRank = rank / 10 * 2;
  const int32_t byLevel =
      player->IsHardMode() && lv < HARD_GROUPS_BELOW_LV ? HARD_GROUPS : lv / GROUPS_PER_LV + 1;
  const int32_t n = std::min(std::max(byRank, byLevel), GROUPS_MAX);
  int32_t target = n;
  if (nightmares >= 1 && n >= NIGHTMARE_GROUP_FLOOR) {
    target = std::max(n - GROUPS_PER_NIGHTMARE * nightmares, NIGHTMARE_GROUP_FLOOR);
  }
  // A pool without a group, or without one that can ever join, adds nothing.
  bool joinable = false;
  for (Ptr<EnemyGroup> g : *pool) joinable = joinable || g->upperRatio_ >= 0;
  while (joinable && groups->Size() < target) {
    Ptr<EnemyGroup> g = pool->ElementAt(Lib::Random(pool->Size()));
    if (Lib::Random(101) <= g->upperRatio_) groups->AddElement(g);
  }
  return groups;
}

}  // namespace

SearchBattle::SearchBattle(Ptr<ResourceManager> res) : resBg_(res) {}

SearchBattle::SearchBattle(Ptr<ResourceManager> res, int32_t groupID, int32_t enemyLv,
                           bool isBossBattle) {
  _init(res, groupID, enemyLv, COURSE, isBossBattle);
}

SearchBattle::SearchBattle(Ptr<ResourceManager> res, int32_t groupID, int32_t enemyLv,
                           int8_t isSurvey) {
  _init(res, groupID, enemyLv, isSurvey, false);
}

void SearchBattle::_init(Ptr<ResourceManager> res, int32_t groupID, int32_t enemyLv,
                         int8_t isSurvey, bool isBossBattle) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  isContinue_ = 1;
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  script_ = New<Script_t>();
  cameraX_ = CAM_START_POS;
  state_ = STATE_WINDOW_OPEN;
  isBossBattle_ = isBossBattle ? 0 : 1;
  resBg_ = res;

  const int32_t nightmareCount = player->GetNightmareCount(enemyLv);
  enemyLv_ = enemyLv * player->GetEnemyLvRatio();
  if (Config::DEBUG) {
    Lib::Log(String(u"クエストLv=") + String::FromInt(enemyLv) + u":" +
             String::FromInt(player->GetEnemyLvRatio()) + u"倍:ﾅｲﾄﾒｱ=" +
             String::FromInt(nightmareCount));
  }

  force_ = Array<Ref<FighterList>>::Of({New<FighterList>(), New<FighterList>()});
  CreatePlayerForce(isSurvey);
  enemyGroupID_ = groupID;

  Ptr<EnemyGroup> own = app->enemyGroupList_[groupID];
  const bool nightmare = NightmareEnable(isSurvey, isBossBattle);
  Ref<java::util::Vector<EnemyGroup>> groups =
      BattleGroups(player, own, enemyLv_, isSurvey, nightmare ? nightmareCount : 0);
  for (Ptr<EnemyGroup> g : *groups) AddEnemyGroup(g, enemyLv_);

  bool leader = false;
  for (Ptr<SearchFighter> f : *force_[FORCE_ENEMY]) {
    f->isLeader_ = 1;
    if (!leader && own->IsGroupLeaderCapture(f)) {
      f->isLeader_ = 0;
      leader = true;
    }
  }
  if (nightmare) AddNightmare(nightmareCount, enemyLv_);

  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY]);
  if (Config::DEBUG) LogFighters(force_[FORCE_ENEMY], false);
  hpMax_ = Array<int32_t>::Of({SumHPMax(force_[FORCE_PLAYER]), SumHPMax(force_[FORCE_ENEMY])});
}

bool SearchBattle::IsSurvey() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr) return false;
  if (player->surveyCourse_ != nullptr) return true;
  Ptr<WorldVehicle> vehicle =
      player->currentShip_ != nullptr ? player->currentShip_->parent_.Get() : nullptr;
  return vehicle != nullptr && vehicle->IsPirateBattle();
}

bool SearchBattle::NightmareEnable(int8_t isSurvey, bool isBossBattle) {
  return isSurvey != 0 && isBossBattle && AppData::GetInstance()->player_->IsNightmareMode();
}

void SearchBattle::CreatePlayerForce(int8_t isSurvey) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  force_[FORCE_PLAYER] = New<FighterList>();
  Ref<java::util::Vector<Human>> team = FightingTeam(player, isSurvey);

  Ref<FighterList> all = New<FighterList>();
  Ptr<Human> master;
  if (team != nullptr) {
    for (Ptr<Human> h : *team) {
      Ref<SearchFighter> f = New<SearchFighter>(h, Ptr<FieldBase>(this));
      all->AddElement(f);
      if (h->GetCrew()->IsDead()) continue;
      force_[FORCE_PLAYER]->AddElement(f);
      if (Is<Character>(h->GetCrew()) && Cast<Character>(h->GetCrew())->IsMonsterMaster())
        master = h;
    }
  }

  if (master != nullptr || team == nullptr || !HasLiving(team)) {
    Ptr<java::util::Vector<Human>> walkers = app->humans_[AppData::HUMAN_CREW];
    for (Ptr<Human> h : *walkers) {
      if (!IsFightingMonster(h)) continue;
      Ref<SearchFighter> f = New<SearchFighter>(h, Ptr<FieldBase>(this));
      all->AddElement(f);
      if (h->GetCrew()->IsDead()) continue;
      h->Clear();
      if (master != nullptr) {
        h->map_ = master->map_;
        h->x_ = master->x_;
        h->y_ = master->y_;
        h->dir_ = master->dir_;
        h->positionIndex_ = 0;
        h->positionListNum_ = 0;
        h->RecordPosition();
      }
      if (h->state_ != Human::STATE_DECK_BATTLE) h->ChangeState(Human::STATE_SEARCH);
      Ptr<java::util::Vector<BattleGroup>> groups = player->battleGroup_[BattleGroup::TYPE_PLAYER];
      for (int32_t i = groups->Size() - 1; i >= 0; --i) {
        Ptr<BattleGroup> g = groups->ElementAt(i);
        if (g->GetDeckFighter(h) == nullptr && !g->IsInDeadFighter(h)) continue;
        if (Ptr<BattleGroup> foe = g->targetGroup_.Get()) foe->targetGroup_ = nullptr;
        g->targetGroup_ = nullptr;
        groups->RemoveElementAt(i);
      }
      if (isSurvey == COURSE) h->hide_ = 0;
      force_[FORCE_PLAYER]->AddElement(f);
    }
  }

  if (isSurvey == COURSE && player->IsForceFreeEdit()) {
    force_[FORCE_PLAYER] = InFreeEditOrder(all);
  }
  SetFormation(FORCE_PLAYER, force_[FORCE_PLAYER]);
}

void SearchBattle::AddNightmare(int32_t nightmareCount, int32_t enemyLv) {
  Array<Ref<java::util::Vector<EnemyModel>>> buckets(NIGHTMARE_BUCKETS);
  for (int32_t i = 0; i < NIGHTMARE_BUCKETS; ++i)
    buckets[i] = New<java::util::Vector<EnemyModel>>();
  Ptr<FighterList> enemies = force_[FORCE_ENEMY];
  for (int32_t i = enemies->Size() - 1; i >= 0; --i) {
    Ptr<Crew> crew = enemies->ElementAt(i)->crew_;
    if (!Is<Monster>(crew)) continue;
    Ptr<EnemyModel> model = Cast<Monster>(crew)->GetModel();
    const int32_t bucket = model->size_ + model->evoRank_ + 3;
    if (bucket < 0 || bucket >= NIGHTMARE_BUCKETS) continue;
    if (!buckets[bucket]->Contains(model)) buckets[bucket]->AddElement(model);
  }
  for (int32_t n = 0; n < nightmareCount; ++n) {
    Ptr<java::util::Vector<EnemyModel>> bucket;
    for (int32_t i = NIGHTMARE_BUCKETS - 1; i >= 0 && bucket == nullptr; --i) {
      if (buckets[i]->Size() > 0) bucket = buckets[i];
    }
    if (bucket == nullptr) return;
    Ptr<EnemyModel> model;
    for (int32_t draws = 0; draws < NIGHTMARE_DRAWS_MAX; ++draws) {
      model = bucket->ElementAt(Lib::Random(bucket->Size()));
      if (model->attribute_ == EnemyModel::GetActiveAttribute()) break;
      if (Lib::Random(101) < NIGHTMARE_ANY_ATTRIBUTE) break;
    }
    Ref<SearchFighter> f =
        SearchFighter::CreateEnemy(Ptr<FieldBase>(this), MONSTER_MODEL, model->id_, enemyLv);
    Ptr<Monster> monster = Cast<Monster>(f->crew_);
    monster->nightmareFlag_ = 0;
    monster->SetNightmareState();
    f->hide_ = 0;
    enemies->AddElement(f);
  }
}

void SearchBattle::ContinueInit(int8_t isSurvey) {
  isContinue_ = 0;
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  script_ = New<Script_t>();
  state_ = STATE_WINDOW_OPEN;
  cameraX_ = CAM_START_POS;
  CreatePlayerForce(isSurvey);
  for (Ptr<SearchFighter> f : *force_[FORCE_ENEMY]) f->hide_ = 0;
  hpMax_[FORCE_PLAYER] = SumHPMax(force_[FORCE_PLAYER]);
  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY]);
}

void SearchBattle::Dispose() {
  if (offScreen_ != nullptr) offScreen_->Dispose();
  offScreen_ = nullptr;
}

}  // namespace marrowtide::game
