#pragma once

// The platform byte stream under the library's streams: read and write buffers or single bytes,
// flush, close, and a position where the stream can seek. The library's own streams
// (`InputStream`, `OutputStream` and their subclasses) either wrap one of these or implement the
// reads and writes themselves; `WrappedSystemStream` shows a library stream as one of these.
//
// `MemoryStream` is the in-memory kind: a read-only window of a caller's byte array (not copied,
// not growable), or a growable buffer that hands out copies of what was written.

#include <cstdint>
#include <vector>

#include "library/core/core.h"

namespace java::io {

enum class SeekOrigin { Begin, Current, End };

class WrappedSystemStream;

class SystemStream : public Object {
 public:
  // Reads up to `count` bytes into `buffer` from `offset`; returns the count, 0 at the end.
  virtual int32_t Read(const Array<int8_t>& buffer, int32_t offset, int32_t count) = 0;
  // One byte 0 to 255, or −1 at the end.
  virtual int32_t ReadByte() = 0;
  virtual void Write(const Array<int8_t>& buffer, int32_t offset, int32_t count) = 0;
  virtual void WriteByte(uint8_t value) = 0;
  virtual void Flush() {}
  virtual void Close() {}

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;
  virtual int64_t Position() = 0;
  virtual void SetPosition(int64_t value) = 0;
  virtual int64_t Length() = 0;
  virtual void SetLength(int64_t value) = 0;
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;

  // This stream as the adapter of a library stream, or null. The library's streams ask at every
  // read and write whether they wrap an adapter; a checked cast would search the classes each time.
  virtual WrappedSystemStream* AsWrapped() { return nullptr; }
};

// Raises NullPointerException for a null buffer and IndexOutOfBoundsException when `offset` and
// `count` do not describe a range of it.
void CheckRange(const Array<int8_t>& buffer, int32_t offset, int32_t count);

class MemoryStream : public SystemStream {
 public:
  // A growable buffer, empty, with room for `capacity` bytes.
  explicit MemoryStream(int32_t capacity = 0);
  // A read-only window of `count` bytes of `data` from `offset`; positions count from `offset`.
  MemoryStream(const Array<int8_t>& data, int32_t offset, int32_t count);

  int32_t Read(const Array<int8_t>& buffer, int32_t offset, int32_t count) override;
  int32_t ReadByte() override;
  void Write(const Array<int8_t>& buffer, int32_t offset, int32_t count) override;
  void WriteByte(uint8_t value) override;
  void Close() override { closed_ = true; }

  bool CanRead() const override { return !closed_; }
  bool CanWrite() const override { return !closed_ && growable_; }
  bool CanSeek() const override { return !closed_; }
  int64_t Position() override;
  void SetPosition(int64_t value) override;
  int64_t Length() override;
  void SetLength(int64_t value) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;

  // A copy of the whole content (of a closed stream too).
  Array<int8_t> ToArray() const;
  // Takes up to `count` bytes where they lie, as `Read` would copy them: points `at` to them and
  // returns how many there were, 0 at the end. They stay valid until the stream is written.
  int32_t Take(int32_t count, const int8_t*& at);

 private:
  void CheckOpen() const;
  const int8_t* Bytes() const;

  bool growable_;
  bool closed_ = false;
  Array<int8_t> window_;  // the caller's array, for a window
  int32_t origin_ = 0;
  int32_t end_ = 0;             // for a window: origin_ + count
  std::vector<int8_t> buffer_;  // for a growable buffer
  int64_t position_ = 0;        // counted from origin_
};

}  // namespace java::io
