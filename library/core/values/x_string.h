#pragma once

#include <cstdint>
#include <type_traits>

#include "library/core/core.h"
#include "library/core/values/culture.h"

namespace selka::tessel::secure {

// The library's second text holder: a shared, changeable object that offers the whole text
// interface on the text it holds, in both the Java names the game's code uses (`CharAt`,
// `SubstringJ`, `ToLowerCase`) and the .NET names of the library (`Substring`, `PadLeft`,
// `Split`). Operations that yield a text give a new holder. Searches and comparisons are
// culture-aware unless they say otherwise or are given a comparison kind. A null text argument
// is an argument error, an index or count outside the text an index error. Not locked: a holder
// must not be written while another thread uses it.
class XString final : public Object {
 public:
  using Comparison = culture::Comparison;
  using NormalizationForm = culture::NormalizationForm;
  // Whether a split keeps empty pieces (0) or drops them (1).
  enum class SplitOptions : int32_t { None = 0, RemoveEmptyEntries = 1 };
  // The type code of a text value.
  static constexpr int32_t TYPE_CODE_STRING = 18;

  // Raises NullPointerException for a null text.
  explicit XString(const String& value) { SetValue(value); }
  // A null array gives the empty text.
  explicit XString(const Array<char16_t>& value);
  // `count` copies of `c`; a negative count raises IllegalArgumentException.
  XString(char16_t c, int32_t count);
  XString(const Array<char16_t>& value, int32_t startIndex, int32_t length);

  const String& Value() const { return value_; }
  // Raises NullPointerException for null.
  void SetValue(const String& value);
  String ToString() const override { return value_; }
  operator String() const { return value_; }  // NOLINT: the holder reads as its text

  // Null for null, else a new holder.
  static Ref<XString> ValueOf(const String& str);
  static Ref<XString> From(const String& str) { return ValueOf(str); }
  // Null for a null holder, else its text.
  static String ToString(Ptr<XString> str) { return str == nullptr ? String() : str->value_; }
  static String ValueOfText(Ptr<XString> str) { return ToString(str); }

  int32_t Length() const { return value_.Length(); }
  char16_t operator[](int32_t index) const { return value_.CharAt(index); }
  char16_t CharAt(int32_t index) const { return value_.CharAt(index); }
  Ref<XString> Clone() const { return New<XString>(value_); }

  // Against a text, culture-aware; any text is greater than null.
  int32_t CompareTo(const String& strB) const;
  // Null gives 1; any other object, a holder included, is an argument error.
  int32_t CompareTo(Ptr<Object> value) const;
  bool Contains(const String& value) const;
  void CopyTo(int32_t sourceIndex, const Array<char16_t>& destination, int32_t destinationIndex,
              int32_t count) const;

  bool EndsWith(const String& value) const { return EndsWith(value, Comparison::CurrentCulture); }
  bool EndsWith(const String& value, Comparison comparisonType) const;
  bool EndsWith(const String& value, bool ignoreCase, const String& culture) const;
  bool StartsWith(const String& value) const {
    return StartsWith(value, Comparison::CurrentCulture);
  }
  bool StartsWith(const String& value, Comparison comparisonType) const;
  bool StartsWith(const String& value, bool ignoreCase, const String& culture) const;
  // Code unit by code unit from `toffset`: false once the held text ends, true for an empty
  // prefix at any offset; a negative offset with a prefix is an index error.
  bool StartsWith(const String& prefix, int32_t toffset) const;

  // An XString or a text (as a holder's text) compares ordinally; anything else is unequal.
  bool Equals(Ptr<Object> obj) const override;
  bool Equals(const String& value) const { return !value.IsNull() && value == value_; }
  bool Equals(const String& value, Comparison comparisonType) const;
  // True for the same text, false when either is null or the lengths differ, else culture-aware
  // equality ignoring case.
  bool EqualsIgnoreCase(const String& anotherString) const;

  // The units of the text held at the time of the call.
  String GetEnumerator() const { return value_; }
  auto begin() const { return value_.View().begin(); }
  auto end() const { return value_.View().end(); }
  int32_t GetHashCode() const override { return hashCode_; }
  int32_t GetTypeCode() const { return TYPE_CODE_STRING; }

