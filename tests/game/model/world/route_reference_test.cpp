// The route search and the waypoints of a walk against a plain reading of their rules, on maps
// of every shape the chips' tables can take: the open list kept sorted in arrival order, every
// node's cost, estimate, predecessor and flags, the end node, and the walk's points. The map's
// own search may take any shortcut it likes, as long as it leaves what this one leaves; and the
// game object's nearest reached neighbour and lowest chip of a cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/route_node.h"
#include "game/state/app_data.h"
#include "tests/support/open_grid.h"

using marrowtide::game::map::ChipBase;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::MapBase;
using marrowtide::game::map::RouteNode;
using marrowtide::main::AppData;

using open_grid::Points;

namespace {

// A cell whose step costs are dealt out by the test: the table it writes for each direction,
// closed toward the grid's edge and toward an empty cell.
class DealtCell : public open_grid::PlainCell {
 public:
  DealtCell(int32_t ax, int32_t ay) : PlainCell(ax, ay) {}
  // The search in Reference steps to a neighbour without checking the grid's bounds, so it depends
  // on every side toward the edge or an empty cell being overwritten here with a closed cost.
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override {
    for (int32_t d = 0; d < 4; ++d) {
      const bool next = map->GetAryBaseChip(GetAX() + AppData::DIRECT1[d][0],
                                            GetAY() + AppData::DIRECT1[d][1]) != nullptr;
      for (int32_t layer = 0; layer < 2; ++layer) {
        neighborRouteCost_[layer][d] = next ? dealt_[layer][d] : ROUTE_NONE;
      }
    }
  }
  // The first index is the layer, 0 for the walkable one and 1 for the weighed one, the second the
  // direction as in DIRECT1. Deal fills all eight.
  int16_t dealt_[2][4] = {};
};

class DealtMap : public MapBase {
 public:
  DealtMap(int32_t w, int32_t h, bool keeping)
      : MapBase(TYPE_DECK, 60, 29, 30, 15), keeping_(keeping) {
    // Rows come first, so a cell is mapchips_[y][x]. Each one stays null, which is an empty cell,
    // until Put gives it a chip.
    mapchips_ = Array<Array<Ref<ChipBase>>>(h);
    for (int32_t y = 0; y < h; ++y) mapchips_[y] = Array<Ref<ChipBase>>(w);
  }
  void Frame() override {}
  int32_t CheckRoute(Ptr<ChipBase>, int32_t) override { return ROUTE_CHECK_OK; }
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t,
                     int32_t) override {}
  void RegistZSort(int32_t, int32_t) override {}
  void Put(Ref<ChipBase> chip) { mapchips_[chip->GetAY()][chip->GetAX()] = chip; }

 protected:
  // Chosen per map, so that the same comparisons run against both answers. The reference never
  // reads it.
  bool RoutesFollowCosts() const override { return keeping_; }

 private:
  bool keeping_;
};

// ---- the rules, read plainly ----

struct Node {
  // INT_MAX stands for a cell not reached yet, so the first path to arrive always beats it.
  int32_t cost = INT_MAX, hcost = INT_MAX;
  // A fromX of -1 marks the start or a cell never reached. Run resets fromX alone, so fromY means
  // something only while fromX is not -1.
  int32_t fromX = -1, fromY = -1;
  int32_t flag = 0;
};

// Holds the nodes of one map's latest search. Near and LowestChip read the flags that search left,
// so Search has to run before them, and each new Run wipes what the last one found.
class Reference {
 public:
  explicit Reference(Ptr<MapBase> map)
      : map_(map), w_(map->GetWidthNum()), h_(map->GetHeightNum()), nodes_(w_ * h_) {}

