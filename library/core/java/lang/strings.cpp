/*
 * Builds texts from bytes, characters and numbers, and implements the Java-named operations on
 * existing texts, working on UTF-16 code units. Byte input is range-checked into a view that owns
 * nothing, stripped of a UTF-8 mark where the overload calls for it, decoded, and turned from null
 * into the empty text. The searches, case mappings and substrings read their text through one
 * helper that raises for null, and index errors share one thrower. No state is kept between calls,
 * and each view borrows its argument's storage, so it must not outlive the call that made it.
 */
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <string>
#include <string_view>

#include "library/core/java/lang/encoding.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/string_ex.h"

namespace java::lang {

namespace {

constexpr uint8_t BYTE_ORDER_MARK[] = {0xEF, 0xBB, 0xBF};
constexpr int32_t MARK_LENGTH = 3;

std::string_view BytesOf(const Array<int8_t>& bytes, int32_t off, int32_t len) {
  const int32_t length = bytes.Length();
  // The test subtracts because `off + len` could overflow; `len < 0` has to be ruled out first for
  // the subtraction itself to stay in range. With 10 bytes, offset 8 and length 3 fail as 8 > 7,
  // while offset 10 and length 0 give an empty view.
  if (off < 0 || len < 0 || off > length - len) {
    throw IndexOutOfBoundsException(String::FromUtf8("byte range " + std::to_string(off) + "+" +
                                                     std::to_string(len) + " of " +
                                                     std::to_string(length)));
  }
  return std::string_view(reinterpret_cast<const char*>(bytes.Data()) + off,
                          static_cast<size_t>(len));
}

std::string_view SkipMark(std::string_view bytes) {
  // The casts matter where `char` is signed: 0xEF would read as −17 and never equal 239. At most
  // one mark is removed, and an array holding just the mark becomes an empty view.
  if (bytes.size() > 2 && static_cast<uint8_t>(bytes[0]) == BYTE_ORDER_MARK[0] &&
      static_cast<uint8_t>(bytes[1]) == BYTE_ORDER_MARK[1] &&
      static_cast<uint8_t>(bytes[2]) == BYTE_ORDER_MARK[2]) {
    bytes.remove_prefix(MARK_LENGTH);
  }
  return bytes;
}

// A decoded text with no units is the empty text.
String NonNull(String s) { return s.IsNull() ? String(u"") : s; }

std::u16string_view UnitsOf(const String& str) {
  if (str.IsNull()) throw NullPointerException(u"the text is null");
  return str.View();
}

// Being noreturn, it lets callers use the index straight after their check. `what` opens the
// message, as in "index 5 of a text of 3".
[[noreturn]] void ThrowIndex(const std::string& what, int32_t index, int32_t length) {
  throw IndexOutOfBoundsException(String::FromUtf8(what + " " + std::to_string(index) +
                                                   " of a text of " + std::to_string(length)));
}

// Maps every code point by `map`, keeping the text's length: a code point whose mapping would
// change its length in units is kept.
template <typename Map>
String MapCase(const String& str, Map map) {
  std::u16string units(UnitsOf(str));
  for (size_t i = 0; i < units.size();) {
    UChar32 c;
    size_t next = i;
    // Reads one code point and moves `next` past its one or two units. An unpaired surrogate comes
    // back as itself, one unit long.
    U16_NEXT(units.data(), next, units.size(), c);
    const UChar32 mapped = map(c);
    // Writing in place is possible only when the mapping fills exactly the units just read.
    // U+10400 (D801 DC00) lowers to U+10428 (D801 DC28), two units for two. The append macro
    // checks no bounds and advances its index, hence this test and the separate `at`.
    if (U16_LENGTH(mapped) == static_cast<int32_t>(next - i)) {
      size_t at = i;
      U16_APPEND_UNSAFE(units.data(), at, mapped);
    }
    i = next;
  }
  return String::FromUtf16(units);
}

}  // namespace

String JString::New() { return u""; }

String JString::New(const String& value) { return String::FromUtf16(UnitsOf(value)); }

String JString::New(const Array<int8_t>& bytes) {
  return NonNull(String::FromUtf8(SkipMark(BytesOf(bytes, 0, bytes.Length()))));
}

String JString::New(const Array<int8_t>& bytes, int32_t off, int32_t len) {
  return NonNull(String::FromUtf8(BytesOf(bytes, off, len)));
}

String JString::New(const Array<int8_t>& bytes, const String& enc) {
  const std::string_view all = BytesOf(bytes, 0, bytes.Length());
  // Shift_JIS is decided before the mark is looked for, so its bytes reach the decoder whole.
  if (encoding::IsShiftJis(enc)) return NonNull(encoding::DecodeShiftJis(all));
  return NonNull(encoding::Decode(SkipMark(all), enc));
}

String JString::New(const Array<int8_t>& bytes, int32_t off, int32_t len, const String& enc) {
  const std::string_view range = BytesOf(bytes, off, len);
  if (encoding::IsShiftJis(enc)) return NonNull(encoding::DecodeShiftJis(range));
  // A range keeps a leading mark, unlike the whole-array overload above.
  return NonNull(encoding::Decode(range, enc));
}

String JString::ValueOf(bool b) { return JBoolean(b).ToString(); }

String JString::ValueOf(char16_t c) { return String::FromUtf16(&c, 1); }

String JString::ValueOf(const Array<char16_t>& data) {
  return String::FromUtf16(data.Data(), data.Length());
}

String JString::ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count) {
  const int32_t length = data.Length();
  if (offset < 0 || count < 0 || offset > length - count) ThrowIndex("range", offset, length);
  return String::FromUtf16(data.Data() + offset, count);
}

