#pragma once

// The typed big-endian writer over another output stream.

#include <cstdint>
#include <memory>

#include "library/core/core.h"
#include "library/core/java/io/output_stream.h"

namespace java::io {

namespace detail {

// Moves bytes to a platform stream for the typed writers; it knows no byte order.
class BinaryWriter {
 public:
  explicit BinaryWriter(Ref<SystemStream> stream) : stream_(std::move(stream)) {}

  // The first `count` bytes of the scratch buffer are written by `Flush`.
  int8_t* Scratch() { return scratch_.Data(); }
  void WriteScratch(int32_t count) { stream_->Write(scratch_, 0, count); }
  void Write(const Array<int8_t>& bytes) { stream_->Write(bytes, 0, bytes.Length()); }
  void Close();

 private:
  static constexpr int32_t SCRATCH_SIZE = 8;

  Ref<SystemStream> stream_;
  Array<int8_t> scratch_{SCRATCH_SIZE};
};

}  // namespace detail

class DataOutputStream : public OutputStream {
 public:
  // The longest UTF-8 form that `WriteUTF` can count in its 2 bytes.
  static constexpr int32_t MAX_UTF_BYTES = 65535;

  explicit DataOutputStream(Ptr<OutputStream> stream);

  void WriteBoolean(bool v);
  void WriteByte(int32_t v);
  void WriteChar(int32_t v);
  void WriteShort(int32_t v);
  void WriteUnsignedShort(int32_t v);
  void WriteInt(int32_t v);
  void WriteLong(int64_t v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  // The UTF-8 bytes of `str` after their count in 2 bytes. A text whose UTF-8 form is longer than
  // MAX_UTF_BYTES raises IllegalArgumentException and writes nothing.
  void WriteUTF(const String& str);

  // Closes the stream written to.
  void Close() override;

  static void Reverse(const Array<int8_t>& data);

 private:
  void WriteBigEndian(uint64_t bits, int32_t count);

  std::unique_ptr<detail::BinaryWriter> bw_;
};

}  // namespace java::io
