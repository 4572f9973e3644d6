// The route search of the chip maps: a best-first search over the chips' neighbour costs with a
// strongly weighted distance estimate, a surcharge for every turn, an optional preferred first
// step, and a goal that may be a closed cell reached from one of its neighbours; the breadth-first
// flood; and the pixel waypoints of a walk.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/route_node.h"
#include "game/state/app_data.h"
#include "library/core/scope_guard.h"

namespace marrowtide::game::map {

using main::AppData;

namespace {

// The estimate counts three plain steps per cell of distance to the goal.
constexpr int32_t ESTIMATE_WEIGHT = 3;
// A step in another direction than the last costs this much more.
constexpr int32_t TURN_COST = 1;

// The estimate from cell (x, y) to the goal (gx, gy): 0 without a goal.
int32_t Estimate(int32_t x, int32_t y, int32_t gx, int32_t gy) {
  return gx == -1
             ? 0
             : ESTIMATE_WEIGHT * MapBase::ONE_STEP_COST * (std::abs(x - gx) + std::abs(y - gy));
}

}  // namespace

void MapBase::PrepareRouteMap() {
  const int32_t h = GetHeightNum();
  const int32_t w = GetWidthNum();
  if (routeMap_.IsNull() || routeMap_.Length() != h || (h > 0 && routeMap_[0].Length() != w)) {
    routeMap_ = RouteMap(h);
    for (int32_t y = 0; y < h; ++y) routeMap_[y] = Array<Ref<RouteNode>>(w);
  }
  if (h > 0 && w > 0 && !routeMap_[0][0]) {
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) routeMap_[y][x] = New<RouteNode>(x, y);
    }
  }
}

void MapBase::StartRouteCells() {
  const size_t cells = static_cast<size_t>(GetHeightNum()) * static_cast<size_t>(GetWidthNum());
  if (routeCells_.size() != cells) {
    routeCells_.assign(cells, RouteCell{INT_MAX, 0, 0, -1, 0});
    routeOrders_.assign(cells, 0);
    routeStamp_ = 0;
  }
  // Every cell reads as unreached under a stamp that none of them holds; once the stamps have
  // gone round, the cells are cleared for real.
  if (++routeStamp_ == 0) {
    for (RouteCell& c : routeCells_) c.stamp = 0;
    routeStamp_ = 1;
  }
}

bool MapBase::Fixed(int32_t x, int32_t y) {
  if (!CheckRange(x, y) || routeCells_.empty()) return false;
  const RouteCell& c = routeCells_[static_cast<size_t>(y) * static_cast<size_t>(GetWidthNum()) +
                                   static_cast<size_t>(x)];
  return c.stamp == routeStamp_ && (c.flag & RouteNode::FLAG_FIX) != 0;
}

GridPoint MapBase::NearReachedNeighbour(int32_t x, int32_t y) {
  Ptr<ChipBase> chip = GetAryBaseChip(x, y);
  if (chip == nullptr) return {-1, -1};
  const int32_t width = GetWidthNum();
  for (int32_t layer = 0; layer < 2; ++layer) {
    GridPoint best{-1, -1};
    int64_t bestTotal = 0;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t c = chip->neighborRouteCost_[layer][d];
      const int32_t nx = x + AppData::DIRECT1[d][0];
      const int32_t ny = y + AppData::DIRECT1[d][1];
      if (c < 0 || !CheckRange(nx, ny) || !Fixed(nx, ny)) continue;
      const RouteCell& cell = routeCells_[static_cast<size_t>(ny) * static_cast<size_t>(width) +
                                          static_cast<size_t>(nx)];
      const int64_t total = std::min<int64_t>(int64_t{c} + cell.cost, INT_MAX);
      if (best.x == -1 || total < bestTotal) {
        best = {nx, ny};
        bestTotal = total;
      }
    }
    if (best.x != -1) return best;
  }
  return {-1, -1};
}

Ptr<ChipBase> MapBase::LowestReachedChip(int32_t x, int32_t y) {
  Ptr<ChipBase> chip = GetAryBaseChip(x, y);
  if (chip == nullptr) return nullptr;
  for (int32_t layer = 0; layer < 2; ++layer) {
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t nx = x + AppData::DIRECT1[d][0];
      const int32_t ny = y + AppData::DIRECT1[d][1];
      if (chip->neighborRouteCost_[layer][d] < 0 || !CheckRange(nx, ny)) continue;
      if (Fixed(nx, ny)) return chip;
    }
  }
  return nullptr;
}

MapBase::RouteMap MapBase::GetRouteMap(int32_t type, int32_t xi, int32_t yi, int32_t priorityDir) {
  return GetRouteMap(type, xi, yi, -1, -1, priorityDir, false, nullptr);
}

MapBase::RouteMap MapBase::GetRouteMap(int32_t type, int32_t xi1, int32_t yi1, int32_t xi2,
                                       int32_t yi2, int32_t priorityDir, bool force,
                                       const Array<int32_t>& goal) {
  RunRouteSearch(type, xi1, yi1, xi2, yi2, priorityDir, force,
                 goal.IsNull() ? getRouteMap_tmp : goal, false);
  // The nodes take the cells' state: a cell the search did not reach is an unreached node.
  PrepareRouteMap();
  const int32_t width = GetWidthNum();
  for (int32_t y = 0; y < routeMap_.Length(); ++y) {
    for (int32_t x = 0; x < routeMap_[y].Length(); ++x) {
      Ptr<RouteNode> node = routeMap_[y][x];
      const size_t at =
          static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const RouteCell& c = routeCells_[at];
      if (c.stamp != routeStamp_) {
        node->cost_ = node->hcost_ = INT_MAX;
        node->fromX_ = -1;
        node->flag_ = 0;
        continue;
      }
      // A cell that was given a cost waited in the open list.
      const bool costed = c.cost != INT_MAX;
      node->cost_ = c.cost;
      node->hcost_ = !costed ? INT_MAX
                     : static_cast<int32_t>(at) == routeStart_
                         ? 0
                         : c.cost + Estimate(x, y, routeGoalX_, routeGoalY_);
      node->fromX_ = static_cast<int8_t>(c.from == -1 ? -1 : x - AppData::DIRECT1[c.from][0]);
      if (c.from != -1) node->fromY_ = static_cast<int8_t>(y - AppData::DIRECT1[c.from][1]);
      node->flag_ = c.flag;
      node->queueOrder_ = costed ? routeOrders_[at] : 0;
    }
  }
  return routeMap_;
}

void MapBase::RunRouteSearch(int32_t type, int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                             int32_t priorityDir, bool force, const Array<int32_t>& goal,
                             bool walk) {
  c3Type_ = type;
  ScopeGuard restore([this] { c3Type_ = C3TYPE_DEFAULT; });
  SearchRoute(xi1, yi1, xi2, yi2, priorityDir, goal, walk);
  lastRouteForced_ = xi2 != -1 && yi2 != -1 && force && goal[0] == -1;
  if (lastRouteForced_) {
    c3Type_ = C3TYPE_FORCE;
    ext::util::Lib::Log(String(u"----------- 強制移動 -----------"));
    SearchRoute(xi1, yi1, xi2, yi2, priorityDir, goal, walk);
  }
}

