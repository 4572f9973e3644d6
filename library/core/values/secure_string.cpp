#include "library/core/values/secure_string.h"

#include <string>

#include "library/core/exception.h"

namespace selka::tessel::util {

namespace {

constexpr uint8_t BOM[] = {0xEF, 0xBB, 0xBF};

[[noreturn]] void ThrowRange(int64_t index, int64_t length) {
  throw IndexOutOfBoundsException(
      String::FromUtf8("index " + std::to_string(index) + " outside 0.." + std::to_string(length)));
}

void CheckRange(int64_t begin, int64_t count, int64_t length) {
  if (begin < 0 || count < 0 || begin + count > length) ThrowRange(begin + count, length);
}

char16_t Lower(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;  // full-width Latin
  return c;
}
char16_t Upper(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}
bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x3000 || c == 0xA0 || c == 0x85;
}

template <class F>
String Map(const String& text, F f) {
  std::u16string units(text.View());
  for (char16_t& c : units) c = f(c);
  return String::FromUtf16(units);
}

}  // namespace

SecureString::SecureString(const ::Array<char16_t>& value) {
  Set(value.IsNull() ? String(u"") : String::FromUtf16(value.Data(), value.Length()));
}

SecureString::SecureString(const ::Array<char16_t>& value, int32_t offset, int32_t count) {
  CheckRange(offset, count, value.Length());
  Set(String::FromUtf16(value.Data() + offset, count));
}

SecureString::SecureString(const ::Array<int8_t>& bytes) { Set(Decode(bytes)); }

SecureString::SecureString(const ::Array<int8_t>& bytes, int32_t offset, int32_t count) {
  CheckRange(offset, count, bytes.Length());
  Set(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.Data()) + offset,
                                        static_cast<size_t>(count))));
}

String SecureString::Decode(const ::Array<int8_t>& bytes) {
  std::string_view utf8(reinterpret_cast<const char*>(bytes.Data()),
                        static_cast<size_t>(bytes.Length()));
  if (utf8.starts_with(std::string_view(reinterpret_cast<const char*>(BOM), sizeof BOM))) {
    utf8.remove_prefix(sizeof BOM);
  }
  return String::FromUtf8(utf8);
}

Ptr<SecureString> SecureString::Set(const String& value) {
  if (value.IsNull()) throw NullPointerException(u"SecureString.Set : null");
  value_ = String::FromUtf16(value.View());
  int32_t hash = 0;
  for (char16_t c : value_.View()) hash ^= c;
  hashCode_ = hash;
  return this;
}

void SecureString::GetChars(int32_t srcBegin, int32_t srcEnd, const ::Array<char16_t>& dst,
                            int32_t dstBegin) const {
  for (int32_t i = 0; i < srcEnd - srcBegin; ++i) dst[dstBegin + i] = value_.CharAt(srcBegin + i);
}

::Array<char16_t> SecureString::ToCharArray() const {
  ::Array<char16_t> units(Length());
  for (int32_t i = 0; i < Length(); ++i) units[i] = value_.CharAt(i);
  return units;
}

::Array<int8_t> SecureString::GetBytes() const {
  const std::string utf8 = value_.ToUtf8();
  ::Array<int8_t> bytes(static_cast<int32_t>(utf8.size()));
  for (size_t i = 0; i < utf8.size(); ++i) bytes[static_cast<int32_t>(i)] = utf8[i];
  return bytes;
}

bool SecureString::Equals(Ptr<Object> obj) const {
  if (!Is<SecureString>(obj)) return false;
  return Cast<SecureString>(obj)->value_ == value_;
}

int32_t SecureString::CompareTo(const String& other) const {
  if (other.IsNull()) return 1;
  const int32_t c = value_.CompareTo(other);
  return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

bool SecureString::StartsWith(const String& prefix, int32_t toffset) const {
  const int32_t n = prefix.Length();
  for (int32_t i = 0; i < n; ++i) {
    if (toffset + i < 0 || toffset + i >= Length()) return false;
    if (value_.CharAt(toffset + i) != prefix.CharAt(i)) return false;
  }
  return true;
}

bool SecureString::StartsWith(const String& prefix) const {
  if (prefix.IsNull()) throw IllegalArgumentException(u"SecureString.StartsWith : null");
  return value_.View().starts_with(prefix.View());
}

bool SecureString::EndsWith(const String& suffix) const {
  if (suffix.IsNull()) throw IllegalArgumentException(u"SecureString.EndsWith : null");
  return value_.View().ends_with(suffix.View());
}

bool SecureString::RegionMatches(bool ignoreCase, int32_t toffset, const String& other,
                                 int32_t ooffset, int32_t len) const {
  CheckRange(toffset, len, Length());
  CheckRange(ooffset, len, other.Length());
  for (int32_t i = 0; i < len; ++i) {
    char16_t a = value_.CharAt(toffset + i);
    char16_t b = other.CharAt(ooffset + i);
    if (ignoreCase) {
      a = Lower(a);
      b = Lower(b);
    }
    if (a != b) return false;
  }
  return true;
}

int32_t SecureString::IndexOf(char16_t ch, int32_t fromIndex) const {
  if (fromIndex < 0 || fromIndex > Length()) ThrowRange(fromIndex, Length());
  const size_t at = value_.View().find(ch, static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t SecureString::LastIndexOf(char16_t ch, int32_t fromIndex) const {
  if (Length() == 0) return -1;
  if (fromIndex < 0 || fromIndex >= Length()) ThrowRange(fromIndex, Length());
  const size_t at = value_.View().rfind(ch, static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t SecureString::IndexOf(const String& str, int32_t fromIndex) const {
  if (str.IsNull()) throw IllegalArgumentException(u"SecureString.IndexOf : null");
  if (fromIndex < 0 || fromIndex > Length()) ThrowRange(fromIndex, Length());
  const size_t at = value_.View().find(str.View(), static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

Ref<SecureString> SecureString::Substring(int32_t beginIndex) const {
  return Substring(beginIndex, Length() - beginIndex);
}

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
  return New<SecureString>(Map(value_, Lower));
}
Ref<SecureString> SecureString::ToUpperCase() const {
  return New<SecureString>(Map(value_, Upper));
}

Ref<SecureString> SecureString::Trim() const {
  const std::u16string_view v = value_.View();
  size_t begin = 0;
  size_t end = v.size();
  while (begin < end && IsSpace(v[begin])) ++begin;
  while (end > begin && IsSpace(v[end - 1])) --end;
  return New<SecureString>(String::FromUtf16(v.substr(begin, end - begin)));
}

::Array<Ref<SecureString>> SecureString::Array(int32_t n) {
  ::Array<Ref<SecureString>> result(n);
  for (auto& slot : result) slot = New<SecureString>();
  return result;
}

::Array<::Array<Ref<SecureString>>> SecureString::Array(int32_t n1, int32_t n2) {
  if (n2 < 0) core_detail::ThrowNegativeLength(n2);
  ::Array<::Array<Ref<SecureString>>> rows(n1);
  for (auto& row : rows) row = Array(n2);
  return rows;
}

void SecureString::Arraycopy(::Array<Ref<SecureString>> src, int32_t srcIndex,
                             ::Array<Ref<SecureString>> dst, int32_t dstIndex, int32_t length) {
  for (int32_t i = 0; i < length; ++i) {
    const Ref<SecureString>& from = src[srcIndex + i];
    dst[dstIndex + i] = from == nullptr ? nullptr : New<SecureString>(from->Get());
  }
}

}  // namespace selka::tessel::util
