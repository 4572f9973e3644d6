/*
 * Implements a holder of one UTF-16 text and the hash computed from it; SetValue replaces the two
 * together. Operations that yield a text build a new holder and leave this one as it was. Those
 * that take a position mostly pass it through CheckRange before touching any unit, so the loops
 * after it need no bounds tests of their own. Comparisons that depend on language go to the
 * culture functions, the Java-style operations to StringEx and JString, and both Split forms share
 * one Splitter that is told how to recognise a separator.
 */
#include "library/core/values/x_string.h"

#include <string>
#include <vector>

#include "library/core/java/lang/encoding.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/string_ex.h"

namespace selka::tessel::secure {

namespace {

// The hash starts from this in both halves and mixes every unit by 33, stopping at a zero unit.
constexpr int32_t HASH_SEED = 5381;
constexpr int32_t HASH_MULTIPLIER = 33;
constexpr int32_t HASH_MIX = 1566083941;

// Units at even positions go into h1 and those at odd positions into h2, in unsigned arithmetic so
// that overflow wraps. For "a", h1 becomes 5381 * 33 ^ 97 = 177604 and h2 keeps the seed. Texts
// that differ only after a zero unit get the same hash, so equal hashes do not prove equal texts.
int32_t Hash(std::u16string_view units) {
  uint32_t h1 = HASH_SEED;
  uint32_t h2 = HASH_SEED;
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
    if (i % 2 == 0) {
      h1 = (h1 * HASH_MULTIPLIER) ^ units[i];
    } else {
      h2 = (h2 * HASH_MULTIPLIER) ^ units[i];
    }
  }
  return static_cast<int32_t>(h1 + h2 * static_cast<uint32_t>(HASH_MIX));
}

// Hands back the same reference, so the null check can sit inside the expression that uses the
// argument; `what` names that argument in the message.
const String& Required(const String& s, const char* what) {
  if (s.IsNull()) throw IllegalArgumentException(String::FromUtf8(std::string(what) + " is null"));
  return s;
}

// The range checks pass start + count here, so the message shows the end of the range asked for,
// not its start. Both numbers are 64-bit so that the sum is reported unwrapped.
[[noreturn]] void ThrowIndex(int64_t index, int64_t length) {
  throw IndexOutOfBoundsException(
      String::FromUtf8("index " + std::to_string(index) + " outside 0.." + std::to_string(length)));
}

Ref<XString> Make(std::u16string_view units) { return New<XString>(String::FromUtf16(units)); }

// A linear search by exact unit. The callers rule out a null set before they get here.
bool Contains(const Array<char16_t>& set, char16_t c) {
  for (char16_t s : set) {
    if (s == c) return true;
  }
  return false;
}

// Collects the pieces of a split: empty ones dropped on request, and once count - 1 pieces are
// kept the rest of the text is the last one.
class Splitter {
 public:
  // The text and the pieces are views, so the text must stay alive and unchanged until Run
  // returns. Run does not clear the pieces, so each split needs a Splitter of its own.
  Splitter(std::u16string_view text, int32_t count, bool removeEmpty)
      : text_(text), count_(count), removeEmpty_(removeEmpty) {}

  // `match` gives the length of a separator at a position, or 0.
  template <class Match>
  Array<Ref<XString>> Run(Match match) {
    if (count_ < 0) throw IllegalArgumentException(u"Count cannot be less than zero.");
    // An empty text gives no pieces only when empty ones are dropped; otherwise it falls through
    // and gives one empty piece.
    if (count_ == 0 || (removeEmpty_ && text_.empty())) return Array<Ref<XString>>(0);
    size_t begin = 0;
    // Stops one piece short of the count, leaving room for the remainder: "a,b,c" split at commas
    // with a count of 2 gives "a" and "b,c". A dropped empty piece does not use up the count,
    // since only kept pieces are counted.
    for (size_t i = 0; i < text_.size() && static_cast<int32_t>(pieces_.size()) < count_ - 1;) {
      const size_t n = match(i);
      if (n == 0) {
        ++i;
        continue;
      }
      Add(text_.substr(begin, i - begin));
      i += n;
      begin = i;
    }
    // The remainder is added even when it is empty, so "a," gives "a" and an empty piece unless
    // empty ones are dropped.
    Add(text_.substr(begin));
    Array<Ref<XString>> out(static_cast<int32_t>(pieces_.size()));
    for (size_t i = 0; i < pieces_.size(); ++i) out[static_cast<int32_t>(i)] = Make(pieces_[i]);
    return out;
  }

