// The late game at speed, in one run beside the bare window of the field's bench: the save kept
// at the campaign's end continued on the title and grown further (bench/game/support/
// late_game.h: the ship at its largest with every storey fitted out, 200, 400 or 800 crew members
// housed and at work, or as many as the full ship takes, the farm full, the lots of the port built
// with shops at their top level), the main screen's logic tick timed alone (the top speed is 80
// ticks a second, and the budget is 250 times that: one tick well under 50 us) from a cold start
// (BM_LateGameTick) and, for the 800, in the steady state after some 20 minutes of play at the top
// speed (BM_LateGameTickSteady), and the main screen's frame of the 800, update and draw, at the
// game's 20 frames a second; then that game saved and continued on the title of a new start to
// the field's first frame. All run the whole game with its packed data on the headless host.
//
// Counters: "figures" the crew's walkers; "us_per_figure" a tick's time over its figures, which
// stays level while the cost grows linearly; "best_us" a tick's time in the fastest run of ten
// ticks; "median_us" and "p99_us" the median tick and the tick that only one in a hundred
// exceeds, each tick timed alone: the mean's lead over the median is the share of the few heavy
// ticks; "busy", "visiting", "inside", "on_deck" and "ashore" the mean number of walkers with a
// command under way, of those at a facility, a shop, a build or a find, and of those inside the
// ship, on its deck and in the port; "tasks_per_tick" the works taken up a tick; "merchants" and
// "merchants_aboard" the mean number of the port's merchants out, and of those aboard the ship;
// "busy_ms" the mean time from the start of a frame's update to the end of its drawing, "fps" the
// frames a second the loop held and "sleep_share" the part of the counted frames' time that the
// loop waited for them to be due; "continue_ms" from "Continue" to the first frame drawn with the
// field on top.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bench/game/support/late_game.h"
#include "bench/game/support/play_through.h"
#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/main.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/io/property.h"

