#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/types/point.h"
#include "library/core/types/rect.h"

namespace selka::tessel::graph {

// The search record of one grid cell: what it costs to reach, how it was reached and where it
// stands in the search.
class PassNode : public Object {
 public:
  static constexpr int32_t UNSET = 2147483647;
  static constexpr uint8_t FLAG_FIX = 1;
  static constexpr uint8_t FLAG_QUEUE = 2;
  static constexpr uint8_t FLAG_GOAL = 4;
  // Offered to callers that group goals; the search never sets it.
  static constexpr uint8_t FLAG_GOAL_GROUP = 8;

  int32_t Cost = 0;
  int32_t Hcost = 0;
  int16_t Xi = 0;
  int16_t Yi = 0;
  int16_t Dist = 0;
  Ptr<PassNode> From;
  uint8_t Flag = 0;

  PassNode() = default;
  PassNode(int32_t xi, int32_t yi);

  bool IsFix() const { return (Flag & FLAG_FIX) != 0; }
  bool IsQueue() const { return (Flag & FLAG_QUEUE) != 0; }
  bool IsGoal() const { return (Flag & FLAG_GOAL) != 0; }
  bool IsGoalGroup() const { return (Flag & FLAG_GOAL_GROUP) != 0; }

  Ref<PassNode> Clone() const;
};

// Finds a route of four-neighbour steps across a grid of cell costs, from a start cell to the
// cheapest of its goal cells. Each change of direction costs one unit more, and a preferred first
// direction makes the other first steps dearer, so routes run straight where they can. The node
// grid is shared by every finder and kept between searches, so a search allocates nothing once
// the grid is large enough; only one search may run at a time, on the UI thread.
class PassFinder : public Object {
 public:
  static constexpr int32_t ONE_STEP_COST = 10;
  static constexpr int32_t NO_DIR = -1;

  // The rows of the grid indexed by y, each a row of cells indexed by x. A cell below 0 blocks;
  // a cell k >= 0 costs k steps to enter.
  void Init(Array<Array<int32_t>> map) { graph_ = map; }

  // The route from the start to the goal reached, both included, or a null array when no goal
  // can be reached. `routeCost`, when given, receives the sum of the accumulated step costs of
  // the route, or -1. The cell's height level takes no part. A goal rectangle stands for each
  // of its cells, a goal cell for a rectangle of one.
  Array<type::Location> Search(const type::Location& start,
                               const std::vector<type::Location>& goals,
                               int32_t* routeCost = nullptr, int32_t priorityDir = NO_DIR);
  Array<type::Location> Search(const type::Location& start, const type::Rect& goal,
                               int32_t* routeCost = nullptr, int32_t priorityDir = NO_DIR);
  Array<type::Location> Search(const type::Location& start, const type::Location& goal,
                               int32_t* routeCost = nullptr, int32_t priorityDir = NO_DIR);
  Array<type::Location> Search(int32_t xi, int32_t yi, const type::Rect& goal,
                               int32_t* routeCost = nullptr, int32_t priorityDir = NO_DIR);
  Array<type::Location> Search(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                               int32_t* routeCost = nullptr, int32_t priorityDir = NO_DIR);

 private:
  static constexpr int32_t GRID_MARGIN = 10;

  void PrepareNodes(int32_t rows, int32_t cols);
  void Expand(Ptr<PassNode> n, int32_t rows, int32_t cols, const std::vector<type::Location>& goals,
              int32_t priorityDir);
  static int32_t TurnPenalty(Ptr<PassNode> n, int32_t dir, int32_t priorityDir);
  static int32_t NearestGoalDistance(int32_t x, int32_t y,
                                     const std::vector<type::Location>& goals);
  void Enqueue(Ptr<PassNode> node);
  void MoveForward(Ptr<PassNode> node);
  Ptr<PassNode> Dequeue();
  Ptr<PassNode> NodeAt(int32_t x, int32_t y) const;
  static std::vector<type::Location> RectGoals(const type::Rect& goal);

  Array<Array<int32_t>> graph_;
  // The open queue, ordered by Hcost. It grows as the search needs, so a wide open set never
  // overwrites queued nodes.
  static std::deque<Ptr<PassNode>> routeQueue_;
  int32_t routeQueueIndex_ = 0;
  int32_t routeQueueSize_ = 0;
  static Array<Array<Ref<PassNode>>> route_;
};

}  // namespace selka::tessel::graph
