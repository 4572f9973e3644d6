/*
 * Parses numbers from text, prints them, and gives the boxed value classes their equality and hash
 * codes. The narrower integer parsers share `ParseInteger`, which picks decimal or hexadecimal
 * reading and passes the limits of the target type; `ParseLong` calls the decimal reader directly.
 * Floating-point text is first rewritten as plain ASCII and then converted by the standard
 * library. Malformed text raises NumberFormatException and an integer out of range raises
 * ArithmeticException, while a real number out of range becomes an infinity or 0.
 */
#include "library/core/java/lang/j_number.h"

#include <unicode/uchar.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace java::lang {

namespace {

constexpr int32_t HEX_RADIX = 16;

bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// ASCII digits alone, unlike `JCharacter::IsDigit`, which follows Unicode; the parsers' arithmetic
// relies on ten consecutive codes.
bool IsDecimal(char16_t c) { return c >= u'0' && c <= u'9'; }

int32_t HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::u16string_view Units(const String& s) {
  if (s.IsNull()) throw NullPointerException(u"cannot parse a null text");
  return s.View();
}

[[noreturn]] void ThrowFormat(const String& s) {
  throw NumberFormatException(u"Input string was not in a correct format: \"" + s + u"\"");
}

[[noreturn]] void ThrowOverflow(const char* type) {
  throw ArithmeticException(
      String::FromUtf8(std::string("Value was either too large or too small for ") + type + "."));
}

// Optional white space, an optional sign, decimal digits, optional white space; the value must
// lie between `min` and `max`.
int64_t ParseDecimal(const String& s, int64_t min, int64_t max, const char* type) {
  const std::u16string_view u = Units(s);
  size_t i = 0;
  while (i < u.size() && IsWhite(u[i])) ++i;
  bool negative = false;
  if (i < u.size() && (u[i] == u'+' || u[i] == u'-')) negative = u[i++] == u'-';
  const size_t digits = i;
  // The largest magnitude allowed. The negation is done unsigned because the lowest int64 has no
  // positive counterpart. An int8 allows 127 without a minus sign and 128 with one.
  const uint64_t limit = negative ? 0ull - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
  uint64_t magnitude = 0;
  bool overflow = false;
  while (i < u.size() && IsDecimal(u[i])) {
    const uint64_t d = u[i++] - u'0';
    // Tests `magnitude * 10 + d > limit` without computing it, so nothing wraps. With limit 127,
    // magnitude 12 and digit 8 give 12 > 11, an overflow; with limit 128 the same digits give 12 >
    // 12, which is false, and 128 is accepted.
    if (magnitude > (limit - d) / 10) overflow = true;
    if (!overflow) magnitude = magnitude * 10 + d;
  }
  if (i == digits) ThrowFormat(s);
  while (i < u.size() && IsWhite(u[i])) ++i;
  if (i != u.size()) ThrowFormat(s);
  // Raised after the whole text has been checked, so "999x" as a byte is a format error and "999"
  // an overflow.
  if (overflow) ThrowOverflow(type);
  return negative ? static_cast<int64_t>(0ull - magnitude) : static_cast<int64_t>(magnitude);
}

// Hexadecimal digits only, read as an unsigned number of `bits` bits.
uint64_t ParseHex(const String& s, int32_t bits, const char* type) {
  const std::u16string_view u = Units(s);
  if (u.empty()) ThrowFormat(s);
  const uint64_t max = bits == 64 ? ~0ull : (1ull << bits) - 1;
  uint64_t value = 0;
  bool overflow = false;
  for (char16_t c : u) {
    const int32_t d = HexValue(c);
    if (d < 0) ThrowFormat(s);
    // Another digit fits as long as the top four bits of the width are still free: for 8 bits, 15
    // can take one more digit and 16 cannot. Leading zeros therefore cost nothing, and "00FF" is a
    // valid byte.
    if (value > (max >> 4)) overflow = true;
    if (!overflow) value = value << 4 | static_cast<uint64_t>(d);
  }
  if (overflow) ThrowOverflow(type);
  return value;
}

template <typename T>
T ParseInteger(const String& s, int32_t radix, const char* type) {
  if (radix == HEX_RADIX) {
    using Unsigned = std::make_unsigned_t<T>;
    // The digits are a bit pattern, not a magnitude: "FF" as int8 is 255 unsigned and then -1.
    return static_cast<T>(static_cast<Unsigned>(ParseHex(s, sizeof(T) * 8, type)));
  }
  return static_cast<T>(
      ParseDecimal(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), type));
}

