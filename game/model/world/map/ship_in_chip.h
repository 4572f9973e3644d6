#pragma once

// One cell of a storey of the ship's interior: plain floor, a road, a stairway, or the cell that
// carries a facility's record. It builds and demolishes facilities, names the cells that visitors
// arrive at, gives the walkers' route search its step costs (roads are cheap, floor dearer, a
// facility's cells dearer still), and keeps the road-access flag and timer of its facility.

#include <cstdint>

#include "game/model/world/map/chip_base.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::ext::util {
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::data {
class ShipInChipModel;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class ShipInMap;
class ShipInBuild;

class ShipInChip : public ChipBase {
 public:
  // The plain floor and the stairway among the interior models.
  static constexpr int32_t MODEL_FLOOR = 0;
  static constexpr int32_t MODEL_STAIRWAY = 1;
  // How long the no-road balloon shows and hides in turn, in ticks.
  static constexpr int32_t NO_ROAD_SHOW_TIME = 100;
  // Step weights of the walkers' search: onto a road, onto plain floor (added), onto a facility.
  static constexpr int32_t WEIGHT_ROAD = 1;
  static constexpr int32_t WEIGHT_FLOOR = 5;
  static constexpr int32_t WEIGHT_FACILITY = 51;

  // An empty cell: plain floor, frame 0, with road access.
  ShipInChip(int32_t ax, int32_t ay, int32_t level);
  // The cell of a map-file record: model id, then frame.
  ShipInChip(Ptr<ext::util::StringArrayStream> sa, int32_t ax, int32_t ay, int32_t level);

  // The interior-facility model of the cell (the building's when one stands on it), or null.
  Ptr<data::ShipInChipModel> GetModel();
  // That model's id, or -1.
  int32_t GetModelID();
  // The cell carries a facility and is the last cell of its block.
  bool IsBuildParentChip();
  // For a parent chip, the facility's cells on its last row or last column, row by row (where
  // visitors arrive); null for any other cell.
  Ref<java::util::Vector<ShipInChip>> GetArriveChips();
  // `model` may stand here: the cell's model is floor.
  bool CheckBuild(Ptr<data::ShipInChipModel> model);
  // Puts interior model `modelID` on the cell, disposing a facility that covered it; a model
  // that is not floor gets a facility ending at this cell, finished when `isBuild` is 1, a
  // construction site when 0. `modelID` must lie in the model table.
  void Build(Ptr<ShipInMap> map, int32_t modelID, int8_t isBuild);
  // The cell's model is one the player builds and may remove.
  bool IsDestruct();
  // The cell carries a facility whose model can be selected.
  bool IsSelectOk();
  // Removes the cell's facility: its whole block returns to plain floor.
  void Destruct();
  // Puts model `modelID` on the cell itself, as a road or a floor is laid, leaving its facility.
  void SetModelID(int32_t modelID);
  // Every change of a cell's facility, of its own model or of its road access moves the stamp of
  // the cells of the storey that holds the cell (MapBase::CellsStamp), so that what is kept of
  // them knows when to look again. A change whose storey is not told counts here, and moves the
  // stamp of every map; one made through a storey names it (CellChangedOn).
  static void CellsChanged();
  // A change of `chip` made through `storey`: it moves that storey's stamp when the chip is the
  // storey's own cell at its place, and every storey's otherwise (or when there is no storey).
  static void CellChangedOn(ShipInMap* storey, const ShipInChip& chip);

  int32_t GetDrawX() override;
  int32_t GetDrawY() override;
  int32_t GetHeight() override;
  bool IsNullModel() override;
  Rect GetBBox() override;
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override;
  bool IsShow() override;
  // Draws the cell's own model (not its facility's) at its frame.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) override;

  void Save(Ptr<java::io::DataOutputStream> os);
  // A cell read from its record; a parent chip also reads its facility's record and adds it to
  // the storey's pending list.
  static Ref<ShipInChip> Load(Ptr<java::io::DataInputStream> is, Ptr<ShipInMap> map, int32_t ax,
                              int32_t ay, int32_t level);

  // The cell's own model: 0 plain floor, another floor model a road, 1 a stairway; a parent chip
  // holds its facility's model.
  int32_t modelID_ = MODEL_FLOOR;
  // The sprite frame; for stairways the STAIRWAY_ kind, -1 for none.
  int32_t frame_ = 0;
  int32_t level_ = 0;
  // 1 while the cell has road access, 0 when its facility has none.
  int8_t noRoad_ = 1;
  // Counts up from NO_ROAD_SHOW_TIME while the facility has no road access; 0 otherwise.
  int32_t noRoadTime_ = 0;
  // The facility covering this cell, or null.
  Ref<ShipInBuild> building_;
};

}  // namespace marrowtide::game::map
