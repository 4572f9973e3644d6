#pragma once

// Shared set-up of the text tests: the language layer must answer, and measuring uses the
// game's real faces.

#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/lang/language.h"

namespace text_test {

inline String S(const char16_t* units) { return String::FromUtf16(std::u16string_view(units)); }

// Skips a test while the language layer that every text passes through is not there yet.
inline bool LanguageMissing() {
  try {
    (void)selka::tessel::util::Language::Japanese();
    (void)selka::tessel::util::Language::TranslateText(u"", true);
    return false;
  } catch (const NotBuiltException&) {
    return true;
  }
}

}  // namespace text_test

#define REQUIRE_LANGUAGE()                                                       \
  do {                                                                           \
    if (text_test::LanguageMissing()) GTEST_SKIP() << "languages are not built"; \
  } while (0)
