#pragma once

// One cell's entry in a map's route search: the cost of the best way found to it, that cost plus
// the estimate to the goal, and the cell it was reached from. A map keeps one node per cell and
// reuses them for every search, which is why a path has to be read before the next search on the
// same map.

#include <climits>
#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::game::map {

class RouteNode : public Object {
 public:
  // Flags.
  static constexpr int8_t FLAG_FIX = 1;    // taken from the open list and expanded
  static constexpr int8_t FLAG_QUEUE = 2;  // waiting in the open list
  static constexpr int8_t FLAG_GOAL = 4;   // the goal, or a neighbour that counts as reaching it
  static constexpr int8_t FLAG_LAST_GOAL = 8;  // where the last search ended
  static constexpr int8_t FLAG_NEIGHBOR = 16;

  // A node whose fields the search sets before it reads them.
  RouteNode() = default;
  // An unreached node of cell (x, y).
  RouteNode(int32_t x, int32_t y) : x_(static_cast<int8_t>(x)), y_(static_cast<int8_t>(y)) {}

  bool HasFlag(int8_t flag) const { return (flag_ & flag) != 0; }

  // The best known cost from the start; INT_MAX while unreached.
  int32_t cost_ = INT_MAX;
  // cost_ plus the estimate to the goal; INT_MAX while unreached.
  int32_t hcost_ = INT_MAX;
  int8_t x_ = 0, y_ = 0;
  // The predecessor on the best path; fromX_ -1 marks a node without one.
  int8_t fromX_ = -1, fromY_ = -1;
  int8_t flag_ = 0;
  // The order of the node's entry in the open list while it waits there.
  int64_t queueOrder_ = 0;
};

}  // namespace marrowtide::game::map
