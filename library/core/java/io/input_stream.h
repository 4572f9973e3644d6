#pragma once

// The input stream base of every reader of saves, archives, sprite sheets and wire data.
//
// A stream either wraps a platform byte stream (`Wrapped`) or is a subclass that implements
// `Read()` itself. It also carries a stack of data versions for the versioned readers: a reader of
// a newer format pushes the version it found and pops it when done.

#include <cstdint>
#include <vector>

#include "library/core/core.h"
#include "library/core/java/io/system_stream.h"

namespace java::io {

class MemoryStream;
class WrappedSystemStream;

class InputStream : public Object {
 public:
  InputStream();

  // A new stream over the platform stream `s`.
  static Ref<InputStream> Wrap(Ptr<SystemStream> s);
  // A new adapter that shows this stream as a platform stream.
  Ref<WrappedSystemStream> GetWrappedStream();

  int32_t Version() const { return version_; }
  void SetVersion(int32_t version) { version_ = version; }
  void PushVersion(int32_t version);
  // Back to the version below the top, 0 when none is left; nothing on an empty stack.
  void PopVersion();

  virtual void Dispose() { Close(); }
  virtual int32_t Available();
  virtual void Close();
  virtual void Mark(int32_t readlimit);
  virtual bool MarkSupported();
  // One byte 0 to 255, or −1 at the end.
  virtual int32_t Read();
  int32_t Read(const Array<int8_t>& buf) { return Read(buf, 0, buf.Length()); }
  // Up to `len` bytes into `b` from `off`: the count, or −1 when nothing came.
  virtual int32_t Read(const Array<int8_t>& b, int32_t off, int32_t len);
  virtual void Reset();
  virtual int64_t Skip(int64_t cnt);

  // The in-memory stream that every read of this stream comes straight from, or null. A typed
  // reader over this stream takes its bytes there, without the calls between.
  virtual MemoryStream* DirectSource() { return nullptr; }

  bool CanSeek();
  int64_t Position();
  void SetPosition(int64_t value);

  Ref<SystemStream> Wrapped;
  Ref<SystemStream> BaseStream;

 protected:
  explicit InputStream(Ref<SystemStream> wrapped);
  // The adapter that `Wrapped` is, or null.
  WrappedSystemStream* WrappedAdapter() const;

 private:
  int64_t mark_ = 0;
  std::vector<int32_t> versionStack_;
  int32_t version_ = 0;
};

// Reads a byte array in place.
class ByteArrayInputStream : public InputStream {
 public:
  explicit ByteArrayInputStream(const Array<int8_t>& data);
  ByteArrayInputStream(const Array<int8_t>& data, int32_t off, int32_t len);

  // The bytes left.
  int32_t Available() override;
  MemoryStream* DirectSource() override;
};

}  // namespace java::io
