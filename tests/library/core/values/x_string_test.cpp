/*
 * Pins the behaviour of XString, a holder of a text whose edits return new holders. Lookups,
 * comparisons, edits, case mapping, splitting and byte conversion are each run on short texts with
 * known results. Many cases sit at a border: a start index at or past the end, a null or empty
 * argument, or a letter whose mapping changes the length. Where two methods look alike but count
 * differently, both are called on the same text.
 */
#include "library/core/values/x_string.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/core/java/lang/string_ex.h"
#include "tests/library/io/bytes.h"

using namespace selka::tessel::secure;
using Comparison = XString::Comparison;

namespace {

using io_test::B;

// Unwraps the pieces in order, so that a split can be compared by its texts with a plain vector.
// The pieces must not be null, since each one is dereferenced.
std::vector<String> Texts(const Array<Ref<XString>>& pieces) {
  std::vector<String> out;
  for (const Ref<XString>& p : pieces) out.push_back(p->Value());
  return out;
}

}  // namespace

TEST(XString, HashEqualityAndComparison) {
  Ref<XString> abc = New<XString>(u"abc");
  // A fixed number, so the hash may not vary between runs or platforms.
  EXPECT_EQ(abc->GetHashCode(), 1099313834);
  Ref<XString> same = New<XString>(u"abc");
  EXPECT_TRUE(SameText(abc, same));
  EXPECT_TRUE(SameText(nullptr, nullptr));
  EXPECT_FALSE(SameText(abc, nullptr));
  EXPECT_TRUE(abc->Equals(Ptr<Object>(same)));
  EXPECT_EQ(abc->CompareTo(same->Value()), 0);
  // The object form of CompareTo refuses even an equal XString, although Equals accepts one;
  // callers pass Value() instead.
  EXPECT_THROW(abc->CompareTo(Ptr<Object>(same)), IllegalArgumentException);
  EXPECT_EQ(abc->CompareTo(String()), 1);
  EXPECT_EQ(New<XString>(u"a")->CompareTo(u"B"), -1);  // by the culture, not the code units
  EXPECT_TRUE(abc->EqualsIgnoreCase(u"ABC"));
  EXPECT_TRUE(abc->Equals(u"ABC", Comparison::OrdinalIgnoreCase));
  EXPECT_FALSE(abc->Equals(u"ABC", Comparison::Ordinal));
  EXPECT_THROW(New<XString>(String()), NullPointerException);
  EXPECT_EQ(New<XString>(Array<char16_t>())->Length(), 0);
}

TEST(XString, SearchesAndPrefixes) {
  Ref<XString> s = New<XString>(u"Hello, World");
  EXPECT_EQ(s->IndexOf(u'o'), 4);
  EXPECT_EQ(s->IndexOf(u'o', 5), 8);
  EXPECT_EQ(s->LastIndexOf(u'o'), 8);
  EXPECT_EQ(s->LastIndexOf(u'o', 7), 4);
  EXPECT_EQ(s->IndexOf(u"world", Comparison::OrdinalIgnoreCase), 7);
  EXPECT_EQ(s->IndexOf(u"World"), 7);
  EXPECT_EQ(s->LastIndexOf(u"l"), 10);
  // The lowest position wins, not the order of the set: the comma at 5 comes before the W at 7.
  EXPECT_EQ(s->IndexOfAny(Array<char16_t>::Of({u'W', u','})), 5);
  EXPECT_EQ(s->LastIndexOfAny(Array<char16_t>::Of({u'H', u'e'})), 1);
  EXPECT_TRUE(s->StartsWith(u"hello", true, u"en"));
  EXPECT_TRUE(s->EndsWith(u"World"));
  EXPECT_TRUE(s->Contains(u", "));
  EXPECT_THROW(s->StartsWith(String()), IllegalArgumentException);
  // An empty prefix matches even at an offset far past the 12 characters, while a negative offset
  // throws. IndexOf is stricter and refuses a start of 13.
  EXPECT_TRUE(s->StartsWith(u"", 99));
  EXPECT_FALSE(s->StartsWith(u"d", 12));
  EXPECT_THROW(s->StartsWith(u"H", -1), IndexOutOfBoundsException);
  EXPECT_THROW(s->IndexOf(u'o', 13), IndexOutOfBoundsException);
}

