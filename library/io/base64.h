#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::util {

// Standard Base64 text ("+" and "/", "=" padding, no line breaks), for the service client, the
// rankings, the shop's receipts and the sibling-application packets.
class Base64 {
 public:
  // A null array raises IllegalArgumentException.
  static String Encode(const Array<uint8_t>& bytes);
  // Encode of the UTF-8 bytes of str.
  static String Encode(const String& str);
  // The bytes that str encodes; null when str is null or not valid Base64.
  static Array<uint8_t> Decode(const String& str);
  // Decode of bytes read as UTF-8 text.
  static Array<uint8_t> Decode(const Array<uint8_t>& bytes);
};

}  // namespace selka::tessel::util
