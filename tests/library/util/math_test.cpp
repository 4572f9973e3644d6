/*
 * Pins down static math and motion helpers with worked values. The first tests cover trigonometry
 * in degrees and the conversion between floats and integers scaled by 4096, including input that
 * must throw. The rest cover easing, Bezier points and a slowing approach, where the integer
 * results show that fractions are cut off. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/core/core.h"
#include "library/util/fast_math.h"
#include "library/util/graph.h"

namespace {

using selka::tessel::graph::Graph;
using selka::tessel::m3d4::util3d::FastMath;

TEST(FastMath, Atan2AddsAHalfTurnBelowTheAxis) {
  EXPECT_FLOAT_EQ(FastMath::Atan2(1, 1), 45);
  EXPECT_FLOAT_EQ(FastMath::Atan2(-1, 1), 135);
  // The arguments go x first. For x 1 and y -1 the plain angle is -45, and the half turn makes it
  // 135.
  EXPECT_FLOAT_EQ(FastMath::Atan2(1, -1), 135);
  EXPECT_FLOAT_EQ(FastMath::Atan2(-1, 0), 180);
  // Negative zero does not compare as below zero, so no half turn is added and the angle stays at
  // -180.
  EXPECT_FLOAT_EQ(FastMath::Atan2(-1, -0.0f), -180);
}

TEST(FastMath, TrigonometryInDegrees) {
  EXPECT_NEAR(FastMath::Sin(30), 0.5f, 1e-6);
  EXPECT_NEAR(FastMath::Cos(60), 0.5f, 1e-6);
  EXPECT_NEAR(FastMath::Tan(45), 1.0f, 1e-6);
  EXPECT_EQ(FastMath::Tan(INFINITY), 0);
  EXPECT_EQ(FastMath::Tan(NAN), 0);
  EXPECT_NEAR(FastMath::Asin(0.5f), 30, 1e-4);
  EXPECT_TRUE(std::isnan(FastMath::Acos(2)));
}

TEST(FastMath, AsinChecksItsRange) {
  try {
    FastMath::Asin(1.5f);
    // Reached only when Asin returns, so a missing exception fails the test instead of passing
    // unnoticed.
    FAIL();
  } catch (const ArithmeticException& e) {
    EXPECT_EQ(e.Message(), String(u"asin OutOfRange:1.5 / [-1, 1]"));
  }
  EXPECT_THROW(FastMath::Asin(NAN), IllegalArgumentException);
}

TEST(FastMath, InnerIntegersHold4096UnitsPerOne) {
  EXPECT_EQ(FastMath::FloatToInnerInt(1.5f), 6144);
  EXPECT_EQ(FastMath::FloatToInnerInt(-0.5f), -2048);
  EXPECT_EQ(FastMath::FloatToInnerInt(NAN), 0);
  EXPECT_FLOAT_EQ(FastMath::InnerIntToFloat(2048), 0.5f);
  // 600000 * 4096 is 2457600000, beyond the int32_t limit of 2147483647. Infinity is refused in
  // the same way, while NaN turns into 0.
  EXPECT_THROW(FastMath::FloatToInnerInt(600000), IllegalArgumentException);
  EXPECT_THROW(FastMath::FloatToInnerInt(-600000), IllegalArgumentException);
  EXPECT_THROW(FastMath::FloatToInnerInt(INFINITY), IllegalArgumentException);
}

TEST(Graph, EasingShapesTheMotion) {
  struct Case {
    int v0, v1, frame, edging, expected;
  } cases[] = {
      {0, 100, 5, 0, 50},    {0, 100, 5, 100, 81}, {0, 100, 5, -100, 18},   {100, 0, 5, 100, 18},
      {0, 100, 5, 300, 100}, {0, 100, -1, 100, 0}, {0, 100, 10, -100, 100}, {0, 100, 1, 0, 10},
  };
  // Half way, the linear value is 50. An edging of 100 moves it to 81.83 and -100 to 18.17, both
  // cut to whole numbers. An edging of 300 would overshoot, so it is held at the end value, and
  // frame -1 is held at the start.
  for (const Case& c : cases) {
    EXPECT_EQ(Graph::Easing(c.v0, c.v1, 10, c.frame, c.edging), c.expected)
        << c.v0 << "->" << c.v1 << " frame " << c.frame << " edging " << c.edging;
  }
  // A motion of zero frames is already over: it gives the end value whatever the frame.
  for (int frame : {0, 3, 100}) EXPECT_EQ(Graph::Easing(7, 9, 0, frame, 50), 9);
}

TEST(Graph, EasingFormsAgree) {
  EXPECT_EQ(Graph::Easing(int64_t{0}, int64_t{100}, int64_t{10}, int64_t{5}, 100), 81);
  EXPECT_NEAR(Graph::Easing(0.0f, 100.0f, 10.0f, 5.0f, 100.0f), 81.83f, 0.01f);
  // The float form holds the end values too.
  EXPECT_EQ(Graph::Easing(0.0f, 100.0f, 10.0f, 5.0f, 300.0f), 100.0f);
}

TEST(Graph, BezierWritesIntoAGivenArray) {
  // The last argument is the position, with 4096 as the end. At one half the weights are 1/4, 1/2
  // and 1/4, so x is 2048 + 1024 = 3072 and y is 1024.
  Array<int32_t> point = Graph::Bezier(0, 0, 4096, 0, 4096, 4096, 2048);
  EXPECT_EQ(point[0], 3072);
  EXPECT_EQ(point[1], 1024);
  Array<int32_t> given(2);
  EXPECT_TRUE(Graph::Bezier(10, 20, 0, 0, 30, 40, 4096, given) == given);
  EXPECT_EQ(given[0], 30);
  EXPECT_EQ(given[1], 40);
  Array<float> f = Graph::BezierF(0, 0, 4096, 0, 4096, 4096, 2048);
  EXPECT_FLOAT_EQ(f[0], 3072);
  EXPECT_FLOAT_EQ(f[1], 1024);
}

TEST(Graph, LerpStopsOneStepShort) {
  // The steps shrink by weights 4, 3, 2 and 1 out of 10: 40, 30, 20, and a last 10 that is not
  // taken.
  const int expected[] = {0, 40, 70, 90, 90, 90};
  for (int frame = 0; frame < 6; frame++) EXPECT_EQ(Graph::Lerp(0, 100, 4, frame), expected[frame]);
  EXPECT_EQ(Graph::Lerp(10, -10, 3, 1), 0);
  // The weights 3 and 2 of 6 cover 5/6 of -20, which is -16.67. Cut towards zero that is -16, and
  // 10 - 16 is -6.
  EXPECT_EQ(Graph::Lerp(10, -10, 3, 2), -6);
  EXPECT_EQ(Graph::Lerp(5, 50, 1, 3), 5);
  EXPECT_EQ(Graph::Lerp(5, 50, 0, 3), 5);
}

}  // namespace
