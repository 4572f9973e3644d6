/*
 * Trims, lower-cases, compares and cuts String values by their UTF-16 units. A null String comes
 * back unchanged from Trim and Lower, fails the prefix, suffix and character tests, and splits
 * into no pieces.
 */
#pragma once

// Small text helpers of the list-file reader.

#include <string>
#include <string_view>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui::resource_text {

// Control characters count as well, so tabs and line ends are trimmed.
inline bool IsSpace(char16_t c) { return c <= u' '; }

inline String Trim(const String& s) {
  if (s.IsNull()) return s;
  std::u16string_view v = s.View();
  while (!v.empty() && IsSpace(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsSpace(v.back())) v.remove_suffix(1);
  return String::FromUtf16(v);
}

inline String Lower(const String& s) {
  if (s.IsNull()) return s;
  std::u16string out(s.View());
  for (char16_t& c : out) {
    // Only the ASCII letters change, whatever the locale.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return String::FromUtf16(out);
}

inline bool StartsWith(const String& s, std::u16string_view prefix) {
  return !s.IsNull() && s.View().substr(0, prefix.size()) == prefix;
}

inline bool EndsWith(const String& s, std::u16string_view suffix) {
  // Without the size test the subtraction below would wrap for a short text.
  if (s.IsNull() || s.View().size() < suffix.size()) return false;
  return s.View().substr(s.View().size() - suffix.size()) == suffix;
}

inline bool Contains(const String& s, char16_t c) {
  return !s.IsNull() && s.View().find(c) != std::u16string_view::npos;
}

// The pieces between the separators, each trimmed.
inline std::vector<String> Split(const String& s, char16_t sep) {
  std::vector<String> out;
  if (s.IsNull()) return out;
  std::u16string_view v = s.View();
  size_t start = 0;
  for (;;) {
    const size_t at = v.find(sep, start);
    // For the last piece `at` is npos, and substr cuts the oversized count. "a,,b" gives three
    // pieces, the middle one empty.
    out.push_back(Trim(String::FromUtf16(v.substr(start, at - start))));
    if (at == std::u16string_view::npos) break;
    start = at + 1;
  }
  return out;
}

inline String Substring(const String& s, size_t from, size_t to = std::u16string_view::npos) {
  // `to` is exclusive: 2 to 5 gives three units.
  return String::FromUtf16(s.View().substr(from, to == std::u16string_view::npos ? to : to - from));
}

}  // namespace selka::tessel::ui::resource_text
