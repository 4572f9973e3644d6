/*
 * Moves single ints and texts between streams and the saved form of the enumeration arrays. Texts
 * use the int routines for their length prefix, so reads must follow the order of the writes.
 */
#include "library/core/collections/enum_array.h"

#include <string>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/types/byte_order.h"

namespace selka::tessel::util::enum_detail {

namespace {
// Bytes of a text are collected in steps of this size, so that a damaged length costs no more
// memory than the bytes that actually arrive.
constexpr int32_t TEXT_CHUNK = 1024;
}  // namespace

void WriteInt(Ptr<java::io::OutputStream> os, int32_t value) {
  type::byte_order::WriteInt32(os, value);
}

int32_t ReadInt(Ptr<java::io::InputStream> stream) { return type::byte_order::ReadInt32(stream); }

void WriteText(Ptr<java::io::OutputStream> os, const String& text) {
  // Null gets -1 to stay distinct from an empty text, which writes 0 and no bytes.
  if (text.IsNull()) {
    WriteInt(os, -1);
    return;
  }
  const std::string utf8 = text.ToUtf8();
  // The prefix counts bytes, not characters: "é" gives 2.
  WriteInt(os, static_cast<int32_t>(utf8.size()));
  Array<int8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), bytes.Data());
  os->Write(bytes, 0, bytes.Length());
}

String ReadText(Ptr<java::io::InputStream> stream) {
  const int32_t length = ReadInt(stream);
  if (length == -1) return nullptr;
  if (length < 0) {
    throw IllegalArgumentException(
        String::FromUtf8("negative text length " + std::to_string(length)));
  }
  std::string utf8;
  uint8_t chunk[TEXT_CHUNK];
  for (int32_t left = length; left > 0;) {
    // A length of 2500 is read as 1024, 1024 and 452 bytes.
    const int32_t n = std::min(left, TEXT_CHUNK);
    type::byte_order::ReadExactly(stream, chunk, n);
    utf8.append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(n));
    left -= n;
  }
  // Decoded only once complete, since a chunk may end inside a multi-byte character.
  return String::FromUtf8(utf8);
}

}  // namespace selka::tessel::util::enum_detail
