#pragma once

// The output stream base of every writer of saves and wire data, and the growable memory buffer
// that nearly all of them write into.

#include <cstdint>

#include "library/core/core.h"
#include "library/core/java/io/system_stream.h"

namespace java::io {

class WrappedSystemStream;

class OutputStream : public Object {
 public:
  OutputStream();

  static Ref<OutputStream> Wrap(Ptr<SystemStream> s);
  Ref<WrappedSystemStream> GetWrappedStream();

  virtual void Dispose() { Close(); }
  virtual void Close();
  virtual void Flush();
  // Writes the low 8 bits of `b`.
  virtual void Write(int32_t b);
  void Write(const Array<int8_t>& b) { Write(b, 0, b.Length()); }
  virtual void Write(const Array<int8_t>& b, int32_t offset, int32_t len);

  Ref<SystemStream> Wrapped;

 protected:
  explicit OutputStream(Ref<SystemStream> wrapped);
  WrappedSystemStream* WrappedAdapter() const;
};

class ByteArrayOutputStream : public OutputStream {
 public:
  ByteArrayOutputStream();
  explicit ByteArrayOutputStream(int32_t bufferSize);

  // The number of bytes written.
  int64_t Size();
  // A fresh copy of them.
  Array<int8_t> ToByteArray();
  // Them decoded as UTF-8.
  String ToString() const override;
  // Starts again with an empty buffer.
  void Reset();
  // Does nothing: the content stays readable.
  void Close() override {}

 private:
  MemoryStream& Buffer() const;
};

}  // namespace java::io
