#pragma once

// Signed bytes written as numbers, for the tests of the Java-style texts and streams: values from
// -128 to 255, each kept as the byte it wraps to.

#include <cstdint>
#include <initializer_list>

#include "library/core/array.h"

namespace core_test {

inline Array<int8_t> Bytes(std::initializer_list<int> values) {
  Array<int8_t> bytes(static_cast<int32_t>(values.size()));
  int32_t i = 0;
  for (int v : values) bytes[i++] = static_cast<int8_t>(v);
  return bytes;
}

}  // namespace core_test