void MapBase::PackRouteSteps() {
  routeSteps_[0].clear();
  routeSteps_[1].clear();
  routeStepMin_ = routeStepMax_ = 0;
  routeCostBound_ = 0;
  // The table holds the cells' costs and then the rows' lengths, which are no costs.
  if (RouteCostTable() == nullptr) return;
  const size_t cells = static_cast<size_t>(GetWidthNum()) * static_cast<size_t>(GetHeightNum());
  if (cells == 0) return;
  int32_t kinds = 0;
  // The place of a step cost among the kinds, taken in when new; 0 once there are too many.
  auto kind = [&](int32_t cost) -> uint16_t {
    for (int32_t i = 1; i <= kinds; ++i) {
      if (routeStepCosts_[i] == cost) return static_cast<uint16_t>(i);
    }
    if (kinds == ROUTE_STEP_KINDS) return 0;
    routeStepCosts_[++kinds] = cost;
    return static_cast<uint16_t>(kinds);
  };
  std::vector<uint16_t> both(cells), weighed(cells);
  const int32_t width = GetWidthNum();
  for (size_t i = 0; i < cells; ++i) {
    const int16_t* costs = keptRouteCosts_.data() + i * ROUTE_TABLE_STRIDE;
    if (costs[0] == ROUTE_TABLE_ABSENT) continue;
    const int16_t* walkable = costs + ChipBase::NROUTE_DFS * ChipBase::DIRECTIONS;
    const int16_t* cost = costs + ChipBase::NROUTE_DIJKSTRA * ChipBase::DIRECTIONS;
    const int32_t x = static_cast<int32_t>(i % static_cast<size_t>(width));
    const int32_t y = static_cast<int32_t>(i / static_cast<size_t>(width));
    for (int32_t d = 0; d < ChipBase::DIRECTIONS; ++d) {
      if (cost[d] < 0) continue;
      // A step that an edge of the grid left open is never followed (see SearchRoute): the
      // packed steps leave it closed.
      if (!CheckRange(x + AppData::DIRECT1[d][0], y + AppData::DIRECT1[d][1])) continue;
      const uint16_t k = kind(cost[d]);
      if (k == 0) return;
      weighed[i] = static_cast<uint16_t>(weighed[i] | k << (4 * d));
      if (walkable[d] >= 0) both[i] = static_cast<uint16_t>(both[i] | k << (4 * d));
    }
  }
  routeSteps_[0] = std::move(both);
  routeSteps_[1] = std::move(weighed);
  routeStepMin_ = INT_MAX;
  routeStepMax_ = 0;
  for (int32_t i = 1; i <= kinds; ++i) {
    routeStepMin_ = std::min(routeStepMin_, routeStepCosts_[i]);
    routeStepMax_ = std::max(routeStepMax_, routeStepCosts_[i]);
  }
  routeCostBound_ = static_cast<int64_t>(cells) * (int64_t{routeStepMax_} + TURN_COST);
}

struct MapBase::RouteGoals {
  // The goal cell first, then the neighbours from which the goal chip lets it be reached.
  int32_t count = 0;
  int32_t cell[1 + ChipBase::DIRECTIONS] = {};
  int64_t finishing[1 + ChipBase::DIRECTIONS] = {};
  // What goal-flagged cell `at` still costs to the goal.
  int64_t Finishing(int32_t at) const {
    for (int32_t i = 0; i < count; ++i) {
      if (cell[i] == at) return finishing[i];
    }
    return 0;
  }
  // Whether every goal cell finishes a route at no further cost.
  bool FinishFree() const {
    for (int32_t i = 0; i < count; ++i) {
      if (finishing[i] != 0) return false;
    }
    return true;
  }
  // Marks the goal (gx, gy) of `map` and the neighbours from which its chip lets it be reached
  // over `layer`; false when the goal has no chip, which leaves no goal cell. Such a neighbour
  // still costs the goal chip's step toward it less the offset when the walkable layer closes
  // that step, else nothing.
  __attribute__((always_inline)) bool Mark(MapBase& map, int32_t gx, int32_t gy, int32_t layer) {
    Ptr<ChipBase> goalChip = gx != -1 ? map.GetAryBaseChip(gx, gy) : nullptr;
    if (!goalChip) return false;
    const int32_t width = map.GetWidthNum();
    map.Reach(gy * width + gx).flag |= RouteNode::FLAG_GOAL;
    cell[count++] = gy * width + gx;
    const auto& costs = goalChip->neighborRouteCost_;
    bool any = false;
    int64_t offset = INT_MAX;
    int32_t sides[ChipBase::DIRECTIONS] = {};
    for (const int32_t d : {0, 3, 1, 2}) {
      const int32_t nx = gx + AppData::DIRECT1[d][0];
      const int32_t ny = gy + AppData::DIRECT1[d][1];
      if (!map.CheckRange(nx, ny) || costs[layer][d] < 0) continue;
      map.Reach(ny * width + nx).flag |= RouteNode::FLAG_GOAL;
      sides[count - 1] = d;
      cell[count++] = ny * width + nx;
      const int64_t candidate = costs[ChipBase::NROUTE_DFS][d] < 0 ? costs[layer][d] : 0;
      offset = any ? std::min(offset, candidate) : candidate;
      any = true;
    }
    for (int32_t i = 1; i < count; ++i) {
      const int32_t d = sides[i - 1];
      finishing[i] = costs[ChipBase::NROUTE_DFS][d] < 0 ? costs[layer][d] - offset : 0;
    }
    return true;
  }
  // The best end as a search starts: the start cell itself when it is a goal cell, else none.
  void StartAt(const RouteCell& first, int32_t startCell, int32_t& best, int64_t& bestTotal) const {
    best = -1;
    bestTotal = INT_MAX;
    if ((first.flag & RouteNode::FLAG_GOAL) != 0) {
      best = startCell;
      bestTotal = Finishing(startCell);
    }
  }
};

