/*
 * Pins down the text form in which lists of strings are stored. Items are quoted and their
 * separators marked with a backslash, Split cuts at the unmarked separators, and GetString and
 * GetStrArray put these steps together for whole lists. Null and empty strings have different
 * forms, so that both survive the round trip.
 */
#include "library/platform/native_string_util.h"

#include <gtest/gtest.h>

#include "library/core/exception.h"

using selka::tessel::native::util::StringUtil;

namespace {

Array<String> List(std::initializer_list<String> items) { return Array<String>::Of(items); }

// The ASSERT leaves this helper on unequal lengths, before an index could run past the shorter
// list.
void ExpectSame(const Array<String>& actual, const Array<String>& expected) {
  ASSERT_EQ(actual.Length(), expected.Length());
  for (int32_t i = 0; i < actual.Length(); ++i) EXPECT_EQ(actual[i], expected[i]) << i;
}

}  // namespace

TEST(NativeStringUtil, EscapeQuotesAndMarksTheSeparators) {
  // Null becomes no text at all and the empty string a pair of quotes; Unescape relies on this to
  // give null back for empty text.
  EXPECT_EQ(StringUtil::Escape(nullptr), u"");
  EXPECT_EQ(StringUtil::Escape(u""), u"\"\"");
  EXPECT_EQ(StringUtil::Escape(u"a,b&c@d\\e\"f"), u"\"a\\,b\\&c\\@d\\\\e\"f\"");
  EXPECT_EQ(StringUtil::Unescape(u""), nullptr);
  EXPECT_EQ(StringUtil::Unescape(u"\""), u"");
  // A piece without quotes loses its first and last characters.
  EXPECT_EQ(StringUtil::Unescape(u"abcd"), u"bc");
  EXPECT_THROW(StringUtil::Unescape(nullptr), NullPointerException);
}

TEST(NativeStringUtil, SplitHonoursEscapes) {
  // Split cuts but does not unescape: the backslash stays in the piece.
  ExpectSame(StringUtil::Split(u"a\\,b,c", u','), List({u"a\\,b", u"c"}));
  // An escaped backslash does not protect the comma after it.
  ExpectSame(StringUtil::Split(u"a\\\\,b", u','), List({u"a\\\\", u"b"}));
  ExpectSame(StringUtil::Split(u"a,", u','), List({u"a", u""}));
  ExpectSame(StringUtil::Split(u"", u','), List({u""}));
}

TEST(NativeStringUtil, ListsComeBackAsTheyWereWritten) {
  const Array<String> cases[] = {
      List({u"one"}),
      List({nullptr, u"", u"x"}),
      List({u"a,b", u"c&d", u"e@f", u"g\\h", u"\"quoted\"", u"名前"}),
  };
  for (const Array<String>& list : cases) {
    ExpectSame(StringUtil::GetStrArray(StringUtil::GetString(list)), list);
  }
  // The empty list comes back as one null item; a source starting with "," begins with null.
  ExpectSame(StringUtil::GetStrArray(StringUtil::GetString(Array<String>(0))), List({nullptr}));
  ExpectSame(StringUtil::GetStrArray(u",\"b\""), List({nullptr, u"b"}));
  EXPECT_TRUE(StringUtil::GetStrArray(nullptr).IsNull());
  EXPECT_TRUE(StringUtil::GetString(Array<String>()).IsNull());
}

TEST(NativeStringUtil, NestedListsChangeShapeAsTheirSeparatorsDisagree) {
  const Array<Array<String>> rows =
      Array<Array<String>>::Of({List({u"a", u"b"}), List({u"c", u"d"})});
  const String text = StringUtil::GetString(rows);
  EXPECT_EQ(text, u"\"a\"&\"b\",\"c\"&\"d\"");
  // Rows are joined by "," and their items by "&", but reading cuts at "&" first. That leaves "a",
  // then "b","c", then "d", and so three rows of one, two and one items.
  const Array<Array<String>> back = StringUtil::GetStrArray2(text);
  ASSERT_EQ(back.Length(), 3);
  ExpectSame(back[0], List({u"a"}));
  ExpectSame(back[1], List({u"b", u"c"}));
  ExpectSame(back[2], List({u"d"}));
  EXPECT_TRUE(StringUtil::GetStrArray3(nullptr).IsNull());
  EXPECT_EQ(StringUtil::GetStrArray3(u"\"x\"@\"y\"").Length(), 2);
}