String JString::ValueOf(int32_t i) { return String::FromInt(i); }

String JString::ValueOf(int64_t l) { return String::FromInt(l); }

String JString::ValueOf(double d) { return JDouble::ToString(d); }

String JString::ValueOf(float f) { return JFloat::ToString(f); }

String JString::ValueOf(Ptr<Object> obj) {
  if (obj.Get() == nullptr) return u"null";
  return obj->ToString();
}

char16_t StringEx::CharAt(const String& str, int32_t index) {
  const std::u16string_view u = UnitsOf(str);
  if (index < 0 || static_cast<size_t>(index) >= u.size()) {
    ThrowIndex("index", index, static_cast<int32_t>(u.size()));
  }
  return u[static_cast<size_t>(index)];
}

int32_t StringEx::Length(const String& str) { return str.Length(); }

bool StringEx::EqualsIgnoreCase(const String& str, const String& anotherString) {
  if (str.IsNull() || anotherString.IsNull()) return str.IsNull() && anotherString.IsNull();
  const std::u16string_view a = str.View();
  const std::u16string_view b = anotherString.View();
  // Lengths are compared in units before any folding, so "ß" and "SS" differ. Folding goes code
  // point by code point, which makes "ς" and "σ" equal.
  if (a.size() != b.size()) return false;
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    UChar32 ca;
    UChar32 cb;
    U16_NEXT(a.data(), i, a.size(), ca);
    U16_NEXT(b.data(), j, b.size(), cb);
    if (ca != cb && u_foldCase(ca, U_FOLD_CASE_DEFAULT) != u_foldCase(cb, U_FOLD_CASE_DEFAULT)) {
      return false;
    }
  }
  return i == a.size() && j == b.size();
}

Array<int8_t> StringEx::GetBytes(const String& str) {
  // Called only for its null check; the view is dropped.
  UnitsOf(str);
  return encoding::ToBytes(str.ToUtf8());
}

Array<int8_t> StringEx::GetBytes(const String& str, const String& enc) {
  UnitsOf(str);
  return encoding::Encode(str, enc);
}

int32_t StringEx::IndexOf(const String& str, int32_t ch) { return IndexOf(str, ch, 0); }

int32_t StringEx::IndexOf(const String& str, int32_t ch, int32_t fromIndex) {
  const std::u16string_view u = UnitsOf(str);
  // A start equal to the length is allowed and finds nothing: in "abc", 3 gives −1 and 4 raises.
  if (fromIndex < 0 || static_cast<size_t>(fromIndex) > u.size()) {
    ThrowIndex("start index", fromIndex, static_cast<int32_t>(u.size()));
  }
  const size_t at = u.find(static_cast<char16_t>(ch), static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t StringEx::LastIndexOf(const String& str, int32_t ch) {
  const std::u16string_view u = UnitsOf(str);
  const size_t at = u.rfind(static_cast<char16_t>(ch));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t StringEx::LastIndexOf(const String& str, int32_t ch, int32_t fromIndex) {
  const std::u16string_view u = UnitsOf(str);
  // An empty text answers −1 for every `fromIndex`, even a negative one, because this comes before
  // the range check.
  if (u.empty()) return -1;
  if (fromIndex < 0 || static_cast<size_t>(fromIndex) >= u.size()) {
    ThrowIndex("start index", fromIndex, static_cast<int32_t>(u.size()));
  }
  // The search runs backwards and includes `fromIndex` itself: for 'a' in "abca", 2 gives 0 and 3
  // gives 3.
  const size_t at = u.rfind(static_cast<char16_t>(ch), static_cast<size_t>(fromIndex));
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

bool StringEx::StartsWith(const String& str, const String& prefix, int32_t toffset) {
  const std::u16string_view u = UnitsOf(str);
  const std::u16string_view p = UnitsOf(prefix);
  for (size_t i = 0; i < p.size(); ++i) {
    // The sum is taken in 64 bits so that a large `toffset` cannot wrap. Offsets are examined only
    // inside the loop, so an empty prefix matches at any offset; otherwise running past the end is
    // false and a negative position raises.
    const int64_t at = static_cast<int64_t>(toffset) + static_cast<int64_t>(i);
    if (at >= static_cast<int64_t>(u.size())) return false;
    if (at < 0) ThrowIndex("offset", toffset, static_cast<int32_t>(u.size()));
    if (u[static_cast<size_t>(at)] != p[i]) return false;
  }
  return true;
}

String StringEx::ToLowerCase(const String& str) {
  return MapCase(str, [](UChar32 c) { return u_tolower(c); });
}

String StringEx::ToUpperCase(const String& str) {
  // The mapping is one code point to one, so "ß" stays as it is and does not become "SS".
  return MapCase(str, [](UChar32 c) { return u_toupper(c); });
}

String StringEx::SubstringJ(const String& str, int32_t beginIndex, int32_t endIndex) {
  const std::u16string_view u = UnitsOf(str);
  const int32_t length = static_cast<int32_t>(u.size());
  // Passing these tests means 0 ≤ begin ≤ end ≤ length, which keeps the unsigned casts and the
  // difference below from going negative. For "abcdef", 2 to 5 takes three units, "cde".
  if (beginIndex < 0 || beginIndex > endIndex || endIndex > length) {
    ThrowIndex("substring from " + std::to_string(beginIndex) + " to", endIndex, length);
  }
  return String::FromUtf16(
      u.substr(static_cast<size_t>(beginIndex), static_cast<size_t>(endIndex - beginIndex)));
}

String StringEx::SubstringJ(const String& str, int32_t beginIndex) {
  return SubstringJ(str, beginIndex, Length(str));
}

}  // namespace java::lang
