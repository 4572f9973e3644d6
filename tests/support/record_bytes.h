#pragma once

// The bytes of a record for the tests of what the game saves: what a writer puts on a data
// stream, a data stream that reads them back, and whether two arrays hold the same elements.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/object.h"

namespace test_support {

// The bytes that `write` puts on the data stream it is given.
template <typename Write>
Array<int8_t> Written(Write write) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  write(New<java::io::DataOutputStream>(bytes));
  return bytes->ToByteArray();
}

// A data stream that reads `bytes`.
inline Ref<java::io::DataInputStream> Reader(const Array<int8_t>& bytes) {
  return New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes));
}

template <typename T>
bool Same(const Array<T>& a, const Array<T>& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

}  // namespace test_support
