#pragma once

#include <cstdint>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/types/circle.h"
#include "library/core/types/point.h"
#include "library/core/types/rect.h"
#include "library/util/hit.h"

namespace selka::tessel::m3d4::util3d {
class Transform;
class Vector3D;
}  // namespace selka::tessel::m3d4::util3d

namespace selka::tessel::math {

// The geometry routines of the drawing engine, the text balloons, the field screen's cell picking,
// route smoothing and touch handling: hit tests between points, rectangles, circles, boxes,
// triangles, polygons and segments, crossing points, angles, triangle circles, projectile
// formulas, a perspective projection, integer power and roots, two sorts and a line rasteriser.
//
// Routines on `Vector3D` work on the ground plane x, z; routines on `PointF` and `RectF` on X and
// Y. The empty marks of the value types are ignored. Angles are in degrees. Integer arithmetic
// wraps in 32 bits; a range [a, b] includes both ends, so a crossing at an end point counts.
class SelkaMath {
 public:
  using Vector3D = m3d4::util3d::Vector3D;
  using Transform = m3d4::util3d::Transform;
  using Point = type::Point;
  using PointF = type::PointF;
  using Rect = type::Rect;
  using RectF = type::RectF;
  using CircleF = type::CircleF;

  static constexpr float PI = 3.1415927f;

