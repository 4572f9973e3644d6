// The route search over the chips' neighbour costs, the flood and the waypoints of a walk.

#include <gtest/gtest.h>

#include <cstdlib>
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

// A cell of a plan: '.' open, '#' closed; a closed cell lets itself be reached from the
// neighbours listed in `openTo` ("LURD" by the side of the cell they stand on).
class Cell : public ChipBase {
 public:
  Cell(int32_t ax, int32_t ay, bool open) : ChipBase(ax, ay), open_(open) {}
  int32_t GetDrawX() override { return 30 * (GetAX() - GetAY()); }
  int32_t GetDrawY() override { return 15 * (GetAX() + GetAY()); }
  int32_t GetHeight() override { return 0; }
  bool IsNullModel() override { return false; }
  Rect GetBBox() override { return {GetDrawX(), GetDrawY(), 60, 29}; }
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override;
  bool IsShow() override { return true; }
  void Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) override {}
  bool open_;
  std::string openTo_;
  // What a step out of the cell costs on the weighed layer, and whether the walkable layer closes
  // its steps (so that only a route type other than the default passes).
  int16_t weight_ = MapBase::ONE_STEP_COST;
  bool weighedOnly_ = false;
};

void Cell::UpdateNeighborRouteCost(Ptr<MapBase> map) {
  static const char SIDE[4] = {'U', 'R', 'D', 'L'};
  for (int32_t d = 0; d < 4; ++d) {
    neighborRouteCost_[0][d] = neighborRouteCost_[1][d] = ROUTE_NONE;
    Ptr<ChipBase> next =
        map->GetAryBaseChip(GetAX() + AppData::DIRECT1[d][0], GetAY() + AppData::DIRECT1[d][1]);
    if (next == nullptr) continue;
    // Open cells are entered from open cells; a closed one opens only its listed sides.
    const bool pass =
        open_ ? static_cast<Cell*>(next.Get())->open_ : openTo_.find(SIDE[d]) != std::string::npos;
    if (pass) {
      neighborRouteCost_[0][d] = weighedOnly_ ? ROUTE_CLOSED : MapBase::ONE_STEP_COST;
      neighborRouteCost_[1][d] = weight_;
    }
  }
}

class Plan : public MapBase {
 public:
  explicit Plan(const std::vector<std::string>& rows) : MapBase(TYPE_DECK, 60, 29, 30, 15) {
    mapchips_ = Array<Array<Ref<ChipBase>>>(static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < mapchips_.Length(); ++y) {
      const std::string& row = rows[static_cast<size_t>(y)];
      mapchips_[y] = Array<Ref<ChipBase>>(static_cast<int32_t>(row.size()));
      for (int32_t x = 0; x < mapchips_[y].Length(); ++x) {
        mapchips_[y][x] = New<Cell>(x, y, row[static_cast<size_t>(x)] != '#');
      }
    }
  }
  void Frame() override {}
  int32_t CheckRoute(Ptr<ChipBase>, int32_t) override { return ROUTE_CHECK_OK; }
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t,
                     int32_t) override {}
  void RegistZSort(int32_t, int32_t) override {}
  Ptr<Cell> At(int32_t x, int32_t y) { return Cast<Cell>(GetAryBaseChip(x, y)); }
  // The cells from the start to (x, y), following the predecessors.
  std::vector<GridPoint> Path(const RouteMap& nodes, int32_t x, int32_t y) {
    std::vector<GridPoint> path;
    for (Ptr<RouteNode> n = nodes[y][x]; n;) {
      path.insert(path.begin(), GridPoint{n->x_, n->y_});
      n = n->fromX_ == -1 ? nullptr : Ptr<RouteNode>(nodes[n->fromY_][n->fromX_]);
    }
    return path;
  }
};

