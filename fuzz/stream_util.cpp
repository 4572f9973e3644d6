// The typed stream readers and the property records on arbitrary bytes: every input must end in
// the reader's own error, never a crash, a hang or an allocation beyond the input's size.

#include <cstddef>
#include <cstdint>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"

using selka::tessel::util::Property;
using selka::tessel::util::StreamUtil;

namespace {

template <class F>
void Attempt(const Array<int8_t>& data, F read) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  try {
    read(Ptr<java::io::InputStream>(in));
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Array<int8_t> data(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  Attempt(data, [](auto in) { New<Property>()->Load(in); });
  Attempt(data, [](auto in) { New<Property>()->Load_iOS_OLD(in); });
  Attempt(data, [](auto in) { StreamUtil::ReadArray<Array<String>>(in, 4); });
  Attempt(data, [](auto in) { StreamUtil::ReadArray<Array<int64_t>>(in, 8); });
  Attempt(data, [](auto in) { StreamUtil::ReadArray<int16_t>(in, 2); });
  Attempt(data, [](auto in) { StreamUtil::ReadString(in); });
  Attempt(data, [](auto in) { StreamUtil::Read(in, true); });
  Collect();
  return 0;
}
