#include <algorithm>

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
  // Only Devanagari changes.
  if (!devanagari) return text;
  return ConvertDevanagariToChanakya(text);
}

}  // namespace selka::tessel::util
