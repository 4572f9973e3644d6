// The array layouts inside the slot saves and the net-battle records: a null-flag byte, a
// big-endian count and the elements. Net-battle records come from other players, so a count is
// never trusted: one that the stream cannot hold raises the read error before any memory is
// taken for it.

#include <string>
#include <vector>

#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::ext::util {

namespace {

using selka::tessel::util::StreamUtil;

constexpr int32_t FLAG_PRESENT = 0;
constexpr int32_t FLAG_NULL = 1;

[[noreturn]] void ThrowShort(int64_t requested, int64_t available) {
  throw EOFException(String::FromUtf8("request[" + std::to_string(requested) + "] read[" +
                                      std::to_string(available) + "]"));
}

// Whether a present array follows; false for a null one.
bool ReadPresent(Ptr<java::io::InputStream> in) { return StreamUtil::ReadByte(in) == FLAG_PRESENT; }

bool WritePresent(Ptr<java::io::OutputStream> os, bool isNull) {
  StreamUtil::WriteByte(os, isNull ? FLAG_NULL : FLAG_PRESENT);
  return !isNull;
}

// The stored count, refused when it is negative or the stream cannot hold that many elements of
// elementSize bytes. A byte-array stream knows what it holds; any other stream is read element by
// element, so the memory taken follows the bytes that actually arrive.
int32_t ReadCount(Ptr<java::io::InputStream> in, int32_t elementSize, bool& knownToFit) {
  const int32_t count = StreamUtil::ReadInt(in);
  if (count < 0) ThrowShort(count, 0);
  const int64_t need = int64_t{count} * elementSize;
  const int64_t available = in->Available();
  knownToFit = need <= available;
  if (!knownToFit && Is<java::io::ByteArrayInputStream>(in)) ThrowShort(need, available);
  return count;
}

template <typename T, typename ReadOne>
Array<T> ReadElements(Ptr<java::io::InputStream> in, int32_t elementSize, ReadOne readOne) {
  if (!ReadPresent(in)) return nullptr;
  bool knownToFit = false;
  const int32_t count = ReadCount(in, elementSize, knownToFit);
  if (knownToFit) {
    Array<T> ary(count);
    for (int32_t i = 0; i < count; ++i) ary[i] = readOne(in);
    return ary;
  }
  std::vector<T> items;
  for (int32_t i = 0; i < count; ++i) items.push_back(readOne(in));
  Array<T> ary(count);
  for (int32_t i = 0; i < count; ++i) ary[i] = std::move(items[static_cast<size_t>(i)]);
  return ary;
}

template <typename T, typename WriteOne>
void WriteElements(Ptr<java::io::OutputStream> os, const Array<T>& ary, WriteOne writeOne) {
  if (!WritePresent(os, ary.IsNull())) return;
  StreamUtil::WriteInt(os, ary.Length());
  for (const T& item : ary) writeOne(os, item);
}

// Each row is a whole record with a flag byte of its own, so a row takes at least one byte.
constexpr int32_t ROW_MIN_SIZE = 1;

}  // namespace

void Lib::WriteIntArray(Ptr<OutputStream> os, const Array<int32_t>& ary) {
  WriteElements(os, ary, [](Ptr<OutputStream> o, int32_t v) { StreamUtil::WriteInt(o, v); });
}

Array<int32_t> Lib::ReadIntArray(Ptr<InputStream> var_in) {
  return ReadElements<int32_t>(var_in, 4,
                               [](Ptr<InputStream> in) { return StreamUtil::ReadInt(in); });
}

Array<int32_t> Lib::ReadIntArrayLength(Ptr<InputStream> var_in, const Array<int32_t>& def) {
  if (!ReadPresent(var_in)) return nullptr;
  bool knownToFit = false;
  const int32_t count = ReadCount(var_in, 4, knownToFit);
  Array<int32_t> ary(def.Length());
  for (int32_t i = 0; i < ary.Length(); ++i)
    ary[i] = i < count ? StreamUtil::ReadInt(var_in) : def[i];
  // Values a later version stored beyond def are read past, so the fields after them stay in
  // step.
  for (int32_t i = ary.Length(); i < count; ++i) StreamUtil::ReadInt(var_in);
  return ary;
}

void Lib::WriteExIntArray(Ptr<OutputStream> os, const Array<Ref<ExInt>>& ary) {
  WriteElements(
      os, ary, [](Ptr<OutputStream> o, const Ref<ExInt>& v) { StreamUtil::WriteInt(o, v->Get()); });
}

