#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>

#include "library/core/core.h"

namespace selka::tessel::secure {

namespace x_detail {
// The text of a number in a .NET-style standard format: "" or null for the plain decimal text,
// "D"/"d" with a minimum of digits, "F"/"f" and "N"/"n" with a number of decimals (N groups
// thousands), "X"/"x" hexadecimal of the integer's bits, "E"/"e" scientific. The two cultures of
// the game, Japanese and English, write numbers alike, so the provider changes nothing. An
// unknown format raises NumberFormatException.
String FormatInteger(int64_t value, int32_t bits, const String& format);
String FormatFloating(double value, bool single, const String& format);
[[noreturn]] void ThrowCompare(const char* type);
}  // namespace x_detail

// The value types that keep the library's changing numbers: the task tree's arguments, the
// records copied by the save orchestration, the sections of XProperty. A value is copied by
// assignment and carries its own lock, created by its first write; a copy by assignment shares
// that lock but holds its number independently. A value never written (an element of a new
// array) has no lock and reads as 0. Every constructor, conversion and operator makes a value
// with a lock of its own.
template <class Self, class P>
class XValue {
 public:
  using Plain = P;

  XValue() = default;
  XValue(P value) { SetValue(value); }  // NOLINT: the conversion from the plain type

  // A value holding the same number with a lock of its own (assignment would share the lock).
  static Self From(const Self& src) { return Self(src.Value()); }

  P Value() const {
    if (!lock_) return P();
    std::lock_guard<std::mutex> hold(*lock_);
    return value_;
  }
  void SetValue(P value) {
    if (!lock_) lock_ = std::make_shared<std::mutex>();
    std::lock_guard<std::mutex> hold(*lock_);
    value_ = value;
  }
  operator P() const { return Value(); }  // NOLINT: the conversion to the plain type

  // A new value one above or below, wrapping at the width of an integer type; this one is
  // unchanged.
  Self Increment() const { return Self(static_cast<P>(Value() + 1)); }
  Self Decrement() const { return Self(static_cast<P>(Value() - 1)); }
  Self& operator++() { return Assign(Increment()); }
  Self& operator--() { return Assign(Decrement()); }
  Self operator++(int) {
    Self old = Self(Value());
    Assign(Increment());
    return old;
  }
  Self operator--(int) {
    Self old = Self(Value());
    Assign(Decrement());
    return old;
  }

  // Plain equality; a NaN equals a NaN.
  bool Equals(P value) const { return Same(Value(), value); }
  // Only a value of the same plain type can be equal.
  template <class S, class Q>
  bool Equals(const XValue<S, Q>& other) const {
    if constexpr (std::is_same_v<P, Q>) {
      return Same(Value(), other.Value());
    } else {
      return false;
    }
  }
  bool Equals(std::nullptr_t) const { return false; }

  // Against null, 1; against a value of another plain type, IllegalArgumentException.
  int32_t CompareTo(std::nullptr_t) const { return 1; }
  template <class S, class Q>
  int32_t CompareTo(const XValue<S, Q>& other) const {
    if constexpr (std::is_same_v<P, Q>) {
      return CompareTo(other.Value());
    } else {
      x_detail::ThrowCompare(Self::TYPE_NAME);
    }
  }
  int32_t CompareTo(P value) const {
    const P v = Value();
    if constexpr (sizeof(P) < 4 && std::is_integral_v<P>) {
      return static_cast<int32_t>(v) - static_cast<int32_t>(value);
    } else if constexpr (std::is_floating_point_v<P>) {
      if (std::isnan(v)) return std::isnan(value) ? 0 : -1;
      if (std::isnan(value)) return 1;
      return v < value ? -1 : (v > value ? 1 : 0);
    } else {
      return v < value ? -1 : (v > value ? 1 : 0);
    }
  }

