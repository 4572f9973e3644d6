#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "library/core/collections/enum_array.h"
#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/types/circle.h"
#include "library/core/types/fixed_float.h"
#include "library/core/types/rect.h"
#include "library/core/types/size.h"
#include "library/core/values/secure_number.h"
#include "library/core/values/secure_string.h"
#include "library/core/values/x_number.h"
#include "library/core/values/x_string.h"
#include "library/io/i_serializable.h"

namespace selka::tessel::m3d4::util3d {
class Vector3D;
}  // namespace selka::tessel::m3d4::util3d

namespace selka::tessel::util {

namespace stream_detail {

template <class T>
struct ArrayOf : std::false_type {};
template <class U>
struct ArrayOf<Array<U>> : std::true_type {
  using Element = U;
};
template <class T>
struct RefOf : std::false_type {};
template <class U>
struct RefOf<Ref<U>> : std::true_type {
  using Target = U;
};

template <class T>
concept SerializableValue = std::is_default_constructible_v<T> && requires(T t, const T c) {
  c.Serialize(Ptr<java::io::OutputStream>());
  t.Deserialize(Ptr<java::io::InputStream>());
};

template <class T>
constexpr bool IsNumberHolder() {
  if constexpr (RefOf<T>::value) {
    return std::is_base_of_v<SecureNumber, typename RefOf<T>::Target> && requires {
      typename RefOf<T>::Target::Plain;
    };
  }
  return false;
}

template <class T>
constexpr bool IsSerializableObject() {
  if constexpr (RefOf<T>::value) {
    return std::is_base_of_v<ISerializable, typename RefOf<T>::Target>;
  }
  return false;
}

// XByte, XShort, XInt and XLong: their held number in 1, 2, 4 or 8 bytes.
template <class T>
constexpr bool IsXNumber() {
  return std::is_same_v<T, secure::XByte> || std::is_same_v<T, secure::XShort> ||
         std::is_same_v<T, secure::XInt> || std::is_same_v<T, secure::XLong>;
}

// Whether T has a row in the type table.
template <class T>
constexpr bool Supported() {
  if constexpr (ArrayOf<T>::value) return Supported<typename ArrayOf<T>::Element>();
  return std::is_arithmetic_v<T> || std::is_same_v<T, String> ||
         std::is_same_v<T, type::FixedFloat> || std::is_same_v<T, Ref<SecureString>> ||
         IsNumberHolder<T>() || IsXNumber<T>() || std::is_same_v<T, Ref<secure::XString>> ||
         std::is_enum_v<T> || IsSerializableObject<T>() || SerializableValue<T>;
}

[[noreturn]] void ThrowUnsupported(const char* operation, const std::type_info& type);

}  // namespace stream_detail

// The static serializer behind every save, record, archive and wire format: numbers, booleans,
// byte arrays, texts, values and arrays, always in the same layouts, which stored data and peers
// rely on. Numbers are big-endian two's complement unless the name ends in LE, floats IEEE-754,
// no padding; a length or count of -1 stands for none.
//
// Every reader that is handed a length or a count by the data grows its result with the bytes that
// actually arrive, so damaged or hostile data cannot demand more memory than it holds; a stream
// that ends early raises EOFException "request[n] read[m]".
class StreamUtil {
 public:
  using FinalDeserialize = std::function<void()>;
  using OutputStream = java::io::OutputStream;
  using InputStream = java::io::InputStream;

  // Single values. WriteByte and WriteShort keep the low bits of their argument.
  static void WriteByte(Ptr<OutputStream> os, int32_t value);
  static void WriteBoolean(Ptr<OutputStream> os, bool value) { WriteByte(os, value ? 1 : 0); }
  static void WriteShort(Ptr<OutputStream> os, int32_t value);
  static void WriteInt(Ptr<OutputStream> os, int32_t value);
  static void WriteLong(Ptr<OutputStream> os, int64_t value);
  static void WriteFloat(Ptr<OutputStream> os, float value);
  static void WriteDouble(Ptr<OutputStream> os, double value);