void MapBase::SearchRoute(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, int32_t priorityDir,
                          const Array<int32_t>& goal, bool walk) {
  const int32_t layer = c3Type_ == C3TYPE_FORCE ? ChipBase::NROUTE_DIJKSTRA : ChipBase::NROUTE_DFS;
  StartRouteCells();
  routeStart_ = -1;
  routeGoalX_ = xi2;
  routeGoalY_ = yi2;
  goal[0] = goal[1] = -1;
  // A start or a goal outside the grid gives no route.
  if (!CheckRange(xi1, yi1) || (xi2 != -1 && !CheckRange(xi2, yi2))) return;
  const int32_t width = GetWidthNum();
  const int32_t height = GetHeightNum();
  RouteGoals goals;
  const bool goalHasChip = goals.Mark(*this, xi2, yi2, layer);
  const int32_t startCell = yi1 * width + xi1;
  Reach(startCell).cost = 0;
  routeStart_ = startCell;
  int32_t best = -1;
  int64_t bestTotal = INT_MAX;
  goals.StartAt(routeCells_[static_cast<size_t>(startCell)], startCell, best, bestTotal);
  const int16_t* table = RouteCostTable();
  // The packed steps where they hold for the table; an empty cell has every step closed.
  const uint16_t* steps = nullptr;
  if (table != nullptr && !routeSteps_[0].empty()) {
    steps = routeSteps_[c3Type_ == C3TYPE_DEFAULT ? 0 : 1].data();
  }
  // The estimate's weight for one cell of distance to the goal, 0 without a goal (see Estimate).
  const int32_t weight = xi2 == -1 ? 0 : ESTIMATE_WEIGHT * ONE_STEP_COST;
  // A walk over packed steps that all cost more than the estimate falls in a step runs the loop
  // that this allows (see SearchSteadily); its costs stay well inside an int.
  if (walk && steps != nullptr && routeStepMin_ > weight &&
      routeCostBound_ + int64_t{weight} * (width + height) < INT_MAX / 2) {
    SearchWalkWithinBounds(xi1, yi1, xi2, yi2, priorityDir, steps, goals,
                           goalHasChip && goals.FinishFree(), best, bestTotal);
  } else if (!SearchOpenList(startCell, xi2, yi2, priorityDir, steps, table, goals, best,
                             bestTotal)) {
    goal[0] = goal[1] = -1;
    return;
  }
  if (best != -1) {
    routeCells_[static_cast<size_t>(best)].flag |= RouteNode::FLAG_LAST_GOAL;
    goal[0] = best % width;
    goal[1] = best / width;
  }
}

// The search's steps are taken inline, as one function: each walk's search is one call.
__attribute__((always_inline)) inline void MapBase::SearchWalkWithinBounds(
    int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, int32_t priorityDir, const uint16_t* steps,
    const RouteGoals& goals, bool bounded, int32_t& best, int64_t& bestTotal) {
  // A walk whose every goal cell finishes it at no further cost ends at the first goal cell
  // taken. It is searched within a bound (see SearchSteadily), from the least estimate at which
  // a goal cell can be taken (a neighbour of the goal, a cheapest step a cell away from the
  // start) and a slack. A search that does not end at a goal cell taken within its bound is
  // forgotten and made again with the next slack; the last has no bound.
  const int32_t startCell = yi1 * GetWidthNum() + xi1;
  const int32_t weight = xi2 == -1 ? 0 : ESTIMATE_WEIGHT * ONE_STEP_COST;
  const int64_t least =
      int64_t{routeStepMin_} * std::max(std::abs(xi1 - xi2) + std::abs(yi1 - yi2) - 1, 0) + weight;
  const int64_t slack[] = {ROUTE_BOUND_SLACK_FIRST, ROUTE_BOUND_SLACK_SECOND, INT64_MAX};
  for (size_t i = 0; i < std::size(slack); ++i) {
    // A bound that no cost reaches is none: its search runs unbounded, which ends alike.
    const int64_t bound = !bounded || slack[i] == INT64_MAX || least + slack[i] >= INT_MAX / 2
                              ? INT64_MAX
                              : least + slack[i];
    if (i > 0) {
      StartRouteCells();
      for (int32_t k = 0; k < goals.count; ++k) Reach(goals.cell[k]).flag |= RouteNode::FLAG_GOAL;
      Reach(startCell).cost = 0;
      goals.StartAt(routeCells_[static_cast<size_t>(startCell)], startCell, best, bestTotal);
    }
    const int64_t ended = bound == INT64_MAX
                              ? SearchSteadily<false>(startCell, xi2, yi2, priorityDir, steps,
                                                      goals, bound, best, bestTotal)
                              : SearchSteadily<true>(startCell, xi2, yi2, priorityDir, steps, goals,
                                                     bound, best, bestTotal);
    if (bound == INT64_MAX || (ended >= 0 && ended <= bound)) return;
  }
}

