#pragma once

// The number rules that keep the game's arithmetic the same on every machine.
//
// The build wraps signed overflow (-fwrapv) and evaluates floating point as written. What C++
// leaves undefined and the game relies on goes through one helper each, with Java's answers: a
// divisor that may be zero, a float converted to an integer, and a shift by a variable count.

#include <cmath>
#include <cstdint>
#include <limits>

namespace core_detail {
// Raises ArithmeticException("/ by zero").
[[noreturn]] void ThrowDivideByZero();
}  // namespace core_detail

// a / b rounded toward zero; raises ArithmeticException when b is 0. The lowest value divided by
// -1 gives the lowest value again.
inline int32_t IntDiv(int32_t a, int32_t b) {
  if (b == 0) [[unlikely]]
    core_detail::ThrowDivideByZero();
  if (b == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
  return a / b;
}
// The remainder with the sign of a; raises ArithmeticException when b is 0.
inline int32_t IntRem(int32_t a, int32_t b) {
  if (b == 0) [[unlikely]]
    core_detail::ThrowDivideByZero();
  if (b == -1) return 0;
  return a % b;
}
inline int64_t LongDiv(int64_t a, int64_t b) {
  if (b == 0) [[unlikely]]
    core_detail::ThrowDivideByZero();
  if (b == -1) return static_cast<int64_t>(0ull - static_cast<uint64_t>(a));
  return a / b;
}
inline int64_t LongRem(int64_t a, int64_t b) {
  if (b == 0) [[unlikely]]
    core_detail::ThrowDivideByZero();
  if (b == -1) return 0;
  return a % b;
}

// The value types and the math routines divide without failing: a zero divisor gives 0.
inline int32_t DivOrZero(int32_t a, int32_t b) { return b == 0 ? 0 : IntDiv(a, b); }
inline int64_t DivOrZero(int64_t a, int64_t b) { return b == 0 ? 0 : LongDiv(a, b); }

// Toward zero; NaN gives 0 and values beyond the range give its nearest end, except positive
// infinity, which gives the lowest value (what the game's numbers were tuned against).
inline int32_t FloatToInt(double v) {
  if (std::isnan(v)) return 0;
  if (std::isinf(v) && v > 0) return std::numeric_limits<int32_t>::min();
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int64_t FloatToLong(double v) {
  if (std::isnan(v)) return 0;
  if (std::isinf(v) && v > 0) return std::numeric_limits<int64_t>::min();
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// Shifts use only the low 5 bits of the count for an int and the low 6 for a long, so a count of
// 32 shifts an int by nothing. ShiftRight keeps the sign; ShiftRightUnsigned fills with zeros.
inline int32_t ShiftLeft(int32_t v, int32_t count) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) << (count & 31));
}
inline int32_t ShiftRight(int32_t v, int32_t count) { return v >> (count & 31); }
inline int32_t ShiftRightUnsigned(int32_t v, int32_t count) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) >> (count & 31));
}
inline int64_t ShiftLeft(int64_t v, int32_t count) {
  return static_cast<int64_t>(static_cast<uint64_t>(v) << (count & 63));
}
inline int64_t ShiftRight(int64_t v, int32_t count) { return v >> (count & 63); }
inline int64_t ShiftRightUnsigned(int64_t v, int32_t count) {
  return static_cast<int64_t>(static_cast<uint64_t>(v) >> (count & 63));
}