  static int8_t ReadByte(Ptr<InputStream> stream);
  static int32_t ReadUnsignedByte(Ptr<InputStream> stream);
  // True only for the byte 1.
  static bool ReadBoolean(Ptr<InputStream> stream) { return ReadByte(stream) == 1; }
  static int16_t ReadShort(Ptr<InputStream> stream);
  static int32_t ReadUnsignedShort(Ptr<InputStream> stream);
  static int16_t ReadShortLE(Ptr<InputStream> stream);
  static int32_t ReadInt(Ptr<InputStream> stream);
  static uint32_t ReadUnsignedInt(Ptr<InputStream> stream);
  static int32_t ReadIntLE(Ptr<InputStream> stream);
  static int64_t ReadLong(Ptr<InputStream> stream);
  static uint64_t ReadUnsignedLong(Ptr<InputStream> stream);
  static int64_t ReadLongLE(Ptr<InputStream> stream);
  static float ReadFloat(Ptr<InputStream> stream);
  static double ReadDouble(Ptr<InputStream> stream);
  // The old float layout: the value times 10,000 as a 32-bit integer.
  static float ReadFloat_iOS_OLD(Ptr<InputStream> stream);

  // Byte arrays: with a length in front (-1 for none), or alone up to the end of the stream.
  static void Write(Ptr<OutputStream> os, const Array<int8_t>& data, bool withLength = false);
  static Array<int8_t> Read(Ptr<InputStream> stream, bool withLength);
  // Everything up to the end of the stream.
  static Array<int8_t> Read(Ptr<InputStream> stream);
  // Exactly `size` bytes; -1 gives none without reading, another negative size is an error.
  static Array<int8_t> Read(Ptr<InputStream> stream, int32_t size);
  static Array<int8_t> Read(Ptr<InputStream> stream, const Array<int8_t>& buf, int32_t size);

  // Texts as an int length of their UTF-8 bytes (-1 for none) and the bytes.
  static void WriteString(Ptr<OutputStream> os, const String& s);
  static void WriteString(Ptr<OutputStream> os, Ptr<SecureString> s);
  static void WriteString(Ptr<OutputStream> os, Ptr<secure::XString> s);
  // Stored texts are detected as UTF-8 or Shift_JIS, so older saves in Shift_JIS still load.
  static String ReadString(Ptr<InputStream> stream);

  // Saved-text translation, consulted only when Config::SAVEDATA_LOCALIZE is set: ReadString
  // passes what it reads through ReadTranslate, and WriteString hands what it writes to
  // WriteTranslate. TranslateEnable switches both off around a write that must keep its texts.
  static inline std::atomic<bool> TranslateEnable{true};
  // The translation of a saved text into the current language from the packaged table
  // "translate_table.txt" (loaded on the UI thread at first use), or the text itself.
  static String ReadTranslate(const String& s);
  // Inside the editor only: records the text in the table for translators and writes the table.
  static void WriteTranslate(const String& s);
  // Forgets the table and the editor path, so that the next call starts afresh.
  static void ResetTranslateForTest();

  // An enumeration value as its name (a value without one as its number), and back. An unknown
  // name raises IllegalArgumentException.
  template <ListedEnum T>
  static void WriteEnum(Ptr<OutputStream> os, T data);
  template <ListedEnum T>
  static T ReadEnum(Ptr<InputStream> stream);

  // The version mark: "VER" and a big-endian int. What WriteVersion returns does nothing when
  // disposed; what ReadVersion returns pops the version that it pushed onto the stream, once.
  class VersionObject : public Object {
   public:
    explicit VersionObject(Ptr<InputStream> stream) : stream_(stream) {}
    void Dispose();

   private:
    Ref<InputStream> stream_;
  };
  static const Array<int8_t>& VersionCodeMark();
  static Ref<VersionObject> WriteVersion(Ptr<OutputStream> stream, int32_t code);
  // Pushes the marked version, or 0 when the next bytes are no mark (they are then left to be
  // read as data). The stream must support mark and reset when it holds 7 bytes or more.
  static Ref<VersionObject> ReadVersion(Ptr<InputStream> stream);

  // The ids of the application's objects. The application's common control names none, so every
  // object is written as -1 and every id reads back as none.
  template <class T>
  static void WriteId(Ptr<OutputStream> os, Ptr<T>) {
    WriteInt(os, -1);
  }
  template <class T>
  static Ref<T> ReadId(Ptr<InputStream> stream) {
    ReadInt(stream);
    return nullptr;
  }

  // Objects that write themselves, after a presence byte (1 present, 0 none).
  static void WriteObject(Ptr<OutputStream> os, Ptr<ISerializable> obj);
  // With nothing left in the stream, `obj` comes back untouched.
  template <class T>
  static Ref<T> ReadObject(Ptr<InputStream> stream, Ref<T> obj);
  template <class T>
  static T ReadObject(Ptr<InputStream> stream);

