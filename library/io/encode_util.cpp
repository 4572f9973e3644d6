#include "library/io/encode_util.h"

#include "library/core/exception.h"

#include <bit>

namespace selka::tessel::util {

namespace {

// The unsigned integer of the same width, which carries the bit pattern of any value.
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 2, uint16_t,
                                std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;

}  // namespace

Array<uint8_t> EncodeUtil::ConvertEndian(const Array<uint8_t>& data, int length) {
  if (data.IsNull()) {
    throw NullPointerException();
  }
  if (data.Length() < length) {
    throw IllegalArgumentException(u"EncodeUtil: too few bytes");
  }
  Array<uint8_t> target = data;
  if (data.Length() != length) {
    target = Array<uint8_t>(length);
    std::copy_n(data.Data(), length, target.Data());
  }
  std::reverse(target.Data(), target.Data() + length);
  return target;
}

template <typename T>
Array<uint8_t> EncodeUtil::ToBytes(T data, const Array<uint8_t>& buffer, bool endian) {
  if (buffer.IsNull()) {
    throw NullPointerException();
  }
  constexpr int width = static_cast<int>(sizeof(T));
  const Bits<T> bits = std::bit_cast<Bits<T>>(data);
  for (int i = 0; i < width; ++i) {
    const int shift = endian ? (width - 1 - i) * 8 : i * 8;
    buffer[i] = static_cast<uint8_t>(bits >> shift);  // bounds-checked: a short buffer raises
  }
  return buffer;
}

template <typename T>
T EncodeUtil::FromBytes(const Array<uint8_t>& data, bool endian) {
  constexpr int width = static_cast<int>(sizeof(T));
  Array<uint8_t> bytes = data;
  if (endian) {
    bytes = ConvertEndian(data, width);
  } else if (data.IsNull()) {
    throw NullPointerException();
  } else if (data.Length() < width) {
    throw IllegalArgumentException(u"EncodeUtil: too few bytes");
  }
  Bits<T> bits = 0;
  for (int i = 0; i < width; ++i) {
    bits |= static_cast<Bits<T>>(static_cast<Bits<T>>(bytes[i]) << (i * 8));
  }
  return std::bit_cast<T>(bits);
}

#define MT_TO_BYTES(Name, Type)                                                           \
  Array<uint8_t> EncodeUtil::Name(Type data, bool endian) {                               \
    return ToBytes(data, Array<uint8_t>(static_cast<int>(sizeof(Type))), endian);         \
  }                                                                                       \
  Array<uint8_t> EncodeUtil::Name(Type data, const Array<uint8_t>& buffer, bool endian) { \
    return ToBytes(data, buffer, endian);                                                 \
  }

MT_TO_BYTES(ShortToByteAry, int16_t)
MT_TO_BYTES(ShortToByteAry, uint16_t)
MT_TO_BYTES(IntToByteAry, int32_t)
MT_TO_BYTES(IntToByteAry, uint32_t)
MT_TO_BYTES(LongToByteAry, int64_t)
MT_TO_BYTES(LongToByteAry, uint64_t)
MT_TO_BYTES(FloatToByteAry, float)
MT_TO_BYTES(DoubleToByteAry, double)
#undef MT_TO_BYTES

int16_t EncodeUtil::ByteAryToShort(const Array<uint8_t>& data, bool endian) {
  return FromBytes<int16_t>(data, endian);
}
uint16_t EncodeUtil::ByteAryToUShort(const Array<uint8_t>& data, bool endian) {
  return FromBytes<uint16_t>(data, endian);
}
int32_t EncodeUtil::ByteAryToInt(const Array<uint8_t>& data, bool endian) {
  return FromBytes<int32_t>(data, endian);
}
uint32_t EncodeUtil::ByteAryToUInt(const Array<uint8_t>& data, bool endian) {
  return FromBytes<uint32_t>(data, endian);
}
int64_t EncodeUtil::ByteAryToLong(const Array<uint8_t>& data, bool endian) {
  return FromBytes<int64_t>(data, endian);
}
uint64_t EncodeUtil::ByteAryToULong(const Array<uint8_t>& data, bool endian) {
  return FromBytes<uint64_t>(data, endian);
}
float EncodeUtil::ByteAryToFloat(const Array<uint8_t>& data, bool endian) {
  return FromBytes<float>(data, endian);
}
double EncodeUtil::ByteAryToDouble(const Array<uint8_t>& data, bool endian) {
  return FromBytes<double>(data, endian);
}

}  // namespace selka::tessel::util