  int32_t GetHashCode() const {
    const P v = Value();
    if constexpr (std::is_same_v<P, int8_t>) {
      const int32_t w = v;
      return w ^ static_cast<int32_t>(static_cast<uint32_t>(w) << 8);
    } else if constexpr (std::is_same_v<P, int16_t>) {
      const uint32_t u = static_cast<uint16_t>(v);
      return static_cast<int32_t>(u | (u << 16));
    } else if constexpr (std::is_same_v<P, int32_t>) {
      return v;
    } else if constexpr (std::is_same_v<P, int64_t>) {
      return static_cast<int32_t>(v) ^ static_cast<int32_t>(v >> 32);
    } else if constexpr (std::is_same_v<P, float>) {
      if (std::isnan(v)) return 0x7F800000;
      if (v == 0.0f) return 0;
      int32_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      return bits;
    } else {
      int64_t bits = 0;
      if (std::isnan(v)) {
        bits = 0x7FF0000000000000LL;
      } else if (v != 0.0) {
        std::memcpy(&bits, &v, sizeof bits);
      }
      return static_cast<int32_t>(bits) ^ static_cast<int32_t>(bits >> 32);
    }
  }

  String ToString() const { return ToString(String()); }
  // `provider` names a culture; see x_detail::FormatInteger.
  String ToString(const String& format, const String& provider = String()) const {
    (void)provider;
    if constexpr (std::is_floating_point_v<P>) {
      return x_detail::FormatFloating(Value(), std::is_same_v<P, float>, format);
    } else {
      return x_detail::FormatInteger(Value(), sizeof(P) * 8, format);
    }
  }

