/*
 * Collects named byte blocks and lays them out as a single archive in memory. Add stores names in
 * lower case and Has compares in that same form, which is how duplicates are caught. Write builds
 * the data block first, because the offsets and total size that precede it depend on it.
 */
#include "tools/pack/archive_writer.h"

#include <limits>
#include <stdexcept>

namespace marrowtide::pack {

namespace {

// Every length of the format is a signed 32-bit word.
int32_t Length(size_t size) {
  // Checked before the cast, which would otherwise turn a large size into a negative or wrapped
  // number.
  if (size > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("archive larger than 2 GiB");
  return static_cast<int32_t>(size);
}

}  // namespace

void PutInt(std::vector<uint8_t>& out, int32_t value) {
  // Shifting the unsigned form gives the same bytes for negative values too; 258 is written as 0,
  // 0, 1, 2.
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

std::string LowerCase(const std::string& name) {
  std::string lower = name;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void ArchiveWriter::Add(const std::string& name, std::vector<uint8_t> content) {
  if (Has(name)) throw std::invalid_argument("two entries named \"" + LowerCase(name) + "\"");
  entries_.push_back({LowerCase(name), std::move(content)});
}

bool ArchiveWriter::Has(const std::string& name) const {
  const std::string lower = LowerCase(name);
  for (const Entry& entry : entries_)
    if (entry.name == lower) return true;
  return false;
}

std::vector<uint8_t> ArchiveWriter::Write() const {
  std::vector<uint8_t> data;
  std::vector<int32_t> offsets;
  for (const Entry& entry : entries_) {
    // Offsets count from the start of the data block and point at the entry's length word.
    // Contents of 3 and 5 bytes get offsets 0 and 7, and a data size of 16.
    offsets.push_back(Length(data.size()));
    PutInt(data, Length(entry.content.size()));
    data.insert(data.end(), entry.content.begin(), entry.content.end());
  }
  std::vector<uint8_t> out;
  PutInt(out, HEADER_WORD);
  PutInt(out, Length(data.size()));
  PutInt(out, Length(entries_.size()));
  for (const Entry& entry : entries_) {
    PutInt(out, Length(entry.name.size()));
    out.insert(out.end(), entry.name.begin(), entry.name.end());
  }
  for (int32_t offset : offsets) PutInt(out, offset);
  // The size table is what the reader reports as an entry's size: the content alone.
  for (const Entry& entry : entries_) PutInt(out, Length(entry.content.size()));
  // No entry is compressed: the game has no decompressor.
  out.insert(out.end(), entries_.size(), uint8_t{0});
  out.insert(out.end(), data.begin(), data.end());
  // Called only for its exception: the tables can push the whole archive over the limit although
  // each part fits.
  Length(out.size());
  return out;
}

}  // namespace marrowtide::pack
