/*
 * Tests the Java-style numbers, characters, mathematics, texts and system calls. Where their rules
 * differ from Java's or from the standard library's, the expected values fix the difference, for
 * example in how a radix is treated or how truth values are spelt. Malformed input and a value out
 * of range raise different exceptions, and null raises a third. The byte tests wrap values above
 * 127 into signed bytes before decoding them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "library/core/java/lang/j_math.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/string_ex.h"
#include "tests/library/core/byte_list.h"

using namespace java::lang;

namespace {

using core_test::Bytes;

// Does the same as Bytes for a vector, since an initializer list cannot be made from the vectors
// in the Shift_JIS table. A value such as 0x82 wraps to -126.
Array<int8_t> Of(const std::vector<int>& values) {
  Array<int8_t> a(static_cast<int32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i)
    a[static_cast<int32_t>(i)] = static_cast<int8_t>(values[i]);
  return a;
}

}  // namespace

TEST(JInteger, ParsesDecimalWithBlanksAndSign) {
  EXPECT_EQ(JInteger::ParseInt(u" 42 "), 42);
  EXPECT_EQ(JInteger::ParseInt(u"+7"), 7);
  EXPECT_EQ(JInteger::ParseInt(u"-2147483648"), INT32_MIN);
  // Read as octal this would be 15.
  EXPECT_EQ(JInteger::ParseInt(u"17", 8), 17);  // every radix but 16 is decimal
  // The last entry is a full-width 1: IsDigit accepts such digits, but the parser takes ASCII ones
  // only.
  for (const String& bad : {String(u"1,000"), String(u"4.0"), String(u""), String(u"0x10"),
                            String(u"- 1"), String(u"1 2"), String(u"\uff11")}) {
    EXPECT_THROW(JInteger::ParseInt(bad), NumberFormatException) << bad;
  }
  EXPECT_THROW(JInteger::ParseInt(u"z", 36), NumberFormatException);
  // The text is well formed but one above the largest int, so the error is about the range and not
  // the format.
  EXPECT_THROW(JInteger::ParseInt(u"2147483648"), ArithmeticException);
  EXPECT_THROW(JInteger::ParseInt(nullptr), NullPointerException);
  EXPECT_EQ(JLong::ParseLong(u"-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(JLong::ParseLong(u"9223372036854775808"), ArithmeticException);
  EXPECT_EQ(JShort::ParseShort(u"-32768"), -32768);
  EXPECT_THROW(JByte::ParseByte(u"128"), ArithmeticException);
}

TEST(JInteger, ParsesHexAsTheBitsOfTheType) {
  EXPECT_EQ(JInteger::ParseInt(u"7f", 16), 127);
  EXPECT_EQ(JInteger::ParseInt(u"ffffffff", 16), -1);
  EXPECT_EQ(JInteger::ParseInt(u"000000FF", 16), 255);
  // Hex digits fill the bits of the target type, so ff is -1 in a byte; in a short it does not
  // reach the sign bit and stays 255.
  EXPECT_EQ(JByte::ParseByte(u"ff", 16), -1);
  EXPECT_EQ(JShort::ParseShort(u"ff", 16), 255);
  // The hex form allows neither the sign nor the blanks that the decimal form accepts.
  EXPECT_THROW(JInteger::ParseInt(u"-1", 16), NumberFormatException);
  EXPECT_THROW(JInteger::ParseInt(u" 1", 16), NumberFormatException);
  // Nine digits need 33 bits, one more than an int has.
  EXPECT_THROW(JInteger::ParseInt(u"100000000", 16), ArithmeticException);
}

TEST(JInteger, Formats) {
  // With a radix given, the digits are hexadecimal whichever radix it is, and a negative number
  // gets a minus in front of its magnitude.
  EXPECT_EQ(JInteger::ToString(255, 10), u"ff");
  EXPECT_EQ(JInteger::ToString(-255, 2), u"-ff");
  EXPECT_EQ(JInteger::ToString(INT32_MIN, 16), u"-80000000");
  // The named forms write the raw 32 bits without a sign. In octal that makes eleven digits, the
  // first covering only two bits and so 3.
  EXPECT_EQ(JInteger::ToHexString(-1), u"ffffffff");
  EXPECT_EQ(JInteger::ToOctalString(-1), u"37777777777");
  EXPECT_EQ(JInteger::ToBinaryString(-1), String::FromUtf8(std::string(32, '1')));
  EXPECT_EQ(JInteger::ToBinaryString(5), u"101");
  EXPECT_EQ(JInteger::ToHexString(0), u"0");
  EXPECT_EQ(JInteger::ToString(-12), u"-12");
}

TEST(JFloat, ParsesGroupsAndTrailingSigns) {
  EXPECT_EQ(JFloat::ParseFloat(u"1,234.5"), 1234.5f);
  EXPECT_EQ(JFloat::ParseFloat(u"-2.5"), -2.5f);
  // A minus may also stand behind the number, but signs on both ends are refused, as the list
  // below shows.
  EXPECT_EQ(JFloat::ParseFloat(u"2.5-"), -2.5f);
  EXPECT_EQ(JDouble::ParseDouble(u" .5 "), 0.5);
  EXPECT_EQ(JDouble::ParseDouble(u"0.1"), 0.1);
  EXPECT_EQ(JFloat::ParseFloat(u"0.1"), 0.1f);  // nearest float, not a rounded double
  // Exponents and names such as NaN are not part of the accepted syntax, and a number needs at
  // least one digit.
  for (const String& bad : {String(u"1e3"), String(u""), String(u"."), String(u"-"),
                            String(u"1.2.3"), String(u"+1-"), String(u"NaN")}) {
    EXPECT_THROW(JDouble::ParseDouble(bad), NumberFormatException) << bad;
  }
  EXPECT_THROW(JDouble::ParseDouble(nullptr), NullPointerException);
}

TEST(JNumbers, EqualityAndHashes) {
  EXPECT_TRUE(New<JInteger>(3)->Equals(New<JInteger>(3)));
  // The same number in another wrapper type is not equal.
  EXPECT_FALSE(New<JInteger>(3)->Equals(New<JShort>(3)));
  EXPECT_FALSE(New<JInteger>(3)->Equals(nullptr));
  EXPECT_FALSE(New<JDouble>(NAN)->Equals(New<JDouble>(NAN)));
  EXPECT_TRUE(New<JDouble>(0.0)->Equals(New<JDouble>(-0.0)));
  // Both zeros compare equal, so they must share a hash, although their bits differ. NaN hashes
  // are also made uniform, whatever the sign.
  EXPECT_EQ(New<JDouble>(-0.0)->GetHashCode(), 0);
  EXPECT_EQ(New<JDouble>(NAN)->GetHashCode(), New<JDouble>(-NAN)->GetHashCode());
  // The byte is combined with itself shifted by eight: -1 ^ -256 is 255.
  EXPECT_EQ(New<JByte>(-1)->GetHashCode(), -1 ^ (-1 << 8));
  EXPECT_EQ(New<JShort>(-1)->GetHashCode(), -1);
  // The code unit appears in both halves of the hash, so 1 gives 0x10001.
  EXPECT_EQ(New<JCharacter>(u'\u0001')->GetHashCode(), 0x10001);
  EXPECT_EQ(New<JBoolean>(true)->ToString(), u"True");
}

TEST(JCharacter, CategoriesAndCase) {
  EXPECT_TRUE(JCharacter::IsDigit(u'7'));
  EXPECT_TRUE(JCharacter::IsDigit(u'\uff17'));  // full-width seven is a decimal digit
  EXPECT_FALSE(JCharacter::IsDigit(u'a'));
  EXPECT_TRUE(JCharacter::IsLowerCase(u'a'));
  EXPECT_TRUE(JCharacter::IsUpperCase(u'\u00c9'));
  EXPECT_EQ(JCharacter::ToUpperCase(u'\u00e9'), u'\u00c9');
  // A character without case comes back unchanged.
  EXPECT_EQ(JCharacter::ToLowerCase(u'\u3042'), u'\u3042');
}

TEST(JMath, AbsOfTheMostNegativeIsItselfMaxPassesANaNOneWayAndCrossedBoundsGiveMin) {
  // The bounds are crossed, with a minimum of 10 and a maximum of 0, and the minimum wins.
  EXPECT_EQ(JMath::Clamp(5, 10, 0), 10);
  // The positive counterpart, 2147483648, does not fit in an int.
  EXPECT_EQ(JMath::Abs(INT32_MIN), INT32_MIN);
  const double nan = std::nan("");
  // Comparisons with NaN are false, so the result depends on the argument order: a NaN in second
  // place is returned, one in first place is dropped.
  EXPECT_TRUE(std::isnan(JMath::Max(1.0, nan)));
  EXPECT_EQ(JMath::Max(nan, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(JMath::Clamp(nan, 0.0, 1.0)));
  EXPECT_EQ(JMath::ToDegrees(JMath::PI), 180.0);
}

TEST(JString, DecodesUtf8AndSkipsTheMark) {
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x41})), u"A");
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF})), u"");
  // Two bytes of the three-byte mark are not a mark but a cut-off sequence, which decodes to one
  // replacement character.
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB})), u"\ufffd");
  EXPECT_EQ(JString::New(Bytes({0x41, 0x42, 0x43}), 1, 2), u"BC");
  EXPECT_EQ(JString::New(Bytes({0x41, 0xFF, 0x42})), u"A\ufffdB");
  EXPECT_TRUE(JString::New(Bytes({})).IsEmpty());
  // The range starts at the end of the data and asks for one byte more than there is.
  EXPECT_THROW(JString::New(Bytes({1}), 1, 1), IndexOutOfBoundsException);
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x41}), u"utf-8"), u"A");
  EXPECT_THROW(JString::New(Bytes({0x41}), u"no-such-encoding"), IllegalArgumentException);
}

TEST(JString, DecodesShiftJisByCodePage932) {
  struct Case {
    std::vector<int> bytes;
    std::u16string text;
  };
  // Expected texts with a zero character are built as std::u16string(1, 0), because a literal
  // converted to a string would end at that zero. Some bad pairs give a zero and then decode their
  // second byte again, as 0x41 after 0xEB gives A, while others consume both bytes.
  const std::vector<Case> cases = {
      {{0x82, 0xA0}, u"\u3042"},
      {{0x41, 0xB1}, u"A\uff71"},
      {{0x88, 0x9F}, u"\u4e9c"},
      {{0x87, 0x40}, u"\u2460"},
      {{0x80}, std::u16string(1, 0)},
      {{0x81, 0x5F}, u"\uff3c"},
      {{0x5C, 0x7E}, u"\\~"},
      {{0xEB, 0x41}, std::u16string(1, 0) + u"A"},
      {{0x81, 0x20}, std::u16string(1, 0)},  // the second byte is taken whatever it is
      {{0xED, 0x40}, std::u16string(1, 0) + u"@"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JString::New(Of(c.bytes), u"Shift_JIS").View(), c.text);
  }
  // Offset and count are in bytes: the two bytes in the middle make one character.
  EXPECT_EQ(JString::New(Bytes({0x41, 0x82, 0xA0, 0x42}), 1, 2, u"shift_jis"), u"\u3042");
  // The data ends after a first byte that needs a second one, which throws instead of giving a
  // substitute character.
  EXPECT_THROW(JString::New(Bytes({0x41, 0x82}), u"Shift_JIS"), IndexOutOfBoundsException);
}

TEST(JString, ValueOfWritesTruthCapitalisedANullAsNullAndACharRange) {
  EXPECT_EQ(JString::ValueOf(true), u"True");
  EXPECT_EQ(JString::ValueOf(Ptr<Object>()), u"null");
  EXPECT_EQ(JString::ValueOf(static_cast<int64_t>(-12)), u"-12");
  EXPECT_EQ(JString::ValueOf(u'x'), u"x");
  EXPECT_EQ(JString::ValueOf(Ptr<Object>(New<JInteger>(5))), u"5");
  // The numbers are a start and a count; as an end index, 2 would give only b.
  EXPECT_EQ(JString::ValueOf(Array<char16_t>::Of({u'a', u'b', u'c'}), 1, 2), u"bc");
}

TEST(StringEx, SubstringsAndSearches) {
  // The second number is an end index and is exclusive, so 2 to 4 gives two characters.
  EXPECT_EQ(StringEx::SubstringJ(u"abcdef", 2, 4), u"cd");
  EXPECT_EQ(StringEx::SubstringJ(u"abc", 3), u"");
  EXPECT_THROW(StringEx::SubstringJ(u"abc", 2, 1), IndexOutOfBoundsException);
  EXPECT_THROW(StringEx::SubstringJ(u"abc", 4), IndexOutOfBoundsException);
  // A start equal to the length is allowed and finds nothing; one beyond it throws.
  EXPECT_EQ(StringEx::IndexOf(u"abc", u'a', 3), -1);
  EXPECT_THROW(StringEx::IndexOf(u"abc", u'a', 4), IndexOutOfBoundsException);
  EXPECT_EQ(StringEx::IndexOf(u"abcb", u'b'), 1);
  // Cutting 0x13042 to 16 bits leaves 0x3042, the character at index 1.
  EXPECT_EQ(StringEx::IndexOf(u"a\u3042", 0x13042), 1);  // taken as one 16-bit unit
  // An empty text answers -1 before the start is checked. In any other text the start must be a
  // valid index, so 3 in a text of three throws below.
  EXPECT_EQ(StringEx::LastIndexOf(u"", u'a', 0), -1);
  EXPECT_EQ(StringEx::LastIndexOf(u"abcb", u'b'), 3);
  EXPECT_EQ(StringEx::LastIndexOf(u"abcb", u'b', 2), 1);
  EXPECT_THROW(StringEx::LastIndexOf(u"abc", u'a', 3), IndexOutOfBoundsException);
  EXPECT_EQ(StringEx::CharAt(u"abc", 2), u'c');
  EXPECT_THROW(StringEx::CharAt(u"abc", 3), IndexOutOfBoundsException);
  EXPECT_THROW(StringEx::Length(nullptr), NullPointerException);
}

TEST(StringEx, StartsWithAtAnOffset) {
  // An empty prefix matches even at an offset beyond the end, while a negative offset throws.
  EXPECT_TRUE(StringEx::StartsWith(u"abc", u"", 10));
  EXPECT_TRUE(StringEx::StartsWith(u"abc", u"bc", 1));
  // The prefix would run past the end of the text, which is a plain mismatch.
  EXPECT_FALSE(StringEx::StartsWith(u"abc", u"cd", 2));
  EXPECT_THROW(StringEx::StartsWith(u"abc", u"a", -1), IndexOutOfBoundsException);
}

TEST(StringEx, CaseAndBytes) {
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(nullptr, nullptr));
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"A", nullptr));
  EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"abc", u"ABC"));
  EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"abc", u"ABCD"));
  EXPECT_EQ(StringEx::ToUpperCase(u"abc\u00e9\u3042"), u"ABC\u00c9\u3042");
  EXPECT_EQ(StringEx::ToLowerCase(u"ABC"), u"abc");
  const Array<int8_t> utf8 = StringEx::GetBytes(u"\u3042");
  EXPECT_EQ(utf8.Length(), 3);
  // A takes one byte and the kana two. The last character has no Shift_JIS form and becomes a
  // single question mark although it is two UTF-16 units, so the total is four.
  const Array<int8_t> sjis = StringEx::GetBytes(u"A\u3042\U0001F600", u"Shift_JIS");
  ASSERT_EQ(sjis.Length(), 4);
  EXPECT_EQ(static_cast<uint8_t>(sjis[1]), 0x82);
  EXPECT_EQ(static_cast<uint8_t>(sjis[2]), 0xA0);
  EXPECT_EQ(sjis[3], '?');
}

TEST(JSystem, ArraycopyCopiesAsThroughABuffer) {
  Array<int32_t> a = Array<int32_t>::Of({1, 2, 3, 4});
  // Source and target overlap. Copying upwards one element at a time would spread the first value
  // and give 1, 1, 1, 1.
  JSystem::Arraycopy(a, 0, a, 1, 3);
  EXPECT_EQ(std::vector<int32_t>(a.begin(), a.end()), (std::vector<int32_t>{1, 1, 2, 3}));
  Array<String> s = Array<String>::Of({u"a", u"b", u"c"});
  JSystem::Arraycopy(s, 1, s, 0, 2);
  EXPECT_EQ(s[0], u"b");
  EXPECT_EQ(s[1], u"c");
  // Three elements from index 2 would pass the end of four. The range is checked before anything
  // is written, so the last line still finds 1 in slot 0.
  EXPECT_THROW(JSystem::Arraycopy(a, 2, a, 0, 3), IndexOutOfBoundsException);
  EXPECT_THROW(JSystem::Arraycopy(a, -1, a, 0, 1), IndexOutOfBoundsException);
  // A null array throws even when nothing is to be copied.
  EXPECT_THROW(JSystem::Arraycopy(Array<int32_t>(), 0, a, 0, 0), NullPointerException);
  EXPECT_EQ(a[0], 1);
}

TEST(JSystem, ThePlatformIsKnownByItsExactNamesOnly) {
  EXPECT_FALSE(JSystem::GetProperty(u"Platform").IsNull());
  EXPECT_FALSE(JSystem::GetProperty(u"microedition.platform").IsNull());
  // The lookup is case-sensitive, and an unknown name gives null instead of an exception.
  EXPECT_TRUE(JSystem::GetProperty(u"platform").IsNull());
}
