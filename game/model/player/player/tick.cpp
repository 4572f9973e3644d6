// One logic tick of the play-through: the expedition, the enemies that board the ship from the
// anchorage, the drop items, the deck battle groups, the cannon balls and the effects; and the
// choice of the enemy groups that a land area or a course sends.

#include <algorithm>

#include "game/config/my_config.h"
#include "game/data/campaign.h"
#include "game/data/city.h"
#include "game/data/enemy_group.h"
#include "game/data/game_tables.h"
#include "game/data/land_area.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/bullet.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;

namespace {

constexpr int32_t OWN = 0;
constexpr int32_t ENEMY = 1;
// The effect sheet that marks a drop item picked up or gone.
constexpr int32_t DROP_GONE_EFFECT = 21;
// More enemy groups than this on deck, or fly-ins pending, and no more come.
constexpr int32_t DECK_ENEMY_LIMIT = 5;
// The land area that a whistle calls when the ship floats over no area.
constexpr int32_t WHISTLE_AREA = 1;
// A ship visiting a city draws enemies five times more slowly.
constexpr int32_t CITY_WAIT_FACTOR = 5;
// A group is accepted with its own chance out of 101; after this many refusals the next is taken.
constexpr int32_t CHOICE_TRIES = 1000;
// Campaign groups show up only from this stamina rank on.
constexpr int32_t CAMPAIGN_GROUP_RANK = 40;
// The effect element where a fly-in's length starts.
constexpr int32_t UPPER_EFFECT_LENGTH = 18;

Ptr<WorldVehicle> VehicleOf(Ptr<Ship> ship) {
  if (ship == nullptr) return nullptr;
  Ref<WorldVehicle> vehicle = ship->parent_.Lock();
  return vehicle;
}

int32_t PendingFlyIns(Ptr<Vector<Array<int32_t>>> effects) {
  int32_t count = 0;
  for (int32_t i = 0; i < effects->Size(); i++) {
    if (effects->ElementAt(i)[0] == Player::EFFECT_UPPER_ENEMY) count++;
  }
  return count;
}

// Whether walker `h` is in the deck battle or sent there: it has the battle's state, or the
// command that leads there is anywhere in its queue. A walker that cannot be read (none, or its
// queue let go) counts, so that the crew's pass meets it as it always did.
bool InDeckBattle(Ptr<Human> h) {
  if (h == nullptr || h->script_.IsNull() || h->state_ == Human::STATE_DECK_BATTLE) return true;
  for (int32_t i = 0; i < h->script_->Size(); i++) {
    const Array<int32_t> command = h->script_->CopyAt(i);
    if (!command.IsNull() && command.Length() > 0 && command[0] == Human::SCR_GO_DECK_BATTLE) {
      return true;
    }
  }
  return false;
}

bool AnyInDeckBattle(Ptr<Vector<Human>> crew) {
  for (int32_t i = 0; i < crew->Size(); i++) {
    if (InDeckBattle(crew->ElementAt(i))) return true;
  }
  return false;
}

// Debug builds check that a skipped pass over the crew would have found nobody.
void CheckNoneInDeckBattle([[maybe_unused]] Ptr<Vector<Human>> crew) {
#ifndef NDEBUG
  for (int32_t i = 0; i < crew->Size(); i++) {
    Ptr<Human> h = crew->ElementAt(i);
    if (h->state_ == Human::STATE_DECK_BATTLE || h->script_.HeadID() == Human::SCR_GO_DECK_BATTLE) {
      throw IllegalStateException(u"a walker came into the deck battle unmarked");
    }
  }
#endif
}

}  // namespace

