/*
 * Passes written bytes on to a platform stream, collects them in memory, and shows a library
 * stream as a platform stream. A write on an `OutputStream` goes to `Wrapped`, or past an adapter
 * straight to the library stream behind it; a subclass without `Wrapped` supplies the single-byte
 * write itself. `ByteArrayOutputStream` is the case where `Wrapped` is a `MemoryStream`.
 * `WrappedSystemStream` turns the calls the other way and counts the bytes passed, which serves as
 * the position when the input cannot seek.
 */
#include "library/core/java/io/output_stream.h"

#include <string_view>

#include "library/core/java/io/wrapped_system_stream.h"

namespace java::io {

OutputStream::OutputStream() = default;

OutputStream::OutputStream(Ref<SystemStream> wrapped) : Wrapped(std::move(wrapped)) {}

Ref<OutputStream> OutputStream::Wrap(Ptr<SystemStream> s) {
  Ref<OutputStream> stream = New<OutputStream>();
  stream->Wrapped = s;
  return stream;
}

Ref<WrappedSystemStream> OutputStream::GetWrappedStream() {
  return New<WrappedSystemStream>(Ref<OutputStream>(this));
}

WrappedSystemStream* OutputStream::WrappedAdapter() const {
  return Wrapped ? Wrapped->AsWrapped() : nullptr;
}

void OutputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

void OutputStream::Flush() {
  if (Wrapped) Wrapped->Flush();
}

void OutputStream::Write(int32_t b) {
  if (WrappedSystemStream* adapter = WrappedAdapter()) {
    // The adapter must stand over an output stream, since `ost` is called here. Its own
    // `WriteByte` is bypassed, so its `position` does not move.
    adapter->ost->Write(b);
    return;
  }
  if (!Wrapped) throw UnsupportedOperationException(u"OutputStream::Write is not implemented");
  Wrapped->WriteByte(static_cast<uint8_t>(b));
}

void OutputStream::Write(const Array<int8_t>& b, int32_t offset, int32_t len) {
  if (WrappedSystemStream* adapter = WrappedAdapter()) {
    adapter->ost->Write(b, offset, len);
    return;
  }
  if (Wrapped) {
    Wrapped->Write(b, offset, len);
    return;
  }
  CheckRange(b, offset, len);
  // Goes through the virtual single-byte `Write`, so a subclass that implements just that one gets
  // array writes too. A byte of -1 arrives as the int -1, whose low 8 bits are 0xFF.
  for (int32_t i = 0; i < len; ++i) Write(static_cast<int32_t>(b[offset + i]));
}

ByteArrayOutputStream::ByteArrayOutputStream() : OutputStream(New<MemoryStream>()) {}

ByteArrayOutputStream::ByteArrayOutputStream(int32_t bufferSize)
    : OutputStream(New<MemoryStream>(bufferSize)) {}

// The cast holds because the constructors and `Reset` put a `MemoryStream` in `Wrapped`; code that
// assigns another kind of stream there breaks it.
MemoryStream& ByteArrayOutputStream::Buffer() const { return static_cast<MemoryStream&>(*Wrapped); }

int64_t ByteArrayOutputStream::Size() { return Buffer().Length(); }

Array<int8_t> ByteArrayOutputStream::ToByteArray() { return Buffer().ToArray(); }

String ByteArrayOutputStream::ToString() const {
  const Array<int8_t> bytes = Buffer().ToArray();
  return String::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Length()));
}

// Replaces the buffer instead of emptying it, so whoever holds the old `Wrapped` keeps the old
// bytes.
void ByteArrayOutputStream::Reset() { Wrapped = New<MemoryStream>(); }

WrappedSystemStream::WrappedSystemStream(Ref<InputStream> input) : ist(std::move(input)) {}

WrappedSystemStream::WrappedSystemStream(Ref<OutputStream> output) : ost(std::move(output)) {}

int32_t WrappedSystemStream::Read(const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  const int32_t n = ist->Read(buffer, offset, count);
  // Library streams report the end as -1, platform streams as 0; adding the -1 would also set
  // `position` back by one.
  if (n == -1) return 0;
  position += n;
  return n;
}

int32_t WrappedSystemStream::ReadByte() {
  const int32_t c = ist->Read();
  if (c != -1) ++position;
  return c;
}

void WrappedSystemStream::Write(const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  ost->Write(buffer, offset, count);
  position += count;
}

void WrappedSystemStream::WriteByte(uint8_t value) {
  ost->Write(static_cast<int32_t>(value));
  ++position;
}

void WrappedSystemStream::Flush() {
  if (ost) ost->Flush();
}

void WrappedSystemStream::Close() {
  if (ist) ist->Close();
  if (ost) ost->Close();
}

// Stricter than `CanSeek`, which answers true for every adapter: the input must wrap a platform
// stream and be able to seek.
bool WrappedSystemStream::InputCanSeek() const { return ist && ist->Wrapped && ist->CanSeek(); }

int64_t WrappedSystemStream::Position() { return InputCanSeek() ? ist->Position() : position; }

void WrappedSystemStream::SetPosition(int64_t value) {
  if (value == position) return;
  if (value == markedPosition) {
    ist->Reset();
    return;
  }
  if (!InputCanSeek()) throw UnsupportedOperationException(u"The stream cannot seek.");
  ist->SetPosition(value);
}

int64_t WrappedSystemStream::Length() {
  throw UnsupportedOperationException(u"WrappedSystemStream::Length");
}

void WrappedSystemStream::SetLength(int64_t) {
  throw UnsupportedOperationException(u"WrappedSystemStream::SetLength");
}

int64_t WrappedSystemStream::Seek(int64_t offset, SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin:
      SetPosition(offset);
      break;
    case SeekOrigin::Current:
      SetPosition(Position() + offset);
      break;
    case SeekOrigin::End:
      SetPosition(Length() + offset);
      break;
  }
  return Position();
}

void WrappedSystemStream::OnMark(int32_t nb) {
  markedPosition = position;
  ist->Mark(nb);
}

}  // namespace java::io
