/*
 * Implements the range check shared by the array reads and writes, and the in-memory stream over
 * two kinds of storage. `growable_` selects the storage: an owned vector that writes extend, or a
 * fixed window of a caller's array that refuses writes. `Bytes()` and `Length()` hide the
 * difference, so reads and seeks are written once over `position_`. Closing sets a flag that
 * `CheckOpen` tests before the data is touched; `ToArray` skips that test.
 */
#include "library/core/java/io/system_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace java::io {

namespace {

// The largest buffer a growable stream may hold: array lengths are 32-bit.
constexpr int64_t MAX_LENGTH = std::numeric_limits<int32_t>::max();

}  // namespace

void CheckRange(const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  const int32_t length = buffer.Length();
  // Subtracting keeps the test from overflowing, which `offset + count` could do near the 32-bit
  // limit. For 10 bytes, offset 8 with count 3 fails (8 > 7), while offset 10 with count 0 passes
  // as an empty range.
  if (offset < 0 || count < 0 || offset > length - count) {
    throw IndexOutOfBoundsException(String::FromUtf8("range " + std::to_string(offset) + "+" +
                                                     std::to_string(count) + " of an array of " +
                                                     std::to_string(length)));
  }
}

MemoryStream::MemoryStream(int32_t capacity) : growable_(true) {
  if (capacity < 0) throw IllegalArgumentException(u"MemoryStream: negative capacity");
  buffer_.reserve(static_cast<size_t>(capacity));
}

MemoryStream::MemoryStream(const Array<int8_t>& data, int32_t offset, int32_t count)
    : growable_(false), window_(data), origin_(offset), end_(offset + count) {
  CheckRange(data, offset, count);
}

void MemoryStream::CheckOpen() const {
  if (closed_) throw IOException(u"Cannot access a closed stream.");
}

const int8_t* MemoryStream::Bytes() const {
  // Fetched anew for each use, since a write may reallocate the vector and move its bytes.
  return growable_ ? buffer_.data() : window_.Data() + origin_;
}

int64_t MemoryStream::Length() {
  CheckOpen();
  return growable_ ? static_cast<int64_t>(buffer_.size()) : end_ - origin_;
}

int32_t MemoryStream::Read(const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  CheckRange(buffer, offset, count);
  CheckOpen();
  // `SetPosition` allows a position past the end, so this can be negative; that reads as the end.
  const int64_t left = Length() - position_;
  if (left <= 0) return 0;
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(left, count));
  if (n > 0) std::memcpy(buffer.Data() + offset, Bytes() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int32_t MemoryStream::Take(int32_t count, const int8_t*& at) {
  CheckOpen();
  const int64_t left = Length() - position_;
  if (left <= 0 || count <= 0) return 0;
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(left, count));
  at = Bytes() + position_;
  position_ += n;
  return n;
}

int32_t MemoryStream::ReadByte() {
  CheckOpen();
  if (position_ >= Length()) return -1;
  // Through `uint8_t` a stored -1 comes back as 255 and cannot be mistaken for the end.
  return static_cast<uint8_t>(Bytes()[position_++]);
}

void MemoryStream::Write(const Array<int8_t>& buffer, int32_t offset, int32_t count) {
  CheckRange(buffer, offset, count);
  CheckOpen();
  if (!growable_) throw UnsupportedOperationException(u"Stream does not support writing.");
  if (position_ + count > MAX_LENGTH) throw IOException(u"Stream was too long.");
  const size_t end = static_cast<size_t>(position_) + static_cast<size_t>(count);
  // A write past the end fills the gap with zeros: size 3, position 5 and 2 bytes give size 7,
  // with bytes 3 and 4 zero. A write inside the content overwrites and leaves the size alone.
  if (end > buffer_.size()) buffer_.resize(end);
  if (count > 0) {
    std::memcpy(buffer_.data() + position_, buffer.Data() + offset, static_cast<size_t>(count));
  }
  position_ += count;
}

void MemoryStream::WriteByte(uint8_t value) {
  CheckOpen();
  if (!growable_) throw UnsupportedOperationException(u"Stream does not support writing.");
  if (position_ + 1 > MAX_LENGTH) throw IOException(u"Stream was too long.");
  if (static_cast<size_t>(position_) >= buffer_.size()) {
    buffer_.resize(static_cast<size_t>(position_) + 1);
  }
  buffer_[static_cast<size_t>(position_++)] = static_cast<int8_t>(value);
}

int64_t MemoryStream::Position() {
  CheckOpen();
  return position_;
}

void MemoryStream::SetPosition(int64_t value) {
  CheckOpen();
  if (value < 0 || value > MAX_LENGTH) {
    throw IndexOutOfBoundsException(u"Position: out of the stream's range");
  }
  position_ = value;
}

void MemoryStream::SetLength(int64_t value) {
  CheckOpen();
  if (!growable_) throw UnsupportedOperationException(u"Stream does not support writing.");
  if (value < 0 || value > MAX_LENGTH) {
    throw IndexOutOfBoundsException(u"SetLength: out of the stream's range");
  }
  buffer_.resize(static_cast<size_t>(value));
  // A cut pulls the position back to the new end: position 8 with length 5 becomes 5.
  position_ = std::min(position_, value);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  CheckOpen();
  int64_t base = 0;
  switch (origin) {
    case SeekOrigin::Begin:
      base = 0;
      break;
    case SeekOrigin::Current:
      base = position_;
      break;
    case SeekOrigin::End:
      base = Length();
      break;
  }
  // `SetPosition` rejects a target below 0 or above the limit before the position changes. From
  // the end of 10 bytes, -3 gives 7.
  SetPosition(base + offset);
  return position_;
}

Array<int8_t> MemoryStream::ToArray() const {
  const int32_t length = growable_ ? static_cast<int32_t>(buffer_.size()) : end_ - origin_;
  Array<int8_t> copy(length);
  if (length > 0) std::memcpy(copy.Data(), Bytes(), static_cast<size_t>(length));
  return copy;
}

}  // namespace java::io