class RoutesTest : public ::testing::Test {
 protected:
  void SetUp() override { AppData::CreateForTools(); }
  Ref<Plan> Make(const std::vector<std::string>& rows) {
    Ref<Plan> plan = New<Plan>(rows);
    plan->UpdataMapInfo();
    return plan;
  }
};

// A goal that can be entered counts as reached from the neighbour that the route comes to
// first: the walk takes the last step itself.
TEST_F(RoutesTest, ARouteCostsTenAStepAndOneATurnAndEndsBesideTheGoal) {
  Ref<Plan> plan = Make({"....", "....", "...."});
  Array<int32_t> goal(2);
  MapBase::RouteMap nodes = plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, 3, 0, -1, false, goal);
  EXPECT_EQ(goal[0], 2);
  EXPECT_EQ(goal[1], 0);
  EXPECT_EQ(nodes[0][2]->cost_, 20);
  EXPECT_TRUE(nodes[0][2]->HasFlag(RouteNode::FLAG_LAST_GOAL));
  nodes = plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, 2, 2, -1, false, goal);
  EXPECT_EQ(std::abs(goal[0] - 2) + std::abs(goal[1] - 2), 1);
  EXPECT_EQ(nodes[goal[1]][goal[0]]->cost_, 31);
  EXPECT_EQ(plan->c3Type_, MapBase::C3TYPE_DEFAULT);
}

TEST_F(RoutesTest, APreferredFirstStepWinsATie) {
  Ref<Plan> plan = Make({"...", "...", "..."});
  Array<int32_t> goal(2);
  for (const int32_t dir : {1, 2}) {
    MapBase::RouteMap nodes =
        plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, 1, 1, dir, false, goal);
    EXPECT_EQ((GridPoint{goal[0], goal[1]}), dir == 1 ? (GridPoint{1, 0}) : (GridPoint{0, 1}));
    EXPECT_EQ(nodes[goal[1]][goal[0]]->cost_, 10);
  }
}

TEST_F(RoutesTest, AStartOnTheGoalEndsThere) {
  Ref<Plan> plan = Make({"...", "..."});
  Array<int32_t> goal(2);
  plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 1, 1, 1, 1, -1, false, goal);
  EXPECT_EQ(goal[0], 1);
  EXPECT_EQ(goal[1], 1);
}

TEST_F(RoutesTest, ACellOutsideTheGridOrAClosedGoalGivesNoRouteAndRaisesNothing) {
  Ref<Plan> plan = Make({"..#", "..#", "###"});
  Array<int32_t> goal = Array<int32_t>::Of({7, 7});
  struct Case {
    int32_t x1, y1, x2, y2;
  };
  for (const Case& c : {Case{-1, 0, 1, 1}, Case{0, 0, 5, 0}, Case{0, 0, 2, 2}, Case{0, 3, 0, 0}}) {
    goal[0] = goal[1] = 7;
    EXPECT_NO_THROW(
        plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, c.x1, c.y1, c.x2, c.y2, -1, true, goal));
    EXPECT_EQ(goal[0], -1) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_EQ(plan->c3Type_, MapBase::C3TYPE_DEFAULT);
  }
}

TEST_F(RoutesTest, AClosedGoalIsReachedFromTheNeighbourItOpensTo) {
  Ref<Plan> plan = New<Plan>(std::vector<std::string>{"...", ".#.", "..."});
  plan->At(1, 1)->openTo_ = "L";
  plan->UpdataMapInfo();
  Array<int32_t> goal(2);
  MapBase::RouteMap nodes = plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 2, 2, 1, 1, -1, false, goal);
  EXPECT_EQ(goal[0], 0);
  EXPECT_EQ(goal[1], 1);
  EXPECT_TRUE(nodes[1][0]->HasFlag(RouteNode::FLAG_LAST_GOAL));
  // The walk ends beside the goal, moved by (2 × offset, offset): one column step.
  const GridPoint centre = plan->GetCellCenter(1, 1);
  const GridPoint start = plan->GetCellCenter(2, 2);
  Ref<MapBase::Lines> lines =
      MapBase::MoveStart(plan, 1, start.x, start.y, centre.x, centre.y, -1, 3, 0, 0);
  ASSERT_GT(lines->Size(), 0);
  const Array<int32_t> last = lines->ElementAt(lines->Size() - 1);
  EXPECT_EQ(last[0], centre.x + 6);
  EXPECT_EQ(last[1], centre.y + 3);
}

