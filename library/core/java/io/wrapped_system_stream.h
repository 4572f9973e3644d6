#pragma once

// One library stream seen as a platform byte stream: the data streams read and write their typed
// values through such adapters, and `InputStream::GetWrappedStream` hands them to code that wants
// a platform stream. Exactly one of `ist` and `ost` is set.

#include <cstdint>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/io/system_stream.h"

namespace java::io {

class WrappedSystemStream : public SystemStream {
 public:
  explicit WrappedSystemStream(Ref<InputStream> input);
  explicit WrappedSystemStream(Ref<OutputStream> output);

  int32_t Read(const Array<int8_t>& buffer, int32_t offset, int32_t count) override;
  int32_t ReadByte() override;
  void Write(const Array<int8_t>& buffer, int32_t offset, int32_t count) override;
  void WriteByte(uint8_t value) override;
  void Flush() override;
  void Close() override;

  bool CanRead() const override { return static_cast<bool>(ist); }
  bool CanWrite() const override { return static_cast<bool>(ost); }
  bool CanSeek() const override { return true; }
  int64_t Position() override;
  void SetPosition(int64_t value) override;
  int64_t Length() override;
  void SetLength(int64_t value) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  WrappedSystemStream* AsWrapped() override { return this; }

  // Remembers the count of bytes passed and marks the input stream.
  void OnMark(int32_t nb);

  Ref<InputStream> ist;
  Ref<OutputStream> ost;
  int32_t position = 0;
  int32_t markedPosition = 0;

 private:
  bool InputCanSeek() const;
};

}  // namespace java::io
