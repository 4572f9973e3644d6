#pragma once

// The scenario driver: short text files that play a session of any application on the headless
// host, under the virtual clock, and check what it shows.
//
// One command a line; "#" starts a comment.
//
//   frames 20                 run 20 frames
//   wait 1500                 run frames until 1.5 s of game time have passed
//   tap 120 140               touch the window at (120, 140) in its pixels and let go
//   down 120 140              the left mouse button goes down at (120, 140)
//   move 130 150              the mouse moves there with the left button held
//   up 130 150                the left button goes up there
//   right 120 140             the right button goes down and up there
//   tap-on touch MAINMENU 3   tap the middle of what the application finds by that kind and
//                             text (here a touch area), waiting at most 600 frames for it
//   tap-on text Options       ... the touch area on which that text was drawn (the game's)
//   drag-on 0 -120 touch SCROLL_SUB 374   put a finger down on what the target finds, move it
//                             120 pixels of the application's layout up over eight frames and
//                             lift it: a list dragged alike by touch in any window size (see
//                             LAYOUT_SCALE)
//   random 7 2000             play like a careless player for 2000 frames with seed 7: now and
//                             then tap one of the places the application offers, or press a key;
//                             dialogs of the phone get a random button (text "Anne")
//   random 7 2000 until year 3   ... or until the value "year" reaches 3, whichever comes first
//                             (a number reaches it when at least as large, a text when equal)
//   every 4000 reload         while `random` plays, read the value "reload" every 4000 frames:
//                             a value that acts (loads a save, say) does so then
//   watch live 1000 25        read the number "live" every 1000 frames to the end; the run fails
//                             when it keeps growing: once the first quarter of the readings is
//                             past, the level (the median) of the last half may pass that of the
//                             half before it by at most 25 percent
//   frame-limit 2000          a frame that takes more than 2 s of real time fails the run
//   wheel -2                  the wheel turns two notches towards the player
//   press return              press and release a key (by its name on the keyboard)
//   hold keypad +             a key goes down and stays held ...
//   release keypad +          ... until it is released
//   press-until return screen GameForm   press the key every 30 frames until the value equals
//                             the text, failing after 6000 frames: talks read to their end
//   tap-until screen GameForm on touch KEYCLICK   tap what the target finds every 30 frames,
//                             while it is on show, until the value equals the text, failing
//                             after 6000 frames (or a leading bound, as for `until`): talks
//                             read by touch to their end
//   repeat 12 until rank 10   play the lines up to the matching `end-repeat` again and again
//   ...                       until the value reaches the text (a number when at least as
//   end-repeat                large), checked before each round, failing after 12 rounds: a
//                             course played as often as the climb takes; repeats nest
//   away 600                  the player leaves the game for 600 s: the virtual clock moves on
//                             at once and the next frame finds the time gone, as after a
//                             device put away (stamina comes back, builders finish)
//   type Anne Bonny           the next text entry is answered with this text
//   answer yes                the next dialog is answered with a button (ok, cancel, yes, no)
//   screen TitleForm 300      wait, at most 300 frames (600 when not given), for a top screen
//   expect forms 2            a named value of the application equals the text
//   show touches              print a named value, to learn what a script can tap or wait for
//   until loaded 1            wait, at most 600 frames, for a named value to equal the text
//   until 6000 loaded 1       ... at most 6000 frames: for a condition that a game day, not a
//                             screen, brings about
//   expect-text ゲームを終了します   a dialog or toast shown so far contains the text
//   screenshot title.png      the last frame as a PNG in the output folder (the frames between
//                             screenshots are not rasterised, unless the driver draws every one)
//   ends 100                  the application ends by itself within 100 frames (the last step)
//   allow NotBuiltException   errors of that kind do not fail the scenario
//   expect-error NotBuiltException   ... and at least one must have been raised
//   allow-end NotBuiltException      ... and the application may end by one of them before
//                                    the scenario does (the game ends on an error in a frame)
//
// A scenario fails on every null, index, cast, unbuilt-code or unset-hook error raised while it
// runs, caught or not, unless it allows that kind. A step that fails leaves the last frame in the
// output folder as failed.png.
// A frame that does not end within five minutes of real time ends the process at once, as a
// hang, since such a frame cannot be left.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/core/core.h"

namespace host {
class AppCallbacks;
}
namespace selka::tessel::ui {
class IApplication;
}

