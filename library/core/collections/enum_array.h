#pragma once

// Fixed-length arrays with one slot per value of an enumeration, for tables such as one number per
// kind of resource. A slot is addressed by the enumeration value or by a plain index.
//
// C++ cannot list an enumeration's values, so an enumeration used here says what it has by
// specialising `EnumValues`:
//
//   template <> struct selka::tessel::util::EnumValues<Kind> {
//     static constexpr EnumEntry<Kind> entries[] = {{Kind::Wood, u"Wood"}, {Kind::Iron, u"Iron"}};
//   };
//
// The same names serve `StreamUtil::WriteEnum` and `ReadEnum`.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "library/core/core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::util {

template <class T>
struct EnumEntry {
  T value;
  const char16_t* name;
};

// Specialised for each enumeration with a static `entries` array of EnumEntry<T>.
template <class T>
struct EnumValues;

template <class T>
concept ListedEnum = std::is_enum_v<T> && requires {
  std::size(EnumValues<T>::entries);
};

namespace enum_detail {
// The texts of the binary form: an int length of the UTF-8 bytes (-1 for none), then the bytes.
void WriteText(Ptr<java::io::OutputStream> os, const String& text);
// Raises EOFException when the stream ends before the promised bytes.
String ReadText(Ptr<java::io::InputStream> stream);
void WriteInt(Ptr<java::io::OutputStream> os, int32_t value);
int32_t ReadInt(Ptr<java::io::InputStream> stream);
}  // namespace enum_detail

class EnumArrayBase {
 public:
  // The slot count of an enumeration: one above its largest value, counted from 0, so negative
  // values add no slots and an enumeration without values has none.
  template <ListedEnum T>
  static int32_t GetLength() {
    int64_t length = 0;
    for (const EnumEntry<T>& entry : EnumValues<T>::entries) {
      length = std::max<int64_t>(length, static_cast<int64_t>(entry.value) + 1);
    }
    return static_cast<int32_t>(length);
  }
};

template <ListedEnum T, class U>
class EnumArray : public Object {
 public:
  EnumArray() : ary_(EnumArrayBase::GetLength<T>()) {}
  // The values that fit are copied into the first slots; the rest stay default.
  explicit EnumArray(const Array<U>& values) : EnumArray() {
    const int32_t n = std::min(ary_.Length(), values.Length());
    for (int32_t i = 0; i < n; ++i) ary_[i] = values[i];
  }
  // Adopts the caller's array itself, whatever its length: the two share their elements.
  struct Adopt {};
  EnumArray(Adopt, const Array<U>& values) : ary_(values) {}

  U& operator[](int32_t index) { return ary_[index]; }
  const U& operator[](int32_t index) const { return ary_[index]; }
  U& operator[](T key) { return ary_[GetIndex(key)]; }
  const U& operator[](T key) const { return ary_[GetIndex(key)]; }

  static int32_t GetIndex(T key) { return static_cast<int32_t>(key); }
  int32_t Length() const { return ary_.Length(); }
  int32_t Count() const { return ary_.Length(); }
  bool IsSynchronized() const { return false; }
  Ptr<Object> SyncRoot() { return this; }

  // A new array of the enumeration's length holding this one's elements (not deep copies); slots
  // of an adopted array beyond that length are left out.
  Ref<EnumArray> Clone() const {
    Ref<EnumArray> copy = New<EnumArray>();
    CopyInto(copy->ary_);
    return copy;
  }
  // All slots into `array` from `index`.
  void CopyTo(const Array<U>& array, int32_t index) const {
    for (int32_t i = 0; i < ary_.Length(); ++i) array[index + i] = ary_[i];
  }
  void Clear() { Init(U()); }
  void Init(const U& value) {
    for (U& slot : ary_) slot = value;
  }

  // The slots in index order.
  auto begin() const { return ary_.begin(); }
  auto end() const { return ary_.end(); }

 protected:
  void CopyInto(const Array<U>& target) const {
    const int32_t n = std::min(ary_.Length(), target.Length());
    for (int32_t i = 0; i < n; ++i) target[i] = ary_[i];
  }

  Array<U> ary_;
};

// One int per value, with a binary form for saving: the slot count as an int, then each slot.
template <ListedEnum T>
class EnumInts : public EnumArray<T, int32_t> {
  using Base = EnumArray<T, int32_t>;

 public:
  using Base::Base;

  Ref<EnumInts> Clone() const {
    Ref<EnumInts> copy = New<EnumInts>();
    this->CopyInto(copy->ary_);
    return copy;
  }

  void Serialize(Ptr<java::io::OutputStream> stream) const {
    enum_detail::WriteInt(stream, this->ary_.Length());
    for (int32_t v : this->ary_) enum_detail::WriteInt(stream, v);
  }
  // Stored values beyond this array's slots are read and dropped; slots beyond the stored count
  // keep their values.
  void Deserialize(Ptr<java::io::InputStream> stream) {
    const int32_t count = enum_detail::ReadInt(stream);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t v = enum_detail::ReadInt(stream);
      if (i < this->ary_.Length()) this->ary_[i] = v;
    }
  }
};

// One text per value, with a binary form for saving: the slot count, then each text as a length
// of its UTF-8 bytes (-1 for none) and the bytes.
template <ListedEnum T>
class EnumStrs : public EnumArray<T, String> {
  using Base = EnumArray<T, String>;

 public:
  using Base::Base;

  Ref<EnumStrs> Clone() const {
    Ref<EnumStrs> copy = New<EnumStrs>();
    this->CopyInto(copy->ary_);
    return copy;
  }
  // The array itself: changes to it are the container's.
  Array<String> ToArray() const { return this->ary_; }

  void Serialize(Ptr<java::io::OutputStream> stream) const {
    enum_detail::WriteInt(stream, this->ary_.Length());
    for (const String& s : this->ary_) enum_detail::WriteText(stream, s);
  }
  void Deserialize(Ptr<java::io::InputStream> stream) {
    const int32_t count = enum_detail::ReadInt(stream);
    for (int32_t i = 0; i < count; ++i) {
      String s = enum_detail::ReadText(stream);
      if (i < this->ary_.Length()) this->ary_[i] = std::move(s);
    }
  }
};

}  // namespace selka::tessel::util
