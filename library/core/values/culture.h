#pragma once

// The text rules of the current culture, shared by the text holders: comparison, prefix and
// suffix tests, searches, case mapping and white space. The current culture is the process's
// locale as the character-set library sees it; the held texts of the game are Japanese and
// English, for which the root rules already give the right order.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::culture {

// How two texts are compared: by the current culture (0, ignoring case 1), by the invariant
// culture (2, ignoring case 3), or code unit by code unit (4, ignoring case 5).
enum class Comparison : int32_t {
  CurrentCulture = 0,
  CurrentCultureIgnoreCase = 1,
  InvariantCulture = 2,
  InvariantCultureIgnoreCase = 3,
  Ordinal = 4,
  OrdinalIgnoreCase = 5,
};

// -1, 0 or 1; both texts must be present. An unknown kind raises IllegalArgumentException.
int32_t Compare(std::u16string_view a, std::u16string_view b, Comparison kind);
// Culture by name ("ja-JP", "en"; null or empty for the invariant one).
int32_t Compare(std::u16string_view a, std::u16string_view b, const String& culture,
                bool ignoreCase);
bool StartsWith(std::u16string_view text, std::u16string_view prefix, Comparison kind);
bool EndsWith(std::u16string_view text, std::u16string_view suffix, Comparison kind);
bool StartsWith(std::u16string_view text, std::u16string_view prefix, const String& culture,
                bool ignoreCase);
bool EndsWith(std::u16string_view text, std::u16string_view suffix, const String& culture,
              bool ignoreCase);
// The first (or last) position in [start, start + count) where `value` matches; -1 when none.
// An empty value matches at `start` (at the last position of the range, searching backwards).
int32_t IndexOf(std::u16string_view text, std::u16string_view value, int32_t start, int32_t count,
                Comparison kind);
int32_t LastIndexOf(std::u16string_view text, std::u16string_view value, int32_t start,
                    int32_t count, Comparison kind);

// Full case mapping (one unit may become several, as ß becomes SS) by the current culture, by a
// named culture, or invariant (an empty name).
String ToLower(const String& text);
String ToUpper(const String& text);
String ToLower(const String& text, const String& culture);
String ToUpper(const String& text, const String& culture);

// Unicode white space, as the trimming and splitting operations take it.
bool IsWhiteSpace(char16_t c);

// Normalization forms C, D, KC and KD.
enum class NormalizationForm : int32_t { FormC = 1, FormD = 2, FormKC = 5, FormKD = 6 };
String Normalize(const String& text, NormalizationForm form);
bool IsNormalized(const String& text, NormalizationForm form);

}  // namespace selka::tessel::culture