TEST_F(RoutesTest, AWalkIsTheCellCentresFromStartToGoal) {
  Ref<Plan> plan = Make({"...", "...", "..."});
  const GridPoint a = plan->GetCellCenter(0, 0);
  const GridPoint b = plan->GetCellCenter(2, 0);
  const GridPoint mid = plan->GetCellCenter(1, 0);
  EXPECT_EQ(Points(MapBase::MoveStart(plan, 1, a.x, a.y, b.x + 1, b.y, -1, 0, 0, 5)),
            (std::vector<std::vector<int32_t>>{{mid.x, mid.y + 5}, {b.x + 1, b.y + 5}}));
  // Within one cell the goal alone; nothing when start and goal are the same point.
  EXPECT_EQ(Points(MapBase::MoveStart(plan, 1, a.x, a.y, a.x + 2, a.y, -1, 0, 0, 0)),
            (std::vector<std::vector<int32_t>>{{a.x + 2, a.y}}));
  EXPECT_TRUE(Points(MapBase::MoveStart(plan, 1, a.x, a.y, a.x, a.y, -1, 0, 0, 0)).empty());
}

TEST_F(RoutesTest, AnUnreachableGoalWithForceEndsTheWalkAtTheGoalPoint) {
  Ref<Plan> plan = Make({".#.", ".#.", ".#."});
  const GridPoint a = plan->GetCellCenter(0, 0);
  const GridPoint b = plan->GetCellCenter(2, 2);
  EXPECT_EQ(Points(MapBase::MoveStart(plan, 1, a.x, a.y, b.x, b.y, -1, 0, 0, 0)),
            (std::vector<std::vector<int32_t>>{{b.x, b.y}}));
}

TEST_F(RoutesTest, TheFloodStopsAfterItsLevels) {
  Ref<Plan> plan = Make({"......"});
  struct Case {
    int32_t max, reached;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 4}}) {
    MapBase::RouteMap nodes = plan->GetRouteMapDFS(0, 0, c.max);
    int32_t furthest = 0;
    for (int32_t x = 0; x < 6; ++x) {
      if (nodes[0][x]->HasFlag(RouteNode::FLAG_FIX)) {
        furthest = x;
        EXPECT_EQ(nodes[0][x]->cost_, 10 * x);
      }
    }
    EXPECT_EQ(furthest, c.reached) << c.max;
  }
}

TEST_F(RoutesTest, ALargeMapIsSearchedWhenMoreThanTheFirstReserveWaits) {
  const std::vector<std::string> rows(127, std::string(127, '.'));
  Ref<Plan> plan = Make(rows);
  MapBase::RouteMap nodes = plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 63, 63);
  for (int32_t y = 0; y < 127; ++y) {
    for (int32_t x = 0; x < 127; ++x) {
      ASSERT_TRUE(nodes[y][x]->HasFlag(RouteNode::FLAG_FIX)) << x << "," << y;
      // A flood finds the cheapest way: ten a step, one a turn when both axes are walked.
      const int32_t steps = std::abs(x - 63) + std::abs(y - 63);
      const int32_t turns = x != 63 && y != 63 ? 1 : 0;
      ASSERT_EQ(nodes[y][x]->cost_, 10 * steps + turns) << x << "," << y;
    }
  }
  EXPECT_GT(plan->routeQueue_.capacity(), static_cast<size_t>(MapBase::ROUTE_QUEUE_SIZE));
  Array<int32_t> goal(2);
  plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, 126, 126, -1, false, goal);
  EXPECT_EQ(std::abs(goal[0] - 126) + std::abs(goal[1] - 126), 1);
}