 private:
  void Add(std::u16string_view piece) {
    if (removeEmpty_ && piece.empty()) return;
    pieces_.push_back(piece);
  }

  std::u16string_view text_;
  int32_t count_;
  bool removeEmpty_;
  std::vector<std::u16string_view> pieces_;
};

}  // namespace

XString::XString(const Array<char16_t>& value) {
  SetValue(value.IsNull() ? String(u"") : String::FromUtf16(value.Data(), value.Length()));
}

XString::XString(char16_t c, int32_t count) {
  // Tested before the cast to size_t, which would turn a negative count into a huge one.
  if (count < 0) throw IllegalArgumentException(u"Count cannot be less than zero.");
  SetValue(String::FromUtf16(std::u16string(static_cast<size_t>(count), c)));
}

XString::XString(const Array<char16_t>& value, int32_t startIndex, int32_t length) {
  // The sum is taken in 64 bits: a start of 1 with the largest int32_t as length would overflow in
  // 32 and could slip past the comparison.
  if (startIndex < 0 || length < 0 || static_cast<int64_t>(startIndex) + length > value.Length()) {
    ThrowIndex(static_cast<int64_t>(startIndex) + length, value.Length());
  }
  SetValue(String::FromUtf16(value.Data() + startIndex, length));
}

// Keeps two rules for the other methods: value_ is not null after a successful call, and hashCode_
// belongs to the present text. A null raises before either field changes, so a failed call leaves
// the old text in place.
void XString::SetValue(const String& value) {
  if (value.IsNull()) throw NullPointerException(u"XString.Value : null");
  value_ = String::FromUtf16(value.View());
  hashCode_ = Hash(value_.View());
}

// A null text gives a null holder here, where SetValue would raise.
Ref<XString> XString::ValueOf(const String& str) {
  return str.IsNull() ? nullptr : New<XString>(str);
}

// Accepts an empty range at the very end, so start may equal Length() when count is 0; Insert and
// Remove rely on that. The 64-bit parameters let callers pass computed starts without overflow.
void XString::CheckRange(int64_t start, int64_t count) const {
  if (start < 0 || count < 0 || start + count > Length()) ThrowIndex(start + count, Length());
}

int32_t XString::CompareTo(const String& strB) const {
  if (strB.IsNull()) return 1;
  return culture::Compare(value_.View(), strB.View(), Comparison::CurrentCulture);
}

// An object other than null raises whatever its type, another XString included; the String
// overload is the one that compares texts.
int32_t XString::CompareTo(Ptr<Object> value) const {
  if (value == nullptr) return 1;
  throw IllegalArgumentException(u"Object must be of type String.");
}

bool XString::Contains(const String& value) const {
  // Compares unit by unit with no culture rules, unlike IndexOf, which follows the comparison it
  // is given. An empty value is found in any text.
  return value_.View().find(Required(value, "value").View()) != std::u16string_view::npos;
}

void XString::CopyTo(int32_t sourceIndex, const Array<char16_t>& destination,
                     int32_t destinationIndex, int32_t count) const {
  // Both ranges are checked before the first unit is written, so a call that raises leaves the
  // destination untouched.
  CheckRange(sourceIndex, count);
  if (destination.IsNull()) throw IllegalArgumentException(u"destination is null");
  if (destinationIndex < 0 ||
      static_cast<int64_t>(destinationIndex) + count > destination.Length()) {
    ThrowIndex(static_cast<int64_t>(destinationIndex) + count, destination.Length());
  }
  for (int32_t i = 0; i < count; ++i) destination[destinationIndex + i] = CharAt(sourceIndex + i);
}

