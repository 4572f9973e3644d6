#pragma once

#include <cstdint>

#include "library/core/object.h"

class String;
class Object;
namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::type {

// A decimal number with exactly two places, held as a whole number of hundredths, for prices,
// rates and percentages that must add up the same on every machine. A float that joins the
// arithmetic is first turned into hundredths with an allowance of a tenth of a hundredth, so that
// 1.05 counts as 105 hundredths although the float lies just below.
class FixedFloat {
 public:
  constexpr FixedFloat() = default;
  // Whole units; the product with 100 is formed in 32 bits, as stored data expects.
  FixedFloat(int32_t value) : value_(static_cast<int32_t>(value * 100)) {}
  // Hundredths cut off, without the allowance.
  explicit FixedFloat(float value);
  // The number intValue.decimalValue; either argument's minus sign makes it negative.
  FixedFloat(int32_t intValue, int32_t decimalValue);
  // A float rounded to hundredths with the allowance, as an assignment from a float converts.
  static FixedFloat FromFloat(float value);
  static FixedFloat FromValue(int64_t value) {
    FixedFloat f;
    f.value_ = value;
    return f;
  }

  int64_t Value() const { return value_; }
  void SetValue(int64_t value) { value_ = value; }
  // The whole part; setting it keeps the hundredths and takes the sign of the new whole part.
  int32_t Integer() const { return static_cast<int32_t>(value_ / 100); }
  void SetInteger(int32_t value);
  // The hundredths, signed like the number; setting them keeps the whole part and takes their
  // sign. A value of 100 or more is not reduced.
  int32_t Decimal() const { return static_cast<int32_t>(value_ % 100); }
  void SetDecimal(int32_t value);

  explicit operator int32_t() const { return static_cast<int32_t>(value_ / 100); }
  operator float() const { return static_cast<float>(static_cast<double>(value_) / 100.0); }

  FixedFloat operator+(int32_t z) const;
  FixedFloat operator+(int64_t z) const { return FromValue(value_ + z * 100); }
  FixedFloat operator+(float z) const;
  FixedFloat operator+(const FixedFloat& z) const { return FromValue(value_ + z.value_); }
  FixedFloat operator-(int32_t z) const;
  FixedFloat operator-(int64_t z) const { return FromValue(value_ - z * 100); }
  FixedFloat operator-(float z) const;
  FixedFloat operator-(const FixedFloat& z) const { return FromValue(value_ - z.value_); }
  FixedFloat operator*(int32_t z) const { return FromValue(value_ * z); }
  FixedFloat operator*(int64_t z) const { return FromValue(value_ * z); }
  FixedFloat operator*(float z) const;
  FixedFloat operator*(const FixedFloat& z) const { return FromValue(value_ * z.value_ / 100); }
  FixedFloat operator/(int32_t z) const;
  FixedFloat operator/(int64_t z) const;
  FixedFloat operator/(float z) const;
  FixedFloat operator/(const FixedFloat& z) const;
  FixedFloat& operator++() {
    value_ += 100;
    return *this;
  }
  FixedFloat& operator--() {
    value_ -= 100;
    return *this;
  }
  FixedFloat operator++(int) {
    FixedFloat old = *this;
    value_ += 100;
    return old;
  }
  FixedFloat operator--(int) {
    FixedFloat old = *this;
    value_ -= 100;
    return old;
  }

  bool operator==(int32_t b) const { return value_ == static_cast<int32_t>(b * 100); }
  bool operator==(int64_t b) const { return value_ == b * 100; }
  bool operator==(float b) const;
  bool operator==(const FixedFloat& b) const { return value_ == b.value_; }
  bool operator<(int32_t b) const { return value_ < static_cast<int32_t>(b * 100); }
  bool operator<(int64_t b) const { return value_ < b * 100; }
  bool operator<(float b) const { return static_cast<float>(value_) < b * 100; }
  bool operator<(const FixedFloat& b) const { return value_ < b.value_; }
  bool operator>(int32_t b) const { return value_ > static_cast<int32_t>(b * 100); }
  bool operator>(int64_t b) const { return value_ > b * 100; }
  bool operator>(float b) const { return static_cast<float>(value_) > b * 100; }
  bool operator>(const FixedFloat& b) const { return value_ > b.value_; }
  bool operator<=(int32_t b) const { return value_ <= static_cast<int32_t>(b * 100); }
  bool operator<=(int64_t b) const { return value_ <= b * 100; }
  bool operator<=(float b) const { return static_cast<float>(value_) <= b * 100; }
  bool operator<=(const FixedFloat& b) const { return value_ <= b.value_; }
  bool operator>=(int32_t b) const { return value_ >= static_cast<int32_t>(b * 100); }
  bool operator>=(int64_t b) const { return value_ >= b * 100; }
  bool operator>=(float b) const { return static_cast<float>(value_) >= b * 100; }
  bool operator>=(const FixedFloat& b) const { return value_ >= b.value_; }

  // Three-way comparison: 1, -1 or 0. Anything that is not a number compares as 0.
  int32_t CompareTo(const FixedFloat& other) const {
    return value_ > other.value_ ? 1 : (value_ < other.value_ ? -1 : 0);
  }
  int32_t CompareTo(int32_t other) const { return CompareTo(FromValue(int32_t(other * 100))); }
  int32_t CompareTo(int64_t other) const { return CompareTo(FromValue(other * 100)); }
  int32_t CompareTo(float other) const;
  int32_t CompareTo(Ptr<Object>) const { return 0; }
  bool Equals(int32_t other) const { return *this == other; }
  bool Equals(int64_t other) const { return *this == other; }
  bool Equals(float other) const { return *this == other; }
  bool Equals(const FixedFloat& other) const { return *this == other; }
  bool Equals(Ptr<Object>) const { return false; }

  int32_t GetHashCode() const {
    return static_cast<int32_t>(value_) ^ static_cast<int32_t>(value_ >> 32);
  }
  // Always two decimals: 1.05, -0.05, 0.00.
  String ToString() const;
  // Reads the texts that ToString writes. The piece after the point is a count of hundredths, so
  // "1.5" is 1.05. Raises NumberFormatException for an empty or malformed piece,
  // ArithmeticException for a piece beyond 32 bits and IllegalArgumentException for no text.
  static FixedFloat Parse(const String& s);
  static bool TryParse(const String& s, FixedFloat& result);

  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  int64_t value_ = 0;
};

// A number on the left keeps its own type.
int32_t operator+(int32_t z, const FixedFloat& f);
int64_t operator+(int64_t z, const FixedFloat& f);
float operator+(float z, const FixedFloat& f);
int32_t operator-(int32_t z, const FixedFloat& f);
int64_t operator-(int64_t z, const FixedFloat& f);
float operator-(float z, const FixedFloat& f);
int32_t operator*(int32_t z, const FixedFloat& f);
int64_t operator*(int64_t z, const FixedFloat& f);
float operator*(float z, const FixedFloat& f);
int32_t operator/(int32_t z, const FixedFloat& f);
int64_t operator/(int64_t z, const FixedFloat& f);
float operator/(float z, const FixedFloat& f);

}  // namespace selka::tessel::type
