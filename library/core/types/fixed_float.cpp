/*
 * Does decimal arithmetic on a signed 64-bit count of hundredths, so 12.34 is held as 1234.
 * Operators with an amount on the left give an amount; those with a plain number on the left give
 * that number's type, and the integer ones drop fractions. Integer division goes through a helper
 * that answers 0 for a zero divisor. Text is parsed in two pieces around the dot, and streams
 * carry the raw count, so storing loses nothing.
 */
#include "library/core/types/fixed_float.h"

#include <cmath>
#include <limits>

#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/core/string.h"
#include "library/core/types/byte_order.h"

namespace selka::tessel::type {

namespace {

constexpr int64_t HUNDRED = 100;
// The allowance that lets a float just below a hundredth count as that hundredth. The sums are
// formed in floats, as the stored prices were computed.
constexpr float ALLOWANCE = 0.1f;

// Division whose zero divisor gives 0 instead of failing.
int64_t Div(int64_t a, int64_t b) { return b == 0 ? 0 : LongDiv(a, b); }

int64_t Truncate(double d) { return FloatToLong(d); }

// Negating as unsigned avoids signed overflow; the lowest value, which has no positive
// counterpart, comes back unchanged.
int32_t Abs32(int32_t v) { return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v; }
int64_t Abs64(int64_t v) { return v < 0 ? static_cast<int64_t>(0 - static_cast<uint64_t>(v)) : v; }

// A float addend in hundredths. The allowance goes the float's way, so that -1.23 counts as
// -123 hundredths just as 1.23 counts as 123.
int64_t Hundredths(float z) {
  // 1.234 gives 123.4 + 0.1 = 123.5, which is cut to 123.
  const float scaled = z * 100 + (z < 0 ? -ALLOWANCE : ALLOWANCE);
  return Truncate(scaled);
}

}  // namespace

// Cuts without the allowance that FromFloat adds, so 1.239 gives 123 and a float just below a
// hundredth falls to the one before.
FixedFloat::FixedFloat(float value) : value_(Truncate(value * 100)) {}

FixedFloat::FixedFloat(int32_t intValue, int32_t decimalValue) {
  const int32_t magnitude = Abs32(intValue) * 100 + Abs32(decimalValue) % 100;
  // A minus on either part makes the whole amount negative: (-1, 50) and (1, -50) both give -150.
  // The decimal part counts modulo 100.
  value_ = (intValue < 0 || decimalValue < 0) ? -static_cast<int64_t>(magnitude) : magnitude;
}

// The hundredths that reach a whole unit carry into the whole part: 0.999 is 1.00.
FixedFloat FixedFloat::FromFloat(float value) {
  const int32_t sign = value < 0 ? -1 : 1;
  const float magnitude = std::fabs(value);
  int32_t whole = FloatToInt(magnitude);
  const float scaled = magnitude * 100 + ALLOWANCE;
  const int64_t hundredths = Truncate(scaled);
  // For 2.9995 the scaled value is about 300.05, so the hundredths are 300 and 300 / 100 exceeds
  // the whole part 2: it becomes 3 with 0 left over.
  if (hundredths / HUNDRED > whole) whole += 1;
  // The sign goes on both parts, since for -0.5 the whole part is 0 and only the decimal part can
  // carry it.
  return FixedFloat(whole * sign, static_cast<int32_t>(hundredths % HUNDRED) * sign);
}

void FixedFloat::SetInteger(int32_t value) {
  // Keeps the hundredths and replaces the whole part; the sign comes from the argument, so 1.25
  // set to -3 becomes -3.25.
  const int64_t magnitude = Abs64(value_) % HUNDRED + static_cast<int32_t>(Abs32(value) * 100);
  value_ = value < 0 ? -magnitude : magnitude;
}

void FixedFloat::SetDecimal(int32_t value) {
  // Keeps the whole part and takes the sign from the argument. The argument is not reduced to two
  // digits: 150 carries one unit into the whole part.
  const int64_t magnitude = Abs64(value_) / HUNDRED * HUNDRED + Abs32(value);
  value_ = value < 0 ? -magnitude : magnitude;
}

FixedFloat FixedFloat::operator+(int32_t z) const {
  return FromValue(value_ + static_cast<int32_t>(z * 100));
}
FixedFloat FixedFloat::operator+(float z) const { return FromValue(value_ + Hundredths(z)); }
FixedFloat FixedFloat::operator-(int32_t z) const {
  return FromValue(value_ - static_cast<int32_t>(z * 100));
}
FixedFloat FixedFloat::operator-(float z) const { return FromValue(value_ - Hundredths(z)); }
FixedFloat FixedFloat::operator*(float z) const {
  // The factor is not scaled, so the product is still in hundredths. Going through a float keeps
  // about seven digits; counts above 16777216 may be rounded.
  return FromValue(Truncate(static_cast<float>(value_) * z));
}
FixedFloat FixedFloat::operator/(int32_t z) const { return FromValue(Div(value_, z)); }
FixedFloat FixedFloat::operator/(int64_t z) const { return FromValue(Div(value_, z)); }
FixedFloat FixedFloat::operator/(float z) const {
  return FromValue(Truncate(static_cast<float>(value_) / z));
}
FixedFloat FixedFloat::operator/(const FixedFloat& z) const {
  // Dividing hundredths by hundredths cancels the scale, so the dividend is scaled up first: 5.00
  // / 2.00 is 50000 / 200 = 250, or 2.50.
  return FromValue(Div(value_ * HUNDRED, z.value_));
}

// The float is cut to whole hundredths first, so an amount of 1.00 equals 1.005f.
bool FixedFloat::operator==(float b) const { return value_ == Truncate(b * 100); }

int32_t FixedFloat::CompareTo(float other) const {
  const float mine = static_cast<float>(value_);
  // Not cut to hundredths, unlike in the equality test: 1.00 compares as less than 1.005f.
  const float theirs = other * 100;
  return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}

int32_t operator+(int32_t z, const FixedFloat& f) {
  // Only whole units take part, cut toward zero: 5 plus 1.99 is 6, and 5 plus -1.99 is 4.
  return static_cast<int32_t>(z + f.Value() / HUNDRED);
}
int64_t operator+(int64_t z, const FixedFloat& f) {
  return z + static_cast<int32_t>(f.Value() / HUNDRED);
}
float operator+(float z, const FixedFloat& f) {
  // Here the hundredths count, unlike in the integer forms.
  return static_cast<float>(z + static_cast<double>(f.Value()) / 100.0);
}
int32_t operator-(int32_t z, const FixedFloat& f) {
  return static_cast<int32_t>(z - f.Value() / HUNDRED);
}
int64_t operator-(int64_t z, const FixedFloat& f) {
  return z - static_cast<int32_t>(f.Value() / HUNDRED);
}
float operator-(float z, const FixedFloat& f) {
  return static_cast<float>(z - static_cast<double>(f.Value()) / 100.0);
}
int32_t operator*(int32_t z, const FixedFloat& f) {
  // Multiplying before dividing keeps the fraction's share: 3 * 1.50 is 450 / 100 = 4, where
  // cutting the amount first would give 3.
  return static_cast<int32_t>(z * f.Value() / HUNDRED);
}
int64_t operator*(int64_t z, const FixedFloat& f) { return z * f.Value() / HUNDRED; }
float operator*(float z, const FixedFloat& f) {
  return static_cast<float>(static_cast<double>(static_cast<float>(f.Value()) * z) / 100.0);
}
int32_t operator/(int32_t z, const FixedFloat& f) {
  // Scaling the dividend matches the amount's hundredths: 10 / 2.50 is 1000 / 250 = 4. A zero
  // amount gives 0.
  return static_cast<int32_t>(Div(static_cast<int32_t>(z * 100), f.Value()));
}
int64_t operator/(int64_t z, const FixedFloat& f) { return Div(z * HUNDRED, f.Value()); }
float operator/(float z, const FixedFloat& f) {
  return static_cast<float>((z * 100.0) / static_cast<float>(f.Value()));
}

String FixedFloat::ToString() const {
  // The unsigned negation also covers the lowest 64-bit value.
  const uint64_t magnitude = value_ < 0 ? 0 - static_cast<uint64_t>(value_) : value_;
  const uint64_t cents = magnitude % 100;
  // The sign is written separately because -50 has a whole part of 0, yet must read "-0.50".
  std::string text = value_ < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  // Pads to two digits, so 105 prints as "1.05".
  text += cents <= 9 ? ".0" : ".";
  text += std::to_string(cents);
  return String::FromUtf8(text);
}

namespace {

// One piece of the text as a 32-bit decimal integer: white space around it and one leading sign.
int32_t ParsePiece(std::u16string_view piece) {
  auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  size_t begin = 0;
  size_t end = piece.size();
  while (begin < end && isSpace(piece[begin])) ++begin;
  while (end > begin && isSpace(piece[end - 1])) --end;
  bool negative = false;
  if (begin < end && (piece[begin] == u'-' || piece[begin] == u'+')) {
    negative = piece[begin] == u'-';
    ++begin;
  }
  // Reached by a blank piece or a lone sign, so "5." and ".5" are both refused.
  if (begin == end) throw NumberFormatException(u"Input string was not in a correct format.");
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (piece[i] < u'0' || piece[i] > u'9') {
      throw NumberFormatException(u"Input string was not in a correct format.");
    }
    value = value * 10 + (piece[i] - u'0');
    // Checked after each digit, so a long run of digits cannot overflow the 64-bit value. The
    // extra 1 admits 2147483648 for the sake of -2147483648; the test after the loop refuses it
    // without a minus.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
      throw ArithmeticException(u"Value was either too large or too small for an Int32.");
    }
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int32_t>::max()) {
    throw ArithmeticException(u"Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(value);
}

// Needed because ParsePiece returns plain 0 for "-0", which loses the sign.
bool StartsNegative(std::u16string_view piece) {
  for (char16_t c : piece) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) continue;
    return c == u'-';
  }
  return false;
}

}  // namespace