  // Point in a shape. Rectangles leave their edges outside; circles, boxes and triangles (of
  // either winding) hold theirs.
  static bool CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw,
                                int32_t rch);
  static bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch);
  static bool CheckHitPointRect(Point p, Rect rc);
  static bool CheckHitPointRect(PointF p, RectF rc);
  static bool CheckHitPointCircle(Ptr<Vector3D> pos1, Ptr<Vector3D> pos2, float r);
  static bool CheckHitPointCircle(PointF p, CircleF circle);
  static bool CheckHitPointBox(Ptr<Vector3D> point, Ptr<Vector3D> min, Ptr<Vector3D> max);
  // On X, Y and H.
  static bool CheckHitPointBox(PointF point, PointF min, PointF max);
  static bool CheckHitPointTriangle(Ptr<Vector3D> p, Ptr<Vector3D> v1, Ptr<Vector3D> v2,
                                    Ptr<Vector3D> v3);
  static bool CheckHitPointTriangle(PointF p, PointF v1, PointF v2, PointF v3);
  // (x, z) in the convex polygon `v`, of either winding; an empty polygon holds every point.
  static bool IsContainPoint(Array<Ref<Vector3D>> v, float x, float z);
  static bool IsContainPoint(Array<PointF> v, float x, float z);

  // Two areas; touching counts as overlapping.
  static bool CheckHitCircle(Ptr<Vector3D> pos1, float rad1, Ptr<Vector3D> pos2, float rad2);
  static bool CheckHitCircle(CircleF c1, CircleF c2);
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                           int32_t w2, int32_t h2);
  static bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                           float h2);
  // Each array holds x, y, width, height.
  static bool CheckHitRect(Array<int32_t> rect1, Array<int32_t> rect2);
  static bool CheckHitRect(RectF rect1, RectF rect2);

  // Segment A–B against segment C–D. Parallel and collinear segments never cross. The crossing
  // point is copied into `cross` when it is given; one longer than 2 is a range error.
  static bool CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                           int32_t dx, int32_t dy, Array<int32_t> cross = {});
  static bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                           float dy, Array<float> cross = {});
  static Hit CheckHitLine(PointF a, PointF b, PointF c, PointF d);
  // Only false when the bounding boxes of the segments are apart.
  static bool CheckLineCrossRough(PointF a1, PointF a2, PointF b1, PointF b2);
  static bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                  float b2x, float b2y);
  // Neither segment lies strictly on one side of the other's line.
  static bool CheckLineCrossLeftRight(PointF a1, PointF a2, PointF b1, PointF b2);
  static bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x,
                                      float b1y, float b2x, float b2y);
  // The crossing test that also takes collinear overlapping segments.
  static bool CheckHitLinePlane(Ptr<Vector3D> a1, Ptr<Vector3D> a2, Ptr<Vector3D> b1,
                                Ptr<Vector3D> b2);
  static bool CheckHitLinePlane(PointF a1, PointF a2, PointF b1, PointF b2);
  static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                float b2x, float b2y);
  static bool CheckHitLineRect(Ptr<Vector3D> p1, Ptr<Vector3D> p2, float rcx, float rcy, float rcw,
                               float rch);
  static bool CheckHitLineRect(PointF p1, PointF p2, float rcx, float rcy, float rcw, float rch);
  // The segment from pos1 along vec1 entering the circle; a segment that starts inside does not.
  // The entry point (x, 0, z) goes into `cross` when it is given.
  static bool CheckHitLineCircle(Ptr<Vector3D> pos1, Ptr<Vector3D> vec1, Ptr<Vector3D> pos2,
                                 float r, Ptr<Vector3D> cross = nullptr);
  static Hit CheckHitLineCircle(PointF p1, PointF p2, CircleF circle);

  // The crossing of the infinite lines v1–v2 and v3–v4; parallel lines give infinities or NaN.
  static void GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y,
                           float v4x, float v4y, float& cx, float& cy);
  static Ref<Vector3D> GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x,
                                    float v3y, float v4x, float v4y);
  static Ref<Vector3D> GetCrossLine(Ptr<Vector3D> v1, Ptr<Vector3D> v2, Ptr<Vector3D> v3,
                                    Ptr<Vector3D> v4);
  static PointF GetCrossLine(PointF v1, PointF v2, PointF v3, PointF v4);
  // The foot of the perpendicular from p onto the line a1–a2; none when a1 and a2 coincide.
  static Ref<Vector3D> GetCrossPlane(Ptr<Vector3D> a1, Ptr<Vector3D> a2, Ptr<Vector3D> p);
  static Hit GetCrossPlane(PointF a1, PointF a2, PointF p);

  // The direction of (x, z) in [0, 360): 0 along +z, 90 along +x; 0 for the zero vector.
  static float VecToAngle(float x, float z);
  // The angle from v1 to v2 in [0, 360]; NaN when either is the zero vector.
  static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
  static float GetDifferenceAngle(float angle1, float angle2);
  // 1, −1 or 0: the side of the line (x1, y1)–(x2, y2) on which (px, py) lies.
  static int32_t GetLineSide(float px, float py, float x1, float y1, float x2, float y2);
  // (B − A)·(D − C).
  static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                            int32_t dx, int32_t dy);
  static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                          float dy);
  // (B − A)·(C − A).
  static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy);
  static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy);
  static float DotProduct(float v1x, float v1y, float v2x, float v2y);
  // The unit normal of the plane through three points; an arithmetic error when they are in line.
  static Ref<Vector3D> GetNormalVector(Ptr<Vector3D> p1, Ptr<Vector3D> p2, Ptr<Vector3D> p3);
  // The left normal of (x1, y1)–(x2, y2) as a new 2-element array; unscaled for a zero length.
  static Array<float> GetNormalVector2D(float x1, float y1, float x2, float y2);
  static PointF GetNormalVector2D(PointF v1, PointF v2);
  static float GetDistance(float x1, float y1, float x2, float y2);
  static float GetDistanceSq(float x1, float y1, float x2, float y2);

  // Triangle circles, each as x, y, radius: written into `vout` (three elements at least) when it
  // is given, else into a new array. `side` 0, 1 and 2 choose the excircle opposite C, A and B;
  // any other side gives the incircle.
  static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                         Array<float> vout = {});
  static Array<float> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                             float cy, Array<float> vout = {});
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        int32_t side = 0, Array<float> vout = {});

  // Projectiles: the launch angle for a distance (NaN when out of reach), the distance of an angle
  // and the speed for an angle and distance.
  static float GetArrivalAngle(float speed, float gravity, float distance);
  static float GetArrivalDistance(float speed, float gravity, float angle);
  static float GetArrivalSpeed(float gravity, float angle, float distance);

  // The perspective projection of (x, y, z) onto a view 240 units wide: screen x, screen y and
  // depth in a new array. `viewMatrix` is translated by the point, as the camera code expects.
  static Array<float> TransPoint(float x, float y, float z, Ptr<Transform> viewMatrix,
                                 int32_t viewAngle);

  static int32_t Pow(int32_t x, int32_t y);
  // The integer square root for the small squared drag distances of touch handling.
  static int64_t Sqrt(int64_t c);
  static float Cbrt(float c);
  // Ascending, in place, by bubbling.
  static void Sort(Array<int32_t> list);
  // Sorts the rows ascending by column `target`, in place and not stable. Descending order
  // (`upOrDown` false) is a new array of the same rows in reverse; `data` stays ascending.
  static Array<Array<int32_t>> QSort(Array<Array<int32_t>> data, int32_t target, bool upOrDown);
  // The cells from (x1, y1) to (x2, y2), both included; `isXInc` tells whether x advanced on
  // every step.
  static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& isXInc);
};

}  // namespace selka::tessel::math