void Player::Updata(Ptr<Object> curChip, bool normalFrame) {
  drawSailingAnime_ =
      drawSailingAnime_ >= java::lang::JInteger::MAX_VALUE ? 0 : drawSailingAnime_ + 1;
  if (normalFrame) ProSearch();
  UpperDeckEnemy();

  for (int32_t i = dropItems_->Size() - 1; i >= 0; i--) {
    Ref<DeckFighter> item = dropItems_->ElementAt(i);
    if (item->Update(i)) continue;
    DeckFighter::DrawPos pos = item->GetDrawPos();
    Ptr<map::DeckChip> chip = item->GetUnderChip();
    const int32_t rise = chip == nullptr ? 0 : chip->GetHeight();
    AddEffect(DROP_GONE_EFFECT, pos.x_, pos.y_ - rise);
    dropItems_->RemoveElement(item);
  }

  // With nobody left to fight, the crew leaves its battle stations.
  if (battleGroup_[ENEMY]->IsEmpty() && surveyCourse_ == nullptr) {
    RemoveAllBattleForce(0);
    Ptr<Vector<Human>> crew = AppData::GetInstance()->humans_[data::GameTables::HUMAN_CREW];
    // The pass below acts only on walkers in the deck battle or sent there, and it is skipped
    // while none can be. Once a pass over the list has seen that no walker of it has the
    // battle's state or the command that leads there anywhere in its queue, a walker of that
    // list comes into the battle only by taking the state (ChangeState, the state command) or
    // by being given the command (AddCommandGoDeckBattle), and each of these sets
    // Human::deckBattleCalled_; a command reaches the head only from within the queue. Walkers
    // new to the list, or a list loaded in its place, change the list or its count. So while
    // the flag is clear and the list and its count are the ones seen, the pass would find
    // nobody.
    const bool seen = !Human::deckBattleCalled_ && crewOutOfBattle_.Get().Get() == crew.Get() &&
                      crewOutOfBattleChanges_ == crew->Changes();
    if (!seen) {
      for (int32_t i = 0; i < crew->Size(); i++) {
        Ptr<Human> h = crew->ElementAt(i);
        if (h->state_ != Human::STATE_DECK_BATTLE &&
            h->script_.HeadID() != Human::SCR_GO_DECK_BATTLE) {
          continue;
        }
        h->hide_ = 1;
        h->ClearScript();
        h->ChangeState(Human::STATE_NORMAL);
      }
      if (!AnyInDeckBattle(crew)) {
        Human::deckBattleCalled_ = false;
        crewOutOfBattle_ = crew;
        crewOutOfBattleChanges_ = crew->Changes();
      }
    } else {
      CheckNoneInDeckBattle(crew);
    }
  }

  for (int32_t list = OWN; list <= ENEMY; list++) {
    Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
    for (int32_t i = 0; i < groups->Size(); i++) groups->ElementAt(i)->showInfo_ = false;
  }
  if (Is<map::DeckChip>(curChip)) {
    Ptr<map::DeckChip> chip = Cast<map::DeckChip>(curChip);
    for (int32_t list = OWN; list <= ENEMY; list++) {
      Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
      for (int32_t i = 0; i < groups->Size(); i++) {
        Ptr<BattleGroup> group = groups->ElementAt(i);
        if (group->ax_ != chip->GetAX() || group->ay_ != chip->GetAY()) continue;
        group->showInfo_ = true;
        Ref<BattleGroup> target = group->targetGroup_.Lock();
        if (target != nullptr) target->showInfo_ = true;
      }
    }
  }

  for (int32_t list = OWN; list <= ENEMY; list++) {
    Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
    for (int32_t i = 0; i < groups->Size(); i++) groups->ElementAt(i)->Control(i);
  }
  for (int32_t list = OWN; list <= ENEMY; list++) {
    Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
    for (int32_t i = groups->Size() - 1; i >= 0; i--) {
      if (i >= groups->Size()) continue;
      Ref<BattleGroup> group = groups->ElementAt(i);
      if (group->Update(i)) continue;
      if (list == OWN) player_detail::ReleaseBattleGroup(this, group, 0);
      player_detail::ForgetBattleGroup(this, list, group);
    }
  }

  for (int32_t i = bullet_->Size() - 1; i >= 0; i--) {
    Ref<Bullet> bullet = bullet_->ElementAt(i);
    if (bullet->Updata()) bullet_->RemoveElement(bullet);
  }
  UpdataEffect();
}

