/*
 * Exercises a route search over a grid of cell costs. Init hands the finder its table, and Search
 * then returns the route as an array of locations, start and goal included, and writes the total
 * cost through a pointer. Tables are indexed by row and then column, while Search takes x before
 * y, and negative cells are walls. When no route exists, the route is null and the cost is -1, so
 * a test must rule out null before it walks a route.
 */
#include "library/util/pass_finder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "library/core/core.h"
#include "library/core/types/dir.h"

namespace {

using selka::tessel::graph::PassFinder;
using selka::tessel::graph::PassNode;
using selka::tessel::type::Dir;
using selka::tessel::type::Location;
using selka::tessel::type::Rect;

// The outer array is made with only the number of rows, so each row needs its own array before its
// cells can be written. Rows take their length from the input and may differ.
Array<Array<int32_t>> Grid(const std::vector<std::vector<int32_t>>& rows) {
  Array<Array<int32_t>> grid(static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); y++) {
    grid[static_cast<int32_t>(y)] = Array<int32_t>(static_cast<int32_t>(rows[y].size()));
    for (size_t x = 0; x < rows[y].size(); x++) {
      grid[static_cast<int32_t>(y)][static_cast<int32_t>(x)] = rows[y][x];
    }
  }
  return grid;
}

Array<Array<int32_t>> Open(int32_t rows, int32_t cols) {
  return Grid(std::vector<std::vector<int32_t>>(rows, std::vector<int32_t>(cols, 1)));
}

// Keeps only Xi and Yi, so a comparison through it says nothing about Hi, which has to be checked
// on the route itself.
std::vector<std::pair<int32_t, int32_t>> Cells(const Array<Location>& route) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (const Location& l : route) cells.emplace_back(l.Xi, l.Yi);
  return cells;
}

