/*
 * Turns integers and floats into big-endian bytes and back. The writers share one loop that sends
 * the highest byte first; the readers collect all bytes of a value through ReadExactly before
 * assembling it, so a short stream raises an exception and never yields a partial value. Floats
 * travel as their raw bits, which keeps even the sign of -0.0.
 */
#include "library/core/types/byte_order.h"

#include <bit>
#include <cstring>
#include <string>

#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/io/system_stream.h"

namespace selka::tessel::type::byte_order {

namespace {

// Bounds the local buffer in ReadBigEndian; a wider value type would need it raised.
constexpr int MAX_WIDTH = 8;

void WriteBigEndian(Ptr<java::io::OutputStream> os, uint64_t value, int width) {
  // For 0x1234 with a width of 2, shift 8 writes 0x12 and shift 0 writes 0x34.
  for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
    os->Write(static_cast<int32_t>((value >> shift) & 0xFF));
  }
}

uint64_t ReadBigEndian(Ptr<java::io::InputStream> stream, int width) {
  uint8_t bytes[MAX_WIDTH];
  ReadExactly(stream, bytes, width);
  uint64_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

void ReadExactly(Ptr<java::io::InputStream> stream, uint8_t* buf, int count) {
  int got = 0;
  if (count > 0) {
    if (java::io::MemoryStream* direct = stream->DirectSource()) {
      // The bytes that single reads would bring, one after another, taken at once.
      const int8_t* at = nullptr;
      // The direct source may hold fewer bytes than asked; the loop below goes on from `got` and
      // fetches the rest singly.
      got = direct->Take(count, at);
      if (got > 0) std::memcpy(buf, at, static_cast<size_t>(got));
    }
  }
  while (got < count) {
    const int32_t c = stream->Read();
    // Bytes read before the end stay consumed and remain in `buf`.
    if (c < 0) {
      throw EOFException(String::FromUtf8("request[" + std::to_string(count) + "] read[" +
                                          std::to_string(got) + "]"));
    }
    buf[got++] = static_cast<uint8_t>(c);
  }
}

// Sign extension to 64 bits does no harm, as only the low byte is written: -1 gives 0xFF.
void WriteInt8(Ptr<java::io::OutputStream> os, int32_t value) { WriteBigEndian(os, value, 1); }
void WriteInt16(Ptr<java::io::OutputStream> os, int32_t value) { WriteBigEndian(os, value, 2); }
void WriteInt32(Ptr<java::io::OutputStream> os, int32_t value) {
  WriteBigEndian(os, static_cast<uint32_t>(value), 4);
}
void WriteInt64(Ptr<java::io::OutputStream> os, int64_t value) {
  WriteBigEndian(os, static_cast<uint64_t>(value), 8);
}
void WriteFloat32(Ptr<java::io::OutputStream> os, float value) {
  WriteBigEndian(os, std::bit_cast<uint32_t>(value), 4);
}
void WriteFloat64(Ptr<java::io::OutputStream> os, double value) {
  WriteBigEndian(os, std::bit_cast<uint64_t>(value), 8);
}

// The narrowing cast brings the sign back: 0xFF becomes -1.
int8_t ReadInt8(Ptr<java::io::InputStream> s) { return static_cast<int8_t>(ReadBigEndian(s, 1)); }
int16_t ReadInt16(Ptr<java::io::InputStream> s) {
  return static_cast<int16_t>(ReadBigEndian(s, 2));
}
int32_t ReadInt32(Ptr<java::io::InputStream> s) {
  return static_cast<int32_t>(ReadBigEndian(s, 4));
}
int64_t ReadInt64(Ptr<java::io::InputStream> s) {
  return static_cast<int64_t>(ReadBigEndian(s, 8));
}
float ReadFloat32(Ptr<java::io::InputStream> s) {
  return std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(s, 4)));
}
double ReadFloat64(Ptr<java::io::InputStream> s) {
  return std::bit_cast<double>(ReadBigEndian(s, 8));
}

}  // namespace selka::tessel::type::byte_order