  // Searches for one code unit, ordinal.
  int32_t IndexOf(char16_t value) const { return IndexOf(value, 0); }
  int32_t IndexOf(char16_t value, int32_t startIndex) const {
    return IndexOf(value, startIndex, Length() - startIndex);
  }
  int32_t IndexOf(char16_t value, int32_t startIndex, int32_t count) const;
  // The Java forms: the int is taken as one code unit.
  int32_t IndexOf(int32_t ch) const { return IndexOf(static_cast<char16_t>(ch)); }
  int32_t IndexOf(int32_t ch, int32_t fromIndex) const {
    return IndexOf(static_cast<char16_t>(ch), fromIndex);
  }
  // Searches for a text, culture-aware unless a kind is given.
  int32_t IndexOf(const String& value) const { return IndexOf(value, 0); }
  int32_t IndexOf(const String& value, int32_t startIndex) const {
    return IndexOf(value, startIndex, Length() - startIndex);
  }
  int32_t IndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return IndexOf(value, startIndex, count, Comparison::CurrentCulture);
  }
  int32_t IndexOf(const String& value, Comparison kind) const { return IndexOf(value, 0, kind); }
  int32_t IndexOf(const String& value, int32_t startIndex, Comparison kind) const {
    return IndexOf(value, startIndex, Length() - startIndex, kind);
  }
  int32_t IndexOf(const String& value, int32_t startIndex, int32_t count, Comparison kind) const;
  int32_t IndexOfAny(const Array<char16_t>& anyOf) const { return IndexOfAny(anyOf, 0); }
  int32_t IndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex) const {
    return IndexOfAny(anyOf, startIndex, Length() - startIndex);
  }
  int32_t IndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex, int32_t count) const;

  // Backward searches: `startIndex` is where the search begins, `count` how many units it covers.
  int32_t LastIndexOf(char16_t value) const { return LastIndexOf(value, Length() - 1); }
  int32_t LastIndexOf(char16_t value, int32_t startIndex) const {
    return LastIndexOf(value, startIndex, startIndex + 1);
  }
  int32_t LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const;
  int32_t LastIndexOf(int32_t ch) const { return LastIndexOf(static_cast<char16_t>(ch)); }
  int32_t LastIndexOf(int32_t ch, int32_t fromIndex) const {
    return LastIndexOf(static_cast<char16_t>(ch), fromIndex);
  }
  int32_t LastIndexOf(const String& value) const {
    return LastIndexOf(value, Length() - 1, Comparison::CurrentCulture);
  }
  int32_t LastIndexOf(const String& value, int32_t startIndex) const {
    return LastIndexOf(value, startIndex, Comparison::CurrentCulture);
  }
  int32_t LastIndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return LastIndexOf(value, startIndex, count, Comparison::CurrentCulture);
  }
  int32_t LastIndexOf(const String& value, Comparison kind) const {
    return LastIndexOf(value, Length() - 1, kind);
  }
  int32_t LastIndexOf(const String& value, int32_t startIndex, Comparison kind) const {
    return LastIndexOf(value, startIndex, startIndex + 1, kind);
  }
  int32_t LastIndexOf(const String& value, int32_t startIndex, int32_t count,
                      Comparison kind) const;
  int32_t LastIndexOfAny(const Array<char16_t>& anyOf) const {
    return LastIndexOfAny(anyOf, Length() - 1);
  }
  int32_t LastIndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex) const {
    return LastIndexOfAny(anyOf, startIndex, startIndex + 1);
  }
  int32_t LastIndexOfAny(const Array<char16_t>& anyOf, int32_t startIndex, int32_t count) const;

  Ref<XString> Insert(int32_t startIndex, const String& value) const;
  bool IsNormalized(NormalizationForm form = NormalizationForm::FormC) const;
  Ref<XString> Normalize(NormalizationForm form = NormalizationForm::FormC) const;
  // Widened to `totalWidth` units at the start or the end; a negative width is an argument error.
  Ref<XString> PadLeft(int32_t totalWidth, char16_t c = u' ') const;
  Ref<XString> PadRight(int32_t totalWidth, char16_t c = u' ') const;
  Ref<XString> Remove(int32_t startIndex) const;
  Ref<XString> Remove(int32_t startIndex, int32_t count) const;
  Ref<XString> Replace(char16_t oldChar, char16_t newChar) const;
  // Every ordinal occurrence; an empty `oldValue` is an argument error, a null `newValue`
  // removes the occurrences.
  Ref<XString> Replace(const String& oldValue, const String& newValue) const;

  // The pieces between separators, at most `count` of them (the last holding the rest); with
  // RemoveEmptyEntries the empty ones are dropped. No separator, or an empty list, splits at
  // white space.
  Array<Ref<XString>> Split(const Array<char16_t>& separator, int32_t count = INT32_MAX,
                            SplitOptions options = SplitOptions::None) const;
  Array<Ref<XString>> Split(const Array<char16_t>& separator, SplitOptions options) const {
    return Split(separator, INT32_MAX, options);
  }
  Array<Ref<XString>> Split(const Array<String>& separator, int32_t count,
                            SplitOptions options) const;
  Array<Ref<XString>> Split(const Array<String>& separator, SplitOptions options) const {
    return Split(separator, INT32_MAX, options);
  }

  Ref<XString> Substring(int32_t startIndex) const;
  Ref<XString> Substring(int32_t startIndex, int32_t length) const;
  // The units beginIndex .. endIndex - 1.
  Ref<XString> SubstringJ(int32_t beginIndex, int32_t endIndex) const;
  Ref<XString> SubstringJ(int32_t beginIndex) const { return Substring(beginIndex); }
  Array<char16_t> ToCharArray() const { return ToCharArray(0, Length()); }
  Array<char16_t> ToCharArray(int32_t startIndex, int32_t length) const;

  Ref<XString> ToLower() const;
  Ref<XString> ToLower(const String& culture) const;
  Ref<XString> ToLowerInvariant() const { return ToLower(u""); }
  Ref<XString> ToUpper() const;
  Ref<XString> ToUpper(const String& culture) const;
  Ref<XString> ToUpperInvariant() const { return ToUpper(u""); }
  Ref<XString> ToLowerCase() const { return ToLower(); }
  Ref<XString> ToUpperCase() const { return ToUpper(); }
  // A new holder with the same text; the provider changes nothing.
  Ref<XString> ToString(const String& provider) const;

  Ref<XString> Trim() const;
  Ref<XString> Trim(const Array<char16_t>& trimChars) const;
  Ref<XString> TrimEnd(const Array<char16_t>& trimChars) const;
  Ref<XString> TrimStart(const Array<char16_t>& trimChars) const;

  // UTF-8, without a byte-order mark; or in the named encoding.
  Array<int8_t> GetBytes() const;
  Array<int8_t> GetBytes(const String& enc) const;

  // The texts JString::ValueOf gives.
  static Ref<XString> ValueOf(Ptr<Object> obj);
  static Ref<XString> ValueOf(const Array<char16_t>& data);
  static Ref<XString> ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count);
  // Exactly a bool: a text literal must not decay to one.
  template <class B>
  requires std::is_same_v<B, bool>
  static Ref<XString> ValueOf(B b) { return ValueOfBool(b); }
  static Ref<XString> ValueOf(char16_t c);
  static Ref<XString> ValueOf(int32_t i);
  static Ref<XString> ValueOf(int64_t l);
  // Null for a null array, else all bytes as UTF-8: a byte-order mark stays in the text as FEFF.
  static Ref<XString> ValueOf(const Array<int8_t>& bytes);

  // Between holder arrays and text arrays, one to five levels deep; null stays null.
  template <class A>
  static auto ToArray(const A& src);

 private:
  static Ref<XString> ValueOfBool(bool b);
  template <class Keep>
  Ref<XString> TrimWith(bool start, bool end, Keep isTrimmed) const;
  void CheckRange(int64_t start, int64_t count) const;

  String value_;
  int32_t hashCode_ = 0;
};