// Steps so dear that a search's estimates outgrow the open list's buckets part of the way: the
// flood still finds every cell's cheapest cost, and a walk, which the estimate now hardly leads,
// one of the shortest ways.
TEST_F(RoutesTest, DearStepsAreSearchedAsCheapOnesAre) {
  const std::vector<std::string> rows(24, std::string(24, '.'));
  Ref<Plan> plan = New<Plan>(rows);
  for (int32_t y = 0; y < 24; ++y) {
    for (int32_t x = 0; x < 24; ++x) plan->At(x, y)->weight_ = 3000;
  }
  plan->UpdataMapInfo();
  MapBase::RouteMap nodes = plan->GetRouteMap(MapBase::C3TYPE_DEFAULT, 3, 20);
  for (int32_t y = 0; y < 24; ++y) {
    for (int32_t x = 0; x < 24; ++x) {
      const int32_t steps = std::abs(x - 3) + std::abs(y - 20);
      const int32_t turns = x != 3 && y != 20 ? 1 : 0;
      ASSERT_EQ(nodes[y][x]->cost_, 3000 * steps + turns) << x << "," << y;
    }
  }
  struct Case {
    GridPoint from, to;
    int32_t dir;
  };
  for (const Case& c : {Case{{0, 0}, {23, 23}, -1}, Case{{23, 0}, {0, 23}, 2},
                        Case{{5, 17}, {6, 3}, 1}, Case{{12, 12}, {12, 13}, 0}}) {
    const GridPoint a = plan->GetCellCenter(c.from.x, c.from.y);
    const GridPoint b = plan->GetCellCenter(c.to.x, c.to.y);
    const auto dear = Points(MapBase::MoveStart(plan, 1, a.x, a.y, b.x, b.y, c.dir, 0, 0, 0));
    EXPECT_EQ(dear.size(),
              static_cast<size_t>(std::abs(c.to.x - c.from.x) + std::abs(c.to.y - c.from.y)))
        << c.from.x << "," << c.from.y;
    EXPECT_EQ(dear.back(), (std::vector<int32_t>{b.x, b.y}));
  }
}

// A plan that keeps its walks and searches over its cost table, as the storeys do.
class KeepingPlan : public Plan {
 public:
  using Plan::Plan;

 protected:
  bool RoutesFollowCosts() const override { return true; }
};

