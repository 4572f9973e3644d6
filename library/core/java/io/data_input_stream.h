#pragma once

// The typed big-endian reader over another input stream, used directly by the sprite-sheet reader
// (everything else reads through the typed stream helpers). A read that finds the data ending
// before its bytes are complete raises EOFException and consumes what was there.

#include <cstdint>
#include <memory>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"

namespace java::io {

namespace detail {

// Moves bytes from a platform stream for the typed readers; it knows no byte order.
class BinaryReader {
 public:
  explicit BinaryReader(Ref<SystemStream> stream) : stream_(std::move(stream)) {}

  // Fills `count` bytes of the scratch buffer, or raises EOFException.
  const int8_t* ReadExactly(int32_t count);
  // `count` bytes, or raises EOFException.
  Array<int8_t> ReadBytes(int32_t count);
  void Close();

 private:
  static constexpr int32_t SCRATCH_SIZE = 8;

  Ref<SystemStream> stream_;
  Array<int8_t> scratch_{SCRATCH_SIZE};
};

}  // namespace detail

class DataInputStream : public InputStream {
 public:
  explicit DataInputStream(Ptr<InputStream> stream);

  bool ReadBoolean();
  int8_t ReadByte();
  int32_t ReadUnsignedByte();
  char16_t ReadChar();
  int16_t ReadShort();
  int32_t ReadUnsignedShort();
  int32_t ReadInt();
  int32_t ReadIntLE();
  int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  // A 2-byte big-endian length, then that many bytes of UTF-8.
  String ReadUTF();
  int32_t SkipBytes(int32_t n) { return static_cast<int32_t>(Skip(n)); }
  // Reads exactly the bytes asked for, or raises EOFException.
  void ReadFully(const Array<int8_t>& b) { ReadFully(b, 0, b.Length()); }
  void ReadFully(const Array<int8_t>& b, int32_t off, int32_t len);

  // Closes the stream read from.
  void Close() override;
  // The in-memory stream under the stream read from, when that one has one.
  MemoryStream* DirectSource() override { return direct_.Get(); }

  // Reverses a byte array in place.
  static void Reverse(const Array<int8_t>& data);

 private:
  const uint8_t* ReadBytes(int32_t count);

  std::unique_ptr<detail::BinaryReader> br_;
  // The bytes of a stream over a byte array, read in place.
  Ref<MemoryStream> direct_;
};

}  // namespace java::io
