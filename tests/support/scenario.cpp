#include "tests/support/scenario.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "host/app/app.h"
#include "host/clock/clock.h"
#include "host/dialog/dialogs.h"
#include "host/gpu/gpu.h"
#include "host/input/input.h"
#include "host/store/data_folder.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/util/config.h"
#include "tests/support/error_trap.h"

#if defined(__SANITIZE_ADDRESS__)
// What the leak checker leaves out: fontconfig keeps caches that it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace scenario {
namespace {

// The virtual clock starts on 2027-01-01, so that dates in the game do not depend on the day.
constexpr int64_t START_MILLIS = 1798761600000;
constexpr int FRAMES_PER_SECOND = 20;
constexpr int64_t DEFAULT_SCREEN_FRAMES = 600;
// `press-until` presses its key this often, for at most so many frames.
constexpr int64_t PRESS_EVERY_FRAMES = 30;
constexpr int64_t PRESS_UNTIL_FRAMES = 6000;
// `drag-on` moves the finger over this many frames.
constexpr int64_t DRAG_STEPS = 8;
constexpr int GAME_WIDTH = 240;
constexpr int GAME_HEIGHT = 280;
// Marks, among the allowed kinds, a kind that may also end the application.
const std::string END_MARK = "end:";

// See `Driver::SetAreaShape`.
struct AreaShape {
  int width = host::AppConfig{}.aspectWidth;
  int height = host::AppConfig{}.aspectHeight;
};

AreaShape& Shape() {
  static AreaShape shape;
  return shape;
}

struct Step {
  int line = 0;
  std::string command;
  std::vector<std::string> args;
  std::string rest;  // everything after the command
  // Of a `repeat`, the index of its `end-repeat`; of an `end-repeat`, that of its `repeat`.
  size_t match = 0;
};

std::vector<Step> Parse(const std::string& script, std::vector<std::string>& failures) {
  static const std::set<std::string> COMMANDS = {
      "frames", "wait",        "tap",        "press", "type",         "answer",      "screen",
      "expect", "expect-text", "screenshot", "allow", "expect-error", "down",        "move",
      "up",     "right",       "wheel",      "hold",  "release",      "ends",        "until",
      "tap-on", "random",      "allow-end",  "every", "watch",        "frame-limit", "press-until",
      "show",   "tap-until",   "drag-on",    "away",  "repeat",       "end-repeat"};
  std::vector<Step> steps;
  std::istringstream in(script);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    const size_t hash = text.find('#');
    if (hash != std::string::npos) text.resize(hash);
    std::istringstream words(text);
    Step step;
    step.line = line;
    if (!(words >> step.command)) continue;
    std::getline(words >> std::ws, step.rest);
    while (!step.rest.empty() && std::isspace(static_cast<unsigned char>(step.rest.back()))) {
      step.rest.pop_back();
    }
    std::istringstream args(step.rest);
    for (std::string arg; args >> arg;) step.args.push_back(arg);
    if (COMMANDS.count(step.command) == 0) {
      failures.push_back("line " + std::to_string(line) + ": unknown command '" + step.command +
                         "'");
      continue;
    }
    steps.push_back(std::move(step));
  }
  // Each `repeat` is closed by an `end-repeat`; they nest.
  std::vector<size_t> open;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].command == "repeat") {
      open.push_back(i);
    } else if (steps[i].command == "end-repeat") {
      if (open.empty()) {
        failures.push_back("line " + std::to_string(steps[i].line) +
                           ": 'end-repeat' without 'repeat'");
        continue;
      }
      steps[i].match = open.back();
      steps[open.back()].match = i;
      open.pop_back();
    }
  }
  for (const size_t i : open) {
    failures.push_back("line " + std::to_string(steps[i].line) + ": 'repeat' without 'end-repeat'");
  }
  return steps;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.size() < 18 &&
         std::all_of(text.begin(), text.end(), [](char d) { return d >= '0' && d <= '9'; });
}

int32_t ButtonCode(const std::string& name) {
  if (name == "ok") return host::dialog::BUTTON_OK;
  if (name == "cancel") return host::dialog::BUTTON_CANCEL;
  if (name == "yes") return host::dialog::BUTTON_YES;
  if (name == "no") return host::dialog::BUTTON_NO;
  return -1;
}

