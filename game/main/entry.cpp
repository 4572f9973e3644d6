#include "game/main/entry.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "game/boot/boot_form.h"
#include "game/config/my_config.h"
#include "game/ids/resource_ids.h"
#include "game/main/main.h"
#include "game/state/record_key.h"
#include "library/app/code_module.h"
#include "library/core/settings.h"
#include "library/io/jar_format.h"

namespace marrowtide::main {

namespace fs = std::filesystem;

namespace {

// The most threads that read the packed archives at start-up.
constexpr size_t MAX_CHECK_THREADS = 4;

// The files that the boot screen needs before it can say anything itself.
constexpr const char* REQUIRED_FILES[] = {"Data/load.dat", "Data/zudovave"};

// The files that the boot needs: those of its own screen, then the archives that its loader and
// the title screen read, each of them the record of the resource store that is named by its place
// in the resource list.
std::vector<std::string> RequiredFiles() {
  std::vector<std::string> files(std::begin(REQUIRED_FILES), std::end(REQUIRED_FILES));
  for (const int32_t record : form::BootForm::NeededArchives()) {
    std::string file = "Data/";
    for (const char16_t unit : ResourceIds::RSFILENAMESS_RESOURCES[record]) {
      file += static_cast<char>(unit);
    }
    files.push_back(file + ".dat");
  }
  return files;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The packed archives: the ".dat" files of the data folder and of its language and density
// folders, which the game descrambles with the record key before it opens them.
bool IsPackedArchive(const fs::path& data, const fs::path& file) {
  if (file.extension() != ".dat") return false;
  const fs::path folder = file.parent_path();
  if (folder == data) return true;
  if (folder.parent_path() != data) return false;
  const std::string name = folder.filename().string();
  return name.rfind("drawable-", 0) == 0 ||
         (name.size() > 6 && name.compare(name.size() - 6, 6, ".lproj") == 0);
}

// Whether the archive at `file` comes apart into entries that all lie inside it.
bool ArchiveReads(const fs::path& file, const Array<uint8_t>& key) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return false;
  for (size_t i = 0; i < bytes.size() && key.Length() > 0; ++i) {
    bytes[i] ^= key[static_cast<int32_t>(i % static_cast<size_t>(key.Length()))];
  }
  try {
    namespace jar = selka::tessel::util::jar_format;
    const jar::Archive archive = jar::Read(std::span<const uint8_t>(bytes));
    for (const jar::Entry& entry : archive.entries) jar::Content(archive.data, entry.offset);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

// The first packed archive under `root` that cannot be read, as a path below `root`; empty when
// all of them read.
std::string DamagedArchive(const fs::path& root) {
  const fs::path data = root / "Data";
  const Array<uint8_t> key = RecordKey::Get(Settings::Global());
  std::error_code error;
  std::vector<fs::path> archives;
  for (fs::recursive_directory_iterator it(data, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && IsPackedArchive(data, it->path())) {
      archives.push_back(it->path());
    }
  }
  std::sort(archives.begin(), archives.end());
  // The archives are read side by side, a few threads taking the next one in turn; the first
  // damaged one in order is named, whichever thread found it.
  std::vector<char> reads(archives.size(), 1);
  std::vector<std::exception_ptr> failures(archives.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < archives.size(); i = next++) {
      try {
        reads[i] = ArchiveReads(archives[i], key);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  const size_t helpers =
      std::min<size_t>(archives.size() / 2, std::max(1u, std::thread::hardware_concurrency()) - 1);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::min<size_t>(helpers, MAX_CHECK_THREADS - 1); ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the threads that started, and this one, read the rest
    }
  }
  work();
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < archives.size(); ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    if (!reads[i]) return fs::relative(archives[i], root, error).string();
  }
  return {};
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
    for (const std::string& file : RequiredFiles()) {
      if (IsFile(root / file)) continue;
      problem << "The game's data in " << root.string() << " is incomplete: " << file
              << " is missing. Build the game again to repack it.";
      return problem.str();
    }
    if (const std::string damaged = DamagedArchive(root); !damaged.empty()) {
      problem << "The game's data in " << root.string() << " is damaged: " << damaged
              << " cannot be read. Build the game again to repack it.";
    }
  }
  return problem.str();
}

Ref<Main> MakeGame() {
  selka::tessel::ui::IApplication::SetEntryAssembly(&GameModule());
  RegisterScreens();
  return New<Main>();
}

}  // namespace marrowtide::main
