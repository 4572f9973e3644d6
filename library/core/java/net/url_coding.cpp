#include "library/core/java/net/url_coding.h"

#include <string>
#include <string_view>
#include <utility>

#include "library/core/java/lang/encoding.h"

namespace java::net {

namespace {

constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";

// The units that keep a short form, and that form.
constexpr std::pair<char16_t, const char16_t*> convertTable_[] = {
    {u' ', u"+"}, {u'*', u"*"}, {u'-', u"-"}, {u'.', u"."}, {u'_', u"_"}};

const char16_t* ShortForm(char16_t c) {
  for (const auto& [unit, replacement] : convertTable_) {
    if (unit == c) return replacement;
  }
  return nullptr;
}

void AppendEscapes(std::u16string& out, const Array<int8_t>& bytes) {
  for (int8_t b : bytes) {
    const uint8_t v = static_cast<uint8_t>(b);
    out += u'%';
    out += HEX_DIGITS[v >> 4];
    out += HEX_DIGITS[v & 0xF];
  }
}

int32_t HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Two units as one hexadecimal byte; a blank before or after the digit of a one-digit value is
// tolerated.
uint8_t HexByte(char16_t a, char16_t b) {
  const int32_t high = HexDigit(a);
  const int32_t low = HexDigit(b);
  if (high >= 0 && low >= 0) return static_cast<uint8_t>(high << 4 | low);
  if (a == u' ' && low >= 0) return static_cast<uint8_t>(low);
  if (b == u' ' && high >= 0) return static_cast<uint8_t>(high);
  throw NumberFormatException(u"Could not find any recognizable digits.");
}

std::u16string_view UnitsOf(const String& s) {
  if (s.IsNull()) throw NullPointerException(u"the text is null");
  return s.View();
}

}  // namespace

String URLEncoder::Encode(const String& s) { return Encode(s, u"UTF-8"); }

String URLEncoder::Encode(const String& s, const String& enc) {
  const std::u16string_view units = UnitsOf(s);
  std::u16string out;
  out.reserve(units.size() * 3);
  for (char16_t c : units) {
    if (const char16_t* replacement = ShortForm(c)) {
      out += replacement;
    } else {
      AppendEscapes(out, java::lang::encoding::Encode(String::FromUtf16(&c, 1), enc));
    }
  }
  return String::FromUtf16(out);
}

String URLDecoder::Decode(const String& s) { return Decode(s, u"UTF-8"); }

String URLDecoder::Decode(const String& s, const String& enc) {
  const std::u16string_view units = UnitsOf(s);
  std::u16string spaceEscape;
  AppendEscapes(spaceEscape, java::lang::encoding::Encode(u" ", enc));
  std::u16string text;
  text.reserve(units.size());
  for (char16_t c : units) {
    if (c == u'+') {
      text += spaceEscape;
    } else {
      text += c;
    }
  }
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == u'%') {
      if (i + 2 >= text.size()) {
        throw IndexOutOfBoundsException(u"a \"%\" needs two digits after it");
      }
      bytes += static_cast<char>(HexByte(text[i + 1], text[i + 2]));
      i += 3;
    } else {
      const Array<int8_t> unitBytes =
          java::lang::encoding::Encode(String::FromUtf16(&text[i], 1), enc);
      bytes.append(reinterpret_cast<const char*>(unitBytes.Data()), unitBytes.Length());
      i += 1;
    }
  }
  return java::lang::encoding::Decode(bytes, enc);
}

}  // namespace java::net
