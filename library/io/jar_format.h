#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The resource archive format, read from any source of bytes. All integers are signed 32-bit
// big-endian:
//
//   header word (not interpreted) | data size | entry count
//   entry count x { name length n, n bytes of UTF-8 name }
//   entry count x offset | entry count x recorded size | entry count x flag byte
//   data block of data size bytes; an entry in it is a 4-byte unsigned length L, then L bytes
//
// Nothing is allocated by a count or a length before the bytes behind it have arrived, so a
// damaged or hostile archive costs no more memory than its own size.
namespace selka::tessel::util::jar_format {

struct Entry {
  std::string name;  // as stored, the byte-order mark of a UTF-8 name dropped
  int32_t offset = 0;
  int32_t size = 0;
  uint8_t flag = 0;
};

struct Archive {
  std::vector<Entry> entries;
  std::vector<uint8_t> data;
};

// Delivers up to `length` bytes into `buffer` and returns how many; 0 at the end of the source.
using Source = std::function<size_t(uint8_t* buffer, size_t length)>;

// Reads an archive. A negative entry count raises Exception "Jarファイルが破損しています", a source
// that ends early EOFException "request[n] read[m]", a negative name length
// IllegalArgumentException.
Archive Read(const Source& source);
Archive Read(std::span<const uint8_t> bytes);

// The content of the entry at `offset` of the data block; an entry that points outside the
// block raises IndexOutOfBoundsException.
std::span<const uint8_t> Content(std::span<const uint8_t> data, int32_t offset);

}  // namespace selka::tessel::util::jar_format
