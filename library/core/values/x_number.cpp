/*
 * Turns integers and floating-point values into text by a format's letter and precision. Both
 * entry points split the format first, then choose a case by its letter. Integers have their own
 * plain, decimal and hexadecimal forms; with another letter they become a double and take the
 * floating-point path, which parses the format again and raises for an unknown letter.
 */
#include "library/core/values/x_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace selka::tessel::secure::x_detail {

namespace {

// The format letter and its precision ("D5" is 'D' and 5; "F" alone is 'F' and -1).
struct NumberFormat {
  char16_t letter = 0;
  // -1 means that no precision was named, which differs from a named 0: "F0" writes no decimals,
  // "F" the default two.
  int32_t precision = -1;
};

// The longest precision a format may ask for, as .NET allows.
constexpr int32_t MAX_PRECISION = 99;
// Decimals of "F", "N" and "E" when the format names none.
constexpr int32_t DEFAULT_DECIMALS = 2;
constexpr int32_t DEFAULT_EXPONENT_DECIMALS = 6;

[[noreturn]] void ThrowFormat(const String& format) {
  throw NumberFormatException(u"Format specifier was invalid: " + format);
}

NumberFormat Parse(const String& format) {
  NumberFormat parsed;
  if (format.IsNull() || format.IsEmpty()) return parsed;
  parsed.letter = format.CharAt(0);
  if (format.Length() > 1) {
    int32_t p = 0;
    for (int32_t i = 1; i < format.Length(); ++i) {
      const char16_t c = format.CharAt(i);
      if (c < u'0' || c > u'9') ThrowFormat(format);
      p = p * 10 + (c - u'0');
      // Tested after each digit, so p never passes 999 and cannot overflow however long the format
      // is; "D100" raises at its third digit.
      if (p > MAX_PRECISION) ThrowFormat(format);
    }
    parsed.precision = p;
  }
  return parsed;
}

std::string Fixed(double v, int32_t decimals) {
  // Wide enough for the longest result: 309 integer digits of the largest double, a sign, a point
  // and 99 decimals make 410.
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

// Thousands separators in the integer part of a plain decimal text.
std::string Group(const std::string& text) {
  size_t start = text.starts_with('-') ? 1 : 0;
  size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  std::string out = text.substr(0, start);
  for (size_t i = start; i < end; ++i) {
    out += text[i];
    // The digits still to come before the point decide the comma: in -1234567.50 there are 6 after
    // the 1 and 3 after the 4, giving -1,234,567.50.
    const size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + text.substr(end);
}

std::string Exponent(double v, int32_t decimals, bool upper) {
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, decimals);
  std::string text(buf, r.ptr);
  // Three exponent digits, as .NET writes them: 1.5e+03 becomes 1.5E+003.
  const size_t e = text.find('e');
  std::string digits = text.substr(e + 2);
  while (digits.size() < 3) digits = "0" + digits;
  return text.substr(0, e) + (upper ? "E" : "e") + text[e + 1] + digits;
}

}  // namespace

String FormatInteger(int64_t value, int32_t bits, const String& format) {
  const NumberFormat parsed = Parse(format);
  switch (parsed.letter) {
    case 0:
      return String::FromInt(value);
    case u'D':
    case u'd': {
      // Negated as unsigned, since the least int64_t has no positive counterpart. The sign is
      // joined after the padding, so the precision counts digits alone: -5 with "D3" is -005.
      std::string digits =
          std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
      while (static_cast<int32_t>(digits.size()) < parsed.precision) digits = "0" + digits;
      return String::FromUtf8((value < 0 ? "-" : "") + digits);
    }
    case u'X':
    case u'x': {
      // A negative value arrives sign-extended to 64 bits, so the mask cuts it back to its own
      // width: -1 of 8 bits is ff. The 64-bit case stands apart because a shift by the full width
      // is undefined.
      const uint64_t mask = bits == 64 ? ~0ULL : ((1ULL << bits) - 1);
      char buf[32];
      const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(value) & mask, 16);
      std::string digits(buf, r.ptr);
      while (static_cast<int32_t>(digits.size()) < parsed.precision) digits = "0" + digits;
      if (parsed.letter == u'X') {
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      return String::FromUtf8(digits);
    }
    default:
      return FormatFloating(static_cast<double>(value), false, format);
  }
}

String FormatFloating(double value, bool single, const String& format) {
  const NumberFormat parsed = Parse(format);
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value > 0 ? String(u"Infinity") : String(u"-Infinity");
  const int32_t decimals = parsed.precision < 0 ? DEFAULT_DECIMALS : parsed.precision;
  switch (parsed.letter) {
    case 0:
    case u'G':
    case u'g':
    case u'R':
    case u'r': {
      char buf[64];
      // A float is narrowed back first so that the shortest digits are its own: 0.1f gives 0.1,
      // not 0.10000000149011612.
      const auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                            : std::to_chars(buf, buf + sizeof buf, value);
      std::string text(buf, r.ptr);
      const size_t e = text.find('e');
      if (e != std::string::npos) text[e] = 'E';
      return String::FromUtf8(text);
    }
    case u'F':
    case u'f':
      return String::FromUtf8(Fixed(value, decimals));
    case u'N':
    case u'n':
      return String::FromUtf8(Group(Fixed(value, decimals)));
    case u'E':
    case u'e':
      return String::FromUtf8(
          Exponent(value, parsed.precision < 0 ? DEFAULT_EXPONENT_DECIMALS : parsed.precision,
                   parsed.letter == u'E'));
    default:
      ThrowFormat(format);
  }
}

void ThrowCompare(const char* type) {
  throw IllegalArgumentException(String::FromUtf8(std::string("Object must be of type ") + type));
}

}  // namespace selka::tessel::secure::x_detail
