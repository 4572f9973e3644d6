#pragma once

// What the four chip maps have in common: the ship's deck, the storeys of its interior, the world
// map of a country and the home port. Each is an isometric grid of chips; this base converts
// between cells and map pixels, gives objects standing on the map their drawing depth, derives the
// boxes and the camera range from the chips, keeps the list of chips inside the current draw area,
// and finds the routes that walkers, merchants, battle groups and ships follow.
//
// Map pixels: x grows to the right, y downwards, and the origin is the anchor of cell (0, 0). One
// column moves right-down by (STEP_X, STEP_Y), one row left-down by (-STEP_X, STEP_Y). The caller
// adds its own offsets (camera, ship position) when it draws.
//
// The geometry lives in map_base/geometry.cpp, the route search in map_base/routes.cpp.

#include <climits>
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/model/world/map/chip_base.h"
#include "library/core/numbers.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::ext::util {
template <typename T>
class CacheArray;
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::game::map {

class RouteNode;

class MapBase : public Object {
 public:
  using Rect = ChipBase::Rect;
  using RouteMap = Array<Array<Ref<RouteNode>>>;
  // Pixel waypoints, each an int[2]; the search hands back a new list every time.
  using Lines = ext::util::CacheArray<Array<int32_t>>;

  // Map kinds.
  static constexpr int32_t TYPE_DECK = 0;
  static constexpr int32_t TYPE_IN_SHIP = 1;
  static constexpr int32_t TYPE_LAND = 2;
  static constexpr int32_t TYPE_WHARF = 3;

  // The cost of one plain step.
  static constexpr int32_t ONE_STEP_COST = 10;

  // Route types. The search tells apart only the default (both layers must be open), forced
  // (goal neighbours judged on layer 1 too) and any other (layer 1 alone decides).
  static constexpr int32_t C3TYPE_DEFAULT = 1;
  static constexpr int32_t C3TYPE_FORCE = 2;
  static constexpr int32_t C3TYPE_SEA = 4;
  static constexpr int32_t C3TYPE_SKY = 8;
  static constexpr int32_t C3TYPE_ROAD = 16;
  static constexpr int32_t C3TYPE_RAIL = 32;
  static constexpr int32_t C3TYPE_GUEST = 64;

  // What a map's CheckRoute answers about a step.
  static constexpr int32_t ROUTE_CHECK_OK = 0;
  static constexpr int32_t ROUTE_CHECK_CONTINUE = 1;
  static constexpr int32_t ROUTE_CHECK_RETURN = 2;

  // The open list starts with this many places and grows, in the same order, when a search has
  // more nodes waiting.
  static constexpr int32_t ROUTE_QUEUE_SIZE = 256;
  // A map keeps at most this many walks (see RoutesFollowCosts).
  static constexpr size_t KEPT_ROUTES_MAX = 4096;
  // The cost table of such a map: both layers' four costs a cell, and the mark of an empty cell.
  static constexpr int32_t ROUTE_TABLE_STRIDE = ChipBase::NROUTE_END * ChipBase::DIRECTIONS;
  static constexpr int16_t ROUTE_TABLE_ABSENT = INT16_MIN;
  // The draw list starts with this many places and grows by DRAW_CHIPS_STEP.
  static constexpr int32_t DRAW_CHIPS_SIZE = 256;
  static constexpr int32_t DRAW_CHIPS_STEP = 100;

  MapBase(int32_t type, int32_t chipW, int32_t chipH, int32_t stepX, int32_t stepY);

  // ---- the steps of every map ----

  // Recomputes the boxes, the camera range and every chip's neighbour costs; every map runs it
  // when it is made or loaded and whenever its chips change.
  virtual void UpdataMapInfo();
  // One logic tick of the map.
  virtual void Frame() = 0;
  // The chip grid: rows of chips, indexed by row and then column; a cell may hold no chip.
  virtual Array<Array<Ref<ChipBase>>> GetMapChips();
  // The map's say on a step of the route search (ROUTE_CHECK_).
  virtual int32_t CheckRoute(Ptr<ChipBase> chip, int32_t angle) = 0;
  // The draw area with no chip offset and no forcing.
  virtual void SetDrawArea(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t camX,
                           int32_t camY);
  // Recomputes the list of shown chips whose box, moved by the chip offset, touches the area
  // (x + camX, y + camY, w, h); unless forced, nothing happens while the area is the same.
  virtual void SetDrawArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t camX, int32_t camY,
                           int32_t chipOfX, int32_t chipOfY, bool force);
  // The boxes and camera range over the shown chips.
  virtual void UpdateMapChipView();
  // Draws the map's static background into the field offscreen.
  virtual void DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t viewX, int32_t viewY,
                             int32_t viewW, int32_t viewH, int32_t ofX, int32_t ofY) = 0;
  // Registers the chips of the draw list in the depth-sorted renderer.
  virtual void RegistZSort(int32_t ofX, int32_t ofY) = 0;
  // The drawing depth of an object standing at a map position: larger is nearer.
  virtual int32_t GetDepth(float x, float y);
  virtual int32_t GetDepth(int32_t x, int32_t y);

  // The visible field's size in map pixels, which the camera range depends on; the game screen
  // tells it. Until then the base screen layout's field counts.
  static void SetGameViewSize(std::function<GridPoint()> size);
  // The game screen's frame counter, which animates the marks and the sand of the maps; the game
  // screen tells it. Until then it stands at 0.
  static void SetLoopCounter(std::function<int32_t()> counter);
  static int32_t GetLoopCounter();

  // ---- geometry ----

  int32_t GetIsometricX(int32_t xi, int32_t yi) const { return STEP_X * (xi - yi); }
  int32_t GetIsometricY(int32_t xi, int32_t yi) const { return STEP_Y * (xi + yi); }
  static int32_t GetIsometricX(int32_t xi, int32_t yi, int32_t stepX) { return stepX * (xi - yi); }
  static int32_t GetIsometricY(int32_t xi, int32_t yi, int32_t stepY) { return stepY * (xi + yi); }
  GridPoint GetIsometric(int32_t xi, int32_t yi) const;
  static GridPoint GetIsometric(int32_t xi, int32_t yi, int32_t stepX, int32_t stepY);
  // The anchor of cell (xi, yi).
  GridPoint GetCellPos(int32_t xi, int32_t yi) const;
  // The centre of cell (xi, yi), moved by ofsx units along the column direction and ofsy along the
  // row direction, a unit being (2, 1) and (-2, 1) pixels.
  GridPoint GetCellCenter(int32_t xi, int32_t yi, int32_t ofsx = 0, int32_t ofsy = 0) const;
  // The cell under a pixel, not clamped to the grid: callers clamp or test it.
  GridPoint GetCellLocation(int32_t x, int32_t y) const {
    return CellLocation(x, y, STEP_X, STEP_Y);
  }
  // The same on a grid of the given steps; with steps known at compile time, as a storey's are,
  // the divisions become multiplications.
  static constexpr GridPoint CellLocation(int32_t x, int32_t y, int32_t stepX, int32_t stepY) {
    // The offsets of about a hundred cells keep both sums positive for points well outside the
    // grid; the last halving truncates toward zero, so the inner half of the first outside
    // column or row still counts as 0.
    const int32_t u = (x + 99 * stepX + (stepX * y) / stepY) / stepX;
    const int32_t v = (y + 101 * stepY - (stepY * x) / stepX) / stepY;
    return {(u - 100) / 2, (v - 100) / 2};
  }
  // The same after truncating both values toward zero.
  GridPoint GetCellLocation(float x, float y) const {
    return GetCellLocation(FloatToInt(x), FloatToInt(y));
  }
  // The grid's lookups are written here, so that the walkers, which ask for cells many times a
  // tick, and the route search have them inline.
  // 0 <= yi < rows and 0 <= xi < columns.
  bool CheckRange(int32_t xi, int32_t yi) {
    return yi >= 0 && yi < GetHeightNum() && xi >= 0 && xi < GetWidthNum();
  }
  // The chip at column x, row y; null outside the grid or for an empty cell.
  Ptr<ChipBase> GetAryBaseChip(int32_t x, int32_t y) {
    if (y < 0 || y >= GetHeightNum()) return nullptr;
    const Array<Ref<ChipBase>>& row = mapchips_[y];
    if (x < 0 || x >= row.Length()) return nullptr;
    return row[x];
  }
  // The number of columns (the length of row 0) and of rows.
  int32_t GetWidthNum() {
    return mapchips_.IsNull() || mapchips_.Length() == 0 ? 0 : mapchips_[0].Length();
  }
  int32_t GetHeightNum() { return mapchips_.IsNull() ? 0 : mapchips_.Length(); }
  // Forgets the last draw area, so that the next SetDrawArea recomputes.
  void InitDrawArea();
  // With force, every chip counts, not only the shown ones.
  void UpdateMapChipView(bool force);
  // The camera range over the boxes as they stand, which follows the visible field's size too, and
  // a new draw area: the last step of UpdateMapChipView, for a map whose boxes hold.
  void UpdateCameraRange();
  // The box over all chips, shown or not.
  void UpdateMaxMapChipView();

  // ---- routes ----

  // Floods the reachable cells from (xi, yi), or searches toward cell (xi2, yi2) when given;
  // `priorityDir` is a direction preferred for the first step, or -1. With `force`, a goal that
  // cannot be reached is searched once more judged on layer 1 alone. `goal` (an int[2]; the map's
  // own when null) receives the cell where the route ends, or (-1, -1). Returns the map's route
  // nodes, valid until its next search. A cell outside the grid or a closed goal gives no route.
  RouteMap GetRouteMap(int32_t type, int32_t xi, int32_t yi, int32_t priorityDir = -1);
  RouteMap GetRouteMap(int32_t type, int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                       int32_t priorityDir = -1, bool force = false,
                       const Array<int32_t>& goal = nullptr);
  template <std::same_as<bool> B>
  RouteMap GetRouteMap(int32_t type, int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, B force) {
    return GetRouteMap(type, xi1, yi1, xi2, yi2, -1, force);
  }
  // A breadth-first flood from one cell in steps of ONE_STEP_COST, stopping after max - 1 levels
  // (one level for max below 3); into `nodeMap`, or the map's own nodes when null.
  RouteMap GetRouteMapDFS(int32_t xi, int32_t yi, int32_t max = INT_MAX,
                          const RouteMap& nodeMap = nullptr);
  // The route between two pixel positions of `map` as pixel waypoints: the first is dropped when
  // it equals the start, the last is the goal (moved by `offset` toward the cell the route ends
  // on when the goal cell itself cannot be entered); every point but the first is moved by the
  // chip offset.
  static Ref<Lines> MoveStart(Ptr<MapBase> map, int32_t moveType, int32_t startX, int32_t startY,
                              int32_t goalX, int32_t goalY, int32_t dir, int32_t offset,
                              int32_t chipOfX, int32_t chipOfY);
  // The same waypoints into `points`, emptied first, without a list object for each: for a caller
  // that only reads them in turn.
  static void MoveStartPoints(Ptr<MapBase> map, int32_t moveType, int32_t startX, int32_t startY,
                              int32_t goalX, int32_t goalY, int32_t dir, int32_t offset,
                              int32_t chipOfX, int32_t chipOfY, std::vector<GridPoint>& points);
  // Straightens and thins a waypoint list in place along the grid's axes; (x, y) is the walker's
  // current position.
  static void Smooth(Ptr<MapBase> map, Ptr<Lines> lines, float x, float y);

  // ---- map files ----

  // A map model's file: its lines, split at line feeds and not trimmed, and its name.
  struct MapFile {
    Ref<ext::util::StringArrayStream> lines;
    String name;
  };
  // The file of map model `modelID` in the archive of resource record `record` (RSRES_DECK_MAP,
  // RSRES_SHIP_IN_MAP, RSRES_LAND_MAP or RSRES_WHARF_MAP). A model outside the list, a missing
  // file or a damaged record raises the reader's error.
  static MapFile ReadMapFile(int32_t record, int32_t modelID);
  // The names of a "list.inf": each line trimmed, blank lines dropped, so that model numbers
  // follow the named lines.
  static Array<String> MapListNames(const Array<String>& lines);
  // The next line of a map file split at tabs, every value trimmed, so that a file written with
  // CR LF line ends reads as one with LF.
  static Ref<ext::util::StringArrayStream> NextLine(Ptr<ext::util::StringArrayStream> lines);

  // ---- fields ----

  int32_t baseType_;
  // The pixel size of one cell's diamond and the half steps of the projection.
  const int32_t CHIP_W, CHIP_H, STEP_X, STEP_Y;

  // The stamp of the map's cells, for what is kept of them (a walker's glide and floor, a storey's
  // tick cells and bare models): it moves with every change of the facility, the own model or the
  // road access of a storey's cell. It is the map's own count, which only a storey moves, with
  // every change of one of its own cells (ShipInMap::CellsChanged), plus the count of the changes
  // that name no storey (ShipInChip::CellsChanged), which moves every map's. Each only grows (in
  // 64 bits, which never wrap), so the sum does. A storey draws its own counts from one sequence
  // that starts above every other map's stamp: a storey made where a freed map lay starts above
  // every stamp the freed one had, and one map's stamps are never another kind's.
  uint64_t CellsStamp() const { return ownCellsStamp_ + unnamedCellsChanges_; }
  // A change of a storey's cell that names no storey.
  static void UnnamedCellsChanged() { ++unnamedCellsChanges_; }
  // The route search's nodes (rows by columns), its open list, the type of the running search
  // (C3TYPE_DEFAULT between searches) and the goal result when the caller passes none. The search
  // itself works in a flat table of cells (see RouteCell); GetRouteMap copies its outcome into
  // the nodes.
  RouteMap routeMap_;
  // The open list, its entries ordered by estimate and then by `order`: a cell that enters waits
  // behind the cells of its estimate already there, and one whose estimate falls goes ahead of
  // them. A cell that moved up leaves its old entry behind, which is passed over; the size counts
  // the cells waiting. A cell that moved up takes an order below all given before, one that
  // entered an order above them. The entries are kept in one bucket for each estimate (see
  // QueueBucket), linked by `next`, and in a heap ordered the same way once an estimate lies
  // beyond the buckets. `cell` is the cell's place in the table, row by row.
  struct QueueEntry {
    int32_t hcost;
    int32_t order;
    int32_t cell;
    int32_t next;
  };
  std::vector<QueueEntry> routeQueue_;
  // The order of an entry that its cell has left; no entry is given it.
  static constexpr int32_t QUEUE_ENTRY_LEFT = 0;
  int32_t routeQueueSize_ = 0;
  int32_t routeQueueOrder_ = 0;
  int32_t c3Type_ = C3TYPE_DEFAULT;
  Array<int32_t> getRouteMap_tmp{2};
  // The map's cursor in map pixels, kept and saved with the map.
  int32_t curX_ = 0, curY_ = 0;
  // The camera's scroll range over this map.
  int32_t viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  // The box around the shown chips with margins, and the same over all chips.
  int32_t mapBBoxX_ = 0, mapBBoxY_ = 0, mapBBoxW_ = 0, mapBBoxH_ = 0;
  int32_t maxMaxViewX_ = 0, maxMaxViewY_ = 0, maxMaxViewW_ = 0, maxMaxViewH_ = 0;
  // The rectangle covering the anchors of the shown chips; the game screen keeps its cursor in it.
  int32_t bboxX_ = 0, bboxY_ = 0, bboxW_ = 0, bboxH_ = 0;
  // The area of the last SetDrawArea; INT_MAX in all four while there is none.
  int32_t oldViewAreaX_ = INT_MAX, oldViewAreaY_ = INT_MAX, oldViewAreaW_ = INT_MAX,
          oldViewAreaH_ = INT_MAX;
  // The cells (column, row) inside the last draw area, row by row; drawChipCount_ are valid.
  Array<GridPoint> drawChips_{DRAW_CHIPS_SIZE};
  int32_t drawChipCount_ = 0;

 protected:
  // Whether the map's routes follow from its chips' neighbour costs alone: its CheckRoute lets
  // every step through. Such a map keeps the walks it has found between two cells and walks them
  // again, until UpdataMapInfo finds other costs.
  virtual bool RoutesFollowCosts() const { return false; }
  // The visible field's size in map pixels.
  static GridPoint GameView();
  // The cells, rows of columns; every map fills it when it is built or loaded.
  Array<Array<Ref<ChipBase>>> mapchips_;
  // The map's own count of its cells' changes (CellsStamp): 0 but on a storey.
  uint64_t ownCellsStamp_ = 0;
  static inline uint64_t unnamedCellsChanges_ = 1;

 private:
  // A box over the chips (x, y, width, height), with the margins of the camera range.
  struct Box {
    int32_t x, y, w, h;
  };
  Box MapBox(bool all);
  static std::function<GridPoint()>& GameViewSize();
  static std::function<int32_t()>& LoopCounter();
  // The cost table while it holds for the grid, or null.
  const int16_t* RouteCostTable();
  // One cell's state in the search: valid while `stamp` is the stamp of the last search, and read
  // as an unreached cell otherwise, so that a search starts without resetting the cells of the
  // one before. What a route node holds besides follows from it: the predecessor is the cell one
  // step back against `from` (the DIRECT1 direction of the step that reached the cell, -1 for
  // none), and the estimate is the cost plus the estimate from the cell to the goal (0 for the
  // start). Eight bytes, so that a line holds eight cells.
  struct RouteCell {
    int32_t cost;
    uint8_t stamp;
    int8_t flag;
    int8_t from;
    int8_t unused;
  };
  // The cells, row by row over GetWidthNum() columns, and the stamp of the last search.
  std::vector<RouteCell> routeCells_;
  uint8_t routeStamp_ = 0;
  // The order of each cell's last entry in the open list; only a cell the search has given a cost
  // has one.
  std::vector<int32_t> routeOrders_;
  // The start cell of the last search (-1 for none) and its goal, which the estimates follow.
  int32_t routeStart_ = -1;
  int32_t routeGoalX_ = -1, routeGoalY_ = -1;
  // The search of GetRouteMap into the cells, without the nodes. For a walk, only what MoveStart
  // reads of the cells is kept: the open list's orders may be left out (see SearchSteadily).
  void RunRouteSearch(int32_t type, int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                      int32_t priorityDir, bool force, const Array<int32_t>& goal, bool walk);
  // One search from (xi1, yi1) toward (xi2, yi2) over the current route type.
  void SearchRoute(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, int32_t priorityDir,
                   const Array<int32_t>& goal, bool walk);
  // The cells that count as reaching the goal, and what each still costs to the goal itself.
  struct RouteGoals;
  // A walk's search over the packed steps (see SearchSteadily) from (xi1, yi1), the start cell
  // already reached, toward (xi2, yi2): within ever wider bounds while `bounded`, else at once in
  // full. The best end cell and its total go to `best` and `bestTotal`.
  void SearchWalkWithinBounds(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                              int32_t priorityDir, const uint16_t* steps, const RouteGoals& goals,
                              bool bounded, int32_t& best, int64_t& bestTotal);
  // The general search with an open list from the start cell (already reached, cost 0) toward
  // (xi2, yi2), over the packed steps, the route table or the chips, whichever the map holds;
  // false when the map's CheckRoute ends the search without a route.
  bool SearchOpenList(int32_t startCell, int32_t xi2, int32_t yi2, int32_t priorityDir,
                      const uint16_t* steps, const int16_t* table, const RouteGoals& goals,
                      int32_t& best, int64_t& bestTotal);
  // The search's loop over packed steps every one of which costs more than the estimate can fall
  // in a step, from the start cell (already reached, cost 0) toward (xi2, yi2); it leaves the
  // cells as the loop of SearchRoute does, and the best end cell and its total in `best` and
  // `bestTotal`. Returns the estimate at which it took the goal cell it ended at, or -1 when no
  // cell was left to take. A bounded search follows only the cells within `bound`, and leaves the
  // cells as the full search does when it ends at a goal cell taken at `bound` or less.
  template <bool Bounded>
  int64_t SearchSteadily(int32_t startCell, int32_t xi2, int32_t yi2, int32_t priorityDir,
                         const uint16_t* steps, const RouteGoals& goals, int64_t bound,
                         int32_t& best, int64_t& bestTotal);
  // The slacks of a walk's bounds over the least estimate at which it can end (see SearchRoute):
  // nearly every walk on a storey ends within the first, most of the others within the second.
  static constexpr int64_t ROUTE_BOUND_SLACK_FIRST = 200;
  static constexpr int64_t ROUTE_BOUND_SLACK_SECOND = 500;
  // The mark of a cell that SearchSteadily has given a cost but holds back beyond its bound.
  static constexpr int8_t HELD_BACK = 64;
  // The cells sized to the grid, every one unreached.
  void StartRouteCells();
  // The cell at place `cell` for the running search, made valid as an unreached cell first when
  // the search has not reached it yet.
  RouteCell& Reach(int32_t cell) {
    RouteCell& c = routeCells_[static_cast<size_t>(cell)];
    if (c.stamp != routeStamp_) c = {INT_MAX, routeStamp_, 0, -1, 0};
    return c;
  }
  // Whether the last search fixed cell (x, y); false outside the grid.
  bool Fixed(int32_t x, int32_t y);
  // What AppData's GetNearNeighborNode(-1) and GetLowestMapChip find, read from the cells: the
  // cell of the reached neighbour of (x, y) with the lowest total (x, y; or -1), and whether (x, y)
  // holds a chip one of whose open edges leads to a reached cell.
  GridPoint NearReachedNeighbour(int32_t x, int32_t y);
  Ptr<ChipBase> LowestReachedChip(int32_t x, int32_t y);
  // routeMap_ sized to the grid and filled with nodes.
  void PrepareRouteMap();
  // A walk between two cells as MoveStart finds it: the cells from start to goal (`count` of
  // them), whether the goal point moves by (dx, dy) cells times the offset, and whether the search
  // was forced. The cells lie in the kept walks' block, or in the map's scratch list for a walk
  // that is not kept; they hold until the next walk is asked for.
  struct KeptRoute {
    const GridPoint* cells = nullptr;
    size_t count = 0;
    bool shifted = false;
    int32_t dx = 0, dy = 0;
    bool forced = false;
  };
  struct RouteKey {
    int32_t fromX, fromY, toX, toY, moveType, dir;
    bool operator==(const RouteKey&) const = default;
  };
  static uint64_t RouteKeyHash(const RouteKey& k);
  // Searches the walk from `from` to `to`, or finds it among the kept ones.
  KeptRoute FindWalk(int32_t moveType, GridPoint from, GridPoint to, int32_t dir);
  // The kept walks. A walker that starts a walk reads the whole of it at once, and between two
  // walks the other walkers' ticks have long pushed it out of the caches: so each walk is one
  // record of one block, its key, shift and flags in KEPT_WALK_HEAD places followed by its cells,
  // and finding it reads the key and its first cells together. A table of KEPT_WALK_SLOTS places,
  // probed in turn from the key's hash, holds each record's start (plus 1; 0 for an empty place)
  // beside the hash's high half, so that a place of another key is mostly passed over without
  // its record. The table is made at the first walk kept and is never more than half full; it is
  // emptied as a whole when it holds KEPT_ROUTES_MAX walks, as the kept walks always were.
  static constexpr size_t KEPT_WALK_HEAD = 5;
  static constexpr size_t KEPT_WALK_SLOTS = 2 * KEPT_ROUTES_MAX;
  static_assert((KEPT_WALK_SLOTS & (KEPT_WALK_SLOTS - 1)) == 0);
  std::vector<GridPoint> keptWalks_;
  std::vector<uint64_t> keptWalkSlots_;
  size_t keptWalkCount_ = 0;
  // The walk that is not kept, and the cells of the one being found.
  std::vector<GridPoint> walkScratch_;
  // Forgets every kept walk.
  void ForgetWalks();
  // The neighbour costs the kept walks were found over (see UpdataMapInfo), which the search
  // reads in place of the chips while they belong to the grid, and that grid.
  std::vector<int16_t> keptRouteCosts_;
  const void* keptRouteChips_ = nullptr;
  // The cost table as the search reads it: one word a cell, four bits a direction (DIRECT1
  // order, lowest first), 0 where the step is closed, else the place of its cost in
  // routeStepCosts_. The first list is for the default route type (both layers open), the second
  // for every other (layer 1 alone). Both are empty while the table holds more than
  // ROUTE_STEP_KINDS kinds of step cost; the search then reads the table itself.
  static constexpr int32_t ROUTE_STEP_KINDS = 15;
  std::vector<uint16_t> routeSteps_[2];
  int32_t routeStepCosts_[ROUTE_STEP_KINDS + 1] = {};
  // The cheapest and the dearest of the packed kinds, and a bound on any cost that a search over
  // them reaches (every cell taken once, each step at its dearest with a turn).
  int32_t routeStepMin_ = 0;
  int32_t routeStepMax_ = 0;
  int64_t routeCostBound_ = 0;
  // Packs the cost table into routeSteps_.
  void PackRouteSteps();
  // Whether the last GetRouteMap searched a second time, forced.
  bool lastRouteForced_ = false;
  // The open list: the cell that comes next, taken off, and the two ways a cell enters its place.
  int32_t QueuePop();
  void QueueMoveUp(int32_t cell, int32_t hcost);
  void QueueInsert(int32_t cell, int32_t hcost);
  // The entries of one estimate in their order, linked by `next` from `first` to `last` (-1 for
  // none): one that moved up goes in front of all, one that entered behind all.
  struct QueueBucket {
    int32_t first = -1;
    int32_t last = -1;
  };
  // A search keeps to the buckets while every estimate stays below this many.
  static constexpr int32_t QUEUE_BUCKETS_MAX = 1 << 16;
  // The buckets by estimate; the lowest that may hold an entry and the highest filled since the
  // search began; whether the search has moved its entries to the heap, and that heap.
  std::vector<QueueBucket> routeBuckets_;
  int32_t routeBucketLow_ = 0;
  int32_t routeBucketHigh_ = -1;
  bool routeQueueHeaped_ = false;
  std::vector<QueueEntry> routeHeap_;
  // Empties the open list for a new search.
  void QueueClear();
  // SearchSteadily's open list: a ring of buckets, one for each estimate, over every estimate
  // that can wait at once. Each bucket is a list of entries (the cell and the next entry, -1 at
  // the end) whose head is the entry of the bucket's own number; the entries filed follow the
  // heads in the order they are filed. The tail of each bucket is its last entry, the head while
  // the bucket is empty.
  struct RingEntry {
    int32_t cell;
    int32_t next;
  };
  std::vector<RingEntry> routeRingEntries_;
  std::vector<int32_t> routeRingTails_;
  // The filled buckets, a bit each, RING_WORD to a word; empty between searches.
  static constexpr int32_t RING_WORD = 64;
  std::vector<uint64_t> routeRingBits_;
  // Files entry `entry` by its estimate, in front of its bucket or behind it.
  void QueuePut(int32_t entry, bool ahead);
  // QueuePut for an estimate beyond the buckets there are: grows them, or moves the open list to
  // the heap; and the filing of an entry into a bucket that exists.
  void QueuePutBeyond(int32_t entry, bool ahead);
  void QueueLink(int32_t entry, bool ahead);
};

}  // namespace marrowtide::game::map
