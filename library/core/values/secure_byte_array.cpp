/*
 * Keeps the stored bytes apart from the array that callers see: Set clones its input, and Get
 * refills a second array that is replaced only when the length changes.
 */
#include "library/core/values/secure_byte_array.h"

#include <cstring>

#include "library/core/exception.h"

namespace selka::tessel::util {

Ptr<SecureByteArray> SecureByteArray::Set(Array<uint8_t> ary) {
  Array<uint8_t> copy = ary.Clone();
  if (copy.IsNull()) throw NullPointerException(u"SecureByteArray.Set : null");
  value_ = copy;
  length = copy.Length();
  return this;
}

Array<uint8_t> SecureByteArray::Get() {
  if (buffer_.IsNull() || buffer_.Length() != value_.Length()) {
    buffer_ = Array<uint8_t>(value_.Length());
  }
  if (value_.Length() > 0) std::memcpy(buffer_.Data(), value_.Data(), value_.Length());
  return buffer_;
}

void SecureByteArray::Arraycopy(Ptr<SecureByteArray> srcArray, int32_t srcIndex,
                                Ptr<SecureByteArray> dstArray, int32_t dstIndex, int32_t length) {
  Array<uint8_t> buffer = dstArray->Get();
  Array<uint8_t> source = srcArray->Get();
  if (length < 0 || srcIndex < 0 || dstIndex < 0 || int64_t{srcIndex} + length > source.Length() ||
      int64_t{dstIndex} + length > buffer.Length()) {
    throw IndexOutOfBoundsException(u"SecureByteArray.Arraycopy : range outside the array");
  }
  // When both holders are the same, source and buffer are one array, so the ranges may overlap and
  // memcpy would not do.
  if (length > 0) std::memmove(buffer.Data() + dstIndex, source.Data() + srcIndex, length);
  // The bytes were moved only in the handed-out buffer; Set makes them the content.
  dstArray->Set(buffer);
}

}  // namespace selka::tessel::util