  Node& At(int32_t x, int32_t y) { return nodes_[static_cast<size_t>(y * w_ + x)]; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  // A negative cost is a closed side. The cell must hold a chip, which callers check first.
  int16_t Cost(int32_t x, int32_t y, int32_t layer, int32_t d) {
    return map_->GetAryBaseChip(x, y)->neighborRouteCost_[layer][d];
  }

  // GetRouteMap's full form: the end node's cell, or (-1, -1).
  GridPoint Search(int32_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dir,
                   bool force) {
    type_ = type;
    GridPoint end = Run(x1, y1, x2, y2, dir);
    // The second run happens only for a real goal that the first could not reach. It starts from
    // clean nodes, so nothing of the failed search shows in the result.
    if (x2 != -1 && y2 != -1 && force && end.x == -1) {
      type_ = MapBase::C3TYPE_FORCE;
      end = Run(x1, y1, x2, y2, dir);
    }
    return end;
  }

  // What MoveStart returns.
  std::vector<std::vector<int32_t>> Walk(int32_t type, int32_t sx, int32_t sy, int32_t gx,
                                         int32_t gy, int32_t dir, int32_t offset, int32_t ofx,
                                         int32_t ofy) {
    // GetCellLocation answers cells outside the grid for points outside it, and At does not check
    // its range.
    auto clamp = [&](GridPoint c) {
      return GridPoint{std::clamp(c.x, 0, w_ - 1), std::clamp(c.y, 0, h_ - 1)};
    };
    const GridPoint from = clamp(map_->GetCellLocation(sx, sy));
    const GridPoint to = clamp(map_->GetCellLocation(gx, gy));
    Search(type, from.x, from.y, to.x, to.y, dir, true);
    const bool goalFixed = (At(to.x, to.y).flag & RouteNode::FLAG_FIX) != 0;
    GridPoint end = goalFixed ? to : Near(to.x, to.y);
    std::vector<GridPoint> way;
    if (end.x != -1) {
      // When the walk ends beside the goal, the goal point is pushed further along that last step.
      // With the goal one column on and an offset of 3 it moves by (6, 3); if the goal itself was
      // reached, dx and dy are 0 and it stays.
      const int32_t dx = to.x - end.x;
      const int32_t dy = to.y - end.y;
      gx += 2 * offset * (dx - dy);
      gy += offset * (dx + dy);
    } else if (LowestChip(to.x, to.y)) {
      end = (At(to.x, to.y).flag & RouteNode::FLAG_FIX) != 0 ? to : Near(to.x, to.y);
    }
    if (end.x == -1) {
      way.push_back(to);
    } else {
      // Predecessors lead from the end back to the start, and inserting at the front turns them
      // into walking order. The loop ends because step costs are above zero, so no later path can
      // replace the start's own estimate of 0.
      for (GridPoint at = end;;) {
        way.insert(way.begin(), at);
        const Node& n = At(at.x, at.y);
        if (n.fromX == -1) break;
        at = {n.fromX, n.fromY};
      }
      if (!goalFixed) way.push_back(to);
    }
    std::vector<std::vector<int32_t>> lines;
    for (size_t i = 0; i < way.size(); ++i) {
      const GridPoint c = map_->GetCellCenter(way[i].x, way[i].y);
      lines.push_back({c.x, c.y});
    }
    lines.front() = {sx, sy};
    // Written after the start on purpose: a way of one cell has a single line, and the goal must
    // win it. That line also escapes the shift below, which begins at index 1.
    lines.back() = {gx, gy};
    for (size_t i = 1; i < lines.size(); ++i) {
      lines[i][0] += ofx;
      lines[i][1] += ofy;
    }
    // The walker already stands on the start, so it is no waypoint. A one-cell walk whose goal
    // equals its start therefore comes out empty.
    if (lines.front() == std::vector<int32_t>{sx, sy}) lines.erase(lines.begin());
    return lines;
  }

  // GetNearNeighborNode: the layer given, or -1 for the walkable layer and then the weighed one.
  GridPoint Near(int32_t x, int32_t y, int32_t routeType = -1) {
    if (map_->GetAryBaseChip(x, y) == nullptr) return {-1, -1};
    const std::vector<int32_t> layers =
        routeType == -1 ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{routeType};
    // The second layer is tried only when the first gives no neighbour, even if it would have
    // offered a smaller total.
    for (const int32_t layer : layers) {
      GridPoint best{-1, -1};
      int64_t bestTotal = 0;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t c = Cost(x, y, layer, d);
        const int32_t nx = x + AppData::DIRECT1[d][0];
        const int32_t ny = y + AppData::DIRECT1[d][1];
        if (c < 0 || !Inside(nx, ny) || (At(nx, ny).flag & RouteNode::FLAG_FIX) == 0) continue;
        // The sum is the cell's own cost toward the neighbour plus the neighbour's cost, taken in
        // 64 bits and capped so that it cannot wrap. On a tie, such as 10 + 30 against 20 + 20,
        // the lower direction stays.
        const int64_t total = std::min<int64_t>(int64_t{c} + At(nx, ny).cost, INT_MAX);
        if (best.x == -1 || total < bestTotal) {
          best = {nx, ny};
          bestTotal = total;
        }
      }
      if (best.x != -1) return best;
    }
    return {-1, -1};
  }

