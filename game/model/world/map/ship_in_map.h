#pragma once

// One storey of the ship's interior: the grid on which the player builds facilities and the crew
// live, work, visit and queue. It places its stairways, ticks its construction sites and animals,
// sorts its facilities into the lists that walkers, the player and the build screens read
// (bedrooms, shops, visit targets, stairways, warehouses, prisons, construction sites), decides
// which facilities have road access, recomputes the bonuses that neighbouring facilities give one
// another, checks building sites, and registers its facilities for the depth-sorted drawing.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_chip.h"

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

namespace marrowtide::game {
class Human;
}  // namespace marrowtide::game

namespace marrowtide::game::map {

class ShipInChip;
class ShipInBuild;
class LoadedFacility;

class ShipInMap : public MapBase {
 public:
  using Chips = java::util::Vector<ShipInChip>;

  static constexpr int32_t CHIP_W = 60;
  static constexpr int32_t CHIP_H = 29;
  static constexpr int32_t SIZE_W = 60;
  static constexpr int32_t SIZE_H = 29;
  static constexpr int32_t STEP_X = 30;
  static constexpr int32_t STEP_Y = 15;
  // The shop and bedroom kinds that the lists are indexed by.
  static constexpr int32_t SHOP_TYPES = 4;
  static constexpr int32_t BED_TYPES = 5;
  // Facilities within this Manhattan distance of a facility's cells give it their bonuses; within
  // KNOW_DISTANCE of a house, their knowledge.
  static constexpr int32_t CIRCLE_DISTANCE = 3;
  static constexpr int32_t KNOW_DISTANCE = 5;
  // UpdataMapInfo's flag that also recomputes the neighbour bonuses, and ColParam's that asks for
  // the changes.
  static constexpr int32_t UPDATE_PARAM = 1;

  // A facility whose bonus changed: its parent chip, its parameter type and the change.
  struct ParamRise {
    Ref<ShipInChip> chip;
    int32_t type = 0;
    int32_t change = 0;
  };

  // The storey of interior map file `modelID` at storey level `level`.
  static Ref<ShipInMap> Create(int32_t modelID, int32_t level);
  // The storey of a map-file text, with its stairways placed.
  ShipInMap(Ptr<ext::util::StringArrayStream> sa, int32_t level);
  // An empty storey, for Load.
  ShipInMap();

  // Gives the file's cell models their facilities and places the stairways at the corners.
  void BuildStairway(int32_t level);
  // Takes a new cell grid, rows of columns: the ship's extension grows the storey this way. The
  // grid's chips are new ones, made for this storey.
  void SetGrid(const Array<Array<Ref<ChipBase>>>& grid) {
    mapchips_ = grid;
    CellsChanged();
    infoInputs_.clear();
    routeInputs_.clear();
    ForgetBonuses();
    bareModels_.cells.clear();
  }
  // The building sites that the walkers are at work on, gathered once a tick for all the storeys
  // that a ship ticks together: a storey's tick changes nothing that a walker's site is found from
  // (it turns frames, counts the no-road clocks and frees sites that nobody builds). The models
  // that turn their frames are told once for all the storeys too: a storey's tick writes no model.
  struct WorkedSites {
    bool known = false;
    // Each site and the first place in the walkers' list of a walker at work on it, by site.
    std::vector<std::pair<const Object*, int32_t>> chips;
  };
  void Frame() override;
  // The tick, with the walkers' sites shared with the other storeys ticked alongside.
  void Frame(WorkedSites& sites);
  // Rebuilds the route costs, the lists and the road access, and recomputes the bonuses.
  void UpdataMapInfo() override;
  // The same; the neighbour bonuses only when bit 0 of `param` is set.
  void UpdataMapInfo(int32_t param);
  // Decides the road access of the facility whose parent chip is `chip`; one without is added to
  // `vec`.
  void CheckCircleRoad(Ptr<ShipInChip> chip, Ptr<Chips> vec);
  // Recomputes every facility's neighbour bonuses; with bit 0 of `effect`, answers the rises of
  // the facilities that raise a parameter, else nothing.
  std::vector<ParamRise> ColParam(int32_t effect);
  int32_t CheckRoute(Ptr<ChipBase> chip, int32_t angle) override;
  bool RoutesFollowCosts() const override { return true; }

