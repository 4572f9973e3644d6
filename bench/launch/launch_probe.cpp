// One start of a bare host window or of the whole game, timed from the moment the caller started
// the process to the first frame shown, with the process's peak memory. bench/launch.sh runs it
// side by side in both modes and compares the figures.
//
//   launch_probe bare           a window that draws nothing, quit after its first frame
//   launch_probe game           the game, quit after the first frame that shows the title
//   launch_probe title SECONDS  the game, then SECONDS on the title: frames and processor time
//   launch_probe continue       the game, then "Continue" of slot 1's manual save as soon as the
//                               title shows, quit after the first frame drawn with its field
//
// The caller passes its start time as LAUNCH_PROBE_START_NS (CLOCK_REALTIME in nanoseconds), so
// that loading the program and its libraries counts; without it the time runs from `main`. Each
// run prints one line of `name=value` pairs.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/app/relay.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"

namespace {

using selka::tessel::ui::IApplication;

int64_t RealNanos() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t CpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The calling thread's processor time: the probe's main thread is the game's UI thread.
int64_t ThreadCpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int64_t StartNanos() {
  static const int64_t start = [] {
    const char* given = std::getenv("LAUNCH_PROBE_START_NS");
    return given != nullptr ? std::atoll(given) : RealNanos();
  }();
  return start;
}

double MillisSinceStart() { return static_cast<double>(RealNanos() - StartNanos()) / 1e6; }

// A window and nothing in it: the floor that every start pays.
class BareWindow : public host::AppCallbacks {
 public:
  void OnAfterFrame() override {
    if (shown_) return;
    shown_ = true;
    firstFrameMs_ = MillisSinceStart();
    host::RequestQuit();
  }
  double firstFrameMs_ = 0;

 private:
  bool shown_ = false;
};

Ptr<selka::tessel::form::FormBase> TopForm() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  Ptr<selka::tessel::form::FormManagerBase> stack = app ? app->GetFormManager() : nullptr;
  return stack ? stack->GetTopForm() : nullptr;
}

bool TitleOnTop() {
  Ptr<selka::tessel::form::FormBase> top = TopForm();
  return top && top->GetTypeName() == u"TitleForm";
}

// With LAUNCH_PROBE_TRACE set, each change of the top screen's state goes to the error stream
// with its time, to show where a slow start spends its time.
void TraceTop() {
  static const bool on = std::getenv("LAUNCH_PROBE_TRACE") != nullptr;
  static std::string last;
  if (!on) return;
  Ptr<selka::tessel::form::FormBase> top = TopForm();
  const std::string now = top ? top->ToString().ToUtf8() : std::string("(none)");
  if (now == last) return;
  last = now;
  std::fprintf(stderr, "%8.1f ms  frame %lld  %s\n", MillisSinceStart(),
               static_cast<long long>(host::FrameCount()), now.c_str());
}

// The game's own callbacks, watched from outside: the first frame drawn with the title on top
// ends the launch; in the title mode the count of frames and processor time then runs for a
// while on the title; in the continue mode the title continues slot 1's manual save, as its
// "Continue" on the slot's saved row does, and the first frame drawn with the loaded game's
// field at the bottom of the screens ends the run (the day's notices open over it).
class GameWatch : public host::RelayCallbacks {
 public:
  GameWatch(std::unique_ptr<host::AppCallbacks> game, double titleSeconds, bool continueGame)
      : RelayCallbacks(std::move(game)), titleSeconds_(titleSeconds), continue_(continueGame) {}

  void OnFrame() override {
    TraceTop();
    frameStart_ = RealNanos();
    if (continue_ && titleMs_ != 0 && continueFrom_ == 0) Continue();
    RelayCallbacks::OnFrame();
  }
  void OnAfterFrame() override {
    RelayCallbacks::OnAfterFrame();
    // A launch or a load that fails leaves the run waiting for a screen that never comes.
    if (++frames_ > GIVE_UP_FRAMES) host::RequestQuit();
    if (countFrom_ != 0) busyNanos_ += RealNanos() - frameStart_;
    if (continueFrom_ != 0) {
      if (FieldShown()) {
        fieldMs_ = MillisSinceStart();
        continueMs_ = static_cast<double>(RealNanos() - continueFrom_) / 1e6;
        host::RequestQuit();
      }
      return;
    }
    if (titleMs_ == 0) {
      if (!TitleOnTop()) return;
      titleMs_ = MillisSinceStart();
      titleRssKb_ = PeakRssKb();
      if (titleSeconds_ <= 0 && !continue_) {
        host::RequestQuit();
        return;
      }
      // The first second on the title still settles its intro; the count begins after it.
      settleUntil_ = RealNanos() + 1000000000;
      return;
    }
    if (countFrom_ == 0) {
      if (RealNanos() < settleUntil_) return;
      countFrom_ = RealNanos();
      cpuFrom_ = CpuNanos();
      uiCpuFrom_ = ThreadCpuNanos();
      framesFrom_ = host::FrameCount();
      waitedFrom_ = host::WaitedNanos();
      return;
    }
    const int64_t elapsed = RealNanos() - countFrom_;
    if (static_cast<double>(elapsed) < titleSeconds_ * 1e9) return;
    countedSeconds_ = static_cast<double>(elapsed) / 1e9;
    countedFrames_ = host::FrameCount() - framesFrom_;
    countedCpuMs_ = static_cast<double>(CpuNanos() - cpuFrom_) / 1e6;
    countedUiCpuMs_ = static_cast<double>(ThreadCpuNanos() - uiCpuFrom_) / 1e6;
    countedBusyMs_ = static_cast<double>(busyNanos_) / 1e6;
    countedWaitedMs_ = static_cast<double>(host::WaitedNanos() - waitedFrom_) / 1e6;
    host::RequestQuit();
  }