namespace {

using bench_game::Nanos;
using bench_game::WindowConfig;
using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

constexpr int64_t kCountedFrames = 200;
// Frames of the grown game before it is measured: its fade-in and its notices are over and the
// crew have left the rooms that the load put them in.
constexpr int64_t kSettleFrames = 200;
// The ticks are also timed in runs of this many, and the fastest run is kept: on a busy machine
// the mean carries the other programs' share of the core, and the fastest run shows the tick's
// own cost.
constexpr int64_t kChunkTicks = 10;
// The crew's works are tallied once in this many ticks, outside the timed runs.
constexpr int64_t kSampleTicks = 100;

bool Assets(benchmark::State& state) { return bench_game::UseAssets(state); }

// The tick's time that `percent` percent of the timed ticks do not exceed.
int64_t TickAtRank(std::vector<int64_t>& ticks, int percent) {
  const size_t at = (ticks.size() - 1) * static_cast<size_t>(percent) / 100;
  std::nth_element(ticks.begin(), ticks.begin() + static_cast<std::ptrdiff_t>(at), ticks.end());
  return ticks[at];
}

// The game continuing the save of the campaign's end from the title, grown to the late game with
// `figures` crew members once its field shows; `measure` runs in each frame after the field has
// settled, and the run ends when it returns false.
class LateGameRun : public bench_game::GameRun {
 public:
  LateGameRun(std::unique_ptr<host::AppCallbacks> game, int figures,
              std::function<bool(Ptr<GameForm>)> measure)
      : GameRun(std::move(game)), figures_(figures), measure_(std::move(measure)) {}
  void OnFrame() override {
    frameStart_ = Nanos();
    try {
      Step();
      if (!problem_.empty()) {
        host::RequestQuit();
        return;
      }
      if (grown_ && ++fieldFrames_ > kSettleFrames && measure_ &&
          !measure_(AppData::GetInstance()->frmGame_)) {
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
    if (++frames_ > kGiveUpFrames && !grown_) {
      problem_ = "the saved game's field did not show";
      host::RequestQuit();
    }
    if (counting_) {
      busy_ += Nanos() - frameStart_;
      ++countedFrames_;
    }
  }

  std::string problem_;
  bool counting_ = false;
  int64_t countedFrames_ = 0;
  int64_t busy_ = 0;

 private:
  static constexpr int64_t kGiveUpFrames = 3000;

  // Continues slot 0 on the title, closes what opens over the field until the game is grown and
  // settled, and grows it once the field is on top.
  void Step() {
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms) return;
    Ptr<AppData> app = AppData::GetInstance();
    if (!continued_) {
      if (!Is<TitleForm>(forms->GetTopForm())) return;
      continued_ = true;
      before_ = app->frmGame_;
      Ptr<TitleForm> title = app->frmTitle_;
      title->selectSave_ = 0;
      title->saveSlotFocus_ = 1;
      title->ContinueGame();
      return;
    }
    Ptr<GameForm> field = app->frmGame_;
    if (field == nullptr || field == before_.Get() || app->player_ == nullptr) return;
    Ptr<selka::tessel::form::FormBase> top = forms->GetTopForm();
    if (fieldFrames_ <= kSettleFrames && forms->GetDownForm() == field && Is<SubForm>(top)) {
      Cast<SubForm>(top)->Pop();
      return;
    }
    if (grown_ || top != field || field->fadeType_ != GameForm::FADE_NONE) return;
    problem_ = bench_game::GrowLateGame(figures_);
    app->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
    grown_ = true;
  }

  int figures_;
  std::function<bool(Ptr<GameForm>)> measure_;
  bool continued_ = false;
  bool grown_ = false;
  Weak<GameForm> before_;
  int64_t frames_ = 0;
  int64_t fieldFrames_ = 0;
  int64_t frameStart_ = 0;
};

// Runs the late game with `figures` crew members until `measure` returns false; false with the
// error given to the state when it could not.
bool RunLateGame(benchmark::State& state, int figures,
                 const std::function<bool(Ptr<GameForm>, LateGameRun&)>& measure) {
  // The save is continued from a data folder of the run's own, never the player's.
  bench_game::OwnDataFolder data;
  if (!data.made_ || !bench_game::CopySave(bench_game::CampaignSave(), data.Path())) {
    state.SkipWithError("the campaign's save could not be laid out");
    return false;
  }
  if (!Assets(state)) return false;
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

// Logic ticks of the main screen, alone: the walkers, the ships, the merchants, the player and
// the clock, as a frame at the top speed runs them, each tick with the frame's first step (the
// keys and the walker under the cursor). `figures` is the crew's size, or kFullShip for the full
// ship as the game allows it, whose crew the game's own cap sets; `warmTicks` more ticks run
// untimed before the timed ones.
void TimeLateGameTicks(benchmark::State& state, int64_t warmTicks) {
  int figures = static_cast<int>(state.range(0));
  int64_t walkers = 0;
  int64_t nanos = 0;
  int64_t best = std::numeric_limits<int64_t>::max();
  std::vector<int64_t> tickNanos;
  bench_game::CrewAtWork work;
  RunLateGame(state, figures, [&](Ptr<GameForm> field, LateGameRun&) {
    if (figures == bench_game::kFullShip) {
      figures = AppData::GetInstance()->player_->GetCrewMax();
      state.SetLabel("full ship, " + std::to_string(figures) + " crew");
    }
    for (int i = 0; i < 4; i++) field->_update(i, true);
    for (int64_t i = 0; i < warmTicks; i++) field->_update(0, true);
    work.Sample();
    tickNanos.reserve(static_cast<size_t>(state.max_iterations));
    int64_t chunkStart = Nanos();
    int64_t ticks = 0;
    for (auto _ : state) {
      const int64_t tickStart = Nanos();
      field->_update(0, true);
      tickNanos.push_back(Nanos() - tickStart);
      if (++ticks % kChunkTicks != 0) continue;
      const int64_t now = Nanos();
      best = std::min(best, now - chunkStart);
      nanos += now - chunkStart;
      if (ticks % kSampleTicks == 0) work.Sample();
      chunkStart = Nanos();
    }
    walkers = bench_game::CrewWalkers()->Size();
    return false;
  });
  state.SetComplexityN(figures);
  const int64_t timed = state.iterations() / kChunkTicks * kChunkTicks;
  const double perTickUs = timed == 0 ? 0 : static_cast<double>(nanos) / 1e3 / timed;
  state.counters["figures"] = static_cast<double>(walkers);
  state.counters["us_per_figure"] = figures <= 0 ? 0 : perTickUs / figures;
  if (best != std::numeric_limits<int64_t>::max()) {
    state.counters["best_us"] = static_cast<double>(best) / 1e3 / kChunkTicks;
  }
  if (!tickNanos.empty()) {
    state.counters["median_us"] = static_cast<double>(TickAtRank(tickNanos, 50)) / 1e3;
    state.counters["p99_us"] = static_cast<double>(TickAtRank(tickNanos, 99)) / 1e3;
  }
  state.counters["busy"] = work.Mean(work.busy_);
  state.counters["visiting"] = work.Mean(work.visiting_);
  state.counters["inside"] = work.Mean(work.inside_);
  state.counters["on_deck"] = work.Mean(work.onDeck_);
  state.counters["ashore"] = work.Mean(work.ashore_);
  state.counters["merchants"] = work.Mean(work.merchants_);
  state.counters["merchants_aboard"] = work.Mean(work.aboard_);
  state.counters["tasks_per_tick"] =
      work.samples_ <= 1 ? 0
                         : static_cast<double>(work.tasks_) /
                               static_cast<double>((work.samples_ - 1) * kSampleTicks);
}

// The cold start: the ticks are timed right after the grown game has settled, while the crew
// still walk routes never asked for before.
void BM_LateGameTick(benchmark::State& state) { TimeLateGameTicks(state, 0); }

// The steady state: the same ticks timed after kSteadyWarmTicks more (some 20 minutes of play at
// the top speed), once the routes that the crew's daily round asks for have been found.
constexpr int64_t kSteadyWarmTicks = 100000;
void BM_LateGameTickSteady(benchmark::State& state) { TimeLateGameTicks(state, kSteadyWarmTicks); }
// The full ship as the game allows it, apart from the grown crews so that their linear fit
// holds only them.
BENCHMARK(BM_LateGameTick)
    ->Arg(bench_game::kFullShip)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);
// The grown crews, whose cost is fitted to their figures. The benchmark library cannot fit runs
// that were skipped (it stops the whole program instead), so without the game's data the crews
// run unfitted and each reports the missing data.
const bool kGrownCrews = [] {
  benchmark::internal::Benchmark* crews =
      benchmark::RegisterBenchmark("BM_LateGameTick", BM_LateGameTick)
          ->Arg(200)
          ->Arg(400)
          ->Arg(800)
          ->Iterations(10000)
          ->Unit(benchmark::kMicrosecond);
  if (bench_game::AssetsFound()) crews->Complexity(benchmark::oN);
  return true;
}();

// The steady state of the 800, after the cold start's rows.
BENCHMARK(BM_LateGameTickSteady)->Arg(800)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The main screen's frame of the late game with 800 crew, update and draw, at 20 frames a
// second: against BM_BareWindowFrame of the field's bench.
void BM_LateGameFrameWith800Figures(benchmark::State& state) {
  for (auto _ : state) {
    int64_t frames = 0;
    int64_t busy = 0;
    int64_t started = 0;
    int64_t ended = 0;
    int64_t waitedFrom = 0;
    int64_t waited = 0;
    RunLateGame(state, 800, [&](Ptr<GameForm>, LateGameRun& run) {
      if (!run.counting_) {
        started = Nanos();
        waitedFrom = host::WaitedNanos();
      }
      run.counting_ = true;
      frames = run.countedFrames_;
      busy = run.busy_;
      ended = Nanos();
      waited = host::WaitedNanos() - waitedFrom;
      return frames < kCountedFrames;
    });
    const double meanMs = frames == 0 ? 0 : static_cast<double>(busy) / 1e6 / frames;
    state.counters["busy_ms"] = meanMs;
    // What the loop itself waited for its frames to be due, over the counted frames.
    state.counters["sleep_share"] =
        ended <= started ? 0 : static_cast<double>(waited) / static_cast<double>(ended - started);
    state.counters["fps"] =
        ended <= started ? 0
                         : static_cast<double>(frames) * 1e9 / static_cast<double>(ended - started);
  }
}
BENCHMARK(BM_LateGameFrameWith800Figures)->Iterations(1)->Unit(benchmark::kMillisecond);

// The late game with 800 crew saved by hand, then continued on the title of a new start: the
// time from "Continue" to the first frame drawn with the field under the day's notices.
void BM_ContinueLateGameToTheField(benchmark::State& state) {
  for (auto _ : state) {
    // The late game's save stays in this data folder for the second start.
    bench_game::OwnDataFolder data;
    if (!data.made_ || !bench_game::CopySave(bench_game::CampaignSave(), data.Path())) {
      state.SkipWithError("the campaign's save could not be laid out");
      break;
    }
    if (!Assets(state)) break;
    std::string problem;
    {
      Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
      LateGameRun grow(selka::tessel::ui::IApplication::MakeEngineCallbacks(game), 800,
                       [](Ptr<GameForm>) {
                         AppData::GetInstance()->SaveGame(false, true);
                         return false;
                       });
      host::Run(grow, WindowConfig());
      host::assets::SetRoot({});
      Collect();
      problem = grow.problem_;
    }
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    if (!Assets(state)) break;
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
