// One logic tick of 200 walkers pacing to and fro across an open 16 × 16 grid: their decisions
// (nothing to decide while they walk) and their commands, moves and animation; beside it the same
// walk as plain floats stepped toward their goals.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/game/support/start_up.h"
#include "game/ext/cache_array.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

namespace {

using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;

// The 200 walkers are dealt over the 16 rows by index modulo SIDE, so rows 0 to 7 hold 13 walkers
// and rows 8 to 15 hold 12.
constexpr int32_t SIDE = 16;
constexpr int32_t WALKERS = 200;

class PacingMonster : public Monster {
 public:
  // Reports no skill for any slot number, so the walkers have none to use.
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
};

class Floor : public ChipBase {
 public:
  using ChipBase::ChipBase;
  // Cells lie on a slanted grid: a step in x moves 30 right and 15 down, a step in y 30 left and
  // 15 down. Cell (15, 0) draws at (450, 225), cell (0, 15) at (-450, 225).
  int32_t GetDrawX() override { return 30 * (GetAX() - GetAY()); }
  int32_t GetDrawY() override { return 15 * (GetAX() + GetAY()); }
  int32_t GetHeight() override { return 0; }
  bool IsNullModel() override { return false; }
  Rect GetBBox() override { return {GetDrawX(), GetDrawY(), 60, 29}; }
  // Fills both cost tables alike: one step's cost toward a neighbour inside the grid, ROUTE_NONE
  // where the step would leave it.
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

class Hall : public MapBase {
 public:
  // These measures repeat the 60 × 29 box and the 30 and 15 steps that Floor and the plain walk
  // write out as literals; change them together.
  Hall() : MapBase(TYPE_LAND, 60, 29, 30, 15) {
    mapchips_ = Array<Array<Ref<ChipBase>>>(SIDE);
    for (int32_t y = 0; y < SIDE; ++y) {
      // The grid is indexed row first, while a Floor takes its column first.
      mapchips_[y] = Array<Ref<ChipBase>>(SIDE);
      for (int32_t x = 0; x < SIDE; ++x) mapchips_[y][x] = New<Floor>(x, y);
    }
  }
  void Frame() override {}
  int32_t CheckRoute(Ptr<ChipBase>, int32_t) override { return ROUTE_CHECK_OK; }
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t,
                     int32_t) override {}
  void RegistZSort(int32_t, int32_t) override {}
};

// Queues a long pacing walk between the two ends of row `row` of the hall.
void QueuePacing(Ptr<Human> h, Ptr<MapBase> hall, int32_t row) {
  // Even laps lead to column 15 and odd ones to column 0. Lap 49 therefore ends where the walk
  // began, and the next queue again starts with a full crossing.
  for (int32_t lap = 0; lap < 50; ++lap) {
    const auto end = hall->GetCellCenter(lap % 2 == 0 ? SIDE - 1 : 0, row);
    h->AddCommandMove(end.x, end.y);
  }
}

void WalkerTick200(benchmark::State& state) {
  // The benchmark library may call this function several times while it settles the iteration
  // count, so the save, the player and the walker list are built anew here.
  bench_game::StartUp();
  bench_game::ToolsGameObject tools;
  Ptr<AppData> app = AppData::CreateForTools();
  app->InitSystemSaveData();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  app->player_ = New<Player>();
  app->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  Ref<Hall> hall = New<Hall>();
  hall->UpdataMapInfo();
  Ptr<java::util::Vector<Human>> walkers = app->humans_[0];
  for (int32_t i = 0; i < WALKERS; ++i) {
    Ref<Human> h = New<Human>(New<PacingMonster>());
    h->isExtForce_ = 1;
    h->map_ = hall;
    const auto start = hall->GetCellCenter(0, i % SIDE);
    h->SetPosition(Array<int32_t>::Of({start.x, start.y}), Human::DIR_DOWN);
    walkers->AddElement(h);
  }
  for (auto _ : state) {
    // All walkers decide before the first one moves. Counting down keeps the indices still to come
    // valid even if the current walker leaves the list.
    for (int32_t i = walkers->Size() - 1; i >= 0; --i) walkers->ElementAt(i)->Control(i);
    for (int32_t i = walkers->Size() - 1; i >= 0; --i) {
      Ptr<Human> h = walkers->ElementAt(i);
      // The refill is part of the timed tick. The first tick queues 50 moves for each walker,
      // 10,000 in all; later ones add moves just for a walker whose script has run out.
      if (h->script_->Size() == 0) QueuePacing(h, hall, i % SIDE);
      h->Update(i);
    }
  }
  state.SetItemsProcessed(state.iterations() * WALKERS);
}
BENCHMARK(WalkerTick200);

// The same walk: each figure steps its float position toward its goal at its speed.
void WalkerTick200Plain(benchmark::State& state) {
  struct Figure {
    float x, y, goalX, goalY, backX, backY;
    int32_t frame;
  };
  std::vector<Figure> figures(WALKERS);
  for (int32_t i = 0; i < WALKERS; ++i) {
    const int32_t row = i % SIDE;
    // Row 3 starts at (-60, 60) and has its goal at (390, 285). The path is 450 by 225 in every
    // row, about 503 long.
    const float startX = static_cast<float>(30 - 30 * row);
    const float startY = static_cast<float>(15 + 15 * row);
    figures[static_cast<size_t>(i)] = {startX,
                                       startY,
                                       static_cast<float>(30 * SIDE - 30 * row),
                                       static_cast<float>(15 * SIDE + 15 * row),
                                       startX,
                                       startY,
                                       0};
  }
  const float speed = 0.5f * Human::BASE_SPEED;
  for (auto _ : state) {
    for (Figure& f : figures) {
      const float dx = f.goalX - f.x;
      const float dy = f.goalY - f.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      // On arrival the goal and the way back change places, and the figure stands still for this
      // tick. The branch also keeps a zero distance out of the division below.
      if (d < 0.5f) {
        std::swap(f.goalX, f.backX);
        std::swap(f.goalY, f.backY);
      } else {
        // Capped at 1 so that the last step lands on the goal: with 1.5 left and a speed of 2, the
        // figure moves 1.5 and not 2.
        const float step = std::min(1.0f, speed / d);
        f.x += dx * step;
        f.y += dy * step;
      }
      f.frame = (f.frame + 1) % 8;
    }
    // Hands the array's address out, so that the compiler has to keep the steps whose results are
    // not read otherwise.
    benchmark::DoNotOptimize(figures.data());
  }
  state.SetItemsProcessed(state.iterations() * WALKERS);
}
BENCHMARK(WalkerTick200Plain);

}  // namespace
