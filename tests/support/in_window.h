#pragma once

// The scenario window's size for the rest of a scope ("480x640"), as WINDOW_SETTING names it for
// every run that starts meanwhile; the setting before it comes back at the scope's end, also
// when a failed assertion ends the test early.

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scenario.h"

namespace test_support {

class InWindow {
 public:
  explicit InWindow(const char* size) {
    if (const char* before = std::getenv(scenario::WINDOW_SETTING)) saved_ = before;
    setenv(scenario::WINDOW_SETTING, size, 1);
  }
  ~InWindow() {
    if (saved_) {
      setenv(scenario::WINDOW_SETTING, saved_->c_str(), 1);
    } else {
      unsetenv(scenario::WINDOW_SETTING);
    }
  }
  InWindow(const InWindow&) = delete;
  InWindow& operator=(const InWindow&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace test_support