  // One value by the type table; false, with nothing written, for a type outside it.
  template <class T>
  static bool WriteObject(Ptr<OutputStream> os, const T& obj);
  template <class T>
  static T ReadObjectOf(Ptr<InputStream> stream);

  // Arrays: a count of 1, 2, 4 or 8 bytes (-1 for none), then the elements by the type table.
  // Arrays nested inside take the same count width. A count at or above the width's limit raises
  // IllegalArgumentException with nothing written.
  template <class T>
  static void WriteArray(Ptr<OutputStream> os, const Array<T>& array, int32_t arrayLengthBytes);
  // Into `dst` when given: its first elements are replaced, its length stays, surplus values are
  // read and dropped. With nothing left in the stream, `dst` comes back untouched.
  template <class T>
  static Array<T> ReadArray(Ptr<InputStream> stream, Array<T> dst, int32_t arrayLengthBytes);
  template <class T>
  static Array<T> ReadArray(Ptr<InputStream> stream, int32_t arrayLengthBytes) {
    return ReadArray<T>(stream, nullptr, arrayLengthBytes);
  }
  // None as the byte 1; otherwise the byte 0, the row count and each row with its length.
  static void WriteDoubleIntArray(Ptr<OutputStream> os, const Array<Array<int32_t>>& data);

  // The geometry values, FixedFloat and value holders, fields as they are (the empty mark is not
  // written, and what is read is an ordinary value).
  static void WriteFixedFloat(Ptr<OutputStream> os, const type::FixedFloat& v);
  static type::FixedFloat ReadFixedFloat(Ptr<InputStream> stream);
  static void WritePoint(Ptr<OutputStream> os, const type::Point& v);
  static type::Point ReadPoint(Ptr<InputStream> stream);
  static void WritePointF(Ptr<OutputStream> os, const type::PointF& v);
  static type::PointF ReadPointF(Ptr<InputStream> stream);
  static void WriteLocation(Ptr<OutputStream> os, const type::Location& v);
  static type::Location ReadLocation(Ptr<InputStream> stream);
  static void WriteCircle(Ptr<OutputStream> os, const type::Circle& v);
  static type::Circle ReadCircle(Ptr<InputStream> stream);
  static void WriteCircleF(Ptr<OutputStream> os, const type::CircleF& v);
  static type::CircleF ReadCircleF(Ptr<InputStream> stream);
  static void WriteCylinder(Ptr<OutputStream> os, const type::Cylinder& v);
  static type::Cylinder ReadCylinder(Ptr<InputStream> stream);
  static void WriteCylinderF(Ptr<OutputStream> os, const type::CylinderF& v);
  static type::CylinderF ReadCylinderF(Ptr<InputStream> stream);
  static void WriteRect(Ptr<OutputStream> os, const type::Rect& v);
  static type::Rect ReadRect(Ptr<InputStream> stream);
  static void WriteRectF(Ptr<OutputStream> os, const type::RectF& v);
  static type::RectF ReadRectF(Ptr<InputStream> stream);
  static void WriteSize(Ptr<OutputStream> os, const type::Size& v);
  static type::Size ReadSize(Ptr<InputStream> stream);
  static void WriteSizeF(Ptr<OutputStream> os, const type::SizeF& v);
  static type::SizeF ReadSizeF(Ptr<InputStream> stream);
  // Three floats, x, y, z; the old form has each in the old float layout.
  static void WriteVector3D(Ptr<OutputStream> os, Ptr<m3d4::util3d::Vector3D> v);
  static Ref<m3d4::util3d::Vector3D> ReadVector3D(Ptr<InputStream> stream);
  static Ref<m3d4::util3d::Vector3D> ReadVector3D_iOS_OLD(Ptr<InputStream> stream);

  // Actions to run once a whole structure has been read, such as links between records.
  static void AddFinalDeserialize(FinalDeserialize method);
  // Runs the actions in the order of addition, those added meanwhile too, then forgets them.
  static void ExecuteFinalDeserialize();
  static void ClearFinalDeserialize();
  // Starts a list of its own for a nested read; Pop runs it and returns to the outer list.
  static void PushFinalDeserialize();
  static void PopFinalDeserialize();

 private:
  // The count of an array in its width; -1 is none.
  static void WriteCount(Ptr<OutputStream> os, int64_t count, int32_t width);
  static int64_t ReadCount(Ptr<InputStream> stream, int32_t width);
  // The bound on elements that may be allocated before they are read.
  static int64_t Available(Ptr<InputStream> stream);

