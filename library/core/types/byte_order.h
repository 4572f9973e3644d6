#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

// The byte layouts that every stored value shares: big-endian two's complement, IEEE-754 floats,
// no padding. The value types write themselves through these, and the stream encodings build on
// them, so that a short stream is reported the same way everywhere.
namespace selka::tessel::type::byte_order {

// Fills the first `count` bytes of `buf`, reading as often as the stream needs. Raises
// EOFException "request[count] read[got]" when the stream ends first.
void ReadExactly(Ptr<java::io::InputStream> stream, uint8_t* buf, int count);

void WriteInt8(Ptr<java::io::OutputStream> os, int32_t value);
void WriteInt16(Ptr<java::io::OutputStream> os, int32_t value);
void WriteInt32(Ptr<java::io::OutputStream> os, int32_t value);
void WriteInt64(Ptr<java::io::OutputStream> os, int64_t value);
void WriteFloat32(Ptr<java::io::OutputStream> os, float value);
void WriteFloat64(Ptr<java::io::OutputStream> os, double value);

int8_t ReadInt8(Ptr<java::io::InputStream> stream);
int16_t ReadInt16(Ptr<java::io::InputStream> stream);
int32_t ReadInt32(Ptr<java::io::InputStream> stream);
int64_t ReadInt64(Ptr<java::io::InputStream> stream);
float ReadFloat32(Ptr<java::io::InputStream> stream);
double ReadFloat64(Ptr<java::io::InputStream> stream);

}  // namespace selka::tessel::type::byte_order