  double titleMs_ = 0;
  int64_t titleRssKb_ = 0;
  // The continue mode: the first field frame from the start of the process and from "Continue".
  double fieldMs_ = 0;
  double continueMs_ = 0;
  std::string problem_;
  double countedSeconds_ = 0;
  int64_t countedFrames_ = 0;
  double countedCpuMs_ = 0;
  double countedUiCpuMs_ = 0;
  // The time from the start of each counted frame's update to the end of its drawing; the rest
  // of the period the loop sleeps.
  double countedBusyMs_ = 0;
  // The time the loop waited for the counted frames to be due: the rest of each frame, after its
  // drawing has reached the screen.
  double countedWaitedMs_ = 0;

 private:
  static constexpr int64_t GIVE_UP_FRAMES = 2000;

  void Continue() {
    using marrowtide::main::AppData;
    try {
      Ptr<marrowtide::form::TitleForm> title = AppData::GetInstance()->frmTitle_;
      title->selectSave_ = 0;
      title->saveSlotFocus_ = 1;
      before_ = AppData::GetInstance()->frmGame_;
      continueFrom_ = RealNanos();
      title->ContinueGame();
    } catch (const Exception& e) {
      problem_ = e.what();
      host::RequestQuit();
    }
  }
  bool FieldShown() const {
    Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
    Ptr<marrowtide::form::GameForm> field = app->frmGame_;
    return field != nullptr && field != before_.Get() && app->player_ != nullptr &&
           marrowtide::form::FormManager::GetInstance()->GetDownForm() == field;
  }

  double titleSeconds_;
  bool continue_;
  int64_t frames_ = 0;
  int64_t continueFrom_ = 0;
  Weak<marrowtide::form::GameForm> before_;
  int64_t settleUntil_ = 0;
  int64_t countFrom_ = 0;
  int64_t cpuFrom_ = 0;
  int64_t uiCpuFrom_ = 0;
  int64_t framesFrom_ = 0;
  int64_t waitedFrom_ = 0;
  int64_t frameStart_ = 0;
  int64_t busyNanos_ = 0;
};

int Usage() {
  std::fputs("Usage: launch_probe bare | game | title SECONDS | continue\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  StartNanos();
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  // Both starts open a window of the game's shape.
  host::AppConfig config;
  config.aspectWidth = marrowtide::main::WINDOW_ASPECT_WIDTH;
  config.aspectHeight = marrowtide::main::WINDOW_ASPECT_HEIGHT;

  if (mode == "bare") {
    BareWindow bare;
    const int status = host::Run(bare, config);
    std::printf("mode=bare status=%d first_frame_ms=%.1f peak_rss_kb=%lld\n", status,
                bare.firstFrameMs_, static_cast<long long>(PeakRssKb()));
    return status;
  }
  if (mode != "game" && mode != "title" && mode != "continue") return Usage();
  const double seconds = mode == "title" && argc >= 3 ? std::atof(argv[2]) : 0;
  if (mode == "title" && seconds <= 0) return Usage();

  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = argv[0];
  const std::filesystem::path assets = marrowtide::main::FindAssets(program);
  const std::string problem = marrowtide::main::CheckAssets(assets);
  if (!problem.empty()) {
    std::fprintf(stderr, "launch_probe: %s\n", problem.c_str());
    return 1;
  }
  host::assets::SetRoot(assets);

  Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
  GameWatch watch(IApplication::MakeEngineCallbacks(game), seconds, mode == "continue");
  const int status = host::Run(watch, config);
  std::printf("mode=%s status=%d title_frame_ms=%.1f title_rss_kb=%lld peak_rss_kb=%lld",
              mode.c_str(), status, watch.titleMs_, static_cast<long long>(watch.titleRssKb_),
              static_cast<long long>(PeakRssKb()));
  if (mode == "continue") {
    std::printf(" field_frame_ms=%.1f continue_ms=%.1f", watch.fieldMs_, watch.continueMs_);
  }
  if (mode == "title") {
    std::printf(" seconds=%.2f frames=%lld cpu_ms=%.1f ui_cpu_ms=%.1f busy_ms=%.1f waited_ms=%.1f",
                watch.countedSeconds_, static_cast<long long>(watch.countedFrames_),
                watch.countedCpuMs_, watch.countedUiCpuMs_, watch.countedBusyMs_,
                watch.countedWaitedMs_);
  }
  std::printf("\n");
  if (!watch.problem_.empty()) std::fprintf(stderr, "launch_probe: %s\n", watch.problem_.c_str());
  return status;
}
