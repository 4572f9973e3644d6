// Resource archives are read from records that may be damaged: any bytes must read or raise.
#include <cstddef>
#include <cstdint>
#include <span>

#include "library/core/exception.h"
#include "library/io/jar_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace jar = selka::tessel::util::jar_format;
  try {
    const jar::Archive archive = jar::Read(std::span<const uint8_t>(data, size));
    for (const jar::Entry& entry : archive.entries) {
      try {
        jar::Content(archive.data, entry.offset);
      } catch (const Exception&) {
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
