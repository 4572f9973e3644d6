// The monster farm at the port, the limits on monsters kept and fighting, and the monster lottery
// that offers five models to choose from.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/medal_item.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

constexpr int32_t FARM_BASE_SIZE = 20;
constexpr int32_t FARM_SIZE_STEP = 20;
// Without a ship, or a ship whose force table stops short, two monsters may be kept.
constexpr int32_t KEEP_MONSTER_MIN = 2;
constexpr int32_t LOTTERY_OFFER = 5;
// The lottery's chances out of 101: rare models hardly ever, models of the day's colour often.
constexpr int32_t LOTTERY_RARE_CHANCE = 1;
constexpr int32_t LOTTERY_BASE_CHANCE = 20;
constexpr int32_t LOTTERY_DAY_BONUS = 10;
constexpr int32_t LOTTERY_FIRST_EVOLUTION_MALUS = 10;

// A figure can be without a crew, so that is tested before its type.
bool IsMonsterFigure(Ptr<Human> h) {
  return h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER;
}

}  // namespace

// farmMaxSize_ holds only the places added to the first 20: 0 gives 20, and 20 gives 40 as long as
// FARM_MAX_SIZE allows it. Values outside the range are pulled back to its ends.
int32_t Player::GetFarmMax() {
  return std::clamp(FARM_BASE_SIZE + farmMaxSize_->Get(), FARM_BASE_SIZE, FARM_MAX_SIZE);
}

bool Player::IsFarmSizeMax() { return GetFarmMax() >= FARM_MAX_SIZE; }

// The counter itself has no upper limit; GetFarmMax applies it, and IsFarmSizeMax tells whether
// another step would still bring anything.
void Player::AddFarmSizeMax() { farmMaxSize_->Add(FARM_SIZE_STEP); }

// This is the stored addition and not the size of the farm, so a farm of 40 places gives 20.
// SetTakeFarmMax expects the same kind of value.
int32_t Player::GetTakeFarmMax() { return farmMaxSize_->Get(); }

void Player::SetTakeFarmMax(int32_t value) { farmMaxSize_->Set(value); }

// Counts the entries, eggs and monsters alike, and asks whether one more would still fit.
bool Player::IsAddFarmMonster() { return GetFarmMax() >= farmMonsters_->Size() + 1; }

// Puts an egg or a monster into the lowest free slot. In a full farm, or with any other kind of
// object, nothing is added and the caller is not told; IsAddFarmMonster answers the question of
// room beforehand.
void Player::AddFarmMonster(Ptr<Object> obj) {
  if (!Is<Egg>(obj) && !Is<Monster>(obj)) return;
  const int32_t max = GetFarmMax();
  for (int32_t slot = 0; slot < max; slot++) {
    if (GetFarmMonster(slot) != nullptr) continue;
    AddFarmMonster(obj, slot);
    return;
  }
}

// The slot must be free, as the version above makes sure: lookups stop at the first entry with a
// slot, so a second one in the same slot would stay hidden behind it.
void Player::AddFarmMonster(Ptr<Object> obj, int32_t index) {
  Ref<FarmEntry> entry = New<FarmEntry>();
  if (Is<Egg>(obj)) {
    entry->type = FARM_TYPE_EGG;
  } else if (Is<Monster>(obj)) {
    entry->type = FARM_TYPE_MONSTER;
  } else {
    return;
  }
  entry->slot = index;
  entry->content = obj;
  farmMonsters_->AddElement(entry);
}

// A slot is a number stored in the entry and not its position in the vector, hence the search.
// Null means that the slot is free.
Ptr<Player::FarmEntry> Player::GetFarmMonster(int32_t index) {
  for (int32_t i = 0; i < farmMonsters_->Size(); i++) {
    Ptr<FarmEntry> entry = farmMonsters_->ElementAt(i);
    if (entry->slot == index) return entry;
  }
  return nullptr;
}

void Player::RemoveFarmMonster(int32_t index) {
  // Goes backwards so that a removal does not shift entries still to be looked at.
  for (int32_t i = farmMonsters_->Size() - 1; i >= 0; i--) {
    if (farmMonsters_->ElementAt(i)->slot == index) farmMonsters_->RemoveElementAt(i);
  }
}

