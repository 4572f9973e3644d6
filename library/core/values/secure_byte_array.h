#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/values/secure_number.h"

namespace selka::tessel::util {

// A holder of bytes: keys and tokens of the service client. The content is a private copy; what
// Get hands out is the holder's own buffer, refilled from the content on every call, so a caller
// that writes into it changes nothing. Two calls while the length stays give the same array.
// Not locked: even readers of one holder must take turns, since Get rewrites the buffer.
class SecureByteArray final : public SecureNumber {
 public:
  SecureByteArray() : value_(0) {}
  // Raise NullPointerException for a null array or holder.
  explicit SecureByteArray(Array<uint8_t> ary) { Set(ary); }
  explicit SecureByteArray(Ptr<SecureByteArray> src) { Set(src->Get()); }

  Ptr<SecureByteArray> Set(Array<uint8_t> ary);
  Array<uint8_t> Get();
  Array<uint8_t> ToArray() { return Get(); }
  operator Array<uint8_t>() { return Get(); }
  static Ref<SecureByteArray> From(Array<uint8_t> ary) { return New<SecureByteArray>(ary); }
  // One content byte; raises IndexOutOfBoundsException outside the content.
  uint8_t operator[](int32_t index) const { return value_[index]; }

  static Ref<SecureByteArray> ValueOf(Array<uint8_t> ary) {
    return ary.IsNull() ? nullptr : New<SecureByteArray>(ary);
  }
  static Array<uint8_t> ToArray(Ptr<SecureByteArray> ary) {
    return ary == nullptr ? nullptr : ary->Get();
  }
  // Copies between the contents of two holders; within one holder the ranges may overlap.
  static void Arraycopy(Ptr<SecureByteArray> srcArray, int32_t srcIndex,
                        Ptr<SecureByteArray> dstArray, int32_t dstIndex, int32_t length);

  // The length of the content.
  int32_t length = 0;

 private:
  Array<uint8_t> value_;
  Array<uint8_t> buffer_;
};

}  // namespace selka::tessel::util
