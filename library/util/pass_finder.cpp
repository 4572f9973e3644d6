/*
 * Runs a best-first search over a grid of cell costs and returns the route as cells. The Search
 * overloads all end in the first one, which resets the node grid, then takes nodes off the queue
 * and opens their neighbours until the queue is empty. Each reached node points back to the one it
 * was entered from, and the route is read off that chain. The node grid and the queue are static,
 * so a search overwrites the state left by any other finder.
 */
#include "library/util/pass_finder.h"

#include <cstdlib>

#include "library/core/core.h"
#include "library/core/types/dir.h"

namespace selka::tessel::graph {

using type::Dir;
using type::Location;
using type::Rect;

std::deque<Ptr<PassNode>> PassFinder::routeQueue_;
Array<Array<Ref<PassNode>>> PassFinder::route_;

PassNode::PassNode(int32_t xi, int32_t yi)
    : Cost(UNSET), Hcost(UNSET), Xi(static_cast<int16_t>(xi)), Yi(static_cast<int16_t>(yi)) {}

// The copy points at the same predecessor as the original; the chain behind it is not duplicated.
Ref<PassNode> PassNode::Clone() const {
  Ref<PassNode> copy = New<PassNode>();
  copy->Cost = Cost;
  copy->Hcost = Hcost;
  copy->Xi = Xi;
  copy->Yi = Yi;
  copy->Dist = Dist;
  copy->From = From;
  copy->Flag = Flag;
  return copy;
}

Array<Location> PassFinder::Search(const Location& start, const std::vector<Location>& goals,
                                   int32_t* routeCost, int32_t priorityDir) {
  // Set before anything can fail, so the caller reads -1 after the exception as well as when no
  // goal is reached.
  if (routeCost != nullptr) *routeCost = -1;
  if (graph_.IsNull()) throw Exception(u"グラフが設定されていません");
  const int32_t rows = graph_.Length();
  const int32_t cols = graph_[0].Length();
  PrepareNodes(rows, cols);
  // Has to follow PrepareNodes, which zeroes the flags. NodeAt indexes directly, so the goals and
  // the start must lie inside the map.
  for (const Location& goal : goals) NodeAt(goal.Xi, goal.Yi)->Flag |= PassNode::FLAG_GOAL;

  Ptr<PassNode> startNode = NodeAt(start.Xi, start.Yi);
  startNode->Cost = 0;
  // The start gets 0 instead of its real distance. A path back to it has to turn and so costs at
  // least 10, which Expand rejects; From thus stays null here and ends the walk over the route.
  startNode->Hcost = 0;
  routeQueue_.clear();
  routeQueueIndex_ = 0;
  routeQueueSize_ = 0;
  Enqueue(startNode);

  // A goal is taken when it is the cheapest seen; other nodes are only worth opening while their
  // estimate still beats the best goal's, since the estimate never overstates the rest.
  Ptr<PassNode> best;
  while (routeQueueSize_ > 0) {
    Ptr<PassNode> n = Dequeue();
    if (n->Cost == PassNode::UNSET) continue;
    if (n->IsGoal() && (best == nullptr || n->Cost < best->Cost)) {
      best = n;
    } else if (best == nullptr || n->Hcost < best->Hcost) {
      Expand(n, rows, cols, goals, priorityDir);
    }
  }
  if (best == nullptr) return nullptr;

  // The chain runs from goal to start, so it is counted first and the array is then filled from
  // the back.
  int32_t length = 0;
  for (Ptr<PassNode> p = best; p != nullptr; p = p->From) length++;
  Array<Location> route(length);
  int32_t sum = 0;
  int32_t i = length;
  for (Ptr<PassNode> p = best; p != nullptr; p = p->From) {
    route[--i] = Location(p->Xi, p->Yi, 0);
    // Each node adds its total so far, not only its own step: a straight route over three cells of
    // cost 1 has Cost 0, 10 and 20 and reports 0 + 1 + 2 = 3.
    sum += p->Cost / ONE_STEP_COST;
  }
  if (routeCost != nullptr) *routeCost = sum;
  return route;
}

void PassFinder::PrepareNodes(int32_t rows, int32_t cols) {
  // A 20 by 30 map gets 30 by 40 nodes, which a later 25 by 35 map reuses. Only the area of the
  // current map is reset below; nodes beyond it may keep old values.
  if (route_.IsNull() || route_.Length() < rows || route_[0].Length() < cols) {
    const int32_t gridRows = rows + GRID_MARGIN;
    const int32_t gridCols = cols + GRID_MARGIN;
    route_ = Array<Array<Ref<PassNode>>>(gridRows);
    for (int32_t y = 0; y < gridRows; y++) {
      route_[y] = Array<Ref<PassNode>>(gridCols);
      for (int32_t x = 0; x < gridCols; x++) route_[y][x] = New<PassNode>(x, y);
    }
  }
  for (int32_t y = 0; y < rows; y++) {
    for (int32_t x = 0; x < cols; x++) {
      PassNode& node = *route_[y][x];
      node.Cost = PassNode::UNSET;
      node.Hcost = PassNode::UNSET;
      node.From = nullptr;
      node.Flag = 0;
      node.Dist = 0;
    }
  }
}

void PassFinder::Expand(Ptr<PassNode> n, int32_t rows, int32_t cols,
                        const std::vector<Location>& goals, int32_t priorityDir) {
  for (int32_t dir = Dir::UP; dir < Dir::END; dir++) {
    const int32_t x = n->Xi + Dir::CELL_OFFSET[dir][0];
    const int32_t y = n->Yi + Dir::CELL_OFFSET[dir][1];
    if (x < 0 || y < 0 || x >= cols || y >= rows) continue;
    int32_t k = graph_[y][x];
    // Tested before the penalty is added, which could lift -1 to 0 and open a blocked cell.
    if (k < 0) continue;
    k += TurnPenalty(n, dir, priorityDir);
    const int32_t cost = n->Cost + k * ONE_STEP_COST;
    // From a node of Cost 20, a turn into a cell of 1 gives k = 2 and cost 40; three cells from
    // the nearest goal, h is 70.
    const int32_t h = cost + NearestGoalDistance(x, y, goals) * ONE_STEP_COST;
    Ptr<PassNode> next = NodeAt(x, y);
    if (h > next->Hcost) continue;
    // A node already taken from the queue is opened again when this way is no dearer.
    next->From = n;
    next->Cost = cost;
    next->Hcost = h;
    next->Dist = static_cast<int16_t>(n->Dist + 1);
    if (next->IsQueue()) {
      MoveForward(next);
    } else {
      Enqueue(next);
    }
  }
}

// Only the start has no From, so the preferred direction weighs on the first step alone. Later
// steps are free when straight and cost 1 for any turn, even straight back.
int32_t PassFinder::TurnPenalty(Ptr<PassNode> n, int32_t dir, int32_t priorityDir) {
  if (n->From != nullptr) {
    const bool straight = n->Xi - n->From->Xi == Dir::CELL_OFFSET[dir][0] &&
                          n->Yi - n->From->Yi == Dir::CELL_OFFSET[dir][1];
    return straight ? 0 : 1;
  }
  if (priorityDir == NO_DIR || dir == priorityDir) return 0;
  // Directions of the same parity are opposite, the others at right angles.
  return (dir % 2) == (priorityDir % 2) ? 2 : 1;
}

int32_t PassFinder::NearestGoalDistance(int32_t x, int32_t y, const std::vector<Location>& goals) {
  int32_t nearest = PassNode::UNSET;
  for (const Location& goal : goals) {
    const int32_t d = std::abs(goal.Xi - x) + std::abs(goal.Yi - y);
    if (d < nearest) nearest = d;
  }
  // Without goals UNSET would overflow when multiplied by ONE_STEP_COST, so the distance is 0; the
  // search then finds nothing and returns null.
  return goals.empty() ? 0 : nearest;
}

// A new node goes behind every queued node of an equal or lower estimate.
void PassFinder::Enqueue(Ptr<PassNode> node) {
  auto at = routeQueue_.end();
  while (at != routeQueue_.begin() && (*(at - 1))->Hcost > node->Hcost) --at;
  routeQueue_.insert(at, node);
  node->Flag |= PassNode::FLAG_QUEUE;
  routeQueueSize_ = static_cast<int32_t>(routeQueue_.size());
}

// A queued node whose estimate fell moves in front of the first node that is no cheaper.
void PassFinder::MoveForward(Ptr<PassNode> node) {
  // Hcost has already changed, so the node is found by identity and taken out before the ordered
  // scan. The queue's length ends up the same, so routeQueueSize_ needs no update.
  for (auto it = routeQueue_.begin(); it != routeQueue_.end(); ++it) {
    if (*it == node) {
      routeQueue_.erase(it);
      break;
    }
  }
  auto at = routeQueue_.begin();
  while (at != routeQueue_.end() && (*at)->Hcost < node->Hcost) ++at;
  routeQueue_.insert(at, node);
}

Ptr<PassNode> PassFinder::Dequeue() {
  Ptr<PassNode> n = routeQueue_.front();
  routeQueue_.pop_front();
  routeQueueIndex_++;
  routeQueueSize_ = static_cast<int32_t>(routeQueue_.size());
  // With FLAG_QUEUE cleared, Expand inserts the node anew if another path reaches it as cheaply.
  n->Flag = static_cast<uint8_t>((n->Flag | PassNode::FLAG_FIX) & ~PassNode::FLAG_QUEUE);
  return n;
}

Ptr<PassNode> PassFinder::NodeAt(int32_t x, int32_t y) const { return route_[y][x]; }

// A 2 by 2 rectangle at (3, 4) gives (3, 4), (4, 4), (3, 5), (4, 5). A width or height of 0 gives
// no goals.
std::vector<Location> PassFinder::RectGoals(const Rect& goal) {
  std::vector<Location> goals;
  for (int32_t row = 0; row < goal.Height; row++) {
    for (int32_t col = 0; col < goal.Width; col++) {
      goals.emplace_back(goal.X + col, goal.Y + row, 0);
    }
  }
  return goals;
}

Array<Location> PassFinder::Search(const Location& start, const Rect& goal, int32_t* routeCost,
                                   int32_t priorityDir) {
  return Search(start, RectGoals(goal), routeCost, priorityDir);
}

Array<Location> PassFinder::Search(const Location& start, const Location& goal, int32_t* routeCost,
                                   int32_t priorityDir) {
  return Search(start, Rect(goal.Xi, goal.Yi, 1, 1), routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t xi, int32_t yi, const Rect& goal, int32_t* routeCost,
                                   int32_t priorityDir) {
  return Search(Location(xi, yi, 0), goal, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                                   int32_t* routeCost, int32_t priorityDir) {
  return Search(Location(xi1, yi1, 0), Rect(xi2, yi2, 1, 1), routeCost, priorityDir);
}

}  // namespace selka::tessel::graph
