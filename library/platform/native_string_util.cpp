#include "library/platform/native_string_util.h"

#include <string>
#include <vector>

namespace selka::tessel::native::util {

namespace {

constexpr char16_t QUOTE = u'"';
constexpr char16_t BACKSLASH = u'\\';
constexpr char16_t LIST_SEPARATOR = u',';
constexpr char16_t ROW_SEPARATOR = u'&';
constexpr char16_t LEVEL_SEPARATOR = u'@';

bool IsEscape(char16_t c) { return c == u',' || c == u'&' || c == u'@' || c == BACKSLASH; }

String Join(const std::vector<String>& parts, char16_t separator) {
  std::u16string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    if (!parts[i].IsNull()) out += parts[i].View();
  }
  return String::FromUtf16(out);
}

template <typename Item, typename Decode>
Array<Item> DecodeEach(const String& src, char16_t separator, Decode decode) {
  if (src.IsNull()) return nullptr;
  const Array<String> pieces = StringUtil::Split(src, separator);
  Array<Item> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out[i] = decode(pieces[i]);
  return out;
}

}  // namespace

const String StringUtil::ESCAPES = u",&@\\";

String StringUtil::Escape(const String& str) {
  if (str.IsNull()) return u"";
  std::u16string out(1, QUOTE);
  for (const char16_t c : str.View()) {
    if (IsEscape(c)) out += BACKSLASH;
    out += c;
  }
  out += QUOTE;
  return String::FromUtf16(out);
}

String StringUtil::Unescape(const String& str) {
  const int32_t length = str.Length();
  if (length == 0) return nullptr;
  std::u16string out;
  // Between the quotes; an escape character takes the character after it literally.
  for (int32_t i = 1; i < length - 1; ++i) {
    char16_t c = str[i];
    if (IsEscape(c)) {
      if (++i >= length - 1) break;
      c = str[i];
    }
    out += c;
  }
  return String::FromUtf16(out);
}

Array<String> StringUtil::Split(const String& src, char16_t sep) {
  const int32_t length = src.Length();
  std::vector<String> pieces;
  int32_t start = 0;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t c = src[i];
    if (c == BACKSLASH) {
      ++i;
    } else if (c == sep) {
      pieces.push_back(String::FromUtf16(src.View().substr(start, i - start)));
      start = i + 1;
    }
  }
  pieces.push_back(String::FromUtf16(src.View().substr(start < length ? start : length)));
  Array<String> out(static_cast<int32_t>(pieces.size()));
  for (int32_t i = 0; i < out.Length(); ++i) out[i] = pieces[i];
  return out;
}

String StringUtil::GetString(const Array<String>& ary) {
  if (ary.IsNull()) return nullptr;
  std::vector<String> parts;
  for (const String& item : ary) parts.push_back(Escape(item));
  return Join(parts, LIST_SEPARATOR);
}

String StringUtil::GetString(const Array<Array<String>>& ary) {
  if (ary.IsNull()) return nullptr;
  std::vector<String> rows;
  for (const Array<String>& row : ary) {
    std::vector<String> items;
    for (const String& item : row) items.push_back(Escape(item));
    rows.push_back(Join(items, ROW_SEPARATOR));
  }
  return Join(rows, LIST_SEPARATOR);
}

String StringUtil::GetString(const Array<Array<Array<String>>>& ary) {
  if (ary.IsNull()) return nullptr;
  std::vector<String> outer;
  for (const Array<Array<String>>& middle : ary) {
    std::vector<String> rows;
    for (const Array<String>& row : middle) {
      std::vector<String> items;
      for (const String& item : row) items.push_back(Escape(item));
      rows.push_back(Join(items, LEVEL_SEPARATOR));
    }
    outer.push_back(Join(rows, ROW_SEPARATOR));
  }
  return Join(outer, LIST_SEPARATOR);
}

Array<String> StringUtil::GetStrArray(const String& src) {
  return DecodeEach<String>(src, LIST_SEPARATOR,
                            [](const String& piece) { return Unescape(piece); });
}

Array<Array<String>> StringUtil::GetStrArray2(const String& src) {
  return DecodeEach<Array<String>>(src, ROW_SEPARATOR,
                                   [](const String& piece) { return GetStrArray(piece); });
}

Array<Array<Array<String>>> StringUtil::GetStrArray3(const String& src) {
  return DecodeEach<Array<Array<String>>>(src, LEVEL_SEPARATOR,
                                          [](const String& piece) { return GetStrArray2(piece); });
}

}  // namespace selka::tessel::native::util
