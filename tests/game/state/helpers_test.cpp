/*
 * Checks AppData's small helpers for geometry, rounding, text, random choice, arrays and stored
 * bytes against worked numbers. Some of them hand back a shared buffer, so a result has to be
 * copied before the next call; Vec does that for the comparisons. The cases lean on the edges:
 * null and empty input, ties, the last value before a rank changes, and counts that the data
 * cannot hold.
 */
#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "library/core/exception.h"

using marrowtide::main::AppData;

namespace {

class HelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = AppData::CreateForTools(); }
  Ref<AppData> app_;
};

// Copies the result out before a later call can overwrite a shared buffer. A null array comes out
// empty, just like one of length 0, so a test for null has to ask IsNull itself.
std::vector<int32_t> Vec(const Array<int32_t>& a) {
  if (a.IsNull()) return {};
  return std::vector<int32_t>(a.Data(), a.Data() + a.Length());
}

TEST_F(HelpersTest, TheViewsRoundTowardZeroAndAreNotExactInverses) {
  EXPECT_EQ(Vec(app_->TransormTopView(3, 2)), (std::vector<int32_t>{7, 1}));
  EXPECT_EQ(Vec(app_->TransormIsometricView(7, 1)), (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(app_->TransormTopViewY(-3, 0), 1);
  EXPECT_EQ(app_->TransormIsometricViewX(-3, 0), -1);
  // The result lives in a shared buffer.
  EXPECT_EQ(app_->TransormTopView(0, 0), app_->TransormTopView(1, 1));
}

TEST_F(HelpersTest, GridLinesCross) {
  // The numbers are those of lines with slope one half through the two points: they meet midway at
  // x = 2, one unit to either side, and the flag picks the side.
  EXPECT_EQ(Vec(app_->GetCrossPoint(0, 0, 4, 0, true)), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(Vec(app_->GetCrossPoint(0, 0, 4, 0, false)), (std::vector<int32_t>{2, -1}));
  const Array<Array<int32_t>> both = app_->GetCrossPoint(0, 0, 4, 0);
  EXPECT_EQ(Vec(both[0]), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(Vec(both[1]), (std::vector<int32_t>{2, -1}));
}

TEST_F(HelpersTest, QuarterTurns) {
  const std::vector<std::vector<int32_t>> expected = {{3, 5}, {-5, 3}, {-3, -5}, {5, -3}};
  for (int32_t dir = 0; dir < 4; ++dir) {
    // Each quarter turn takes (x, y) to (-y, x), so (3, 5) becomes (-5, 3), then (-3, -5), then
    // (5, -3).
    EXPECT_EQ(Vec(app_->RotatePoint(3, 5, dir)), expected[dir]) << dir;
  }
  // Any other direction leaves the buffer as the last call left it.
  EXPECT_EQ(Vec(app_->RotatePoint(9, 9, 4)), expected[3]);
  const Array<float> f = app_->RotatePoint(1.5f, 2.0f, 1);
  EXPECT_EQ(f[0], -2.0f);
  EXPECT_EQ(f[1], 1.5f);
  // (10, 10) stretched to (10, 21.07), turned twice, moved back into the sheet and squeezed.
  EXPECT_EQ(Vec(app_->RotateCellPoint(10.0f, 10.0f, 2)), (std::vector<int32_t>{49, 18}));
}

TEST_F(HelpersTest, PointsInPolygons) {
  const auto square =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 0}), Array<int32_t>::Of({10, 0}),
                                 Array<int32_t>::Of({10, 10}), Array<int32_t>::Of({0, 10})});
  EXPECT_TRUE(app_->CheckPointInPolygon(5, 5, square));
  EXPECT_FALSE(app_->CheckPointInPolygon(15, 5, square));
  EXPECT_FALSE(app_->CheckPointInPolygon(5, -1, square));
  const auto triangle = Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({0, 0}), Array<int32_t>::Of({10, 10}), Array<int32_t>::Of({0, 10})});
  EXPECT_TRUE(app_->CheckPointInPolygon(2, 8, triangle));
  // The point (8, 2) is inside the triangle's bounding box but beyond its slanted edge, so a check
  // of the box alone would fail here.
  EXPECT_FALSE(app_->CheckPointInPolygon(8, 2, triangle));
  EXPECT_FALSE(app_->CheckPointInPolygon(0, 0, Array<Array<int32_t>>(0)));
}

