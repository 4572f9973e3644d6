// The line-up record's orders: the fighters they index, their default forms and the rebuilding
// of an order that no longer fits the expedition team.

#include <vector>

#include "game/data/cannon.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using java::util::Vector;

namespace {

// The gunners' line holds at most this many fighters; further gunners fight in the first line.
constexpr int32_t GUNNER_LINE_MAX = 3;
constexpr int32_t FIRST_LINE = 0;
constexpr int32_t GUNNER_LINE = 1;

bool IsMonsterMaster(Ptr<Crew> crew) {
  return Is<Character>(crew) && Cast<Character>(crew)->IsMonsterMaster();
}

bool IsGunner(Ptr<Crew> crew) { return Is<Character>(crew) && Cast<Character>(crew)->IsCannon(); }

// The cannon of the current ship when it fires at all, else -1.
int32_t ShipGun(Ptr<main::AppData> app, Ptr<Player> player) {
  if (player->currentShip_ == nullptr) return -1;
  const int32_t id = player->currentShip_->cannonID_;
  const Array<Ref<data::Cannon>>& cannons = app->cannonList_;
  if (cannons.IsNull() || id < 0 || id >= cannons.Length() || cannons[id] == nullptr) return -1;
  return cannons[id]->effect_ == data::Cannon::EFFECT_NONE ? -1 : id;
}

Array<int32_t> SortIDs(Ptr<Vector<SearchFighter>> list) {
  Array<int32_t> ids(list->Size());
  for (int32_t i = 0; i < list->Size(); ++i) ids[i] = list->ElementAt(i)->sortID_;
  return ids;
}

// Whether the stored line-up still fits the lines the team falls into now: the gunners' line
// holds the same number of gunners and the first line the same number of fighters.
bool PirateForceFits(const Array<Array<int32_t>>& stored, Ptr<Vector<SearchFighter>> line0,
                     Ptr<Vector<SearchFighter>> line1, Ptr<Vector<SearchFighter>> all) {
  if (stored.IsNull() || stored.Length() <= GUNNER_LINE) return false;
  const Array<int32_t>& first = stored[FIRST_LINE];
  const Array<int32_t>& gunners = stored[GUNNER_LINE];
  if (first.IsNull() || gunners.IsNull()) return false;
  if (gunners.Length() != line1->Size() || first.Length() != line0->Size()) return false;
  for (int32_t i = 0; i < gunners.Length(); ++i) {
    const int32_t id = gunners[i];
    if (id < 0 || id >= all->Size() || !IsGunner(all->ElementAt(id)->crew_)) return false;
  }
  return true;
}

}  // namespace

Ptr<ForceEditData> ForceEditData::GetInstance() {
  if (instance_ == nullptr) {
    instance_ = New<ForceEditData>();
    instance_->Init();
  }
  return instance_;
}

ForceEditData::ForceEditData() = default;

Ref<Vector<SearchFighter>> ForceEditData::GetForce() {
  Ref<Vector<SearchFighter>> force = New<Vector<SearchFighter>>();
  Ptr<main::AppData> app = main::AppData::GetInstance();
  bool master = false;
  // The expedition party is none while its lines are empty.
  Ref<Vector<Human>> party = app->player_->GetSearceForce(false);
  for (int32_t i = 0; party != nullptr && i < party->Size(); ++i) {
    Ptr<Human> h = party->ElementAt(i);
    force->AddElement(New<SearchFighter>(h, nullptr));
    master = master || IsMonsterMaster(h->GetCrew());
  }
  if (master && !app->humans_.IsNull() && app->humans_.Length() > 0 &&
      app->humans_[main::AppData::HUMAN_CREW] != nullptr) {
    for (Ptr<Human> h : *app->humans_[main::AppData::HUMAN_CREW]) {
      if (Is<Monster>(h->GetCrew()) && h->isExtForce_ != 1)
        force->AddElement(New<SearchFighter>(h, nullptr));
    }
  }
  for (int32_t i = 0; i < force->Size(); ++i) force->ElementAt(i)->sortID_ = i;
  return force;
}

void ForceEditData::Init() {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player == nullptr) return;
  const int32_t gun = ShipGun(app, player);
  Ref<Vector<SearchFighter>> all = GetForce();
  Ref<Vector<SearchFighter>> quest = New<Vector<SearchFighter>>();
  Ref<Vector<SearchFighter>> line0 = New<Vector<SearchFighter>>();
  Ref<Vector<SearchFighter>> line1 = New<Vector<SearchFighter>>();
  for (Ptr<SearchFighter> f : *all) {
    quest->AddElement(f);
    if (gun != -1 && IsGunner(f->crew_) && line1->Size() < GUNNER_LINE_MAX) {
      line1->AddElement(f);
    } else {
      line0->AddElement(f);
    }
  }
  if (questForce_.IsNull() || questForce_.Length() != all->Size()) {
    SortRange(quest);
    questForce_ = SortIDs(quest);
  }
  if (!PirateForceFits(pirateForce_, line0, line1, all)) {
    SortRange(line0);
    pirateForce_ = Array<Array<int32_t>>::Of({SortIDs(line0), SortIDs(line1)});
  }
}

void ForceEditData::Clear(bool quest) {
  if (quest) {
    questForce_ = nullptr;
  } else {
    pirateForce_ = nullptr;
  }
  Init();
}

// A plain exchange sort: equal ranges never swap, so the order among them is this exact one.
void ForceEditData::SortRange(Ptr<Vector<SearchFighter>> vec) {
  const int32_t n = vec->Size();
  for (int32_t p = 0; p < n - 1; ++p) {
    for (int32_t q = n - 1; q > p; --q) {
      Ref<SearchFighter> a = vec->ElementAt(p);
      Ref<SearchFighter> b = vec->ElementAt(q);
      if (b->GetSortkRange() < a->GetSortkRange()) {
        vec->SetElementAt(b, p);
        vec->SetElementAt(a, q);
      }
    }
  }
}

}  // namespace marrowtide::game