void PushTap(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

// One mouse button going down or up at a point, or the mouse moving with the left button held.
void PushPointer(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void PushWheel(int notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  e.wheel.preciseY = static_cast<float>(notches);
  SDL_PushEvent(&e);
}

// A key going down (`down`), up, or both in turn (a press).
bool PushKey(const std::string& name, bool down, bool up) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  if (down) {
    e.type = SDL_KEYDOWN;
    SDL_PushEvent(&e);
  }
  if (up) {
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
  }
  return true;
}

bool ShownContains(const std::string& text) {
  for (const host::dialog::Form& form : host::dialog::Script::Shown()) {
    for (const std::string* part : {&form.title, &form.message, &form.text}) {
      if (part->find(text) != std::string::npos) return true;
    }
  }
  for (const std::string& toast : host::dialog::Script::Toasts()) {
    if (toast.find(text) != std::string::npos) return true;
  }
  return false;
}

// Whether a value read `got` has reached `want`: a number when at least as large, a text when
// equal.
bool Reaches(const std::string& got, const std::string& want) {
  try {
    size_t usedGot = 0, usedWant = 0;
    const double g = std::stod(got, &usedGot);
    const double w = std::stod(want, &usedWant);
    if (usedGot == got.size() && usedWant == want.size()) return g >= w;
  } catch (const std::exception&) {
  }
  return got == want;
}

// The readings of one `watch`, and whether they stay bounded: growth that levels off passes,
// growth that goes on to the end does not. The first quarter of the readings is the warm-up (a
// new game fills its port and its crew); after it, the level of the last half may pass the level
// of the half before by `percent` at most. A half's level is its median reading, so that a screen
// that holds many objects for a while, a battle say, does not count as growth, while a leak
// raises the whole half.
struct Watch {
  std::string name;
  int64_t every = 1;
  double percent = 25;
  int64_t countdown = 0;
  std::vector<double> readings;

  static double Peak(const std::vector<double>& values, size_t from, size_t to) {
    return *std::max_element(values.begin() + static_cast<std::ptrdiff_t>(from),
                             values.begin() + static_cast<std::ptrdiff_t>(to));
  }
  static double Level(const std::vector<double>& values, size_t from, size_t to) {
    std::vector<double> part(values.begin() + static_cast<std::ptrdiff_t>(from),
                             values.begin() + static_cast<std::ptrdiff_t>(to));
    const auto middle = part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2);
    std::nth_element(part.begin(), middle, part.end());
    return *middle;
  }

  // A line of figures, and a failure when the readings grow without bound.
  std::string Judge(std::optional<std::string>& failure) const {
    constexpr size_t MIN_READINGS = 8;
    std::ostringstream line;
    line << name << ": " << readings.size() << " readings every " << every << " frames";
    if (readings.empty()) return line.str();
    line << ", first " << readings.front() << ", last " << readings.back() << ", peak "
         << Peak(readings, 0, readings.size());
    if (readings.size() < MIN_READINGS) return line.str();
    const size_t warm = readings.size() / 4;
    const size_t middle = warm + (readings.size() - warm) / 2;
    const double before = Level(readings, warm, middle);
    const double after = Level(readings, middle, readings.size());
    const double limit = before * (1 + percent / 100);
    line << "; after the warm-up, level " << before << " then " << after << " (limit " << limit
         << "), peak " << Peak(readings, warm, middle) << " then "
         << Peak(readings, middle, readings.size());
    if (after > limit) failure = name + " keeps growing: " + line.str();
    return line.str();
  }
};

// A frame that does not end within this many seconds of real time has hung: the run fails at once,
// since a frame that never ends cannot be left. Generous, for the sanitizers on a loaded machine.
constexpr int FRAME_LIMIT_SECONDS = 300;

