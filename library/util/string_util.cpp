#include "library/util/string_util.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <charconv>
#include <cmath>
#include <memory>

#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/numbers.h"
#include "library/lang/language.h"

namespace selka::tessel::util {

using java::lang::JInteger;
using java::lang::JString;

std::atomic<bool> StringUtil::SanSanRemove{false};

namespace {

constexpr char16_t kBackslash = u'\\';
constexpr char16_t kWideOffset = 0xFEE0;
constexpr char16_t kFirstNarrow = u'!';
constexpr char16_t kLastNarrow = u'~';
constexpr int kByteOrderMarkLength = 3;

// A doubled さん, also with the colour end tag between the two: the first group is what stays.
const icu::RegexPattern& DoubleSan() {
  static const std::unique_ptr<icu::RegexPattern> pattern = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> p(
        icu::RegexPattern::compile(icu::UnicodeString(u"(さん(</co>)?)さん"), 0, status));
    if (U_FAILURE(status)) throw IllegalStateException(u"regular expression");
    return p;
  }();
  return *pattern;
}

icu::UnicodeString ToIcu(const String& s) {
  return icu::UnicodeString(s.Data(), static_cast<int32_t>(s.Length()));
}

bool HasDoubleSan(const String& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString input = ToIcu(text);
  std::unique_ptr<icu::RegexMatcher> matcher(DoubleSan().matcher(input, status));
  return U_SUCCESS(status) && matcher->find();
}

String CollapseDoubleSan(const String& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString input = ToIcu(text);
  std::unique_ptr<icu::RegexMatcher> matcher(DoubleSan().matcher(input, status));
  icu::UnicodeString out = matcher->replaceAll(icu::UnicodeString(u"$1"), status);
  if (U_FAILURE(status)) return text;
  return String::FromUtf16(std::u16string_view(out.getBuffer(), out.length()));
}

std::u16string ReplaceAll(std::u16string_view value, std::u16string_view oldStr,
                          std::u16string_view newStr) {
  std::u16string out;
  size_t start = 0;
  for (size_t found; (found = value.find(oldStr, start)) != std::u16string_view::npos;) {
    out.append(value.substr(start, found - start));
    out.append(newStr);
    start = found + oldStr.size();
  }
  out.append(value.substr(start));
  return out;
}

bool IsWhitespace(char16_t c) { return c <= u' '; }

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && IsWhitespace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhitespace(s.back())) s.remove_suffix(1);
  return s;
}

std::u16string ResolveEscapes(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != kBackslash) {
      out.push_back(text[i]);
      continue;
    }
    if (++i == text.size()) break;
    switch (text[i]) {
      case u't':
        out.push_back(u'\t');
        break;
      case u'n':
        out.push_back(u'\n');
        break;
      case kBackslash:
        out.push_back(kBackslash);
        break;
      default:
        break;
    }
  }
  return out;
}

// A continuation byte of UTF-8 within [low, high].
bool Continues(const uint8_t* p, const uint8_t* end, int at, uint8_t low = 0x80,
               uint8_t high = 0xBF) {
  return p + at < end && p[at] >= low && p[at] <= high;
}

// Whether the bytes are UTF-8 as a strict decoder reads them: no byte of them would be replaced.
bool IsWellFormedUtf8(const uint8_t* p, const uint8_t* end) {
  while (p < end) {
    const uint8_t b = *p;
    int length = 0;
    if (b < 0x80) {
      length = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = Continues(p, end, 1) ? 2 : 0;
    } else if (b == 0xE0) {
      length = Continues(p, end, 1, 0xA0) && Continues(p, end, 2) ? 3 : 0;
    } else if (b == 0xED) {
      length = Continues(p, end, 1, 0x80, 0x9F) && Continues(p, end, 2) ? 3 : 0;
    } else if (b >= 0xE1 && b <= 0xEF) {
      length = Continues(p, end, 1) && Continues(p, end, 2) ? 3 : 0;
    } else if (b == 0xF0) {
      length = Continues(p, end, 1, 0x90) && Continues(p, end, 2) && Continues(p, end, 3) ? 4 : 0;
    } else if (b >= 0xF1 && b <= 0xF3) {
      length = Continues(p, end, 1) && Continues(p, end, 2) && Continues(p, end, 3) ? 4 : 0;
    } else if (b == 0xF4) {
      length =
          Continues(p, end, 1, 0x80, 0x8F) && Continues(p, end, 2) && Continues(p, end, 3) ? 4 : 0;
    }
    if (length == 0) return false;
    p += length;
  }
  return true;
}

