#pragma once

// The string operations of the game's code under their Java names and with Java's bounds: a
// substring from `begin` to `end`, searches for one code unit, and the culture's case rules.
// A null text raises NullPointerException wherever one is not expressly allowed.

#include <cstdint>
#include <type_traits>

#include "library/core/core.h"

namespace selka::tessel::secure {
class XString;
}  // namespace selka::tessel::secure

namespace java::lang {

class StringEx {
 public:
  StringEx() = delete;

  static char16_t CharAt(const String& str, int32_t index);
  static int32_t Length(const String& str);
  // The length of the held text; a null holder raises NullPointerException.
  template <class X>
  requires std::is_same_v<X, selka::tessel::secure::XString>
  static int32_t Length(Ptr<X> str) { return HolderLength(str); }
  // Same text (both null included), or equal lengths and equal ignoring case.
  static bool EqualsIgnoreCase(const String& str, const String& anotherString);
  // UTF-8, without a byte-order mark.
  static Array<int8_t> GetBytes(const String& str);
  static Array<int8_t> GetBytes(const String& str, const String& enc);
  // `ch` is taken as one 16-bit unit.
  static int32_t IndexOf(const String& str, int32_t ch);
  static int32_t IndexOf(const String& str, int32_t ch, int32_t fromIndex);
  static int32_t LastIndexOf(const String& str, int32_t ch);
  static int32_t LastIndexOf(const String& str, int32_t ch, int32_t fromIndex);
  static bool StartsWith(const String& str, const String& prefix, int32_t toffset);
  static String ToLowerCase(const String& str);
  static String ToUpperCase(const String& str);
  // The units from `beginIndex` up to, not including, `endIndex`.
  static String SubstringJ(const String& str, int32_t beginIndex, int32_t endIndex);
  static String SubstringJ(const String& str, int32_t beginIndex);

 private:
  static int32_t HolderLength(Ptr<selka::tessel::secure::XString> str);
};

}  // namespace java::lang
