/*
 * Pins down how a line is split into fields and read back one by one from a position that moves
 * forward. Single values, counted arrays and arrays of rows share that position, so each read must
 * use up exactly its own fields for the next to be right. Malformed input ends in an exception,
 * and the tests tell its kinds apart.
 */
#include "game/data/string_array_stream.h"

#include <gtest/gtest.h>

#include "library/core/exception.h"

using marrowtide::ext::util::StringArrayStream;

namespace {

Ref<StringArrayStream> Reader(const String& line) { return New<StringArrayStream>(line); }

TEST(StringArrayStreamTest, EveryTabSeparatesAndFieldsStayAsTheyStand) {
  auto sa = Reader(u"1\t\tabc\t");
  ASSERT_EQ(sa->stream_.Length(), 4);
  EXPECT_EQ(sa->GetInt(), 1);
  // The empty field is used up even though reading it as a number throws, so the next read gets
  // "abc". The tab at the end of the line likewise makes a last, empty field that counts as
  // readable.
  EXPECT_THROW(sa->GetInt(), NumberFormatException);
  EXPECT_EQ(sa->GetString(), String(u"abc"));
  EXPECT_TRUE(sa->IsRead());
  EXPECT_EQ(sa->GetString(), String(u""));
  EXPECT_FALSE(sa->IsRead());
  EXPECT_THROW(sa->GetString(), IndexOutOfBoundsException);
}

TEST(StringArrayStreamTest, NumbersAreTrimmedAndTextIsNot) {
  auto sa = Reader(u" 12 \t 12 \t-7");
  EXPECT_EQ(sa->GetInt(), 12);
  EXPECT_EQ(sa->GetString(), String(u" 12 "));
  EXPECT_EQ(sa->GetInt(), -7);
}

TEST(StringArrayStreamTest, BytesKeepTheLowBitsAndShortsMustFit) {
  auto sa = Reader(u"200\t-1\t32767\t32768\tx");
  // A byte keeps the low eight bits, 200 - 256 = -56, whereas a short that is out of range throws.
  EXPECT_EQ(sa->GetByte(), -56);
  EXPECT_EQ(sa->GetByte(), -1);
  EXPECT_EQ(sa->GetShort(), 32767);
  EXPECT_THROW(sa->GetShort(), ArithmeticException);
  EXPECT_THROW(sa->GetShort(), NumberFormatException);
}

TEST(StringArrayStreamTest, CountedArrays) {
  auto sa = Reader(u"3\t4\t5\t6\t-1\t0\t2\ta\t\t2\t1\t-3");
  const Array<int32_t> ints = sa->GetIntArray();
  ASSERT_EQ(ints.Length(), 3);
  EXPECT_EQ(ints[0], 4);
  EXPECT_EQ(ints[2], 6);
  // A count of -1 gives null and a count of 0 gives an array of length 0, so the two stay
  // distinct.
  EXPECT_TRUE(sa->GetIntArray().IsNull());
  const Array<int16_t> none = sa->GetShortArray();
  ASSERT_FALSE(none.IsNull());
  EXPECT_EQ(none.Length(), 0);
  const Array<String> texts = sa->GetStringArray();
  ASSERT_EQ(texts.Length(), 2);
  EXPECT_EQ(texts[0], String(u"a"));
  EXPECT_EQ(texts[1], String(u""));
  const Array<int8_t> bytes = sa->GetByteArray();
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], -3);
  EXPECT_FALSE(sa->IsRead());
}

TEST(StringArrayStreamTest, ArraysOfRows) {
  auto sa = Reader(u"2\t1\t7\t2\t8\t9\t-1\t1\t0\t1");
  const Array<Array<int32_t>> rows = sa->GetDoubleArray();
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_EQ(rows[0].Length(), 1);
  EXPECT_EQ(rows[0][0], 7);
  EXPECT_EQ(rows[1][1], 9);
  EXPECT_TRUE(sa->GetShortDoubleArray().IsNull());
  const Array<Array<int8_t>> empty = sa->GetByteDoubleArray();
  ASSERT_EQ(empty.Length(), 1);
  EXPECT_EQ(empty[0].Length(), 0);
  // Reading the closing 1 proves that the three arrays before it took neither too few fields nor
  // too many.
  EXPECT_EQ(sa->GetInt(), 1);
}

TEST(StringArrayStreamTest, MalformedCountsFailBeforeAnythingIsMade) {
  // A negative row length, and counts that promise more fields than the line holds.
  EXPECT_THROW(Reader(u"1\t-1")->GetDoubleArray(), IllegalArgumentException);
  EXPECT_THROW(Reader(u"2147483647\t1")->GetIntArray(), IndexOutOfBoundsException);
  EXPECT_THROW(Reader(u"1\t2000000000\t1")->GetDoubleArray(), IndexOutOfBoundsException);
  EXPECT_THROW(Reader(u"3\t1\t2")->GetStringArray(), IndexOutOfBoundsException);
}

TEST(StringArrayStreamTest, NestedRecordsAndLines) {
  auto lines = New<StringArrayStream>(u"1\tx\n\n2\ty", u"\n");
  ASSERT_EQ(lines->stream_.Length(), 3);
  auto first = lines->GetStringArrayStream();
  EXPECT_EQ(first->GetInt(), 1);
  EXPECT_EQ(first->GetString(), String(u"x"));
  // The blank line between the two records is kept as a record of its own, whose reader has no
  // fields.
  EXPECT_FALSE(lines->GetStringArrayStream()->IsRead());
  auto split = New<StringArrayStream>(u"a,b\tc");
  auto nested = split->GetStringArrayStream(u",");
  EXPECT_EQ(nested->GetString(), String(u"a"));
  EXPECT_EQ(nested->GetString(), String(u"b"));
  // The comma splits only the nested field; the outer reader still goes by tabs and carries on
  // behind it.
  EXPECT_EQ(split->GetString(), String(u"c"));
}

TEST(StringArrayStreamTest, EmptyAndClosedReadersHaveNothing) {
  EXPECT_FALSE(Reader(u"")->IsRead());
  auto sa = Reader(u"1\t2");
  sa->GetInt();
  sa->Close();
  EXPECT_FALSE(sa->IsRead());
  // Close drops the unread "2" and puts the position back to 0, and Init then makes the same
  // reader usable again.
  EXPECT_EQ(sa->pos_, 0);
  sa->Init(u"5");
  EXPECT_EQ(sa->GetInt(), 5);
}

}  // namespace
