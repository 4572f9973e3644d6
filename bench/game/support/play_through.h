#pragma once

// What the game's benchmarks share: the packed data found beside the program, the game's window,
// a clock in nanoseconds, a data folder of the run's own, a new game started in code with crew on
// its home port, callbacks that pass every call of the loop on to the game, for a run that steps
// in before and after, a run that plays its work on the title's first frame, and the run that
// continues slot 0's saved game from the title.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <stdlib.h>

#include "game/boot/title_form.h"
#include "game/data/fix_event.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/app/relay.h"
#include "host/assets/assets.h"
#include "host/store/data_folder.h"
#include "library/core/exception.h"

namespace bench_game {

inline int64_t Nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The packed data beside the program.
inline std::filesystem::path ProgramAssets() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return marrowtide::main::FindAssets(program);
}

// Whether the packed data beside the program is whole.
inline bool AssetsFound() { return marrowtide::main::CheckAssets(ProgramAssets()).empty(); }

// Points the host at the packed data beside the program; false, with the error given to the
// state, when it is missing.
inline bool UseAssets(benchmark::State& state) {
  const std::filesystem::path assets = ProgramAssets();
  const std::string missing = marrowtide::main::CheckAssets(assets);
  if (!missing.empty()) {
    state.SkipWithError(missing.c_str());
    return false;
  }
  host::assets::SetRoot(assets);
  return true;
}

inline host::AppConfig WindowConfig() {
  host::AppConfig config;
  config.aspectWidth = marrowtide::main::WINDOW_ASPECT_WIDTH;
  config.aspectHeight = marrowtide::main::WINDOW_ASPECT_HEIGHT;
  return config;
}

// A new game in slot 0, its opening story seen, with `figures` crew members on its home port, of
// the characters in turn.
inline void NewGameWithCrew(int figures) {
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  app->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
  for (const Ref<marrowtide::data::FixEvent>& event : app->eventList_) {
    if (event != nullptr && event->OneLimit() == 0) event->SetExeNum(1);
  }
  for (int i = 0; i < figures && app->charList_.Length() > 0; i++) {
    app->player_->AddWharfCrew(
        New<marrowtide::game::Character>(app->charList_[i % app->charList_.Length()], 1));
  }
}

// The game's callbacks, each call passed on; a run overrides the frame's two ends and calls
// these in turn.
class GameRun : public host::RelayCallbacks {
 public:
  using RelayCallbacks::RelayCallbacks;
};

// The game, with a run's own work played once on the first frame that shows the title, inside
// that frame; the player and the walkers it found are put back afterwards, whatever the work did
// to them, and the run then ends. An exception the work raises is kept in "problem_".
class TitleFrameRun : public GameRun {
 public:
  using GameRun::GameRun;
  void OnFrame() override {
    GameRun::OnFrame();
    Ptr<marrowtide::form::FormManager> forms = marrowtide::form::FormManager::GetInstance();
    if (done_ || !forms || !Is<marrowtide::form::TitleForm>(forms->GetTopForm())) return;
    done_ = true;
    Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
    Ref<marrowtide::game::Player> before = app->player_;
    auto walkers = app->humans_;
    try {
      Play(app);
    } catch (const Exception& e) {
      problem_ = e.what();
    }
    app->player_ = before;
    app->humans_ = walkers;
    host::RequestQuit();
  }

  std::string problem_;

 protected:
  virtual void Play(Ptr<marrowtide::main::AppData> app) = 0;

 private:
  bool done_ = false;
};

// A data folder of the run's own for the time it lives, so that the player's saves stay untouched.
class OwnDataFolder {
 public:
  OwnDataFolder() {
    const char* home = std::getenv("XDG_DATA_HOME");
    had_ = home != nullptr;
    if (had_) saved_ = home;
    made_ = ::mkdtemp(folder_) != nullptr;
    if (!made_) return;
    ::setenv("XDG_DATA_HOME", folder_, 1);
    host::DataFolder::SetCurrent(nullptr);
  }
  ~OwnDataFolder() {
    if (!made_) return;
    host::DataFolder::SetCurrent(nullptr);
    if (had_) {
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  OwnDataFolder(const OwnDataFolder&) = delete;
  OwnDataFolder& operator=(const OwnDataFolder&) = delete;

  std::filesystem::path Path() const { return folder_; }

  bool made_ = false;

 private:
  char folder_[64] = "/tmp/marrowtide-bench-XXXXXX";
  bool had_ = false;
  std::string saved_;
};

// The game, continuing the manual save of slot 0 as soon as the title shows, as its "Continue"
// on the slot's saved row does; "continueMs_" runs to the first frame drawn with the loaded
// game's field at the bottom of the screens (the day's notices open over it).
class ContinueRun : public GameRun {
 public:
  using GameRun::GameRun;
  void OnFrame() override {
    using marrowtide::form::TitleForm;
    using marrowtide::main::AppData;
    try {
      Ptr<marrowtide::form::FormManager> forms = marrowtide::form::FormManager::GetInstance();
      if (started_ == 0 && forms && Is<TitleForm>(forms->GetTopForm())) {
        Ptr<TitleForm> title = AppData::GetInstance()->frmTitle_;
        title->selectSave_ = 0;
        title->saveSlotFocus_ = 1;
        before_ = AppData::GetInstance()->frmGame_;
        started_ = Nanos();
        title->ContinueGame();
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
    // A load that fails leaves the title on top: the run gives up.
    if (++frames_ > kGiveUpFrames) host::RequestQuit();
    if (started_ == 0 || continueMs_ > 0) return;
    Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
    Ptr<marrowtide::form::GameForm> field = app->frmGame_;
    if (field != nullptr && field != before_.Get() && app->player_ != nullptr &&
        marrowtide::form::FormManager::GetInstance()->GetDownForm() == field) {
      continueMs_ = static_cast<double>(Nanos() - started_) / 1e6;
      host::RequestQuit();
    }
  }

  double continueMs_ = 0;
  std::string problem_;

 private:
  static constexpr int64_t kGiveUpFrames = 2000;
  int64_t started_ = 0;
  int64_t frames_ = 0;
  Weak<marrowtide::form::GameForm> before_;
};

}  // namespace bench_game
