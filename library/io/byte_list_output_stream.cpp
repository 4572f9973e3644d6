#include "library/io/byte_list_output_stream.h"

#include <algorithm>

namespace selka::tessel::io {

namespace {

// The `len` bytes of `b` from `off`, which must lie within it.
template <typename Byte>
const uint8_t* CheckedBytes(const Array<Byte>& b, int32_t off, int32_t len) {
  if (b.IsNull()) throw NullPointerException();
  if (off < 0 || off > b.Length() - len) {
    throw IndexOutOfBoundsException(u"ByteListOutputStream.Write");
  }
  return reinterpret_cast<const uint8_t*>(b.Data()) + off;
}

}  // namespace

ByteListOutputStream::ByteListOutputStream() : ByteListOutputStream(BUFFER_SIZE) {}

ByteListOutputStream::ByteListOutputStream(int size) {
  const int chunks = std::max(1, (size + BUFFER_SIZE - 1) / BUFFER_SIZE);
  for (int i = 0; i < chunks; ++i) {
    list_.emplace_back(BUFFER_SIZE);
  }
}

void ByteListOutputStream::_expand() { list_.emplace_back(BUFFER_SIZE); }

// Moves to the next chunk when the current one is full, adding one at the end when none is left.
void ByteListOutputStream::EnsureWritable() {
  if (closed_) {
    throw NullPointerException();
  }
  if (cidx_ < BUFFER_SIZE) {
    return;
  }
  ++clst_;
  cidx_ = 0;
  if (clst_ >= static_cast<int>(list_.size())) {
    _expand();
  }
}

void ByteListOutputStream::Write(int32_t b) {
  EnsureWritable();
  list_[clst_][cidx_++] = static_cast<uint8_t>(b);
  ++count_;
}

void ByteListOutputStream::Write(const Array<uint8_t>& b, int off, int len) {
  if (len < 1) return;
  Append(CheckedBytes(b, off, len), len);
}

void ByteListOutputStream::Write(const Array<int8_t>& b, int32_t off, int32_t len) {
  if (len < 1) return;
  Append(CheckedBytes(b, off, len), len);
}

// Copies in pieces of at most the room left in the current chunk.
void ByteListOutputStream::Append(const uint8_t* bytes, int len) {
  while (len > 0) {
    EnsureWritable();
    const int piece = std::min(len, BUFFER_SIZE - cidx_);
    std::copy_n(bytes, piece, list_[clst_].Data() + cidx_);
    cidx_ += piece;
    count_ += piece;
    bytes += piece;
    len -= piece;
  }
}

void ByteListOutputStream::Flush() { OutputStream::Flush(); }

void ByteListOutputStream::Close() {
  list_.clear();
  count_ = 0;
  clst_ = 0;
  cidx_ = 0;
  closed_ = true;
}

void ByteListOutputStream::Reset() {
  if (closed_) {
    throw NullPointerException();
  }
  list_.resize(1);
  count_ = 0;
  clst_ = 0;
  cidx_ = 0;
}

Array<uint8_t> ByteListOutputStream::ToByteArray() const { return ToByteArray(0, count_); }

Array<uint8_t> ByteListOutputStream::ToByteArray(int index, int length) const {
  return ToByteArray(index, length, Array<uint8_t>());
}

Array<uint8_t> ByteListOutputStream::ToByteArray(int index, int length, Array<uint8_t> dst) const {
  if (closed_) {
    throw NullPointerException();
  }
  if (index < 0 || length < 0) {
    throw IndexOutOfBoundsException(u"ByteListOutputStream.ToByteArray");
  }
  if (dst.IsNull()) {
    dst = Array<uint8_t>(length);
  }
  if (dst.Length() < length) {
    throw IndexOutOfBoundsException(u"ByteListOutputStream.ToByteArray");
  }
  int chunk = index / BUFFER_SIZE;
  int offset = index % BUFFER_SIZE;
  int copied = 0;
  while (copied < length && chunk < static_cast<int>(list_.size())) {
    const int piece = std::min(BUFFER_SIZE - offset, length - copied);
    std::copy_n(list_[chunk].Data() + offset, piece, dst.Data() + copied);
    copied += piece;
    offset = 0;
    ++chunk;
  }
  return dst;
}

}  // namespace selka::tessel::io