bool XString::EndsWith(const String& value, Comparison comparisonType) const {
  return culture::EndsWith(value_.View(), Required(value, "value").View(), comparisonType);
}

bool XString::EndsWith(const String& value, bool ignoreCase, const String& culture) const {
  // The parameter named culture does not hide the namespace, because only namespaces and types are
  // considered for a name before "::".
  return culture::EndsWith(value_.View(), Required(value, "value").View(), culture, ignoreCase);
}

bool XString::StartsWith(const String& value, Comparison comparisonType) const {
  return culture::StartsWith(value_.View(), Required(value, "value").View(), comparisonType);
}

bool XString::StartsWith(const String& value, bool ignoreCase, const String& culture) const {
  return culture::StartsWith(value_.View(), Required(value, "value").View(), culture, ignoreCase);
}

bool XString::StartsWith(const String& prefix, int32_t toffset) const {
  return java::lang::StringEx::StartsWith(value_, prefix, toffset);
}

// Equal only to another XString with exactly the same units; no culture rules apply. The type is
// tested first because the cast relies on it.
bool XString::Equals(Ptr<Object> obj) const {
  if (!Is<XString>(obj)) return false;
  return Cast<XString>(obj)->value_ == value_;
}

bool XString::Equals(const String& value, Comparison comparisonType) const {
  if (value.IsNull()) return false;
  return culture::Compare(value_.View(), value.View(), comparisonType) == 0;
}

bool XString::EqualsIgnoreCase(const String& anotherString) const {
  // Texts of different lengths are unequal without asking the culture, even if its rules might
  // match them.
  if (anotherString.IsNull() || anotherString.Length() != Length()) return false;
  // The lengths already agree, so the same buffer means the same text and the costlier comparison
  // can be skipped.
  if (anotherString.Data() == value_.Data()) return true;
  return culture::Compare(value_.View(), anotherString.View(),
                          Comparison::CurrentCultureIgnoreCase) == 0;
}

int32_t XString::IndexOf(char16_t value, int32_t startIndex, int32_t count) const {
  CheckRange(startIndex, count);
  // startIndex + count cannot overflow, since the check above holds it to Length(). A count of 0
  // searches nothing and gives -1.
  for (int32_t i = startIndex; i < startIndex + count; ++i) {
    if (CharAt(i) == value) return i;
  }
  return -1;
}

int32_t XString::IndexOf(const String& value, int32_t startIndex, int32_t count,
                         Comparison kind) const {
  Required(value, "value");
  CheckRange(startIndex, count);
  return culture::IndexOf(value_.View(), value.View(), startIndex, count, kind);
}

int32_t XString::IndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex, int32_t count) const {
  if (anyOf.IsNull()) throw IllegalArgumentException(u"anyOf is null");
  CheckRange(startIndex, count);
  for (int32_t i = startIndex; i < startIndex + count; ++i) {
    // Qualified because a plain Contains would name the member function here. The result is the
    // first position holding any unit of the set, whatever the order of the set.
    if (secure::Contains(anyOf, CharAt(i))) return i;
  }
  return -1;
}

int32_t XString::LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const {
  // An empty text answers before the range check, so no startIndex or count raises for it.
  if (Length() == 0) return -1;
  // The search runs backwards from startIndex, so the range checked begins count - 1 units
  // earlier: a start of 4 with a count of 3 looks at 4, 3 and 2, and the check gets 2 and 3.
  CheckRange(static_cast<int64_t>(startIndex) - count + 1, count);
  for (int32_t i = startIndex; i > startIndex - count; --i) {
    if (CharAt(i) == value) return i;
  }
  return -1;
}