TEST(PassFinder, StraightRouteSumsTheAccumulatedCosts) {
  Ref<PassFinder> finder = New<PassFinder>();
  finder->Init(Open(3, 3));
  int32_t cost = 0;
  Array<Location> route = finder->Search(0, 0, 2, 0, &cost);
  EXPECT_EQ(Cells(route), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(cost, 3);  // 0 + 10 / 10 + 20 / 10

  // Start and goal are the same cell, so the route is that one cell at no cost. Its Hi is 0 as in
  // the goal, not 5 as in the start.
  route = finder->Search(Location(1, 1, 5), Location(1, 1, 0), &cost);
  EXPECT_EQ(Cells(route), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_EQ(route[0].Hi, 0);
  EXPECT_EQ(cost, 0);
}

TEST(PassFinder, WallsAreWalkedAroundAndUnreachableGoalsGiveNothing) {
  Ref<PassFinder> finder = New<PassFinder>();
  // Column 1 is walled except in the bottom row, so the only way leads down, across and up again:
  // seven cells for a goal two columns away.
  finder->Init(Grid({{1, -1, 1}, {1, -1, 1}, {1, 1, 1}}));
  int32_t cost = 0;
  Array<Location> route = finder->Search(0, 0, 2, 0, &cost);
  EXPECT_EQ(Cells(route), (std::vector<std::pair<int32_t, int32_t>>{
                              {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));

  // The gap is closed now. A second Init replaces the table of the same finder, and the goal can
  // no longer be reached.
  finder->Init(Grid({{1, -1, 1}, {1, -1, 1}, {1, -1, 1}}));
  EXPECT_TRUE(finder->Search(0, 0, 2, 0, &cost).IsNull());
  EXPECT_EQ(cost, -1);
  EXPECT_TRUE(finder->Search(0, 0, Rect(1, 1, 0, 3), &cost).IsNull());
  EXPECT_EQ(cost, -1);
}

TEST(PassFinder, TheCheapestOfSeveralGoalsIsTaken) {
  Ref<PassFinder> finder = New<PassFinder>();
  // The near goal lies behind a costly cell.
  finder->Init(Grid({{1, 9, 1, 1, 1}}));
  int32_t cost = 0;
  // The costly cell is no wall: with no other way the search goes through it, giving a route of
  // three cells.
  Array<Location> route =
      finder->Search(Location(0, 0, 0), std::vector<Location>{Location(2, 0, 0)}, &cost);
  EXPECT_EQ(route.Length(), 3);
  // Both goals are two steps from the middle, one past the cell of cost 9 and one past a cell of
  // cost 1. The order in the list would favour the first, so reaching (4, 0) shows that cost
  // decides.
  route = finder->Search(Location(2, 0, 0),
                         std::vector<Location>{Location(0, 0, 0), Location(4, 0, 0)}, &cost);
  EXPECT_EQ(Cells(route).back(), std::make_pair(4, 0));
}

TEST(PassFinder, TurnsAndTheFirstStepAgainstThePreferredDirectionCostMore) {
  Ref<PassFinder> finder = New<PassFinder>();
  finder->Init(Open(3, 3));
  struct Case {
    int32_t goalX, goalY, extra;
  };
  // From the middle with DOWN preferred: down is free, up costs two, sideways one.
  for (const Case& c : {Case{1, 2, 0}, Case{1, 0, 2}, Case{0, 1, 1}, Case{2, 1, 1}}) {
    int32_t cost = 0;
    Array<Location> route = finder->Search(1, 1, c.goalX, c.goalY, &cost, Dir::DOWN);
    ASSERT_EQ(route.Length(), 2);
    // One step over open ground costs 1, so the totals are 1 for down, 3 for up and 2 for either
    // side.
    EXPECT_EQ(cost, 1 + c.extra) << c.goalX << "," << c.goalY;
  }
  // A corner turn costs one unit on the step after it: 0, 10, 30 -> 0 + 1 + 3.
  int32_t cost = 0;
  finder->Search(0, 0, 1, 1, &cost);
  EXPECT_EQ(cost, 4);
}

TEST(PassFinder, AWideSearchKeepsEveryQueuedNode) {
  // A wall across the middle of a wide field with its gap at the far end: the search floods the
  // upper half before it finds the way round, holding far more than a few hundred open nodes.
  constexpr int32_t side = 100;
  std::vector<std::vector<int32_t>> rows(side, std::vector<int32_t>(side, 1));
  // Row 50 is walled from column 0 to 98, which leaves column 99 as the only gap.
  for (int32_t x = 0; x < side - 1; x++) rows[side / 2][x] = -1;
  Ref<PassFinder> finder = New<PassFinder>();
  finder->Init(Grid(rows));
  int32_t cost = 0;
  Array<Location> route = finder->Search(0, 0, 0, side - 1, &cost);
  // A null route must end the test here, before its length is read.
  ASSERT_FALSE(route.IsNull());
  // The shortest way is 99 steps right, 99 down and 99 left. With the starting cell that makes 298
  // locations.
  EXPECT_EQ(route.Length(), 3 * (side - 1) + 1);
  for (int32_t i = 1; i < route.Length(); i++) {
    const Location& a = route[i - 1];
    const Location& b = route[i];
    // A distance of exactly 1 rules out diagonal moves, jumps and repeated cells. A chain broken
    // by a lost node would show up here.
    ASSERT_EQ(std::abs(a.Xi - b.Xi) + std::abs(a.Yi - b.Yi), 1) << "step " << i;
    ASSERT_GE(rows[b.Yi][b.Xi], 0) << "step " << i;
  }
  EXPECT_EQ(Cells(route).back(), std::make_pair(0, side - 1));
}

TEST(PassFinder, FailsWithoutAGridOrOutsideTheNodes) {
  Ref<PassFinder> finder = New<PassFinder>();
  int32_t cost = 0;
  // Without Init there is nothing to search. The cost is already -1 when the exception leaves, so
  // a caller that catches it does not see an old cost.
  EXPECT_THROW(finder->Search(0, 0, 1, 1, &cost), Exception);
  EXPECT_EQ(cost, -1);
  finder->Init(Open(2, 2));
  EXPECT_THROW(finder->Search(500, 0, 1, 1, &cost), IndexOutOfBoundsException);
}

// The clone holds the same From node, not a copy of it. Two flags are set and two left clear, so a
// bit that is lost or added in copying shows up. A node made from coordinates starts with Cost at
// UNSET, one made without them at 0.
TEST(PassNode, CloneCopiesEveryFieldAndTheLink) {
  Ref<PassNode> from = New<PassNode>(1, 2);
  Ref<PassNode> node = New<PassNode>(3, 4);
  EXPECT_EQ(node->Cost, PassNode::UNSET);
  node->From = from;
  node->Dist = 7;
  node->Flag = PassNode::FLAG_GOAL | PassNode::FLAG_FIX;
  Ref<PassNode> copy = node->Clone();
  EXPECT_EQ(copy->Xi, 3);
  EXPECT_EQ(copy->Yi, 4);
  EXPECT_EQ(copy->Dist, 7);
  EXPECT_TRUE(copy->From == from);
  EXPECT_TRUE(copy->IsGoal() && copy->IsFix() && !copy->IsQueue() && !copy->IsGoalGroup());
  EXPECT_EQ(New<PassNode>()->Cost, 0);
}

}  // namespace