TEST(XString, EditsGiveNewHolders) {
  Ref<XString> s = New<XString>(u"  ship  ");
  EXPECT_EQ(s->Trim()->Value(), u"ship");
  // Strips both spaces and then the s, stops at h, and leaves the trailing spaces alone.
  EXPECT_EQ(s->TrimStart(Array<char16_t>::Of({u' ', u's'}))->Value(), u"hip  ");
  EXPECT_EQ(New<XString>(u"7")->PadLeft(3, u'0')->Value(), u"007");
  EXPECT_EQ(New<XString>(u"7")->PadRight(2)->Value(), u"7 ");
  EXPECT_THROW(s->PadLeft(-1), IllegalArgumentException);
  EXPECT_EQ(New<XString>(u"abcd")->Remove(1, 2)->Value(), u"ad");
  EXPECT_EQ(New<XString>(u"abcd")->Insert(2, u"-")->Value(), u"ab-cd");
  EXPECT_EQ(New<XString>(u"a.b.c")->Replace(u".", u"::")->Value(), u"a::b::c");
  EXPECT_EQ(New<XString>(u"a.b.c")->Replace(u".", String())->Value(), u"abc");
  EXPECT_THROW(s->Replace(u"", u"x"), IllegalArgumentException);
  // SubstringJ takes an end index, exclusive, and Substring takes a length, so 1 and 3 give "bc"
  // here and "bcd" below.
  EXPECT_EQ(New<XString>(u"abcd")->SubstringJ(1, 3)->Value(), u"bc");
  EXPECT_EQ(New<XString>(u"abcd")->Substring(1, 3)->Value(), u"bcd");
  EXPECT_EQ(New<XString>(u'x', 3)->Value(), u"xxx");
  EXPECT_EQ(s->Value(), u"  ship  ");
}

TEST(XString, FullCaseMappingAndNormalization) {
  EXPECT_EQ(New<XString>(u"straße")->ToUpperInvariant()->Value(), u"STRASSE");
  EXPECT_EQ(New<XString>(u"I")->ToLower(u"tr")->Value(), u"ı");
  EXPECT_EQ(New<XString>(u"ＡＢ")->ToLowerCase()->Value(), u"ａｂ");
  Ref<XString> decomposed = New<XString>(u"e\u0301");
  EXPECT_FALSE(decomposed->IsNormalized());
  EXPECT_EQ(decomposed->Normalize()->Value(), u"é");
  // The compatibility form is named because canonical composition leaves half-width katakana as
  // they are.
  EXPECT_EQ(New<XString>(u"ｶ")->Normalize(XString::NormalizationForm::FormKC)->Value(), u"カ");
}

TEST(XString, SplitKeepsEmptyPartsUnlessToldAndStopsAtItsCount) {
  Ref<XString> s = New<XString>(u"a,,b,c");
  const Array<char16_t> comma = Array<char16_t>::Of({u','});
  EXPECT_EQ(Texts(s->Split(comma)), (std::vector<String>{u"a", u"", u"b", u"c"}));
  EXPECT_EQ(Texts(s->Split(comma, XString::SplitOptions::RemoveEmptyEntries)),
            (std::vector<String>{u"a", u"b", u"c"}));
  // The count limits the parts, and the last part keeps the rest with its separators.
  EXPECT_EQ(Texts(s->Split(comma, 2)), (std::vector<String>{u"a", u",b,c"}));
  // With no separators given, the text is split at white space, here a space and a tab.
  EXPECT_EQ(Texts(New<XString>(u"x y\tz")->Split(Array<char16_t>())),
            (std::vector<String>{u"x", u"y", u"z"}));
  EXPECT_EQ(
      Texts(
          New<XString>(u"1<>2<>3")->Split(Array<String>::Of({u"<>"}), XString::SplitOptions::None)),
      (std::vector<String>{u"1", u"2", u"3"}));
}

TEST(XString, BytesAndValueOf) {
  // The byte-order mark survives as the character 0xFEFF, so four bytes give two characters. The
  // byte constructor of SecureString drops it.
  Ref<XString> withMark = XString::ValueOf(B({0xEF, 0xBB, 0xBF, 0x61}));
  ASSERT_EQ(withMark->Length(), 2);
  EXPECT_EQ(withMark->CharAt(0), 0xFEFF);
  // A null array gives a null holder, but a null object gives the text "null".
  EXPECT_TRUE(XString::ValueOf(Array<int8_t>()) == nullptr);
  EXPECT_EQ(XString::ValueOf(Ptr<Object>())->Value(), u"null");
  EXPECT_EQ(XString::ValueOf(true)->Value(), u"True");
  EXPECT_EQ(XString::ValueOf(int64_t{-5})->Value(), u"-5");
  EXPECT_EQ(New<XString>(u"é")->GetBytes().Length(), 2);
  EXPECT_EQ((Ptr<XString>(nullptr) + u"a")->Value(), u"a");
  EXPECT_EQ(XString::ToString(Ptr<XString>()).IsNull(), true);
  EXPECT_EQ(java::lang::StringEx::Length(Ptr<XString>(New<XString>(u"abc"))), 3);
  EXPECT_THROW(java::lang::StringEx::Length(Ptr<XString>()), NullPointerException);
}
