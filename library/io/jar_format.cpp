#include "library/io/jar_format.h"

#include <algorithm>
#include <cstring>

#include "library/core/exception.h"

namespace selka::tessel::util::jar_format {

namespace {

// Reads are taken in pieces of at most this size, so that a length read from the archive never
// reserves more than the bytes that really follow.
constexpr size_t PIECE = 64 * 1024;
constexpr uint8_t BOM[] = {0xEF, 0xBB, 0xBF};

class Reader {
 public:
  explicit Reader(const Source& source) : source_(source) {}

  void Exactly(std::vector<uint8_t>& out, size_t count) {
    out.clear();
    size_t got = 0;
    while (got < count) {
      const size_t want = std::min(PIECE, count - got);
      out.resize(got + want);
      const size_t n = source_(out.data() + got, want);
      if (n == 0) {
        throw EOFException(u"request[" + String::FromInt(static_cast<int64_t>(count)) + u"] read[" +
                           String::FromInt(static_cast<int64_t>(got)) + u"]");
      }
      got += n;
    }
    out.resize(got);
  }

  int32_t Int() {
    Exactly(scratch_, 4);
    return static_cast<int32_t>(static_cast<uint32_t>(scratch_[0]) << 24 |
                                static_cast<uint32_t>(scratch_[1]) << 16 |
                                static_cast<uint32_t>(scratch_[2]) << 8 | scratch_[3]);
  }

 private:
  const Source& source_;
  std::vector<uint8_t> scratch_;
};

std::string DecodeName(const std::vector<uint8_t>& bytes) {
  size_t skip = 0;
  if (bytes.size() > 2 && std::equal(BOM, BOM + 3, bytes.begin())) skip = 3;
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

}  // namespace

Archive Read(const Source& source) {
  Reader in(source);
  Archive archive;
  in.Int();  // the header word carries nothing for the reader
  const int32_t dataSize = in.Int();
  const int32_t count = in.Int();
  if (count < 0) {
    throw Exception(u"Jarファイルが破損しています");
  }
  if (dataSize < 0) {
    throw IllegalArgumentException(u"JarInflater: negative data size");
  }
  std::vector<uint8_t> bytes;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t length = in.Int();
    if (length < 0) {
      throw IllegalArgumentException(u"JarInflater: negative name length");
    }
    in.Exactly(bytes, static_cast<size_t>(length));
    archive.entries.push_back(Entry{DecodeName(bytes), 0, 0, 0});
  }
  for (Entry& entry : archive.entries) entry.offset = in.Int();
  for (Entry& entry : archive.entries) entry.size = in.Int();
  in.Exactly(bytes, static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) archive.entries[static_cast<size_t>(i)].flag = bytes[i];
  in.Exactly(archive.data, static_cast<size_t>(dataSize));
  return archive;
}

Archive Read(std::span<const uint8_t> bytes) {
  size_t at = 0;
  const Source source = [&](uint8_t* buffer, size_t length) {
    const size_t n = std::min(length, bytes.size() - at);
    // An empty source has no data pointer, which memcpy may not be given even for no bytes.
    if (n > 0) std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return n;
  };
  return Read(source);
}

std::span<const uint8_t> Content(std::span<const uint8_t> data, int32_t entryOffset) {
  const int64_t size = static_cast<int64_t>(data.size());
  const int64_t offset = entryOffset;
  if (offset < 0 || size - offset < 4) {
    throw IndexOutOfBoundsException(u"JarInflater: an entry lies outside the archive");
  }
  const uint8_t* at = data.data() + offset;
  const int64_t length =
      static_cast<int64_t>(static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
                           static_cast<uint32_t>(at[2]) << 8 | at[3]);
  if (length > size - offset - 4) {
    throw IndexOutOfBoundsException(u"JarInflater: an entry lies outside the archive");
  }
  return {at + 4, static_cast<size_t>(length)};
}

}  // namespace selka::tessel::util::jar_format
