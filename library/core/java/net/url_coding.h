#pragma once

// The percent-encoded form of request parameters and links. The encoder is stricter than the
// common form: only the space ("+") and "*", "-", "." and "_" keep a short form; every other code
// unit, letters and digits included, is written as the "%XX" escapes of its bytes. The online
// service reads parameters in exactly this form.

#include "library/core/core.h"

namespace java::net {

class URLEncoder {
 public:
  URLEncoder() = delete;

  static String Encode(const String& s);
  // Each code unit is encoded on its own, so a surrogate pair gives two replacement characters.
  static String Encode(const String& s, const String& enc);
};

class URLDecoder {
 public:
  URLDecoder() = delete;

  static String Decode(const String& s);
  // A "%" without two units after it raises IndexOutOfBoundsException; two units that are not a
  // hexadecimal byte raise NumberFormatException.
  static String Decode(const String& s, const String& enc);
};

}  // namespace java::net