TEST_F(HelpersTest, RectanglesJoinAndSpansDivide) {
  const Array<int32_t> a = Array<int32_t>::Of({0, 5, 10, 10});
  const Array<int32_t> b = Array<int32_t>::Of({-5, 8, 10, 20});
  // A rectangle is x, y, width and height. The right edges are 10 and 5 and the bottom edges 15
  // and 28, so the joined one is 10 + 5 = 15 wide and 28 - 5 = 23 high.
  EXPECT_EQ(Vec(app_->CompositeRect(a, b)), (std::vector<int32_t>{-5, 5, 15, 23}));
  EXPECT_EQ(app_->CompositeRect(nullptr, b), b);
  EXPECT_EQ(app_->CompositeRect(a, nullptr), a);
  const Array<int16_t> s = app_->CompositeRectShort(0, 0, 40000, 1, 0, 0, 1, 1);
  EXPECT_EQ(s[2], 1);  // 40000 as a 16-bit value is negative, so the other rectangle wins
  // Two gaps of 10 leave 80 of the 100, and 80 / 3 gives parts of 26. Part 2 starts at 2 * (26 +
  // 10) = 72 and ends at 98; the remainder of 2 stays unused.
  EXPECT_EQ(Vec(app_->GetEvenlyDivisionArea(0, 100, 10, 2, 3)), (std::vector<int32_t>{72, 98}));
  EXPECT_EQ(Vec(app_->GetEvenlyDivisionArea(4, 9, 10, 0, 1)), (std::vector<int32_t>{4, 9}));
  EXPECT_EQ(Vec(AppData::GetImageRect(nullptr)), (std::vector<int32_t>{0, 0, 32, 32}));
}

