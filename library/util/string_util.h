#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::util {

class JarInflater;

// The library's text operations: filling the numbered placeholders of display texts, splitting
// at separators, replacing, joining, padding to a width in UTF-8 bytes, half-width to full-width
// conversion, and telling whether stored bytes are UTF-8 or Shift_JIS.
class StringUtil {
 public:
  // One element of a join: a text, a number, an object's text form, none, or a list whose
  // elements stand in its place.
  class Joinable {
   public:
    Joinable(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Joinable(String text);       // NOLINT(google-explicit-constructor)
    template <size_t N>
    Joinable(const char16_t (&literal)[N]) : Joinable(String(literal)) {}  // NOLINT
    Joinable(int32_t value);                                               // NOLINT
    Joinable(int64_t value);                                               // NOLINT
    Joinable(double value);                                                // NOLINT
    template <typename T>
    Joinable(const Ref<T>& object) : Joinable(Ptr<T>(object)) {}  // NOLINT
    template <typename T>
    Joinable(const Ptr<T>& object) {  // NOLINT
      if (object != nullptr) value_ = object->ToString();
    }
    Joinable(std::initializer_list<Joinable> items);
    Joinable(const Array<String>& items);  // NOLINT

   private:
    friend class StringUtil;
    std::variant<std::monostate, String, std::vector<Joinable>> value_;
  };

  // When on, placeholder filling collapses a doubled honorific さん that the filling itself makes
  // (a name ending in さん put before a template's さん).
  static std::atomic<bool> SanSanRemove;

  // `value` with "<0>", "<1>", … filled from the tab-separated, translated `args`; unchanged when
  // either is null or `args` is empty.
  static String Replace(const String& value, const String& args);
  // Every occurrence of `oldStr` replaced, left to right; unchanged when any argument is null or
  // `oldStr` is empty.
  static String Replace(const String& value, const String& oldStr, const String& newStr);

  // The pieces between the separators: trimmed of whitespace (units up to the space), empty
  // pieces dropped when `excludeZeroLength`, backslash escapes honoured when `escape`. n
  // separators give n + 1 pieces before dropping; null or empty text gives no pieces.
  static Array<String> Split(const String& text, const String& sep, bool trim,
                             bool excludeZeroLength, bool escape);
  static Array<String> Split(const String& value, const String& sep, bool zeroSkip = false) {
    return Split(value, sep, true, zeroSkip, false);
  }
  // The non-empty pieces parsed as decimal integers; a piece that is no number raises
  // NumberFormatException.
  static Array<int32_t> SplitIntegers(const String& src, const String& sep);

  // The lines of an archive entry, or none when the archive has no such entry: the bytes read as
  // UTF-8 (a byte-order mark skipped) and split at line feeds without trimming, so a carriage
  // return stays at the end of its line. The entry's stream is closed also on failure. These
  // live beside the archive reader (library/io/string_util_archive.cpp).
  static Array<String> LoadStringArray(Ptr<JarInflater> jar, const String& fileName,
                                       bool zeroSkip = false);
  // The lines of the rest of `stream`; the caller closes it.
  static Array<String> LoadStringArray(Ptr<java::io::InputStream> stream, bool zeroSkip = false);
  // Resolves "\t", "\n" and "\\"; a backslash before any other unit is dropped with it.
  static String Escape(const String& text);

  // The elements' texts joined with `sep`, lists flattened depth first. No separator precedes the
  // first text, so leading empty texts leave none behind.
  static String Join(const String& sep, std::initializer_list<Joinable> args);
  static void Join(std::u16string& sb, const String& sep, std::initializer_list<Joinable> args);

  // `value` padded with `padding` to at least `len` UTF-8 bytes: after it when `left`, before it
  // otherwise. A longer value is never cut.
  static String FormatString(const String& value, int32_t len, char16_t padding = u' ',
                             bool left = false);
  static String FormatString(int64_t value, int32_t len, char16_t padding = u' ',
                             bool left = false);
  static String Format(int64_t value, int32_t len, char16_t padding = u' ', bool left = false) {
    return FormatString(value, len, padding, left);
  }
  // Every unit from "!" to "~" replaced by its full-width form.
  static String ToWideString(const String& text);

  // "UTF-8" for well-formed UTF-8 text, "Shift_JIS" for anything else.
  static String GetCode(const Array<int8_t>& bytes);
  // The bytes decoded in the encoding that GetCode names, falling back to UTF-8 when that fails.
  static String GetString(const Array<int8_t>& bytes);

  // The number of UTF-8 bytes of `value`.
  static int32_t Utf8Length(std::u16string_view value);

 private:
  static void AppendJoin(std::u16string& sb, const String& sep, const Joinable& item);
};

// Fixed-point texts of floating-point numbers.
class Extensions {
 public:
  static float GetDecimals(float v);
  static double GetDecimals(double v);
  // The whole part space-padded to `figures` bytes, then "." and `decimals` truncated digits.
  static String ToString(double v, int32_t figures, int32_t decimals);
  static String ToString(float v, int32_t figures, int32_t decimals) {
    return ToString(static_cast<double>(v), figures, decimals);
  }
};

}  // namespace selka::tessel::util
