// Packets from the sibling applications: any received text must unpack or raise.
#include <cstddef>
#include <cstdint>

#include "library/core/exception.h"
#include "library/io/base64.h"
#include "library/io/intent_util.h"
#include "library/util/config.h"

// The packets' compressor times each phase for the debug console; a fuzzer runs it thousands of
// times a second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::LOG_COMPRESS = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::util::Base64;
  using selka::tessel::util::IntentUtil;
  Array<uint8_t> bytes(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) bytes[static_cast<int32_t>(i)] = data[i];
  // As text, which is rarely Base64, and as the bytes behind a valid Base64 text.
  try {
    IntentUtil::UnpackReceivedData(
        String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const Exception&) {
  }
  try {
    IntentUtil::UnpackReceivedData(Base64::Encode(bytes));
  } catch (const Exception&) {
  }
  return 0;
}