__attribute__((always_inline)) inline bool MapBase::SearchOpenList(
    int32_t startCell, int32_t xi2, int32_t yi2, int32_t priorityDir, const uint16_t* steps,
    const int16_t* table, const RouteGoals& goals, int32_t& best, int64_t& bestTotal) {
  const int32_t width = GetWidthNum();
  const int32_t height = GetHeightNum();
  const int32_t weight = xi2 == -1 ? 0 : ESTIMATE_WEIGHT * ONE_STEP_COST;
  QueueClear();
  QueueInsert(startCell, 0);
  bool goalTaken = false;
  // A cell's row as a multiplication: exact for every place below 2^32 / width, far beyond the
  // largest grid.
  const uint64_t rowScale = (uint64_t{1} << 32) / static_cast<uint64_t>(width) + 1;
  while (routeQueueSize_ > 0) {
    const int32_t taken = QueuePop();
    RouteCell& n = routeCells_[static_cast<size_t>(taken)];
    n.flag = static_cast<int8_t>((n.flag | RouteNode::FLAG_FIX) & ~RouteNode::FLAG_QUEUE);
    if (n.cost == INT_MAX) break;
    if ((n.flag & RouteNode::FLAG_GOAL) != 0) goalTaken = true;
    if (n.cost >= bestTotal && goalTaken) break;
    const int32_t y = static_cast<int32_t>((static_cast<uint64_t>(taken) * rowScale) >> 32);
    const int32_t x = taken - y * width;
    // The cell's costs, from the table where it holds (a map whose every step its CheckRoute
    // lets through), packed or as it stands, else from its chip.
    Ptr<ChipBase> chip = nullptr;
    const int16_t* costs = nullptr;
    uint32_t open = 0;
    if (steps != nullptr) {
      open = steps[taken];
      if (open == 0) continue;
    } else if (table != nullptr) {
      costs = table + static_cast<size_t>(taken) * ROUTE_TABLE_STRIDE;
      if (costs[0] == ROUTE_TABLE_ABSENT) continue;
    } else {
      chip = GetAryBaseChip(x, y);
      if (chip == nullptr) continue;
      costs = &chip->neighborRouteCost_[0][0];
    }
    const int32_t reached = n.from;
    const int32_t fromCost = n.cost;
    // The direction against which a step counts as a turn: the step that reached the cell, or
    // at the start the preferred one (-1: no step turns).
    const int32_t straight = reached == -1 ? priorityDir : reached;
    // The directions whose step turns, a bit each.
    const uint32_t turning = straight == -1 ? 0U : 15U & ~(1U << straight);
    // The cell's distances to the goal along each axis, of which a step changes one.
    const int32_t awayX = std::abs(x - xi2);
    const int32_t awayY = std::abs(y - yi2);
    // Offers the neighbour in direction d the cost of one step of s from the cell.
    auto relax = [&](const int32_t d, const int32_t s) __attribute__((always_inline)) {
      const int32_t dx = AppData::DIRECT1[d][0];
      const int32_t dy = AppData::DIRECT1[d][1];
      const int32_t nx = x + dx;
      const int32_t ny = y + dy;
      // A chip that leaves an edge toward the outside open is not followed off the grid; the
      // step leaves it only along the axis it moves on.
      if (dx != 0 && static_cast<uint32_t>(nx) >= static_cast<uint32_t>(width)) return;
      if (dy != 0 && static_cast<uint32_t>(ny) >= static_cast<uint32_t>(height)) return;
      const int32_t step = s + static_cast<int32_t>((turning >> d) & 1U) * TURN_COST;
      const int32_t next = taken + dx + dy * width;
      RouteCell& m = routeCells_[static_cast<size_t>(next)];
      const int64_t cost = int64_t{fromCost} + step;
      // Estimate(nx, ny, xi2, yi2), from the distances of the cell.
      const int32_t estimate =
          weight * (dx != 0 ? std::abs(nx - xi2) + awayY : awayX + std::abs(ny - yi2));
      // A cell's estimate is its cost plus the estimate from it, the start's 0: a cell is taken
      // up again at an estimate no higher than it has. A cell the search has not reached yet
      // (see Reach) is always taken up, and is made a reached one as it is.
      const bool reachedBefore = m.stamp == routeStamp_;
      if (next == startCell ? cost + estimate > 0 : reachedBefore && m.cost < cost) return;
      m.stamp = routeStamp_;
      m.flag = reachedBefore ? m.flag : int8_t{0};
      m.from = static_cast<int8_t>(d);
      m.cost = static_cast<int32_t>(cost);
      const int32_t hcost = static_cast<int32_t>(cost + estimate);
      if ((m.flag & RouteNode::FLAG_GOAL) != 0) {
        const int64_t total = m.cost + goals.Finishing(next);
        if (total < bestTotal) {
          best = next;
          bestTotal = total;
        }
      }
      if ((m.flag & RouteNode::FLAG_QUEUE) != 0) {
        QueueMoveUp(next, hcost);
      } else {
        QueueInsert(next, hcost);
        m.flag |= RouteNode::FLAG_QUEUE;
      }
      // A cell that waits is often taken soon after: its costs, and the cells above and below
      // it, which the cells beside it do not bring along, are fetched ahead.
      if (steps != nullptr) {
        __builtin_prefetch(steps + next);
      } else if (table != nullptr) {
        __builtin_prefetch(table + static_cast<size_t>(next) * ROUTE_TABLE_STRIDE);
      }
      if (table != nullptr) {
        if (ny > 0) __builtin_prefetch(&routeCells_[static_cast<size_t>(next - width)]);
        if (ny + 1 < height) __builtin_prefetch(&routeCells_[static_cast<size_t>(next + width)]);
      }
    };
    if (steps != nullptr) {
      // The packed steps: the four directions in the order of DIRECT3_DIR, each written out so
      // that its offsets are constants.
      auto packed = [&](const int32_t d) __attribute__((always_inline)) {
        const uint32_t kind = (open >> (4 * d)) & 15U;
        if (kind != 0) relax(d, routeStepCosts_[kind]);
      };
      static_assert(AppData::DIRECT3_DIR[0] == 2 && AppData::DIRECT3_DIR[1] == 0 &&
                    AppData::DIRECT3_DIR[2] == 1 && AppData::DIRECT3_DIR[3] == 3);
      packed(2);
      packed(0);
      packed(1);
      packed(3);
      continue;
    }
    const int16_t* walkable = costs + ChipBase::NROUTE_DFS * ChipBase::DIRECTIONS;
    const int16_t* weighed = costs + ChipBase::NROUTE_DIJKSTRA * ChipBase::DIRECTIONS;
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t d = AppData::DIRECT3_DIR[k];
      if (c3Type_ == C3TYPE_DEFAULT && walkable[d] < 0) continue;
      const int32_t s = weighed[d];
      if (s < 0) continue;
      if (chip != nullptr) {
        const int32_t check = CheckRoute(chip, d);
        if (check == ROUTE_CHECK_CONTINUE) continue;
        // The map's own check ends the search without a route.
        if (check == ROUTE_CHECK_RETURN) return false;
      }
      relax(d, s);
    }
  }
  return true;
}