void Player::UpperDeckEnemy() {
  if (currentShip_ == nullptr || surveyCourse_ != nullptr) return;
  Ptr<WorldVehicle> vehicle = VehicleOf(currentShip_);
  if (vehicle == nullptr) return;
  if (vehicle->GetFirstScriptID() == WorldVehicle::SCR_ARRIVE_AREA_EVENT) return;
  if (vehicle->IsPirateBattle()) return;

  if (IsWhistleMode()) {
    Ptr<map::LandChip> under = vehicle->GetUnderChip();
    Ptr<data::LandArea> area = under == nullptr ? nullptr : under->GetArea();
    if (area == nullptr) area = AppData::GetInstance()->landAreaList_[WHISTLE_AREA];
    if (battleGroup_[ENEMY]->Size() > DECK_ENEMY_LIMIT) return;
    if (PendingFlyIns(effect_) > DECK_ENEMY_LIMIT) return;
    CallUpperDeckEnemy(area);
    return;
  }

  const bool visitingCity = vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY;
  if (visitingCity) {
    Ptr<data::City> city = vehicle->GetCity();
    if (city != nullptr && city->merchantTime_->Get() < 1) return;
  }
  Ptr<map::LandChip> under = vehicle->GetUnderChip();
  if (under == nullptr) return;
  Ptr<data::LandArea> area = under->GetArea();
  if (area == nullptr) return;

  // The anchorage tires: after a quarter hour of calls at anchor it sends nobody until it rests.
  if (vehicle->state_ != WorldVehicle::SHIP_STATE_NONE) {
    upperEnemyTime_->Set(0);
  } else if (upperEnemyTime_->Get() >= UPPER_ENEMY_TIME_MAX) {
    if (vitalityDown_) {
      vitalityDown_ = false;
      AppData::GetInstance()->AddPopup(
          Language::TranslateText(u"停泊先の<co=255,0,0>活力</co>がなくなりました", false));
    }
    return;
  } else {
    vitalityDown_ = true;
  }

  if (upperEnemyCountMax_->Get() < 1) {
    upperEnemyCountNow_->Set(0);
    int32_t wait = area->GetEnemyInterval() * Lib::GetRand(80, 120) / 100;
    if (CheckEventFlag(FLAG_HARD_MODE)) wait = wait * 75 / 100;
    if (visitingCity) wait *= CITY_WAIT_FACTOR;
    upperEnemyCountMax_->Set(wait);
  }
  upperEnemyCountNow_->Add(1);
  if (upperEnemyCountNow_->Get() < upperEnemyCountMax_->Get()) return;
  upperEnemyCountNow_->Set(0);
  upperEnemyCountMax_->Set(0);
  if (battleGroup_[ENEMY]->Size() > DECK_ENEMY_LIMIT) return;
  CallUpperDeckEnemy(area);
}

void Player::CallUpperDeckEnemy(Ptr<data::LandArea> area) {
  if (area == nullptr || currentShip_ == nullptr) return;
  const int32_t forceMax = GetForceMax();
  int32_t bonus = 0;
  if (area->enemyLv_ >= config::MyConfig::ENEMY_LV_LIMIT_BREAK || IsHardMode()) {
    bonus = Lib::GetRand(1, forceMax - 2);
  }
  const int32_t low = bonus + area->enemyAppearNum_[0] + (forceMax - 3) / 2;
  const int32_t high = bonus + area->enemyAppearNum_[1] + forceMax - 3;
  const int32_t count = std::max(Lib::GetRand(low, high), 1);

  Ptr<map::DeckMap> deck = currentShip_->deck_;
  Ref<Vector<map::DeckChip>> cells = deck->GetEmptyChip();
  if (cells->IsEmpty()) return;
  for (int32_t n = 0; n < count; n++) {
    Ptr<data::EnemyGroup> group = area->ChoiceEnemyGroup();
    if (group == nullptr) continue;
    Ptr<map::DeckChip> cell = cells->ElementAt(Lib::Random(cells->Size()));
    const map::GridPoint landing = deck->GetCellCenter(cell->GetAX(), cell->GetAY());
    map::GridPoint start;
    if (group->upperType_ == data::EnemyGroup::UPPER_TYPE_SMOKE) {
      start = landing;
    } else if (group->upperType_ == data::EnemyGroup::UPPER_TYPE_SEA) {
      start = deck->GetCellCenter(deck->GetWidthNum() + 1, cell->GetAY());
    }
    const Array<int32_t> leader = group->GetGroupLeader();
    Array<int32_t> effect(UPPER_EFFECT_LENGTH);
    effect[0] = EFFECT_UPPER_ENEMY;
    effect[1] = group->upperType_;
    effect[2] = start.x;
    effect[3] = start.y;
    effect[4] = landing.x;
    effect[5] = landing.y;
    effect[9] = leader[0];
    effect[10] = leader[1];
    // The fly-in is drawn from where it starts; a group that drops in starts on its cell.
    effect[11] = start.x;
    effect[12] = start.y;
    effect[15] = 1;
    effect[16] = area->enemyLv_;
    effect[17] = group->id_;
    effect_->AddElement(effect);
  }
}