  // The cell at a column and row, or null outside the map.
  Ptr<ShipInChip> GetAryChip(int32_t ax, int32_t ay);
  // Whether a cell lies at a column and row with no facility covering it, and then its model id
  // in `model`, as the cell's GetModelID gives it. A walker asks it of every cell it is about to
  // step into, and the storey answers from a table of its cells (see bareModels_).
  bool BareModelAt(int32_t ax, int32_t ay, int32_t& model);
  // The cell under a map position, or null.
  Ptr<ShipInChip> GetChip(int32_t x, int32_t y);
  // The parent chip of the facility under a map position, or null.
  Ptr<ShipInChip> GetParentChip(int32_t x, int32_t y);
  // `model` fits with its parent chip at (pax, pay): its block lies on floor inside the map.
  bool CheckBuild(Ptr<data::ShipInChipModel> model, int32_t pax, int32_t pay);
  // Adds to `v` the finished, selectable facilities with road access within CIRCLE_DISTANCE of
  // the cell, each once.
  void GetCircleChip(Ptr<ShipInChip> chip, Ptr<java::util::Vector<ShipInBuild>> v);
  // The same around an explicit cell, leaving out `build`.
  void GetCircleChip(Ptr<ShipInBuild> build, int32_t chipAX, int32_t chipAY,
                     Ptr<java::util::Vector<ShipInBuild>> v);
  // The knowledge kinds, each an int[1], that facilities near a house at `curChip` offer; null
  // when `curChip` is null or `model` is not a house.
  Ref<java::util::Vector<Array<int32_t>>> GetKnowList(Ptr<data::ShipInChipModel> model,
                                                      Ptr<ShipInChip> curChip);
  // Clears the work flag of the models built near `chip`; `vec` is not used.
  void SetNearModelFlag(Ptr<Chips> vec, Ptr<ShipInChip> chip);

  using MapBase::GetDepth;
  int32_t GetDepth(int32_t x, int32_t y) override;
  void RegistZSort(int32_t ofX, int32_t ofY) override;
  // The walls and the visible floor cells.
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t viewX, int32_t viewY,
                     int32_t viewW, int32_t viewH, int32_t ofx, int32_t ofy) override;
  // Every cell with its own sprite.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  // The route links of every visible cell, for looking at the route costs.
  void DrawNode(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);

  void Save(Ptr<java::io::DataOutputStream> os);
  // A storey read from its save block; its facilities wait in loadFinalScr_ for LoadFinal.
  static Ref<ShipInMap> Load(Ptr<java::io::DataInputStream> is);
  // Once the walkers are loaded: fills the visitor slots, covers the blocks and refreshes the map.
  void LoadFinal();

  // A change of this storey's cells: it moves the storey's stamp (CellsStamp). Every grid is laid
  // with chips made for its storey (the storey's own constructor and Load, and SetGrid's
  // callers), so a chip lies in one grid only, and a change of it moves no other map's stamp.
  void CellsChanged() { ownCellsStamp_ = ++storeyCellsStamps_; }

  // The storey level: 0 the first storey of the ship (16 bits in the save).
  int32_t level_ = 0;
  // Parent chips, rebuilt by UpdataMapInfo.
  Ref<Chips> buildAllPos_;
  Ref<Chips> bedRoomChips_;
  Ref<Chips> monsterBedRoomChips_;
  Array<Ref<Chips>> shopChips_;
  Array<Ref<Chips>> bedTypeChip_;
  Ref<Chips> buildPos_;
  Ref<Chips> warehouseChips_;
  Ref<Chips> prisonChips_;
  Ref<Chips> stairwayUpChips_;
  Ref<Chips> stairwayDownChips_;
  Ref<Chips> visitChips_;
  Ref<Chips> analyzeChips_;
  Ref<Chips> noRoadChips_;
  // The facilities read from a save that LoadFinal completes; null otherwise.
  Ref<java::util::Vector<LoadedFacility>> loadFinalScr_;

