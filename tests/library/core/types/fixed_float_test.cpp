#include <gtest/gtest.h>

#include <cmath>

#include "library/core/exception.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/types/color.h"
#include "library/core/types/fixed_float.h"

using selka::tessel::type::Color;
using selka::tessel::type::ColorF;
using selka::tessel::type::FixedFloat;

namespace {
// Bytes written as numbers 0 to 255, as a hex dump shows them.
std::vector<int8_t> B(std::initializer_list<int> bytes) {
  std::vector<int8_t> out;
  for (int b : bytes) out.push_back(static_cast<int8_t>(b));
  return out;
}
}  // namespace
namespace {
FixedFloat Raw(int64_t v) { return FixedFloat::FromValue(v); }
}  // namespace

TEST(FixedFloat, EitherPartsSignMakesItNegativeHundredthsWrapAndAFloatIsCut) {
  EXPECT_EQ(FixedFloat(-1, 50).Value(), -150);
  EXPECT_EQ(FixedFloat(1, -50).Value(), -150);
  EXPECT_EQ(FixedFloat(0, -5).Value(), -5);
  EXPECT_EQ(FixedFloat(2, 250).Value(), 250);
  EXPECT_EQ(FixedFloat(1.239f).Value(), 123);
  EXPECT_EQ(FixedFloat(1.2399f).Value(), 123);
}

// The hundredths that reach 100 carry into the whole part.
TEST(FixedFloat, ConversionFromAFloatRoundsWithCarry) {
  struct Case {
    float from;
    int64_t hundredths;
  };
  for (const Case& c :
       {Case{0.999f, 100}, Case{1.999f, 200}, Case{1.23f, 123}, Case{-1.23f, -123},
        Case{1.239f, 123}, Case{1.2399f, 124}, Case{-0.999f, -100}, Case{0.0f, 0}}) {
    EXPECT_EQ(FixedFloat::FromFloat(c.from).Value(), c.hundredths) << c.from;
  }
}

// The allowance of a tenth of a hundredth goes the float's way.
TEST(FixedFloat, FloatAddendsGetTheAllowanceInTheirOwnDirection) {
  EXPECT_EQ((Raw(1000) + 1.05f).Value(), 1105);
  EXPECT_EQ((Raw(1000) + -1.23f).Value(), 877);
  EXPECT_EQ((Raw(1000) - -1.23f).Value(), 1123);
  EXPECT_EQ((Raw(1000) - 1.05f).Value(), 895);
}

TEST(FixedFloat, ArithmeticAndDivisionByZero) {
  EXPECT_EQ((Raw(100) / 0).Value(), 0);
  EXPECT_EQ(5 / Raw(0), 0);
  EXPECT_EQ((Raw(150) * Raw(200)).Value(), 300);
  EXPECT_EQ((Raw(150) / Raw(50)).Value(), 300);
  EXPECT_EQ(7 + Raw(250), 9);
  EXPECT_EQ(int64_t{7} * Raw(250), 17);
  EXPECT_EQ((Raw(150) + 2).Value(), 350);
  FixedFloat f = Raw(5);
  ++f;
  EXPECT_EQ(f.Value(), 105);
}

TEST(FixedFloat, ComparesWithNumbersAndANullComparesEqual) {
  EXPECT_TRUE(Raw(100) == 1);
  EXPECT_TRUE(Raw(100) == 1.0f);
  EXPECT_TRUE(Raw(150) > 1.4f);
  EXPECT_FALSE(Raw(150) < NAN);
  EXPECT_EQ(Raw(150).CompareTo(Raw(100)), 1);
  EXPECT_EQ(Raw(150).CompareTo(2), -1);
  EXPECT_EQ(Raw(150).CompareTo(nullptr), 0);
}

TEST(FixedFloat, IntegerAndDecimalParts) {
  FixedFloat a = Raw(-50);
  a.SetInteger(3);
  EXPECT_EQ(a.Value(), 350);
  FixedFloat b = Raw(-120);
  b.SetDecimal(5);
  EXPECT_EQ(b.Value(), 105);
  FixedFloat c = Raw(120);
  c.SetDecimal(-5);
  EXPECT_EQ(c.Value(), -105);
  EXPECT_EQ(Raw(-123).Integer(), -1);
  EXPECT_EQ(Raw(-123).Decimal(), -23);
}

TEST(FixedFloat, TextAndParsing) {
  EXPECT_EQ(Raw(7).ToString(), u"0.07");
  EXPECT_EQ(Raw(-100).ToString(), u"-1.00");
  EXPECT_EQ(Raw(-5).ToString(), u"-0.05");
  EXPECT_EQ(Raw(123).ToString(), u"1.23");
  EXPECT_EQ(FixedFloat::Parse(u"-0.50").Value(), -50);
  EXPECT_EQ(FixedFloat::Parse(u"12").Value(), 1200);
  EXPECT_EQ(FixedFloat::Parse(u" 1.5").Value(), 105);
  EXPECT_EQ(FixedFloat::Parse(u"1.234").Value(), 134);
  for (const String& bad : {String(u".5"), String(u"5."), String(u"1.x"), String(u"")}) {
    EXPECT_THROW(FixedFloat::Parse(bad), NumberFormatException) << bad;
    FixedFloat out = Raw(77);
    EXPECT_FALSE(FixedFloat::TryParse(bad, out));
    EXPECT_EQ(out.Value(), 0);
  }
  EXPECT_THROW(FixedFloat::Parse(u"99999999999"), ArithmeticException);
  EXPECT_THROW(FixedFloat::Parse(nullptr), IllegalArgumentException);
}

TEST(FixedFloat, StreamIsPinned) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  Raw(123).Serialize(out);
  Array<int8_t> bytes = out->ToByteArray();
  EXPECT_EQ(std::vector<int8_t>(bytes.begin(), bytes.end()), B({0, 0, 0, 0, 0, 0, 0, 0x7B}));
}

TEST(Color, ChannelsTextsAndStreams) {
  const Color c(-20, 128, 400);
  EXPECT_EQ(c.ToString(), u"ARGB(255,0,128,255)");
  Color d(255, 1, 2, 3);
  d.SetA(384);
  EXPECT_EQ(d.A(), 128);
  EXPECT_EQ(d.R(), 255);
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  Color(255, 0, 0, 128).Serialize(out);
  Array<int8_t> bytes = out->ToByteArray();
  EXPECT_EQ(std::vector<int8_t>(bytes.begin(), bytes.end()), B({0x80, 0xFF, 0, 0}));
  const Color e(ColorF{1.0f, 0.5f, 0.0f, 1.0f});
  EXPECT_EQ(e.R(), 255);
  EXPECT_EQ(e.G(), 127);
  EXPECT_EQ(e.A(), 255);
  EXPECT_FLOAT_EQ(e.GetColor().g, 127 / 255.0f);
}