TEST_F(HelpersTest, RoundingAndMotion) {
  const std::pair<float, int32_t> cases[] = {{2.5f, 3},  {-2.5f, -3}, {-2.4f, -2},
                                             {0.49f, 0}, {-0.5f, -1}, {0.0f, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(AppData::RoundFloat(value), rounded);
  EXPECT_EQ(app_->RotaryMotion(90.0f, 10.0f), 10);
  EXPECT_EQ(app_->RotaryMotion(0.0f, 10.0f), 0);
  EXPECT_EQ(app_->FrameToMilliSecond(7), 350);
  // The calendar has months of 28 days and years of 12 such months, 336 days. Years, months and
  // weeks are turned into seconds, and the last argument is added as it stands.
  EXPECT_EQ(app_->DateToTime(1, 2, 3, 4), 29030400 + 2 * 2419200 + 3 * 604800 + 4);
  EXPECT_EQ(app_->DateToDays(1, 2, 3), 336 + 56 + 21);
}

TEST_F(HelpersTest, ClampsAndText) {
  EXPECT_EQ(AppData::Clamp(int64_t{5}, int64_t{10}, int64_t{0}), 10);  // min wins
  EXPECT_EQ(AppData::Clamp(3.0f, 0.0f, 2.0f), 2.0f);
  EXPECT_EQ(AppData::ClampMin(-1, 0), 0);
  EXPECT_EQ(AppData::ClampMax(int64_t{9}, int64_t{4}), 4);
  EXPECT_EQ(AppData::Format(42, 5, u'0'), String(u"00042"));
  const std::pair<int64_t, const char16_t*> commas[] = {{0, u"0"},
                                                        {999, u"999"},
                                                        {1000, u"1,000"},
                                                        {-123456, u"-123,456"},
                                                        {123456789, u"123,456,789"},
                                                        {-1, u"-1"}};
  for (const auto& [value, text] : commas) {
    EXPECT_EQ(AppData::CommaSeparate(value), String::FromUtf16(text)) << value;
  }
  // The magnitude of INT64_MIN is one above INT64_MAX, so it cannot be had by negating the value
  // as an int64_t.
  EXPECT_EQ(AppData::CommaSeparate(INT64_MIN), String(u"-9,223,372,036,854,775,808"));
}

TEST_F(HelpersTest, WeightedChoices) {
  AppData::Randomize(7);
  for (int32_t i = 0; i < 50; ++i) {
    EXPECT_EQ(AppData::RandomChoice(Array<int32_t>::Of({0, 5, 0})), 1);
    const int32_t r = AppData::Random(6);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 6);
  }
  EXPECT_EQ(AppData::RandomChoice(Array<int32_t>(0), 10), -1);
  EXPECT_EQ(AppData::RandomChoice(nullptr), -1);
  EXPECT_EQ(AppData::RandomChoice(Array<int32_t>::Of({1, 1}), 0), -1);
  // A total beyond the weights leaves room for no choice.
  bool none = false;
  // With a weight of 1 in a total of 100 most draws miss, so 200 tries are ample; the loop stops
  // at the first miss.
  for (int32_t i = 0; i < 200 && !none; ++i) {
    none = AppData::RandomChoice(Array<int32_t>::Of({1}), 100) == -1;
  }
  EXPECT_TRUE(none);
}

TEST_F(HelpersTest, SearchesAndExtremes) {
  const Array<int32_t> list = Array<int32_t>::Of({4, -9, 2, 9, -9});
  EXPECT_EQ(AppData::Search(list, 9), 3);
  EXPECT_EQ(AppData::Search(list, 7), -1);
  EXPECT_EQ(AppData::Search(list, 7, 5), 5);
  // The fallback is for a value that the list does not hold; a null list gives -1 even when a
  // fallback is passed.
  EXPECT_EQ(AppData::Search(Array<int32_t>(nullptr), 7, 5), -1);
  const Array<String> texts = Array<String>::Of({u"a", nullptr, u"b"});
  EXPECT_EQ(AppData::Search(texts, String(u"b")), 2);
  EXPECT_EQ(AppData::Search(texts, String()), 1);
  // Ties go to the first index: -9 stands at 1 and 4, and 1 is returned. By absolute value the 9
  // at index 3 ties as well, and 1 still wins.
  EXPECT_EQ(AppData::GetMinIndex(list), 1);
  EXPECT_EQ(AppData::GetMaxIndex(list), 3);
  EXPECT_EQ(AppData::GetMaxAbsIndex(list), 1);
  EXPECT_EQ(AppData::GetMinAbsValue(list), 2);
  EXPECT_EQ(AppData::GetMinIndex(Array<int32_t>(0)), -1);
  EXPECT_EQ(AppData::Avg(list), -0);
  EXPECT_EQ(AppData::Sum(list), -3);
  const auto script =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, 5}), Array<int32_t>::Of({2, 6})});
  EXPECT_EQ(Vec(app_->SearchScript(script, 2)), (std::vector<int32_t>{2, 6}));
  EXPECT_TRUE(app_->SearchScript(script, 3).IsNull());
}