// One map searched hundreds of times, to goals open and closed and with every preferred first
// step, finds each time what a map searched for the first time finds: the same walk, and the
// same costs, predecessors and flags in every node.
TEST_F(RoutesTest, AMapSearchedAgainAndAgainFindsWhatAFreshMapFinds) {
  const std::vector<std::string> rows = {"........", ".####.#.", ".#....#.", ".#.##.#.",
                                         "...#....", ".#.#.##.", ".#......"};
  auto make = [&](bool keeping) -> Ref<Plan> {
    Ref<Plan> plan = keeping ? Ref<Plan>(New<KeepingPlan>(rows)) : New<Plan>(rows);
    plan->At(2, 1)->openTo_ = "D";
    plan->At(6, 3)->openTo_ = "LR";
    plan->UpdataMapInfo();
    return plan;
  };
  for (const bool keeping : {false, true}) {
    Ref<Plan> used = make(keeping);
    uint32_t seed = 7;
    auto next = [&](uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 16) % n);
    };
    for (int32_t i = 0; i < 300; ++i) {
      const GridPoint from{next(8), next(7)};
      const GridPoint to{next(8), next(7)};
      const int32_t dir = next(5) - 1;
      Ref<Plan> fresh = make(keeping);
      const GridPoint a = used->GetCellCenter(from.x, from.y);
      const GridPoint b = used->GetCellCenter(to.x, to.y);
      EXPECT_EQ(Points(MapBase::MoveStart(used, 1, a.x, a.y, b.x, b.y, dir, 2, 0, 0)),
                Points(MapBase::MoveStart(fresh, 1, a.x, a.y, b.x, b.y, dir, 2, 0, 0)))
          << i << ": " << from.x << "," << from.y << " to " << to.x << "," << to.y;
      fresh = make(keeping);
      Array<int32_t> usedGoal(2), freshGoal(2);
      const MapBase::RouteMap got = used->GetRouteMap(MapBase::C3TYPE_DEFAULT, from.x, from.y, to.x,
                                                      to.y, dir, true, usedGoal);
      const MapBase::RouteMap want = fresh->GetRouteMap(MapBase::C3TYPE_DEFAULT, from.x, from.y,
                                                        to.x, to.y, dir, true, freshGoal);
      EXPECT_EQ((GridPoint{usedGoal[0], usedGoal[1]}), (GridPoint{freshGoal[0], freshGoal[1]}));
      for (int32_t y = 0; y < 7; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
          Ptr<RouteNode> g = got[y][x];
          Ptr<RouteNode> w = want[y][x];
          ASSERT_EQ(g->cost_, w->cost_) << i << " at " << x << "," << y;
          ASSERT_EQ(g->hcost_, w->hcost_) << i << " at " << x << "," << y;
          ASSERT_EQ(g->fromX_, w->fromX_) << i << " at " << x << "," << y;
          if (w->fromX_ != -1) {
            ASSERT_EQ(g->fromY_, w->fromY_) << i << " at " << x << "," << y;
          }
          ASSERT_EQ(g->flag_, w->flag_) << i << " at " << x << "," << y;
        }
      }
    }
  }
}

// A map keeping more walks than its bound forgets them all and keeps on: every walk between any
// two cells, with and without a preferred first step, asked twice in a row and in two rounds, is
// the walk that a map searching every time finds, when it is found and when it is kept.
TEST_F(RoutesTest, AMapKeepingMoreWalksThanItsBoundWalksAsAMapThatKeepsNone) {
  const std::vector<std::string> rows = {"..........", ".####.#...", ".#....#.#.", ".#.##.#...",
                                         "...#......", ".#.#.##.#.", ".#........"};
  Ref<Plan> keeping = New<KeepingPlan>(rows);
  Ref<Plan> searching = New<Plan>(rows);
  for (Ptr<Plan> plan : {Ptr<Plan>(keeping), Ptr<Plan>(searching)}) {
    plan->At(2, 1)->openTo_ = "D";
    plan->UpdataMapInfo();
  }
  const int32_t cells = 10 * 7;
  // 70 * 70 walks a direction: the second direction brings the kept ones past the bound.
  static_assert(2 * cells * cells > static_cast<int32_t>(MapBase::KEPT_ROUTES_MAX));
  for (int32_t round = 0; round < 2; ++round) {
    for (const int32_t dir : {-1, 2}) {
      for (int32_t from = 0; from < cells; ++from) {
        for (int32_t to = 0; to < cells; ++to) {
          const GridPoint a = keeping->GetCellCenter(from % 10, from / 10);
          const GridPoint b = keeping->GetCellCenter(to % 10, to / 10);
          const auto want =
              Points(MapBase::MoveStart(searching, 1, a.x, a.y, b.x, b.y, dir, 2, 0, 0));
          for (int32_t time = 0; time < 2; ++time) {
            ASSERT_EQ(Points(MapBase::MoveStart(keeping, 1, a.x, a.y, b.x, b.y, dir, 2, 0, 0)),
                      want)
                << round << ", " << dir << ", " << time << ": " << from << " to " << to;
          }
        }
      }
    }
  }
}

