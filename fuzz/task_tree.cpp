// The saved form of a task tree on arbitrary bytes: every input ends in the reader's own error or
// in a tree that saves to bytes which read back to the same bytes.

#include <cstddef>
#include <cstdint>

#include "library/app/task.h"
#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using selka::tessel::task::TaskController;

namespace {

Array<int8_t> Saved(Ptr<TaskController> controller) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  controller->Serialize(out);
  return out->ToByteArray();
}

Ref<TaskController> Restored(const Array<int8_t>& data) {
  Ref<TaskController> controller = New<TaskController>(nullptr);
  controller->Deserialize(New<java::io::ByteArrayInputStream>(data));
  return controller;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Array<int8_t> data(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  try {
    const Array<int8_t> once = Saved(Restored(data));
    const Array<int8_t> twice = Saved(Restored(once));
    if (once.Length() != twice.Length()) __builtin_trap();
    for (int32_t i = 0; i < once.Length(); ++i) {
      if (once[i] != twice[i]) __builtin_trap();
    }
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
