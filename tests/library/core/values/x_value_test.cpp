/*
 * Exercises the X number types, which are used as plain values rather than through references,
 * together with the array conversions between them and the built-in types. Arithmetic wraps at the
 * width of the type, and copies hold numbers of their own. The conversion and comparison cases pin
 * results that differ from type to type, so a change to shared number code shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/core/java/lang/j_system.h"
#include "library/core/values/x_number.h"
#include "library/core/values/x_string.h"

using namespace selka::tessel::secure;

TEST(XValue, DefaultsReadZeroAndArithmeticWraps) {
  Array<XInt> ints(3);
  EXPECT_EQ(ints[1].Value(), 0);
  ints[1] = 7;
  EXPECT_EQ(ints[1].Value(), 7);

  XByte b = int8_t{127};
  XByte next = b.Increment();
  EXPECT_EQ(next.Value(), -128);
  EXPECT_EQ(b.Value(), 127);
  XInt top = INT32_MAX;
  EXPECT_EQ((++top).Value(), INT32_MIN);
  EXPECT_EQ(XDouble(0.5).Increment().Value(), 1.5);

  // 200 does not fit a signed byte and is kept as 200 - 256 = -56; the cast back gives 200 again.
  XByte fromUnsigned = uint8_t{200};
  EXPECT_EQ(fromUnsigned.Value(), -56);
  EXPECT_EQ(static_cast<uint8_t>(fromUnsigned), 200);
}

TEST(XValue, EqualityAndComparisonFollowThePlainType) {
  // The short answers with the difference, 5 - 3 = 2, and the int with just the sign, so callers
  // should test the sign alone.
  EXPECT_EQ(XShort(int16_t{5}).CompareTo(int16_t{3}), 2);
  EXPECT_EQ(XInt(5).CompareTo(3), 1);
  EXPECT_EQ(XInt(5).CompareTo(nullptr), 1);
  EXPECT_THROW(XInt(5).CompareTo(XLong(int64_t{5})), IllegalArgumentException);

  EXPECT_TRUE(XInt(5).Equals(5));
  EXPECT_TRUE(XInt(5).Equals(XInt(5)));
  // A different number type is merely unequal here, while CompareTo throws for it.
  EXPECT_FALSE(XInt(5).Equals(XLong(int64_t{5})));
  EXPECT_TRUE(XLong(int64_t{5}).Equals(XLong(int64_t{5})));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Unlike the built-in operators, NaN equals itself and sorts below other numbers, which gives
  // sorting a consistent order.
  EXPECT_TRUE(XDouble(nan).Equals(XDouble(nan)));
  EXPECT_EQ(XDouble(nan).CompareTo(-1.0e308), -1);
  EXPECT_EQ(XFloat(0.0f).GetHashCode(), XFloat(-0.0f).GetHashCode());
  EXPECT_EQ(XFloat(std::numeric_limits<float>::quiet_NaN()).GetHashCode(), 0x7F800000);
  // 0xFFFFFFFF xor 0xFFFFFF00 leaves 255.
  EXPECT_EQ(XByte(int8_t{-1}).GetHashCode(), -1 ^ static_cast<int32_t>(0xFFFFFF00u));
  EXPECT_EQ(XShort(int16_t{-1}).GetHashCode(), -1);
}

TEST(XValue, FloatingToIntegerConversions) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(static_cast<XInt>(XDouble(inf)).Value(), INT32_MIN);
  // A finite number above the range stops at the maximum, but infinity gives the minimum.
  EXPECT_EQ(static_cast<XInt>(XDouble(3.0e9)).Value(), INT32_MAX);
  EXPECT_EQ(static_cast<XInt>(XDouble(std::nan(""))).Value(), 0);
  EXPECT_EQ(static_cast<XLong>(XDouble(inf)).Value(), INT64_MIN);
  EXPECT_EQ(static_cast<XShort>(XDouble(40000.0)).Value(), -25536);
  // The result fits a step through a 32-bit integer: 1.0e10 stops at 0x7FFFFFFF, whose low 16 bits
  // are -1. Infinity gives 0x80000000, whose low bits are 0.
  EXPECT_EQ(static_cast<XShort>(XDouble(1.0e10)).Value(), -1);
  EXPECT_EQ(static_cast<XShort>(XFloat(std::numeric_limits<float>::infinity())).Value(), 0);
}

TEST(XValue, CopiesShareTheLockButNotTheNumber) {
  XInt a = 1;
  XInt b = a;
  b = 2;
  EXPECT_EQ(a.Value(), 1);
  XInt c = a;
  c.SetValue(3);
  EXPECT_EQ(a.Value(), 1);
  EXPECT_EQ(c.Value(), 3);
}

TEST(XValue, TextsOfNumbers) {
  EXPECT_EQ(XInt(-42).ToString(), u"-42");
  EXPECT_EQ(XInt(42).ToString(u"D5"), u"00042");
  EXPECT_EQ(XInt(255).ToString(u"X"), u"FF");
  // Hexadecimal shows the 32-bit two's complement pattern, and the case of the format letter sets
  // the case of the digits.
  EXPECT_EQ(XInt(-1).ToString(u"x"), u"ffffffff");
  EXPECT_EQ(XInt(1234567).ToString(u"N0"), u"1,234,567");
  EXPECT_EQ(XDouble(1.5).ToString(), u"1.5");
  EXPECT_EQ(XDouble(2.0).ToString(u"F3"), u"2.000");
  EXPECT_THROW(XInt(1).ToString(u"Q"), NumberFormatException);
}

TEST(XValue, ArraysOfEveryDepth) {
  Array<Array<XInt>> nested(2);
  nested[0] = Array<XInt>(2);
  nested[0][1] = 9;
  Array<Array<int32_t>> plain = ToArray(nested);
  EXPECT_EQ(plain[0][0], 0);
  EXPECT_EQ(plain[0][1], 9);
  // A null row stays null in both directions instead of becoming an empty one.
  EXPECT_TRUE(plain[1].IsNull());
  Array<Array<XInt>> back = ToArray<XInt>(plain);
  EXPECT_EQ(back[0][1].Value(), 9);
  EXPECT_TRUE(back[1].IsNull());

  Array<Array<Ref<XString>>> texts(1);
  texts[0] = Array<Ref<XString>>::Of({XString::ValueOf(u"a"), nullptr});
  Array<Array<String>> plainTexts = XString::ToArray(texts);
  EXPECT_EQ(plainTexts[0][0], u"a");
  EXPECT_TRUE(plainTexts[0][1].IsNull());
}

TEST(XValue, SystemArraycopyConvertsElementByElement) {
  Array<int32_t> src = Array<int32_t>::Of({1, 2, 3});
  Array<XInt> dst(2);
  // The third element has no place in dst. The first two stay written, so a caller that catches
  // the exception finds dst partly changed.
  EXPECT_THROW(java::lang::JSystem::Arraycopy(src, 0, dst, 0, 3), IndexOutOfBoundsException);
  EXPECT_EQ(dst[1].Value(), 2);  // copied before the failure
  Array<String> texts(1);
  java::lang::JSystem::Arraycopy(Array<Ref<XString>>::Of({XString::ValueOf(u"x")}), 0, texts, 0, 1);
  EXPECT_EQ(texts[0], u"x");
}
