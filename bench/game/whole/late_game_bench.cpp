// The late game at speed, in one run beside the bare window of the field's bench: a play-through
// built in code with its home port crowded by 200, 400 and 800 crew members and its farm full,
// the main screen's logic tick timed alone (the top speed is 80 ticks a second, and the budget is
// 250 times that: one tick well under 50 us), and the main screen's frame of the 800, update and
// draw, at the game's 20 frames a second; then "Continue" on the title of a kept save to the
// field's first frame. All run the whole game with its packed data on the headless host.
//
// Counters: "figures" the walkers of the port; "us_per_figure" a tick's time over its figures,
// which stays level while the cost grows linearly; "busy_ms" the mean time from the start of a
// frame's update to the end of its drawing (the loop sleeps the rest of the 50 ms);
// "continue_ms" from "Continue" to the first frame drawn with the field on top.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <stdlib.h>

#include "game/boot/title_form.h"
#include "game/data/fix_event.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/store/data_folder.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

constexpr int64_t kCountedFrames = 200;
// Frames of the field before the tick is timed: the fade-in and the day's notices are over.
constexpr int64_t kSettleFrames = 60;

int64_t Nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Assets(benchmark::State& state) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path assets = marrowtide::main::FindAssets(program);
  const std::string missing = marrowtide::main::CheckAssets(assets);
  if (!missing.empty()) {
    state.SkipWithError(missing.c_str());
    return false;
  }
  host::assets::SetRoot(assets);
  return true;
}

host::AppConfig WindowConfig() {
  host::AppConfig config;
  config.aspectWidth = marrowtide::main::WINDOW_ASPECT_WIDTH;
  config.aspectHeight = marrowtide::main::WINDOW_ASPECT_HEIGHT;
  return config;
}

// A new game grown late: `figures` crew members on its home port, its story seen, and its farm
// filled with monsters of the crew's models.
void GrowLateGame(int figures) {
  Ptr<AppData> app = AppData::GetInstance();
  app->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
  for (const Ref<marrowtide::data::FixEvent>& event : app->eventList_) {
    if (event != nullptr && event->oneLimit_ == 0) event->exeNum_ = 1;
  }
  Ptr<marrowtide::game::Player> player = app->player_;
  for (int i = 0; i < figures && app->charList_.Length() > 0; i++) {
    player->AddWharfCrew(
        New<marrowtide::game::Character>(app->charList_[i % app->charList_.Length()], 1));
  }
  const int32_t models = app->enemyModelList_.Length();
  for (int32_t slot = 0; models > 0 && slot < player->GetFarmMax(); slot++) {
    player->AddFarmMonster(New<marrowtide::game::Monster>(app->enemyModelList_[slot % models], 1));
  }
}