// Watches the frames of a run from a thread of its own and ends the process when one hangs.
class Watchdog {
 public:
  explicit Watchdog(const std::atomic<int64_t>& frames)
      : frames_(frames), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard guard(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void Watch() {
    std::unique_lock guard(lock_);
    int64_t seen = frames_.load();
    auto since = std::chrono::steady_clock::now();
    while (!wake_.wait_for(guard, std::chrono::seconds(1), [this] { return stop_; })) {
      const int64_t now = frames_.load();
      if (now != seen) {
        seen = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since >
                 std::chrono::seconds(FRAME_LIMIT_SECONDS)) {
        std::fprintf(stderr, "scenario: frame %lld did not end within %d s\n",
                     static_cast<long long>(now), FRAME_LIMIT_SECONDS);
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }

  const std::atomic<int64_t>& frames_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// What the careless player of `random` may do.
struct RandomPlay {
  std::function<std::vector<Driver::Choice>()> taps;
  std::vector<std::pair<std::string, int>> keys;
};

// Plays the steps from the application's frames: each frame the current step either waits for
// its condition or does its work and lets the next step follow in the next frame.
class Player : public host::AppCallbacks {
 public:
  Player(std::unique_ptr<host::AppCallbacks> app, std::vector<Step> steps,
         const std::map<std::string, std::function<std::string()>>& values,
         const std::map<std::string, Driver::Finder>& targets, const RandomPlay& random,
         const std::filesystem::path& output, Result& result, std::set<std::string>& allowed,
         std::set<std::string>& expected)
      : app_(std::move(app)),
        steps_(std::move(steps)),
        values_(values),
        targets_(targets),
        random_(random),
        output_(output),
        result_(result),
        allowed_(allowed),
        expected_(expected) {}

  void OnCreate() override {
    app_->OnCreate();
    // The library's canvas lives as long as the process, and a test that ran before any game may
    // have made it under the library's own configuration (the editor's keys, no soft keys on the
    // shift keys). Its keys are built again under the configuration this run's application has
    // installed, as a new process makes them with its application.
    if (Ptr<selka::tessel::ui::Canvas> canvas = selka::tessel::ui::Canvas::GetInstance(false)) {
      selka::tessel::ui::Canvas::BOOT_FIRST_DEBUG = selka::common::cfg::Config::DEBUG;
      canvas->BuildKeyGroups();
    }
  }
  void OnFirstFrame() override { app_->OnFirstFrame(); }
  void OnFrame() override {
    frameStart_ = std::chrono::steady_clock::now();
    ++result_.frames;
    if (frameHook_) frameHook_();
    Advance();
    Sample();
    app_->OnFrame();
    ++framesEnded_;
  }
  const std::atomic<int64_t>& FramesEnded() const { return framesEnded_; }
  void SetFrameStart(std::function<void()> hook) { frameHook_ = std::move(hook); }
  void OnPreRender() override { app_->OnPreRender(); }
  void OnGui(const host::GuiEvent& event) override { app_->OnGui(event); }
  void OnAfterFrame() override {
    app_->OnAfterFrame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_)
            .count();
    if (ms > slowestMs_) {
      slowestMs_ = ms;
      slowestFrame_ = result_.frames;
    }
    if (frameLimitMs_ > 0 && ms > frameLimitMs_ && !frameLimitBroken_) {
      frameLimitBroken_ = true;
      result_.failures.push_back("frame " + std::to_string(result_.frames) + " took " +
                                 std::to_string(static_cast<int64_t>(ms)) + " ms (limit " +
                                 std::to_string(frameLimitMs_) + " ms)");
    }
  }
  void OnFocus(bool focused) override { app_->OnFocus(focused); }
  void OnPause(bool paused) override { app_->OnPause(paused); }
  void OnQuit() override { app_->OnQuit(); }
  bool OnCloseRequest() override { return app_->OnCloseRequest(); }
  void OnResize(int width, int height) override { app_->OnResize(width, height); }

  // Done, or waiting at "ends" for the application to end by itself.
  bool Finished() const { return next_ >= steps_.size() || steps_[next_].command == "ends"; }

  // The figures of the run, and a failure for each watched value that grew without bound.
  void Judge() {
    for (const Watch& watch : watches_) {
      std::optional<std::string> failure;
      result_.figures.push_back(watch.Judge(failure));
      if (failure) result_.failures.push_back(*failure);
    }
    std::ostringstream slowest;
    slowest << "slowest frame: " << static_cast<int64_t>(slowestMs_) << " ms of real time (frame "
            << slowestFrame_ << ")";
    result_.figures.push_back(slowest.str());
  }

 private:
  void Fail(const Step& step, const std::string& why) {
    result_.failures.push_back("line " + std::to_string(step.line) + " (" + step.command +
                               "): " + why);
    FailureScreenshot();
    next_ = steps_.size();
    host::RequestQuit();
  }

  // The last frame of a failed run, as failed.png in the output folder, to show where it stood.
  void FailureScreenshot() {
    std::error_code error;
    std::filesystem::create_directories(output_, error);
    host::gpu::CaptureScreenshot((output_ / "failed.png").string());
  }

  std::string Value(const Step& step, const std::string& name) {
    auto it = values_.find(name);
    if (it == values_.end()) {
      Fail(step, "no value named '" + name + "'");
      return {};
    }
    return it->second();
  }

  // A step waits for a later frame, is done and lets the next step follow at once, or is done
  // and lets the frame run first (input, for one).
  enum class Outcome { Wait, Done, DoneNextFrame };

  void Advance() {
    while (next_ < steps_.size()) {
      const Outcome outcome = Perform(steps_[next_]);
      if (outcome == Outcome::Wait) return;
      if (jump_) {
        next_ = *jump_;
        jump_.reset();
      } else if (next_ < steps_.size()) {
        ++next_;
      }
      if (outcome == Outcome::DoneNextFrame) return;
    }
    host::RequestQuit();
  }

  Outcome Perform(const Step& step) {
    const std::string& c = step.command;
    if (c == "frames" || c == "wait") {
      if (step.args.size() != 1) {
        Fail(step, "one count expected");
        return Outcome::Done;
      }
      if (!counting_) {
        const int64_t count = std::stoll(step.args[0]);
        counter_ = c == "frames" ? count : std::max<int64_t>(1, count * FRAMES_PER_SECOND / 1000);
        counting_ = true;
      }
      if (counter_-- > 0) return Outcome::Wait;
      counting_ = false;
      return Outcome::Done;
    }
    if (c == "tap") {
      if (step.args.size() != 2) {
        Fail(step, "x and y expected");
        return Outcome::Done;
      }
      PushTap(std::stoi(step.args[0]), std::stoi(step.args[1]));
      return Outcome::DoneNextFrame;
    }
    if (c == "tap-on") {
      if (step.args.size() < 2) {
        Fail(step, "a kind and what to find expected");
        return Outcome::Done;
      }
      auto finder = targets_.find(step.args[0]);
      if (finder == targets_.end()) {
        Fail(step, "nothing to find of kind '" + step.args[0] + "'");
        return Outcome::Done;
      }
      const std::string what = step.rest.substr(step.args[0].size() + 1);
      if (const std::optional<Driver::Point> at = finder->second(what)) {
        counter_ = 0;
        const host::input::Position window = host::input::WindowPositionOf(at->x, at->y);
        PushTap(static_cast<int>(window.x), static_cast<int>(window.y));
        return Outcome::DoneNextFrame;
      }
      if (++counter_ > DEFAULT_SCREEN_FRAMES) {
        counter_ = 0;
        Fail(step, "no " + step.args[0] + " '" + what + "' after " +
                       std::to_string(DEFAULT_SCREEN_FRAMES) + " frames");
      }
      return Outcome::Wait;
    }
    if (c == "drag-on") {
      if (step.args.size() < 4) {
        Fail(step, "a distance across and down, a kind and what to find expected");
        return Outcome::Done;
      }
      auto finder = targets_.find(step.args[2]);
      if (finder == targets_.end()) {
        Fail(step, "nothing to find of kind '" + step.args[2] + "'");
        return Outcome::Done;
      }
      // The finger goes down on the target, moves in even steps, one a frame, and comes up at
      // the end of the distance (in pixels of the game area).
      if (!counting_) {
        const size_t skip = step.args[0].size() + step.args[1].size() + step.args[2].size() + 3;
        const std::string what = step.rest.substr(std::min(skip, step.rest.size()));
        const std::optional<Driver::Point> at = finder->second(what);
        if (!at) {
          if (++counter_ > DEFAULT_SCREEN_FRAMES) {
            counter_ = 0;
            Fail(step, "no " + step.args[2] + " '" + what + "' after " +
                           std::to_string(DEFAULT_SCREEN_FRAMES) + " frames");
          }
          return Outcome::Wait;
        }
        dragFrom_ = *at;
        counter_ = 0;
        counting_ = true;
      }
      // The distance is in pixels of the application's layout, which a larger window shows
      // bigger: the value LAYOUT_SCALE, where the application names one, is its size in the
      // targets' pixels.
      float scale = 1;
      if (const auto named = values_.find(LAYOUT_SCALE); named != values_.end()) {
        scale = std::stof(named->second());
      }
      const float dx = std::stof(step.args[0]) * scale, dy = std::stof(step.args[1]) * scale;
      const float part = static_cast<float>(counter_) / DRAG_STEPS;
      const host::input::Position window =
          host::input::WindowPositionOf(dragFrom_.x + dx * part, dragFrom_.y + dy * part);
      const int x = static_cast<int>(window.x), y = static_cast<int>(window.y);
      if (counter_ == 0) {
        PushPointer(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
      } else {
        PushPointer(SDL_MOUSEMOTION, SDL_BUTTON_LEFT, x, y);
      }
      if (counter_++ < DRAG_STEPS) return Outcome::Wait;
      PushPointer(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
      counter_ = 0;
      counting_ = false;
      return Outcome::DoneNextFrame;
    }
    if (c == "random") {
      if (step.args.size() != 2 && (step.args.size() != 5 || step.args[2] != "until")) {
        Fail(step, "a seed and a number of frames expected, then perhaps: until NAME VALUE");
        return Outcome::Done;
      }
      if (!counting_) {
        rng_.seed(static_cast<uint32_t>(std::stoul(step.args[0])));
        counter_ = std::stoll(step.args[1]);
        counting_ = true;
        played_ = 0;
      }
      if (step.args.size() == 5 && Reaches(Value(step, step.args[3]), step.args[4])) {
        counting_ = false;
        return Outcome::Done;
      }
      if (counter_-- <= 0) {
        counting_ = false;
        return Outcome::Done;
      }
      ++played_;
      for (const auto& [every, name] : everies_) {
        if (played_ % every == 0) Value(step, name);
      }
      PlayRandomly();
      return Outcome::Wait;
    }
    if (c == "every") {
      if (step.args.size() != 2 || std::stoll(step.args[0]) < 1) {
        Fail(step, "a number of frames and a value name expected");
        return Outcome::Done;
      }
      everies_.emplace_back(std::stoll(step.args[0]), step.args[1]);
      return Outcome::Done;
    }
    if (c == "watch") {
      if (step.args.size() < 2 || step.args.size() > 3 || std::stoll(step.args[1]) < 1) {
        Fail(step, "a value name, a number of frames and perhaps a percentage expected");
        return Outcome::Done;
      }
      if (values_.count(step.args[0]) == 0) {
        Fail(step, "no value named '" + step.args[0] + "'");
        return Outcome::Done;
      }
      Watch watch;
      watch.name = step.args[0];
      watch.every = std::stoll(step.args[1]);
      if (step.args.size() == 3) watch.percent = std::stod(step.args[2]);
      watches_.push_back(std::move(watch));
      return Outcome::Done;
    }
    if (c == "frame-limit") {
      if (step.args.size() != 1) {
        Fail(step, "a number of milliseconds expected");
        return Outcome::Done;
      }
      frameLimitMs_ = std::stoll(step.args[0]);
      return Outcome::Done;
    }
    if (c == "down" || c == "move" || c == "up" || c == "right") {
      if (step.args.size() != 2) {
        Fail(step, "x and y expected");
        return Outcome::Done;
      }
      const int x = std::stoi(step.args[0]), y = std::stoi(step.args[1]);
      if (c == "down") PushPointer(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
      if (c == "move") PushPointer(SDL_MOUSEMOTION, SDL_BUTTON_LEFT, x, y);
      if (c == "up") PushPointer(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
      if (c == "right") {
        PushPointer(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y);
        PushPointer(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y);
      }
      return Outcome::DoneNextFrame;
    }
    if (c == "wheel") {
      if (step.args.size() != 1) {
        Fail(step, "a number of notches expected");
        return Outcome::Done;
      }
      PushWheel(std::stoi(step.args[0]));
      return Outcome::DoneNextFrame;
    }
    if (c == "press" || c == "hold" || c == "release") {
      if (!PushKey(step.rest, c != "release", c != "hold")) {
        Fail(step, "no key named '" + step.rest + "'");
      }
      return Outcome::DoneNextFrame;
    }
    if (c == "type") {
      host::dialog::Script::Push({host::dialog::BUTTON_OK, step.rest});
      return Outcome::Done;
    }
    if (c == "answer") {
      const int32_t code = ButtonCode(step.rest);
      if (code < 0) {
        Fail(step, "no button named '" + step.rest + "'");
      } else {
        host::dialog::Script::Push({code, std::nullopt});
      }
      return Outcome::Done;
    }
    if (c == "screen") {
      if (step.args.empty()) {
        Fail(step, "a screen name expected");
        return Outcome::Done;
      }
      const int64_t limit =
          step.args.size() >= 2 ? std::stoll(step.args[1]) : DEFAULT_SCREEN_FRAMES;
      const std::string now = Value(step, "screen");
      if (now == step.args[0]) {
        counter_ = 0;
        return Outcome::Done;
      }
      if (++counter_ > limit) {
        counter_ = 0;
        Fail(step, "the top screen is '" + now + "' after " + std::to_string(limit) + " frames");
      }
      return Outcome::Wait;
    }
    if (c == "expect") {
      if (step.args.empty()) {
        Fail(step, "a value name expected");
        return Outcome::Done;
      }
      const std::string want =
          step.rest.substr(std::min(step.rest.size(), step.args[0].size() + 1));
      const std::string got = Value(step, step.args[0]);
      if (got != want) Fail(step, step.args[0] + " is '" + got + "', not '" + want + "'");
      return Outcome::Done;
    }
    if (c == "until") {
      // A leading number is the bound in frames; no value is named by digits.
      const bool bounded =
          step.args.size() >= 2 && std::all_of(step.args[0].begin(), step.args[0].end(),
                                               [](char d) { return d >= '0' && d <= '9'; });
      const size_t first = bounded ? 1 : 0;
      if (step.args.size() <= first) {
        Fail(step, "a value name expected");
        return Outcome::Done;
      }
      const int64_t limit = bounded ? std::stoll(step.args[0]) : DEFAULT_SCREEN_FRAMES;
      const std::string& name = step.args[first];
      const size_t skip = bounded ? step.args[0].size() + 1 + name.size() + 1 : name.size() + 1;
      const std::string want = step.rest.substr(std::min(step.rest.size(), skip));
      const std::string got = Value(step, name);
      if (got == want) {
        counter_ = 0;
        return Outcome::Done;
      }
      if (++counter_ > limit) {
        counter_ = 0;
        Fail(step, name + " is '" + got + "', not '" + want + "', after " + std::to_string(limit) +
                       " frames");
      }
      return Outcome::Wait;
    }
    if (c == "press-until") {
      if (step.args.size() < 3) {
        Fail(step, "a key, a value name and the value expected");
        return Outcome::Done;
      }
      const size_t skip = step.args[0].size() + 1 + step.args[1].size() + 1;
      const std::string want = step.rest.substr(std::min(step.rest.size(), skip));
      const std::string got = Value(step, step.args[1]);
      if (got == want) {
        counter_ = 0;
        return Outcome::Done;
      }
      if (counter_ % PRESS_EVERY_FRAMES == 0 && !PushKey(step.args[0], true, true)) {
        Fail(step, "no key named '" + step.args[0] + "'");
        return Outcome::Done;
      }
      if (++counter_ > PRESS_UNTIL_FRAMES) {
        counter_ = 0;
        Fail(step, step.args[1] + " is '" + got + "', not '" + want + "', after " +
                       std::to_string(PRESS_UNTIL_FRAMES) + " frames of pressing " + step.args[0]);
      }
      return Outcome::Wait;
    }
    if (c == "tap-until") return TapUntil(step);
    if (c == "repeat") return Repeat(step);
    if (c == "end-repeat") {
      // Back to the `repeat`, which plays the lines again or goes on past here.
      jump_ = step.match;
      again_ = true;
      return Outcome::Done;
    }
    if (c == "away") {
      if (step.args.size() != 1 || !AllDigits(step.args[0]) || std::stoll(step.args[0]) < 1) {
        Fail(step, "a number of seconds expected");
        return Outcome::Done;
      }
      // The player leaves the game for so long: the virtual clock moves on at once, and the
      // application's next frame finds the time gone, as after a device left in a pocket.
      host::Sleep(std::stoll(step.args[0]) * 1000);
      return Outcome::DoneNextFrame;
    }
    if (c == "show") {
      if (step.args.size() != 1) {
        Fail(step, "a value name expected");
        return Outcome::Done;
      }
      const std::string got = Value(step, step.args[0]);
      std::printf("line %d: %s is '%s'\n", step.line, step.args[0].c_str(), got.c_str());
      std::fflush(stdout);
      return Outcome::Done;
    }
    if (c == "expect-text") {
      if (!ShownContains(step.rest)) Fail(step, "no dialog or toast showed '" + step.rest + "'");
      return Outcome::Done;
    }
    if (c == "screenshot") {
      std::filesystem::create_directories(output_);
      if (!host::gpu::CaptureScreenshot((output_ / step.rest).string())) {
        Fail(step, "cannot write " + (output_ / step.rest).string());
      }
      return Outcome::Done;
    }
    if (c == "ends") {
      const int64_t limit = step.args.empty() ? DEFAULT_SCREEN_FRAMES : std::stoll(step.args[0]);
      if (++counter_ > limit) {
        counter_ = 0;
        Fail(step, "the application still runs after " + std::to_string(limit) + " frames");
      }
      return Outcome::Wait;
    }
    if (c == "allow") {
      allowed_.insert(step.rest);
      return Outcome::Done;
    }
    if (c == "allow-end") {
      allowed_.insert(step.rest);
      allowed_.insert(END_MARK + step.rest);
      return Outcome::Done;
    }
    if (c == "expect-error") {
      allowed_.insert(step.rest);
      expected_.insert(step.rest);
      return Outcome::Done;
    }
    return Outcome::Done;
  }

  // `tap-until NAME VALUE on KIND TEXT`: taps what the target finds every PRESS_EVERY_FRAMES
  // frames, whenever it is on show, until the value equals the text: talks read by touch to
  // their end, however long they grow.
  Outcome TapUntil(const Step& step) {
    // A leading number is the bound in frames, as for `until`.
    const bool bounded =
        step.args.size() >= 5 && std::all_of(step.args[0].begin(), step.args[0].end(),
                                             [](char d) { return d >= '0' && d <= '9'; });
    const int64_t limit = bounded ? std::stoll(step.args[0]) : PRESS_UNTIL_FRAMES;
    const size_t from = bounded ? step.args[0].size() + 1 : 0;
    const size_t on = step.rest.find(" on ", from);
    if (step.args.size() < 4 || on == std::string::npos) {
      Fail(step, "a value name, the value, then: on KIND TEXT expected");
      return Outcome::Done;
    }
    const std::string& name = step.args[bounded ? 1 : 0];
    const size_t valueAt = std::min(on, from + name.size() + 1);
    const std::string want = step.rest.substr(valueAt, on - valueAt);
    std::istringstream target(step.rest.substr(on + 4));
    std::string kind, what;
    target >> kind;
    std::getline(target >> std::ws, what);
    const auto finder = targets_.find(kind);
    if (finder == targets_.end()) {
      Fail(step, "nothing to find of kind '" + kind + "'");
      return Outcome::Done;
    }
    const std::string got = Value(step, name);
    if (got == want) {
      counter_ = 0;
      return Outcome::Done;
    }
    if (counter_ % PRESS_EVERY_FRAMES == 0) {
      if (const std::optional<Driver::Point> at = finder->second(what)) {
        const host::input::Position window = host::input::WindowPositionOf(at->x, at->y);
        PushTap(static_cast<int>(window.x), static_cast<int>(window.y));
      }
    }
    if (++counter_ > limit) {
      counter_ = 0;
      Fail(step, name + " is '" + got + "', not '" + want + "', after " + std::to_string(limit) +
                     " frames of tapping " + kind + " " + what);
    }
    return Outcome::Wait;
  }

  // `repeat N until NAME VALUE`: plays the lines up to its `end-repeat` again and again until the
  // value reaches the text (a number when at least as large, as for `random`), checked before
  // each round; fails when N rounds have not brought it there.
  Outcome Repeat(const Step& step) {
    if (step.args.size() < 4 || step.args[1] != "until" || !AllDigits(step.args[0])) {
      Fail(step, "a number of rounds, then: until NAME VALUE expected");
      return Outcome::Done;
    }
    const int64_t bound = std::stoll(step.args[0]);
    const std::string& name = step.args[2];
    const size_t skip = step.args[0].size() + 1 + step.args[1].size() + 1 + name.size() + 1;
    const std::string want = step.rest.substr(std::min(step.rest.size(), skip));
    int64_t& rounds = rounds_[step.match];
    if (!again_) rounds = 0;
    again_ = false;
    const std::string got = Value(step, name);
    if (Reaches(got, want)) {
      jump_ = step.match + 1;
      return Outcome::Done;
    }
    if (rounds >= bound) {
      Fail(step, name + " is '" + got + "', not '" + want + "', after " + std::to_string(bound) +
                     " rounds");
      return Outcome::Done;
    }
    ++rounds;
    std::printf("line %d: round %lld, %s is '%s'\n", step.line, static_cast<long long>(rounds),
                name.c_str(), got.c_str());
    std::fflush(stdout);
    return Outcome::Done;
  }

  // Each watched value is read when its count of frames has passed; a reading that is not a
  // number counts as 0.
  void Sample() {
    for (Watch& watch : watches_) {
      if (watch.countdown-- > 0) continue;
      watch.countdown = watch.every - 1;
      const auto it = values_.find(watch.name);
      double reading = 0;
      try {
        reading = std::stod(it->second());
      } catch (const std::exception&) {
      }
      watch.readings.push_back(reading);
    }
  }

  // One frame of careless play: mostly nothing, since a screen needs a few frames to answer; then
  // a tap on one of the offered places, or a key, each chosen by its weight.
  void PlayRandomly() {
    constexpr int FRAMES_PER_ACTION = 4;
    // A dialog of the phone holds the frames until it is answered: one answer stays queued.
    if (host::dialog::Script::Pending() == 0) {
      static constexpr int32_t BUTTONS[] = {host::dialog::BUTTON_OK, host::dialog::BUTTON_CANCEL,
                                            host::dialog::BUTTON_YES, host::dialog::BUTTON_NO};
      host::dialog::Script::Push(
          {BUTTONS[std::uniform_int_distribution<int>(0, 3)(rng_)], std::string("Anne")});
    }
    if (std::uniform_int_distribution<int>(0, FRAMES_PER_ACTION - 1)(rng_) != 0) return;
    std::vector<Driver::Choice> taps =
        random_.taps ? random_.taps() : std::vector<Driver::Choice>{};
    int tapWeight = 0;
    for (const Driver::Choice& choice : taps) tapWeight += std::max(0, choice.weight);
    int keyWeight = 0;
    const bool alone = std::any_of(taps.begin(), taps.end(),
                                   [](const Driver::Choice& choice) { return choice.alone; });
    for (const auto& [name, weight] : random_.keys) keyWeight += alone ? 0 : std::max(0, weight);
    if (tapWeight + keyWeight == 0) return;
    int pick = std::uniform_int_distribution<int>(0, tapWeight + keyWeight - 1)(rng_);
    for (const Driver::Choice& choice : taps) {
      pick -= std::max(0, choice.weight);
      if (pick < 0) {
        if (choice.watch) return;
        const host::input::Position window =
            host::input::WindowPositionOf(choice.at.x, choice.at.y);
        PushTap(static_cast<int>(window.x), static_cast<int>(window.y));
        return;
      }
    }
    for (const auto& [name, weight] : random_.keys) {
      if (alone) break;
      pick -= std::max(0, weight);
      if (pick < 0) {
        PushKey(name, true, true);
        return;
      }
    }
  }

  std::unique_ptr<host::AppCallbacks> app_;
  std::vector<Step> steps_;
  const std::map<std::string, std::function<std::string()>>& values_;
  const std::map<std::string, Driver::Finder>& targets_;
  const RandomPlay& random_;
  std::mt19937 rng_;
  std::filesystem::path output_;
  Result& result_;
  std::set<std::string>& allowed_;
  std::set<std::string>& expected_;
  std::atomic<int64_t> framesEnded_ = 0;
  size_t next_ = 0;
  // The step that the last one sends the script to, in place of the next.
  std::optional<size_t> jump_;
  // Whether the `repeat` about to play was reached from its `end-repeat`, and the rounds that
  // each `repeat` has played, by its `end-repeat`.
  bool again_ = false;
  std::map<size_t, int64_t> rounds_;
  int64_t counter_ = 0;
  bool counting_ = false;
  // Where the finger of a `drag-on` went down, in pixels of the game area.
  Driver::Point dragFrom_;
  // The frames that the current `random` has played, and what it reads every so many of them.
  int64_t played_ = 0;
  std::vector<std::pair<int64_t, std::string>> everies_;
  std::vector<Watch> watches_;
  std::chrono::steady_clock::time_point frameStart_;
  std::function<void()> frameHook_;
  double slowestMs_ = 0;
  int64_t slowestFrame_ = 0;
  int64_t frameLimitMs_ = 0;
  bool frameLimitBroken_ = false;
};

}  // namespace

std::string Result::Report() const {
  std::string text;
  for (const std::string& failure : failures) text += failure + "\n";
  return text;
}

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
  constexpr long LARGEST = 8192;
  char* end = nullptr;
  const long width = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != 'x') return std::nullopt;
  const char* second = end + 1;
  const long height = std::strtol(second, &end, 10);
  if (end == second || *end != '\0') return std::nullopt;
  if (width < 1 || height < 1 || width > LARGEST || height > LARGEST) return std::nullopt;
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
}

Driver::Driver(AppFactory make, std::filesystem::path output)
    : make_(std::move(make)),
      // Absolute, since the data folder below it goes to XDG_DATA_HOME, where a relative path
      // counts for nothing.
      output_(std::filesystem::absolute(output)),
      windowWidth_(GAME_WIDTH),
      windowHeight_(GAME_HEIGHT) {
  const char* setting = std::getenv(WINDOW_SETTING);
  if (setting == nullptr || *setting == '\0') return;
  const std::optional<WindowSize> size = ParseWindowSize(setting);
  if (!size) {
    windowProblem_ = std::string(WINDOW_SETTING) + " takes a size such as 480x640, not " + setting;
    return;
  }
  windowWidth_ = size->width;
  windowHeight_ = size->height;
}

void Driver::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void Driver::SetAreaShape(int width, int height) { Shape() = AreaShape{width, height}; }

Driver Driver::ForApplication(std::function<Ref<selka::tessel::ui::IApplication>()> make,
                              std::filesystem::path output) {
  using selka::tessel::ui::IApplication;
  Driver driver(
      [make] {
        Ref<IApplication> app = make();
        return IApplication::MakeEngineCallbacks(app);
      },
      std::move(output));
  auto manager = [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    return app ? app->GetFormManager() : nullptr;
  };
  driver.AddValue("screen", [manager] {
    Ptr<selka::tessel::form::FormManagerBase> stack = manager();
    Ptr<selka::tessel::form::FormBase> top = stack ? stack->GetTopForm() : nullptr;
    return top ? top->GetTypeName().ToUtf8() : std::string();
  });
  driver.AddValue("forms", [manager] {
    Ptr<selka::tessel::form::FormManagerBase> stack = manager();
    return std::to_string(stack ? stack->GetFormsNum() : 0);
  });
  driver.AddValue("frames", [] { return std::to_string(IApplication::TotalFrames()); });
  return driver;
}

void Driver::AddValue(const std::string& name, std::function<std::string()> read) {
  values_[name] = std::move(read);
}

void Driver::AddTarget(const std::string& kind, Finder find) { targets_[kind] = std::move(find); }

Result Driver::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return Run(text.str());
}

// Each run has a data folder of its own under the output folder, the virtual clock and no sound
// card or display; the dialogs are answered by script.
Result Driver::Run(const std::string& script) {
  Result result;
  if (!windowProblem_.empty()) {
    result.failures.push_back(windowProblem_);
    return result;
  }
  std::vector<Step> steps = Parse(script, result.failures);
  if (!result.failures.empty()) return result;

  const std::filesystem::path data = output_ / "data";
  if (!keepData_) std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  host::dialog::Script::Reset();
  host::UseVirtualClock(START_MILLIS);
  host::SetTargetFrameRate(FRAMES_PER_SECOND);
  host::gpu::SetScreenRasterised(drawEveryFrame_);

  std::set<std::string> allowed;
  std::set<std::string> expected;
  {
    ErrorTrap trap;
    const RandomPlay random{randomTaps_, randomKeys_};
    Player player(make_(), std::move(steps), values_, targets_, random, output_, result, allowed,
                  expected);
    player.SetFrameStart(frameStart_);
    const Watchdog watchdog(player.FramesEnded());
    host::AppConfig config;
    config.windowWidth = windowWidth_;
    config.windowHeight = windowHeight_;
    config.aspectWidth = Shape().width;
    config.aspectHeight = Shape().height;
    try {
      const int status = host::Run(player, config);
      if (status != 0)
        result.failures.push_back("the host ended with status " + std::to_string(status));
    } catch (const Exception& e) {
      result.failures.push_back("escaped the loop: " + e.ToString().ToUtf8());
    } catch (const std::exception& e) {
      result.failures.push_back(std::string("escaped the loop: ") + e.what());
    }
    player.Judge();
    const std::vector<TrappedError> errors = trap.Errors();
    // The game ends on an error that escapes a frame; a scenario may accept such an end when
    // the last error raised was of a kind that it allows to end it.
    const bool endAllowed = !errors.empty() && allowed.count(END_MARK + errors.back().kind) != 0;
    if (!player.Finished() && !endAllowed) {
      result.failures.push_back("the application quit before the end");
    }
    std::set<std::string> seen;
    for (const TrappedError& error : errors) {
      seen.insert(error.kind);
      if (allowed.count(error.kind) == 0) {
        result.failures.push_back("raised " + error.kind + ": " + error.message);
      }
    }
    for (const std::string& kind : expected) {
      if (seen.count(kind) == 0) result.failures.push_back("no " + kind + " was raised");
    }
  }
  host::SetTargetFrameRate(0);
  host::gpu::SetScreenRasterised(true);
  host::UseRealClock();
  host::DataFolder::SetCurrent(nullptr);
  selka::tessel::ui::IApplication::Reset();
  // An application that ended itself stopped every library thread for good; the next run is a
  // new start.
  java::lang::JThread::abort_ = false;
  host::dialog::Script::Reset();
  Collect();
  result.passed = result.failures.empty();
  return result;
}

}  // namespace scenario
