/*
 * Packs single bits into bytes and unpacks them again, both lowest bit first, so what the writer
 * produces the reader returns in the same order. The writer collects bits in buf_ and hands each
 * full byte to a byte list; fetching the bytes also hands over the unfinished one.
 */
#include "library/io/bit_array_stream.h"

#include "library/io/byte_list_output_stream.h"

namespace selka::tessel::io {

// The offset counts bytes, not bits.
BitArrayInputStream::BitArrayInputStream(Array<uint8_t> buf, int offset)
    : buf_(std::move(buf)), index_(offset) {}

int BitArrayInputStream::Read() {
  if (buf_.IsNull()) {
    throw NullPointerException();
  }
  if (index_ < 0 || index_ >= buf_.Length()) {
    return -1;
  }
  // A byte of 5 reads as 1, 0, 1 and then five zeros.
  const int bit = (buf_[index_] >> bit_) & 1;
  if (++bit_ == 8) {
    bit_ = 0;
    ++index_;
  }
  return bit;
}

int64_t BitArrayInputStream::Skip(int64_t n) {
  int64_t done = 0;
  while (done < n && Read() != -1) {
    ++done;
  }
  return done;
}

void BitArrayInputStream::Close() { buf_ = Array<uint8_t>(); }

BitArrayOutputStream::BitArrayOutputStream() : blos_(New<ByteListOutputStream>()) {}

BitArrayOutputStream::~BitArrayOutputStream() = default;

ByteListOutputStream& BitArrayOutputStream::Bytes() const {
  if (closed_) {
    throw NullPointerException();
  }
  return *blos_;
}

void BitArrayOutputStream::Write(int b) {
  ByteListOutputStream& bytes = Bytes();
  // len_ is the position of the next bit: writing 1, 0, 1 leaves 5 in buf_.
  buf_ |= (b & 1) << len_;
  if (++len_ == 8) {
    bytes.Write(buf_);
    buf_ = 0;
    len_ = 0;
  }
}

// Unused high bits go out as zeros, so the bit count cannot be told from the bytes.
void BitArrayOutputStream::PassOnByte() {
  Bytes().Write(buf_);
  buf_ = 0;
  len_ = 0;
}

int BitArrayOutputStream::Size() const { return Bytes().Size(); }

Array<uint8_t> BitArrayOutputStream::ToByteArray() {
  PassOnByte();
  return Bytes().ToByteArray();
}

Array<uint8_t> BitArrayOutputStream::ToByteArray(int index, int length) {
  PassOnByte();
  return Bytes().ToByteArray(index, length);
}

Array<uint8_t> BitArrayOutputStream::ToByteArray(int index, int length, Array<uint8_t> dst) {
  PassOnByte();
  return Bytes().ToByteArray(index, length, std::move(dst));
}

void BitArrayOutputStream::Reset() { Bytes().Reset(); }

void BitArrayOutputStream::Close() {
  if (!closed_) {
    blos_->Close();
  }
  closed_ = true;
}

}  // namespace selka::tessel::io
