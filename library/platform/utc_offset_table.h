/*
 * Declares a table pairing identifiers with offsets, returned by reference, not copied.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace java::native {

struct UtcOffsetEntry {
  const char16_t* id;
  int32_t offset;
};
const std::vector<UtcOffsetEntry>& UtcOffsetEntries();

}  // namespace java::native