  // Tells only whether some reached neighbour lies behind an open side of either layer, not which
  // one.
  bool LowestChip(int32_t x, int32_t y) {
    if (map_->GetAryBaseChip(x, y) == nullptr) return false;
    for (int32_t layer = 0; layer < 2; ++layer) {
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t nx = x + AppData::DIRECT1[d][0];
        const int32_t ny = y + AppData::DIRECT1[d][1];
        if (Cost(x, y, layer, d) >= 0 && Inside(nx, ny) &&
            (At(nx, ny).flag & RouteNode::FLAG_FIX) != 0) {
          return true;
        }
      }
    }
    return false;
  }

 private:
  // The direction of the step from (ax, ay) to its edge neighbour (bx, by).
  static int32_t Direction(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    for (int32_t d = 0; d < 4; ++d) {
      if (ax + AppData::DIRECT1[d][0] == bx && ay + AppData::DIRECT1[d][1] == by) return d;
    }
    return -1;
  }

  // What is still to pay from a goal-flagged cell, which must be the goal or its edge neighbour.
  // It is above 0 only where the goal's side is closed on the walkable layer: with two such sides
  // costing 40 and 70, offset_ is 40 and they give 0 and 30.
  int64_t Finishing(int32_t px, int32_t py) {
    if (px == goalX_ && py == goalY_) return 0;
    const int32_t t = Direction(px, py, goalX_, goalY_);
    // Directions run round the cell, so two further on is the opposite one: the goal's side facing
    // this cell.
    const int32_t u = (t + 2) % 4;
    if (map_->GetAryBaseChip(goalX_, goalY_) != nullptr && Cost(goalX_, goalY_, 0, u) < 0) {
      return int64_t{Cost(goalX_, goalY_, layer_, u)} - offset_;
    }
    return 0;
  }

  GridPoint Run(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dir) {
    // This layer decides which sides of the goal count as open. The steps themselves are weighed
    // on layer 1 in every type.
    layer_ = type_ == MapBase::C3TYPE_FORCE ? 1 : 0;
    goalX_ = x2;
    goalY_ = y2;
    for (Node& n : nodes_) {
      n.cost = n.hcost = INT_MAX;
      n.fromX = -1;
      n.flag = 0;
    }
    // Without a goal, or with an empty one, no cell is flagged, so total never drops and the
    // search floods everything it can reach.
    offset_ = INT_MAX;
    if (x2 != -1 && map_->GetAryBaseChip(x2, y2) != nullptr) {
      At(x2, y2).flag |= RouteNode::FLAG_GOAL;
      bool any = false;
      int64_t o = 0;
      // Up, left, right, down.
      for (const int32_t d : {0, 3, 1, 2}) {
        const int32_t nx = x2 + AppData::DIRECT1[d][0];
        const int32_t ny = y2 + AppData::DIRECT1[d][1];
        if (!Inside(nx, ny) || Cost(x2, y2, layer_, d) < 0) continue;
        At(nx, ny).flag |= RouteNode::FLAG_GOAL;
        // A side open on the walkable layer counts 0, so a single one brings the offset to 0 and
        // the other sides then keep their full cost.
        const int64_t candidate = Cost(x2, y2, 0, d) < 0 ? Cost(x2, y2, layer_, d) : 0;
        o = any ? std::min(o, candidate) : candidate;
        any = true;
      }
      offset_ = any ? o : 0;
    }
    std::deque<GridPoint> queue;
    Node& start = At(x1, y1);
    start.cost = start.hcost = 0;
    queue.push_back({x1, y1});
    GridPoint best{-1, -1};
    int64_t total = INT_MAX;
    // A start on the goal or beside it is a candidate before any step is taken.
    if ((start.flag & RouteNode::FLAG_GOAL) != 0) {
      best = {x1, y1};
      total = Finishing(x1, y1);
    }
    bool goalTaken = false;
    while (!queue.empty()) {
      const GridPoint p = queue.front();
      queue.pop_front();
      Node& n = At(p.x, p.y);
      // Set before the breaks below, so the node that stops the search is left fixed and out of
      // the queue as well. The test compares these flags.
      n.flag = (n.flag | RouteNode::FLAG_FIX) & ~RouteNode::FLAG_QUEUE;
      if (n.cost == INT_MAX) break;
      if ((n.flag & RouteNode::FLAG_GOAL) != 0) goalTaken = true;
      // Finding a candidate is not enough to stop: a goal-flagged cell must also have been taken
      // from the queue, and no cheaper node may be next.
      if (n.cost >= total && goalTaken) break;
      // Only the start can be an empty cell, since steps toward one are closed. It stays fixed but
      // leads nowhere.
      if (map_->GetAryBaseChip(p.x, p.y) == nullptr) continue;
      const int32_t reached = n.fromX == -1 ? -1 : Direction(n.fromX, n.fromY, p.x, p.y);
      // Down, up, right, left.
      for (const int32_t d : {2, 0, 1, 3}) {
        if (type_ == MapBase::C3TYPE_DEFAULT && Cost(p.x, p.y, 0, d) < 0) continue;
        const int32_t s = Cost(p.x, p.y, 1, d);
        if (s < 0) continue;
        // A change of direction costs 1 more: two steps of 10 make 20 straight on and 21 round a
        // corner. The first step pays it only against a preferred direction.
        const bool turn = n.fromX == -1 ? dir != -1 && d != dir : d != reached;
        const int32_t step = s + (turn ? 1 : 0);
        const int32_t mx = p.x + AppData::DIRECT1[d][0];
        const int32_t my = p.y + AppData::DIRECT1[d][1];
        // Three plain steps per cell of distance can exceed the real cost, so a fixed cell may
        // still be reached more cheaply later; it is then queued again.
        const int32_t f =
            x2 == -1 ? 0 : 3 * MapBase::ONE_STEP_COST * (std::abs(mx - x2) + std::abs(my - y2));
        Node& m = At(mx, my);
        // Only a worse path is skipped. One with an equal estimate goes on and takes over the
        // predecessor.
        if (m.hcost < n.cost + step + f) continue;
        m.fromX = p.x;
        m.fromY = p.y;
        m.cost = n.cost + step;
        m.hcost = m.cost + f;
        // Strictly less, so the first of several equal candidates remains the end node.
        if ((m.flag & RouteNode::FLAG_GOAL) != 0 && m.cost + Finishing(mx, my) < total) {
          best = {mx, my};
          total = m.cost + Finishing(mx, my);
        }
        if ((m.flag & RouteNode::FLAG_QUEUE) != 0) {
          auto self = std::find_if(queue.begin(), queue.end(),
                                   [&](const GridPoint& q) { return q.x == mx && q.y == my; });
          // The old entry goes first, or the cell would stand in the queue twice.
          queue.erase(self);
          auto at = std::find_if(queue.begin(), queue.end(),
                                 [&](const GridPoint& q) { return At(q.x, q.y).hcost >= m.hcost; });
          // A moved cell goes ahead of its equals: with estimates 40, 50, 50, 60 in the queue, a
          // 50 lands at index 1.
          queue.insert(at, {mx, my});
        } else {
          // A new cell goes behind its equals: in that same queue a 50 lands at index 3.
          auto at = queue.end();
          while (at != queue.begin() && At((at - 1)->x, (at - 1)->y).hcost > m.hcost) --at;
          queue.insert(at, {mx, my});
          m.flag |= RouteNode::FLAG_QUEUE;
        }
      }
    }
    if (best.x != -1) At(best.x, best.y).flag |= RouteNode::FLAG_LAST_GOAL;
    return best;
  }

  Ref<MapBase> map_;
  // Declared before nodes_, whose size the constructor works out from them.
  int32_t w_, h_;
  std::vector<Node> nodes_;
  int32_t type_ = MapBase::C3TYPE_DEFAULT;
  int32_t layer_ = 0;
  int32_t goalX_ = -1, goalY_ = -1;
  int64_t offset_ = INT_MAX;
};

