// A facility's block of cells, its construction, its resident and visitors, and its stock,
// prisoners and goods.

#include <algorithm>

#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game::map {

using data::ShipInChipModel;

namespace {

Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// Capacities in items; an analysis item and an egg take one place each.
constexpr int32_t WAREHOUSE_STOCK = 2;
constexpr int32_t HUGE_WAREHOUSE_STOCK = 12;
constexpr int32_t PRISON_CELLS = 4;

}  // namespace

// The other constructors delegate to this one, so the lists exist in every new facility and the
// size checks below need no null test.
ShipInBuild::ShipInBuild() {
  warehouseItem_ = New<java::util::Vector<WarehouseItem>>();
  exAddParam_ = Array<int32_t>(ShipInChipModel::EX_EFF_END);
  captureCrew_ = New<java::util::Vector<Crew>>();
  shopGoods_ = New<java::util::Vector<Array<int32_t>>>();
}

// Leaves the parent chip, the block and the visitor slots unset, which is why the loops over them
// test IsNull first.
ShipInBuild::ShipInBuild(int32_t modelID) : ShipInBuild() { modelID_ = modelID; }

// parentChip_ and modelID_ must be set before SetAreaChips, which takes the block's position from
// the one and its size from the other.
ShipInBuild::ShipInBuild(Ptr<ShipInMap> map, Ptr<ShipInChip> chip, int32_t modelID, int8_t isBuild)
    : ShipInBuild() {
  parentChip_ = chip;
  modelID_ = modelID;
  build_ = isBuild;
  SetAreaChips(map);
  // A model without visit points still takes one visitor.
  const auto& points = GetModel()->visitPoint_;
  visitHuman_ = Array<Weak<Human>>(std::max(points.IsNull() ? 0 : points.Length(), 1));
}

void ShipInBuild::SetAreaChips(Ptr<ShipInMap> map) {
  Ptr<ShipInChipModel> model = GetModel();
  SetAreaChips(map, model->sizeW_, model->sizeH_);
}

// The parent is the cell with the highest coordinates of the block. With the parent at (5, 7), w 2
// and h 3, the block spans x 4 to 5 and y 5 to 7.
void ShipInBuild::SetAreaChips(Ptr<ShipInMap> map, int32_t w, int32_t h) {
  Ptr<ShipInChip> parent = parentChip_.Get();
  const int32_t px = parent->GetAX();
  const int32_t py = parent->GetAY();
  areaChips_ = Array<Array<Weak<ShipInChip>>>(std::max(h, 0));
  for (int32_t i = 0; i < areaChips_.Length(); ++i) {
    areaChips_[i] = Array<Weak<ShipInChip>>(std::max(w, 0));
    for (int32_t j = 0; j < areaChips_[i].Length(); ++j) {
      Ptr<ShipInChip> cell = map->GetAryChip(px - w + 1 + j, py - h + 1 + i);
      // Where the storey has no cell, the slot in areaChips_ stays null, so readers of the block
      // must test each entry.
      if (cell == nullptr) continue;
      areaChips_[i][j] = cell;
      // The cell holds a strong handle on the facility, while the facility refers to its cells
      // weakly; the two therefore do not keep each other alive.
      cell->building_ = Ref<ShipInBuild>(this);
    }
  }
  // The cells covered are `map`'s own.
  if (map != nullptr) {
    map->CellsChanged();
  } else {
    ShipInChip::CellsChanged();
  }
}

void ShipInBuild::Dispose(ShipInMap* storey) {
  // Whether every cell written is one of `storey`'s.
  bool own = storey != nullptr;
  // A cell belongs to the storey only if the storey's base chip at the same coordinates is this
  // very object. One mismatch turns own false for good, and the change is then counted for every
  // storey.
  const auto write = [&own, storey](ShipInChip& cell) {
    if (own && storey->GetAryBaseChip(cell.GetAX(), cell.GetAY()).Get() != &cell) own = false;
  };
  for (int32_t i = 0; !visitHuman_.IsNull() && i < visitHuman_.Length(); ++i) {
    if (Ptr<Human> visitor = visitHuman_[i].Get()) visitor->ClearVisitQueue();
    visitHuman_[i] = nullptr;
  }
  // The cells may hold the last handles on this facility: it stays alive until the frame ends.
  for (int32_t i = 0; !areaChips_.IsNull() && i < areaChips_.Length(); ++i) {
    for (int32_t j = 0; j < areaChips_[i].Length(); ++j) {
      Ptr<ShipInChip> cell = areaChips_[i][j].Get();
      areaChips_[i][j] = nullptr;
      // A cell that meanwhile refers to another facility is left alone, so disposing of this one
      // does not wipe out its successor.
      if (cell == nullptr || cell->building_ != Ptr<ShipInBuild>(this)) continue;
      write(*cell);
      cell->building_ = nullptr;
      cell->modelID_ = ShipInChip::MODEL_FLOOR;
      cell->frame_ = 0;
    }
  }
  areaChips_ = Array<Array<Weak<ShipInChip>>>(0);
  // The loop above has normally cleared the parent as the last cell of the block. This step
  // matters when the block did not include it, for instance with a model of size 0.
  if (Ptr<ShipInChip> parent = parentChip_.Get()) {
    if (parent->building_ == Ptr<ShipInBuild>(this)) {
      write(*parent);
      parent->building_ = nullptr;
    }
  }
  // From here on GetModel has no valid index, so methods that consult the model must not be called
  // on a disposed facility.
  modelID_ = -1;
  // The cells that read the facility's model are those that SetAreaChips gave it, once in its
  // life, and its parent: those still its own are the ones written above.
  if (own) {
    storey->CellsChanged();
  } else {
    ShipInChip::CellsChanged();
  }
}