// Optional white space, an optional leading or trailing sign, digits with "," separators in the
// integer part, at most one "." with digits after it, optional white space; no exponent.
template <typename T>
T ParseReal(const String& s) {
  const std::u16string_view u = Units(s);
  std::string ascii;
  size_t i = 0;
  while (i < u.size() && IsWhite(u[i])) ++i;
  bool negative = false;
  bool signed_ = false;
  if (i < u.size() && (u[i] == u'+' || u[i] == u'-')) {
    negative = u[i++] == u'-';
    signed_ = true;
  }
  size_t digits = 0;
  size_t integerDigits = 0;
  for (; i < u.size() && (IsDecimal(u[i]) || u[i] == u','); ++i) {
    // Separators are dropped wherever they stand in the integer part, so "1,2,34" reads as 1234.
    if (u[i] == u',') continue;
    ascii += static_cast<char>(u[i]);
    ++digits;
    // Tells overflow from underflow later: a single leading 0 does not count, so "0.001" has no
    // integer digits here and "12.5" has two.
    if (ascii.size() > 1 || ascii[0] != '0') ++integerDigits;
  }
  if (i < u.size() && u[i] == u'.') {
    ascii += '.';
    for (++i; i < u.size() && IsDecimal(u[i]); ++i) {
      ascii += static_cast<char>(u[i]);
      ++digits;
    }
  }
  if (digits == 0) ThrowFormat(s);
  // A trailing sign is taken when there was no leading one: "5-" is -5, and "-5-" fails as
  // malformed.
  if (!signed_ && i < u.size() && (u[i] == u'+' || u[i] == u'-')) negative = u[i++] == u'-';
  while (i < u.size() && IsWhite(u[i])) ++i;
  if (i != u.size()) ThrowFormat(s);
  T value{};
  const auto [end, error] =
      std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many integer digits overflow to infinity; too many leading fraction zeros give 0.
    value = integerDigits > 0 ? std::numeric_limits<T>::infinity() : T(0);
  } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
    ThrowFormat(s);
  }
  return negative ? -value : value;
}

template <typename T>
String RealToString(T v) {
  if (std::isnan(v)) return u"NaN";
  if (std::isinf(v)) return v > 0 ? String(u"Infinity") : String(u"-Infinity");
  char buffer[64];
  // Without a format argument this writes the shortest text that reads back as the same value, so
  // 0.1f gives "0.1" and 1.0 gives "1". The longest double fits well within 64 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return String::FromUtf8(std::string_view(buffer, result.ptr - buffer));
}

String UnsignedToString(uint32_t v, int32_t bitsPerDigit) {
  const uint32_t mask = (1u << bitsPerDigit) - 1;
  char16_t buffer[32];
  int32_t at = 32;
  // Fills the buffer from the end; testing after the first digit makes 0 come out as "0". Base 2
  // can need all 32 places. 255 with 4 bits per digit gives "ff".
  do {
    buffer[--at] = u"0123456789abcdef"[v & mask];
    v >>= bitsPerDigit;
  } while (v != 0);
  return String::FromUtf16(buffer + at, 32 - at);
}

// Whether `obj` holds a number of class T (or one derived from it) equal to `value`; any other
// object only when it is `self`.
template <typename T, typename V>
bool SameValue(const Object* self, const Ptr<Object>& obj, V value, V (T::*get)() const) {
  if (obj.Get() == nullptr) return false;
  // Compared with `==`, so boxes of 0.0 and -0.0 are equal, and the float and double hash codes
  // have to match for them.
  if (const T* other = dynamic_cast<const T*>(obj.Get())) return (other->*get)() == value;
  return obj.Get() == self;
}

}  // namespace

bool JBoolean::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JBoolean::BooleanValue);
}

String JBoolean::ToString() const { return value_ ? String(u"True") : String(u"False"); }

int8_t JByte::ParseByte(const String& s) { return ParseByte(s, 10); }

int8_t JByte::ParseByte(const String& s, int32_t radix) {
  return ParseInteger<int8_t>(s, radix, "a signed byte");
}

bool JByte::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JByte::ByteValue);
}

int32_t JByte::GetHashCode() const {
  const int32_t v = value_;
  // The shift is done unsigned because `v` may be negative. A value of 1 gives 1 ^ 256 = 257.
  return v ^ static_cast<int32_t>(static_cast<uint32_t>(v) << 8);
}

String JByte::ToString() const { return String::FromInt(value_); }

bool JCharacter::IsDigit(char16_t ch) { return u_isdigit(ch) != 0; }

bool JCharacter::IsLowerCase(char16_t ch) { return u_islower(ch) != 0; }

bool JCharacter::IsUpperCase(char16_t ch) { return u_isupper(ch) != 0; }

char16_t JCharacter::ToLowerCase(char16_t ch) {
  const UChar32 c = u_tolower(ch);
  // A mapping above U+FFFF does not fit one UTF-16 unit, so the character is then returned
  // unchanged.
  return c <= 0xFFFF ? static_cast<char16_t>(c) : ch;
}

char16_t JCharacter::ToUpperCase(char16_t ch) {
  const UChar32 c = u_toupper(ch);
  return c <= 0xFFFF ? static_cast<char16_t>(c) : ch;
}

