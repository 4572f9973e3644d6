#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::util {

// The hexadecimal MD5 digest that the service client puts into its requests.
class MD5 {
 public:
  // 32 lower-case hexadecimal digits, two a digest byte, first byte first. A null buf raises
  // IllegalArgumentException.
  static String GetValue(const Array<uint8_t>& buf);
};

}  // namespace selka::tessel::util