 private:
  // A cell that the tick looks at, one with something due (DueEveryTick): its facility, and
  // whether the tick reads the whole cell (a parent chip, a cell without road, a turning model of
  // its own) or only its facility's model.
  struct TickCell {
    ShipInChip* chip;
    ShipInBuild* building;
    bool whole;
  };
  // Whether a cell has something to do in every tick while no cell changes: a facility being
  // built, a cell without road (its balloon's clock), a turning model, a facility whose model is
  // missing from the table. What makes the rest idle (their facility, its model and whether it
  // is built, their own model, their road) changes only with the cells' stamp.
  static bool DueEveryTick(ShipInChip& chip, ShipInBuild* building, bool whole,
                           const std::vector<uint8_t>& turning);
  // Whether the gathered cells still stand: no cell changed, the grid and the turning models are
  // the same.
  bool TickCellsHold(const std::vector<uint8_t>& turning);
  void GatherTickCells(const std::vector<uint8_t>& turning);
  // The last value drawn for any storey's own count of its cells' changes (CellsStamp); a storey
  // draws its first when it is made. They lie above every stamp of another map.
  static inline uint64_t storeyCellsStamps_ = uint64_t{1} << 63;
  std::vector<TickCell> tickCells_;
  uint64_t tickCellsStamp_ = 0;
  const void* tickCellsGrid_ = nullptr;
  int32_t tickCellsHeight_ = -1, tickCellsWidth_ = -1;
  std::vector<uint8_t> tickCellsTurning_;
  // By model id, whether the model turns its frames (the ranches and the animated model), as read
  // from the model table `turningTable_`. A table's records get their type and id as the tables
  // load, before any tick, and are never given others; a load makes a new table. So the marks
  // hold while the table is the one they were read from, which is held here so that no later
  // table can take its place in memory.
  Array<Ref<data::ShipInChipModel>> turningTable_;
  std::vector<uint8_t> turning_;
  // Whether a walker of `walkers` is at work on the site at `chip`: answered by the walker found at
  // it in the last tick while that walker still is, else from the sites of every walker, which are
  // gathered then.
  bool SiteWorked(WorkedSites& sites, java::util::Vector<Human>* walkers, const ShipInChip* chip);
  // The sites of this storey that a walker was found at work on in the last tick, each with that
  // walker's place in the list. The sites are only compared, never followed.
  struct SiteWorker {
    const Object* site;
    int32_t walker;
  };
  std::vector<SiteWorker> siteWorkers_;
  std::vector<SiteWorker> lastSiteWorkers_;
  // What the map information is made from, and what it left that nothing but it writes: the grid,
  // each cell's facility and model, a stairway's frame, and each facility's model (and its level),
  // state, block, bonus and bonus table. While they are as the last refresh left them, a refresh
  // would make the same costs, lists, road access and bonuses, and only puts back what the tick
  // moves (the no-road balloons' clocks) and the view. Empty when it is not known (a model outside
  // the table, a new grid).
  bool ReadInfoInputs(std::vector<uint64_t>& out);
  // The same inputs handed to `take` one word at a time, in the same order; false as soon as
  // `take` returns false too.
  template <typename Take>
  bool ReadInfoInputs(Take&& take);
  // Whether the map information still stands for these inputs; with bonuses, whether they were
  // made over them too.
  bool InfoHolds(bool bonuses);
  // What a refresh does to a storey whose information stands.
  void KeepMapInfo();
  // What the cells' neighbour costs are made from, one word at a time, false for a grid whose
  // cells do not stand at their own addresses. ShipInChip's UpdateNeighborRouteCost reads nothing
  // else: the grid and its cells, and of each cell whether it is plain floor, whether it carries
  // a facility, the size of its block and whether the cells right of and below it belong to the
  // same facility. A finished building, a facility's new level and a house rebuilt in place as a
  // site of the same size change none of it.
  template <typename Take>
  bool ReadRouteInputs(Take&& take);
  // Whether the inputs are as they were when the costs were last made. Only the base's refresh
  // writes the costs, so they would come out as every cell holds them, with the route table, the
  // packed steps and the kept walks as they are.
  bool RouteInputsHold();
  void MakeMapInfo(int32_t param);
  std::vector<uint64_t> infoInputs_;
  bool infoBonuses_ = false;
  // The route inputs of the last time the costs were made; empty when not known (a new grid, or
  // cells away from their addresses).
  std::vector<uint64_t> routeInputs_;

