/*
 * Moves numbers, texts, byte arrays, counts and geometry values between memory and a binary
 * stream, mostly on top of the byte_order functions. Writers and readers come in pairs that must
 * agree on field order and width, since the stream holds no field names. Lengths from the stream
 * are checked before use, and data that ends early raises EOFException. Two parts keep state
 * between calls: ReadVersion pushes a version on the stream until its VersionObject is disposed,
 * and the deferred actions wait in a process-wide list that Push and Pop set aside and restore
 * around a nested read.
 */
#include "library/io/stream_util.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "library/core/types/byte_order.h"
#include "library/util/config.h"
#include "library/util/string_util.h"
#include "library/util/vector3d.h"

namespace selka::tessel::util {

namespace bo = type::byte_order;

namespace {

// What Read(stream) takes from the stream at a time.
constexpr int32_t READ_CHUNK = 1024;
// How far a read by an untrusted length grows its buffer ahead of the bytes that have arrived.
// Its buffer starts at READ_CHUNK and doubles up to this while whole buffers keep arriving.
constexpr int32_t GROWTH_STEP = 64 * 1024;
// The old float layout held the value times this.
constexpr float OLD_FLOAT_SCALE = 10000.0f;

// The current list of deferred actions and the lists of enclosing reads. Readers use them one
// thread at a time.
std::vector<StreamUtil::FinalDeserialize>& finalDeserializer_() {
  static std::vector<StreamUtil::FinalDeserialize> list;
  return list;
}
std::vector<std::vector<StreamUtil::FinalDeserialize>>& finalDeserializeStack_() {
  static std::vector<std::vector<StreamUtil::FinalDeserialize>> stack;
  return stack;
}

// Also raised for a length or count refused before anything is read: a length of -5 gives
// "request[-5] read[0]".
[[noreturn]] void ThrowShort(int64_t requested, int64_t read) {
  throw EOFException(String::FromUtf8("request[" + std::to_string(requested) + "] read[" +
                                      std::to_string(read) + "]"));
}

// The geometry writers write a value's fields one after another, each as an int or a float by
// its type, and not through the value's Serialize, which refuses an empty value: these write
// whatever the fields hold. The values read their own fields.
void WriteField(Ptr<java::io::OutputStream> os, int32_t v) { bo::WriteInt32(os, v); }
void WriteField(Ptr<java::io::OutputStream> os, float v) { bo::WriteFloat32(os, v); }
// The comma fold runs from left to right, so the arguments stand in stream order. Reordering them
// at a call would change the stored form.
template <class... T>
void WriteFields(Ptr<java::io::OutputStream> os, T... fields) {
  (WriteField(os, fields), ...);
}

// The value is made empty and then fills itself, so the order its Deserialize reads in has to
// match what the writers here put out.
template <class T>
T Deserialized(Ptr<java::io::InputStream> stream) {
  T v;
  v.Deserialize(stream);
  return v;
}

// The bytes gathered from a stream of unknown length, as one array.
Array<int8_t> ToArray(const std::vector<int8_t>& bytes) {
  Array<int8_t> result(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), result.Data());
  return result;
}

// Width may be at most 8, the size of the buffer. The loop starts at the last byte, the most
// significant one: for the bytes 34 12 in hex it goes from 12 to 1234.
uint64_t ReadLittleEndian(Ptr<java::io::InputStream> stream, int width) {
  uint8_t bytes[8];
  bo::ReadExactly(stream, bytes, width);
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

namespace stream_detail {

void ThrowUnsupported(const char* operation, const std::type_info& type) {
  int status = 0;
  // The demangler allocates the name with malloc, hence std::free as the deleter. When the status
  // is not 0, the raw type name goes into the message instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  throw IllegalArgumentException(
      String::FromUtf8(std::string(operation) + (status == 0 ? name.get() : type.name())));
}

}  // namespace stream_detail

void StreamUtil::WriteByte(Ptr<OutputStream> os, int32_t value) { bo::WriteInt8(os, value); }
void StreamUtil::WriteShort(Ptr<OutputStream> os, int32_t value) { bo::WriteInt16(os, value); }
void StreamUtil::WriteInt(Ptr<OutputStream> os, int32_t value) { bo::WriteInt32(os, value); }
void StreamUtil::WriteLong(Ptr<OutputStream> os, int64_t value) { bo::WriteInt64(os, value); }
void StreamUtil::WriteFloat(Ptr<OutputStream> os, float value) { bo::WriteFloat32(os, value); }
void StreamUtil::WriteDouble(Ptr<OutputStream> os, double value) { bo::WriteFloat64(os, value); }

int8_t StreamUtil::ReadByte(Ptr<InputStream> stream) { return bo::ReadInt8(stream); }
int32_t StreamUtil::ReadUnsignedByte(Ptr<InputStream> stream) {
  // The cast to uint8_t stops the sign from being carried into the wider type: the byte FF in hex
  // gives 255, not -1.
  return static_cast<uint8_t>(bo::ReadInt8(stream));
}
int16_t StreamUtil::ReadShort(Ptr<InputStream> stream) { return bo::ReadInt16(stream); }
int32_t StreamUtil::ReadUnsignedShort(Ptr<InputStream> stream) {
  return static_cast<uint16_t>(bo::ReadInt16(stream));
}
int16_t StreamUtil::ReadShortLE(Ptr<InputStream> stream) {
  return static_cast<int16_t>(ReadLittleEndian(stream, 2));
}
int32_t StreamUtil::ReadInt(Ptr<InputStream> stream) { return bo::ReadInt32(stream); }
uint32_t StreamUtil::ReadUnsignedInt(Ptr<InputStream> stream) {
  return static_cast<uint32_t>(bo::ReadInt32(stream));
}
int32_t StreamUtil::ReadIntLE(Ptr<InputStream> stream) {
  return static_cast<int32_t>(ReadLittleEndian(stream, 4));
}
int64_t StreamUtil::ReadLong(Ptr<InputStream> stream) { return bo::ReadInt64(stream); }
uint64_t StreamUtil::ReadUnsignedLong(Ptr<InputStream> stream) {
  return static_cast<uint64_t>(bo::ReadInt64(stream));
}
int64_t StreamUtil::ReadLongLE(Ptr<InputStream> stream) {
  return static_cast<int64_t>(ReadLittleEndian(stream, 8));
}
float StreamUtil::ReadFloat(Ptr<InputStream> stream) { return bo::ReadFloat32(stream); }
double StreamUtil::ReadDouble(Ptr<InputStream> stream) { return bo::ReadFloat64(stream); }
float StreamUtil::ReadFloat_iOS_OLD(Ptr<InputStream> stream) {
  // A stored 12345 comes out as 1.2345.
  return static_cast<float>(ReadInt(stream)) / OLD_FLOAT_SCALE;
}

// With a length, null is written as -1 and an empty array as 0, so a reader can tell them apart.
// Without one, both write nothing.
void StreamUtil::Write(Ptr<OutputStream> os, const Array<int8_t>& data, bool withLength) {
  if (withLength) WriteInt(os, data.IsNull() ? -1 : data.Length());
  if (!data.IsNull() && data.Length() > 0) os->Write(data, 0, data.Length());
}

Array<int8_t> StreamUtil::Read(Ptr<InputStream> stream, bool withLength) {
  // Without a length, the read runs to the end of the stream, so nothing that follows in the same
  // stream can be read afterwards.
  if (!withLength) return Read(stream);
  const int32_t size = ReadInt(stream);
  return Read(stream, size);
}

Array<int8_t> StreamUtil::Read(Ptr<InputStream> stream) {
  std::vector<int8_t> bytes;
  Array<int8_t> chunk(READ_CHUNK);
  for (;;) {
    const int32_t n = stream->Read(chunk, 0, READ_CHUNK);
    // Only a negative count ends the stream here; a read of 0 bytes just goes round again.
    if (n < 0) break;
    bytes.insert(bytes.end(), chunk.Data(), chunk.Data() + n);
  }
  return ToArray(bytes);
}

// A size that the stream cannot be seen to hold is read in steps, so the memory taken follows
// the bytes that actually arrive: a damaged length over a few bytes costs a small buffer, not one
// of the length it claims.
Array<int8_t> StreamUtil::Read(Ptr<InputStream> stream, int32_t size) {
  // The marker for null, as Write puts it out. Other negative lengths are damage.
  if (size == -1) return nullptr;
  if (size < 0) ThrowShort(size, 0);
  // The stream reports enough bytes, so one array of the full size is filled directly, without the
  // copying below.
  if (size <= Available(stream)) return Read(stream, Array<int8_t>(size), size);
  std::vector<int8_t> bytes;
  Array<int8_t> chunk(std::min(size, READ_CHUNK));
  int32_t got = 0;
  while (got < size) {
    const int32_t n = stream->Read(chunk, 0, std::min(size - got, chunk.Length()));
    // A read of 0 bytes counts as the end too, or the loop would never finish on a stream that
    // keeps giving nothing.
    if (n <= 0) ThrowShort(size, got);
    bytes.insert(bytes.end(), chunk.Data(), chunk.Data() + n);
    got += n;
    // The buffer grows only after it was filled completely. For a size of 5000 and full reads the
    // steps are 1024, 2048 and 1928: the last is cut to what is still due.
    if (n == chunk.Length() && chunk.Length() < GROWTH_STEP && got < size) {
      chunk = Array<int8_t>(std::min({chunk.Length() * 2, GROWTH_STEP, size - got}));
    }
  }
  return ToArray(bytes);
}

// Fills the caller's buffer from its start and returns that same array; what lies beyond size
// keeps its old content. A size of -1 returns null before the buffer is looked at.
Array<int8_t> StreamUtil::Read(Ptr<InputStream> stream, const Array<int8_t>& buf, int32_t size) {
  if (size == -1) return nullptr;
  if (size < 0) ThrowShort(size, 0);
  // Tested before the first read, so a refused call leaves the stream where it was.
  if (size > buf.Length()) throw IndexOutOfBoundsException(u"StreamUtil.Read : buffer too small");
  int32_t got = 0;
  while (got < size) {
    // A stream may give fewer bytes than asked for, so each read continues where the last one
    // stopped.
    const int32_t n = stream->Read(buf, got, size - got);
    if (n <= 0) ThrowShort(size, got);
    got += n;
  }
  return buf;
}

void StreamUtil::WriteString(Ptr<OutputStream> os, const String& s) {
  // This only notes the text in the editor's table; the text goes into the stream as it is, and
  // translation happens in ReadString.
  if (common::cfg::Config::SAVEDATA_LOCALIZE) WriteTranslate(s);
  if (s.IsNull()) {
    WriteInt(os, -1);
    return;
  }
  const std::string utf8 = s.ToUtf8();
  // The length written counts UTF-8 bytes, not characters: a single "é" is stored with length 2.
  Array<int8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), bytes.Data());
  Write(os, bytes, true);
}