// A map that keeps its walks searches its cost table, packed while it holds few kinds of step
// cost; with few kinds and with many, for the default route type and another, every search
// leaves what the search over the chips leaves.
TEST_F(RoutesTest, TheCostTableFindsWhatTheChipsFindWithFewKindsOfStepAndWithMany) {
  const std::vector<std::string> rows = {"..........", ".####.#.#.", ".#....#...", ".#.##.#.#.",
                                         "...#......", ".#.#.##.#.", ".#........", "...#.#.#.."};
  for (const int32_t kinds : {3, 40}) {
    auto make = [&](bool keeping) -> Ref<Plan> {
      Ref<Plan> plan = keeping ? Ref<Plan>(New<KeepingPlan>(rows)) : New<Plan>(rows);
      plan->At(2, 1)->openTo_ = "D";
      plan->At(6, 3)->openTo_ = "LR";
      for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
          plan->At(x, y)->weight_ = static_cast<int16_t>(10 + 7 * ((x * 5 + y * 3) % kinds));
          plan->At(x, y)->weighedOnly_ = (x * 7 + y) % 11 == 3;
        }
      }
      plan->UpdataMapInfo();
      return plan;
    };
    Ref<Plan> table = make(true);
    Ref<Plan> chips = make(false);
    uint32_t seed = 11;
    auto next = [&](uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 16) % n);
    };
    for (int32_t i = 0; i < 200; ++i) {
      const GridPoint from{next(10), next(8)};
      const GridPoint to{next(10), next(8)};
      const int32_t dir = next(5) - 1;
      const int32_t type = i % 2 == 0 ? MapBase::C3TYPE_DEFAULT : MapBase::C3TYPE_SEA;
      Array<int32_t> tableGoal(2), chipsGoal(2);
      const MapBase::RouteMap got =
          table->GetRouteMap(type, from.x, from.y, to.x, to.y, dir, true, tableGoal);
      const MapBase::RouteMap want =
          chips->GetRouteMap(type, from.x, from.y, to.x, to.y, dir, true, chipsGoal);
      ASSERT_EQ((GridPoint{tableGoal[0], tableGoal[1]}), (GridPoint{chipsGoal[0], chipsGoal[1]}))
          << kinds << " kinds, search " << i;
      for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
          Ptr<RouteNode> g = got[y][x];
          Ptr<RouteNode> w = want[y][x];
          const auto seen = [](Ptr<RouteNode> n) {
            return std::vector<int64_t>{n->cost_, n->hcost_, n->fromX_,
                                        n->fromX_ == -1 ? -1 : n->fromY_, n->flag_};
          };
          ASSERT_EQ(seen(g), seen(w)) << kinds << " kinds, search " << i << " at " << x << "," << y;
        }
      }
    }
  }
}