TEST_F(HelpersTest, SortsAndCopies) {
  const Array<int32_t> list = Array<int32_t>::Of({3, 1, 2});
  AppData::Sort(list);
  EXPECT_EQ(Vec(list), (std::vector<int32_t>{1, 2, 3}));
  AppData::Sort(list, false);
  EXPECT_EQ(Vec(list), (std::vector<int32_t>{3, 2, 1}));
  const auto deep = Array<Array<int32_t>>::Of({Array<int32_t>::Of({1})});
  const auto copy = AppData::ArrayCopy(deep);
  copy[0][0] = 9;
  EXPECT_EQ(deep[0][0], 1);
  EXPECT_EQ(Vec(AppData::ExpandArray(Array<int32_t>::Of({1, 2}), 4)),
            (std::vector<int32_t>{1, 2, 0, 0}));
  AppData::ArrayChange(list, 0, 2);
  EXPECT_EQ(Vec(list), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(HelpersTest, TextsReadAsNestedIntArrays) {
  // The at sign parts the outer arrays, the ampersand the middle ones and the comma the numbers.
  const auto three = AppData::GetInt3Array(u"1,2&3@4");
  ASSERT_EQ(three.Length(), 2);
  EXPECT_EQ(Vec(three[0][0]), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Vec(three[0][1]), (std::vector<int32_t>{3}));
  EXPECT_EQ(Vec(three[1][0]), (std::vector<int32_t>{4}));
  EXPECT_THROW(AppData::GetIntArray(u"1,x"), NumberFormatException);
}

TEST_F(HelpersTest, ArraysAsBytes) {
  const Array<int8_t> ints = app_->IntToByteArray(Array<int32_t>::Of({7, 8, 9}));
  // Four bytes of count and 3 * 4 of numbers. A count passed by the caller takes the place of the
  // stored one: 2 stops early and 5 fills up with zeros.
  ASSERT_EQ(ints.Length(), 16);
  EXPECT_EQ(Vec(app_->SbyteArrayToInt(ints, 2)), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Vec(app_->SbyteArrayToInt(ints, 5)), (std::vector<int32_t>{7, 8, 9, 0, 0}));
  EXPECT_EQ(Vec(app_->SbyteArrayToInt(ints)), (std::vector<int32_t>{7, 8, 9}));
  const Array<int8_t> bools = app_->BooleanToByteArray(Array<bool>::Of({true, false, true}));
  const Array<bool> back = app_->SbyteArrayToBoolean(bools);
  ASSERT_EQ(back.Length(), 3);
  EXPECT_TRUE(back[0]);
  EXPECT_FALSE(back[1]);
  // A count that the block cannot hold fails before anything is made.
  const Array<int8_t> huge = Array<int8_t>::Of({0x7f, -1, -1, -1, 1});
  EXPECT_THROW(app_->SbyteArrayToInt(huge), EOFException);
  // The count here reads as -1; the block above claims 2147483647 entries with a single byte
  // behind it.
  EXPECT_THROW(app_->SbyteArrayToBoolean(Array<int8_t>::Of({-1, -1, -1, -1})), EOFException);
}

TEST_F(HelpersTest, ParameterRanks) {
  // The pairs sit on either side of a step: 84 and 85, 1144 and 1145. Rank 6 is the top one, so
  // 99999 gets it too.
  const std::pair<int32_t, int32_t> hp[] = {{0, 0},    {84, 0},   {85, 1},
                                            {1144, 5}, {1145, 6}, {99999, 6}};
  for (const auto& [value, rank] : hp) {
    EXPECT_EQ(AppData::GetParamRank(AppData::PARAM_HP, value), rank) << value;
  }
  EXPECT_EQ(AppData::GetParamRank(AppData::PARAM_WISE, 220), 6);
}

}  // namespace

namespace {

// Reasons 0, 1 and 7 give kinds 1, 2 and 8. The values just outside, -1 and 8, fall back to kind
// 1, the same as reason 0.
TEST(MedalReasonTest, TheGamesReasonsAreTheWalletsKindsOneHigher) {
  const std::pair<int32_t, int32_t> kinds[] = {{0, 1}, {1, 2}, {7, 8}, {8, 1}, {-1, 1}};
  for (const auto& [reason, kind] : kinds) EXPECT_EQ(AppData::ConvCoinType(reason), kind);
}

}  // namespace
