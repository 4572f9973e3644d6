// The late game at speed, in one run beside the bare window of the field's bench: a play-through
// built in code with its home port crowded by 200, 400 and 800 crew members and its farm full,
// the main screen's logic tick timed alone (the top speed is 80 ticks a second, and the budget is
// 250 times that: one tick well under 50 us), and the main screen's frame of the 800, update and
// draw, at the game's 20 frames a second; then "Continue" on the title of a kept save to the
// field's first frame. All run the whole game with its packed data on the headless host.
//
// Counters: "figures" the walkers of the port; "us_per_figure" a tick's time over its figures,
// which stays level while the cost grows linearly; "best_us" a tick's time in the fastest run of
// ten ticks; "busy_ms" the mean time from the start of a frame's update to the end of its
// drawing (the loop sleeps the rest of the 50 ms); "continue_ms" from "Continue" to the first
// frame drawn with the field on top.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "bench/game/support/play_through.h"
#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/main.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"

namespace {

using bench_game::Nanos;
using bench_game::WindowConfig;
using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

constexpr int64_t kCountedFrames = 200;
// Frames of the field before the tick is timed: the fade-in and the day's notices are over.
constexpr int64_t kSettleFrames = 60;
// The ticks are also timed in runs of this many, and the fastest run is kept: on a busy machine
// the mean carries the other programs' share of the core, and the fastest run shows the tick's
// own cost.
constexpr int64_t kChunkTicks = 10;

bool Assets(benchmark::State& state) { return bench_game::UseAssets(state); }

// A new game grown late: `figures` crew members on its home port, its story seen, and its farm
// filled with monsters of the crew's models.
void GrowLateGame(int figures) {
  bench_game::NewGameWithCrew(figures);
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  const int32_t models = app->enemyModelList_.Length();
  for (int32_t slot = 0; models > 0 && slot < player->GetFarmMax(); slot++) {
    player->AddFarmMonster(New<marrowtide::game::Monster>(app->enemyModelList_[slot % models], 1));
  }
}

// The game on the field of a late game as soon as the title shows; `measure` runs in the frame
// after the field has settled, and the run ends after it.
class LateGameRun : public bench_game::GameRun {
 public:
  LateGameRun(std::unique_ptr<host::AppCallbacks> game, int figures,
              std::function<bool(Ptr<GameForm>)> measure)
      : GameRun(std::move(game)), figures_(figures), measure_(std::move(measure)) {}
  void OnFrame() override {
    frameStart_ = Nanos();
    try {
      if (!started_) Start();
      Ptr<AppData> app = AppData::GetInstance();
      if (started_ && ++fieldFrames_ > kSettleFrames && measure_ && !measure_(app->frmGame_)) {
        host::RequestQuit();
        return;
      }
    } catch (const Exception& e) {
      problem_ = e.what();
      host::RequestQuit();
      return;
    }
    GameRun::OnFrame();
  }
  void OnAfterFrame() override {
    GameRun::OnAfterFrame();
    if (counting_) {
      busy_ += Nanos() - frameStart_;
      ++frames_;
    }
  }

  std::string problem_;
  bool counting_ = false;
  int64_t frames_ = 0;
  int64_t busy_ = 0;

 private:
  void Start() {
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = true;
    GrowLateGame(figures_);
    forms->ChangeCurrentForm(AppData::GetInstance()->frmGame_, false);
  }

  int figures_;
  std::function<bool(Ptr<GameForm>)> measure_;
  bool started_ = false;
  int64_t fieldFrames_ = 0;
  int64_t frameStart_ = 0;
};

// Runs the game with `figures` on its port until `measure` returns false; false with the error
// given to the state when it could not.
bool RunLateGame(benchmark::State& state, int figures,
                 const std::function<bool(Ptr<GameForm>, LateGameRun&)>& measure) {
  Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
  LateGameRun* self = nullptr;
  LateGameRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game), figures,
                  [&](Ptr<GameForm> field) { return measure(field, *self); });
  self = &run;
  const int status = host::Run(run, WindowConfig());
  host::assets::SetRoot({});
  Collect();
  if (!run.problem_.empty()) {
    state.SkipWithError(run.problem_.c_str());
    return false;
  }
  if (status != 0) {
    state.SkipWithError("the game ended with an error");
    return false;
  }
  return true;
}