int32_t XString::LastIndexOf(const String& value, int32_t startIndex, int32_t count,
                             Comparison kind) const {
  Required(value, "value");
  // An empty value is found at 0 in an empty text; anything else is not found there.
  if (Length() == 0) return value.IsEmpty() ? 0 : -1;
  CheckRange(static_cast<int64_t>(startIndex) - count + 1, count);
  return culture::LastIndexOf(value_.View(), value.View(), startIndex, count, kind);
}

int32_t XString::LastIndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex,
                                int32_t count) const {
  if (anyOf.IsNull()) throw IllegalArgumentException(u"anyOf is null");
  if (Length() == 0) return -1;
  CheckRange(static_cast<int64_t>(startIndex) - count + 1, count);
  for (int32_t i = startIndex; i > startIndex - count; --i) {
    if (secure::Contains(anyOf, CharAt(i))) return i;
  }
  return -1;
}

Ref<XString> XString::Insert(int32_t startIndex, const String& value) const {
  Required(value, "value");
  // The zero count allows every position from 0 to Length(); Length() itself appends.
  CheckRange(startIndex, 0);
  std::u16string units(value_.View());
  units.insert(static_cast<size_t>(startIndex), value.View());
  return Make(units);
}

bool XString::IsNormalized(NormalizationForm form) const {
  return culture::IsNormalized(value_, form);
}

Ref<XString> XString::Normalize(NormalizationForm form) const {
  return New<XString>(culture::Normalize(value_, form));
}

Ref<XString> XString::PadLeft(int32_t totalWidth, char16_t c) const {
  if (totalWidth < 0) throw IllegalArgumentException(u"totalWidth cannot be negative");
  // A width no larger than the text gives an unshortened copy, and the subtraction below stays
  // positive. "42" padded to 5 with '0' gets three units and becomes "00042".
  if (totalWidth <= Length()) return New<XString>(value_);
  return Make(std::u16string(static_cast<size_t>(totalWidth - Length()), c) +
              std::u16string(value_.View()));
}

Ref<XString> XString::PadRight(int32_t totalWidth, char16_t c) const {
  if (totalWidth < 0) throw IllegalArgumentException(u"totalWidth cannot be negative");
  if (totalWidth <= Length()) return New<XString>(value_);
  return Make(std::u16string(value_.View()) +
              std::u16string(static_cast<size_t>(totalWidth - Length()), c));
}

Ref<XString> XString::Remove(int32_t startIndex) const {
  // startIndex is also the number of units kept, so Length() is allowed and gives the whole text.
  CheckRange(startIndex, 0);
  return Make(value_.View().substr(0, static_cast<size_t>(startIndex)));
}

Ref<XString> XString::Remove(int32_t startIndex, int32_t count) const {
  CheckRange(startIndex, count);
  std::u16string units(value_.View());
  units.erase(static_cast<size_t>(startIndex), static_cast<size_t>(count));
  return Make(units);
}

Ref<XString> XString::Replace(char16_t oldChar, char16_t newChar) const {
  std::u16string units(value_.View());
  for (char16_t& c : units) {
    if (c == oldChar) c = newChar;
  }
  return Make(units);
}

Ref<XString> XString::Replace(const String& oldValue, const String& newValue) const {
  Required(oldValue, "oldValue");
  // An empty oldValue would be found at each position without moving `at` forward, and the loop
  // below would never end.
  if (oldValue.IsEmpty()) throw IllegalArgumentException(u"String cannot be of zero length.");
  const std::u16string_view from = oldValue.View();
  // A null newValue counts as empty, so the matches are simply removed.
  const std::u16string_view to = newValue.IsNull() ? std::u16string_view() : newValue.View();
  const std::u16string_view text = value_.View();
  std::u16string out;
  size_t at = 0;
  for (size_t found; (found = text.find(from, at)) != std::u16string_view::npos;) {
    out.append(text.substr(at, found - at));
    out.append(to);
    // The search goes on after the match and never looks at the inserted text: "aaa" with "aa"
    // replaced by "a" gives "aa", because only the first two units match and the third is copied.
    at = found + from.size();
  }
  out.append(text.substr(at));
  return Make(out);
}