// ---- the maps ----

class Dealer {
 public:
  explicit Dealer(uint32_t seed) : seed_(seed) {}
  // Gives 0 to n - 1 for a positive n. The seed wraps in 32 bits, and each call advances it, so an
  // added or dropped call changes everything dealt after it.
  int32_t Next(int32_t n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int32_t>((seed_ >> 16) % static_cast<uint32_t>(n));
  }

  // A map of a size of its own with a few empty cells, whose steps are closed now and then, now
  // and then closed on the walkable layer alone, and otherwise cost one of `costs`.
  Ref<DealtMap> Deal(bool keeping, const std::vector<int16_t>& costs) {
    Ref<DealtMap> map = New<DealtMap>(3 + Next(7), 3 + Next(7), keeping);
    for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
      for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
        if (Next(10) == 0) continue;
        Ref<DealtCell> cell = New<DealtCell>(x, y);
        for (int32_t d = 0; d < 4; ++d) {
          // 0 and 1 close the side on both layers, 2 on the walkable layer alone, and 3 to 9 leave
          // it open.
          const int32_t kind = Next(10);
          const int16_t cost = costs[static_cast<size_t>(Next(static_cast<int32_t>(costs.size())))];
          cell->dealt_[0][d] = kind <= 2 ? ChipBase::ROUTE_CLOSED : MapBase::ONE_STEP_COST;
          cell->dealt_[1][d] = kind < 2 ? ChipBase::ROUTE_CLOSED : cost;
        }
        map->Put(cell);
      }
    }
    // Has to follow the last Put, since each cell's table depends on which neighbours exist.
    map->UpdataMapInfo();
    return map;
  }

 private:
  uint32_t seed_;
};

class RouteReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override { AppData::CreateForTools(); }
};

// Cheap steps, as the deck and the world map take, and dear ones, as a storey's floors and
// facilities: for both kinds of map, every route type the search tells apart, goals open, closed,
// empty and none, and every preferred first step.
TEST_F(RouteReferenceTest, EverySearchLeavesWhatTheRulesLeave) {
  Dealer dealer(11);
  const std::vector<std::vector<int16_t>> costSets = {{10}, {10, 20, 30}, {40, 50, 70}};
  for (int32_t round = 0; round < 120; ++round) {
    // Kinds alternate every round and cost sets every third, so each of the six pairings gets 20
    // of the 120 rounds.
    const bool keeping = round % 2 == 1;
    const std::vector<int16_t>& costs = costSets[static_cast<size_t>(round % 3)];
    Ref<DealtMap> map = dealer.Deal(keeping, costs);
    const int32_t w = map->GetWidthNum();
    const int32_t h = map->GetHeightNum();
    for (int32_t i = 0; i < 20; ++i) {
      const int32_t x1 = dealer.Next(w), y1 = dealer.Next(h);
      const bool flood = dealer.Next(8) == 0;
      const int32_t x2 = flood ? -1 : dealer.Next(w), y2 = flood ? -1 : dealer.Next(h);
      // Runs from -1, no preferred first step, to 3.
      const int32_t dir = dealer.Next(5) - 1;
      const bool force = dealer.Next(2) == 0;
      const int32_t type = dealer.Next(3) == 0 ? MapBase::C3TYPE_SEA : MapBase::C3TYPE_DEFAULT;
      const std::string trace = "round " + std::to_string(round) + " search " + std::to_string(i) +
                                ": " + std::to_string(x1) + "," + std::to_string(y1) + " to " +
                                std::to_string(x2) + "," + std::to_string(y2) + " type " +
                                std::to_string(type) + " dir " + std::to_string(dir) +
                                (force ? " forced" : "");
      Reference rules(map);
      const GridPoint want = rules.Search(type, x1, y1, x2, y2, dir, force);
      Array<int32_t> goal(2);
      const MapBase::RouteMap got = map->GetRouteMap(type, x1, y1, x2, y2, dir, force, goal);
      ASSERT_EQ((GridPoint{goal[0], goal[1]}), want) << trace;
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
          const Node& n = rules.At(x, y);
          Ptr<RouteNode> g = got[y][x];
          const std::string at = trace + " at " + std::to_string(x) + "," + std::to_string(y);
          ASSERT_EQ(g->cost_, n.cost) << at;
          ASSERT_EQ(g->hcost_, n.hcost) << at;
          ASSERT_EQ(int32_t{g->fromX_}, n.fromX) << at;
          // The reference leaves an old fromY in cells without a predecessor, so it is compared
          // only where there is one.
          if (n.fromX != -1) {
            ASSERT_EQ(int32_t{g->fromY_}, n.fromY) << at;
          }
          ASSERT_EQ(int32_t{g->flag_}, n.flag) << at;
        }
      }
      // The reached neighbour of a cell nearest the start, by each layer, and its lowest chip.
      const int32_t cx = dealer.Next(w), cy = dealer.Next(h);
      for (const int32_t layer : {-1, 0, 1}) {
        Ptr<RouteNode> near = AppData::GetInstance()->GetNearNeighborNode(map, got, cx, cy, layer);
        const GridPoint nearCell = near ? GridPoint{near->x_, near->y_} : GridPoint{-1, -1};
        ASSERT_EQ(nearCell, rules.Near(cx, cy, layer)) << trace << " near " << cx << "," << cy;
      }
      ASSERT_EQ(AppData::GetInstance()->GetLowestMapChip(map, got, cx, cy) != nullptr,
                rules.LowestChip(cx, cy))
          << trace << " lowest " << cx << "," << cy;
      // The walk between two points of the cells, which a map that keeps its walks may search
      // its own way.
      const GridPoint a = map->GetCellCenter(x1, y1);
      // A flood has no goal cell, so its walk stays in the start's cell: a shift of 0 gives no
      // points, a shift of 2 the one point 2 to the right.
      const GridPoint b = map->GetCellCenter(flood ? x1 : x2, flood ? y1 : y2);
      const int32_t offset = dealer.Next(4);
      const int32_t shift = dealer.Next(3);
      // Comes last because Walk searches again and overwrites the reference's nodes, which the
      // neighbour checks above still needed.
      ASSERT_EQ(
          Points(MapBase::MoveStart(map, type, a.x, a.y, b.x + shift, b.y, dir, offset, 0, 3)),
          rules.Walk(type, a.x, a.y, b.x + shift, b.y, dir, offset, 0, 3))
          << trace;
    }
  }
}

}  // namespace
