#pragma once

#include <cstdint>
#include <cstring>

#include "library/core/array.h"

// The java::io streams and the property records carry signed bytes, while the stores, archives
// and digests speak unsigned ones. These copy one into the other, bit for bit; null stays null.
namespace selka::tessel::io {

template <typename To, typename From>
Array<To> CastBytes(const Array<From>& bytes) {
  static_assert(sizeof(To) == 1 && sizeof(From) == 1);
  if (bytes.IsNull()) return nullptr;
  Array<To> out(bytes.Length());
  if (bytes.Length() > 0)
    std::memcpy(out.Data(), bytes.Data(), static_cast<size_t>(bytes.Length()));
  return out;
}

inline Array<int8_t> ToSigned(const Array<uint8_t>& bytes) { return CastBytes<int8_t>(bytes); }
inline Array<uint8_t> ToUnsigned(const Array<int8_t>& bytes) { return CastBytes<uint8_t>(bytes); }

}  // namespace selka::tessel::io
