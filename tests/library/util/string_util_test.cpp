/*
 * Checks text helpers by example: filling templates, replacing, splitting, escapes, joining,
 * padding, widening, telling encodings apart, and printing numbers with fixed decimals. Most cases
 * pass literals straight in and compare the returned text, with null, empty and cut-off input next
 * to the ordinary kind. Filling with real arguments runs inside SKIP_IF_NOT_BUILT, which turns a
 * NotBuiltException into a skipped test. The doubled honorific is handled under a static switch,
 * SanSanRemove, so that test has to turn it on first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/core/core.h"
#include "library/util/string_util.h"
#include "tests/library/core/byte_list.h"
#include "tests/library/util/not_built.h"

namespace {

using selka::tessel::util::Extensions;
using selka::tessel::util::StringUtil;

// Copies the pieces into a vector, so that a whole result can be compared with a literal list in
// one step, its length included.
std::vector<String> Pieces(const Array<String>& array) {
  std::vector<String> out;
  for (const String& s : array) out.push_back(s);
  return out;
}

using core_test::Bytes;

TEST(StringUtil, FillingWithNoArgumentsKeepsTheTemplate) {
  EXPECT_EQ(StringUtil::Replace(u"<0>-<1>", String(u"")), String(u"<0>-<1>"));
  EXPECT_EQ(StringUtil::Replace(u"<0>-<1>", String()), String(u"<0>-<1>"));
  // A null template stays null and does not become an empty text.
  EXPECT_TRUE(StringUtil::Replace(String(), String(u"A")).IsNull());
}

TEST(StringUtil, FillingTranslatesEachArgument) {
  // All arguments come in one text, separated by tabs: A fills <0> and B fills <1>. <2> has no
  // argument and stays as written.
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(StringUtil::Replace(u"<0>-<1>", String(u"A\tB")), String(u"A-B"));
    EXPECT_EQ(StringUtil::Replace(u"<0>/<2>", String(u"A\tB")), String(u"A/<2>"));
  });
}

TEST(StringUtil, FillingCollapsesADoubledHonorificItMakes) {
  StringUtil::SanSanRemove = true;
  // The argument already ends in the honorific that follows <0>, so plain filling would double it.
  // The doubling is also found when a closing tag stands between the two. A template with a
  // doubled one of its own turns the collapse off for the whole text, so the one made by filling
  // stays as well.
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(StringUtil::Replace(u"<0>さん", String(u"花子さん")), String(u"花子さん"));
    EXPECT_EQ(StringUtil::Replace(u"<0>さん", String(u"<co=1,2,3>花子さん</co>")),
              String(u"<co=1,2,3>花子さん</co>"));
    // A doubled honorific that the template holds itself is left alone.
    EXPECT_EQ(StringUtil::Replace(u"さんさん<0>さん", String(u"花子さん")),
              String(u"さんさん花子さんさん"));
  });
  StringUtil::SanSanRemove = false;
}

TEST(StringUtil, ReplaceAllIsOrdinalAndLeftToRight) {
  // Replaced text is not searched again, otherwise a search text contained in its own replacement
  // would never come to an end. Three letters become six.
  EXPECT_EQ(StringUtil::Replace(u"aaa", u"a", u"aa"), String(u"aaaaaa"));
  EXPECT_EQ(StringUtil::Replace(u"a.gif.gif", u".gif", u".png"), String(u"a.png.png"));
  // A null or empty search text matches nothing and leaves the text as it is.
  EXPECT_EQ(StringUtil::Replace(u"abc", String(), u"x"), String(u"abc"));
  EXPECT_EQ(StringUtil::Replace(u"abc", u"", u"x"), String(u"abc"));
}

TEST(StringUtil, SplitTrimsAndKeepsEmptyPieces) {
  EXPECT_EQ(Pieces(StringUtil::Split(u"a, b,,c", u",")),
            (std::vector<String>{u"a", u"b", u"", u"c"}));
  // The third argument drops empty pieces, which are kept by default.
  EXPECT_EQ(Pieces(StringUtil::Split(u"a, b,,c", u",", true)),
            (std::vector<String>{u"a", u"b", u"c"}));
  // A separator at the end is followed by one more, empty piece. An empty or null text, however,
  // gives no pieces at all.
  EXPECT_EQ(Pieces(StringUtil::Split(u"a,", u",")), (std::vector<String>{u"a", u""}));
  EXPECT_EQ(Pieces(StringUtil::Split(u" a \t", u"::")), (std::vector<String>{u"a"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u"a:: b", u"::", false, false, false)),
            (std::vector<String>{u"a", u" b"}));
  EXPECT_EQ(StringUtil::Split(u"", u",").Length(), 0);
  EXPECT_EQ(StringUtil::Split(String(), u",").Length(), 0);
}

TEST(StringUtil, SplitHonoursEscapedSeparators) {
  // The text is a\,b: the backslash makes the comma part of the piece and is itself removed.
  EXPECT_EQ(Pieces(StringUtil::Split(u"a\\,b", u",", true, false, true)),
            (std::vector<String>{u"a,b"}));
  // Here the first backslash escapes the second, so the comma is an ordinary separator again and
  // the first piece ends in one backslash.
  EXPECT_EQ(Pieces(StringUtil::Split(u"a\\\\,b", u",", true, false, true)),
            (std::vector<String>{u"a\\", u"b"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u"x\\,y\\,z,w\\tv", u",", false, false, true)),
            (std::vector<String>{u"x,y,z", u"w\tv"}));
}

TEST(StringUtil, SplitIntegersRaisesOnText) {
  Array<int32_t> numbers = StringUtil::SplitIntegers(u"1, -2,,30", u",");
  // The empty piece is dropped rather than read as 0, and the space before -2 is trimmed. Other
  // text raises an exception instead of being skipped.
  ASSERT_EQ(numbers.Length(), 3);
  EXPECT_EQ(numbers[1], -2);
  EXPECT_EQ(numbers[2], 30);
  EXPECT_THROW(StringUtil::SplitIntegers(u"1,x", u","), NumberFormatException);
}

TEST(StringUtil, EscapeResolvesAndDrops) {
  // An unknown escape vanishes together with its letter, and a lone backslash at the end is
  // dropped too.
  EXPECT_EQ(StringUtil::Escape(u"\\q"), String(u""));
  EXPECT_EQ(StringUtil::Escape(u"\\t"), String(u"\t"));
  EXPECT_EQ(StringUtil::Escape(u"a\\nb\\\\"), String(u"a\nb\\"));
  EXPECT_EQ(StringUtil::Escape(u"end\\"), String(u"end"));
  EXPECT_THROW(StringUtil::Escape(String()), NullPointerException);
}

TEST(StringUtil, JoinFlattensListsAndSkipsLeadingEmptyTexts) {
  // A separator is written only once there is text before it, so the leading empty text leaves no
  // comma. The null after "a" counts as an empty text and does get one, which gives two commas in
  // a row.
  EXPECT_EQ(StringUtil::Join(u",", {u"", u"a", nullptr, u"b"}), String(u"a,,b"));
  EXPECT_EQ(StringUtil::Join(u"-", {1, {2, 3}}), String(u"1-2-3"));
  EXPECT_EQ(StringUtil::Join(u"-", {Array<String>::Of({u"x", u"y"}), int64_t{-4}}),
            String(u"x-y--4"));
  std::u16string sb = u"head";
  // This form appends. The text already in sb counts as what came before, so even the first item
  // gets a separator.
  StringUtil::Join(sb, u" ", {u"a", u"b"});
  EXPECT_EQ(sb, u"head a b");
}

TEST(StringUtil, FormatStringPadsToUtf8Bytes) {
  EXPECT_EQ(StringUtil::FormatString(u"7", 3, u'0'), String(u"007"));
  EXPECT_EQ(StringUtil::FormatString(u"ab", 1), String(u"ab"));
  // The width is counted in UTF-8 bytes, and this fill character takes three. One of them brings
  // the text to 4 bytes, still short of 5, so a second is added and the result overshoots to 7.
  EXPECT_EQ(StringUtil::FormatString(u"a", 5, u'\u3000'), String(u"\u3000\u3000a"));
  // The character takes three bytes, so a width of 5 leaves room for two spaces.
  EXPECT_EQ(StringUtil::FormatString(u"あ", 5), String(u"  あ"));
  EXPECT_EQ(StringUtil::FormatString(u"a", 3, u'.', true), String(u"a.."));
  EXPECT_EQ(StringUtil::FormatString(int64_t{-5}, 4), String(u"  -5"));
  // The last argument puts the fill on the right, so zeros there change how the number reads.
  EXPECT_EQ(StringUtil::Format(42, 4, u'0', true), String(u"4200"));
  EXPECT_THROW(StringUtil::FormatString(String(), 3), NullPointerException);
}

TEST(StringUtil, ToWideStringWidensPrintableAscii) {
  // Each character moves up by 0xFEE0, for example 0x41 to 0xFF21. The space is left as it is, and
  // so is text outside ASCII.
  EXPECT_EQ(StringUtil::ToWideString(u"A1 b~"), String(u"\uFF21\uFF11 \uFF42\uFF5E"));
  EXPECT_EQ(StringUtil::ToWideString(u"あ"), String(u"あ"));
}

TEST(StringUtil, GetCodeTellsUtf8FromShiftJis) {
  EXPECT_EQ(StringUtil::GetCode(Array<int8_t>(0)), String(u"UTF-8"));
  EXPECT_EQ(StringUtil::GetCode(Bytes({0xE3, 0x81, 0x82})), String(u"UTF-8"));
  EXPECT_EQ(StringUtil::GetCode(Bytes({0x82, 0xA0})), String(u"Shift_JIS"));
  // A byte order mark with nothing after it is not taken for UTF-8, but one letter behind it is
  // enough.
  EXPECT_EQ(StringUtil::GetCode(Bytes({0xEF, 0xBB, 0xBF})), String(u"Shift_JIS"));
  EXPECT_EQ(StringUtil::GetCode(Bytes({0xEF, 0xBB, 0xBF, 0x41})), String(u"UTF-8"));
  // Overlong forms and surrogates are not UTF-8.
  EXPECT_EQ(StringUtil::GetCode(Bytes({0xC0, 0xAF})), String(u"Shift_JIS"));
  EXPECT_EQ(StringUtil::GetCode(Bytes({0xED, 0xA0, 0x80})), String(u"Shift_JIS"));
}

TEST(StringUtil, TextHoldingAReplacementCharacterStaysUtf8) {
  // "\uFFFDあ": a saved name that holds U+FFFD ends in what Shift_JIS takes for a lead byte.
  const Array<int8_t> bytes = Bytes({0xEF, 0xBF, 0xBD, 0xE3, 0x81, 0x82});
  EXPECT_EQ(StringUtil::GetCode(bytes), String(u"UTF-8"));
  EXPECT_EQ(StringUtil::GetString(bytes), String(u"\uFFFDあ"));
}

TEST(StringUtil, GetStringDecodesShiftJisAndFallsBackToUtf8) {
  EXPECT_EQ(StringUtil::GetString(Bytes({0x82, 0xA0, 0x41})), String(u"あA"));
  EXPECT_EQ(StringUtil::GetString(Bytes({0xE3, 0x81, 0x82})), String(u"あ"));
  // Not UTF-8, and Shift_JIS that ends in a lead byte: read as UTF-8 with replacements.
  EXPECT_THROW(StringUtil::GetCode(Bytes({0x41, 0x82})), IndexOutOfBoundsException);
  EXPECT_EQ(StringUtil::GetString(Bytes({0x41, 0x82})), String(u"A\uFFFD"));
}

TEST(Extensions, FixedPointTextsTruncate) {
  // The second argument is the width of the whole part and the third the number of decimals. The 3
  // is padded to three places, and the decimals are cut, not rounded.
  EXPECT_EQ(Extensions::ToString(3.14159, 3, 2), String(u"  3.14"));
  EXPECT_EQ(Extensions::ToString(12.5, 3, 2), String(u" 12.50"));
  EXPECT_EQ(Extensions::ToString(1.999, 1, 2), String(u"1.99"));
  // The width is a minimum, so 1234 is not shortened to two places. With no decimals the point is
  // left out too.
  EXPECT_EQ(Extensions::ToString(1234.5f, 2, 0), String(u"1234"));
  EXPECT_FLOAT_EQ(Extensions::GetDecimals(2.75f), 0.75f);
  // The fraction keeps the sign of its number.
  EXPECT_DOUBLE_EQ(Extensions::GetDecimals(-2.25), -0.25);
}

}  // namespace
