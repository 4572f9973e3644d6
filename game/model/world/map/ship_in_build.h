#pragma once

// A facility built on a storey of the ship's interior: a house, a restaurant, a training room, a
// laboratory, a farm, a warehouse, a prison, a stairway and the like. It records its block of
// cells, its construction, its resident, its visitors, the bonuses its neighbours give it, its
// harvest, its warehouse stock, its prisoners and its shop goods, and answers the values that the
// walkers take when they visit or work there.

#include <concepts>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::data {
class ShipInChipModel;
}  // namespace marrowtide::data

namespace marrowtide::game {
class Crew;
class Egg;
class Human;
}  // namespace marrowtide::game

namespace marrowtide::game::map {

class ShipInMap;
class ShipInChip;
class ShipInBuild;

// One item of a warehouse: an item waiting for analysis ({item id, level}) or an egg.
class WarehouseItem : public Object {
 public:
  int32_t kind_ = 0;
  Array<int32_t> analyze_;
  Ref<Egg> egg_;
};

// A facility read from a save with the walker indices of its visitor slots, which the storey
// resolves once the walkers are loaded.
class LoadedFacility : public Object {
 public:
  Ref<ShipInBuild> build_;
  Array<int32_t> visitors_;
};

class ShipInBuild : public Object {
 public:
  static constexpr int32_t WAREHOUSE_ITEM_TYPE_ANALYZE = 0;
  static constexpr int32_t WAREHOUSE_ITEM_TYPE_EGG = 1;
  // Crew walkers wait in queue place 0 only, merchants in places 0 to 4.
  static constexpr int32_t GUEST_QUEUE_MAX = 1;
  static constexpr int32_t GUEST_MERCHANT_MAX = 5;
  static constexpr int32_t SHOP_GOODS_MAX = 5;
  // A parameter value never exceeds this.
  static constexpr int32_t PARAM_VALUE_MAX = 500;
  // Construction takes this much work per covered cell.
  static constexpr int32_t BUILD_TIME_PER_CELL = 1000;

  // A facility of model `modelID` whose parent chip is `chip` on storey `map`: a construction
  // site when `isBuild` is 0, finished when 1. It covers its block and gets its visitor slots.
  ShipInBuild(Ptr<ShipInMap> map, Ptr<ShipInChip> chip, int32_t modelID, int8_t isBuild);
  // A finished facility without cells or visitors, to show a model's information.
  explicit ShipInBuild(int32_t modelID);
  // An empty facility, for Load.
  ShipInBuild();

  // Covers the h × w block of `map` that ends at the parent chip.
  void SetAreaChips(Ptr<ShipInMap> map, int32_t w, int32_t h);
  // The same with the model's size.
  void SetAreaChips(Ptr<ShipInMap> map);
  // Visitors leave their queues; every cell of the block returns to plain floor. The change of
  // the cells is counted for `storey` when they are all its own (ShipInChip::CellChangedOn), for
  // every storey otherwise.
  void Dispose(ShipInMap* storey = nullptr);
  Ptr<data::ShipInChipModel> GetModel();
  // The storey of the player's current ship that holds the facility, or null.
  Ptr<ShipInMap> GetMap();

  // ---- construction ----

  // Under construction.
  bool IsBuild();
  int32_t GetBuildTimeMax();
  // The construction stage 0, 1 or 2.
  int32_t GetBuildFrame();

  // ---- residents and visitors ----

  // The resident of a house or monster house, or null.
  Ptr<Human> GetHouseHuman();
  bool IsEmptyHouse();
  int32_t GetVisitEmptyNum();

  // ---- values ----

