#pragma once

// A build of one language for the rest of a scope (0 Japanese, 1 English): the texts are
// translated into it, and the language before it comes back at the scope's end.

#include <cstdint>

#include "library/lang/language.h"
#include "library/util/config.h"

namespace test_support {

class InLanguage {
 public:
  explicit InLanguage(int32_t language) : saved_(selka::common::cfg::Config::LANGUAGE) {
    Set(language);
  }
  ~InLanguage() { Set(saved_); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  static void Set(int32_t language) {
    selka::common::cfg::Config::LANGUAGE = language;
    selka::tessel::util::Language::InitStaticFields();
    selka::tessel::util::Language::ClearCache();
  }
  int32_t saved_;
};

}  // namespace test_support