Array<Ref<XString>> XString::Split(const Array<char16_t>& separator, int32_t count,
                                   SplitOptions options) const {
  const std::u16string_view text = value_.View();
  // With no separators given, the text is split at white space instead.
  const bool white = separator.IsNull() || separator.Length() == 0;
  return Splitter(text, count, options == SplitOptions::RemoveEmptyEntries)
      .Run([&](size_t i) -> size_t {
        const char16_t c = text[i];
        return (white ? culture::IsWhiteSpace(c) : secure::Contains(separator, c)) ? 1 : 0;
      });
}

Array<Ref<XString>> XString::Split(const Array<String>& separator, int32_t count,
                                   SplitOptions options) const {
  const std::u16string_view text = value_.View();
  // Stays true when the array is null or holds nothing but null and empty texts; white space then
  // separates.
  bool white = true;
  if (!separator.IsNull()) {
    for (const String& s : separator) {
      if (!s.IsNull() && !s.IsEmpty()) white = false;
    }
  }
  return Splitter(text, count, options == SplitOptions::RemoveEmptyEntries)
      .Run([&](size_t i) -> size_t {
        // Must come before the loop, which would otherwise walk a separator array that may be
        // null.
        if (white) return culture::IsWhiteSpace(text[i]) ? 1 : 0;
        for (const String& s : separator) {
          if (s.IsNull() || s.IsEmpty()) continue;
          // The first separator in array order that fits wins, not the longest: with "a" before
          // "ab", only the "a" of "ab" is taken as separator.
          if (text.substr(i).starts_with(s.View())) return s.View().size();
        }
        return 0;
      });
}

Ref<XString> XString::Substring(int32_t startIndex) const {
  // A start past the end makes the length negative, which the range check of the other overload
  // turns into an exception.
  return Substring(startIndex, Length() - startIndex);
}

Ref<XString> XString::Substring(int32_t startIndex, int32_t length) const {
  CheckRange(startIndex, length);
  return Make(value_.View().substr(static_cast<size_t>(startIndex), static_cast<size_t>(length)));
}

// Takes an end index where Substring takes a length, and leaves the bounds to StringEx instead of
// CheckRange.
Ref<XString> XString::SubstringJ(int32_t beginIndex, int32_t endIndex) const {
  return New<XString>(java::lang::StringEx::SubstringJ(value_, beginIndex, endIndex));
}

Array<char16_t> XString::ToCharArray(int32_t startIndex, int32_t length) const {
  // Comes before the allocation, so a negative length raises here and is not used as an array
  // size.
  CheckRange(startIndex, length);
  Array<char16_t> units(length);
  for (int32_t i = 0; i < length; ++i) units[i] = CharAt(startIndex + i);
  return units;
}

Ref<XString> XString::ToLower() const { return New<XString>(culture::ToLower(value_)); }
Ref<XString> XString::ToLower(const String& culture) const {
  return New<XString>(culture::ToLower(value_, culture));
}
Ref<XString> XString::ToUpper() const { return New<XString>(culture::ToUpper(value_)); }
Ref<XString> XString::ToUpper(const String& culture) const {
  return New<XString>(culture::ToUpper(value_, culture));
}

Ref<XString> XString::ToString(const String& /*provider*/) const { return New<XString>(value_); }

// The predicate answers true for a unit to cut off. The end scan stops at `begin`, so a text made
// up wholly of such units gives an empty text and the length never drops below zero. For "  a "
// trimmed at both ends, begin becomes 2 and stop 3, leaving "a".
template <class Keep>
Ref<XString> XString::TrimWith(bool start, bool end, Keep isTrimmed) const {
  const std::u16string_view v = value_.View();
  size_t begin = 0;
  size_t stop = v.size();
  if (start) {
    while (begin < stop && isTrimmed(v[begin])) ++begin;
  }
  if (end) {
    while (stop > begin && isTrimmed(v[stop - 1])) --stop;
  }
  return Make(v.substr(begin, stop - begin));
}