  template <class T>
  static void WriteElement(Ptr<OutputStream> os, const T& v, int32_t width);
  template <class T>
  static T ReadElement(Ptr<InputStream> stream, int32_t width);
  template <class T>
  static Array<T> ReadElements(Ptr<InputStream> stream, int64_t count, int32_t width);
};

// ---- templates ----

template <class T>
Ref<T> StreamUtil::ReadObject(Ptr<InputStream> stream, Ref<T> obj) {
  if (stream->Available() <= 0) return obj;
  if (ReadByte(stream) != 1) return nullptr;
  obj->Deserialize(stream);
  return obj;
}

template <class T>
T StreamUtil::ReadObject(Ptr<InputStream> stream) {
  if constexpr (stream_detail::RefOf<T>::value) {
    if (ReadByte(stream) != 1) return nullptr;
    T obj = New<typename stream_detail::RefOf<T>::Target>();
    obj->Deserialize(stream);
    return obj;
  } else {
    T value{};
    if (ReadByte(stream) != 1) return value;
    value.Deserialize(stream);
    return value;
  }
}

template <class T>
bool StreamUtil::WriteObject(Ptr<OutputStream> os, const T& obj) {
  if constexpr (!stream_detail::Supported<T>()) {
    return false;
  } else {
    if constexpr (stream_detail::ArrayOf<T>::value) {
      WriteBoolean(os, !obj.IsNull());
      if (!obj.IsNull()) WriteArray(os, obj, 4);
    } else {
      WriteElement(os, obj, 4);
    }
    return true;
  }
}

template <class T>
T StreamUtil::ReadObjectOf(Ptr<InputStream> stream) {
  if constexpr (!stream_detail::Supported<T>()) {
    stream_detail::ThrowUnsupported("StreamUtil.ReadArray : unsupported by ", typeid(T));
  } else if constexpr (stream_detail::ArrayOf<T>::value) {
    if (ReadByte(stream) != 1) return nullptr;
    return ReadArray<typename stream_detail::ArrayOf<T>::Element>(stream, nullptr, 4);
  } else {
    return ReadElement<T>(stream, 4);
  }
}

template <class T>
void StreamUtil::WriteElement(Ptr<OutputStream> os, const T& v, int32_t width) {
  using namespace stream_detail;
  if constexpr (ArrayOf<T>::value) {
    WriteArray(os, v, width);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int8_t> ||
                       std::is_same_v<T, uint8_t>) {
    WriteByte(os, v);
  } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                       std::is_same_v<T, char16_t>) {
    WriteShort(os, v);
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
    WriteInt(os, static_cast<int32_t>(v));
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
    WriteLong(os, static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(os, v);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteDouble(os, v);
  } else if constexpr (std::is_same_v<T, String>) {
    WriteString(os, v);
  } else if constexpr (std::is_same_v<T, type::FixedFloat>) {
    WriteFixedFloat(os, v);
  } else if constexpr (IsNumberHolder<T>()) {
    WriteElement(os, v->Get(), width);
  } else if constexpr (std::is_same_v<T, Ref<SecureString>>) {
    WriteString(os, Ptr<SecureString>(v));
  } else if constexpr (IsXNumber<T>()) {
    WriteElement(os, v.Value(), width);
  } else if constexpr (std::is_same_v<T, Ref<secure::XString>>) {
    WriteString(os, Ptr<secure::XString>(v));
  } else if constexpr (std::is_enum_v<T>) {
    WriteInt(os, static_cast<int32_t>(v));
  } else if constexpr (IsSerializableObject<T>()) {
    WriteObject(os, Ptr<ISerializable>(v.Get()));
  } else if constexpr (SerializableValue<T>) {
    WriteByte(os, 1);
    v.Serialize(os);
  } else {
    ThrowUnsupported("StreamUtil.WriteArray : unsupported by ", typeid(T));
  }
}

template <class T>
T StreamUtil::ReadElement(Ptr<InputStream> stream, int32_t width) {
  using namespace stream_detail;
  if constexpr (ArrayOf<T>::value) {
    // A nested array always reads its count: at the end of the data it is damage, not none,
    // or a huge outer count would be filled with nulls that cost no bytes.
    const int64_t count = ReadCount(stream, width);
    if (count == -1) return nullptr;
    return ReadElements<typename ArrayOf<T>::Element>(stream, count, width);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadBoolean(stream);
  } else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>) {
    return static_cast<T>(ReadByte(stream));
  } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                       std::is_same_v<T, char16_t>) {
    return static_cast<T>(ReadShort(stream));
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
    return static_cast<T>(ReadInt(stream));
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
    return static_cast<T>(ReadLong(stream));
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat(stream);
  } else if constexpr (std::is_same_v<T, double>) {
    return ReadDouble(stream);
  } else if constexpr (std::is_same_v<T, String>) {
    return ReadString(stream);
  } else if constexpr (std::is_same_v<T, type::FixedFloat>) {
    return ReadFixedFloat(stream);
  } else if constexpr (IsNumberHolder<T>()) {
    using Holder = typename RefOf<T>::Target;
    return New<Holder>(ReadElement<typename Holder::Plain>(stream, width));
  } else if constexpr (std::is_same_v<T, Ref<SecureString>>) {
    return SecureString::ValueOf(ReadString(stream));
  } else if constexpr (IsXNumber<T>()) {
    return T(ReadElement<typename T::Plain>(stream, width));
  } else if constexpr (std::is_same_v<T, Ref<secure::XString>>) {
    return secure::XString::ValueOf(ReadString(stream));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadInt(stream));
  } else if constexpr (IsSerializableObject<T>() || SerializableValue<T>) {
    return ReadObject<T>(stream);
  } else {
    ThrowUnsupported("StreamUtil.ReadArray : unsupported by ", typeid(T));
  }
}