void Player::RegistBattleGroupZSort(int32_t ofsX, int32_t ofsY) {
  // The fighters, items and effects add the offset they are given: the scroll is taken off.
  for (int32_t i = 0; i < dropItems_->Size(); i++)
    dropItems_->ElementAt(i)->RegistZSort(-ofsX, -ofsY);
  for (int32_t list = OWN; list <= ENEMY; list++) {
    Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
    for (int32_t i = 0; i < groups->Size(); i++) groups->ElementAt(i)->RegistZSort(-ofsX, -ofsY);
  }
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t i = 0; i < bullet_->Size(); i++) {
    Ptr<Bullet> bullet = bullet_->ElementAt(i);
    const int32_t depth = GetDeckDepth(bullet->x_, bullet->y_);
    apdat->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_BULLET, depth,
                            static_cast<int32_t>(bullet->x_) - ofsX,
                            static_cast<int32_t>(bullet->y_) - ofsY, bullet);
  }
  RegistZsortEffect(-ofsX, -ofsY);
}

bool Player::IsHumanBattleGroup(Ptr<Human> h) { return GetBattleGroup(h) != nullptr; }

Ptr<BattleGroup> Player::GetBattleGroup(Ptr<Human> h) {
  if (h == nullptr) return nullptr;
  const bool monster = h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER;
  Ptr<Vector<BattleGroup>> own = battleGroup_[OWN];
  for (int32_t i = own->Size() - 1; i >= 0; i--) {
    Ptr<BattleGroup> group = own->ElementAt(i);
    if (monster ? group->GetDeckFighter(h) != nullptr : group->IsForce(h)) return group;
  }
  return nullptr;
}

Ptr<DeckFighter> Player::GetDeckFighterBattleGroup(Ptr<Human> h) {
  if (h == nullptr) return nullptr;
  auto represents = [&](Ptr<DeckFighter> fighter) {
    if (fighter == nullptr || fighter->crew_ == nullptr) return false;
    Ref<Human> owner = fighter->crew_->human_.Lock();
    return owner.GetObject() == h.GetObject();
  };
  if (represents(deckFighterTmp_)) return deckFighterTmp_;
  // A figure that has no fighter in its group gets none, never the fighter looked up last.
  Ptr<BattleGroup> group = GetBattleGroup(h);
  Ptr<DeckFighter> fighter = group == nullptr ? nullptr : group->GetDeckFighter(h);
  if (!represents(fighter)) return nullptr;
  deckFighterTmp_ = fighter;
  return fighter;
}

Ref<Vector<data::EnemyGroup>> Player::GetEnemyGroup(int32_t targetID) {
  Ptr<AppData> apdat = AppData::GetInstance();
  const bool campaignsOpen = GetStaminaRank() >= CAMPAIGN_GROUP_RANK;
  Ref<Vector<data::EnemyGroup>> list = New<Vector<data::EnemyGroup>>();
  for (int32_t i = 0; i < apdat->enemyGroupList_.Length(); i++) {
    Ptr<data::EnemyGroup> group = apdat->enemyGroupList_[i];
    if (group->upperID_ != targetID) continue;
    const bool campaign = group->campaign_ >= 0 && group->campaign_ < apdat->campaignList_.Length();
    if (campaign && !campaignsOpen) continue;
    list->AddElement(group);
  }
  return list;
}

Ptr<data::EnemyGroup> Player::GetChoiceEnemyGroup(int32_t targetID) {
  Ref<Vector<data::EnemyGroup>> candidates = GetEnemyGroup(targetID);
  if (candidates->IsEmpty()) return nullptr;
  for (int32_t tries = 0;; tries++) {
    Ptr<data::EnemyGroup> group = candidates->ElementAt(Lib::Random(candidates->Size()));
    if (tries >= CHOICE_TRIES) return group;
    if (Lib::Random(101) <= group->upperRatio_) return group;
  }
}

}  // namespace marrowtide::game