 private:
  static bool Same(P a, P b) {
    if constexpr (std::is_floating_point_v<P>) {
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }
  Self& Assign(const Self& v) {
    Self& self = static_cast<Self&>(*this);
    self = v;
    return self;
  }

  P value_ = P();
  std::shared_ptr<std::mutex> lock_;
};

class XShort;
class XInt;
class XLong;

class XByte final : public XValue<XByte, int8_t> {
 public:
  static constexpr const char* TYPE_NAME = "XByte";
  using XValue::XValue;
  // The same 8 bits read signed: 200 becomes -56.
  XByte(uint8_t value) : XValue(static_cast<int8_t>(value)) {}  // NOLINT
  // The low 8 bits.
  XByte(int32_t value) : XValue(static_cast<int8_t>(value)) {}  // NOLINT
  // The same 8 bits read unsigned.
  explicit operator uint8_t() const { return static_cast<uint8_t>(Value()); }
};

class XShort final : public XValue<XShort, int16_t> {
 public:
  static constexpr const char* TYPE_NAME = "XShort";
  using XValue::XValue;
};

class XInt final : public XValue<XInt, int32_t> {
 public:
  static constexpr const char* TYPE_NAME = "XInt";
  using XValue::XValue;
  XInt(const XShort& v) : XValue(v.Value()) {}  // NOLINT
};

class XLong final : public XValue<XLong, int64_t> {
 public:
  static constexpr const char* TYPE_NAME = "XLong";
  using XValue::XValue;
  XLong(const XShort& v) : XValue(v.Value()) {}  // NOLINT
  XLong(const XInt& v) : XValue(v.Value()) {}    // NOLINT
};

namespace x_detail {
// Truncation toward zero; beyond the range the nearest bound; NaN 0; both infinities the least
// value. To a short, positive infinity gives 0 and the int's low 16 bits are kept.
inline int32_t ToInt(double v) {
  if (std::isinf(v)) return INT32_MIN;
  return FloatToInt(v);
}
inline int64_t ToLong(double v) {
  if (std::isinf(v)) return INT64_MIN;
  return FloatToLong(v);
}
inline int16_t ToShort(double v) {
  if (std::isinf(v) && v > 0) return 0;
  return static_cast<int16_t>(ToInt(v));
}
}  // namespace x_detail

class XFloat final : public XValue<XFloat, float> {
 public:
  static constexpr const char* TYPE_NAME = "XFloat";
  using XValue::XValue;
  // Rounded to the nearest float.
  XFloat(int32_t v) : XValue(static_cast<float>(v)) {}              // NOLINT
  XFloat(const XShort& v) : XValue(v.Value()) {}                    // NOLINT
  XFloat(const XInt& v) : XValue(static_cast<float>(v.Value())) {}  // NOLINT
  explicit operator XShort() const { return XShort(x_detail::ToShort(Value())); }
  explicit operator XInt() const { return XInt(x_detail::ToInt(Value())); }
  explicit operator XLong() const { return XLong(x_detail::ToLong(Value())); }
};

class XDouble final : public XValue<XDouble, double> {
 public:
  static constexpr const char* TYPE_NAME = "XDouble";
  using XValue::XValue;
  XDouble(float v) : XValue(v) {}                  // NOLINT
  XDouble(int32_t v) : XValue(v) {}                // NOLINT
  XDouble(const XFloat& v) : XValue(v.Value()) {}  // NOLINT
  XDouble(const XShort& v) : XValue(v.Value()) {}  // NOLINT
  XDouble(const XInt& v) : XValue(v.Value()) {}    // NOLINT
  explicit operator XShort() const { return XShort(x_detail::ToShort(Value())); }
  explicit operator XInt() const { return XInt(x_detail::ToInt(Value())); }
  explicit operator XLong() const { return XLong(x_detail::ToLong(Value())); }
};

// Whether T is one of the six value types.
template <class T>
constexpr bool IsXValue = std::is_base_of_v<XValue<T, typename T::Plain>, T>;

namespace x_detail {
template <class T>
struct Nested {
  static constexpr int DEPTH = 0;
  using Element = T;
};
template <class T>
struct Nested<Array<T>> {
  static constexpr int DEPTH = Nested<T>::DEPTH + 1;
  using Element = typename Nested<T>::Element;
};
template <class T, class E>
struct Rebind {
  using Type = E;
};
template <class T, class E>
struct Rebind<Array<T>, E> {
  using Type = Array<typename Rebind<T, E>::Type>;
};
template <class A>
struct ElementOf;
template <class T>
struct ElementOf<Array<T>> {
  using Type = T;
};
template <class To, class From>
Array<To> Map(const Array<From>& src) {
  if (src.IsNull()) return nullptr;
  Array<To> out(src.Length());
  for (int32_t i = 0; i < src.Length(); ++i) {
    if constexpr (Nested<From>::DEPTH > 0) {
      out[i] = Map<typename ElementOf<To>::Type, typename ElementOf<From>::Type>(src[i]);
    } else {
      out[i] = To(src[i]);
    }
  }
  return out;
}
}  // namespace x_detail

// Between arrays of values and plain arrays of the same shape, one to five levels deep: null
// stays null at every level, and inner arrays keep their lengths. Each value made has a lock of
// its own; a value never written gives 0.
template <class A>
requires(x_detail::Nested<A>::DEPTH >= 1 && x_detail::Nested<A>::DEPTH <= 5 &&
         IsXValue<typename x_detail::Nested<A>::Element>) auto ToArray(const A& src) {
  using X = typename x_detail::Nested<A>::Element;
  using Out = typename x_detail::Rebind<A, typename X::Plain>::Type;
  return x_detail::Map<typename x_detail::ElementOf<Out>::Type,
                       typename x_detail::ElementOf<A>::Type>(src);
}
template <class X, class A>
requires(x_detail::Nested<A>::DEPTH >= 1 && x_detail::Nested<A>::DEPTH <= 5 && IsXValue<X> &&
         std::is_same_v<typename x_detail::Nested<A>::Element,
                        typename X::Plain>) auto ToArray(const A& src) {
  using Out = typename x_detail::Rebind<A, X>::Type;
  return x_detail::Map<typename x_detail::ElementOf<Out>::Type,
                       typename x_detail::ElementOf<A>::Type>(src);
}

}  // namespace selka::tessel::secure
