#pragma once

#include <cstdint>
#include <vector>

#include "library/core/array.h"
#include "library/core/java/io/output_stream.h"

namespace selka::tessel::io {

// A memory output stream that grows by chunks of BUFFER_SIZE bytes instead of copying what it
// holds, for large dumps that are built once and then sent in slices.
class ByteListOutputStream : public java::io::OutputStream {
 public:
  static constexpr int BUFFER_SIZE = 256;

  // One chunk, or ceil(size / BUFFER_SIZE) chunks and at least one.
  ByteListOutputStream();
  explicit ByteListOutputStream(int size);

  const char* TypeName() const override { return "ByteListOutputStream"; }

  // Drops every chunk; the stream is not written again.
  void Close() override;
  void Flush() override;
  // Appends the low byte of b.
  void Write(int32_t b) override;
  void Write(const Array<uint8_t>& b) { Write(b, 0, b.Length()); }
  // Appends len bytes of b from off; len below 1 appends nothing.
  void Write(const Array<uint8_t>& b, int off, int len);
  // The signed-byte forms of the stream interface.
  void Write(const Array<int8_t>& b) { OutputStream::Write(b); }
  void Write(const Array<int8_t>& b, int32_t off, int32_t len) override;

  int Size() const { return count_; }
  Array<uint8_t> ToByteArray() const;
  Array<uint8_t> ToByteArray(int index, int length) const;
  // Copies length bytes from stream position index into the start of dst (a new array when dst
  // is null). The copy reads the chunks, not the count: positions never written read as 0, and a
  // range past the last chunk leaves the rest of dst as it was.
  Array<uint8_t> ToByteArray(int index, int length, Array<uint8_t> dst) const;
  // Keeps the first chunk only and starts again at position 0.
  void Reset();

 private:
  void EnsureWritable();
  void Append(const uint8_t* bytes, int len);
  void _expand();

  std::vector<Array<uint8_t>> list_;
  int count_ = 0;
  int clst_ = 0;
  int cidx_ = 0;
  bool closed_ = false;
};

}  // namespace selka::tessel::io