Ref<XString> XString::Trim() const { return TrimWith(true, true, culture::IsWhiteSpace); }

// As .NET does, no characters to trim means white space.
Ref<XString> XString::Trim(const Array<char16_t>& trimChars) const {
  if (trimChars.IsNull() || trimChars.Length() == 0) return Trim();
  return TrimWith(true, true, [&](char16_t c) { return secure::Contains(trimChars, c); });
}
Ref<XString> XString::TrimEnd(const Array<char16_t>& trimChars) const {
  if (trimChars.IsNull() || trimChars.Length() == 0) {
    // Does not go through Trim(), which would cut the start as well.
    return TrimWith(false, true, culture::IsWhiteSpace);
  }
  return TrimWith(false, true, [&](char16_t c) { return secure::Contains(trimChars, c); });
}
Ref<XString> XString::TrimStart(const Array<char16_t>& trimChars) const {
  if (trimChars.IsNull() || trimChars.Length() == 0) {
    return TrimWith(true, false, culture::IsWhiteSpace);
  }
  return TrimWith(true, false, [&](char16_t c) { return secure::Contains(trimChars, c); });
}

Array<int8_t> XString::GetBytes() const { return java::lang::StringEx::GetBytes(value_); }
Array<int8_t> XString::GetBytes(const String& enc) const {
  return java::lang::StringEx::GetBytes(value_, enc);
}

// The conversion is left to JString, so a null object gives a holder of the text "null", whereas a
// null String or byte array gives a null holder.
Ref<XString> XString::ValueOf(Ptr<Object> obj) {
  return New<XString>(java::lang::JString::ValueOf(obj));
}
Ref<XString> XString::ValueOf(const Array<char16_t>& data) {
  return New<XString>(java::lang::JString::ValueOf(data));
}
Ref<XString> XString::ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count) {
  return New<XString>(java::lang::JString::ValueOf(data, offset, count));
}
// A name of its own keeps bool out of the ValueOf overloads, where a pointer such as a text
// literal could convert to it.
Ref<XString> XString::ValueOfBool(bool b) { return New<XString>(java::lang::JString::ValueOf(b)); }
Ref<XString> XString::ValueOf(char16_t c) { return New<XString>(java::lang::JString::ValueOf(c)); }
Ref<XString> XString::ValueOf(int32_t i) { return New<XString>(java::lang::JString::ValueOf(i)); }
Ref<XString> XString::ValueOf(int64_t l) { return New<XString>(java::lang::JString::ValueOf(l)); }

Ref<XString> XString::ValueOf(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return nullptr;
  // The bytes are read as UTF-8. The length is passed along with the pointer, so a zero byte does
  // not mark the end.
  return New<XString>(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.Data()),
                                                        static_cast<size_t>(bytes.Length()))));
}

// The holder may stand on either side of a text or another holder; the sum is a new holder and the
// operands stay unchanged.
Ref<XString> operator+(Ptr<XString> a, const String& b) {
  return New<XString>(XString::ToString(a) + b);
}
Ref<XString> operator+(const String& a, Ptr<XString> b) {
  return New<XString>(a + XString::ToString(b));
}
Ref<XString> operator+(Ptr<XString> a, Ptr<XString> b) {
  return New<XString>(XString::ToString(a) + XString::ToString(b));
}

// Two null holders count as the same text, while null and an empty text do not. The comparison is
// of the texts, not of the holders' identity.
bool SameText(Ptr<XString> a, Ptr<XString> b) {
  if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
  return a->Value() == b->Value();
}

}  // namespace selka::tessel::secure

// Stands outside the namespace above because a member function can be defined only in a namespace
// that encloses its class.
int32_t java::lang::StringEx::HolderLength(Ptr<selka::tessel::secure::XString> str) {
  return str->Length();
}