  int32_t GetParamType();
  // The facility's parameter value, at most PARAM_VALUE_MAX and 1 without road access; 0 when
  // `type` is not the model's parameter type, unless `force`. A detached facility counts as
  // having road access.
  int32_t GetParamValue(int32_t type, bool force = false);
  template <std::same_as<bool> B>
  int32_t GetParamValue(B force) {
    return GetParamValue(-1, force);
  }
  int32_t GetAreaEffectLength();
  // {type, amount} of the model's area effect `index`.
  Array<int32_t> GetAreaEffect(int32_t index);
  // {knowledge kind, amount, extra}, or null when the model grants no knowledge.
  Array<int32_t> GetKnowValue();
  int32_t GetExKnow(int32_t type);
  // {least harvest, most harvest, extra harvest}, or null for a model that is not harvested.
  Array<int32_t> GetHarvestValue();
  // Adds a neighbour model's extra effect {type, amount}, kept within 0 and the type's cap.
  void AddExOtherParam(const Array<int32_t>& scr);
  static int32_t ConvExParam(int32_t type);
  static int32_t ConvExKnow(int32_t type);
  // The text that explains the model's own extra effect; empty without one.
  String GetExEffectExplain();

  // ---- harvest ----

  void AddHarvest(int32_t value);
  bool IsHarvestMax();
  void ResetHarvest();
  // The harvest stage 0 to 3.
  int32_t GetHarvestFrame();

  // ---- warehouse ----

  int32_t GetWareHouseStockMax();
  bool IsWarehouseModel();
  // There is room for one more item.
  bool IsWarehouseEmpty();
  void AddWarehouseAnalyze(int32_t id, int32_t lv);
  void AddWarehouseEgg(Ptr<Egg> egg);
  int32_t GetWarehouseItemSize();
  int32_t GetWarehouseInAnalyzeIndex();
  Ptr<java::util::Vector<WarehouseItem>> GetWarehouseItem();
  void SetWarehouseItem(Ptr<java::util::Vector<WarehouseItem>> vec);

  // ---- prison and shop ----

  int32_t GetPrizonCrewMax();
  bool IsPrizonModel();
  // There is room for one more prisoner.
  bool IsPrizonEmpty();
  // There is room for more goods.
  bool IsShopGoodsEmpty();
  void AddShopGoods(int32_t lv);

  // The facility is reached by a road; a detached one counts as reached.
  bool HasRoad();

  // ---- record ----

  void Save(Ptr<java::io::DataOutputStream> os);
  // A facility read from its record, with its visitors' walker indices.
  static Ref<LoadedFacility> Load(Ptr<java::io::DataInputStream> is);
  // Fills the visitor slots from walker indices into the first walker list.
  void LoadFinal(const Array<int32_t>& human);

  // ---- fields ----

  // The cell carrying the facility's record, the last of its block; null for a detached one.
  Weak<ShipInChip> parentChip_;
  // The cells of the block, h rows of w; the parent chip last.
  Array<Array<Weak<ShipInChip>>> areaChips_;
  // The interior model; -1 after disposal.
  int32_t modelID_ = -1;
  // The resident's walker id (Human::id_); -1 for none.
  int32_t humanHouseID_ = -1;
  // 0 under construction, 1 finished.
  int8_t build_ = 1;
  int32_t buildTime_ = 0;
  // 1 while the site waits for a worker, 0 while a walker has taken it.
  int8_t buildWorker_ = 1;
  // The neighbours' bonus to the facility's parameter, never below 0.
  int32_t paramAdd_ = 0;
  int32_t harvestWorkTime_ = 0;
  // 0 while a house is rebuilt by its own resident, 1 otherwise.
  int8_t reBuild_ = 1;
  // One slot per visit point of the model, at least one; a walker or null.
  Array<Weak<Human>> visitHuman_;
  Ref<java::util::Vector<WarehouseItem>> warehouseItem_;
  // The neighbours' extra bonuses by extra-effect kind (ShipInChipModel::EX_EFF_TYPE_...).
  Array<int32_t> exAddParam_;
  Ref<java::util::Vector<Crew>> captureCrew_;
  // The goods on sale, each {goods level}.
  Ref<java::util::Vector<Array<int32_t>>> shopGoods_;
  // The resident found by the last lookup.
  Weak<Human> getHouseHumanTmp_;
};

}  // namespace marrowtide::game::map