Ptr<ShipInChipModel> ShipInBuild::GetModel() { return App()->shipInChipModel_[modelID_]; }

// Goes by the parent chip's level_ as an index into the current ship's storeys; a level outside
// that array gives null.
Ptr<ShipInMap> ShipInBuild::GetMap() {
  Ptr<ShipInChip> parent = parentChip_.Get();
  Ptr<Player> player = App()->player_;
  if (parent == nullptr || player == nullptr || player->currentShip_ == nullptr) return nullptr;
  const auto& storeys = player->currentShip_->inMap_;
  const int32_t level = parent->level_;
  return level >= 0 && !storeys.IsNull() && level < storeys.Length()
             ? Ptr<ShipInMap>(storeys[level])
             : nullptr;
}

// ---- construction ----

bool ShipInBuild::IsBuild() { return build_ == 0; }

// A block of 2 by 3 cells needs 6000 units of work.
int32_t ShipInBuild::GetBuildTimeMax() {
  Ptr<ShipInChipModel> model = GetModel();
  return model->sizeW_ * model->sizeH_ * BUILD_TIME_PER_CELL;
}

int32_t ShipInBuild::GetBuildFrame() {
  const int32_t max = GetBuildTimeMax();
  // The percentage is computed in 64 bits, since buildTime_ times 100 could overflow 32, and is
  // rounded down. For a 2 by 2 site with a maximum of 4000, 1599 gives 39 and stage 0, 1600 gives
  // 40 and stage 1, and 3000 gives 75 and stage 2.
  const int32_t r = max == 0 ? 0 : static_cast<int32_t>(int64_t{buildTime_} * 100 / max);
  if (r > 74) return 2;
  if (r > 39) return 1;
  return 0;
}

// ---- residents and visitors ----

Ptr<Human> ShipInBuild::GetHouseHuman() {
  const int32_t type = GetModel()->type_;
  if (type != ShipInChipModel::TYPE_HOUSE && type != ShipInChipModel::TYPE_MONSTER_HOUSE) {
    return nullptr;
  }
  if (humanHouseID_ == -1) {
    getHouseHumanTmp_ = nullptr;
    return nullptr;
  }
  // The cached walker counts only while it still exists and its id matches, so a change of
  // humanHouseID_ leads to a new search without the cache being reset.
  if (Ptr<Human> cached = getHouseHumanTmp_.Get();
      cached != nullptr && cached->id_ == humanHouseID_) {
    return cached;
  }
  Ptr<main::AppData> app = App();
  // Residents are looked up in the first walker list only.
  if (app->humans_.IsNull() || app->humans_.Length() == 0 || app->humans_[0] == nullptr) {
    return nullptr;
  }
  for (Ptr<Human> human : *app->humans_[0]) {
    if (human != nullptr && human->id_ == humanHouseID_) {
      getHouseHumanTmp_ = human;
      return human;
    }
  }
  return nullptr;
}

// A house also counts as empty when humanHouseID_ is set but no walker in the first list has that
// id, because the test rests on the lookup and not on the id.
bool ShipInBuild::IsEmptyHouse() {
  const int32_t type = GetModel()->type_;
  return (type == ShipInChipModel::TYPE_HOUSE || type == ShipInChipModel::TYPE_MONSTER_HOUSE) &&
         GetHouseHuman() == nullptr;
}

int32_t ShipInBuild::GetVisitEmptyNum() {
  int32_t empty = 0;
  for (int32_t i = 0; !visitHuman_.IsNull() && i < visitHuman_.Length(); ++i) {
    // The slots are weak handles, so a slot whose walker no longer exists counts as free too.
    if (visitHuman_[i].Get() == nullptr) ++empty;
  }
  return empty;
}

// ---- harvest ----

