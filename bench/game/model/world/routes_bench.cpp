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

namespace {

using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;

constexpr int32_t SIDE = 127;

class OpenCell : public ChipBase {
 public:
  using ChipBase::ChipBase;
  int32_t GetDrawX() override { return 30 * (GetAX() - GetAY()); }
  int32_t GetDrawY() override { return 15 * (GetAX() + GetAY()); }
  int32_t GetHeight() override { return 0; }
  bool IsNullModel() override { return false; }
  Rect GetBBox() override { return {GetDrawX(), GetDrawY(), 60, 29}; }
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override {
    for (int32_t d = 0; d < 4; ++d) {
      const bool inside =
          map->CheckRange(GetAX() + AppData::DIRECT1[d][0], GetAY() + AppData::DIRECT1[d][1]);
      neighborRouteCost_[0][d] = neighborRouteCost_[1][d] =
          inside ? MapBase::ONE_STEP_COST : ROUTE_NONE;
    }
  }
  bool IsShow() override { return true; }
  void Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) override {}
};

class OpenSea : public MapBase {
 public:
  OpenSea() : MapBase(TYPE_LAND, 20, 9, 10, 5) {
    mapchips_ = Array<Array<Ref<ChipBase>>>(SIDE);
    for (int32_t y = 0; y < SIDE; ++y) {
      mapchips_[y] = Array<Ref<ChipBase>>(SIDE);
      for (int32_t x = 0; x < SIDE; ++x) mapchips_[y][x] = New<OpenCell>(x, y);
    }
  }
  void Frame() override {}
  int32_t CheckRoute(Ptr<ChipBase>, int32_t) override { return ROUTE_CHECK_OK; }
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t,
                     int32_t) override {}
  void RegistZSort(int32_t, int32_t) override {}
};

void RouteSearchLargestMap(benchmark::State& state) {
  bench_game::StartUp();
  bench_game::ToolsGameObject tools;
  AppData::CreateForTools();
  Ref<OpenSea> sea = New<OpenSea>();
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
