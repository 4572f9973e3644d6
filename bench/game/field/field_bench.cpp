// The main screen's frame beside a bare window's, in one run: a new game on the home port with 50
// crew members walking its ground, its update and draw timed frame by frame once the fade-in is
// over, and the time from the start of the new game on the title to the field's first frame; then
// that game saved and continued by "Continue" on the title of a new start of the game. All run
// the whole game with its packed data on the headless host.
//
// Counters: "busy_ms" is the mean time from the start of a frame's update to the end of its
// drawing; "fps" the frames a second the loop held and "waited_share" the part of the time that
// it waited for the next frame once a frame had reached the screen; "first_field_ms" the start of
// the new game to
// the first frame drawn with the field on top; "continue_ms" "Continue" to the first frame drawn
// with the field at the bottom of the screens (the day's notices open over it).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/game/support/play_through.h"
#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"

namespace {

using bench_game::ContinueRun;
using bench_game::Nanos;
using bench_game::OwnDataFolder;
using bench_game::UseAssets;
using bench_game::WindowConfig;
using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

constexpr int kFigures = 50;
constexpr int64_t kCountedFrames = 200;

// Times the frames of any callbacks from the start of each update to the end of its drawing, and
// the loop's pace and waits over the counted frames.
class FrameClock {
 public:
  void Start() {
    frameStart_ = Nanos();
    if (counting_ && countFrom_ == 0) {
      countFrom_ = frameStart_;
      waitedFrom_ = host::WaitedNanos();
    }
  }
  void End() {
    if (!counting_ || countFrom_ == 0) return;
    busy_ += Nanos() - frameStart_;
    frames_++;
  }
  double MeanMs() const { return frames_ == 0 ? 0 : static_cast<double>(busy_) / 1e6 / frames_; }
  // From the start of the first counted frame to the start of this one.
  double Fps() const {
    const int64_t elapsed = frameStart_ - countFrom_;
    return frames_ <= 1 || elapsed <= 0 ? 0 : static_cast<double>(frames_ - 1) * 1e9 / elapsed;
  }
  double WaitedShare() const {
    const int64_t elapsed = frameStart_ - countFrom_;
    return elapsed <= 0 ? 0
                        : static_cast<double>(host::WaitedNanos() - waitedFrom_) /
                              static_cast<double>(elapsed);
  }
  bool counting_ = false;
  int64_t frames_ = 0;

 private:
  int64_t frameStart_ = 0;
  int64_t busy_ = 0;
  int64_t countFrom_ = 0;
  int64_t waitedFrom_ = 0;
};

class BareWindow : public host::AppCallbacks {
 public:
  void OnFrame() override {
    clock_.counting_ = true;
    clock_.Start();
  }
  void OnAfterFrame() override {
    clock_.End();
    if (clock_.frames_ >= kCountedFrames) host::RequestQuit();
  }
  FrameClock clock_;
};

// The game, started on the field of a new game as soon as the title shows. With `saveAndQuit` it
// saves that game into slot 0 on the field's first frame and ends, for a run that continues it.
class FieldRun : public bench_game::GameRun {
 public:
  explicit FieldRun(std::unique_ptr<host::AppCallbacks> game, bool saveAndQuit = false)
      : GameRun(std::move(game)), saveAndQuit_(saveAndQuit) {}
  void OnFrame() override {
    clock_.Start();
    try {
      if (started_ == 0) StartOnField();
    } catch (const Exception& e) {
      problem_ = e.what();
      host::RequestQuit();
      return;
    }
    GameRun::OnFrame();
  }
  void OnAfterFrame() override {
    GameRun::OnAfterFrame();
    if (started_ == 0) return;
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<GameForm> field = app->frmGame_;
    const bool onField = field && FormManager::GetInstance()->GetTopForm() == field &&
                         field->fadeType_ == GameForm::FADE_NONE;
    if (!clock_.counting_) {
      // The day's notices that open over the field close as the player closes them.
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      if (field && FormManager::GetInstance()->GetDownForm() == field && Is<SubForm>(top)) {
        Cast<SubForm>(top)->Pop();
        return;
      }
      if (!onField) return;
      firstFieldMs_ = static_cast<double>(Nanos() - started_) / 1e6;
      clock_.counting_ = true;
      if (saveAndQuit_) SaveAndQuit();
      return;
    }
    clock_.End();
    if (clock_.frames_ >= kCountedFrames) host::RequestQuit();
  }

