// The reserve caskets that quests, surveys and pirate battles win, opened one after another by the
// quest's result screen, and what the current ship's warehouses and prisons hold.

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/model/actors/crew.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;

namespace {

using Opening = player_detail::CasketOpening;

constexpr int32_t WAIT_FRAMES = 10;
constexpr int32_t OPEN_EFFECT = 24;
constexpr int32_t OPEN_SE = 24;
constexpr int32_t REFUSE_EFFECT = 21;
constexpr int32_t REFUSE_SE = 42;

constexpr int32_t ITEM_AND_EQUIP_BASE = 20;

int32_t EffectFrames(int32_t seb) { return AppData::GetInstance()->GetEffectMaxFrame(seb); }

// Wait to `step`: the counter runs to ten, then the next step starts.
bool WaitTo(const Array<int32_t>& scr, int32_t step) {
  // The counter has to pass 10, so the step changes on the eleventh tick. Clearing it also matters
  // to Open, which plays its sound only at zero.
  if (++scr[Opening::COUNTER] > WAIT_FRAMES) {
    scr[Opening::COUNTER] = 0;
    scr[Opening::STEP] = step;
  }
  // The answer is false even on the tick that changes the step, so callers can return it directly
  // as "not done yet".
  return false;
}

// The casket opens with its sound; true once the opening has played twice through.
bool Open(const Array<int32_t>& scr) {
  if (scr[Opening::COUNTER] == 0) AppData::GetInstance()->PlaySe(OPEN_SE);
  scr[Opening::COUNTER]++;
  // With an effect of 12 frames this turns true on the 25th tick.
  return scr[Opening::COUNTER] > 2 * EffectFrames(OPEN_EFFECT);
}

// Calls `visit` with each warehouse building of the current ship's storeys, in order, until it
// answers true.
template <typename F>
bool EachWarehouse(Ptr<Ship> ship, F visit) {
  // No ship or no storeys counts as no warehouse, and the answer is then false. A visitor that
  // keeps answering false sees them all, which is how the counting methods use it.
  if (ship == nullptr || ship->inMap_.IsNull()) return false;
  for (int32_t level = 0; level < ship->inMap_.Length(); level++) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey == nullptr || storey->warehouseChips_ == nullptr) continue;
    for (int32_t i = 0; i < storey->warehouseChips_->Size(); i++) {
      Ptr<map::ShipInBuild> build = storey->warehouseChips_->ElementAt(i)->building_;
      if (build != nullptr && visit(build)) return true;
    }
  }
  return false;
}

// Unlike EachWarehouse it has no early end: `visit` sees each prison building.
template <typename F>
void EachPrison(Ptr<Ship> ship, F visit) {
  if (ship == nullptr || ship->inMap_.IsNull()) return;
  for (int32_t level = 0; level < ship->inMap_.Length(); level++) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey == nullptr || storey->prisonChips_ == nullptr) continue;
    for (int32_t i = 0; i < storey->prisonChips_->Size(); i++) {
      Ptr<map::ShipInBuild> build = storey->prisonChips_->ElementAt(i)->building_;
      if (build != nullptr) visit(build);
    }
  }
}

bool HasRoom(Ptr<map::ShipInBuild> build) {
  return build->GetWarehouseItemSize() < build->GetWareHouseStockMax();
}

// Gives what a normal casket holds.
void GiveReward(Ptr<Player> player, const Array<int32_t>& info) {
  Ptr<AppData> apdat = AppData::GetInstance();
  // The third entry is optional. Without it an item casket gives 1 and a points casket passes 0.
  const bool amount = info.Length() > 2;
  switch (info[0]) {
    case Opening::REWARD_POINTS:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, info[1], amount ? info[2] : 0);
      break;
    case Opening::REWARD_EQUIP:
      apdat->equipList_[info[1]]->Add(1);
      break;
    case Opening::REWARD_ITEM:
      apdat->itemList_[info[1]]->Add(amount ? info[2] : 1);
      break;
    case Opening::REWARD_FACILITY:
      apdat->shipInChipModel_[info[1]]->Add(1);
      break;
    case Opening::REWARD_MONEY:
      // Money has no id, so the second entry is the sum itself.
      player->AddMoney(Player::MONEY_TYPE_OTHER, info[1]);
      break;
    default:
      break;
  }
}

// Gives what the drop of a drop casket holds, `amount` of it.
void GiveDrop(Ptr<Player> player, const Array<int32_t>& info, int32_t amount) {
  // The amount is a parameter because it was copied into the script when the casket began to open,
  // and is read from there.
  switch (info[Opening::DROP_KIND]) {
    case Opening::DROP_ITEM:
      AppData::GetInstance()->itemList_[info[Opening::DROP_ID]]->Add(amount);
      break;
    case Opening::DROP_RESOURCES:
      player->researchPoint_[Player::POINT_RESOURCES]->Add(amount);
      break;
    case Opening::DROP_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, amount);
      break;
    default:
      break;
  }
}

