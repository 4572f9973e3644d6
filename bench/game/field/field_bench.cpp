// The main screen's frame beside a bare window's, in one run: a new game on the home port with 50
// crew members walking its ground, its update and draw timed frame by frame once the fade-in is
// over, and the time from the start of the new game on the title to the field's first frame.
// Both run the whole game with its packed data on the headless host.
//
// Counters: "busy_ms" is the mean time from the start of a frame's update to the end of its
// drawing (the rest of the frame the loop sleeps); "first_field_ms" the start of the new game to
// the first frame drawn with the field on top.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

constexpr int kFigures = 50;
constexpr int64_t kCountedFrames = 200;

int64_t Nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Times the frames of any callbacks from the start of each update to the end of its drawing.
class FrameClock {
 public:
  void Start() { frameStart_ = Nanos(); }
  void End() {
    if (!counting_) return;
    busy_ += Nanos() - frameStart_;
    frames_++;
  }
  double MeanMs() const { return frames_ == 0 ? 0 : static_cast<double>(busy_) / 1e6 / frames_; }
  bool counting_ = false;
  int64_t frames_ = 0;

 private:
  int64_t frameStart_ = 0;
  int64_t busy_ = 0;
};

class BareWindow : public host::AppCallbacks {
 public:
  void OnFrame() override {
    clock_.Start();
    clock_.counting_ = true;
  }
  void OnAfterFrame() override {
    clock_.End();
    if (clock_.frames_ >= kCountedFrames) host::RequestQuit();
  }
  FrameClock clock_;
};

// The game, started on the field of a new game as soon as the title shows.
class FieldRun : public host::AppCallbacks {
 public:
  explicit FieldRun(std::unique_ptr<host::AppCallbacks> game) : game_(std::move(game)) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  void OnFrame() override {
    clock_.Start();
    try {
      if (started_ == 0) StartOnField();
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
    if (started_ == 0) return;
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<GameForm> field = app->frmGame_;
    const bool onField = field && FormManager::GetInstance()->GetTopForm() == field &&
                         field->fadeType_ == GameForm::FADE_NONE;
    if (!clock_.counting_) {
      if (!onField) return;
      firstFieldMs_ = static_cast<double>(Nanos() - started_) / 1e6;
      clock_.counting_ = true;
      return;
    }
    clock_.End();
    if (clock_.frames_ >= kCountedFrames) host::RequestQuit();
  }
  void OnFocus(bool focused) override { game_->OnFocus(focused); }
  void OnPause(bool paused) override { game_->OnPause(paused); }
  void OnQuit() override { game_->OnQuit(); }
  bool OnCloseRequest() override { return game_->OnCloseRequest(); }
  void OnResize(int width, int height) override { game_->OnResize(width, height); }

  FrameClock clock_;
  double firstFieldMs_ = 0;
  std::string problem_;

 private:
  void StartOnField() {
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = Nanos();
    Ptr<AppData> app = AppData::GetInstance();
    app->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
    for (int i = 0; i < kFigures && app->charList_.Length() > 0; i++) {
      app->player_->AddWharfCrew(
          New<marrowtide::game::Character>(app->charList_[i % app->charList_.Length()], 1));
    }
    forms->ChangeCurrentForm(app->frmGame_, false);
  }

  std::unique_ptr<host::AppCallbacks> game_;
  int64_t started_ = 0;
};

host::AppConfig WindowConfig() {
  host::AppConfig config;
  config.aspectWidth = marrowtide::main::WINDOW_ASPECT_WIDTH;
  config.aspectHeight = marrowtide::main::WINDOW_ASPECT_HEIGHT;
  return config;
}

void BM_BareWindowFrame(benchmark::State& state) {
  for (auto _ : state) {
    BareWindow bare;
    host::Run(bare, WindowConfig());
    state.counters["busy_ms"] = bare.clock_.MeanMs();
  }
}
BENCHMARK(BM_BareWindowFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HomePortFrameWith50Figures(benchmark::State& state) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path assets = marrowtide::main::FindAssets(program);
  const std::string missing = marrowtide::main::CheckAssets(assets);
  if (!missing.empty()) {
    state.SkipWithError(missing.c_str());
    return;
  }
  host::assets::SetRoot(assets);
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
    state.counters["first_field_ms"] = run.firstFieldMs_;
  }
  host::assets::SetRoot({});
  Collect();
}
BENCHMARK(BM_HomePortFrameWith50Figures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
