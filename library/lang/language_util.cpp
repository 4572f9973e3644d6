/*
 * Holds the one shared State of the language code and the UTF-16 helpers that its tables and
 * lookups are built from. The rewriting helpers take views and return new strings, so their input
 * stays as it is. V instead returns a view, which must not outlive the text of its String. Wide
 * and FromWide convert to and from the wstring that the regular expressions need.
 */
#include "library/lang/language_state.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::util::lang_detail {

// Never deleted, so the state stays usable while other static objects are destroyed at exit.
State& S() {
  static State* state = new State();
  return *state;
}

U16 ReplaceAll(U16View s, U16View from, U16View to) {
  U16 out;
  // An empty search text would match without moving forward, and the loop would not end.
  if (from.empty()) return U16(s);
  size_t at = 0;
  for (size_t hit = s.find(from); hit != U16View::npos; hit = s.find(from, at)) {
    out.append(s.substr(at, hit - at));
    out.append(to);
    at = hit + from.size();
  }
  out.append(s.substr(at));
  return out;
}

bool StartsWith(U16View s, U16View p) { return s.substr(0, p.size()) == p; }
bool EndsWith(U16View s, U16View p) {
  // The size test keeps the subtraction from wrapping below zero.
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

U16 Lower(U16View s) {
  U16 out(s);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return out;
}

U16 Upper(U16View s) {
  U16 out(s);
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  return out;
}

U16 Trim(U16View s) {
  size_t b = 0;
  size_t e = s.size();
  auto space = [](char16_t c) { return c <= u' ' || c == u'\u3000'; };
  while (b < e && space(s[b])) ++b;
  while (e > b && space(s[e - 1])) --e;
  return U16(s.substr(b, e - b));
}

// Gives at least one field even for empty text, so callers may take front() and back(): "a,,b"
// gives "a", "" and "b".
std::vector<U16> SplitAt(U16View s, char16_t sep) {
  std::vector<U16> out;
  size_t at = 0;
  for (size_t hit = s.find(sep); hit != U16View::npos; hit = s.find(sep, at)) {
    out.emplace_back(s.substr(at, hit - at));
    at = hit + 1;
  }
  out.emplace_back(s.substr(at));
  return out;
}

String Str(U16View s) { return String::FromUtf16(s); }
U16View V(const String& s) { return s.IsNull() ? U16View{} : s.View(); }

std::wstring Wide(U16View s) {
  std::wstring out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // A lone surrogate passes as it is. In hex, the pair D83D DE00 gives 10000 + F400 + 200 =
    // 1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(static_cast<wchar_t>(c));
  }
  return out;
}

U16 FromWide(const std::wstring& s) {
  U16 out;
  for (wchar_t w : s) {
    auto c = static_cast<char32_t>(w);
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

U16 Utf8Text(const Array<uint8_t>& data) {
  if (data.IsNull()) return {};
  std::string_view bytes(reinterpret_cast<const char*>(data.Data()),
                         static_cast<size_t>(data.Length()));
  // A byte order mark left in place would keep the first line from matching a prefix.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return U16(String::FromUtf8(bytes).View());
}

U16 RemoveCarriageReturns(U16View s) {
  U16 out(s);
  std::erase(out, u'\r');
  return out;
}

void Print(const String& text) {
  if (selka::common::cfg::Config::PRINT) Log::Println(text);
}

}  // namespace selka::tessel::util::lang_detail
