// Plays scenario files against the whole game on the headless host, under the virtual clock, and
// reports what failed. The commands are those of tests/support/scenario.h.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "game/main/entry.h"
#include "game/main/main.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"

namespace {

// Plays one file and prints its result; the exit status is 0 when it passed.
int Play(const std::filesystem::path& file, const std::filesystem::path& output, int width,
         int height, bool everyFrame) {
  // The driver is handed a callable that makes the game and wraps it in a Ref, not a finished
  // game.
  scenario::Driver driver = scenario::Driver::ForApplication(
      [] { return Ref<selka::tessel::ui::IApplication>(marrowtide::main::MakeGame()); }, output);
  scenario::AddGameValues(driver);
  scenario::Driver::SetAreaShape(marrowtide::main::WINDOW_ASPECT_WIDTH,
                                 marrowtide::main::WINDOW_ASPECT_HEIGHT);
  // Zero means no --window was given, so the driver keeps the size it already has.
  if (width > 0) driver.SetWindowSize(width, height);
  driver.DrawEveryFrame(everyFrame);
  const scenario::Result result = driver.RunFile(file);
  std::printf("%s: %s after %lld frames\n", file.string().c_str(),
              result.passed ? "passed" : "FAILED", static_cast<long long>(result.frames));
  for (const std::string& figure : result.figures) std::printf("  %s\n", figure.c_str());
  // The report goes through "%s" so that a percent sign in it is printed as text, not read as a
  // format.
  if (!result.passed) std::printf("%s", result.Report().c_str());
  // The caller ends this process with _Exit, which need not flush stdio; without this, results
  // written to a pipe or file could be lost.
  std::fflush(stdout);
  return result.passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] is read only when an argument exists.
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fputs(
        "Usage: scenario FILE... [--output FOLDER] [--window WIDTHxHEIGHT] [--draw-every-frame]\n"
        "Plays each scenario against the game without a display or sound card; screenshots go\n"
        "to FOLDER (the current folder by default). The window is 240x280 unless --window\n"
        "or the setting MT_SCENARIO_WINDOW names another size; taps name its pixels. Only the\n"
        "frames that screenshots take are drawn, unless --draw-every-frame asks for all. The\n"
        "exit status is 0 when all pass.\n",
        argc < 2 ? stderr : stdout);
    // Status 2 marks a bad command line, apart from 1 for a failed scenario or setup.
    return argc < 2 ? 2 : 0;
  }
  std::filesystem::path output = std::filesystem::current_path();
  std::vector<std::filesystem::path> files;
  int width = 0;
  int height = 0;
  bool everyFrame = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--window" && i + 1 < argc) {
      const std::string text = argv[++i];
      const std::optional<scenario::WindowSize> size = scenario::ParseWindowSize(text);
      if (!size) {
        std::fprintf(stderr, "scenario: --window takes a size such as 480x960, not %s\n",
                     text.c_str());
        return 2;
      }
      width = size->width;
      height = size->height;
    } else if (arg == "--draw-every-frame") {
      everyFrame = true;
    } else {
      files.emplace_back(arg);
    }
  }

  std::error_code error;
  // The link names the running executable even when argv[0] is a bare name found through PATH. The
  // error_code overload reports failure without throwing, and argv[0] then serves instead.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = argv[0];
  const std::filesystem::path assets = marrowtide::main::FindAssets(program);
  const std::string problem = marrowtide::main::CheckAssets(assets);
  if (!problem.empty()) {
    std::fprintf(stderr, "scenario: %s\n", problem.c_str());
    return 1;
  }
  // Set before the fork, so each child inherits the root.
  host::assets::SetRoot(assets);
  std::filesystem::create_directories(output, error);

  // Each file plays in a process of its own, as each scenario test does: the game's objects are
  // made once a process.
  int failed = 0;
  for (const std::filesystem::path& file : files) {
    // A fork copies unwritten stdio text; the child's own flush would then print the parent's
    // earlier lines a second time.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
      std::perror("scenario: fork");
      return 1;
    }
    // _Exit skips the exit handlers and static destructors the child inherited; Play's result
    // becomes its exit status.
    if (child == 0) std::_Exit(Play(file, output, width, height, everyFrame));
    int status = 0;
    // Waiting here runs the files one at a time, so their output stays in command-line order.
    waitpid(child, &status, 0);
    // WEXITSTATUS has meaning only after a normal exit, hence the order of the tests. A child
    // ended by signal 11 counts as one failure, just like one that returned 1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      if (WIFSIGNALED(status)) {
        std::printf("%s: ended by signal %d\n", file.string().c_str(), WTERMSIG(status));
      }
      ++failed;
    }
  }
  // The count itself isn't returned: an exit status keeps only eight bits, so 256 failures would
  // read as 0.
  return failed == 0 ? 0 : 1;
}
