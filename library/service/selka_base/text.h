#pragma once

// Small text and byte helpers that the service client's files share.

#include <cstdint>
#include <string>
#include <string_view>

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::system::text {

inline std::u16string_view View(const String& s) {
  return s.IsNull() ? std::u16string_view() : s.View();
}
inline bool Contains(const String& s, std::u16string_view part) {
  return View(s).find(part) != std::u16string_view::npos;
}
inline bool StartsWith(const String& s, std::u16string_view part) {
  return View(s).starts_with(part);
}
inline bool EndsWith(const String& s, std::u16string_view part) { return View(s).ends_with(part); }
inline String Sub(std::u16string_view s, size_t from, size_t length = std::u16string_view::npos) {
  return String::FromUtf16(s.substr(from, length));
}
// One of two literals, as a text.
template <size_t A, size_t B>
String Choose(bool first, const char16_t (&a)[A], const char16_t (&b)[B]) {
  return first ? String(a) : String(b);
}
// The text without the units up to U+0020 at either end.
String Trim(const String& s);
// Every occurrence of `from` replaced, left to right.
std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to);

// The UTF-8 bytes of a text (none for none).
Array<int8_t> Utf8(const String& s);
// Bytes read as UTF-8 text, a leading byte-order mark skipped; none for none.
String FromUtf8(const Array<int8_t>& bytes);
Array<uint8_t> Unsigned(const Array<int8_t>& bytes);
Array<int8_t> Signed(const Array<uint8_t>& bytes);
// Two arrays hold the same bytes (both none counts as equal).
bool SameBytes(const Array<int8_t>& a, const Array<int8_t>& b);
// A decimal text as an int or a long, java-style (NumberFormatException otherwise).
int32_t ParseInt(const String& s);
int64_t ParseLong(const String& s);

// The payment service's answer code: a big-endian int, a block of fewer than four bytes read
// as if zero bytes followed it.
int32_t AnswerCode(const Array<int8_t>& block);
// The codes by which the payment service refuses a purchase record.
inline bool IsRefusal(int32_t code) { return code == 2 || code == 3 || code == 10; }

}  // namespace selka::tessel::system::text
