#pragma once

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::native::util {

// The list codec of the phone plug-in: a list of texts travels as one text, each item in double
// quotes with a backslash before every comma, ampersand, at sign and backslash, the items
// separated by ","; a null item is written as nothing. Nested lists add "&" and "@" as further
// separators (the writers put "," outermost, the readers cut at it last, so nested lists do not
// come back in their shape; only the single level is in use).
class StringUtil {
 public:
  StringUtil() = delete;

  // The four characters that an encoded item never holds bare.
  static const String ESCAPES;

  static String Escape(const String& str);
  // One encoded item back; the empty text gives null. `str` must not be null.
  static String Unescape(const String& str);
  // `src` cut at every `sep` that no backslash escapes; the pieces keep their quotes.
  static Array<String> Split(const String& src, char16_t sep);

  static String GetString(const Array<String>& ary);
  static String GetString(const Array<Array<String>>& ary);
  static String GetString(const Array<Array<Array<String>>>& ary);
  static Array<String> GetStrArray(const String& src);
  static Array<Array<String>> GetStrArray2(const String& src);
  static Array<Array<Array<String>>> GetStrArray3(const String& src);
};

}  // namespace selka::tessel::native::util