// Every step of the packed steps costs more than the weight w of the estimate, which a step
// changes by w at most. So a cell filed from the taken one waits at an estimate above the taken
// one's and at most the dearest step, a turn and w above it; the estimates taken never fall. A
// cell once taken keeps its cost and its predecessor: an offer made later comes from a cell taken
// at an estimate no lower, from which the step costs more than w while the estimate falls by w at
// most, so the offer is dearer than the cost the cell has. This makes the general loop's
// bookkeeping needless here, and the loop below takes the same cells in the same order and makes
// the same offers with less:
// - the estimates that wait at once span less than the ring, so that a bucket of the ring holds
//   one estimate only, and the bucket taken from tells the taken cell's estimate, from which the
//   neighbours' follow by w up or down;
// - an entry that its cell left when it moved up comes after the entry it moved to, so that it is
//   the one that is taken first, and the old entry is passed over because its cell is taken;
//   nothing needs the entries' orders;
// - an offer to the start is dearer than its 0, which is what the general rule for the start
//   says; and no offer leaves the grid, whose edges the packed steps close.
//
// The bound B of a bounded search leaves out the cells that cannot decide where the search ends.
// Let e(v) be the estimate at which cell v is taken, d(v) its distance in cells to the goal, and
// s the cheapest step less w, the least by which an offer raises an estimate. A cell that takes
// an offer of cell u (now or to be moved up later by an offer of a cell taken after u) is taken at
// e(u) + s or more, and lies at d(u) - 1 or more. So the cells beyond B, those with
// e(v) + s * (d(v) - 1) > B, give costs only to cells beyond B: a cell within B has the same cost,
// predecessor and offers, and is filed at the same places among the cells within B, with or
// without the cells beyond. Nor does leaving them out bring a cell beyond B within it, as the
// first to come within would owe its cost to a cell within B, whose offers are those of the full
// search. The bounded search therefore holds back every cell that an offer leaves beyond B: it
// is given its cost but not filed, and is filed in front of its bucket, where the full search
// moves it up to, once an offer brings it within. It takes the cells within B in the order of the
// full search, and only those. Every goal cell but the goal is one of its neighbours, taken within
// B only at B or less; so when the bounded search ends at a goal cell taken at B or less, the full
// search ends at that cell too, after the same cells, and with the same best goal cell (one
// beyond B costs more than the one it ends at). Any other end tells that B was too low.
template <bool Bounded>
int64_t MapBase::SearchSteadily(int32_t startCell, int32_t xi2, int32_t yi2, int32_t priorityDir,
                                const uint16_t* steps, const RouteGoals& goals, int64_t bound,
                                int32_t& best, int64_t& bestTotal) {
  // The best end cell and its total are kept in locals while the loop runs: the cells' byte-wide
  // fields may alias anything, so every store to them would otherwise read the caller's variables
  // again.
  int32_t end = best;
  int64_t endTotal = bestTotal;
  const auto found = [&](int64_t ended) {
    best = end;
    bestTotal = endTotal;
    return ended;
  };
  const int32_t width = GetWidthNum();
  const int32_t weight = xi2 == -1 ? 0 : ESTIMATE_WEIGHT * ONE_STEP_COST;
  const size_t cellCount = routeCells_.size();
  RouteCell* const cells = routeCells_.data();
  const uint8_t stamp = routeStamp_;
  int32_t stepCosts[ROUTE_STEP_KINDS + 1];
  std::copy(std::begin(routeStepCosts_), std::end(routeStepCosts_), std::begin(stepCosts));

  // The ring: every estimate waiting lies between the one taken last and that plus the span.
  // Bucket h is a list whose head is entry h, so that filing and taking need not tell an empty
  // bucket from another; its tail is the last entry, the head itself while it is empty. A bit a
  // bucket tells the filled ones, so that taking passes over the empty ones a word at a time. The
  // ring is left empty for the next search: only the buckets that this one left filled are
  // emptied when it starts.
  const int32_t span = routeStepMax_ + TURN_COST + weight;
  int32_t ringSize = RING_WORD;
  while (ringSize <= span) ringSize *= 2;
  const int32_t mask = ringSize - 1;
  // Each cell taken files at most four entries, behind the heads.
  const size_t most = static_cast<size_t>(ringSize) + 4 * cellCount + 1;
  if (routeRingEntries_.size() < most) routeRingEntries_.resize(most);
  RingEntry* const entries = routeRingEntries_.data();
  if (routeRingTails_.size() != static_cast<size_t>(ringSize)) {
    routeRingTails_.resize(static_cast<size_t>(ringSize));
    routeRingBits_.assign(static_cast<size_t>(ringSize / RING_WORD), ~uint64_t{0});
  }
  int32_t* const tails = routeRingTails_.data();
  uint64_t* const bits = routeRingBits_.data();
  for (int32_t w = 0; w < ringSize / RING_WORD; ++w) {
    for (uint64_t left = bits[w]; left != 0; left &= left - 1) {
      const int32_t h = w * RING_WORD + __builtin_ctzll(left);
      entries[h] = {-1, -1};
      tails[h] = h;
    }
    bits[w] = 0;
  }
  int32_t filed = ringSize;
  auto file = [&](int32_t cell, int32_t hcost, bool ahead) __attribute__((always_inline)) {
    const int32_t h = hcost & mask;
    const int32_t entry = filed++;
    if (ahead) {
      entries[entry] = {cell, entries[h].next};
      entries[h].next = entry;
      tails[h] = tails[h] == h ? entry : tails[h];
    } else {
      entries[entry] = {cell, -1};
      entries[tails[h]].next = entry;
      tails[h] = entry;
    }
    bits[h / RING_WORD] |= uint64_t{1} << (h % RING_WORD);
  };

  const int32_t startY = startCell / width;
  // The estimate of the bucket taken from, the start's being the estimate from it.
  int32_t low = Estimate(startCell - startY * width, startY, xi2, yi2);
  file(startCell, low, false);
  int32_t waiting = 1;
  bool goalTaken = false;
  const uint64_t rowScale = (uint64_t{1} << 32) / static_cast<uint64_t>(width) + 1;
  // The least by which an offer raises the estimate, and the bound, which SearchRoute keeps below
  // INT_MAX / 2 for a bounded search, so that the caps below stay well inside an int.
  const int32_t spread = routeStepMin_ - weight;
  const int32_t top = Bounded ? static_cast<int32_t>(bound) : 0;
  const int32_t lastCell = static_cast<int32_t>(cellCount) - 1;
  // By the DIRECT1 direction of the step that reached a cell (-1 for none, at place 0): the bits
  // of the step back in the packed steps, and the directions whose step turns (none from the
  // start without a preferred direction).
  uint32_t backOf[1 + ChipBase::DIRECTIONS] = {0U};
  uint32_t turningOf[1 + ChipBase::DIRECTIONS] = {0U};
  for (int32_t d = 0; d < ChipBase::DIRECTIONS; ++d) {
    backOf[d + 1] = 15U << (4 * ((d + 2) & 3));
    turningOf[d + 1] = 15U & ~(1U << d);
  }
  while (waiting > 0) {
    int32_t taken;
    for (;;) {
      // The filled buckets from the lowest estimate on in its word; the ring's size is a whole
      // number of words.
      const int32_t from = low & mask;
      const uint64_t filled = bits[from / RING_WORD] >> (from % RING_WORD);
      if (filled == 0) {
        low += RING_WORD - from % RING_WORD;
        continue;
      }
      low += __builtin_ctzll(filled);
      const int32_t h = low & mask;
      const RingEntry e = entries[entries[h].next];
      entries[h].next = e.next;
      if (e.next == -1) {
        tails[h] = h;
        bits[h / RING_WORD] &= ~(uint64_t{1} << (h % RING_WORD));
      }
      if ((cells[e.cell].flag & RouteNode::FLAG_FIX) == 0) {
        taken = e.cell;
        break;
      }
    }
    --waiting;
    RouteCell& n = cells[taken];
    n.flag = static_cast<int8_t>((n.flag | RouteNode::FLAG_FIX) & ~RouteNode::FLAG_QUEUE);
    if ((n.flag & RouteNode::FLAG_GOAL) != 0) goalTaken = true;
    if (n.cost >= endTotal && goalTaken) return found(low);
    // The step back to the cell that reached this one is left out: that cell is taken, and every
    // offer to a taken cell is turned down.
    const uint32_t open = steps[taken] & ~backOf[n.from + 1];
    if (open == 0) continue;
    const int32_t y = static_cast<int32_t>((static_cast<uint64_t>(taken) * rowScale) >> 32);
    const int32_t x = taken - y * width;
    // The highest estimates at which a neighbour nearer the goal and one farther from it lie
    // within the bound.
    const int32_t limit = Bounded ? top - spread * (std::abs(x - xi2) + std::abs(y - yi2) - 1) : 0;
    const int32_t nearer = limit + spread;
    const int32_t farther = limit - spread;
    const int32_t fromCost = n.cost;
    const uint32_t turning = turningOf[(n.from == -1 ? priorityDir : n.from) + 1];
    const int32_t here = low;
    // Offers the neighbour in direction d a step from the cell, whose estimate from it differs by
    // `rise` from the cell's.
    auto relax = [&](const int32_t d, const int32_t offsetOf, const int32_t rise, const int32_t cap)
        __attribute__((always_inline)) {
      const uint32_t kind = (open >> (4 * d)) & 15U;
      if (kind == 0) return;
      const int32_t step = stepCosts[kind] + static_cast<int32_t>((turning >> d) & 1U) * TURN_COST;
      const int32_t next = taken + offsetOf;
      RouteCell& m = cells[next];
      const int32_t cost = fromCost + step;
      const bool reachedBefore = m.stamp == stamp;
      if (reachedBefore && m.cost < cost) return;
      m.stamp = stamp;
      m.flag = reachedBefore ? m.flag : int8_t{0};
      m.from = static_cast<int8_t>(d);
      m.cost = cost;
      if ((m.flag & RouteNode::FLAG_GOAL) != 0) {
        const int64_t total = cost + goals.Finishing(next);
        if (total < endTotal) {
          end = next;
          endTotal = total;
        }
      }
      const int32_t hcost = here + step + rise;
      // A cell beyond the bound is held back, unfiled, until an offer brings it within.
      const bool within = !Bounded || hcost <= cap;
      if ((m.flag & RouteNode::FLAG_QUEUE) == 0) {
        m.flag |= within ? RouteNode::FLAG_QUEUE : int8_t{RouteNode::FLAG_QUEUE | HELD_BACK};
        if (!within) return;
        file(next, hcost, false);
        ++waiting;
      } else if ((m.flag & HELD_BACK) == 0) {
        file(next, hcost, true);
      } else {
        if (!within) return;
        m.flag = static_cast<int8_t>(m.flag & ~HELD_BACK);
        file(next, hcost, true);
        ++waiting;
      }
      // As in the general loop: the cell's steps and the cells above and below it.
      __builtin_prefetch(steps + next);
      __builtin_prefetch(cells + std::max(next - width, 0));
      __builtin_prefetch(cells + std::min(next + width, lastCell));
    };
    // DIRECT3_DIR's order: down, up, right, left.
    relax(2, width, y < yi2 ? -weight : weight, y < yi2 ? nearer : farther);
    relax(0, -width, y > yi2 ? -weight : weight, y > yi2 ? nearer : farther);
    relax(1, 1, x < xi2 ? -weight : weight, x < xi2 ? nearer : farther);
    relax(3, -1, x > xi2 ? -weight : weight, x > xi2 ? nearer : farther);
  }
  return found(-1);
}

