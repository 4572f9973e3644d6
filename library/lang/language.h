#pragma once

#include <cstdint>

#include "library/core/string.h"

namespace selka::tessel::util {

// Run-time translation of the Japanese display texts into the current language.
class Language {
 public:
  Language() = delete;

  // The translation of `text` with its placeholders filled from the tab-separated `arg`.
  static String LT(const String& text, const String& arg);
  // LT(text, the decimal text of value).
  static String LT(const String& text, int64_t value);
  // The translation of one display text; the text itself when translation is off or none exists.
  static String TranslateText(const String& text, bool tabCheck);
  static bool Japanese();
  static bool English();
  // Whether the installed package is the Japanese edition.
  static bool JapanesePackage();
};

}  // namespace selka::tessel::util
