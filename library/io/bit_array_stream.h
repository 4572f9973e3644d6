#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::io {

class ByteListOutputStream;

// Reads single bits from bytes, least significant bit of each byte first.
class BitArrayInputStream : public Object {
 public:
  explicit BitArrayInputStream(Array<uint8_t> buf, int offset = 0);
  const char* TypeName() const override { return "BitArrayInputStream"; }

  // The next bit, 0 or 1, or -1 once the bytes are used up.
  int Read();
  // Reads up to n bits and returns how many it read.
  int64_t Skip(int64_t n);
  // Drops the bytes; a later Read raises NullPointerException.
  void Close();

 private:
  Array<uint8_t> buf_;
  int index_;
  int bit_ = 0;
};

// Writes single bits into bytes, least significant bit first; whole bytes go to a byte list.
class BitArrayOutputStream : public Object {
 public:
  BitArrayOutputStream();
  ~BitArrayOutputStream() override;
  const char* TypeName() const override { return "BitArrayOutputStream"; }

  // Appends the lowest bit of b.
  void Write(int b);
  // The whole bytes passed on so far.
  int Size() const;
  int BitCount() const { return count_; }
  // Each of these first passes on the byte being filled as it stands (also when it holds no bit)
  // and starts a new one.
  Array<uint8_t> ToByteArray();
  Array<uint8_t> ToByteArray(int index, int length);
  Array<uint8_t> ToByteArray(int index, int length, Array<uint8_t> dst);
  // Empties the byte list; the byte being filled is kept.
  void Reset();
  void Close();
  void Flush() {}

 private:
  void PassOnByte();
  ByteListOutputStream& Bytes() const;

  Ref<ByteListOutputStream> blos_;
  int buf_ = 0;
  int len_ = 0;
  int count_ = 0;
  bool closed_ = false;
};

}  // namespace selka::tessel::io
