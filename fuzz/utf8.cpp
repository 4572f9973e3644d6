// Texts arrive as UTF-8 from files, the service and the host. Decoding any bytes must give a
// String without crashing, and writing that String out and reading it back must give it again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/core/string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  if (text.Length() > static_cast<int64_t>(size)) __builtin_trap();
  const std::string written = text.ToUtf8();
  if (String::FromUtf8(written) != text) __builtin_trap();
  if (String::FromUtf8(written).ToUtf8() != written) __builtin_trap();
  return 0;
}
