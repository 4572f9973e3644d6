/*
 * Gives the Java-style stream calls a default form over a platform stream held in `Wrapped`. When
 * that is an adapter around another InputStream, calls such as Read, Skip and Mark go straight to
 * the inner stream; otherwise they are worked out from the platform stream's own reads and
 * position. A subclass with no `Wrapped` supplies the single-byte Read, on which the array Read
 * and Skip are then built.
 */
#include "library/core/java/io/input_stream.h"

#include "library/core/java/io/wrapped_system_stream.h"

namespace java::io {

InputStream::InputStream() = default;

InputStream::InputStream(Ref<SystemStream> wrapped) : Wrapped(std::move(wrapped)) {}

Ref<InputStream> InputStream::Wrap(Ptr<SystemStream> s) {
  Ref<InputStream> stream = New<InputStream>();
  stream->Wrapped = s;
  return stream;
}

// Each call makes a new adapter around this same stream.
Ref<WrappedSystemStream> InputStream::GetWrappedStream() {
  return New<WrappedSystemStream>(Ref<InputStream>(this));
}

// The pointer is borrowed from `Wrapped`; null sends the caller to its own handling.
WrappedSystemStream* InputStream::WrappedAdapter() const {
  return Wrapped ? Wrapped->AsWrapped() : nullptr;
}

void InputStream::PushVersion(int32_t version) {
  versionStack_.push_back(version);
  version_ = version;
}

// `version_` follows the top of the stack: after pushing 3 and 5, one pop gives 3 and the next
// gives 0. A pop on an empty stack changes nothing.
void InputStream::PopVersion() {
  if (versionStack_.empty()) return;
  versionStack_.pop_back();
  version_ = versionStack_.empty() ? 0 : versionStack_.back();
}

int32_t InputStream::Available() {
  if (WrappedSystemStream* adapter = WrappedAdapter()) return adapter->ist->Available();
  return 0;
}

void InputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

void InputStream::Mark(int32_t readlimit) {
  if (WrappedSystemStream* adapter = WrappedAdapter()) {
    adapter->ist->Mark(readlimit);
    return;
  }
  // The adapter's position is saved along with the mark of its inner stream; the code then goes on
  // to set `mark_`, which Reset uses.
  if (auto* base = dynamic_cast<WrappedSystemStream*>(BaseStream.Get())) {
    base->markedPosition = base->position;
    base->ist->Mark(readlimit);
  }
  if (Wrapped) mark_ = Wrapped->Position();
}

bool InputStream::MarkSupported() {
  if (WrappedSystemStream* adapter = WrappedAdapter()) return adapter->ist->MarkSupported();
  return Wrapped ? Wrapped->CanSeek() : false;
}

int32_t InputStream::Read() {
  if (!Wrapped) throw UnsupportedOperationException(u"InputStream::Read is not implemented");
  return Wrapped->ReadByte();
}

int32_t InputStream::Read(const Array<int8_t>& b, int32_t off, int32_t len) {
  if (WrappedSystemStream* adapter = WrappedAdapter()) return adapter->ist->Read(b, off, len);
  if (Wrapped) {
    const int32_t n = Wrapped->Read(b, off, len);
    // The platform stream reports its end as 0, callers here expect −1.
    return n == 0 ? -1 : n;
  }
  if (len <= 0) return 0;
  CheckRange(b, off, len);
  for (int32_t i = 0; i < len; ++i) {
    const int32_t c = Read();
    // Compared before the narrowing cast, after which a data byte of 0xFF would also be −1.
    if (c == -1) return -1;
    b[off + i] = static_cast<int8_t>(c);
  }
  return len;
}

void InputStream::Reset() {
  if (!Wrapped) throw IOException(u"InputStream::Reset without a stream");
  if (WrappedSystemStream* adapter = WrappedAdapter()) {
    adapter->ist->Reset();
    return;
  }
  Wrapped->SetPosition(mark_);
}

int64_t InputStream::Skip(int64_t cnt) {
  if (WrappedSystemStream* adapter = WrappedAdapter()) return adapter->ist->Skip(cnt);
  if (cnt < 1) return 0;
  // Skips by reading and discarding, so the result is short when the data ends first: skipping 10
  // with 4 bytes left returns 4. The count is tested before Read so that no extra byte is
  // consumed.
  int64_t skipped = 0;
  while (skipped < cnt && Read() != -1) ++skipped;
  return skipped;
}

bool InputStream::CanSeek() { return Wrapped ? Wrapped->CanSeek() : false; }

int64_t InputStream::Position() {
  if (!Wrapped) throw UnsupportedOperationException(u"InputStream::Position without a stream");
  return Wrapped->Position();
}

void InputStream::SetPosition(int64_t value) {
  if (!Wrapped) throw UnsupportedOperationException(u"InputStream::Position without a stream");
  Wrapped->SetPosition(value);
}

ByteArrayInputStream::ByteArrayInputStream(const Array<int8_t>& data)
    : ByteArrayInputStream(data, 0, data.Length()) {}

ByteArrayInputStream::ByteArrayInputStream(const Array<int8_t>& data, int32_t off, int32_t len)
    : InputStream(New<MemoryStream>(data, off, len)) {}

// Lets a DataInputStream over this one read the array in place. Both then use the same
// MemoryStream object; null makes the reader fall back to copying.
MemoryStream* ByteArrayInputStream::DirectSource() {
  return dynamic_cast<MemoryStream*>(Wrapped.Get());
}

int32_t ByteArrayInputStream::Available() {
  return static_cast<int32_t>(Wrapped->Length() - Wrapped->Position());
}

}  // namespace java::io