  FrameClock clock_;
  double firstFieldMs_ = 0;
  std::string problem_;
  bool saved_ = false;

 private:
  void StartOnField() {
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = Nanos();
    bench_game::NewGameWithCrew(kFigures);
    forms->ChangeCurrentForm(AppData::GetInstance()->frmGame_, false);
  }

  void SaveAndQuit() {
    try {
      AppData::GetInstance()->SaveGame(false, true);
      saved_ = true;
    } catch (const Exception& e) {
      problem_ = e.what();
    }
    host::RequestQuit();
  }

  bool saveAndQuit_;
  int64_t started_ = 0;
};

// The bare window keeps the game's 20 frames a second, so that its pace and its waits compare
// with the game's frames: the loop would otherwise keep the rate the last game set, or its own 30
// in a run that starts with it.
void BM_BareWindowFrame(benchmark::State& state) {
  for (auto _ : state) {
    host::SetTargetFrameRate(marrowtide::main::Main::TARGET_FPS);
    BareWindow bare;
    host::Run(bare, WindowConfig());
    state.counters["busy_ms"] = bare.clock_.MeanMs();
    state.counters["fps"] = bare.clock_.Fps();
    state.counters["waited_share"] = bare.clock_.WaitedShare();
  }
}
BENCHMARK(BM_BareWindowFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HomePortFrameWith50Figures(benchmark::State& state) {
  OwnDataFolder data;
  if (!data.made_ || !UseAssets(state)) return;
  for (auto _ : state) {
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    FieldRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    const int status = host::Run(run, WindowConfig());
    if (!run.problem_.empty()) {
      state.SkipWithError(run.problem_.c_str());
    } else if (status != 0 || run.clock_.frames_ < kCountedFrames) {
      state.SkipWithError("the field did not run its frames");
    }
    state.counters["busy_ms"] = run.clock_.MeanMs();
    state.counters["fps"] = run.clock_.Fps();
    state.counters["waited_share"] = run.clock_.WaitedShare();
    state.counters["first_field_ms"] = run.firstFieldMs_;
  }
  host::assets::SetRoot({});
  Collect();
}
BENCHMARK(BM_HomePortFrameWith50Figures)->Iterations(1)->Unit(benchmark::kMillisecond);

// The home port's game with its 50 figures saved on its field's first frame, then continued on
// the title of a new start: against the first frame of a new game above.
void BM_ContinueToTheFirstFieldFrame(benchmark::State& state) {
  OwnDataFolder data;
  if (!data.made_) {
    state.SkipWithError("no data folder");
    return;
  }
  for (auto _ : state) {
    if (!UseAssets(state)) break;
    {
      Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
      FieldRun save(selka::tessel::ui::IApplication::MakeEngineCallbacks(game), true);
      host::Run(save, WindowConfig());
      Collect();
      if (!save.saved_) {
        state.SkipWithError(save.problem_.empty() ? "the game was not saved"
                                                  : save.problem_.c_str());
        break;
      }
    }
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    ContinueRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    host::Run(run, WindowConfig());
    Collect();
    if (!run.problem_.empty()) {
      state.SkipWithError(run.problem_.c_str());
    } else if (run.continueMs_ == 0) {
      state.SkipWithError("the field did not come after Continue");
    }
    state.counters["continue_ms"] = run.continueMs_;
  }
  host::assets::SetRoot({});
}
BENCHMARK(BM_ContinueToTheFirstFieldFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