// One logic tick of the main screen, alone: the walkers, the ships, the merchants, the player and
// the clock, as a frame at the top speed runs them.
void BM_LateGameTick(benchmark::State& state) {
  if (!Assets(state)) return;
  const int figures = static_cast<int>(state.range(0));
  int64_t walkers = 0;
  int64_t nanos = 0;
  int64_t best = std::numeric_limits<int64_t>::max();
  RunLateGame(state, figures, [&](Ptr<GameForm> field, LateGameRun&) {
    for (int i = 0; i < 4; i++) field->_update(i, true);
    const int64_t start = Nanos();
    int64_t chunkStart = start;
    int64_t ticks = 0;
    for (auto _ : state) {
      field->_update(0, true);
      if (++ticks % kChunkTicks != 0) continue;
      const int64_t now = Nanos();
      best = std::min(best, now - chunkStart);
      chunkStart = now;
    }
    nanos = Nanos() - start;
    Ptr<AppData> app = AppData::GetInstance();
    for (const Ref<java::util::Vector<marrowtide::game::Human>>& list : app->humans_) {
      if (list != nullptr) walkers += list->Size();
    }
    return false;
  });
  state.SetComplexityN(figures);
  const double perTickUs =
      state.iterations() == 0 ? 0 : static_cast<double>(nanos) / 1e3 / state.iterations();
  state.counters["figures"] = static_cast<double>(walkers);
  state.counters["us_per_figure"] = perTickUs / figures;
  if (best != std::numeric_limits<int64_t>::max()) {
    state.counters["best_us"] = static_cast<double>(best) / 1e3 / kChunkTicks;
  }
}
BENCHMARK(BM_LateGameTick)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The main screen's frame of the late game with 800 crew, update and draw, at 20 frames a
// second: against BM_BareWindowFrame of the field's bench.
void BM_LateGameFrameWith800Figures(benchmark::State& state) {
  if (!Assets(state)) return;
  for (auto _ : state) {
    int64_t frames = 0;
    int64_t busy = 0;
    RunLateGame(state, 800, [&](Ptr<GameForm>, LateGameRun& run) {
      run.counting_ = true;
      frames = run.frames_;
      busy = run.busy_;
      return frames < kCountedFrames;
    });
    state.counters["busy_ms"] = frames == 0 ? 0 : static_cast<double>(busy) / 1e6 / frames;
  }
}
BENCHMARK(BM_LateGameFrameWith800Figures)->Iterations(1)->Unit(benchmark::kMillisecond);

// The late game with 800 crew saved by hand, then continued on the title of a new start: the
// time from "Continue" to the first frame drawn with the field under the day's notices.
void BM_ContinueLateGameToTheField(benchmark::State& state) {
  // The saves go to a data folder of the run's own, never the player's.
  bench_game::OwnDataFolder data;
  if (!data.made_) {
    state.SkipWithError("no data folder");
    return;
  }
  for (auto _ : state) {
    if (!Assets(state)) break;
    const bool grown = RunLateGame(state, 800, [](Ptr<GameForm>, LateGameRun&) {
      AppData::GetInstance()->SaveGame(false, true);
      return false;
    });
    if (!grown || !Assets(state)) break;
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    bench_game::ContinueRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    host::Run(run, WindowConfig());
    host::assets::SetRoot({});
    Collect();
    if (!run.problem_.empty()) state.SkipWithError(run.problem_.c_str());
    if (run.continueMs_ == 0) state.SkipWithError("the field did not come after Continue");
    state.counters["continue_ms"] = run.continueMs_;
  }
}
BENCHMARK(BM_ContinueLateGameToTheField)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