FixedFloat FixedFloat::Parse(const String& s) {
  if (s.IsNull()) throw IllegalArgumentException(u"FixedFloat.Parse : no text");
  const std::u16string_view text = s.View();
  const size_t dot = text.find(u'.');
  // Without a dot, the length is npos and the piece is the whole text.
  const std::u16string_view integerPiece = text.substr(0, dot);
  std::u16string_view decimalPiece;
  if (dot != std::u16string_view::npos) {
    decimalPiece = text.substr(dot + 1);
    // A second dot ends the piece, so "1.25.7" reads as 1.25.
    decimalPiece = decimalPiece.substr(0, decimalPiece.find(u'.'));
  }
  const int32_t whole = ParsePiece(integerPiece);
  const int32_t hundredths = dot == std::u16string_view::npos ? 0 : ParsePiece(decimalPiece);
  FixedFloat result(whole, hundredths);
  // "-0.50" has a whole part of 0 but is still negative.
  if (StartsNegative(integerPiece) && result.value_ > 0) result.value_ = -result.value_;
  return result;
}

bool FixedFloat::TryParse(const String& s, FixedFloat& result) {
  // `result` is overwritten even on failure, so a caller cannot keep a fallback value in it.
  result = FixedFloat();
  try {
    result = Parse(s);
    return true;
  } catch (const Exception&) {
    result = FixedFloat();
    return false;
  }
}

void FixedFloat::Serialize(Ptr<java::io::OutputStream> stream) const {
  byte_order::WriteInt64(stream, value_);
}

void FixedFloat::Deserialize(Ptr<java::io::InputStream> stream) {
  value_ = byte_order::ReadInt64(stream);
}

}  // namespace selka::tessel::type
