/*
 * Pins down the results of SelkaMath for hit tests, crossings, angles, triangle circles, roots,
 * sorting, cell lines and projection, with small figures that can be worked out by hand. Many
 * functions exist in several forms, for plain numbers, for PointF and for Vector3D, and the tests
 * mix them to show that they agree. What matters most is the behaviour at the borders: whether an
 * edge counts as a hit, and whether a degenerate input gives false, null, NaN, zero or an
 * exception.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/core/core.h"
#include "library/util/selka_math.h"
#include "library/util/transform.h"
#include "library/util/vector3d.h"

namespace {

using selka::tessel::m3d4::util3d::Transform;
using selka::tessel::m3d4::util3d::Vector3D;
using selka::tessel::math::Hit;
using selka::tessel::math::SelkaMath;
using selka::tessel::type::CircleF;
using selka::tessel::type::Point;
using selka::tessel::type::PointF;
using selka::tessel::type::Rect;
using selka::tessel::type::RectF;

// The flat tests on Vector3D work in the plane of x and z, so y is fixed at 0 and the second
// argument is z.
Ref<Vector3D> V(float x, float z) { return New<Vector3D>(x, 0.0f, z); }

// A bool converts to Hit without a cast, which lets a plain yes or no be returned as one. Such a
// yes has DeltaTime 1 and a NaN crossing point, so a caller must not use CrossPoint just because
// IsHit is true.
TEST(Hit, PlainAnswersCarryNoPoint) {
  const Hit none;
  EXPECT_FALSE(none.IsHit());
  const Hit yes = true;
  EXPECT_TRUE(yes.IsHit());
  EXPECT_FLOAT_EQ(yes.DeltaTime, 1);
  EXPECT_TRUE(std::isnan(yes.CrossPoint.X));
  EXPECT_TRUE(!Hit(false));
  EXPECT_TRUE(static_cast<bool>(Hit(1, 2, 3, INFINITY)));
}

// Both x = 0 and x = 10 are outside for CheckHitPointRect, while Rect::Contains accepts x = 0.
// Swapping one for the other changes the result on the border.
TEST(SelkaMath, PointInRectangleLeavesTheEdgesOut) {
  EXPECT_FALSE(SelkaMath::CheckHitPointRect(0, 5, 0, 0, 10, 10));
  EXPECT_FALSE(SelkaMath::CheckHitPointRect(10, 5, 0, 0, 10, 10));
  EXPECT_TRUE(SelkaMath::CheckHitPointRect(1, 5, 0, 0, 10, 10));
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(0, 5));
  EXPECT_FALSE(SelkaMath::CheckHitPointRect(Point(0, 5, 0), Rect(0, 0, 10, 10)));
  EXPECT_TRUE(SelkaMath::CheckHitPointRect(PointF(0.5f, 9.5f, 0), RectF(0, 0, 10, 10)));
}

// The point (3, 4) is exactly 5 from the centre and counts; with 4.1 the squared distance is
// 25.81, above 25. Circles of radius 2 and 3 touch at a distance of 5 and also count, as does a
// point on the faces of a box.
TEST(SelkaMath, CirclesAndBoxesHoldTheirEdges) {
  EXPECT_TRUE(SelkaMath::CheckHitPointCircle(V(0, 0), V(3, 4), 5));
  EXPECT_FALSE(SelkaMath::CheckHitPointCircle(V(0, 0), V(3, 4.1f), 5));
  EXPECT_TRUE(SelkaMath::CheckHitPointCircle(PointF(3, 4, 0), CircleF(0, 0, 0, 5)));
  EXPECT_TRUE(SelkaMath::CheckHitCircle(V(0, 0), 2, V(5, 0), 3));
  EXPECT_FALSE(SelkaMath::CheckHitCircle(CircleF(0, 0, 0, 2), CircleF(5.1f, 0, 0, 3)));
  EXPECT_TRUE(SelkaMath::CheckHitPointBox(New<Vector3D>(1, 2, 3), New<Vector3D>(1, 0, 0),
                                          New<Vector3D>(2, 2, 3)));
  EXPECT_FALSE(SelkaMath::CheckHitPointBox(PointF(1, 1, 4), PointF(0, 0, 0), PointF(2, 2, 3)));
}

// The arguments are x, y, width and height. The first rectangle ends at x = 10, so one starting at
// 10 shares an edge and hits, and one starting at 11 misses.
TEST(SelkaMath, RectanglesThatTouchOverlap) {
  EXPECT_TRUE(SelkaMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(SelkaMath::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
  EXPECT_TRUE(SelkaMath::CheckHitRect(Array<int32_t>::Of({0, 0, 10, 10}),
                                      Array<int32_t>::Of({5, 10, 1, 1})));
  EXPECT_TRUE(SelkaMath::CheckHitRect(RectF(0, 0, 1, 1), RectF(1, 1, 1, 1)));
  EXPECT_FALSE(SelkaMath::CheckHitRect(RectF(0, 0, 1, 1), RectF(1.5f, 0, 1, 1)));
}

// The point (5, 5) lies on the slanted side from b to c and counts as inside; (6, 6) is beyond it.
// Listing the corners the other way round must not change the answer.
TEST(SelkaMath, TrianglesAndPolygonsTakeEitherWinding) {
  const PointF a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
  EXPECT_TRUE(SelkaMath::CheckHitPointTriangle(PointF(2, 2, 0), a, b, c));
  EXPECT_TRUE(SelkaMath::CheckHitPointTriangle(PointF(2, 2, 0), a, c, b));
  EXPECT_TRUE(SelkaMath::CheckHitPointTriangle(PointF(5, 5, 0), a, b, c));
  EXPECT_FALSE(SelkaMath::CheckHitPointTriangle(PointF(6, 6, 0), a, b, c));
  EXPECT_TRUE(SelkaMath::CheckHitPointTriangle(V(2, 2), V(0, 0), V(10, 0), V(0, 10)));

  Array<PointF> square = Array<PointF>::Of({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  EXPECT_TRUE(SelkaMath::IsContainPoint(square, 5, 5));
  EXPECT_TRUE(SelkaMath::IsContainPoint(square, 10, 5));
  EXPECT_FALSE(SelkaMath::IsContainPoint(square, 11, 5));
  Array<Ref<Vector3D>> reversed =
      Array<Ref<Vector3D>>::Of({V(0, 10), V(10, 10), V(10, 0), V(0, 0)});
  EXPECT_TRUE(SelkaMath::IsContainPoint(reversed, 5, 5));
  EXPECT_FALSE(SelkaMath::IsContainPoint(reversed, -1, 5));
  // A polygon without corners has no edge that could reject a point, so the answer is true.
  EXPECT_TRUE(SelkaMath::IsContainPoint(Array<PointF>(0), 99, 99));
}

TEST(SelkaMath, SegmentsCrossAtTheirEnds) {
  Array<int32_t> cross(2);
  EXPECT_TRUE(SelkaMath::CheckHitLine(0, 0, 10, 0, 10, 0, 10, 10, cross));
  EXPECT_EQ(cross[0], 10);
  EXPECT_EQ(cross[1], 0);
  Array<float> crossF(2);
  EXPECT_TRUE(SelkaMath::CheckHitLine(0.0f, 0.0f, 4.0f, 4.0f, 0.0f, 4.0f, 4.0f, 0.0f, crossF));
  EXPECT_FLOAT_EQ(crossF[0], 2);
  EXPECT_FLOAT_EQ(crossF[1], 2);
  EXPECT_FALSE(SelkaMath::CheckHitLine(0, 0, 10, 0, 11, -1, 11, 1));
  // The result array must have exactly two elements; a longer one is refused as well.
  EXPECT_THROW(SelkaMath::CheckHitLine(0, 0, 10, 0, 10, 0, 10, 10, Array<int32_t>(3)),
               IndexOutOfBoundsException);
  // The first segment's H falls from 7 to 0 and the crossing is halfway along, yet the result has
  // H 7 and not 3.5: it comes from the starting point without interpolation.
  const Hit hit =
      SelkaMath::CheckHitLine(PointF(0, 0, 7), PointF(4, 4, 0), PointF(0, 4, 0), PointF(4, 0, 0));
  ASSERT_TRUE(hit.IsHit());
  EXPECT_FLOAT_EQ(hit.CrossPoint.X, 2);
  EXPECT_FLOAT_EQ(hit.CrossPoint.H, 7);
}

// Segments on one line have no single crossing point, so CheckHitLine says no even where they
// overlap. CheckHitLinePlane compares their extents instead: 0 to 10 and 5 to 15 overlap, 0 to 10
// and 11 to 15 do not.
TEST(SelkaMath, CollinearSegmentsCrossOnlyInThePlaneTest) {
  EXPECT_FALSE(SelkaMath::CheckHitLine(0, 0, 10, 0, 5, 0, 15, 0));
  EXPECT_TRUE(SelkaMath::CheckHitLinePlane(PointF(0, 0, 0), PointF(10, 0, 0), PointF(5, 0, 0),
                                           PointF(15, 0, 0)));
  EXPECT_FALSE(SelkaMath::CheckHitLinePlane(V(0, 0), V(10, 0), V(11, 0), V(15, 0)));
  EXPECT_FALSE(SelkaMath::CheckLineCrossLeftRight(0, 0, 10, 0, 0, 1, 10, 2));
}

// A segment that starts inside counts even though it ends far outside, and one that passes right
// through counts with both ends outside.
TEST(SelkaMath, SegmentAgainstRectangle) {
  EXPECT_TRUE(SelkaMath::CheckHitLineRect(PointF(5, 5, 0), PointF(50, 50, 0), 0, 0, 10, 10));
  EXPECT_TRUE(SelkaMath::CheckHitLineRect(PointF(-5, 5, 0), PointF(15, 5, 0), 0, 0, 10, 10));
  EXPECT_FALSE(SelkaMath::CheckHitLineRect(PointF(-5, -5, 0), PointF(15, -5, 0), 0, 0, 10, 10));
  EXPECT_TRUE(SelkaMath::CheckHitLineRect(V(5, -5), V(5, 15), 0, 0, 10, 10));
}

TEST(SelkaMath, SegmentEntersACircleFromOutsideOnly) {
  Ref<Vector3D> entry = New<Vector3D>();
  EXPECT_TRUE(SelkaMath::CheckHitLineCircle(V(-10, 0), V(20, 0), V(0, 0), 2, entry));
  EXPECT_FLOAT_EQ(entry->x_, -2);
  EXPECT_FLOAT_EQ(entry->z_, 0);
  // A start inside the circle gives false although the segment leaves it again: entering counts,
  // leaving does not. A segment of no length gives false too.
  EXPECT_FALSE(SelkaMath::CheckHitLineCircle(V(0, 0), V(20, 0), V(0, 0), 2));
  EXPECT_FALSE(SelkaMath::CheckHitLineCircle(V(0, 0), V(0, 0), V(1, 0), 2));
  // The path from x = -10 to 10 is 20 long and meets the circle at -2, after 8, so DeltaTime is 8
  // / 20 = 0.4. Here H is interpolated: 0.4 of the way from 0 to 4 is 1.6.
  const Hit hit =
      SelkaMath::CheckHitLineCircle(PointF(-10, 0, 0), PointF(10, 0, 4), CircleF(0, 0, 0, 2));
  ASSERT_TRUE(hit.IsHit());
  EXPECT_FLOAT_EQ(hit.CrossPoint.X, -2);
  EXPECT_FLOAT_EQ(hit.DeltaTime, 0.4f);
  EXPECT_FLOAT_EQ(hit.CrossPoint.H, 1.6f);
  EXPECT_FALSE(
      SelkaMath::CheckHitLineCircle(PointF(0, 0, 0), PointF(10, 0, 0), CircleF(0, 0, 0, 2)));
}

TEST(SelkaMath, CrossingAndFootPoints) {
  float x = 0, y = 0;
  // The lines are treated as endless: the first pair of points stops at x = 1, but the crossing is
  // found at x = 3.
  SelkaMath::GetCrossLine(0, 0, 1, 0, 3, -1, 3, 1, x, y);
  EXPECT_FLOAT_EQ(x, 3);
  EXPECT_FLOAT_EQ(y, 0);
  Ref<Vector3D> v = SelkaMath::GetCrossLine(V(0, 0), V(2, 2), V(0, 2), V(2, 0));
  EXPECT_FLOAT_EQ(v->x_, 1);
  EXPECT_FLOAT_EQ(v->z_, 1);
  const PointF p =
      SelkaMath::GetCrossLine(PointF(0, 0, 0), PointF(2, 2, 0), PointF(0, 2, 0), PointF(2, 0, 0));
  EXPECT_FLOAT_EQ(p.Y, 1);
  Ref<Vector3D> foot = SelkaMath::GetCrossPlane(V(0, 0), V(10, 0), V(3, 5));
  EXPECT_FLOAT_EQ(foot->x_, 3);
  EXPECT_FLOAT_EQ(foot->z_, 0);
  // Two equal points define no line, so the Vector3D form returns null where the PointF form
  // returns a Hit that is not a hit.
  EXPECT_FALSE(SelkaMath::GetCrossPlane(V(1, 1), V(1, 1), V(3, 5)));
  // The foot of (5, 4) on the line x = 0 is (0, 4), which is 0.4 of the way along, and H follows
  // as 0.4 of 10.
  const Hit footHit = SelkaMath::GetCrossPlane(PointF(0, 0, 0), PointF(0, 10, 10), PointF(5, 4, 0));
  EXPECT_FLOAT_EQ(footHit.CrossPoint.Y, 4);
  EXPECT_FLOAT_EQ(footHit.CrossPoint.H, 4);
  EXPECT_FALSE(SelkaMath::GetCrossPlane(PointF(1, 1, 0), PointF(1, 1, 5), PointF(0, 0, 0)).IsHit());
}

// Zero degrees points along positive y and 90 along positive x, and results stay from 0 up to but
// not including 360. A zero vector gives 0 in the two-number form but NaN in the form that
// compares two vectors, whose order matters: the results here are 90 and 270.
TEST(SelkaMath, AnglesOfVectors) {
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(1, 0), 90);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(-1, 0), 270);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(0, -1), 180);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(-0.0f, -1), 180);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(0, 0), 0);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(0, 1), 0);
  EXPECT_FLOAT_EQ(SelkaMath::VecToAngle(-1, 1), 315);
  EXPECT_NEAR(SelkaMath::VecToAngle(1, 0, 0, 1), 90, 1e-4);
  EXPECT_NEAR(SelkaMath::VecToAngle(0, 2, 2, 0), 270, 1e-4);
  EXPECT_TRUE(std::isnan(SelkaMath::VecToAngle(0, 0, 1, 0)));
  // The difference is taken the short way round, so 350 and 10 are 20 apart and not 340.
  EXPECT_FLOAT_EQ(SelkaMath::GetDifferenceAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(SelkaMath::GetDifferenceAngle(10, 350), 20);
  EXPECT_FLOAT_EQ(SelkaMath::GetDifferenceAngle(10, 100), 90);
  EXPECT_EQ(SelkaMath::GetLineSide(0, 1, 0, 0, 1, 0), 1);
  EXPECT_EQ(SelkaMath::GetLineSide(0, -1, 0, 0, 1, 0), -1);
  EXPECT_EQ(SelkaMath::GetLineSide(5, 0, 0, 0, 1, 0), 0);
  // Eight numbers are two separate segments, here (2, 0) and (0, 3), with product 0. Six numbers
  // share the first point: (2, 0) and (3, 4) give 2 * 3 + 0 * 4 = 6.
  EXPECT_EQ(SelkaMath::DotProduct(0, 0, 2, 0, 1, 1, 1, 4), 0);
  EXPECT_EQ(SelkaMath::DotProduct(1, 1, 3, 1, 4, 5), 6);
}

TEST(SelkaMath, NormalVectors) {
  Ref<Vector3D> n = SelkaMath::GetNormalVector(New<Vector3D>(0, 0, 0), New<Vector3D>(1, 0, 0),
                                               New<Vector3D>(0, 1, 0));
  EXPECT_FLOAT_EQ(n->z_, 1);
  // Three points on one line span no plane, and this is reported by an exception. The flat form
  // below returns zero for two equal points instead.
  EXPECT_THROW(SelkaMath::GetNormalVector(New<Vector3D>(0, 0, 0), New<Vector3D>(1, 0, 0),
                                          New<Vector3D>(2, 0, 0)),
               ArithmeticException);
  Array<float> n2 = SelkaMath::GetNormalVector2D(0, 0, 0, 3);
  EXPECT_FLOAT_EQ(n2[0], 1);
  EXPECT_FLOAT_EQ(n2[1], 0);
  const PointF still = SelkaMath::GetNormalVector2D(PointF(1, 1, 0), PointF(1, 1, 0));
  EXPECT_EQ(still.X, 0);
  EXPECT_FLOAT_EQ(SelkaMath::GetDistance(0, 0, 3, 4), 5);
}

// The sides are 3, 4 and 5, so the area is 6, half the perimeter is 6 and the inscribed radius is
// 6 / 6 = 1. The circumscribed circle has its centre in the middle of the long side, at (2, 1.5),
// with radius 2.5. Results are laid out as x, y and radius.
TEST(SelkaMath, TriangleCircles) {
  EXPECT_FLOAT_EQ(SelkaMath::GetTriangleArea(0, 0, 4, 0, 0, 3), 6);
  Array<float> in = SelkaMath::GetInscribedCircle(0, 0, 4, 0, 0, 3);
  EXPECT_FLOAT_EQ(in[0], 1);
  EXPECT_FLOAT_EQ(in[1], 1);
  EXPECT_FLOAT_EQ(in[2], 1);
  Array<float> out(4);
  EXPECT_TRUE(SelkaMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3, out) == out);
  EXPECT_FLOAT_EQ(out[0], 2);
  EXPECT_FLOAT_EQ(out[1], 1.5f);
  EXPECT_FLOAT_EQ(out[2], 2.5f);
  // The excircle opposite the right angle at A (side 1 negates a): radius (b + c + a) / 2 = 6.
  Array<float> ex = SelkaMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 1);
  EXPECT_FLOAT_EQ(ex[2], 6);
  // Side 9 matches no side of the triangle, so no length is negated and the inscribed radius of 1
  // comes out.
  EXPECT_FLOAT_EQ(SelkaMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 9)[2], 1);
}

TEST(SelkaMath, AShotsAngleDistanceAndSpeedAgreeAndATargetOutOfReachHasNoAngle) {
  // The sine of twice the angle is gravity times distance over speed squared: 100 / 100 = 1, hence
  // 45 degrees. At speed 1 it would be 100, which no sine reaches, so the next result is NaN.
  EXPECT_NEAR(SelkaMath::GetArrivalAngle(10, 10, 10), 45, 1e-4);
  EXPECT_TRUE(std::isnan(SelkaMath::GetArrivalAngle(1, 10, 10)));
  EXPECT_THROW(SelkaMath::GetArrivalAngle(1, -10, 10), ArithmeticException);
  EXPECT_NEAR(SelkaMath::GetArrivalDistance(10, 10, 45), 10, 1e-4);
  EXPECT_NEAR(SelkaMath::GetArrivalSpeed(10, 45, 10), 10, 1e-4);
}

TEST(SelkaMath, IntegerPowerAndSquareRoot) {
  EXPECT_EQ(SelkaMath::Pow(3, 0), 1);
  EXPECT_EQ(SelkaMath::Pow(2, 10), 1024);
  // The result has 32 bits, and 2 to the power of 32 wraps to 0 without an error.
  EXPECT_EQ(SelkaMath::Pow(2, 32), 0);
  // The root is rounded to the nearest integer and not cut off: 3 gives 2 (1.73), 10 gives 3
  // (3.16) and 99 gives 10 (9.95).
  const struct {
    int64_t c, root;
  } roots[] = {{0, 0}, {1, 1}, {3, 2}, {10, 3}, {15, 4}, {16, 4}, {99, 10}, {1000000, 1000}};
  for (const auto& r : roots) EXPECT_EQ(SelkaMath::Sqrt(r.c), r.root) << r.c;
}

TEST(SelkaMath, CubeRootEndsForEveryValue) {
  EXPECT_NEAR(SelkaMath::Cbrt(27), 3, 1e-6);
  EXPECT_NEAR(SelkaMath::Cbrt(-2), -1.2599211f, 1e-6);
  EXPECT_NEAR(SelkaMath::Cbrt(-27), -3, 1e-6);
  // Near 1e10 neighbouring float values are 1024 apart, so the tolerance has to be this wide.
  EXPECT_NEAR(SelkaMath::Cbrt(1e30f), 1e10f, 1e4);
  EXPECT_TRUE(std::isnan(SelkaMath::Cbrt(NAN)));
  EXPECT_EQ(SelkaMath::Cbrt(INFINITY), INFINITY);
  EXPECT_EQ(SelkaMath::Cbrt(-INFINITY), -INFINITY);
  EXPECT_EQ(SelkaMath::Cbrt(0), 0);
}

TEST(SelkaMath, SortsInPlaceAndQSortsRowsByAColumnUpOrDown) {
  Array<int32_t> list = Array<int32_t>::Of({5, -1, 3, 3, 0});
  SelkaMath::Sort(list);
  EXPECT_EQ(list[0], -1);
  EXPECT_EQ(list[4], 5);
  Array<Array<int32_t>> rows = Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({0, 3}), Array<int32_t>::Of({1, 1}), Array<int32_t>::Of({2, 2})});
  // Sorting downwards returns a separate table and leaves the one passed in sorted upwards, as the
  // checks on rows show. Sorting upwards returns the very table it was given.
  Array<Array<int32_t>> down = SelkaMath::QSort(rows, 1, false);
  EXPECT_EQ(down[0][1], 3);
  EXPECT_EQ(down[1][1], 2);
  EXPECT_EQ(down[2][1], 1);
  EXPECT_EQ(rows[0][1], 1);
  EXPECT_EQ(rows[2][1], 3);
  EXPECT_TRUE(SelkaMath::QSort(rows, 1, true) == rows);
  Array<Array<int32_t>> same =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({4}), Array<int32_t>::Of({4})});
  EXPECT_EQ(SelkaMath::QSort(same, 0, true)[1][0], 4);
  EXPECT_EQ(SelkaMath::QSort(Array<Array<int32_t>>(0), 0, false).Length(), 0);
}

TEST(SelkaMath, QSortSortsLargerTables) {
  Array<Array<int32_t>> rows(200);
  // The 200 rows share at most 101 different keys, so many keys occur twice; the order of equal
  // rows is not checked.
  for (int32_t i = 0; i < 200; i++) rows[i] = Array<int32_t>::Of({(i * 7919) % 101, i});
  SelkaMath::QSort(rows, 0, true);
  for (int32_t i = 1; i < 200; i++) EXPECT_LE(rows[i - 1][0], rows[i][0]);
}

// The longer axis decides the number of steps: 3 steps give 4 cells, both ends included. isXInc
// reports whether that axis is x, and a single cell counts as x, which the last check proves
// because the call before had left it false.
TEST(SelkaMath, LinesVisitEveryCell) {
  bool isXInc = false;
  std::vector<Point> cells = SelkaMath::GetLine(0, 0, 3, 1, isXInc);
  EXPECT_TRUE(isXInc);
  EXPECT_EQ(cells, (std::vector<Point>{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}}));
  cells = SelkaMath::GetLine(0, 0, -1, -3, isXInc);
  EXPECT_FALSE(isXInc);
  EXPECT_EQ(cells, (std::vector<Point>{{0, 0, 0}, {0, -1, 0}, {-1, -2, 0}, {-1, -3, 0}}));
  EXPECT_EQ(SelkaMath::GetLine(2, 2, 2, 2, isXInc).size(), 1u);
  EXPECT_TRUE(isXInc);
}

TEST(SelkaMath, PerspectiveProjection) {
  Ref<Transform> view = New<Transform>();
  Array<float> p = SelkaMath::TransPoint(10, 0, 120, view, 90);
  EXPECT_NEAR(p[0], 130, 1e-3);
  EXPECT_NEAR(p[1], 120, 1e-3);
  EXPECT_FLOAT_EQ(p[2], 120);
  // The call writes to the view it is given: element 3 now holds the x of 10. A caller that needs
  // its matrix unchanged must pass a copy.
  EXPECT_FLOAT_EQ(view->Get(3), 10);
}

}  // namespace
