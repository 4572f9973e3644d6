// The holder property records, the versioned streams and marks, and the enum-indexed arrays on
// arbitrary bytes: every input must end in the reader's own error, never a crash, a hang or an
// allocation beyond the input's size.

#include <cstddef>
#include <cstdint>

#include "library/core/collections/enum_array.h"
#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/secure_property.h"
#include "library/io/stream_util.h"
#include "library/io/version_code.h"
#include "library/io/x_property.h"

using selka::common::ver::VersionCode;
using selka::tessel::secure::XInt;
using selka::tessel::secure::XProperty;
using selka::tessel::secure::XString;
using selka::tessel::util::EnumEntry;
using selka::tessel::util::EnumInts;
using selka::tessel::util::EnumStrs;
using selka::tessel::util::SecureProperty;
using selka::tessel::util::StreamUtil;

namespace {

enum class Slot { A = 0, B = 1, C = 2 };

// Every call wraps the data in a new stream, so a reader that stops halfway does not move the
// starting point of the next one. Only an Exception is swallowed; a crash or anything else thrown
// still reaches the fuzzer.
template <class F>
void Attempt(const Array<int8_t>& data, F read) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  try {
    read(Ptr<java::io::InputStream>(in));
  } catch (const Exception&) {
  }
}

}  // namespace

// The specialisation sits outside the unnamed namespace because C++ allows it only in a namespace
// that encloses the template, and it must come before the first use with Slot.
template <>
struct selka::tessel::util::EnumValues<Slot> {
  static constexpr EnumEntry<Slot> entries[] = {{Slot::A, u"A"}, {Slot::B, u"B"}, {Slot::C, u"C"}};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Array<int8_t> data(static_cast<int32_t>(size));
  // The cast keeps the bit pattern: 0xFF becomes -1.
  for (size_t i = 0; i < size; ++i) data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  Attempt(data, [](auto in) { New<SecureProperty>()->Load(in); });
  Attempt(data, [](auto in) { New<XProperty>()->Load(in); });
  Attempt(data, [](auto in) { New<XProperty>()->Load_iOS_OLD(in); });
  Attempt(data, [](auto in) { New<EnumInts<Slot>>()->Deserialize(in); });
  Attempt(data, [](auto in) { New<EnumStrs<Slot>>()->Deserialize(in); });
  Attempt(data, [](auto in) { StreamUtil::ReadEnum<Slot>(in); });
  Attempt(data, [](auto in) { StreamUtil::ReadArray<XInt>(in, 4); });
  Attempt(data, [](auto in) { StreamUtil::ReadArray<Ref<XString>>(in, 4); });
  // The vector is read from where the version ended, and not at all if the version raises.
  Attempt(data, [](auto in) {
    StreamUtil::ReadVersion(in)->Dispose();
    StreamUtil::ReadVector3D(in);
  });
  // Attempt does not fit here, as the stream comes from OpenRead; that call stands inside the try
  // so that an Exception from it is caught too.
  try {
    Ref<VersionCode> code = New<VersionCode>(3);
    Ref<java::io::ByteArrayInputStream> in = code->OpenRead(data);
    New<XProperty>()->Load(in);
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