namespace {

// Whether entry a comes after entry b, for a heap whose top is the entry that comes first.
struct After {
  bool operator()(const MapBase::QueueEntry& a, const MapBase::QueueEntry& b) const {
    return a.hcost != b.hcost ? a.hcost > b.hcost : a.order > b.order;
  }
};

}  // namespace

void MapBase::QueueClear() {
  // Only the buckets that the last search filled can still hold entries.
  const int32_t high = std::min(routeBucketHigh_, static_cast<int32_t>(routeBuckets_.size()) - 1);
  for (int32_t i = std::max(routeBucketLow_, 0); i <= high; ++i) {
    routeBuckets_[static_cast<size_t>(i)] = QueueBucket{};
  }
  routeBucketLow_ = INT_MAX;
  routeBucketHigh_ = -1;
  routeQueueHeaped_ = false;
  routeHeap_.clear();
  routeQueue_.clear();
  routeQueue_.reserve(ROUTE_QUEUE_SIZE);
  routeQueueSize_ = 0;
  routeQueueOrder_ = 0;
}

inline void MapBase::QueuePut(int32_t entry, bool ahead) {
  const int32_t hcost = routeQueue_[static_cast<size_t>(entry)].hcost;
  if (routeQueueHeaped_ || static_cast<uint32_t>(hcost) >= routeBuckets_.size()) {
    QueuePutBeyond(entry, ahead);
    return;
  }
  QueueLink(entry, ahead);
}

void MapBase::QueuePutBeyond(int32_t entry, bool ahead) {
  QueueEntry& e = routeQueue_[static_cast<size_t>(entry)];
  if (!routeQueueHeaped_ && (e.hcost < 0 || e.hcost >= QUEUE_BUCKETS_MAX)) {
    // An estimate beyond the buckets: the rest of the search runs on the heap, with every entry
    // still waiting in its bucket.
    routeHeap_.clear();
    const int32_t high = std::min(routeBucketHigh_, static_cast<int32_t>(routeBuckets_.size()) - 1);
    for (int32_t i = std::max(routeBucketLow_, 0); i <= high; ++i) {
      for (int32_t k = routeBuckets_[static_cast<size_t>(i)].first; k != -1;
           k = routeQueue_[static_cast<size_t>(k)].next) {
        routeHeap_.push_back(routeQueue_[static_cast<size_t>(k)]);
      }
    }
    std::make_heap(routeHeap_.begin(), routeHeap_.end(), After{});
    routeQueueHeaped_ = true;
  }
  if (routeQueueHeaped_) {
    routeHeap_.push_back(e);
    std::push_heap(routeHeap_.begin(), routeHeap_.end(), After{});
    return;
  }
  routeBuckets_.resize(
      std::min(std::max(static_cast<size_t>(e.hcost) + 1, routeBuckets_.size() * 2),
               static_cast<size_t>(QUEUE_BUCKETS_MAX)));
  QueueLink(entry, ahead);
}

inline void MapBase::QueueLink(int32_t entry, bool ahead) {
  QueueEntry& e = routeQueue_[static_cast<size_t>(entry)];
  QueueBucket& b = routeBuckets_[static_cast<size_t>(e.hcost)];
  if (ahead) {
    e.next = b.first;
    b.first = entry;
    if (b.last == -1) b.last = entry;
  } else {
    e.next = -1;
    if (b.last == -1) {
      b.first = entry;
    } else {
      routeQueue_[static_cast<size_t>(b.last)].next = entry;
    }
    b.last = entry;
  }
  routeBucketLow_ = std::min(routeBucketLow_, e.hcost);
  routeBucketHigh_ = std::max(routeBucketHigh_, e.hcost);
}

inline int32_t MapBase::QueuePop() {
  for (;;) {
    QueueEntry top;
    if (routeQueueHeaped_) {
      std::pop_heap(routeHeap_.begin(), routeHeap_.end(), After{});
      top = routeHeap_.back();
      routeHeap_.pop_back();
    } else {
      QueueBucket& b = routeBuckets_[static_cast<size_t>(routeBucketLow_)];
      const int32_t entry = b.first;
      if (entry == -1) {
        ++routeBucketLow_;
        continue;
      }
      top = routeQueue_[static_cast<size_t>(entry)];
      b.first = top.next;
      if (b.first == -1) b.last = -1;
    }
    // An entry that its cell left when it moved up is passed over: in a bucket it was marked so
    // when the cell moved up, in the heap it is a copy and is known by its order.
    if (routeQueueHeaped_ ? top.order != routeOrders_[static_cast<size_t>(top.cell)]
                          : top.order == QUEUE_ENTRY_LEFT) {
      continue;
    }
    --routeQueueSize_;
    return top.cell;
  }
}

