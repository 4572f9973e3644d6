// A ship's or walker's route search on a map as large as the content allows (127 cells a side),
// from one corner to the other, beside a plain breadth-first search over a vector of flags.

#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <vector>

#include "bench/game/support/start_up.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/route_node.h"
#include "game/state/app_data.h"
#include "tests/support/open_grid.h"

namespace {

using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;

constexpr int32_t SIDE = 127;

void RouteSearchLargestMap(benchmark::State& state) {
  bench_game::StartUp();
  bench_game::ToolsGameObject tools;
  AppData::CreateForTools();
  Ref<open_grid::Field> sea = New<open_grid::Field>(SIDE, SIDE);
  sea->UpdataMapInfo();
  Array<int32_t> goal(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sea->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, SIDE - 1, SIDE - 1, -1, false, goal));
  }
}
BENCHMARK(RouteSearchLargestMap);

// The same grid as plain flags, flooded breadth-first until the far corner is reached.
void RouteSearchPlainBfs(benchmark::State& state) {
  std::vector<int32_t> cost(SIDE * SIDE);
  std::deque<int32_t> open;
  constexpr std::array<std::array<int32_t, 2>, 4> STEPS = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  for (auto _ : state) {
    std::fill(cost.begin(), cost.end(), -1);
    open.assign(1, 0);
    cost[0] = 0;
    while (!open.empty() && cost[SIDE * SIDE - 1] < 0) {
      const int32_t at = open.front();
      open.pop_front();
      for (const auto& s : STEPS) {
        const int32_t x = at % SIDE + s[0];
        const int32_t y = at / SIDE + s[1];
        if (x < 0 || y < 0 || x >= SIDE || y >= SIDE || cost[y * SIDE + x] >= 0) continue;
        cost[y * SIDE + x] = cost[at] + 10;
        open.push_back(y * SIDE + x);
      }
    }
    benchmark::DoNotOptimize(cost.data());
  }
}
BENCHMARK(RouteSearchPlainBfs);

}  // namespace