// Steps that all cost more than the estimate falls in a step, as a storey's floors and
// facilities do: a map that keeps its walks searches them with a loop of its own, within bounds
// that it raises when a walk does not end within them, whose walks are those of the search over
// the chips, for both route types, to goals open and closed, with every preferred first step, and
// with steps closed on one layer only. The small floor is crowded, so that most walks outgrow
// their first bounds; the storey-sized one is open, with walks to its corners as the stairways'.
TEST_F(RoutesTest, StepsDearerThanTheEstimateWalkAsTheChipsWalk) {
  struct Floor {
    int32_t width, height, wallOdds, walks;
    bool corners;
  };
  for (const Floor& floor : {Floor{36, 24, 6, 400, false}, Floor{105, 53, 25, 300, true}}) {
    uint32_t seed = 5;
    auto next = [&](uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 16) % n);
    };
    // A floor with walls and facilities strewn over it.
    const int32_t width = floor.width;
    const int32_t height = floor.height;
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(width, '.'));
    for (std::string& row : rows) {
      for (char& c : row) c = next(static_cast<uint32_t>(floor.wallOdds)) == 0 ? '#' : '.';
    }
    auto make = [&](bool keeping) -> Ref<Plan> {
      Ref<Plan> plan = keeping ? Ref<Plan>(New<KeepingPlan>(rows)) : New<Plan>(rows);
      plan->At(2, 1)->openTo_ = "D";
      plan->At(6, 3)->openTo_ = "LR";
      plan->At(10, 4)->openTo_ = "URDL";
      if (floor.corners) {
        // The stairways' corners, closed and reached from beside them.
        plan->At(0, 0)->open_ = false;
        plan->At(0, 0)->openTo_ = "R";
        plan->At(width - 1, 0)->open_ = false;
        plan->At(width - 1, 0)->openTo_ = "LD";
      }
      for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
          static const int16_t WEIGHTS[] = {60, 60, 60, 60, 60, 60, 510, 560};
          const int32_t mix = x * 7 + y * 3 + x * y;
          plan->At(x, y)->weight_ = floor.corners ? (mix % 29 == 0 ? 510 : 60) : WEIGHTS[mix % 8];
          plan->At(x, y)->weighedOnly_ = (x * 5 + y) % 13 == 4;
        }
      }
      plan->UpdataMapInfo();
      return plan;
    };
    Ref<Plan> table = make(true);
    Ref<Plan> chips = make(false);
    for (int32_t i = 0; i < floor.walks; ++i) {
      GridPoint from{next(width), next(height)};
      GridPoint to{next(width), next(height)};
      if (floor.corners && i % 2 == 0) to = i % 4 == 0 ? GridPoint{0, 0} : GridPoint{width - 1, 0};
      if (floor.corners && i % 6 == 1) from = GridPoint{0, 0};
      const int32_t dir = next(5) - 1;
      const int32_t type = i % 3 == 0 ? MapBase::C3TYPE_SEA : MapBase::C3TYPE_DEFAULT;
      const GridPoint a = table->GetCellCenter(from.x, from.y);
      const GridPoint b = table->GetCellCenter(to.x, to.y);
      ASSERT_EQ(Points(MapBase::MoveStart(table, type, a.x, a.y, b.x, b.y, dir, 2, 0, 0)),
                Points(MapBase::MoveStart(chips, type, a.x, a.y, b.x, b.y, dir, 2, 0, 0)))
          << width << "x" << height << " walk " << i << ": " << from.x << "," << from.y << " to "
          << to.x << "," << to.y << " dir " << dir;
    }
  }
}

}  // namespace

namespace {

Ref<MapBase::Lines> LinesOf(const std::vector<std::vector<int32_t>>& points) {
  Ref<MapBase::Lines> lines = New<MapBase::Lines>();
  for (const auto& p : points) lines->AddElement(Array<int32_t>::Of({p[0], p[1]}));
  return lines;
}

TEST_F(RoutesTest, SmoothingDropsMiddlesCloseAndBacktrackingPointsInPlace) {
  Ref<Plan> plan = Make({"....", "....", "...."});
  struct Case {
    std::vector<std::vector<int32_t>> in;
    float x, y;
    std::vector<std::vector<int32_t>> out;
  };
  const Case cases[] = {
      // An evenly spaced run along an axis keeps its ends.
      {{{10, 5}, {20, 10}, {30, 15}}, 0, 0, {{10, 5}, {30, 15}}},
      // A point that hardly moves on from the one before goes.
      {{{10, 10}, {11, 11}}, 0, 0, {{10, 10}}},
      // A point in the walker's own cell behind it goes.
      {{{55, 30}, {120, 60}}, 60.5f, 30, {{120, 60}}},
      // A first point on the walker goes.
      {{{60, 30}, {120, 60}}, 60.9f, 30.2f, {{120, 60}}},
  };
  for (const Case& c : cases) {
    Ref<MapBase::Lines> lines = LinesOf(c.in);
    MapBase::Smooth(plan, lines, c.x, c.y);
    EXPECT_EQ(Points(lines), c.out) << c.in.size() << " points from " << c.x;
  }
}

}  // namespace
