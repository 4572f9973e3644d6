#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowtide::pack {

// Writes a resource archive in the layout that the game's archive reader takes: a header word,
// the data size, the entry count, the names, the offsets, the sizes, a flag byte each and the
// data block, all integers 32-bit big-endian. Each entry sits in the data block behind its own
// length. Entries keep the order they were added in, so the same content gives the same bytes.
class ArchiveWriter {
 public:
  // The first word of every archive; the reader skips it.
  static constexpr int32_t HEADER_WORD = 0x4D545131;

  // Adds an entry. Names are stored in lower case, as the reader matches them without regard to
  // case; a second entry of the same name raises std::invalid_argument, since the reader would
  // silently keep only the later one.
  void Add(const std::string& name, std::vector<uint8_t> content);
  bool Has(const std::string& name) const;
  std::vector<uint8_t> Write() const;

 private:
  struct Entry {
    std::string name;
    std::vector<uint8_t> content;
  };
  std::vector<Entry> entries_;
};

// Appends a 32-bit big-endian integer.
void PutInt(std::vector<uint8_t>& out, int32_t value);

// The name in ASCII lower case; other bytes of UTF-8 stay as they are.
std::string LowerCase(const std::string& name);

}  // namespace marrowtide::pack
