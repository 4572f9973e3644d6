/*
 * Pins the results of Lib's arithmetic, random, curve, geometry and sorting helpers, mostly with
 * fixed inputs and exact answers. The random draws come from one generator shared through
 * Lib::random(), so tests that depend on them seed it first to be repeatable. The sorting tests
 * check that rows move together with their keys, and then the stack of ranges on its own. That
 * stack and some other results are shared state, which makes the order of calls matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "game/ext/lib.h"
#include "library/core/java/util/j_random.h"

using marrowtide::ext::util::Lib;

TEST(LibCodes, CompAndColFollowTheirCodes) {
  // The third argument is judged against the first: 2 is less than 3, so Comp(3, COMPARA_LESS, 2)
  // holds. OVER and UNDER accept equal values, OVER_UP does not, and an unknown code such as 9 is
  // false.
  EXPECT_FALSE(Lib::Comp(1, Lib::COMPARA_OVER_UP, 1));
  EXPECT_TRUE(Lib::Comp(1, Lib::COMPARA_OVER, 1));
  EXPECT_TRUE(Lib::Comp(2, Lib::COMPARA_UNDER, 2));
  EXPECT_TRUE(Lib::Comp(3, Lib::COMPARA_LESS, 2));
  EXPECT_TRUE(Lib::Comp(5, Lib::COMPARA_EQUAL, 5));
  EXPECT_TRUE(Lib::Comp(5, Lib::COMPARA_NOT_EQUAL, 6));
  EXPECT_FALSE(Lib::Comp(1, 9, 2));

  struct Case {
    int32_t code, base, operand, expected;
  };
  // Division by zero gives 0, but the remainder by zero gives the base back, as an unknown code
  // does. Signed results cut toward zero: -7 / 2 is -3 and -7 % 3 is -1. The last case wraps to
  // the smallest int, written as a subtraction because 2147483648 does not fit an int literal.
  for (const Case& c : std::vector<Case>{{Lib::COL_ADD, 7, 3, 10},
                                         {Lib::COL_SUB, 7, 3, 4},
                                         {Lib::COL_MUL, 7, 3, 21},
                                         {Lib::COL_DIV, 7, 0, 0},
                                         {Lib::COL_DIV, -7, 2, -3},
                                         {Lib::COL_MOD, 7, 0, 7},
                                         {Lib::COL_MOD, -7, 3, -1},
                                         {9, 7, 3, 7},
                                         {Lib::COL_ADD, 2147483647, 1, -2147483647 - 1}}) {
    EXPECT_EQ(Lib::Col(c.code, c.base, c.operand), c.expected) << c.code << " " << c.base;
  }
}

TEST(LibRandom, RangesAndBoundsHoldTheirLimits) {
  Lib::random().SetSeed(12345);
  EXPECT_EQ(Lib::Random(0), 0);
  std::set<int32_t> seen;
  for (int i = 0; i < 3000; ++i) {
    // A negative limit counts by its size: -5 draws from 0 to 4.
    const int32_t r = Lib::Random(-5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    // The bounds may come in either order, and both can be drawn.
    const int32_t b = Lib::GetRand(3, 1);
    ASSERT_GE(b, 1);
    ASSERT_LE(b, 3);
    seen.insert(Lib::GetRand(-1, 1));
  }
  // Over 3000 draws from three values, a missing one means that it cannot be reached.
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 0, 1}));
  EXPECT_EQ(Lib::GetRand(5, 5), 5);
  EXPECT_EQ(Lib::GetRand(-1), 0);
}

TEST(LibRandom, RandomZeroDrawsNothing) {
  Lib::random().SetSeed(7);
  // The first draw after the seed is the reference. Had Random(0) or GetRand(5, 5) used up a
  // number, the last line would get the second draw of the sequence instead.
  const int32_t expected = Lib::Random(1000);
  Lib::random().SetSeed(7);
  EXPECT_EQ(Lib::Random(0), 0);
  EXPECT_EQ(Lib::GetRand(5, 5), 5);
  EXPECT_EQ(Lib::Random(1000), expected);
}

TEST(LibRandom, NegativeBoundsAreDrawnEvenly) {
  Lib::random().SetSeed(99);
  std::map<int32_t, int> counts;
  for (int i = 0; i < 5000; ++i) counts[Lib::GetRand(-2, 2)]++;
  ASSERT_EQ(counts.size(), 5u);
  // 5000 draws over five values give 1000 apiece with a standard deviation of about 28, so 150
  // leaves ample room. Cutting toward zero around negative bounds would favour 0 and fail here.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST(LibRandom, RandTableIsAPermutation) {
  Lib::random().SetSeed(3);
  Array<int32_t> table = Lib::GetRandTable(4);
  std::multiset<int32_t> values(table.begin(), table.end());
  EXPECT_EQ(values, (std::multiset<int32_t>{0, 1, 2, 3}));
  // Two bounds give as many entries as their difference, 3 for 5 and 2, yet equal bounds still
  // give one entry, the bound itself.
  Array<int32_t> one = Lib::GetRandTable(3, 3);
  ASSERT_EQ(one.Length(), 1);
  EXPECT_EQ(one[0], 3);
  EXPECT_EQ(Lib::GetRandTable(5, 2).Length(), 3);
}

TEST(LibRatio, RatiosPagesDigitsAndPowers) {
  Lib::random().SetSeed(1);
  // The percentage is drawn between 80 and 120. At 80 a plain cut would turn 1 into 0, but a
  // non-zero value must not vanish, and its sign stays.
  EXPECT_EQ(Lib::GetRatioValue(1, 80, 120), 1);
  EXPECT_EQ(Lib::GetRatioValue(-1, 80, 120), -1);
  EXPECT_EQ(Lib::GetRatioValue(0, 80, 120), 0);
  EXPECT_EQ(Lib::GetRatioValue(1000, 50, 50), 500);

  // Ratios are capped at the full scale, and a zero divisor gives 0.
  EXPECT_EQ(Lib::GetRatio(150, 100), 100);
  EXPECT_EQ(Lib::GetRatio(1, 3), 33);
  EXPECT_EQ(Lib::GetRatio(0, 5), 0);
  EXPECT_EQ(Lib::GetRatio(5, 0), 0);
  // Fractions are cut before dividing: 2 of 3 is 66, whereas 2.9 of 3.9 would be 74.
  EXPECT_EQ(Lib::GetRatio(2.9, 3.9), 66);
  // The third argument replaces 100 as the full scale.
  EXPECT_EQ(Lib::GetRatio(5000, 10000, 10000), 5000);
  EXPECT_EQ(Lib::GetRatio(5000, 10000, 0), 0);
  EXPECT_EQ(Lib::GetRatio(int64_t{3000000000}, int64_t{6000000000}), 50);

  // There is at least one page, even with no entries or a page size of 0; 21 entries at 10 a page
  // need a third.
  EXPECT_EQ(Lib::GetPageMax(0, 10), 1);
  EXPECT_EQ(Lib::GetPageMax(20, 10), 2);
  EXPECT_EQ(Lib::GetPageMax(21, 10), 3);
  EXPECT_EQ(Lib::GetPageMax(5, 0), 1);

  EXPECT_EQ(Lib::GetNumWidth(0), 1);
  EXPECT_EQ(Lib::GetNumWidth(9), 1);
  EXPECT_EQ(Lib::GetNumWidth(10), 2);
  EXPECT_EQ(Lib::GetNumWidth(-100), 3);
  // The sign is not counted. The magnitude of INT64_MIN does not fit an int64_t, so simply
  // negating it first would overflow.
  EXPECT_EQ(Lib::GetNumWidth(INT64_MIN), 19);

  // The exponent comes first: this is 10 to the third. An exponent of 0 returns the base, just as
  // 1 does.
  EXPECT_EQ(Lib::Pow(3, 10), 1000);
  EXPECT_EQ(Lib::Pow(0, 7), 7);
  EXPECT_EQ(Lib::Pow(1, 7), 7);
}

TEST(LibCurves, BezierSineAndEasing) {
  // Time runs from 0 to 4096 and is clamped to the ends. At half way, the middle point weighs 2 ×
  // ½ × ½, so 100 gives 50.
  EXPECT_EQ(Lib::Bezier(0, 100, 0, 2048), 50);
  EXPECT_EQ(Lib::Bezier(0, 100, 30, 5000), 30);
  EXPECT_EQ(Lib::Bezier(10, 100, 30, -3), 10);
  // A bounce at a quarter: (3072² × 0 + 2 × 1024 × 3072 × −30 + 1024² × 10) / 4096².
  EXPECT_EQ(Lib::Bezier(0, -30, 10, 1024), -10);

  EXPECT_FLOAT_EQ(Lib::Sin(30), 0.5f);
  EXPECT_FLOAT_EQ(Lib::Sin(90), 1.0f);
  EXPECT_FLOAT_EQ(Lib::Sin(270), -1.0f);
  EXPECT_FLOAT_EQ(Lib::Sin(450), 1.0f);
  EXPECT_FLOAT_EQ(Lib::Sin(-90), -1.0f);
  EXPECT_FLOAT_EQ(Lib::Sin(180), 0.0f);
  EXPECT_FLOAT_EQ(Lib::Sin(-360), 0.0f);
  EXPECT_FLOAT_EQ(Lib::Cos(0), 1.0f);
  EXPECT_FLOAT_EQ(Lib::Cos(90), 0.0f);
  // The table holds sines times 10000, rounded: 174.52 becomes 175 and 9998.48 becomes 9998.
  EXPECT_EQ(Lib::sin_angle()[1], 175);
  EXPECT_EQ(Lib::sin_angle()[89], 9998);

  // Out and back: the ends and the middle.
  EXPECT_EQ(Lib::Easing2(0, 255, 30, 0, 0), 0);
  EXPECT_EQ(Lib::Easing2(0, 255, 30, 15, 0), 255);
  EXPECT_EQ(Lib::Easing2(0, 255, 30, 30, 0), 0);
}

TEST(LibGeometry, LengthsDirectionsAndGuards) {
  // This is the squared distance, 3² + 4², with no root taken.
  EXPECT_EQ(Lib::Length(1, 2, 4, 6), 25);
  EXPECT_FLOAT_EQ(Lib::Length(0.5f, 0.0f, 0.0f, 0.0f), 0.25f);
  EXPECT_EQ(Lib::GetDir(1, 0), Lib::DIR_RIGHT);
  EXPECT_EQ(Lib::GetDir(0, -1), Lib::DIR_UP);
  EXPECT_EQ(Lib::GetDir(1, 1), -1);
  EXPECT_EQ(Lib::GetDIRString(Lib::DIR_LEFT), String(u"LEFT"));
  // The second argument is a mask, not a bit number: clearing 2 from 7 leaves 5.
  EXPECT_TRUE(Lib::BitCheck(6, 2));
  EXPECT_FALSE(Lib::BitCheck(4, 3));
  EXPECT_EQ(Lib::BitON(4, 3), 7);
  EXPECT_EQ(Lib::BitOFF(7, 2), 5);

  Array<int32_t> none;
  Array<int32_t> three(3);
  EXPECT_FALSE(Lib::CheckLength(none, 0));
  EXPECT_TRUE(Lib::CheckLength(three, 2));
  EXPECT_FALSE(Lib::CheckLength(three, 3));
  EXPECT_FALSE(Lib::CheckLength(three, -1));
  // The column is passed before the row. Row 0 has columns 0 and 1, row 1 is null and row 2 does
  // not exist; the last two must fail without being read.
  Array<Array<int32_t>> rows = Array<Array<int32_t>>::Of({Array<int32_t>(2), nullptr});
  EXPECT_TRUE(Lib::CheckLength(rows, 1, 0));
  EXPECT_FALSE(Lib::CheckLength(rows, 2, 0));
  EXPECT_FALSE(Lib::CheckLength(rows, 0, 1));
  EXPECT_FALSE(Lib::CheckLength(rows, 0, 2));

  Array<int32_t> copy = Lib::ArrayCopy(three);
  EXPECT_FALSE(copy == three);
  EXPECT_TRUE(Lib::ArrayCopy(none).IsNull());
}

TEST(LibQuickSort, SortsKeysAndCarriesRows) {
  Array<int64_t> keys = Array<int64_t>::Of({3, 1, 2});
  Array<int32_t> a = Array<int32_t>::Of({'A'});
  Array<int32_t> b = Array<int32_t>::Of({'B'});
  Array<int32_t> c = Array<int32_t>::Of({'C'});
  Array<Array<int32_t>> rows = Array<Array<int32_t>>::Of({a, b, c});
  Lib::QuickSort(keys, 3, rows);
  EXPECT_EQ(std::vector<int64_t>(keys.begin(), keys.end()), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_TRUE(rows[0] == b && rows[1] == c && rows[2] == a);

  Array<int64_t> same = Array<int64_t>::Of({5, 5, 5});
  Array<Array<int32_t>> kept = Array<Array<int32_t>>::Of({a, b, c});
  Lib::QuickSort(same, 3, kept);
  EXPECT_TRUE(kept[0] == a && kept[1] == b && kept[2] == c);

  Lib::QuickSort(Array<int64_t>(0), 0, Array<Array<int32_t>>(0));
}

TEST(LibQuickSort, LongListsEndSortedWithTheirRows) {
  Lib::random().SetSeed(5);
  const int32_t n = 300;
  Array<int64_t> keys(n);
  Array<Array<int32_t>> rows(n);
  for (int32_t i = 0; i < n; ++i) {
    // Since i stays below 1000, no two keys can match: a draw of -3 at i = 7 gives -2993.
    keys[i] = Lib::GetRand(-50, 50) * 1000 + i;  // unique, as the depth sort makes them
    // The row carries its own key, so a row parted from its key shows after the sort.
    rows[i] = Array<int32_t>::Of({static_cast<int32_t>(keys[i])});
  }
  Lib::QuickSort(keys, n, rows);
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) {
      ASSERT_LT(keys[i - 1], keys[i]);
    }
    ASSERT_EQ(rows[i][0], keys[i]);
  }
}

TEST(LibQuickSort, RangeStackReusesItsRecords) {
  Lib::PushQuickSortBuffer(1, 2);
  Array<int32_t> first = Lib::PopQuickSortBuffer();
  EXPECT_EQ(first[0], 1);
  Lib::PushQuickSortBuffer(3, 4);
  Array<int32_t> second = Lib::PopQuickSortBuffer();
  // A popped record is handed out again by the next push, so its values must be read before then:
  // first[0] turns from 1 into 3.
  EXPECT_TRUE(first == second);
  EXPECT_EQ(first[0], 3);
  EXPECT_TRUE(Lib::PopQuickSortBuffer().IsNull());
}