namespace scenario {

// A window's size in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
};
// "480x640" as a size, or nothing for any other text or a side outside 1 to 8192.
std::optional<WindowSize> ParseWindowSize(const std::string& text);
// The environment setting that names the window every scenario plays in unless its set-up names
// another: MT_SCENARIO_WINDOW=480x640 plays them all in a tall window. Unset, it is 240 x 280.
constexpr char WINDOW_SETTING[] = "MT_SCENARIO_WINDOW";
// The value an application may name with the size of one pixel of its own layout in the pixels
// that its targets find (2 where a tall window shows the layout twice as large); a `drag-on`
// moves by the layout's pixels. Without it a pixel of the layout is one of the targets'.
constexpr char LAYOUT_SCALE[] = "layout-scale";

struct Result {
  bool passed = false;
  std::vector<std::string> failures;
  int64_t frames = 0;
  // What the run measured, one line each: the readings of `watch` and the slowest frame.
  std::vector<std::string> figures;
  // What a failure report prints: each failure on its own line.
  std::string Report() const;
};

class Driver {
 public:
  // Makes the engine callbacks of the application to run, once the data folder and the clock are
  // ready.
  using AppFactory = std::function<std::unique_ptr<host::AppCallbacks>()>;

  Driver(AppFactory make, std::filesystem::path output);
  // An application object of the library: the callbacks are its bridge to the loop, and the
  // values "screen" (the top screen's class name), "forms" (the screens on the stack) and
  // "frames" (the update steps run) are known.
  static Driver ForApplication(std::function<Ref<selka::tessel::ui::IApplication>()> make,
                               std::filesystem::path output);

  // A value that `expect` reads by name.
  void AddValue(const std::string& name, std::function<std::string()> read);
  // The value of that name now, empty when there is none.
  std::string Read(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second();
  }
  // What `tap-on KIND TEXT` taps: the point of the game area (pixels from its top-left) that
  // `find` gives for TEXT, or nothing while there is none.
  struct Point {
    float x = 0;
    float y = 0;
  };
  using Finder = std::function<std::optional<Point>(const std::string& text)>;
  void AddTarget(const std::string& kind, Finder find);
  // The finder added for `kind`, or an empty one: a target of a test can build on those of the
  // application.
  Finder Target(const std::string& kind) const {
    const auto it = targets_.find(kind);
    return it == targets_.end() ? Finder() : it->second;
  }
  // What `random` may tap in a frame: points of the game area, each with a weight (a larger one
  // is tapped more often), and the keys it may press by name, each with a weight.
  struct Choice {
    Point at;
    int weight = 1;
    // Taps nothing: the player looks on for this action.
    bool watch = false;
    // Leaves the keys out of this action: the choices are the only answers a player means.
    bool alone = false;
  };
  void SetRandomTaps(std::function<std::vector<Choice>()> taps) { randomTaps_ = std::move(taps); }
  void SetRandomKeys(std::vector<std::pair<std::string, int>> keys) {
    randomKeys_ = std::move(keys);
  }
  // The window's size in pixels: what WINDOW_SETTING names, else 240 x 280, unless set here.
  // Taps, drags and clicks name window pixels, which at 240 x 280 are the game's own; `tap-on`
  // finds its place in any size.
  void SetWindowSize(int width, int height);
  // The portrait shape of the game area, which a window wider than tall shows between bars, for
  // every run of every driver: the host's own until set. An application whose program hands the
  // host a shape of its own hands the same here, so that a wide window is laid out as a player
  // sees it.
  static void SetAreaShape(int width, int height);

  // Runs at the start of every frame, before the script's step: a finder that reads what the
  // last frame drew takes it over here.
  void OnFrameStart(std::function<void()> hook) { frameStart_ = std::move(hook); }

  // The next run starts on the data folder that the last one left, as a restart of the
  // application does; otherwise each run starts on an empty one.
  void KeepData(bool keep) { keepData_ = keep; }
  // Whether every frame of a run is rasterised. Otherwise only the frames that a screenshot takes
  // are: the others run whole, their touch areas and their render textures among it, but leave
  // the screen's pixels undrawn, which costs most of a headless frame.
  void DrawEveryFrame(bool every) { drawEveryFrame_ = every; }

  Result Run(const std::string& script);
  Result RunFile(const std::filesystem::path& file);

 private:
  AppFactory make_;
  std::filesystem::path output_;
  bool keepData_ = false;
  bool drawEveryFrame_ = false;
  std::map<std::string, std::function<std::string()>> values_;
  std::map<std::string, Finder> targets_;
  std::function<std::vector<Choice>()> randomTaps_;
  std::vector<std::pair<std::string, int>> randomKeys_;
  std::function<void()> frameStart_;
  int windowWidth_;
  int windowHeight_;
  // What was wrong with WINDOW_SETTING: every run fails with it.
  std::string windowProblem_;
};

}  // namespace scenario
