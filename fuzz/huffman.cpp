// Huffman blobs come from other players and from the service: any bytes must expand or raise.
#include <cstddef>
#include <cstdint>
#include <span>

#include "library/core/exception.h"
#include "library/io/compressor.h"
#include "library/util/config.h"

// The coder times each phase for the debug console; a fuzzer runs it thousands of times a second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::LOG_COMPRESS = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::util::Compressor;
  const std::span<const uint8_t> input(data, size);
  try {
    Compressor::Expand(input);
  } catch (const Exception&) {
  }
  // Whatever the input, packing it and unpacking the blob gives it back.
  if (Compressor::Expand(Compressor::Compress(input)) !=
      std::vector<uint8_t>(input.begin(), input.end())) {
    __builtin_trap();
  }
  return 0;
}