// One tick of a casket whose egg or analysed items go into the warehouse; true once it is done.
bool StepStoredCasket(Ptr<Player> player, Ptr<Player::ReserveCasket> casket,
                      const Array<int32_t>& scr) {
  // The content is stored on the first tick, before anything is shown, and the later steps only
  // play out the result. As the step moves on at once, the content is not added again.
  switch (scr[Opening::STEP]) {
    case Opening::STORE_TRY: {
      // Both the refusal and the rise count their ticks from this zero.
      scr[Opening::COUNTER] = 0;
      bool stored = false;
      if (casket->kind == Player::RESERVE_CASKET_EGG) {
        stored = player->AddWarehouseEgg(Cast<Egg>(casket->content));
      } else {
        const Array<int32_t>& info = casket->info;
        // An entry without a count stands for one item. A count below 1 stores nothing and takes
        // the refusal path.
        const int32_t count = info.Length() > Opening::GROUP_COUNT ? info[Opening::GROUP_COUNT] : 1;
        if (count >= 1) stored = player->AddAnalyzeItem(info[1], info[2], count);
      }
      if (stored) {
        scr[Opening::STEP] = Opening::STORED;
      } else {
        scr[Opening::STEP] = Opening::STORE_REFUSED;
        AppData::GetInstance()->PlaySe(REFUSE_SE);
      }
      return false;
    }
    case Opening::STORE_REFUSED:
      // No room: the refusal plays and the content stays behind.
      return ++scr[Opening::COUNTER] > 2 * EffectFrames(REFUSE_EFFECT);
    case Opening::STORED:
      scr[Opening::STEP] = Opening::STORE_RISING;
      return false;
    case Opening::STORE_RISING:
      return WaitTo(scr, Opening::STORE_WIDENING);
    case Opening::STORE_WIDENING:
      return WaitTo(scr, Opening::STORE_OPENING);
    // The last wait leads here with the counter at zero, so the opening starts with its sound.
    default:
      return Open(scr);
  }
}

// One tick of a casket that opens in place; true once it is open. A drop casket takes the amount
// it gives when it starts.
bool StepOpeningCasket(Ptr<Player::ReserveCasket> casket, bool drop, const Array<int32_t>& scr) {
  switch (scr[Opening::STEP]) {
    // The amount is kept in `scr`, which therefore has to survive from tick to tick until GiveDrop
    // reads it. This first tick already counts towards the rise.
    case Opening::SHUT:
      if (drop) scr[Opening::AMOUNT] = casket->info[Opening::DROP_AMOUNT];
      scr[Opening::STEP] = Opening::RISING;
      return WaitTo(scr, Opening::WIDENING);
    case Opening::RISING:
      return WaitTo(scr, Opening::WIDENING);
    case Opening::WIDENING:
      return WaitTo(scr, Opening::OPENING);
    default:
      return Open(scr);
  }
}

}  // namespace

void Player::AddReserveCasketNormal(const Array<int32_t>& info) {
  Ref<ReserveCasket> casket = New<ReserveCasket>();
  casket->kind = RESERVE_CASKET_NORMAL;
  casket->info = info;
  reserveCasket_->AddElement(casket);
}

// Expects a boxed array of at least three numbers in the first slot and the content in the second.
// The first number becomes the battle kind by which ProReserveCasket chooses its path.
void Player::AddReserveCasketBattle(const Array<Ref<Object>>& obj) {
  const Array<int32_t> result = Cast<java::util::ValueBox<Array<int32_t>>>(obj[0])->Value();
  Ref<ReserveCasket> casket = New<ReserveCasket>();
  casket->kind = RESERVE_CASKET_BATTLE;
  casket->info = Array<int32_t>::Of({result[0], result[1], result[2]});
  casket->content = obj[1];
  reserveCasket_->AddElement(casket);
}

void Player::AddReserveCasketEgg(Ptr<Egg> egg) {
  Ref<ReserveCasket> casket = New<ReserveCasket>();
  casket->kind = RESERVE_CASKET_EGG;
  casket->content = egg;
  reserveCasket_->AddElement(casket);
}

// Drops the whole reserve, not a single casket.
void Player::RemoveReserveCasket() { reserveCasket_->RemoveAllElements(); }

