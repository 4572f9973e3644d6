#pragma once

// The device's locale for the rest of a scope ("ja_JP.UTF-8"), as a game started in it would
// read it: the locale the game keeps from its first question is forgotten on the way in and on
// the way out, and the environment before it comes back at the scope's end.

#include <cstdlib>
#include <optional>
#include <string>

#include "library/core/java/util/calendar.h"

namespace test_support {

class InLocale {
 public:
  explicit InLocale(const char* locale) {
    if (const char* before = std::getenv("LC_ALL")) saved_ = before;
    setenv("LC_ALL", locale, 1);
    java::util::JLocale::ForgetDefault();
  }
  ~InLocale() {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    java::util::JLocale::ForgetDefault();
  }
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace test_support