void ShipInBuild::AddHarvest(int32_t value) {
  Ptr<ShipInChipModel> model = GetModel();
  if (!model->IsHarvestChip()) return;
  // The sum is formed in 64 bits and then capped: with harvestTime_ 300, adding 50 to 280 stores
  // 300.
  harvestWorkTime_ = static_cast<int32_t>(
      std::min<int64_t>(model->harvestTime_, int64_t{harvestWorkTime_} + value));
}

// Also true at once for a model whose harvestTime_ is 0, so this alone does not show that a
// facility can be harvested.
bool ShipInBuild::IsHarvestMax() { return harvestWorkTime_ >= GetModel()->harvestTime_; }

void ShipInBuild::ResetHarvest() { harvestWorkTime_ = 0; }

int32_t ShipInBuild::GetHarvestFrame() {
  const int32_t r = ext::util::Lib::GetRatio(harvestWorkTime_, GetModel()->harvestTime_);
  if (r > 79) return 3;
  if (r > 59) return 2;
  if (r > 39) return 1;
  return 0;
}

// ---- warehouse ----

int32_t ShipInBuild::GetWareHouseStockMax() {
  switch (GetModel()->type_) {
    case ShipInChipModel::TYPE_WAREHOUSE:
      return WAREHOUSE_STOCK;
    case ShipInChipModel::TYPE_HUGE_WAREHOUSE:
      return HUGE_WAREHOUSE_STOCK;
    default:
      // Capacity 0 marks every other type as no warehouse, and since no list is smaller than 0,
      // IsWarehouseEmpty is false for them and both add methods do nothing.
      return 0;
  }
}

bool ShipInBuild::IsWarehouseModel() { return GetWareHouseStockMax() > 0; }

bool ShipInBuild::IsWarehouseEmpty() { return warehouseItem_->Size() < GetWareHouseStockMax(); }

void ShipInBuild::AddWarehouseAnalyze(int32_t id, int32_t lv) {
  // A full warehouse drops the item without telling the caller, who has to ask IsWarehouseEmpty
  // beforehand if the loss matters.
  if (!IsWarehouseEmpty()) return;
  Ref<WarehouseItem> item = New<WarehouseItem>();
  item->kind_ = WAREHOUSE_ITEM_TYPE_ANALYZE;
  item->analyze_ = Array<int32_t>::Of({id, lv});
  warehouseItem_->Add(item);
}

void ShipInBuild::AddWarehouseEgg(Ptr<Egg> egg) {
  if (!IsWarehouseEmpty()) return;
  Ref<WarehouseItem> item = New<WarehouseItem>();
  item->kind_ = WAREHOUSE_ITEM_TYPE_EGG;
  // Only the field that fits kind_ is filled, so readers must look at kind_ before they use egg_
  // or analyze_.
  item->egg_ = egg;
  warehouseItem_->Add(item);
}

int32_t ShipInBuild::GetWarehouseItemSize() { return warehouseItem_->Size(); }

// Finds the earliest item waiting for analysis and passes over eggs: a stock of egg, analysis,
// analysis gives 1. Without such an item the result is -1.
int32_t ShipInBuild::GetWarehouseInAnalyzeIndex() {
  for (int32_t i = 0; i < warehouseItem_->Size(); ++i) {
    if (warehouseItem_->ElementAt(i)->kind_ == WAREHOUSE_ITEM_TYPE_ANALYZE) return i;
  }
  return -1;
}

// Hands out the facility's own list, not a copy; items added through it bypass the capacity check.
Ptr<java::util::Vector<WarehouseItem>> ShipInBuild::GetWarehouseItem() { return warehouseItem_; }

// Takes over the given list as it is, without comparing it with the capacity. It must not be null,
// since the size checks call into it directly.
void ShipInBuild::SetWarehouseItem(Ptr<java::util::Vector<WarehouseItem>> vec) {
  warehouseItem_ = vec;
}

// ---- prison and shop ----

int32_t ShipInBuild::GetPrizonCrewMax() {
  return GetModel()->type_ == ShipInChipModel::TYPE_PRISON ? PRISON_CELLS : 0;
}

bool ShipInBuild::IsPrizonModel() { return GetPrizonCrewMax() > 0; }

// For anything but a prison the maximum is 0, so the answer is false even with no prisoners.
bool ShipInBuild::IsPrizonEmpty() { return captureCrew_->Size() < GetPrizonCrewMax(); }

// Unlike the warehouse and prison checks, this one does not look at the model's type: any facility
// with fewer than five goods reports room.
bool ShipInBuild::IsShopGoodsEmpty() { return shopGoods_->Size() < SHOP_GOODS_MAX; }

void ShipInBuild::AddShopGoods(int32_t lv) {
  // A sixth piece of goods is silently dropped.
  if (IsShopGoodsEmpty()) shopGoods_->Add(Array<int32_t>::Of({lv}));
}

}  // namespace marrowtide::game::map