bool JCharacter::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JCharacter::CharValue);
}

int32_t JCharacter::GetHashCode() const {
  const uint32_t p = value_;
  return static_cast<int32_t>(p | p << 16);
}

String JCharacter::ToString() const { return String::FromUtf16(&value_, 1); }

int16_t JShort::ParseShort(const String& s) { return ParseShort(s, 10); }

int16_t JShort::ParseShort(const String& s, int32_t radix) {
  return ParseInteger<int16_t>(s, radix, "an Int16");
}

bool JShort::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JShort::ShortValue);
}

int32_t JShort::GetHashCode() const {
  // Through `uint16_t` the sign is not extended into the upper half: -2 becomes 0xFFFE and gives
  // 0xFFFEFFFE.
  const uint32_t p = static_cast<uint16_t>(value_);
  return static_cast<int32_t>(p | p << 16);
}

String JShort::ToString() const { return String::FromInt(value_); }

int32_t JInteger::ParseInt(const String& s) { return ParseInt(s, 10); }

int32_t JInteger::ParseInt(const String& s, int32_t radix) {
  return ParseInteger<int32_t>(s, radix, "an Int32");
}

Ref<JInteger> JInteger::ValueOf(const String& s) { return New<JInteger>(ParseInt(s)); }

Ref<JInteger> JInteger::ValueOf(const String& s, int32_t radix) {
  return New<JInteger>(ParseInt(s, radix));
}

String JInteger::ToString(int32_t i) { return String::FromInt(i); }

String JInteger::ToString(int32_t i, int32_t) {
  if (i >= 0) return ToHexString(i);
  // Negating unsigned keeps the lowest int printable: -2147483648 gives "-80000000", and -255
  // gives "-ff".
  return u"-" + UnsignedToString(0u - static_cast<uint32_t>(i), 4);
}

String JInteger::ToBinaryString(int32_t i) { return UnsignedToString(static_cast<uint32_t>(i), 1); }

String JInteger::ToHexString(int32_t i) { return UnsignedToString(static_cast<uint32_t>(i), 4); }

String JInteger::ToOctalString(int32_t i) {
  // Octal digits do not divide 32 bits evenly: the top digit takes the two bits left over.
  uint32_t v = static_cast<uint32_t>(i);
  // 32 bits need at most 11 octal digits, as in -1, which gives "37777777777".
  char16_t buffer[16];
  int32_t at = 16;
  do {
    buffer[--at] = static_cast<char16_t>(u'0' + (v & 7));
    v >>= 3;
  } while (v != 0);
  return String::FromUtf16(buffer + at, 16 - at);
}

bool JInteger::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JInteger::IntValue);
}

int64_t JLong::ParseLong(const String& s) {
  return ParseDecimal(s, MIN_VALUE, MAX_VALUE, "an Int64");
}

float JFloat::ParseFloat(const String& s) { return ParseReal<float>(s); }

Ref<JFloat> JFloat::ValueOf(const String& s) { return New<JFloat>(ParseFloat(s)); }

String JFloat::ToString(float f) { return RealToString(f); }

bool JFloat::IsNaN(float v) { return std::isnan(v); }

bool JFloat::IsInfinite(float v) { return std::isinf(v); }

bool JFloat::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JFloat::FloatValue);
}

int32_t JFloat::GetHashCode() const {
  // 0.0f and -0.0f are equal but differ in their sign bit, so both are mapped to 0.
  if (value_ == 0.0f) return 0;
  // NaNs come in many bit patterns; one stands for all of them.
  if (std::isnan(value_)) return std::bit_cast<int32_t>(std::numeric_limits<float>::quiet_NaN());
  return std::bit_cast<int32_t>(value_);
}

double JDouble::ParseDouble(const String& s) { return ParseReal<double>(s); }

Ref<JDouble> JDouble::ValueOf(const String& s) { return New<JDouble>(ParseDouble(s)); }

String JDouble::ToString(double d) { return RealToString(d); }

bool JDouble::IsNaN(double v) { return std::isnan(v); }

bool JDouble::IsInfinite(double v) { return std::isinf(v); }

bool JDouble::Equals(Ptr<Object> obj) const {
  return SameValue(this, obj, value_, &JDouble::DoubleValue);
}

int32_t JDouble::GetHashCode() const {
  constexpr uint64_t EXPONENT_BITS = 0x7FF0000000000000ull;
  uint64_t bits = std::bit_cast<uint64_t>(value_);
  if (value_ == 0.0) bits = 0;
  // Keeps the exponent of a NaN and drops its sign and payload, so NaNs share the hash 0x7FF00000.
  if (std::isnan(value_)) bits &= EXPONENT_BITS;
  // Folds the two halves together: 1.0 is 0x3FF0000000000000 and gives 0x3FF00000.
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

}  // namespace java::lang