namespace stream_detail {
// The number of a value without a name, as text; and the value of a name or such a number.
String EnumNumberText(int64_t value);
[[noreturn]] void ThrowUnknownEnum(const String& name);
bool ParseEnumNumber(const String& name, int64_t& value);
}  // namespace stream_detail

template <ListedEnum T>
void StreamUtil::WriteEnum(Ptr<OutputStream> os, T data) {
  for (const EnumEntry<T>& entry : EnumValues<T>::entries) {
    if (entry.value == data) {
      WriteString(os, String::FromUtf16(std::u16string_view(entry.name)));
      return;
    }
  }
  WriteString(os, stream_detail::EnumNumberText(static_cast<int64_t>(data)));
}

template <ListedEnum T>
T StreamUtil::ReadEnum(Ptr<InputStream> stream) {
  const String name = ReadString(stream);
  if (!name.IsNull()) {
    for (const EnumEntry<T>& entry : EnumValues<T>::entries) {
      if (name.View() == std::u16string_view(entry.name)) return entry.value;
    }
    int64_t number = 0;
    if (stream_detail::ParseEnumNumber(name, number)) return static_cast<T>(number);
  }
  stream_detail::ThrowUnknownEnum(name);
}

template <class T>
void StreamUtil::WriteArray(Ptr<OutputStream> os, const Array<T>& array, int32_t arrayLengthBytes) {
  WriteCount(os, array.IsNull() ? -1 : array.Length(), arrayLengthBytes);
  if (array.IsNull()) return;
  for (const T& element : array) WriteElement(os, element, arrayLengthBytes);
}

template <class T>
Array<T> StreamUtil::ReadElements(Ptr<InputStream> stream, int64_t count, int32_t width) {
  // Every element takes at least one byte, so a count within what the stream still holds may be
  // allocated at once; beyond that the array grows with the elements actually read.
  if (count <= Available(stream)) {
    Array<T> result(static_cast<int32_t>(count));
    for (T& element : result) element = ReadElement<T>(stream, width);
    return result;
  }
  std::vector<T> elements;
  for (int64_t i = 0; i < count; ++i) elements.push_back(ReadElement<T>(stream, width));
  Array<T> result(static_cast<int32_t>(count));
  for (int64_t i = 0; i < count; ++i) result[static_cast<int32_t>(i)] = elements[i];
  return result;
}

template <class T>
Array<T> StreamUtil::ReadArray(Ptr<InputStream> stream, Array<T> dst, int32_t arrayLengthBytes) {
  if (stream->Available() <= 0) return dst;
  const int64_t count = ReadCount(stream, arrayLengthBytes);
  if (count == -1) return nullptr;
  Array<T> read = ReadElements<T>(stream, count, arrayLengthBytes);
  if (dst.IsNull()) return read;
  const int32_t kept = std::min(read.Length(), dst.Length());
  for (int32_t i = 0; i < kept; ++i) dst[i] = read[i];
  return dst;
}

}  // namespace selka::tessel::util
