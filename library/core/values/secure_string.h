#pragma once

#include <cstdint>
#include <type_traits>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/core/values/secure_number.h"

namespace selka::tessel::util {

// A shared holder of one text: the names and identifiers of the service client, friends and
// purchases. A holder always holds a text, never null; the operations that yield a text give a new
// holder. Not locked: a holder must not be written while another thread uses it.
class SecureString final : public SecureNumber {
 public:
  SecureString() : value_(u"") {}
  // Raises NullPointerException for a null text or holder.
  explicit SecureString(const String& value) { Set(value); }
  explicit SecureString(Ptr<SecureString> src) { Set(src->Get()); }
  // The text of the code units; a null array gives the empty text.
  explicit SecureString(const ::Array<char16_t>& value);
  // `count` code units from `offset`; a range outside the array raises IndexOutOfBoundsException.
  SecureString(const ::Array<char16_t>& value, int32_t offset, int32_t count);
  // UTF-8 bytes; the whole-array forms skip a leading byte-order mark. A named encoding is
  // decoded as JString::New decodes it ("Shift_JIS" by the game's own table).
  explicit SecureString(const ::Array<int8_t>& bytes);
  SecureString(const ::Array<int8_t>& bytes, int32_t offset, int32_t count);
  SecureString(const ::Array<int8_t>& bytes, const String& enc);
  SecureString(const ::Array<int8_t>& bytes, int32_t offset, int32_t count, const String& enc);

  Ptr<SecureString> Set(const String& value);
  Ptr<SecureString> Set(Ptr<SecureString> value) { return Set(value->Get()); }
  const String& Get() const { return value_; }
  String ToString() const override { return value_; }
  operator String() const { return value_; }
  // Null for a null text, else a new holder.
  static Ref<SecureString> From(const String& value) { return ValueOf(value); }
  static Ref<SecureString> ValueOf(const String& value) {
    return value.IsNull() ? nullptr : New<SecureString>(value);
  }
  static Ref<SecureString> ValueOf(const ::Array<int8_t>& bytes) {
    return bytes.IsNull() ? nullptr : New<SecureString>(bytes);
  }
  // The texts JString::ValueOf gives: "null" for a null object, else its own text; the units
  // of an array; one unit; decimal numbers.
  static Ref<SecureString> ValueOf(Ptr<Object> obj);
  static Ref<SecureString> ValueOf(const ::Array<char16_t>& data);
  static Ref<SecureString> ValueOf(const ::Array<char16_t>& data, int32_t offset, int32_t count);
  static Ref<SecureString> ValueOf(char16_t c);
  static Ref<SecureString> ValueOf(int32_t value) {
    return New<SecureString>(String::FromInt(value));
  }
  static Ref<SecureString> ValueOf(int64_t value) {
    return New<SecureString>(String::FromInt(value));
  }
  // Exactly a bool: a text literal must not decay to one.
  template <class B>
  requires std::is_same_v<B, bool>
  static Ref<SecureString> ValueOf(B value) {
    return New<SecureString>(value ? String(u"True") : String(u"False"));
  }
  // Null for a null holder, else its text.
  static String ToString(Ptr<SecureString> str) { return str == nullptr ? String() : str->Get(); }

  // Concatenation; a null holder or text counts as empty.
  Ref<SecureString> Concat(const String& str) const { return New<SecureString>(value_ + str); }

  int32_t Length() const { return value_.Length(); }
  char16_t CharAt(int32_t index) const { return value_.CharAt(index); }
  char16_t operator[](int32_t index) const { return value_.CharAt(index); }
  // Copies units srcBegin .. srcEnd - 1 one by one; an index error is raised where it is met.
  void GetChars(int32_t srcBegin, int32_t srcEnd, const ::Array<char16_t>& dst,
                int32_t dstBegin) const;
  ::Array<char16_t> ToCharArray() const;
  ::Array<int8_t> GetBytes() const;
  ::Array<int8_t> GetBytes(const String& enc) const;

  bool Equals(const String& text) const { return !text.IsNull() && text == value_; }
  bool Equals(Ptr<Object> obj) const override;
  // By the current culture's rules; any text is greater than null.
  int32_t CompareTo(const String& other) const;
  bool StartsWith(const String& prefix, int32_t toffset) const;
  // By the current culture's rules; a null argument raises IllegalArgumentException.
  bool StartsWith(const String& prefix) const;
  bool EndsWith(const String& suffix) const;
  // The regions compared by the current culture's rules; a region outside either text raises
  // IndexOutOfBoundsException rather than answering false.
  bool RegionMatches(bool ignoreCase, int32_t toffset, const String& other, int32_t ooffset,
                     int32_t len) const;
  int32_t IndexOf(char16_t ch, int32_t fromIndex = 0) const;
  int32_t LastIndexOf(char16_t ch) const { return LastIndexOf(ch, Length() - 1); }
  int32_t LastIndexOf(char16_t ch, int32_t fromIndex) const;
  // The first culture-aware match at or after `fromIndex`.
  int32_t IndexOf(const String& str, int32_t fromIndex = 0) const;
  Ref<SecureString> Substring(int32_t beginIndex) const;
  Ref<SecureString> Substring(int32_t beginIndex, int32_t length) const;
  Ref<SecureString> SubstringJ(int32_t beginIndex) const { return Substring(beginIndex); }
  Ref<SecureString> SubstringJ(int32_t beginIndex, int32_t endIndex) const;
  Ref<SecureString> Replace(char16_t oldChar, char16_t newChar) const;
  // The current culture's full case mapping: one unit may become several.
  Ref<SecureString> ToLowerCase() const;
  Ref<SecureString> ToUpperCase() const;
  Ref<SecureString> Trim() const;

  static ::Array<Ref<SecureString>> Array(int32_t n);
  static ::Array<::Array<Ref<SecureString>>> Array(int32_t n1, int32_t n2);
  // Replaces the destination elements with new holders of the source texts (null stays null).
  static void Arraycopy(::Array<Ref<SecureString>> src, int32_t srcIndex,
                        ::Array<Ref<SecureString>> dst, int32_t dstIndex, int32_t length);

  // The exclusive-or of all code units.
  int32_t GetHashCode() const override { return hashCode_; }

 private:
  String value_;
  int32_t hashCode_ = 0;
};

inline Ref<SecureString> operator+(Ptr<SecureString> a, const String& b) {
  return New<SecureString>(SecureString::ToString(a) + b);
}
inline Ref<SecureString> operator+(const String& a, Ptr<SecureString> b) {
  return New<SecureString>(a + SecureString::ToString(b));
}
inline Ref<SecureString> operator+(Ptr<SecureString> a, Ptr<SecureString> b) {
  return New<SecureString>(SecureString::ToString(a) + SecureString::ToString(b));
}

}  // namespace selka::tessel::util
