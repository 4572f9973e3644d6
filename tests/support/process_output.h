#pragma once

// The output folders of a program of scenario tests, and a test started again in a process of its
// own, as a new start of the game is one. Each scenario has a folder of its own in its process's
// folder, since tests of several checkouts run side by side, and a run that fails keeps its
// screenshots there to be looked at; a test run again in a new process writes into the folder of
// the process that started it, which the environment variable of the program passes on.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace test_support {

class ProcessOutput {
 public:
  // `variable` names the parent's folder to a test run in a new process; `prefix` starts the
  // name of the folder that a process makes for itself in the temporary folder.
  ProcessOutput(const char* variable, const char* prefix) : variable_(variable), prefix_(prefix) {}

  // The folder `file` of this process's folder, made if missing.
  std::filesystem::path Folder(const std::string& file) const {
    const char* parent = std::getenv(variable_);
    const std::filesystem::path root = parent != nullptr ? std::filesystem::path(parent)
                                                         : std::filesystem::temp_directory_path() /
                                                               (prefix_ + std::to_string(getpid()));
    const std::filesystem::path out = root / file;
    std::filesystem::create_directories(out);
    return out;
  }

  // Runs the test `test` of this program in a process of its own; true when it passed. The test
  // is a disabled one, so that it runs only when asked for.
  bool RunInNewProcess(const std::string& test) const {
    setenv(variable_, Folder("").c_str(), 1);
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_also_run_disabled_tests --gtest_filter=" + test;
    const int status = std::system(command.c_str());
    unsetenv(variable_);
    return status == 0;
  }

 private:
  const char* variable_;
  std::string prefix_;
};

}  // namespace test_support
