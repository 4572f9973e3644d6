#pragma once

// The whole game with its packed data, played by a scenario from its first start, as a player
// would: `Play` runs a script against a fresh process of the game and keeps the screenshots of a
// run that failed (or of every run while MT_KEEP_SCREENSHOTS is set).

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "game/main/entry.h"
#include "game/main/main.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "tests/support/error_trap.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace whole_test {

// The steps from the title of a first start to the field of a new game, all by touch: "Start",
// the empty slot's "New game", and the set-up's "Set sail!".
inline const char* const NEW_GAME_BY_TOUCH =
    "screen TitleForm 2000\n"
    "wait 5000\n"
    "tap-on touch DLGSEL SELMENU:0\n"
    "frames 5\n"
    "tap-on touch DLGSEL SAVE_SLOT:1\n"
    "frames 10\n"
    "until subscreen 57,0\n"
    "tap-on touch DLGSEL FOCUS:4\n"
    "until player some\n";

// The opening of a new game read by touch, up to the deck: the day's notices and the harbour guide
// by their soft keys, then the first ship, the news and the celebration tapped through.
inline const char* const OPENING_BY_TOUCH =
    "until subscreen 36,3\n"
    "frames 5\n"
    "tap-on touch SOFT2\n"
    "until subscreen 36,4\n"
    "frames 5\n"
    "tap-on touch SOFT2\n"
    "until subscreen 0,0\n"
    "tap-until screen GameForm on touch KEYCLICK\n"
    "frames 100\n"
    "tap-until screen GameForm on touch KEYCLICK\n"
    "frames 60\n";

// Plays `script` on the game in a data folder of its own. `data` (when not empty) is copied into
// the data folder first, as the saves an earlier run left; `values` adds the test's own values;
// `keepTo` (when not empty) receives the data folder that the run leaves.
inline scenario::Result Play(const std::string& name, const std::string& script,
                             const std::filesystem::path& data = {},
                             const std::function<void(scenario::Driver&)>& values = {},
                             const std::filesystem::path& keepTo = {}) {
  const std::filesystem::path out = test_support::MakeTempFolder("marrowtide-whole-" + name + "-");
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver = scenario::Driver::ForApplication(
      [] { return Ref<selka::tessel::ui::IApplication>(marrowtide::main::MakeGame()); }, out);
  scenario::AddGameValues(driver);
  if (values) values(driver);
  if (!data.empty()) {
    std::filesystem::create_directories(out / "data");
    std::filesystem::copy(data, out / "data", std::filesystem::copy_options::recursive);
    driver.KeepData(true);
  }
  scenario::Result result = driver.Run(script);
  host::assets::SetRoot({});
  if (!keepTo.empty()) {
    std::filesystem::copy(out / "data", keepTo, std::filesystem::copy_options::recursive);
  }
  for (const std::string& figure : result.figures) std::cout << name << ": " << figure << "\n";
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  } else {
    result.failures.push_back("screenshots in " + out.string());
  }
  return result;
}

// A number from the environment, or `fallback` when it is not set.
inline int64_t Setting(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text == nullptr || *text == '\0' ? fallback : std::atoll(text);
}

// Runs `play` in a child process, as a new start of the game; its exit status is 0 when `play`
// returned true, and a signal's number plus 128 when one ended it. A child that dies of a fault
// writes its frames to the error stream, and the parent names the signal there: a fault that
// came once in an hour of play may not come again.
template <typename Play>
int InChild(Play play) {
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    scenario::TraceFatalSignals();
    const bool passed = play();
    std::cout.flush();
    std::_Exit(passed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  const char* name = ::sigabbrev_np(WTERMSIG(status));
  std::cerr << "the child process " << child << " died of SIG" << (name ? name : "?") << " ("
            << WTERMSIG(status) << ")" << std::endl;
  return 128 + WTERMSIG(status);
}

}  // namespace whole_test