// Swaps two slots by changing only their numbers; the vector's order stays. With one slot empty
// this is a plain move, and with both empty nothing happens.
void Player::ChangeFarmMonster(int32_t index_1, int32_t index_2) {
  // Both are found before either moves, so a swap never finds the entry it has just moved.
  Ptr<FarmEntry> first = GetFarmMonster(index_1);
  Ptr<FarmEntry> second = GetFarmMonster(index_2);
  if (first != nullptr) first->slot = index_2;
  if (second != nullptr) second->slot = index_1;
}

Ref<Vector<Player::FarmEntry>> Player::GetFarmMonsters(int32_t min, int32_t max) {
  Ref<Vector<FarmEntry>> list = New<Vector<FarmEntry>>();
  for (int32_t i = 0; i < farmMonsters_->Size(); i++) {
    Ptr<FarmEntry> entry = farmMonsters_->ElementAt(i);
    // min is included and max is not, so 0 and 20 give slots 0 to 19. The entries come in the
    // order they were added, not sorted by slot.
    if (entry->slot >= min && entry->slot < max) list->AddElement(entry);
  }
  return list;
}

// Counts the farm's monsters of the same model as this one; null or a crew member that is no
// monster gives 0.
int32_t Player::GetFarmMonsterNum(Ptr<Crew> model) {
  if (model == nullptr || !Is<Monster>(Ptr<Object>(model))) return 0;
  return GetFarmMonsterNum(Cast<Monster>(Ptr<Object>(model))->GetModel());
}

int32_t Player::GetFarmMonsterNum(Ptr<data::EnemyModel> model) {
  if (model == nullptr) return 0;
  const int32_t id = model->id_;
  int32_t count = 0;
  for (int32_t i = 0; i < farmMonsters_->Size(); i++) {
    Ptr<FarmEntry> entry = farmMonsters_->ElementAt(i);
    // Eggs are passed over, which also makes the cast to Monster below valid.
    if (entry->type != FARM_TYPE_MONSTER) continue;
    if (Cast<Monster>(entry->content)->GetModel()->id_ == id) count++;
  }
  return count;
}

// A ship is needed in any case. After that either the book's flag or one monster in the farm is
// enough; an egg does not count.
bool Player::IsMonsterEnable() {
  if (currentShip_ == nullptr) return false;
  if (CheckEventFlag(FLAG_MONSTER_BOOK)) return true;
  for (int32_t i = 0; i < farmMonsters_->Size(); i++) {
    if (farmMonsters_->ElementAt(i)->type == FARM_TYPE_MONSTER) return true;
  }
  return false;
}

int32_t Player::GetKeepMonsterMax() { return _getKeepMonsterMax(); }

int32_t Player::_getKeepMonsterMax() {
  if (currentShip_ == nullptr) return KEEP_MONSTER_MIN;
  const Array<int32_t> table = currentShip_->GetModel()->maxForceNum_;
  const int32_t extension = shipExtensionNum_->Get();
  // The number of ship extensions picks the entry in the table, so it has to lie within it.
  if (table.IsNull() || extension < 0 || extension >= table.Length()) return KEEP_MONSTER_MIN;
  // Every bought monster place adds one fighter; half of those kept may fight.
  int32_t fighters = table[extension] - 1;
  const Array<Ref<data::MedalItem>>& medals = AppData::GetInstance()->medalList_;
  for (int32_t i = 0; i < medals.Length(); i++) {
    if (medals[i]->type_ == data::MedalItem::TYPE_MONSTER_ADD) fighters += medals[i]->buyCount_;
  }
  // With 4 in the table and two bought places there are 4 - 1 + 2 = 5 fighters, so 10 may be kept.
  // At least one fighter is assumed, so the result is never below 2.
  return 2 * std::max(fighters, 1);
}

// Undoes the doubling in _getKeepMonsterMax, so this is the number of fighters and at least 1.
int32_t Player::GetBattleMonsterMax() { return GetKeepMonsterMax() / 2; }

// Counts the monsters among the crew's figures; those in the farm's list are not looked at.
int32_t Player::GetKeepMonsterNum() {
  Ptr<Vector<Human>> walkers = AppData::GetInstance()->humans_[AppData::HUMAN_CREW];
  int32_t count = 0;
  for (int32_t i = 0; i < walkers->Size(); i++) {
    if (IsMonsterFigure(walkers->ElementAt(i))) count++;
  }
  return count;
}