  // What the last bonus pass read and left, so that the next one recomputes only the facilities
  // that a change can reach (see ColParam). The facilities here are only compared, never
  // followed: each is told by its address together with everything the pass reads of it.
  //
  // By cell: the facility whose bonuses the cell passed on (null for none) and its model id.
  struct BonusCell {
    ShipInBuild* source = nullptr;
    int32_t model = -1;
    bool operator==(const BonusCell&) const = default;
  };
  // A facility that took bonuses, by the place of its parent chip: what it was and the bonus and
  // bonus table it was left with. Its cells' places and its table's values lie in bonusPlaces_
  // and bonusValues_, from `places` and `values` on.
  struct BonusTaker {
    int32_t at = 0;
    const ShipInChip* chip = nullptr;
    const ShipInBuild* build = nullptr;
    int32_t model = 0;
    int32_t paramType = 0;
    int32_t paramAdd = 0;
    const int32_t* table = nullptr;
    uint32_t places = 0, placeCount = 0;
    uint32_t values = 0, valueCount = 0;
  };
  // One pass of the bonuses over the storey, which ColParam runs step by step.
  struct BonusPass;
  void ForgetBonuses() {
    bonusCells_.clear();
    bonusTakers_.clear();
  }
  int32_t bonusWidth_ = -1, bonusHeight_ = -1;
  std::vector<BonusCell> bonusCells_;
  // By model id, what the pass reads of a model that passes bonuses on: its level, its area
  // effects and its extra effect; empty for a model no cell passed on.
  std::vector<std::vector<int32_t>> bonusModels_;
  std::vector<BonusTaker> bonusTakers_;
  std::vector<int32_t> bonusPlaces_;
  std::vector<int32_t> bonusValues_;

  // BareModelAt's answers, by cell, row by row over the grid's width: each cell's answer is
  // worked out from its chip when it is first asked for, and kept. What it is worked out from is
  // the grid, the cell's chip, the chip's facility and own model, and the model table's entry of
  // that model; every change of a chip's facility or own model advances the storey's cells'
  // stamp (CellsStamp), a new grid comes through SetGrid, which forgets the table, and the
  // model table is compared by identity. So while the stamp, the grid, its size and the model
  // table are the ones the table was started under, a kept answer is the one the chip would give
  // again; when any of them moved, every answer is forgotten at the next question. The table is
  // small (two bytes a cell), so a walker's question reads a line of it instead of a row, a chip
  // and a model.
  struct BareModels {
    // A cell not yet asked for, and a covered one or none; every other entry is the model id.
    static constexpr int16_t UNKNOWN = INT16_MIN;
    static constexpr int16_t COVERED = INT16_MIN + 1;
    std::vector<int16_t> cells;
    uint64_t stamp = 0;
    const void* grid = nullptr;
    const void* models = nullptr;
    int32_t modelCount = -1;
    int32_t width = -1, height = -1;
  };
  BareModels bareModels_;
};

}  // namespace marrowtide::game::map