Array<Ref<ExInt>> Lib::ReadExIntArray(Ptr<InputStream> var_in) {
  return ReadElements<Ref<ExInt>>(
      var_in, 4, [](Ptr<InputStream> in) { return New<ExInt>(StreamUtil::ReadInt(in)); });
}

void Lib::WriteLongArray(Ptr<OutputStream> var_out, const Array<int64_t>& ary) {
  WriteElements(var_out, ary, [](Ptr<OutputStream> o, int64_t v) { StreamUtil::WriteLong(o, v); });
}

Array<int64_t> Lib::ReadLongArray(Ptr<InputStream> var_in) {
  return ReadElements<int64_t>(var_in, 8,
                               [](Ptr<InputStream> in) { return StreamUtil::ReadLong(in); });
}

void Lib::WriteExLongArray(Ptr<OutputStream> var_out, const Array<Ref<ExLong>>& ary) {
  WriteElements(var_out, ary, [](Ptr<OutputStream> o, const Ref<ExLong>& v) {
    StreamUtil::WriteLong(o, v->Get());
  });
}

Array<Ref<ExLong>> Lib::ReadExLongArray(Ptr<InputStream> var_in) {
  return ReadElements<Ref<ExLong>>(
      var_in, 8, [](Ptr<InputStream> in) { return New<ExLong>(StreamUtil::ReadLong(in)); });
}

void Lib::WriteShortArray(Ptr<OutputStream> os, const Array<int16_t>& ary) {
  WriteElements(os, ary, [](Ptr<OutputStream> o, int16_t v) { StreamUtil::WriteShort(o, v); });
}

Array<int16_t> Lib::ReadShortArray(Ptr<InputStream> var_in) {
  return ReadElements<int16_t>(var_in, 2,
                               [](Ptr<InputStream> in) { return StreamUtil::ReadShort(in); });
}

void Lib::WriteSByteArray(Ptr<OutputStream> os, const Array<int8_t>& ary) {
  WriteElements(os, ary, [](Ptr<OutputStream> o, int8_t v) { StreamUtil::WriteByte(o, v); });
}

Array<int8_t> Lib::ReadSByteArray(Ptr<InputStream> var_in) {
  return ReadElements<int8_t>(var_in, 1,
                              [](Ptr<InputStream> in) { return StreamUtil::ReadByte(in); });
}

void Lib::WriteByteArray(Ptr<OutputStream> os, const Array<uint8_t>& ary) {
  WriteElements(os, ary, [](Ptr<OutputStream> o, uint8_t v) { StreamUtil::WriteByte(o, v); });
}

Array<uint8_t> Lib::ReadByteArray(Ptr<InputStream> var_in) {
  return ReadElements<uint8_t>(var_in, 1, [](Ptr<InputStream> in) {
    return static_cast<uint8_t>(StreamUtil::ReadUnsignedByte(in));
  });
}

void Lib::WriteIntDoubleArray(Ptr<OutputStream> var_out, const Array<Array<int32_t>>& array) {
  WriteElements(var_out, array,
                [](Ptr<OutputStream> o, const Array<int32_t>& row) { WriteIntArray(o, row); });
}

Array<Array<int32_t>> Lib::ReadIntDoubleArray(Ptr<InputStream> var_in) {
  return ReadElements<Array<int32_t>>(var_in, ROW_MIN_SIZE,
                                      [](Ptr<InputStream> in) { return ReadIntArray(in); });
}

void Lib::WriteLongDoubleArray(Ptr<OutputStream> var_out, const Array<Array<int64_t>>& ary) {
  WriteElements(var_out, ary,
                [](Ptr<OutputStream> o, const Array<int64_t>& row) { WriteLongArray(o, row); });
}

Array<Array<int64_t>> Lib::ReadLongDoubleArray(Ptr<InputStream> var_in) {
  return ReadElements<Array<int64_t>>(var_in, ROW_MIN_SIZE,
                                      [](Ptr<InputStream> in) { return ReadLongArray(in); });
}

void Lib::WriteSByteDoubleArray(Ptr<OutputStream> os, const Array<Array<int8_t>>& ary) {
  WriteElements(os, ary,
                [](Ptr<OutputStream> o, const Array<int8_t>& row) { WriteSByteArray(o, row); });
}

Array<Array<int8_t>> Lib::ReadSByteDoubleArray(Ptr<InputStream> var_in) {
  return ReadElements<Array<int8_t>>(var_in, ROW_MIN_SIZE,
                                     [](Ptr<InputStream> in) { return ReadSByteArray(in); });
}

}  // namespace marrowtide::ext::util