inline void MapBase::QueueMoveUp(int32_t cell, int32_t hcost) {
  // Ahead of every cell of its estimate: an order below all that were given.
  const int32_t order = -++routeQueueOrder_;
  // The entry the cell leaves, still waiting: the entries are numbered as their orders are given,
  // so that it lies at the size of its order less one.
  int32_t& last = routeOrders_[static_cast<size_t>(cell)];
  routeQueue_[static_cast<size_t>(std::abs(last) - 1)].order = QUEUE_ENTRY_LEFT;
  last = order;
  routeQueue_.push_back({hcost, order, cell, -1});
  QueuePut(static_cast<int32_t>(routeQueue_.size()) - 1, true);
}

// Written into the search's loop, which files an entry for nearly every cell that it takes.
__attribute__((always_inline)) inline void MapBase::QueueInsert(int32_t cell, int32_t hcost) {
  // Behind every cell of its estimate: an order above all that were given.
  const int32_t order = ++routeQueueOrder_;
  routeOrders_[static_cast<size_t>(cell)] = order;
  routeQueue_.push_back({hcost, order, cell, -1});
  QueuePut(static_cast<int32_t>(routeQueue_.size()) - 1, false);
  ++routeQueueSize_;
}

MapBase::RouteMap MapBase::GetRouteMapDFS(int32_t xi, int32_t yi, int32_t max,
                                          const RouteMap& nodeMap) {
  RouteMap nodes = nodeMap;
  if (nodes.IsNull()) {
    PrepareRouteMap();
    nodes = routeMap_;
  } else if (nodes.Length() > 0 && nodes[0].Length() > 0 && !nodes[0][0]) {
    for (int32_t y = 0; y < nodes.Length(); ++y) {
      for (int32_t x = 0; x < nodes[y].Length(); ++x) nodes[y][x] = New<RouteNode>(x, y);
    }
  }
  for (int32_t y = 0; y < nodes.Length(); ++y) {
    for (int32_t x = 0; x < nodes[y].Length(); ++x) {
      Ptr<RouteNode> node = nodes[y][x];
      node->fromX_ = -1;
      node->cost_ = INT_MAX;
      node->flag_ = 0;
    }
  }
  if (!CheckRange(xi, yi)) return nodes;
  const int32_t levels = max >= 3 ? max - 1 : 1;
  std::vector<Ptr<RouteNode>> level{nodes[yi][xi]};
  level[0]->cost_ = 0;
  level[0]->flag_ = RouteNode::FLAG_FIX;
  for (int32_t i = 1; !level.empty(); ++i) {
    std::vector<Ptr<RouteNode>> next;
    for (Ptr<RouteNode> node : level) {
      Ptr<ChipBase> chip = GetAryBaseChip(node->x_, node->y_);
      if (chip == nullptr) continue;
      for (int32_t d = 0; d < 4; ++d) {
        if (chip->neighborRouteCost_[ChipBase::NROUTE_DFS][d] < 0) continue;
        const int32_t nx = node->x_ + AppData::DIRECT1[d][0];
        const int32_t ny = node->y_ + AppData::DIRECT1[d][1];
        if (!CheckRange(nx, ny)) continue;
        Ptr<RouteNode> m = nodes[ny][nx];
        if (m->HasFlag(RouteNode::FLAG_FIX)) continue;
        m->fromX_ = node->x_;
        m->fromY_ = node->y_;
        m->flag_ = RouteNode::FLAG_FIX;
        m->cost_ = i * ONE_STEP_COST;
        next.push_back(m);
      }
    }
    if (i == levels) break;
    level = std::move(next);
  }
  return nodes;
}

const int16_t* MapBase::RouteCostTable() {
  if (!RoutesFollowCosts() || keptRouteChips_ == nullptr || keptRouteChips_ != mapchips_.Data()) {
    return nullptr;
  }
  const int32_t height = GetHeightNum();
  const size_t cells = static_cast<size_t>(height) * static_cast<size_t>(GetWidthNum());
  if (keptRouteCosts_.size() != cells * ROUTE_TABLE_STRIDE + static_cast<size_t>(height)) {
    return nullptr;
  }
  return keptRouteCosts_.data();
}

uint64_t MapBase::RouteKeyHash(const RouteKey& k) {
  uint64_t h = 14695981039346656037ULL;
  for (const int32_t v : {k.fromX, k.fromY, k.toX, k.toY, k.moveType, k.dir}) {
    h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ULL;
  }
  // The product's low bits follow only the inputs' low bits; the places are told by the high.
  return h ^ (h >> 29);
}

void MapBase::ForgetWalks() {
  // Every place is empty while no walk is kept; a map that never keeps one has no table at all.
  keptWalks_.clear();
  if (keptWalkCount_ != 0) std::fill(keptWalkSlots_.begin(), keptWalkSlots_.end(), 0);
  keptWalkCount_ = 0;
}

