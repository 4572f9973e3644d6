/*
 * Holds one text that can be replaced in place, with a hash kept beside it. The constructors
 * defined here turn their input into a String and pass it to Set, the one place here where text
 * and hash change together. Searches for a single character and the prefix test with an offset go
 * by code unit, while ordering, the other prefix and suffix tests, region matches and searches for
 * a text follow the current culture. Operations that derive a text return a new holder and leave
 * this one unchanged.
 */
#include "library/core/values/secure_string.h"

#include <string>

#include "library/core/exception.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/values/culture.h"

namespace selka::tessel::util {

namespace {

[[noreturn]] void ThrowRange(int64_t index, int64_t length) {
  throw IndexOutOfBoundsException(
      String::FromUtf8("index " + std::to_string(index) + " outside 0.." + std::to_string(length)));
}

// The arguments are 64 bits wide so that the sum of two int32_t values cannot overflow. Begin 2
// and count 4 in a length of 5 give 6 and throw, while an empty range right at the end passes.
void CheckRange(int64_t begin, int64_t count, int64_t length) {
  if (begin < 0 || count < 0 || begin + count > length) ThrowRange(begin + count, length);
}

// Replaces unit by unit, so the length cannot change. Case mapping may change it and therefore
// goes through culture instead.
template <class F>
String Map(const String& text, F f) {
  std::u16string units(text.View());
  for (char16_t& c : units) c = f(c);
  return String::FromUtf16(units);
}

}  // namespace

// A null array becomes the empty text, because Set would refuse a null String.
SecureString::SecureString(const ::Array<char16_t>& value) {
  Set(value.IsNull() ? String(u"") : String::FromUtf16(value.Data(), value.Length()));
}

SecureString::SecureString(const ::Array<char16_t>& value, int32_t offset, int32_t count) {
  CheckRange(offset, count, value.Length());
  Set(String::FromUtf16(value.Data() + offset, count));
}

SecureString::SecureString(const ::Array<int8_t>& bytes) { Set(java::lang::JString::New(bytes)); }

SecureString::SecureString(const ::Array<int8_t>& bytes, int32_t offset, int32_t count) {
  // Offset and count are in bytes, not characters, and are checked before any decoding.
  CheckRange(offset, count, bytes.Length());
  Set(java::lang::JString::New(bytes, offset, count));
}

SecureString::SecureString(const ::Array<int8_t>& bytes, const String& enc) {
  Set(java::lang::JString::New(bytes, enc));
}

SecureString::SecureString(const ::Array<int8_t>& bytes, int32_t offset, int32_t count,
                           const String& enc) {
  CheckRange(offset, count, bytes.Length());
  Set(java::lang::JString::New(bytes, offset, count, enc));
}

// The ValueOf forms leave the text to JString and wrap it in a new holder on each call, so two
// results never share later writes.
Ref<SecureString> SecureString::ValueOf(Ptr<Object> obj) {
  return New<SecureString>(java::lang::JString::ValueOf(obj));
}
Ref<SecureString> SecureString::ValueOf(const ::Array<char16_t>& data) {
  return New<SecureString>(java::lang::JString::ValueOf(data));
}
Ref<SecureString> SecureString::ValueOf(const ::Array<char16_t>& data, int32_t offset,
                                        int32_t count) {
  return New<SecureString>(java::lang::JString::ValueOf(data, offset, count));
}
Ref<SecureString> SecureString::ValueOf(char16_t c) {
  return New<SecureString>(java::lang::JString::ValueOf(c));
}

Ptr<SecureString> SecureString::Set(const String& value) {
  // Thrown before anything is stored, so a refused null leaves the old text and hash in place.
  if (value.IsNull()) throw NullPointerException(u"SecureString.Set : null");
  value_ = String::FromUtf16(value.View());
  int32_t hash = 0;
  // The hash is the exclusive or of all units: "ab" gives 0x61 ^ 0x62 = 3, and so does "ba". Equal
  // texts have equal hashes, but equal hashes do not prove equal texts.
  for (char16_t c : value_.View()) hash ^= c;
  hashCode_ = hash;
  return this;
}

// srcEnd is exclusive: 2 and 5 with dstBegin 1 copy units 2, 3 and 4 into slots 1, 2 and 3. An end
// at or before the beginning copies nothing.
void SecureString::GetChars(int32_t srcBegin, int32_t srcEnd, const ::Array<char16_t>& dst,
                            int32_t dstBegin) const {
  for (int32_t i = 0; i < srcEnd - srcBegin; ++i) dst[dstBegin + i] = value_.CharAt(srcBegin + i);
}

::Array<char16_t> SecureString::ToCharArray() const {
  ::Array<char16_t> units(Length());
  for (int32_t i = 0; i < Length(); ++i) units[i] = value_.CharAt(i);
  return units;
}

::Array<int8_t> SecureString::GetBytes() const { return java::lang::StringEx::GetBytes(value_); }

::Array<int8_t> SecureString::GetBytes(const String& enc) const {
  return java::lang::StringEx::GetBytes(value_, enc);
}

// Only another SecureString can be equal, and the culture plays no part here, unlike in CompareTo.
bool SecureString::Equals(Ptr<Object> obj) const {
  if (!Is<SecureString>(obj)) return false;
  return Cast<SecureString>(obj)->value_ == value_;
}

// Any text sorts after null. A result of 0 means equal for the collator: é as one unit and as e
// with a combining accent give 0.
int32_t SecureString::CompareTo(const String& other) const {
  if (other.IsNull()) return 1;
  return culture::Compare(value_.View(), other.View(), culture::Comparison::CurrentCulture);
}

bool SecureString::StartsWith(const String& prefix, int32_t toffset) const {
  const int32_t n = prefix.Length();
  for (int32_t i = 0; i < n; ++i) {
    // An offset that leads outside the text answers false rather than raising. An empty prefix
    // never gets here and matches at any offset.
    if (toffset + i < 0 || toffset + i >= Length()) return false;
    if (value_.CharAt(toffset + i) != prefix.CharAt(i)) return false;
  }
  return true;
}

bool SecureString::StartsWith(const String& prefix) const {
  if (prefix.IsNull()) throw IllegalArgumentException(u"SecureString.StartsWith : null");
  return culture::StartsWith(value_.View(), prefix.View(), culture::Comparison::CurrentCulture);
}

bool SecureString::EndsWith(const String& suffix) const {
  if (suffix.IsNull()) throw IllegalArgumentException(u"SecureString.EndsWith : null");
  return culture::EndsWith(value_.View(), suffix.View(), culture::Comparison::CurrentCulture);
}

bool SecureString::RegionMatches(bool ignoreCase, int32_t toffset, const String& other,
                                 int32_t ooffset, int32_t len) const {
  if (other.IsNull()) throw NullPointerException(u"SecureString.RegionMatches : null");
  // Both ranges are checked before the casts below, where a negative number would become a huge
  // size_t. A len of 0 within range matches.
  CheckRange(toffset, len, Length());
  CheckRange(ooffset, len, other.Length());
  const culture::Comparison kind = ignoreCase ? culture::Comparison::CurrentCultureIgnoreCase
                                              : culture::Comparison::CurrentCulture;
  return culture::Compare(
             value_.View().substr(static_cast<size_t>(toffset), static_cast<size_t>(len)),
             other.View().substr(static_cast<size_t>(ooffset), static_cast<size_t>(len)),
             kind) == 0;
}

int32_t SecureString::IndexOf(char16_t ch, int32_t fromIndex) const {
  // fromIndex may equal the length, which searches nothing and gives -1.
  if (fromIndex < 0 || fromIndex > Length()) ThrowRange(fromIndex, Length());
  const size_t at = value_.View().find(ch, static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t SecureString::LastIndexOf(char16_t ch, int32_t fromIndex) const {
  // An empty text has no valid start index, so it must answer before the range check, which would
  // throw. Otherwise fromIndex is the first unit looked at, going down: 'a' in "abca" from 2 is
  // found at 0.
  if (Length() == 0) return -1;
  if (fromIndex < 0 || fromIndex >= Length()) ThrowRange(fromIndex, Length());
  const size_t at = value_.View().rfind(ch, static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t SecureString::IndexOf(const String& str, int32_t fromIndex) const {
  if (str.IsNull()) throw IllegalArgumentException(u"SecureString.IndexOf : null");
  if (fromIndex < 0 || fromIndex > Length()) ThrowRange(fromIndex, Length());
  // The count reaches to the end of the text. An empty str is found at fromIndex itself.
  return culture::IndexOf(value_.View(), str.View(), fromIndex, Length() - fromIndex,
                          culture::Comparison::CurrentCulture);
}

Ref<SecureString> SecureString::Substring(int32_t beginIndex) const {
  // A beginIndex past the end makes the length negative, which the range check refuses.
  return Substring(beginIndex, Length() - beginIndex);
}

// The second argument is a length, while SubstringJ takes an exclusive end: on "abcdef",
// Substring(2, 3) gives "cde" and SubstringJ(2, 3) gives "c".
Ref<SecureString> SecureString::Substring(int32_t beginIndex, int32_t length) const {
  CheckRange(beginIndex, length, Length());
  return New<SecureString>(String::FromUtf16(value_.View().substr(beginIndex, length)));
}

Ref<SecureString> SecureString::SubstringJ(int32_t beginIndex, int32_t endIndex) const {
  return Substring(beginIndex, endIndex - beginIndex);
}

Ref<SecureString> SecureString::Replace(char16_t oldChar, char16_t newChar) const {
  return New<SecureString>(Map(value_, [=](char16_t c) { return c == oldChar ? newChar : c; }));
}

Ref<SecureString> SecureString::ToLowerCase() const {
  return New<SecureString>(culture::ToLower(value_));
}
Ref<SecureString> SecureString::ToUpperCase() const {
  return New<SecureString>(culture::ToUpper(value_));
}

// Narrows a window from both ends and copies it once. The second loop stops at begin, so a text of
// white space alone gives an empty holder.
Ref<SecureString> SecureString::Trim() const {
  const std::u16string_view v = value_.View();
  size_t begin = 0;
  size_t end = v.size();
  while (begin < end && culture::IsWhiteSpace(v[begin])) ++begin;
  while (end > begin && culture::IsWhiteSpace(v[end - 1])) --end;
  return New<SecureString>(String::FromUtf16(v.substr(begin, end - begin)));
}

::Array<Ref<SecureString>> SecureString::Array(int32_t n) {
  ::Array<Ref<SecureString>> result(n);
  // The slots hold references, so each needs a holder of its own; one shared holder would show a
  // write in every slot.
  for (auto& slot : result) slot = New<SecureString>();
  return result;
}

::Array<::Array<Ref<SecureString>>> SecureString::Array(int32_t n1, int32_t n2) {
  // Checked up front because with n1 of 0 the loop would never pass n2 on, and a negative value
  // would go unnoticed.
  if (n2 < 0) core_detail::ThrowNegativeLength(n2);
  ::Array<::Array<Ref<SecureString>>> rows(n1);
  for (auto& row : rows) row = Array(n2);
  return rows;
}

void SecureString::Arraycopy(::Array<Ref<SecureString>> src, int32_t srcIndex,
                             ::Array<Ref<SecureString>> dst, int32_t dstIndex, int32_t length) {
  for (int32_t i = 0; i < length; ++i) {
    const Ref<SecureString>& from = src[srcIndex + i];
    // The destination gets a new holder, so later writes to the source do not show in it; a null
    // slot is copied as null. The copy runs upward, so moving two elements from 0 to 1 within one
    // array turns a, b, c into a, a, a.
    dst[dstIndex + i] = from == nullptr ? nullptr : New<SecureString>(from->Get());
  }
}

}  // namespace selka::tessel::util
