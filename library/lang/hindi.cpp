#include <algorithm>

#include "library/core/exception.h"
#include "library/lang/language.h"

namespace selka::tessel::util {

namespace {
constexpr char16_t kDevanagariFirst = u'\u0900';
constexpr char16_t kDevanagariLast = u'\u097F';
}  // namespace

String Language::UnicodeToChanakya(const String& text) {
  if (text.IsNull()) return text;
  const std::u16string_view units = text.View();
  const bool devanagari = std::any_of(units.begin(), units.end(), [](char16_t c) {
    return c >= kDevanagariFirst && c <= kDevanagariLast;
  });
  // Only Devanagari changes; the glyph conversion of the legacy Hindi font is not here yet.
  if (!devanagari) return text;
  NotBuilt("Language::UnicodeToChanakya");
}

}  // namespace selka::tessel::util