MapBase::KeptRoute MapBase::FindWalk(int32_t moveType, GridPoint from, GridPoint to, int32_t dir) {
  // Walks are kept only over the costs that UpdataMapInfo last read from this grid.
  const bool keep =
      RoutesFollowCosts() && keptRouteChips_ != nullptr && keptRouteChips_ == mapchips_.Data();
  const RouteKey key{from.x, from.y, to.x, to.y, moveType, dir};
  // A record: (fromX, fromY), (toX, toY), (moveType, dir), (dx, dy), (cell count, 1 when shifted
  // plus 2 when forced), then the cells.
  const auto read = [this](size_t at) {
    const GridPoint* head = keptWalks_.data() + at;
    KeptRoute walk;
    walk.count = static_cast<size_t>(head[4].x);
    walk.shifted = (head[4].y & 1) != 0;
    walk.forced = (head[4].y & 2) != 0;
    walk.dx = head[3].x;
    walk.dy = head[3].y;
    walk.cells = head + KEPT_WALK_HEAD;
    return walk;
  };
  const uint64_t hash = RouteKeyHash(key);
  const uint64_t high = hash >> 32;
  size_t slot = static_cast<size_t>(hash) & (KEPT_WALK_SLOTS - 1);
  if (keep) {
    if (keptWalkSlots_.empty()) keptWalkSlots_.assign(KEPT_WALK_SLOTS, 0);
    for (;; slot = (slot + 1) & (KEPT_WALK_SLOTS - 1)) {
      const uint64_t place = keptWalkSlots_[slot];
      if (place == 0) break;
      if (place >> 32 != high) continue;
      const size_t at = static_cast<size_t>(place & 0xffffffffU) - 1;
      const GridPoint* head = keptWalks_.data() + at;
      if (RouteKey{head[0].x, head[0].y, head[1].x, head[1].y, head[2].x, head[2].y} != key) {
        continue;
      }
      const KeptRoute walk = read(at);
      if (walk.forced) {
        ext::util::Lib::Log(String(u"----------- 強制移動 -----------"));
      }
      return walk;
    }
  }
  RunRouteSearch(moveType, from.x, from.y, to.x, to.y, dir, true, getRouteMap_tmp, true);
  const bool forced = lastRouteForced_;
  bool shifted = false;
  int32_t dx = 0, dy = 0;
  // The cell the walk ends on: the goal when it was reached, else its reached neighbour, else a
  // neighbour of the lowest chip at the goal.
  const bool goalFixed = Fixed(to.x, to.y);
  GridPoint end = goalFixed ? to : NearReachedNeighbour(to.x, to.y);
  if (end.x != -1) {
    shifted = true;
    dx = to.x - end.x;
    dy = to.y - end.y;
  } else if (Ptr<ChipBase> chip = LowestReachedChip(to.x, to.y)) {
    const GridPoint cell{chip->GetAX(), chip->GetAY()};
    end = Fixed(cell.x, cell.y) ? cell : NearReachedNeighbour(cell.x, cell.y);
  }
  std::vector<GridPoint>& cells = walkScratch_;
  cells.clear();
  if (end.x != -1) {
    const int32_t width = GetWidthNum();
    for (GridPoint at = end;;) {
      cells.push_back(at);
      const RouteCell& c = routeCells_[static_cast<size_t>(at.y) * static_cast<size_t>(width) +
                                       static_cast<size_t>(at.x)];
      if (c.stamp != routeStamp_ || c.from == -1) break;
      at = {at.x - AppData::DIRECT1[c.from][0], at.y - AppData::DIRECT1[c.from][1]};
    }
    std::reverse(cells.begin(), cells.end());
    if (!goalFixed) cells.push_back(to);
  } else {
    cells.push_back(to);
  }
  if (!keep) {
    KeptRoute walk;
    walk.cells = cells.data();
    walk.count = cells.size();
    walk.shifted = shifted;
    walk.dx = dx;
    walk.dy = dy;
    walk.forced = forced;
    return walk;
  }
  // A bound on what is kept: the walks between the cells walked most come back soon.
  if (keptWalkCount_ >= KEPT_ROUTES_MAX) {
    ForgetWalks();
    slot = static_cast<size_t>(hash) & (KEPT_WALK_SLOTS - 1);
  }
  // The probe above ended at the first empty place from the key's, where the walk goes.
  const size_t at = keptWalks_.size();
  keptWalks_.push_back({key.fromX, key.fromY});
  keptWalks_.push_back({key.toX, key.toY});
  keptWalks_.push_back({key.moveType, key.dir});
  keptWalks_.push_back({dx, dy});
  keptWalks_.push_back({static_cast<int32_t>(cells.size()), (shifted ? 1 : 0) | (forced ? 2 : 0)});
  keptWalks_.insert(keptWalks_.end(), cells.begin(), cells.end());
  keptWalkSlots_[slot] = high << 32 | (static_cast<uint64_t>(at) + 1);
  ++keptWalkCount_;
  return read(at);
}

Ref<MapBase::Lines> MapBase::MoveStart(Ptr<MapBase> map, int32_t moveType, int32_t startX,
                                       int32_t startY, int32_t goalX, int32_t goalY, int32_t dir,
                                       int32_t offset, int32_t chipOfX, int32_t chipOfY) {
  std::vector<GridPoint> points;
  MoveStartPoints(map, moveType, startX, startY, goalX, goalY, dir, offset, chipOfX, chipOfY,
                  points);
  Ref<Lines> lines = New<Lines>();
  for (const GridPoint& p : points) lines->AddElement(Array<int32_t>::Of({p.x, p.y}));
  return lines;
}

void MapBase::MoveStartPoints(Ptr<MapBase> map, int32_t moveType, int32_t startX, int32_t startY,
                              int32_t goalX, int32_t goalY, int32_t dir, int32_t offset,
                              int32_t chipOfX, int32_t chipOfY, std::vector<GridPoint>& points) {
  points.clear();
  auto clamp = [&](GridPoint cell) {
    return GridPoint{std::clamp(cell.x, 0, std::max(0, map->GetWidthNum() - 1)),
                     std::clamp(cell.y, 0, std::max(0, map->GetHeightNum() - 1))};
  };
  const GridPoint from = clamp(map->GetCellLocation(startX, startY));
  const GridPoint to = clamp(map->GetCellLocation(goalX, goalY));
  if (map->GetWidthNum() == 0 || map->GetHeightNum() == 0) return;
  const KeptRoute walk = map->FindWalk(moveType, from, to, dir);
  int32_t gx = goalX, gy = goalY;
  if (walk.shifted) {
    gx += 2 * offset * (walk.dx - walk.dy);
    gy += offset * (walk.dx + walk.dy);
  }
  const size_t count = walk.count;
  points.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    GridPoint point = map->GetCellCenter(walk.cells[i].x, walk.cells[i].y);
    if (i == 0) point = {startX, startY};
    if (i + 1 == count) point = {gx, gy};
    if (i > 0) {
      point.x += chipOfX;
      point.y += chipOfY;
    } else if (point.x == startX && point.y == startY) {
      // The first point is dropped when it is the start.
      continue;
    }
    points.push_back(point);
  }
}

}  // namespace marrowtide::game::map

namespace marrowtide::main {

// The route helpers of the game object live with the routes they read.

Ptr<game::map::RouteNode> AppData::GetNearNeighborNode(
    Ptr<game::map::MapBase> map, const Array<Array<Ref<game::map::RouteNode>>>& nodeMap, int32_t x,
    int32_t y, int32_t routeType) {
  using game::map::ChipBase;
  using game::map::RouteNode;
  Ptr<ChipBase> chip = map->GetAryBaseChip(x, y);
  if (chip == nullptr) return nullptr;
  const std::vector<int32_t> layers =
      routeType == -1 ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{routeType};
  for (const int32_t layer : layers) {
    Ptr<RouteNode> best = nullptr;
    int64_t bestTotal = 0;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t c = chip->neighborRouteCost_[layer][d];
      const int32_t nx = x + DIRECT1[d][0];
      const int32_t ny = y + DIRECT1[d][1];
      if (c < 0 || !map->CheckRange(nx, ny)) continue;
      Ptr<RouteNode> node = nodeMap[ny][nx];
      if (!node->HasFlag(RouteNode::FLAG_FIX)) continue;
      const int64_t total = std::min<int64_t>(int64_t{c} + node->cost_, INT_MAX);
      if (best == nullptr || total < bestTotal) {
        best = node;
        bestTotal = total;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

Ptr<game::map::ChipBase> AppData::GetLowestMapChip(
    Ptr<game::map::MapBase> map, const Array<Array<Ref<game::map::RouteNode>>>& nodeMap, int32_t xi,
    int32_t yi) {
  using game::map::RouteNode;
  Ptr<game::map::ChipBase> chip = map->GetAryBaseChip(xi, yi);
  if (chip == nullptr) return nullptr;
  for (int32_t layer = 0; layer < 2; ++layer) {
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t nx = xi + DIRECT1[d][0];
      const int32_t ny = yi + DIRECT1[d][1];
      if (chip->neighborRouteCost_[layer][d] < 0 || !map->CheckRange(nx, ny)) continue;
      if (nodeMap[ny][nx]->HasFlag(RouteNode::FLAG_FIX)) return chip;
    }
  }
  return nullptr;
}

}  // namespace marrowtide::main
