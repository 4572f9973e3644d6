#include "game/main/entry.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "game/config/my_config.h"
#include "game/main/main.h"
#include "library/app/code_module.h"

namespace marrowtide::main {

namespace fs = std::filesystem;

namespace {

// The files that the boot screen needs before it can say anything itself.
constexpr const char* REQUIRED_FILES[] = {"Data/load.dat", "Data/zudovave"};

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

const selka::tessel::ui::CodeModule& GameModule() {
  static const selka::tessel::ui::CodeModule* module = [] {
    auto* made = new selka::tessel::ui::CodeModule();
    made->fullName = "Marrowtide";
    made->config = &config::MyConfig::Type();
    return made;
  }();
  return *module;
}

fs::path FindAssets(const fs::path& program) {
  if (const char* named = std::getenv(ASSETS_VARIABLE); named != nullptr && *named != '\0') {
    return fs::path(named);
  }
  std::error_code error;
  fs::path bin = fs::weakly_canonical(program, error).parent_path();
  for (const fs::path& candidate :
       {bin.parent_path() / "assets", bin.parent_path() / "share" / "marrowtide" / "assets"}) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return {};
}

std::string CheckAssets(const fs::path& root) {
  std::ostringstream problem;
  std::error_code error;
  if (root.empty()) {
    problem << "The game's data was not found. Build it with the game, or name its folder in "
            << ASSETS_VARIABLE << '.';
  } else if (!fs::is_directory(root, error)) {
    problem << "The game's data folder " << root.string() << " does not exist.";
  } else {
    for (const char* file : REQUIRED_FILES) {
      if (IsFile(root / file)) continue;
      problem << "The game's data in " << root.string() << " is incomplete: " << file
              << " is missing. Build the game again to repack it.";
      break;
    }
  }
  return problem.str();
}

Ref<Main> MakeGame() {
  selka::tessel::ui::IApplication::SetEntryAssembly(&GameModule());
  return New<Main>();
}

}  // namespace marrowtide::main
