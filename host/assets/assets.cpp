/*
 * Reads packaged files whole from one root folder. The root is process-wide state behind a mutex:
 * `SetRoot` replaces it, and without that the first `Root` call takes it from the environment and
 * keeps it. `Load` works on a copy, so no lock is held during file access.
 */
#include "host/assets/assets.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include "host/store/file.h"

namespace host::assets {

namespace {

constexpr const char* ROOT_VARIABLE = "MARROWTIDE_ASSETS";

struct State {
  std::mutex lock;
  bool chosen = false;
  std::filesystem::path root;
};

State& Get() {
  static State* state = new State();  // read by threads that may outlive static destruction
  return *state;
}

// Asset names are relative paths; ".." and absolute names would read any file of the machine.
bool Inside(const std::filesystem::path& name) {
  if (name.empty() || name.is_absolute()) return false;
  // Whole components are compared: "a/../b" is refused, "a..b/c" is allowed.
  for (const auto& part : name) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::filesystem::path Root() {
  State& state = Get();
  std::lock_guard<std::mutex> hold(state.lock);
  // A flag marks the choice, since an empty root is a valid one, kept like any other.
  if (!state.chosen) {
    const char* root = std::getenv(ROOT_VARIABLE);
    state.root = root == nullptr ? std::filesystem::path() : std::filesystem::path(root);
    state.chosen = true;
  }
  return state.root;
}

void SetRoot(std::filesystem::path root) {
  State& state = Get();
  std::lock_guard<std::mutex> hold(state.lock);
  state.root = std::move(root);
  state.chosen = true;
}

std::optional<std::vector<uint8_t>> Load(std::string_view name) {
  const std::filesystem::path root = Root();
  const std::filesystem::path relative(std::string{name});
  if (root.empty() || !Inside(relative)) return std::nullopt;
  const std::filesystem::path path = root / relative;
  std::error_code error;
  // With `error` passed, a failed lookup means no asset and does not throw.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return ReadWholeFile(path);
}

}  // namespace host::assets
