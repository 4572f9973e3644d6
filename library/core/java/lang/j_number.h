#pragma once

// Objects that hold one number, truth value or character, with the parsing and formatting rules
// that the game's texts and tables are written for. The integer parsers read decimal for every
// radix but 16; the float parsers take group separators and no exponent.
//
// Parsing errors: NumberFormatException for a text of the wrong form, ArithmeticException for a
// value that does not fit the type, NullPointerException for a null text.

#include <cstdint>
#include <limits>

#include "library/core/core.h"

namespace java::lang {

class JBoolean : public Object {
 public:
  explicit JBoolean(bool value) : value_(value) {}
  bool BooleanValue() const { return value_; }

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return value_ ? 1 : 0; }
  // "True" or "False".
  String ToString() const override;

 private:
  const bool value_;
};

class JByte : public Object {
 public:
  static constexpr int8_t MAX_VALUE = 127;
  static constexpr int8_t MIN_VALUE = -128;

  explicit JByte(int8_t value) : value_(value) {}
  int8_t ByteValue() const { return value_; }
  static int8_t ParseByte(const String& s);
  static int8_t ParseByte(const String& s, int32_t radix);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override;
  String ToString() const override;

 private:
  const int8_t value_;
};

class JCharacter : public Object {
 public:
  static constexpr char16_t MAX_VALUE = u'\uFFFF';
  static constexpr char16_t MIN_VALUE = u'\u0000';

  explicit JCharacter(char16_t value) : value_(value) {}
  char16_t CharValue() const { return value_; }

  // By the Unicode categories (decimal digit, lower-case letter, upper-case letter).
  static bool IsDigit(char16_t ch);
  static bool IsLowerCase(char16_t ch);
  static bool IsUpperCase(char16_t ch);
  // The simple case mapping; a unit without one comes back unchanged.
  static char16_t ToLowerCase(char16_t ch);
  static char16_t ToUpperCase(char16_t ch);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override;
  String ToString() const override;

 private:
  const char16_t value_;
};

class JShort : public Object {
 public:
  static constexpr int16_t MAX_VALUE = 32767;
  static constexpr int16_t MIN_VALUE = -32768;

  explicit JShort(int16_t value) : value_(value) {}
  int16_t ShortValue() const { return value_; }
  static int16_t ParseShort(const String& s);
  static int16_t ParseShort(const String& s, int32_t radix);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override;
  String ToString() const override;

 private:
  const int16_t value_;
};

class JInteger : public Object {
 public:
  static constexpr int32_t MAX_VALUE = 2147483647;
  static constexpr int32_t MIN_VALUE = -2147483647 - 1;

  explicit JInteger(int32_t value) : value_(value) {}
  int32_t IntValue() const { return value_; }
  static int32_t ParseInt(const String& s);
  // Hexadecimal digits for radix 16 ("ffffffff" is −1); decimal for every other radix.
  static int32_t ParseInt(const String& s, int32_t radix);
  static Ref<JInteger> ValueOf(const String& s);
  static Ref<JInteger> ValueOf(const String& s, int32_t radix);

  static String ToString(int32_t i);
  // Lower-case hexadecimal whatever the radix, with "-" before the magnitude of a negative.
  static String ToString(int32_t i, int32_t radix);
  // The unsigned 32-bit value in base 2, 8 and 16, without leading zeros.
  static String ToBinaryString(int32_t i);
  static String ToHexString(int32_t i);
  static String ToOctalString(int32_t i);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return value_; }
  String ToString() const override { return ToString(value_); }

 private:
  const int32_t value_;
};

class JLong : public Object {
 public:
  static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();
  static constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();

  explicit JLong(int64_t value) : value_(value) {}
  static int64_t ParseLong(const String& s);

 private:
  [[maybe_unused]] const int64_t value_;
};

class JFloat : public Object {
 public:
  // MIN_VALUE is the most negative finite float, not the smallest positive one.
  static constexpr float MAX_VALUE = std::numeric_limits<float>::max();
  static constexpr float MIN_VALUE = -std::numeric_limits<float>::max();
  static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  static constexpr float NEGATIVE_INFINITY = -std::numeric_limits<float>::infinity();
  static constexpr float POSITIVE_INFINITY = std::numeric_limits<float>::infinity();

  explicit JFloat(float value) : value_(value) {}
  explicit JFloat(double value) : value_(static_cast<float>(value)) {}
  float FloatValue() const { return value_; }
  static float ParseFloat(const String& s);
  static Ref<JFloat> ValueOf(const String& s);
  static String ToString(float f);
  bool IsNaN() const { return IsNaN(value_); }
  static bool IsNaN(float v);
  bool IsInfinite() const { return IsInfinite(value_); }
  static bool IsInfinite(float v);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override;
  String ToString() const override { return ToString(value_); }

 private:
  const float value_;
};

class JDouble : public Object {
 public:
  static constexpr double MAX_VALUE = std::numeric_limits<double>::max();
  static constexpr double MIN_VALUE = -std::numeric_limits<double>::max();
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  static constexpr double NEGATIVE_INFINITY = -std::numeric_limits<double>::infinity();
  static constexpr double POSITIVE_INFINITY = std::numeric_limits<double>::infinity();

  explicit JDouble(double value) : value_(value) {}
  double DoubleValue() const { return value_; }
  static double ParseDouble(const String& s);
  static Ref<JDouble> ValueOf(const String& s);
  static String ToString(double d);
  bool IsNaN() const { return IsNaN(value_); }
  static bool IsNaN(double v);
  bool IsInfinite() const { return IsInfinite(value_); }
  static bool IsInfinite(double v);

  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override;
  String ToString() const override { return ToString(value_); }

 private:
  const double value_;
};

}  // namespace java::lang
