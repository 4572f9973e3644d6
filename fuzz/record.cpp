// Record files and the cloud backup's bundles: any stored bytes must read or raise.
#include <cstddef>
#include <cstdint>
#include <span>

#include "library/core/exception.h"
#include "library/io/compressor.h"
#include "library/io/record_format.h"
#include "library/util/config.h"

// The compressor of the bundles times each phase for the debug console; a fuzzer runs it
// thousands of times a second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::LOG_COMPRESS = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace record = selka::tessel::io::record_format;
  using selka::tessel::util::Compressor;
  const std::span<const uint8_t> input(data, size);
  static const uint8_t KEY[] = {0x3C, 0xA5, 0x00, 0x7E};
  try {
    record::Decode(input, KEY);
  } catch (const Exception&) {
  }
  // A bundle: the flag byte, then a plain or a compressed body.
  if (size == 0) return 0;
  try {
    const auto body = input.subspan(1);
    if (data[0] == 1) {
      record::ParseBundle(Compressor::Expand(body));
    } else {
      record::ParseBundle(body);
    }
  } catch (const Exception&) {
  }
  return 0;
}