// The game on the field of a late game as soon as the title shows; `measure` runs in the frame
// after the field has settled, and the run ends after it.
class LateGameRun : public host::AppCallbacks {
 public:
  LateGameRun(std::unique_ptr<host::AppCallbacks> game, int figures,
              std::function<bool(Ptr<GameForm>)> measure)
      : game_(std::move(game)), figures_(figures), measure_(std::move(measure)) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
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
    game_->OnFrame();
  }
  void OnPreRender() override { game_->OnPreRender(); }
  void OnGui(const host::GuiEvent& event) override { game_->OnGui(event); }
  void OnAfterFrame() override {
    game_->OnAfterFrame();
    if (counting_) {
      busy_ += Nanos() - frameStart_;
      ++frames_;
    }
  }
  void OnFocus(bool focused) override { game_->OnFocus(focused); }
  void OnPause(bool paused) override { game_->OnPause(paused); }
  void OnQuit() override { game_->OnQuit(); }
  bool OnCloseRequest() override { return game_->OnCloseRequest(); }
  void OnResize(int width, int height) override { game_->OnResize(width, height); }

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

  std::unique_ptr<host::AppCallbacks> game_;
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
  RunLateGame(state, figures, [&](Ptr<GameForm> field, LateGameRun&) {
    for (int i = 0; i < 4; i++) field->_update(i, true);
    const int64_t start = Nanos();
    for (auto _ : state) field->_update(0, true);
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
}
BENCHMARK(BM_LateGameTick)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(2000)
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
// time from "Continue" to the first frame drawn with the field on top.
class ContinueRun : public host::AppCallbacks {
 public:
  explicit ContinueRun(std::unique_ptr<host::AppCallbacks> game) : game_(std::move(game)) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  void OnFrame() override {
    try {
      Ptr<FormManager> forms = FormManager::GetInstance();
      if (started_ == 0 && forms && Is<TitleForm>(forms->GetTopForm())) {
        Ptr<TitleForm> title = AppData::GetInstance()->frmTitle_;
        title->selectSave_ = 0;
        title->saveSlotFocus_ = 1;
        started_ = Nanos();
        before_ = AppData::GetInstance()->frmGame_;
        title->ContinueGame();
      }
    } catch (const Exception& e) {
      problem_ = e.what();
      host::RequestQuit();
      return;
    }
    game_->OnFrame();
  }
  void OnPreRender() override { game_->OnPreRender(); }
  void OnGui(const host::GuiEvent& event) override { game_->OnGui(event); }
  void OnAfterFrame() override {
    game_->OnAfterFrame();
    // A load that fails leaves the title on top: the run gives up.
    if (++frames_ > kGiveUpFrames) host::RequestQuit();
    if (started_ == 0 || continueMs_ > 0) return;
    // The field of the loaded game has drawn its first frame under the day's notices, which it
    // opens over itself as it starts.
    Ptr<AppData> app = AppData::GetInstance();
    if (app->frmGame_ != nullptr && app->frmGame_ != before_.Get() && app->player_ != nullptr) {
      continueMs_ = static_cast<double>(Nanos() - started_) / 1e6;
      host::RequestQuit();
    }
  }
  void OnFocus(bool focused) override { game_->OnFocus(focused); }
  void OnPause(bool paused) override { game_->OnPause(paused); }
  void OnQuit() override { game_->OnQuit(); }
  bool OnCloseRequest() override { return game_->OnCloseRequest(); }
  void OnResize(int width, int height) override { game_->OnResize(width, height); }

  std::string problem_;
  double continueMs_ = 0;

 private:
  static constexpr int64_t kGiveUpFrames = 2000;
  std::unique_ptr<host::AppCallbacks> game_;
  int64_t started_ = 0;
  int64_t frames_ = 0;
  Weak<GameForm> before_;
};

void BM_ContinueLateGameToTheField(benchmark::State& state) {
  // The saves go to a data folder of the run's own, never the player's.
  const char* home = std::getenv("XDG_DATA_HOME");
  const std::string saved = home == nullptr ? std::string() : home;
  char folder[] = "/tmp/marrowtide-continue-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    state.SkipWithError("no data folder");
    return;
  }
  ::setenv("XDG_DATA_HOME", folder, 1);
  host::DataFolder::SetCurrent(nullptr);
  for (auto _ : state) {
    if (!Assets(state)) break;
    const bool grown = RunLateGame(state, 800, [](Ptr<GameForm>, LateGameRun&) {
      AppData::GetInstance()->SaveGame(false, true);
      return false;
    });
    if (!grown || !Assets(state)) break;
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    ContinueRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    host::Run(run, WindowConfig());
    host::assets::SetRoot({});
    Collect();
    if (!run.problem_.empty()) state.SkipWithError(run.problem_.c_str());
    if (run.continueMs_ == 0) state.SkipWithError("the field did not come after Continue");
    state.counters["continue_ms"] = run.continueMs_;
  }
  host::DataFolder::SetCurrent(nullptr);
  if (home == nullptr) {
    ::unsetenv("XDG_DATA_HOME");
  } else {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ContinueLateGameToTheField)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