// Concatenation; a null holder or text counts as empty.
Ref<XString> operator+(Ptr<XString> a, const String& b);
Ref<XString> operator+(const String& a, Ptr<XString> b);
Ref<XString> operator+(Ptr<XString> a, Ptr<XString> b);
// Equal when both are null, or both are present with ordinally equal texts.
bool SameText(Ptr<XString> a, Ptr<XString> b);

// The element conversions of JSystem::Arraycopy between texts and holders.
inline Ref<XString> ArrayElement(const String& s, Ref<XString>*) { return XString::ValueOf(s); }
inline String ArrayElement(const Ref<XString>& s, String*) { return XString::ToString(s); }

namespace x_string_detail {
template <class T>
struct Shape;
template <>
struct Shape<Ref<XString>> {
  using Other = String;
  static String Convert(const Ref<XString>& s) { return XString::ToString(s); }
};
template <>
struct Shape<String> {
  using Other = Ref<XString>;
  static Ref<XString> Convert(const String& s) { return XString::ValueOf(s); }
};
template <class T>
struct Shape<Array<T>> {
  using Other = Array<typename Shape<T>::Other>;
  static Other Convert(const Array<T>& a) {
    if (a.IsNull()) return nullptr;
    Other out(a.Length());
    for (int32_t i = 0; i < a.Length(); ++i) out[i] = Shape<T>::Convert(a[i]);
    return out;
  }
};
}  // namespace x_string_detail

template <class A>
auto XString::ToArray(const A& src) {
  return x_string_detail::Shape<A>::Convert(src);
}

}  // namespace selka::tessel::secure
