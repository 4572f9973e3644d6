#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/core/core.h"

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

TEST(Numbers, DivisionTruncatesAndRaisesOnZero) {
  struct Case {
    int32_t a, b, quotient, remainder;
  };
  const Case cases[] = {
      {7, 2, 3, 1},    {-7, 2, -3, -1},           {7, -2, -3, 1},
      {-7, -2, 3, -1}, {kIntMin, -1, kIntMin, 0}, {kIntMax, -1, -kIntMax, 0},
      {0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(IntRem(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    EXPECT_EQ(LongDiv(c.a, c.b), static_cast<int64_t>(c.a) / c.b);
  }
  EXPECT_EQ(LongDiv(kLongMin, -1), kLongMin);
  EXPECT_EQ(LongRem(kLongMin, -1), 0);
  EXPECT_THROW(IntDiv(1, 0), ArithmeticException);
  EXPECT_THROW(IntRem(1, 0), ArithmeticException);
  EXPECT_THROW(LongDiv(1, 0), ArithmeticException);
  EXPECT_THROW(LongRem(0, 0), ArithmeticException);
}

TEST(Numbers, DivOrZeroGivesZeroForAZeroDivisor) {
  EXPECT_EQ(DivOrZero(7, 0), 0);
  EXPECT_EQ(DivOrZero(int64_t{-7}, int64_t{2}), -3);
  EXPECT_EQ(DivOrZero(kIntMin, -1), kIntMin);
}

TEST(Numbers, FloatToIntTruncatesAndSaturates) {
  struct Case {
    double v;
    int32_t i;
    int64_t l;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {std::nan(""), 0, 0},
      {inf, kIntMin, kLongMin},
      {-inf, kIntMin, kLongMin},
      {3e9, kIntMax, 3000000000},
      {-3e9, kIntMin, -3000000000},
      {1e19, kIntMax, kLongMax},
      {2147483647.5, kIntMax, 2147483647},
      {static_cast<double>(1.5f), 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToInt(c.v), c.i) << c.v;
    EXPECT_EQ(FloatToLong(c.v), c.l) << c.v;
  }
}

TEST(Numbers, ShiftCountsAreMasked) {
  struct Case {
    int32_t v, count, left, right, unsignedRight;
  };
  const Case cases[] = {
      {1, 31, kIntMin, 0, 0},       {1, 32, 1, 1, 1},       {-8, 1, -16, -4, 0x7FFFFFFC},
      {-1, 33, -2, -1, 0x7FFFFFFF}, {5, -1, kIntMin, 0, 0},  // a count of -1 is 31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftLeft(c.v, c.count), c.left) << c.v << " << " << c.count;
    EXPECT_EQ(ShiftRight(c.v, c.count), c.right) << c.v << " >> " << c.count;
    EXPECT_EQ(ShiftRightUnsigned(c.v, c.count), c.unsignedRight) << c.v << " >>> " << c.count;
  }
  EXPECT_EQ(ShiftLeft(int64_t{1}, 64), 1);
  EXPECT_EQ(ShiftLeft(int64_t{1}, 63), kLongMin);
  EXPECT_EQ(ShiftRightUnsigned(int64_t{-1}, 60), 15);
  EXPECT_EQ(ShiftRight(int64_t{-1}, 60), -1);
  EXPECT_EQ(ShiftLeft(int64_t{1}, 32), int64_t{1} << 32) << "a long shift is not an int shift";
}

}  // namespace