// Called once a tick with the same `scr` until it answers true; an index outside the list counts
// as done. The casket stays in the list and `scr` is not reset at the end, so the caller must move
// to the next index with a fresh `scr`, or an in-place reward would be given again.
bool Player::ProReserveCasket(const Array<int32_t>& scr, int32_t index, Ptr<Vector<Crew>> capture) {
  if (index < 0 || index >= reserveCasket_->Size()) return true;
  Ptr<ReserveCasket> casket = reserveCasket_->ElementAt(index);
  // Only battle caskets carry a kind in their first number. An egg casket has no numbers set, so
  // its `info` must not be read here.
  const int32_t sub = casket->kind == RESERVE_CASKET_BATTLE ? casket->info[0] : -1;
  const bool storesInWarehouse =
      casket->kind == RESERVE_CASKET_EGG ||
      (casket->kind == RESERVE_CASKET_BATTLE && sub == Opening::BATTLE_ANALYZE);
  const bool opensInPlace = casket->kind == RESERVE_CASKET_NORMAL ||
                            (casket->kind == RESERVE_CASKET_BATTLE &&
                             (sub == Opening::BATTLE_DROP || sub == Opening::BATTLE_CAPTURE));
  if (storesInWarehouse) return StepStoredCasket(this, casket, scr);
  if (!opensInPlace) return false;
  // In-place caskets pay out on the tick their opening ends, whereas stored ones have already
  // placed their content on their first tick.
  if (!StepOpeningCasket(casket, sub == Opening::BATTLE_DROP, scr)) return false;

  if (casket->kind == RESERVE_CASKET_NORMAL) {
    GiveReward(this, casket->info);
  } else if (sub == Opening::BATTLE_DROP) {
    GiveDrop(this, casket->info, scr[Opening::AMOUNT]);
  } else if (capture != nullptr) {
    // The captive goes to the caller's list; without a list the casket still finishes.
    capture->AddElement(Cast<Crew>(casket->content));
  }
  return true;
}

// The item goes to the first warehouse with room, in storey order. False means that none had room
// or that there is no ship.
bool Player::_AddAnalyzeItem(int32_t id, int32_t lv) {
  return EachWarehouse(currentShip_, [&](Ptr<map::ShipInBuild> build) {
    if (!HasRoom(build)) return false;
    build->AddWarehouseAnalyze(id, lv);
    return true;
  });
}

bool Player::AddAnalyzeItem(int32_t id, int32_t lv) { return _AddAnalyzeItem(id, lv); }

bool Player::AddAnalyzeItem(int32_t id, int32_t lv, int32_t value) {
  bool any = false;
  // The call stands before `|| any` so that it runs on each pass; the other way round, the first
  // success would skip the rest. With 3 items and 2 free places, two are stored and the answer is
  // still true.
  for (int32_t i = 0; i < value; i++) any = _AddAnalyzeItem(id, lv) || any;
  return any;
}

// Fills warehouses in the same order as the analysed items and shares their room.
bool Player::AddWarehouseEgg(Ptr<Egg> egg) {
  return EachWarehouse(currentShip_, [&](Ptr<map::ShipInBuild> build) {
    if (!HasRoom(build)) return false;
    build->AddWarehouseEgg(egg);
    return true;
  });
}

int32_t Player::GetWarehouseItemNum() {
  int32_t count = 0;
  EachWarehouse(currentShip_, [&](Ptr<map::ShipInBuild> build) {
    count += build->GetWarehouseItemSize();
    // Answering false keeps the walk going through the remaining warehouses.
    return false;
  });
  return count;
}

namespace {

int32_t CountWarehouseKind(Ptr<Ship> ship, int32_t kind) {
  int32_t count = 0;
  EachWarehouse(ship, [&](Ptr<map::ShipInBuild> build) {
    Ptr<Vector<map::WarehouseItem>> items = build->GetWarehouseItem();
    // A warehouse without an item list adds nothing to the count.
    for (int32_t i = 0; items != nullptr && i < items->Size(); i++) {
      if (items->ElementAt(i)->kind_ == kind) count++;
    }
    return false;
  });
  return count;
}

}  // namespace

int32_t Player::GetWarehouseAnalyzeNum() {
  return CountWarehouseKind(currentShip_, map::ShipInBuild::WAREHOUSE_ITEM_TYPE_ANALYZE);
}

int32_t Player::GetWarehouseEggNum() {
  return CountWarehouseKind(currentShip_, map::ShipInBuild::WAREHOUSE_ITEM_TYPE_EGG);
}

bool Player::IsWarehouseMax() {
  // A maximum of 0 is not reported as full, although an empty count would equal it.
  return warehouseMax_->Get() >= 1 && warehouseMax_->Get() == GetWarehouseItemNum();
}

int32_t Player::GetPrisonCrewNum() {
  int32_t count = 0;
  EachPrison(currentShip_, [&](Ptr<map::ShipInBuild> build) {
    // A prison that has no captive list yet counts as empty.
    if (build->captureCrew_ != nullptr) count += build->captureCrew_->Size();
  });
  return count;
}

// Follows the warehouse rule: with a maximum of 0 the answer is false.
bool Player::IsPrisonMax() {
  return prizonCrewMax_->Get() >= 1 && prizonCrewMax_->Get() == GetPrisonCrewNum();
}

// Items and equipment share one added number, so raising it widens both limits: 5 added makes each
// 25.
int32_t Player::GetItemMaxNum() { return ITEM_AND_EQUIP_BASE + itemMaxAddNum_->Get(); }

int32_t Player::GetEquipMaxNum() { return ITEM_AND_EQUIP_BASE + itemMaxAddNum_->Get(); }

}  // namespace marrowtide::game
