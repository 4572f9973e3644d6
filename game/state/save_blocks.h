#pragma once

// The byte blocks that the saves keep in their records (walker lists, tables, the campaign log,
// packed flag and number arrays): each is what one data stream wrote, read back through another.

#include <cstdint>

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/object.h"

namespace marrowtide::main {

// A data stream over a stored block.
inline Ref<java::io::DataInputStream> BlockReader(const Array<int8_t>& block) {
  return New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(block));
}

// A block written through a fresh data stream, `write(os)`; the stream's bytes become the block.
template <typename Write>
Array<int8_t> Block(Write write) {
  auto bytes = New<java::io::ByteArrayOutputStream>();
  auto os = New<java::io::DataOutputStream>(bytes);
  write(Ptr<java::io::DataOutputStream>(os));
  return bytes->ToByteArray();
}

}  // namespace marrowtide::main
