// The game's program: finds the packed data, opens the window and runs the game until it quits.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/config/my_config.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/app/i_application.h"

namespace {

constexpr const char* USAGE =
    "Usage: marrowtide [options]\n"
    "\n"
    "Marrowtide QV, a pirate management game: build a ship, gather a crew and sail between\n"
    "islands.\n"
    "\n"
    "Options:\n"
    "  --help       show this text and quit\n"
    "  --version    show the game's version and quit\n"
    "\n"
    "The game reads its packed data from the folder named by MARROWTIDE_ASSETS, else from the\n"
    "one that was built or installed with it. Settings are read from\n"
    "$XDG_CONFIG_HOME/marrowtide/settings.ini.\n";

// The window's icon, when the data has one.
void LoadIcon(const std::filesystem::path& root, host::AppConfig& config) {
  std::ifstream file(root / "icon.png", std::ios::binary);
  // The icon is optional: without the file the config keeps its icon fields as they were and
  // start-up goes on.
  if (!file) return;
  // The extra parentheses round the first argument keep this a variable; without them the line
  // would declare a function.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  int width = 0;
  int height = 0;
  // The decoder is handed the config's own pixel buffer, so a failed decode is wiped here. The
  // size is set only on success, which keeps pixels and size in step.
  if (!host::gpu::DecodeImage(bytes, config.iconRgba, width, height)) {
    config.iconRgba.clear();
    return;
  }
  config.iconWidth = width;
  config.iconHeight = height;
}

}  // namespace

int main(int argc, char** argv) {
  // Every branch returns, so the first argument alone decides: "--version --help" prints the
  // version and returns 0, and an unknown word returns 2 before any data is looked for.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    }
    if (arg == "--version") {
      // The version that the title screen shows, then that of this build.
      const int version = marrowtide::config::MyConfig::APPLI_VERSION;
      // The last two digits are the minor part: 105 would print as 1.05, with %02d keeping the
      // zero.
      std::printf("Marrowtide QV %d.%02d (build %s)\n", version / 100, version % 100, MT_VERSION);
      return 0;
    }
    std::fprintf(stderr, "marrowtide: unknown option %s\nTry 'marrowtide --help'.\n", arg.c_str());
    return 2;
  }

  // The program's own path, also when it was started through PATH.
  std::error_code error;
  // This overload reports failure through `error` instead of throwing, so without a readable link
  // the program falls back to argv[0].
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = argv[0];
  const std::filesystem::path assets = marrowtide::main::FindAssets(program);
  const std::string problem = marrowtide::main::CheckAssets(assets);
  if (!problem.empty()) {
    std::fprintf(stderr, "marrowtide: %s\n", problem.c_str());
    return 1;
  }
  host::assets::SetRoot(assets);

  host::AppConfig config;
  config.aspectWidth = marrowtide::main::WINDOW_ASPECT_WIDTH;
  config.aspectHeight = marrowtide::main::WINDOW_ASPECT_HEIGHT;
  LoadIcon(assets, config);
  Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
  // The local handle keeps the game object alive until Run returns, and Run's result becomes the
  // exit code.
  return host::Run(*selka::tessel::ui::IApplication::MakeEngineCallbacks(game), config);
}
