/*
 * Builds a whole archive in memory, every integer four bytes big-endian, so that tests can feed
 * readers exact bytes. The entries go into a data block first, because its size and the offsets
 * into it come before it in the output. Names, offsets, sizes and flags then follow as separate
 * tables in entry order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes resource archives for tests, in the layout that the packing tool writes.
namespace io_test {

struct ArchiveEntry {
  std::string name;
  std::vector<uint8_t> content;
  uint8_t flag = 0;
};

inline void PutInt(std::vector<uint8_t>& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline std::vector<uint8_t> WriteArchive(const std::vector<ArchiveEntry>& entries) {
  std::vector<uint8_t> data;
  std::vector<int32_t> offsets;
  for (const ArchiveEntry& entry : entries) {
    // The offset points at the entry's length prefix, not its content: after a first entry of 6
    // bytes the second starts at 4 + 6 = 10.
    offsets.push_back(static_cast<int32_t>(data.size()));
    PutInt(data, static_cast<int32_t>(entry.content.size()));
    data.insert(data.end(), entry.content.begin(), entry.content.end());
  }
  std::vector<uint8_t> out;
  PutInt(out, 0x4A415231);  // the header word; readers skip it
  PutInt(out, static_cast<int32_t>(data.size()));
  PutInt(out, static_cast<int32_t>(entries.size()));
  for (const ArchiveEntry& entry : entries) {
    PutInt(out, static_cast<int32_t>(entry.name.size()));
    out.insert(out.end(), entry.name.begin(), entry.name.end());
  }
  for (int32_t offset : offsets) PutInt(out, offset);
  for (const ArchiveEntry& entry : entries) PutInt(out, static_cast<int32_t>(entry.content.size()));
  for (const ArchiveEntry& entry : entries) out.push_back(entry.flag);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace io_test