int32_t Player::GetBattleMonsterNum() {
  Ptr<Vector<Human>> walkers = AppData::GetInstance()->humans_[AppData::HUMAN_CREW];
  int32_t count = 0;
  for (int32_t i = 0; i < walkers->Size(); i++) {
    Ptr<Human> h = walkers->ElementAt(i);
    // Only monsters with isExtForce_ at 0 take up a place in the battle team.
    if (IsMonsterFigure(h) && h->isExtForce_ == 0) count++;
  }
  return count;
}

// Asks whether this many more monsters still fit; reaching the limit exactly is allowed.
bool Player::CheckBattleMonsterAdd(int32_t add) {
  return GetBattleMonsterMax() >= GetBattleMonsterNum() + add;
}

// Draws a new offer: a model is picked at random and then has to pass its own chance, until five
// are found. A refused model stays in the pool and can come up again, so the chances only weigh
// the models against each other.
void Player::InitLotteryState() {
  lotteryStep_ = 0;
  lotteryIndex_ = 0;
  const Array<Ref<data::EnemyModel>>& models = AppData::GetInstance()->enemyModelList_;
  Ref<Vector<data::EnemyModel>> pool = New<Vector<data::EnemyModel>>();
  // Starts at 1, so the model at index 0 can never be offered.
  for (int32_t i = 1; i < models.Length(); i++) pool->AddElement(models[i]);
  const int32_t dayAttribute = data::EnemyModel::GetActiveAttribute();

  Ref<Vector<int32_t>> chosen = New<Vector<int32_t>>();
  // With fewer than five models in the pool the offer is shorter. The loop can end because every
  // chance is at least 1.
  while (chosen->Size() < LOTTERY_OFFER && !pool->IsEmpty()) {
    const int32_t at = Lib::Random(pool->Size());
    Ptr<data::EnemyModel> model = pool->ElementAt(at);
    int32_t chance = LOTTERY_RARE_CHANCE;
    // Models of rank 2 and those that cannot be born keep the chance of 1. The others get 20, or
    // 30 in the day's attribute; rank 1 takes off 10, giving 10 or 20.
    if (model->evoRank_ != 2 && model->IsBirth()) {
      chance = LOTTERY_BASE_CHANCE;
      if (model->attribute_ == dayAttribute) chance += LOTTERY_DAY_BONUS;
      if (model->evoRank_ == 1) chance -= LOTTERY_FIRST_EVOLUTION_MALUS;
    }
    if (Lib::Random(101) >= chance) continue;
    chosen->AddElement(model->id_);
    // An accepted model leaves the pool, so no pool entry is offered twice.
    pool->RemoveElementAt(at);
  }
  lotteryList_ = Array<int32_t>(chosen->Size());
  for (int32_t i = 0; i < chosen->Size(); i++) lotteryList_[i] = chosen->ElementAt(i);
}

// LoadLottery reads the list, the step and the index in this same order, so a change here needs
// the same change there.
void Player::SaveLottery(Ptr<java::io::DataOutputStream> os) {
  Lib::WriteIntArray(os, lotteryList_);
  os->WriteInt(lotteryStep_);
  os->WriteInt(lotteryIndex_);
}

void Player::LoadLottery(const Array<int8_t>& bytes) {
  // Sets up a fresh offer first, so that a save without lottery data still leaves a usable state.
  InitLotteryState();
  if (bytes.IsNull() || bytes.Length() == 0) return;
  try {
    Ref<java::io::DataInputStream> is = player_detail::ReadBytes(bytes);
    const Array<int32_t> list = Lib::ReadIntArray(is);
    const int32_t step = is->ReadInt();
    const int32_t index = is->ReadInt();
    // The members are set only after all three reads have worked, so a save that breaks off midway
    // never mixes old and new values.
    lotteryList_ = list;
    lotteryStep_ = step;
    lotteryIndex_ = index;
  } catch (const Exception&) {
    // A save that cannot be read costs the player only the stored offer; a new one is drawn.
    InitLotteryState();
  }
}

}  // namespace marrowtide::game