void StreamUtil::WriteString(Ptr<OutputStream> os, Ptr<SecureString> s) {
  // A null holder is written like a null text, so reading it back gives a null String.
  WriteString(os, s == nullptr ? String() : s->Get());
}

String StreamUtil::ReadString(Ptr<InputStream> stream) {
  const Array<int8_t> bytes = Read(stream, true);
  if (bytes.IsNull()) return nullptr;
  const String text = StringUtil::GetString(bytes);
  return common::cfg::Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

void StreamUtil::WriteString(Ptr<OutputStream> os, Ptr<secure::XString> s) {
  WriteString(os, secure::XString::ToString(s));
}

namespace stream_detail {

String EnumNumberText(int64_t value) { return String::FromInt(value); }

// The whole text must be a number: "12" passes, while "12x" stops before its end and fails, as do
// "+12" and a leading space. A failed call may still have set the value, as "12x" does, so only
// the result tells whether to use it.
bool ParseEnumNumber(const String& name, int64_t& value) {
  const std::string text = name.ToUtf8();
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end;
}

void ThrowUnknownEnum(const String& name) {
  throw IllegalArgumentException(u"StreamUtil.ReadEnum : no value named " + name);
}

}  // namespace stream_detail

namespace {
// The version mark's letters, and the highest version a mark may carry: anything else after the
// letters is data that merely begins with them.
constexpr char VERSION_MARK[] = {'V', 'E', 'R'};
constexpr int32_t VERSION_MARK_LENGTH = 3;
constexpr uint32_t MAX_MARKED_VERSION = 1000;
// Three letters and a four-byte int make 7 bytes.
constexpr int32_t MARKED_LENGTH = VERSION_MARK_LENGTH + 4;
}  // namespace

// One array shared by its callers, so nobody may write into it.
const Array<int8_t>& StreamUtil::VersionCodeMark() {
  static const Array<int8_t> mark =
      Array<int8_t>::Of({VERSION_MARK[0], VERSION_MARK[1], VERSION_MARK[2]});
  return mark;
}

void StreamUtil::VersionObject::Dispose() {
  if (stream_ == nullptr) return;
  stream_->PopVersion();
  // Forgetting the stream makes a second Dispose do nothing; otherwise it would pop the version of
  // an enclosing read.
  stream_ = nullptr;
}

// The code must lie between 0 and 1000, or ReadVersion takes the mark for plain data. The object
// returned has no stream, so disposing it does nothing and writing code can have the same shape as
// reading code.
Ref<StreamUtil::VersionObject> StreamUtil::WriteVersion(Ptr<OutputStream> stream, int32_t code) {
  stream->Write(VersionCodeMark());
  WriteInt(stream, code);
  return New<VersionObject>(nullptr);
}

Ref<StreamUtil::VersionObject> StreamUtil::ReadVersion(Ptr<InputStream> stream) {
  // Stays 0 for data without a mark.
  int32_t version = 0;
  // Data too short for a whole mark is left unread and taken as unmarked.
  if (stream->Available() >= MARKED_LENGTH) {
    stream->Mark(VERSION_MARK_LENGTH);
    const Array<int8_t> letters = Read(stream, VERSION_MARK_LENGTH);
    bool marked = std::equal(letters.begin(), letters.end(), VersionCodeMark().begin());
    if (marked) {
      const int32_t stored = ReadInt(stream);
      // As an unsigned number a negative one becomes huge, -1 turning into 4294967295, so a single
      // comparison refuses both ends of the range.
      marked = static_cast<uint32_t>(stored) <= MAX_MARKED_VERSION;
      if (marked) version = stored;
    }
    if (!marked) stream->Reset();
  }
  // An unmarked stream gets its 0 pushed as well: each call leaves exactly one entry for Dispose
  // to pop, and an enclosing version does not show through.
  stream->PushVersion(version);
  return New<VersionObject>(stream);
}

void StreamUtil::WriteVector3D(Ptr<OutputStream> os, Ptr<m3d4::util3d::Vector3D> v) {
  WriteFloat(os, v->x_);
  WriteFloat(os, v->y_);
  WriteFloat(os, v->z_);
}

Ref<m3d4::util3d::Vector3D> StreamUtil::ReadVector3D(Ptr<InputStream> stream) {
  // Separate statements fix the order x, y, z. Calls placed directly among the arguments of New
  // could run in any order and mix up the coordinates.
  const float x = ReadFloat(stream);
  const float y = ReadFloat(stream);
  const float z = ReadFloat(stream);
  return New<m3d4::util3d::Vector3D>(x, y, z);
}

Ref<m3d4::util3d::Vector3D> StreamUtil::ReadVector3D_iOS_OLD(Ptr<InputStream> stream) {
  const float x = ReadFloat_iOS_OLD(stream);
  const float y = ReadFloat_iOS_OLD(stream);
  const float z = ReadFloat_iOS_OLD(stream);
  return New<m3d4::util3d::Vector3D>(x, y, z);
}

void StreamUtil::WriteObject(Ptr<OutputStream> os, Ptr<ISerializable> obj) {
  // True means that an object follows.
  WriteBoolean(os, obj != nullptr);
  if (obj != nullptr) obj->Serialize(os);
}

void StreamUtil::WriteDoubleIntArray(Ptr<OutputStream> os, const Array<Array<int32_t>>& data) {
  // Here the flag has the opposite sense to WriteObject: true means null. Each row carries its own
  // length, so {{1, 2}, {3}} is written as false, 2, 2, 1, 2, 1, 3.
  WriteBoolean(os, data.IsNull());
  if (data.IsNull()) return;
  WriteInt(os, data.Length());
  for (const Array<int32_t>& row : data) {
    WriteInt(os, row.Length());
    for (int32_t v : row) WriteInt(os, v);
  }
}

void StreamUtil::WriteCount(Ptr<OutputStream> os, int64_t count, int32_t width) {
  int64_t limit = INT32_MAX;
  if (width == 1) limit = INT8_MAX;
  if (width == 2) limit = INT16_MAX;
  // The limit itself is refused: one byte takes counts up to 126 and two bytes up to 32766. The
  // test comes before the write, so a refused count leaves the stream untouched. A count of -1
  // passes.
  if (width != 8 && count >= limit) {
    throw IllegalArgumentException(String::FromUtf8("StreamUtil.WriteArray : out of range " +
                                                    std::to_string(count) +
                                                    " >= " + std::to_string(limit)));
  }
  switch (width) {
    case 1:
      WriteByte(os, static_cast<int32_t>(count));
      break;
    case 2:
      WriteShort(os, static_cast<int32_t>(count));
      break;
    case 8:
      WriteLong(os, count);
      break;
    // Any other width, 4 among them, is an int; ReadCount makes the same choice, and both sides
    // must be given the same width.
    default:
      WriteInt(os, static_cast<int32_t>(count));
      break;
  }
}

// A count that no stream can hold (below -1, or beyond what an array can have) is damage.
int64_t StreamUtil::ReadCount(Ptr<InputStream> stream, int32_t width) {
  int64_t count = 0;
  switch (width) {
    case 1:
      count = ReadByte(stream);
      break;
    case 2:
      count = ReadShort(stream);
      break;
    case 8:
      count = ReadLong(stream);
      break;
    default:
      count = ReadInt(stream);
      break;
  }
  // A count of -1 is let through for the caller to handle. Only the eight-byte form can exceed the
  // upper bound.
  if (count < -1 || count > INT32_MAX) ThrowShort(count, 0);
  return count;
}

int64_t StreamUtil::Available(Ptr<InputStream> stream) { return stream->Available(); }

void StreamUtil::WriteFixedFloat(Ptr<OutputStream> os, const type::FixedFloat& v) {
  v.Serialize(os);
}
type::FixedFloat StreamUtil::ReadFixedFloat(Ptr<InputStream> stream) {
  // The stored long goes to FromValue as it is, with no scaling here, so it must be the raw value
  // that Serialize writes.
  return type::FixedFloat::FromValue(ReadLong(stream));
}

void StreamUtil::WritePoint(Ptr<OutputStream> os, const type::Point& v) {
  WriteFields(os, v.X, v.Y, v.H);
}
type::Point StreamUtil::ReadPoint(Ptr<InputStream> stream) {
  return Deserialized<type::Point>(stream);
}
void StreamUtil::WritePointF(Ptr<OutputStream> os, const type::PointF& v) {
  WriteFields(os, v.X, v.Y, v.H);
}
type::PointF StreamUtil::ReadPointF(Ptr<InputStream> stream) {
  return Deserialized<type::PointF>(stream);
}
void StreamUtil::WriteLocation(Ptr<OutputStream> os, const type::Location& v) {
  WriteFields(os, v.Xi, v.Yi, v.Hi);
}
type::Location StreamUtil::ReadLocation(Ptr<InputStream> stream) {
  return Deserialized<type::Location>(stream);
}
// Position first, then radius, because the circle's own Deserialize reads the result back. The
// float form follows the same order.
void StreamUtil::WriteCircle(Ptr<OutputStream> os, const type::Circle& v) {
  WritePoint(os, v.Position);
  WriteInt(os, v.Radius);
}
type::Circle StreamUtil::ReadCircle(Ptr<InputStream> stream) {
  return Deserialized<type::Circle>(stream);
}
void StreamUtil::WriteCircleF(Ptr<OutputStream> os, const type::CircleF& v) {
  WritePointF(os, v.Position);
  WriteFloat(os, v.Radius);
}
type::CircleF StreamUtil::ReadCircleF(Ptr<InputStream> stream) {
  return Deserialized<type::CircleF>(stream);
}
// Nested writes lay the fields out flat: X, Y, H, Radius, Height, with nothing between them.
void StreamUtil::WriteCylinder(Ptr<OutputStream> os, const type::Cylinder& v) {
  WriteCircle(os, v.Circle);
  WriteInt(os, v.Height);
}
type::Cylinder StreamUtil::ReadCylinder(Ptr<InputStream> stream) {
  return Deserialized<type::Cylinder>(stream);
}
void StreamUtil::WriteCylinderF(Ptr<OutputStream> os, const type::CylinderF& v) {
  WriteCircleF(os, v.Circle);
  WriteFloat(os, v.Height);
}
type::CylinderF StreamUtil::ReadCylinderF(Ptr<InputStream> stream) {
  return Deserialized<type::CylinderF>(stream);
}
void StreamUtil::WriteRect(Ptr<OutputStream> os, const type::Rect& v) {
  WriteFields(os, v.X, v.Y, v.Width, v.Height);
}
type::Rect StreamUtil::ReadRect(Ptr<InputStream> stream) {
  return Deserialized<type::Rect>(stream);
}
void StreamUtil::WriteRectF(Ptr<OutputStream> os, const type::RectF& v) {
  WriteFields(os, v.X, v.Y, v.Width, v.Height);
}
type::RectF StreamUtil::ReadRectF(Ptr<InputStream> stream) {
  return Deserialized<type::RectF>(stream);
}
void StreamUtil::WriteSize(Ptr<OutputStream> os, const type::Size& v) {
  WriteFields(os, v.Width, v.Height);
}
type::Size StreamUtil::ReadSize(Ptr<InputStream> stream) {
  return Deserialized<type::Size>(stream);
}
void StreamUtil::WriteSizeF(Ptr<OutputStream> os, const type::SizeF& v) {
  WriteFields(os, v.Width, v.Height);
}
type::SizeF StreamUtil::ReadSizeF(Ptr<InputStream> stream) {
  return Deserialized<type::SizeF>(stream);
}

void StreamUtil::AddFinalDeserialize(FinalDeserialize method) {
  // Goes on the current list, which belongs to the innermost read since the last Push.
  finalDeserializer_().push_back(std::move(method));
}

void StreamUtil::ExecuteFinalDeserialize() {
  // Counted again after each action: an action may add more.
  for (size_t i = 0; i < finalDeserializer_().size(); ++i) {
    // Copied out before it runs: an action that adds another can make the vector move its
    // elements, and a reference into it would then dangle.
    FinalDeserialize action = finalDeserializer_()[i];
    action();
  }
  // Not reached when an action raises, so the list then keeps its entries until
  // ClearFinalDeserialize.
  finalDeserializer_().clear();
}

void StreamUtil::ClearFinalDeserialize() { finalDeserializer_().clear(); }

void StreamUtil::PushFinalDeserialize() {
  finalDeserializeStack_().push_back(std::move(finalDeserializer_()));
  // A vector that was moved from has no specified content, so clearing it is what makes the nested
  // read start with an empty list.
  finalDeserializer_().clear();
}

void StreamUtil::PopFinalDeserialize() {
  // Without a matching Push nothing runs, and the current list stays as it is.
  if (finalDeserializeStack_().empty()) return;
  // The nested actions must run before the enclosing list replaces theirs, or they would be lost.
  // With A waiting outside and B added after the Push, the Pop runs B and leaves A waiting.
  ExecuteFinalDeserialize();
  finalDeserializer_() = std::move(finalDeserializeStack_().back());
  finalDeserializeStack_().pop_back();
}

}  // namespace selka::tessel::util