std::u16string Padding(char16_t padding, int32_t have, int32_t len) {
  const int32_t unit = StringUtil::Utf8Length(std::u16string_view(&padding, 1));
  std::u16string pad;
  for (int32_t filled = 0; have + filled < len; filled += unit) pad.push_back(padding);
  return pad;
}

}  // namespace

StringUtil::Joinable::Joinable(String text) : value_(std::move(text)) {}

StringUtil::Joinable::Joinable(int32_t value) : value_(String::FromInt(value)) {}

StringUtil::Joinable::Joinable(int64_t value) : value_(String::FromInt(value)) {}

StringUtil::Joinable::Joinable(double value) {
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  value_ = String::FromUtf8(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

StringUtil::Joinable::Joinable(std::initializer_list<Joinable> items)
    : value_(std::vector<Joinable>(items)) {}

StringUtil::Joinable::Joinable(const Array<String>& items) {
  if (items.IsNull()) return;
  std::vector<Joinable> list;
  for (const String& item : items) list.emplace_back(item);
  value_ = std::move(list);
}

String StringUtil::Replace(const String& value, const String& args) {
  if (value.IsNull() || args.IsNull() || args.IsEmpty()) return value;
  Array<String> pieces = Split(args, String(u"\t"), false, false, false);
  String filled = value;
  for (int32_t i = 0; i < pieces.Length(); i++) {
    const String piece = Language::TranslateText(pieces[i], false);
    const String placeholder = String(u"<") + String::FromInt(i) + String(u">");
    const bool collapse = SanSanRemove && !HasDoubleSan(filled) && !HasDoubleSan(piece);
    filled = Replace(filled, placeholder, piece);
    if (collapse) filled = CollapseDoubleSan(filled);
  }
  return filled;
}

String StringUtil::Replace(const String& value, const String& oldStr, const String& newStr) {
  if (value.IsNull() || oldStr.IsNull() || newStr.IsNull() || oldStr.IsEmpty()) return value;
  return String::FromUtf16(ReplaceAll(value.View(), oldStr.View(), newStr.View()));
}

Array<String> StringUtil::Split(const String& text, const String& sep, bool trim,
                                bool excludeZeroLength, bool escape) {
  if (text.IsNull() || text.IsEmpty()) return Array<String>(0);
  const std::u16string_view all = text.View();
  const std::u16string_view separator = sep.View();
  std::vector<String> kept;
  std::u16string acc;
  size_t start = 0;
  while (true) {
    const size_t end = all.find(separator, start);
    const bool found = end != std::u16string_view::npos;
    if (escape && found) {
      size_t backslashes = 0;
      while (end - backslashes > start && all[end - backslashes - 1] == kBackslash) backslashes++;
      if (backslashes % 2 == 1) {
        acc.append(all.substr(start, end - 1 - start));
        acc.append(separator);
        start = end + separator.size();
        continue;
      }
    }
    std::u16string piece = acc;
    piece.append(all.substr(start, found ? end - start : std::u16string_view::npos));
    acc.clear();
    if (escape) piece = ResolveEscapes(piece);
    std::u16string_view kept_piece = trim ? Trim(piece) : std::u16string_view(piece);
    if (!(excludeZeroLength && kept_piece.empty())) kept.push_back(String::FromUtf16(kept_piece));
    if (!found) break;
    start = end + separator.size();
  }
  Array<String> pieces(static_cast<int32_t>(kept.size()));
  for (size_t i = 0; i < kept.size(); i++) pieces[static_cast<int32_t>(i)] = kept[i];
  return pieces;
}

Array<int32_t> StringUtil::SplitIntegers(const String& src, const String& sep) {
  Array<String> pieces = Split(src, sep, true, true, false);
  Array<int32_t> numbers(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); i++) numbers[i] = JInteger::ParseInt(pieces[i]);
  return numbers;
}

String StringUtil::Escape(const String& text) {
  if (text.IsNull()) throw NullPointerException();
  return String::FromUtf16(ResolveEscapes(text.View()));
}

void StringUtil::AppendJoin(std::u16string& sb, const String& sep, const Joinable& item) {
  if (const auto* list = std::get_if<std::vector<Joinable>>(&item.value_)) {
    for (const Joinable& element : *list) AppendJoin(sb, sep, element);
    return;
  }
  if (!sb.empty() && !sep.IsNull()) sb.append(sep.View());
  if (const auto* text = std::get_if<String>(&item.value_); text != nullptr && !text->IsNull()) {
    sb.append(text->View());
  }
}

void StringUtil::Join(std::u16string& sb, const String& sep, std::initializer_list<Joinable> args) {
  for (const Joinable& item : args) AppendJoin(sb, sep, item);
}

String StringUtil::Join(const String& sep, std::initializer_list<Joinable> args) {
  std::u16string sb;
  Join(sb, sep, args);
  return String::FromUtf16(sb);
}

int32_t StringUtil::Utf8Length(std::u16string_view value) {
  int32_t bytes = 0;
  for (size_t i = 0; i < value.size(); i++) {
    const char16_t c = value[i];
    if (c < 0x80) {
      bytes += 1;
    } else if (c < 0x800) {
      bytes += 2;
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < value.size() && value[i + 1] >= 0xDC00 &&
               value[i + 1] <= 0xDFFF) {
      bytes += 4;
      i++;
    } else {
      // Other units, unpaired surrogates too (written as U+FFFD), take three bytes.
      bytes += 3;
    }
  }
  return bytes;
}

String StringUtil::FormatString(const String& value, int32_t len, char16_t padding, bool left) {
  if (value.IsNull()) throw NullPointerException();
  const std::u16string pad = Padding(padding, Utf8Length(value.View()), len);
  if (pad.empty()) return value;
  return left ? value + String::FromUtf16(pad) : String::FromUtf16(pad) + value;
}

String StringUtil::FormatString(int64_t value, int32_t len, char16_t padding, bool left) {
  return FormatString(String::FromInt(value), len, padding, left);
}

String StringUtil::ToWideString(const String& text) {
  if (text.IsNull()) throw NullPointerException();
  std::u16string wide(text.View());
  for (char16_t& c : wide) {
    if (c >= kFirstNarrow && c <= kLastNarrow) c = static_cast<char16_t>(c + kWideOffset);
  }
  return String::FromUtf16(wide);
}

String StringUtil::GetCode(const Array<int8_t>& bytes) {
  const int32_t length = bytes.Length();
  if (length == 0) return u"UTF-8";
  const auto* begin = reinterpret_cast<const uint8_t*>(bytes.Data());
  const auto* end = begin + length;
  // A leading byte-order mark is skipped, as the decoder does; a mark alone is no text.
  if (length > 2 && begin[0] == 0xEF && begin[1] == 0xBB && begin[2] == 0xBF) {
    begin += kByteOrderMarkLength;
  }
  // A valid UTF-8 text may well hold U+FFFD of its own (a name typed with it, say): it is still
  // UTF-8. Only bytes that UTF-8 cannot read are taken for Shift_JIS.
  if (begin < end && IsWellFormedUtf8(begin, end)) return u"UTF-8";
  // The decoding raises its range error for a lead byte at the very end.
  JString::New(bytes, String(u"Shift_JIS"));
  return u"Shift_JIS";
}

String StringUtil::GetString(const Array<int8_t>& bytes) {
  try {
    return JString::New(bytes, GetCode(bytes));
  } catch (const Exception&) {
    return JString::New(bytes);
  }
}

float Extensions::GetDecimals(float v) { return v - std::trunc(v); }

double Extensions::GetDecimals(double v) { return v - std::trunc(v); }

String Extensions::ToString(double v, int32_t figures, int32_t decimals) {
  const int64_t whole = FloatToLong(v);
  const String wholeText = StringUtil::FormatString(String::FromInt(whole), figures);
  if (decimals < 1) return wholeText;
  int32_t scale = 1;
  for (int32_t i = 0; i < decimals; i++) scale *= 10;
  const int64_t frac = FloatToLong((v - static_cast<double>(whole)) * scale);
  return wholeText + u"." + StringUtil::FormatString(String::FromInt(frac), decimals, u'0');
}

}  // namespace selka::tessel::util
