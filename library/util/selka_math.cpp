/*
 * Stateless geometry and number routines. Public overloads reduce their points, vectors or
 * rectangles to plain plane coordinates and hand them to a shared overload or to the local
 * helpers, which do the arithmetic. Hit tests compare bounds, squared lengths or signs of cross
 * products, while the crossing tests solve for a share along the segment and accept it in [0, 1].
 * NaN is the helpers' sign for no answer, and the hit tests turn it into false. Some calls write
 * into an array, vector or matrix handed in, so the caller sees the change there.
 */
#include "library/util/selka_math.h"

#include <cmath>
#include <limits>
#include <utility>

#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/util/fast_math.h"
#include "library/util/transform.h"
#include "library/util/vector3d.h"

namespace selka::tessel::math {

using m3d4::util3d::FastMath;

namespace {

// Marks "no answer" in CircleEntry and FootShare. Callers must test it with isnan before using the
// number, because NaN compares unequal even to itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Vectors whose squared length lies strictly inside this band count as unit vectors already.
constexpr float kUnitLow = 0.9999f;
constexpr float kUnitHigh = 1.0001f;
// Serves as both scale and centre in TransPoint, so a point on the view axis lands at (120, 120).
constexpr float kViewHalfWidth = 120;
// Compared with the absolute, not the relative, difference between two successive estimates.
constexpr double kCbrtTolerance = 1e-11;
// Newton's step from 1 settles within 200 steps for every float magnitude; the bound only guards
// against a value that never settles.
constexpr int kCbrtMaxSteps = 1000;

// The plane vector of the ground-plane routines: x and z of a `Vector3D`, X and Y of a `PointF`.
struct V2 {
  float a, b;

  V2 operator-(V2 o) const { return {a - o.a, b - o.b}; }
  // With a to the right and b up, the sign is positive when o lies counter-clockwise of this
  // vector, and the result is 0 when the two are parallel or one is zero. The side tests below
  // rest on this sign.
  float Cross(V2 o) const { return a * o.b - b * o.a; }
  float Dot(V2 o) const { return a * o.a + b * o.b; }
};

V2 Ground(Ptr<SelkaMath::Vector3D> v) { return {v->x_, v->z_}; }
V2 Plane(const SelkaMath::PointF& p) { return {p.X, p.Y}; }

bool TriangleHolds(V2 p, V2 v1, V2 v2, V2 v3) {
  // With the corners taken relative to p, each cross product is twice the signed area of the
  // triangle that p forms with one edge. For (0,0), (4,0), (0,4) and p (1,1) they are 4, 8 and 4.
  // The opposite winding gives negatives, which the second half of the result accepts, and zeros
  // pass in either half so that edges count.
  const V2 q1 = v1 - p;
  const V2 q2 = v2 - p;
  const V2 q3 = v3 - p;
  const float c1 = q1.Cross(q2);
  const float c2 = q2.Cross(q3);
  const float c3 = q3.Cross(q1);
  return (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
}

// The convex-polygon test over corners given by `corner(i)`.
template <class Corner>
bool PolygonHolds(int n, Corner corner, float x, float z) {
  // Leaving here also keeps edgeCross(0) from taking a remainder by 0 and reading a corner that
  // does not exist.
  if (n == 0) return true;
  const V2 point{x, z};
  auto edgeCross = [&](int i) {
    const V2 d = point - corner(i);
    // The remainder joins the last corner back to the first, so the closing edge is tested too.
    const V2 next = point - corner((i + 1) % n);
    return d.Cross(next - d);
  };
  // The winding is not known beforehand, so the first edge sets the sign and a later edge of the
  // opposite sign rejects the point. This works only for convex corners given in order around the
  // polygon.
  const float reference = edgeCross(0);
  for (int i = 1; i < n; i++) {
    const float c = edgeCross(i);
    if ((reference >= 0 && c < 0) || (reference <= 0 && c > 0)) return false;
  }
  return true;
}

// The math routines never fail on a zero divisor: it gives 0.
int64_t DivOrZero(int64_t a, int64_t b) { return b == 0 ? 0 : LongDiv(a, b); }

// NaN fails these comparisons, so an undefined share counts as out of range.
bool InUnitRange(float v) { return v >= 0 && v <= 1; }

// The crossing of A–B with C–D by the segment rule; false when there is none.
template <class T>
bool SegmentCross(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy, float& x, float& y) {
  // Cross product of the two directions, zero when they are parallel or when a segment has no
  // length. It is computed in T, and the conversion to float comes only at the division, so
  // integer input does not lose the fraction of t and s.
  const T den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
  if (den == 0) return false;
  const T acX = cx - ax;
  const T acY = cy - ay;
  // t is the share along C–D and s the share along A–B. For (0,0)–(10,10) against (0,10)–(10,0),
  // den is -200 and both numerators are -100, so both shares are 0.5 and the crossing is (5, 5).
  const float t = static_cast<float>(acX * (by - ay) - acY * (bx - ax)) / static_cast<float>(den);
  const float s = static_cast<float>(acX * (dy - cy) - acY * (dx - cx)) / static_cast<float>(den);
  if (!InUnitRange(t) || !InUnitRange(s)) return false;
  // A vertical segment fixes x, so its own coordinate is returned instead of one rounded through
  // s. The horizontal case below does the same for y.
  if (cx == dx) {
    x = static_cast<float>(cx);
  } else if (ax == bx) {
    x = static_cast<float>(ax);
  } else {
    x = static_cast<float>(ax) + s * static_cast<float>(bx - ax);
  }
  if (cy == dy) {
    y = static_cast<float>(cy);
  } else if (ay == by) {
    y = static_cast<float>(ay);
  } else {
    y = static_cast<float>(ay) + s * static_cast<float>(by - ay);
  }
  return true;
}

template <class T>
void CopyCross(Array<T> cross, T x, T y) {
  // Null means the caller wants only the yes or no. An array of length 0 or 1 takes what fits, and
  // the length check precedes the writes, so a rejected array stays unchanged.
  if (cross.IsNull()) return;
  const int n = cross.Length();
  if (n > 2) throw IndexOutOfBoundsException();
  if (n > 0) cross[0] = x;
  if (n > 1) cross[1] = y;
}

// A zero on either side gives false, so a point lying on the line never counts as strictly apart.
// That is what lets touching segments pass CheckLineCrossLeftRight.
bool StrictlyOneSide(float c1, float c2) { return (c1 > 0 && c2 > 0) || (c1 < 0 && c2 < 0); }

// The nearer entry of P(t) = start + t·v into the circle around m, t in [0, 1]; NaN for none.
float CircleEntry(V2 start, V2 v, V2 m, float r) {
  // A, B and D are the terms of the quadratic |start + t·v − m|² = r². From (0,0) along (10,0)
  // into a circle at (5,0) with radius 2, A is 100, B is -100 and D is 1600, so t is (100 − 40) /
  // 200 = 0.3.
  const float A = v.Dot(v);
  if (A == 0) return kNaN;
  const V2 d = start - m;
  const float B = 2 * v.Dot(d);
  const float D = B * B - 4 * A * (d.Dot(d) - r * r);
  if (D < 0) return kNaN;
  // Only the smaller root is an entry. For a start inside the circle it is negative, so the range
  // check turns it into NaN even though the segment may leave the circle further on.
  const float t = (-B - FastMath::Sqrt(D)) / (2 * A);
  return InUnitRange(t) ? t : kNaN;
}

void CrossLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
               float& cx, float& cy) {
  // Each line is written as g·x + h·y + k = 0 and the pair is solved by Cramer's rule. det is 0
  // for parallel lines, and the float divisions then give the infinities or NaN that callers must
  // expect.
  const float g1 = y2 - y1;
  const float h1 = x1 - x2;
  const float k1 = -g1 * x1 - h1 * y1;
  const float g2 = y4 - y3;
  const float h2 = x3 - x4;
  const float k2 = -g2 * x3 - h2 * y3;
  const float det = h1 * g2 - g1 * h2;
  cx = (k1 * h2 - h1 * k2) / det;
  cy = (g1 * k2 - k1 * g2) / det;
}

// The position of the foot of p along a1–a2, in units of a2 − a1; NaN when a1 and a2 coincide.
float FootShare(V2 a1, V2 a2, V2 p) {
  const V2 line = a2 - a1;
  const float length2 = line.Dot(line);
  if (length2 == 0) return kNaN;
  // The share is not clamped: below 0 or above 1 the foot lies outside a1–a2. For a1 (0,0), a2
  // (4,0) and p (1,3) it is 4 / 16 = 0.25.
  return line.Dot(p - a1) / length2;
}

struct Triangle {
  float ax, ay, bx, by, cx, cy;
  float a, b, c;  // the sides opposite A, B and C
  float S;        // twice the area
};

Triangle MakeTriangle(float ax, float ay, float bx, float by, float cx, float cy) {
  Triangle t{ax, ay, bx, by, cx, cy, 0, 0, 0, 0};
  t.a = SelkaMath::GetDistance(bx, by, cx, cy);
  t.b = SelkaMath::GetDistance(cx, cy, ax, ay);
  t.c = SelkaMath::GetDistance(ax, ay, bx, by);
  // The absolute value makes S, and the radii derived from it, independent of the winding.
  t.S = std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
  return t;
}

Array<float> CircleResult(Array<float> vout, float x, float y, float radius) {
  // The parameter is rebound only when null. Otherwise the caller's own array is filled and
  // returned, so the result and `vout` are then the same array.
  if (vout.IsNull()) vout = Array<float>(3);
  vout[0] = x;
  vout[1] = y;
  vout[2] = radius;
  return vout;
}

// The circle whose centre weights the corners by the given side lengths.
Array<float> WeightedCircle(const Triangle& t, float a, float b, float c, Array<float> vout) {
  // Side lengths as weights give the incentre, and S / sum is its radius. For A (0,0), B (4,0), C
  // (0,3) the sides are 5, 3 and 4 and S is 12, so the centre is (1, 1) and the radius 1.
  const float sum = a + b + c;
  const float x = (a * t.ax + b * t.bx + c * t.cx) / sum;
  const float y = (a * t.ay + b * t.by + c * t.cy) / sum;
  return CircleResult(vout, x, y, t.S / sum);
}

int32_t Key(const Array<Array<int32_t>>& a, int row, int target) { return a[row][target]; }

void SwapRows(Array<Array<int32_t>>& a, int l, int r) {
  Array<int32_t> row = a[l];
  a[l] = a[r];
  a[r] = row;
}

// The row whose key splits [i, j]: the larger of row i's key and the first key that differs from
// it; −1 when every key is the same.
int Pivot(const Array<Array<int32_t>>& a, int i, int j, int target) {
  // Taking the larger of two different keys guarantees that at least one key in the range is below
  // the pivot and at least one is not. Partition therefore leaves neither side empty, which
  // QuickSort needs in order to end. For keys 2, 2, 5, 1 the pivot is the 5.
  for (int k = i + 1; k <= j; k++) {
    if (Key(a, k, target) != Key(a, i, target)) {
      return Key(a, i, target) < Key(a, k, target) ? k : i;
    }
  }
  return -1;
}

// Moves rows with keys below x to the front of [i, j] and returns the index of the first row of
// the rest. Order among equal keys is not kept, because rows are exchanged across the whole range.
int Partition(Array<Array<int32_t>>& a, int i, int j, int32_t x, int target) {
  int l = i;
  int r = j;
  while (r >= l) {
    while (l <= j && Key(a, l, target) < x) l++;
    while (r >= i && Key(a, r, target) >= x) r--;
    if (r < l) break;
    SwapRows(a, l, r);
    l++;
    r--;
  }
  return l;
}

void QuickSort(Array<Array<int32_t>>& a, int i, int j, int target) {
  // The lower part is sorted by recursion and the upper part by going round again with i moved up.
  // An empty table arrives as i = 0, j = -1: it enters the loop, Pivot finds no differing key and
  // the call returns.
  while (i != j) {
    const int p = Pivot(a, i, j, target);
    if (p == -1) return;
    const int k = Partition(a, i, j, Key(a, p, target), target);
    QuickSort(a, i, k - 1, target);
    i = k;
  }
}

}  // namespace

bool SelkaMath::CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw,
                                  int32_t rch) {
  // The comparisons are strict, so a rectangle of zero width or height holds no point.
  return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool SelkaMath::CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
  return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool SelkaMath::CheckHitPointRect(Point p, Rect rc) {
  return CheckHitPointRect(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
}

bool SelkaMath::CheckHitPointRect(PointF p, RectF rc) {
  return CheckHitPointRect(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
}

bool SelkaMath::CheckHitPointCircle(Ptr<Vector3D> pos1, Ptr<Vector3D> pos2, float r) {
  const V2 d = Ground(pos2) - Ground(pos1);
  // Comparing squares avoids a root, and `<=` keeps the rim inside. The y of both positions plays
  // no part.
  return d.Dot(d) <= r * r;
}

bool SelkaMath::CheckHitPointCircle(PointF p, CircleF circle) {
  const V2 d = Plane(circle.Position) - Plane(p);
  return d.Dot(d) <= circle.Radius * circle.Radius;
}

bool SelkaMath::CheckHitPointBox(Ptr<Vector3D> point, Ptr<Vector3D> min, Ptr<Vector3D> max) {
  // `min` must not exceed `max` on any axis, since a swapped pair makes the box hold nothing.
  return min->x_ <= point->x_ && point->x_ <= max->x_ && min->y_ <= point->y_ &&
         point->y_ <= max->y_ && min->z_ <= point->z_ && point->z_ <= max->z_;
}

bool SelkaMath::CheckHitPointBox(PointF point, PointF min, PointF max) {
  return min.X <= point.X && point.X <= max.X && min.Y <= point.Y && point.Y <= max.Y &&
         min.H <= point.H && point.H <= max.H;
}

bool SelkaMath::CheckHitPointTriangle(Ptr<Vector3D> p, Ptr<Vector3D> v1, Ptr<Vector3D> v2,
                                      Ptr<Vector3D> v3) {
  return TriangleHolds(Ground(p), Ground(v1), Ground(v2), Ground(v3));
}

bool SelkaMath::CheckHitPointTriangle(PointF p, PointF v1, PointF v2, PointF v3) {
  return TriangleHolds(Plane(p), Plane(v1), Plane(v2), Plane(v3));
}

bool SelkaMath::IsContainPoint(Array<Ref<Vector3D>> v, float x, float z) {
  return PolygonHolds(
      v.Length(), [&](int i) { return Ground(v[i]); }, x, z);
}

bool SelkaMath::IsContainPoint(Array<PointF> v, float x, float z) {
  return PolygonHolds(
      v.Length(), [&](int i) { return Plane(v[i]); }, x, z);
}

bool SelkaMath::CheckHitCircle(Ptr<Vector3D> pos1, float rad1, Ptr<Vector3D> pos2, float rad2) {
  const V2 d = Ground(pos2) - Ground(pos1);
  const float reach = rad1 + rad2;
  return d.Dot(d) <= reach * reach;
}

bool SelkaMath::CheckHitCircle(CircleF c1, CircleF c2) {
  const V2 d = Plane(c2.Position) - Plane(c1.Position);
  const float reach = c1.Radius + c2.Radius;
  return d.Dot(d) <= reach * reach;
}

bool SelkaMath::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                             int32_t w2, int32_t h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

bool SelkaMath::CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                             float h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

bool SelkaMath::CheckHitRect(Array<int32_t> rect1, Array<int32_t> rect2) {
  // Both arrays need at least four elements; longer ones have their tail ignored.
  return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2],
                      rect2[3]);
}

bool SelkaMath::CheckHitRect(RectF rect1, RectF rect2) {
  return rect1.X <= rect2.X + rect2.Width && rect1.Y <= rect2.Y + rect2.Height &&
         rect1.X + rect1.Width >= rect2.X && rect1.Y + rect1.Height >= rect2.Y;
}

bool SelkaMath::CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                             int32_t dx, int32_t dy, Array<int32_t> cross) {
  float x = 0;
  float y = 0;
  if (!SegmentCross(ax, ay, bx, by, cx, cy, dx, dy, x, y)) return false;
  // Reached only on a crossing, so `cross` keeps its old content on a miss and its length is not
  // checked then.
  CopyCross(cross, FloatToInt(x), FloatToInt(y));
  return true;
}

bool SelkaMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                             float dy, Array<float> cross) {
  float x = 0;
  float y = 0;
  if (!SegmentCross(ax, ay, bx, by, cx, cy, dx, dy, x, y)) return false;
  CopyCross(cross, x, y);
  return true;
}

Hit SelkaMath::CheckHitLine(PointF a, PointF b, PointF c, PointF d) {
  float x = 0;
  float y = 0;
  if (!SegmentCross(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y, x, y)) return false;
  // The height is taken from `a` as it stands, not interpolated along the segment.
  return Hit(x, y, a.H, 1.0f);
}

bool SelkaMath::CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x,
                                    float b1y, float b2x, float b2y) {
  // Strict comparisons let boxes that only touch pass. Passing is no proof of a crossing, because
  // two diagonal segments can miss each other inside overlapping boxes.
  if (std::max(a1x, a2x) < std::min(b1x, b2x) || std::max(b1x, b2x) < std::min(a1x, a2x)) {
    return false;
  }
  return !(std::max(a1y, a2y) < std::min(b1y, b2y) || std::max(b1y, b2y) < std::min(a1y, a2y));
}

bool SelkaMath::CheckLineCrossRough(PointF a1, PointF a2, PointF b1, PointF b2) {
  return CheckLineCrossRough(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool SelkaMath::CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x,
                                        float b1y, float b2x, float b2y) {
  const V2 a1{a1x, a1y};
  const V2 a2{a2x, a2y};
  const V2 b1{b1x, b1y};
  const V2 b2{b2x, b2y};
  if (StrictlyOneSide((a2 - a1).Cross(b1 - a1), (a2 - a1).Cross(b2 - a1))) return false;
  return !StrictlyOneSide((b2 - b1).Cross(a1 - b1), (b2 - b1).Cross(a2 - b1));
}

bool SelkaMath::CheckLineCrossLeftRight(PointF a1, PointF a2, PointF b1, PointF b2) {
  return CheckLineCrossLeftRight(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool SelkaMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                  float b2x, float b2y) {
  // Both tests are needed. For (0,0)–(1,0) and (2,0)–(3,0) the cross products are all 0, so the
  // side test alone would report a hit; the box test sees 1 < 2 and rejects it.
  return CheckLineCrossRough(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y) &&
         CheckLineCrossLeftRight(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool SelkaMath::CheckHitLinePlane(PointF a1, PointF a2, PointF b1, PointF b2) {
  return CheckHitLinePlane(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool SelkaMath::CheckHitLinePlane(Ptr<Vector3D> a1, Ptr<Vector3D> a2, Ptr<Vector3D> b1,
                                  Ptr<Vector3D> b2) {
  return CheckHitLinePlane(a1->x_, a1->z_, a2->x_, a2->z_, b1->x_, b1->z_, b2->x_, b2->z_);
}

bool SelkaMath::CheckHitLineRect(PointF p1, PointF p2, float rcx, float rcy, float rcw, float rch) {
  // The end-point tests catch a segment lying wholly inside, which crosses no edge. An end point
  // exactly on an edge fails them but is picked up by the edge tests below, where touching counts.
  if (CheckHitPointRect(p1.X, p1.Y, rcx, rcy, rcw, rch)) return true;
  if (CheckHitPointRect(p2.X, p2.Y, rcx, rcy, rcw, rch)) return true;
  const float right = rcx + rcw;
  const float bottom = rcy + rch;
  return CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, rcy, right, rcy) ||
         CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, bottom, right, bottom) ||
         CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, rcy, rcx, bottom) ||
         CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, right, rcy, right, bottom);
}

bool SelkaMath::CheckHitLineRect(Ptr<Vector3D> p1, Ptr<Vector3D> p2, float rcx, float rcy,
                                 float rcw, float rch) {
  return CheckHitLineRect(PointF(p1->x_, p1->z_, 0), PointF(p2->x_, p2->z_, 0), rcx, rcy, rcw, rch);
}

bool SelkaMath::CheckHitLineCircle(Ptr<Vector3D> pos1, Ptr<Vector3D> vec1, Ptr<Vector3D> pos2,
                                   float r, Ptr<Vector3D> cross) {
  const V2 start = Ground(pos1);
  const V2 v = Ground(vec1);
  // `vec1` is a displacement, not an end point: the segment runs from pos1 to pos1 + vec1.
  const float t = CircleEntry(start, v, Ground(pos2), r);
  if (std::isnan(t)) return false;
  // start and v are copies, so `cross` may be the same object as pos1 or vec1. On a miss it is
  // left untouched.
  if (cross != nullptr) cross->Set(start.a + t * v.a, 0, start.b + t * v.b);
  return true;
}

Hit SelkaMath::CheckHitLineCircle(PointF p1, PointF p2, CircleF circle) {
  const V2 start = Plane(p1);
  const V2 v = Plane(p2) - start;
  const float t = CircleEntry(start, v, Plane(circle.Position), circle.Radius);
  if (std::isnan(t)) return false;
  // The height is interpolated with the same share t, which is also handed back as the last value
  // of the hit.
  return Hit(p1.X + t * v.a, p1.Y + t * v.b, p1.H + t * (p2.H - p1.H), t);
}

void SelkaMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y,
                             float v4x, float v4y, float& cx, float& cy) {
  CrossLine(v1x, v1y, v2x, v2y, v3x, v3y, v4x, v4y, cx, cy);
}

Ref<SelkaMath::Vector3D> SelkaMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y,
                                                 float v3x, float v3y, float v4x, float v4y) {
  float x = 0;
  float y = 0;
  CrossLine(v1x, v1y, v2x, v2y, v3x, v3y, v4x, v4y, x, y);
  return New<Vector3D>(x, 0.0f, y);
}

Ref<SelkaMath::Vector3D> SelkaMath::GetCrossLine(Ptr<Vector3D> v1, Ptr<Vector3D> v2,
                                                 Ptr<Vector3D> v3, Ptr<Vector3D> v4) {
  return GetCrossLine(v1->x_, v1->z_, v2->x_, v2->z_, v3->x_, v3->z_, v4->x_, v4->z_);
}

SelkaMath::PointF SelkaMath::GetCrossLine(PointF v1, PointF v2, PointF v3, PointF v4) {
  float x = 0;
  float y = 0;
  CrossLine(v1.X, v1.Y, v2.X, v2.Y, v3.X, v3.Y, v4.X, v4.Y, x, y);
  return PointF(x, y, 0);
}

Ref<SelkaMath::Vector3D> SelkaMath::GetCrossPlane(Ptr<Vector3D> a1, Ptr<Vector3D> a2,
                                                  Ptr<Vector3D> p) {
  const float r = FootShare(Ground(a1), Ground(a2), Ground(p));
  // Null must be expected by callers: with a1 and a2 in one place there is no line to drop the
  // perpendicular on.
  if (std::isnan(r)) return nullptr;
  return New<Vector3D>(a1->x_ + r * (a2->x_ - a1->x_), 0.0f, a1->z_ + r * (a2->z_ - a1->z_));
}

Hit SelkaMath::GetCrossPlane(PointF a1, PointF a2, PointF p) {
  const float r = FootShare(Plane(a1), Plane(a2), Plane(p));
  if (std::isnan(r)) return false;
  // r may lie outside [0, 1], in which case the height is extrapolated along the line just as X
  // and Y are.
  return Hit(a1.X + r * (a2.X - a1.X), a1.Y + r * (a2.Y - a1.Y), a1.H + r * (a2.H - a1.H), 1.0f);
}

float SelkaMath::VecToAngle(float x, float z) {
  if (x == 0 && z == 0) return 0;
  if (x == 0 && z < 0) return 180;
  const float a = FastMath::Atan2(z, x);
  if (x < 0) return std::fmod(a + 180, 360.0f);
  return a;
}

float SelkaMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
  auto unit = [](float& x, float& y) {
    const float length2 = x * x + y * y;
    // Skips the root and the divisions for input that is already close enough to unit length. A
    // zero vector falls outside the band and becomes 0 / 0, which is how NaN arises below.
    if (length2 > kUnitLow && length2 < kUnitHigh) return;
    const float length = FastMath::Sqrt(length2);
    x /= length;
    y /= length;
  };
  unit(v1x, v1y);
  unit(v2x, v2y);
  const float dot = v1x * v2x + v1y * v2y;
  if (std::isnan(dot)) return kNaN;
  // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where the arc
  // cosine is undefined.
  const float a = FastMath::Acos(std::clamp(dot, -1.0f, 1.0f));
  // Acos only covers 0 to 180, so the sign of the cross product picks the half turn. From (1,0) to
  // (0,1) it is -1 and the result is 90; from (1,0) to (0,-1) it is 1 and the result is 360 − 90 =
  // 270.
  return v1y * v2x - v1x * v2y > 0 ? 360 - a : a;
}

float SelkaMath::GetDifferenceAngle(float angle1, float angle2) {
  const float d = std::fabs(angle2 - angle1);
  if (d <= 180) return d;
  // Moves angle1 by one full turn towards angle2. For 350 and 10 the plain difference is 340, and
  // |10 − (−10)| gives 20. Only one turn is taken off, so the result stays within [0, 180] when
  // the inputs are at most 360 apart.
  if (angle2 < angle1) return std::fabs(angle2 - (angle1 - 360));
  return std::fabs(angle2 - (angle1 + 360));
}

int32_t SelkaMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  // For the line (0,0)–(1,0), a point with positive y gives 1 and one with negative y gives -1.
  // Swapping the two line points flips the sign.
  const float side = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  return side > 0 ? 1 : side < 0 ? -1 : 0;
}

int32_t SelkaMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy, int32_t dx, int32_t dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

float SelkaMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                            float dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

int32_t SelkaMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy) {
  return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float SelkaMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy) {
  return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float SelkaMath::DotProduct(float v1x, float v1y, float v2x, float v2y) {
  return v1x * v2x + v1y * v2y;
}

Ref<SelkaMath::Vector3D> SelkaMath::GetNormalVector(Ptr<Vector3D> p1, Ptr<Vector3D> p2,
                                                    Ptr<Vector3D> p3) {
  Ref<Vector3D> u = p2 - p1;
  Ref<Vector3D> w = p3 - p1;
  Ref<Vector3D> normal = New<Vector3D>();
  normal->Cross(u, w);
  normal->Normalize();
  return normal;
}

Array<float> SelkaMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
  Array<float> normal(2);
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float length = FastMath::Sqrt(dx * dx + dy * dy);
  // Turning (dx, dy) into (dy, -dx) gives the perpendicular, so (0,0)–(3,4) yields (0.8, -0.6).
  // The length check avoids 0 / 0 when both points coincide.
  normal[0] = length == 0 ? dy : dy / length;
  normal[1] = length == 0 ? -dx : -dx / length;
  return normal;
}

SelkaMath::PointF SelkaMath::GetNormalVector2D(PointF v1, PointF v2) {
  const float dx = v2.X - v1.X;
  const float dy = v2.Y - v1.Y;
  const float length = FastMath::Sqrt(dx * dx + dy * dy);
  if (length == 0) return PointF(dy, -dx, 0);
  return PointF(dy / length, -dx / length, 0);
}

float SelkaMath::GetDistance(float x1, float y1, float x2, float y2) {
  return FastMath::Sqrt(GetDistanceSq(x1, y1, x2, y2));
}

float SelkaMath::GetDistanceSq(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return dx * dx + dy * dy;
}

float SelkaMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return MakeTriangle(ax, ay, bx, by, cx, cy).S / 2;
}

Array<float> SelkaMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx,
                                           float cy, Array<float> vout) {
  const Triangle t = MakeTriangle(ax, ay, bx, by, cx, cy);
  return WeightedCircle(t, t.a, t.b, t.c, vout);
}

Array<float> SelkaMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                               float cy, Array<float> vout) {
  const Triangle t = MakeTriangle(ax, ay, bx, by, cx, cy);
  const float a2 = t.a * t.a;
  const float b2 = t.b * t.b;
  const float c2 = t.c * t.c;
  // The circumcentre as a weighted mean of the corners, whose weights add up to 16 times the
  // squared area. For A (0,0), B (4,0), C (0,3) they are 0, 288 and 288 over 576, which gives (2,
  // 1.5) with radius 60 / 24 = 2.5. Corners in line make the area 0 and the divisions undefined.
  const float wA = a2 * (b2 + c2 - a2);
  const float wB = b2 * (c2 + a2 - b2);
  const float wC = c2 * (a2 + b2 - c2);
  const float area = t.S / 2;
  const float den = 16 * (area * area);
  const float x = (wA * ax + wB * bx + wC * cx) / den;
  const float y = (wA * ay + wB * by + wC * cy) / den;
  return CircleResult(vout, x, y, t.a * t.b * t.c / (4 * area));
}

Array<float> SelkaMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx,
                                          float cy, int32_t side, Array<float> vout) {
  const Triangle t = MakeTriangle(ax, ay, bx, by, cx, cy);
  // Negating one side length turns the incircle weights into those of the excircle touching that
  // side. With A (0,0), B (4,0), C (0,3) and side 0, c becomes -4 and the sum 4, so the centre is
  // (3, -3) and the radius 3.
  const float a = side == 1 ? -t.a : t.a;
  const float b = side == 2 ? -t.b : t.b;
  const float c = side == 0 ? -t.c : t.c;
  return WeightedCircle(t, a, b, c, vout);
}

float SelkaMath::GetArrivalAngle(float speed, float gravity, float distance) {
  // This is the sine of twice the launch angle, so a value above 1 means the distance is out of
  // reach. Halving the arc sine picks the flatter of the two possible shots: speed 10, gravity 10
  // and distance 5 give 0.5, hence 15 degrees.
  const float g = gravity * distance / (speed * speed);
  if (g > 1) return kNaN;
  return FastMath::Asin(g) / 2;
}

float SelkaMath::GetArrivalDistance(float speed, float gravity, float angle) {
  return FastMath::Cos(angle) * speed * FastMath::Sin(angle) * speed * 2 / gravity;
}

float SelkaMath::GetArrivalSpeed(float gravity, float angle, float distance) {
  // Solves the formula of GetArrivalDistance for the speed, using 2·sin·cos = sin(2·angle).
  // Gravity 10, angle 15 and distance 5 give back speed 10.
  return FastMath::Sqrt(distance / (FastMath::Sin(2 * angle) / gravity));
}

Array<float> SelkaMath::TransPoint(float x, float y, float z, Ptr<Transform> viewMatrix,
                                   int32_t viewAngle) {
  // The angle is halved as an integer, so 44 and 45 both use 22.
  const float t = FastMath::Tan(static_cast<float>(viewAngle / 2));
  // The translation has to come first: sending the origin through the matrix afterwards yields the
  // point in view space. The caller's matrix stays translated, so using it again adds to this
  // shift.
  viewMatrix->Translate(x, y, z);
  float vx = 0;
  float vy = 0;
  float vz = 0;
  viewMatrix->TransVector(vx, vy, vz);
  // Scales so that a point at the half angle lands 120 units from the centre. With a view angle of
  // 90 the tangent is 1, and a point with vx equal to vz gets screen x 240.
  const float f = (1 / t) * kViewHalfWidth;
  Array<float> result(3);
  result[0] = vx * f / vz + kViewHalfWidth;
  result[1] = vy * f / vz + kViewHalfWidth;
  result[2] = vz;
  return result;
}

int32_t SelkaMath::Pow(int32_t x, int32_t y) {
  int32_t result = 1;
  // A zero or negative exponent skips the loop and gives 1.
  for (int32_t i = 0; i < y; i++) result *= x;
  return result;
}

int64_t SelkaMath::Sqrt(int64_t c) {
  if (c == 0) return 0;
  // Counts up to the first a whose square reaches c, so the cost grows with the root itself; this
  // suits small values only.
  int64_t a = 1;
  while (a * a < c) a++;
  constexpr int kNewtonSteps = 10;
  // The count overshoots when c is no square, and these steps bring it back: 10 starts at 4, then
  // (4 + 2) / 2 = 3 stays. The number of steps matters, since 8 alternates between 2 and 3 and
  // ends on 3 after the tenth.
  for (int i = 0; i < kNewtonSteps; i++) a = (a + DivOrZero(c, a)) / 2;
  return a;
}

float SelkaMath::Cbrt(float c) {
  // NaN, the infinities and the zeros are their own cube roots; Newton's step from 1 would divide
  // by zero or never settle on them.
  if (std::isnan(c) || std::isinf(c) || c == 0) return c;
  // Iterating on the magnitude in double keeps the estimate positive; the sign of c is put back at
  // the end.
  const double magnitude = std::fabs(static_cast<double>(c));
  double a = 1;
  double next = a;
  for (int step = 0; step < kCbrtMaxSteps; step++) {
    next = (2 * a + magnitude / (a * a)) / 3;
    if (std::fabs(next - a) <= kCbrtTolerance) break;
    a = next;
  }
  // Uses `next`, not `a`, because the loop breaks before the newest estimate is copied into `a`.
  const float root = static_cast<float>(next);
  return c < 0 ? -root : root;
}

void SelkaMath::Sort(Array<int32_t> list) {
  const int n = list.Length();
  // Each pass carries the smallest remaining value down to index i, so everything before i is
  // final. 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3.
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list[j - 1] > list[j]) {
        const int32_t swap = list[j - 1];
        list[j - 1] = list[j];
        list[j] = swap;
      }
    }
  }
}

Array<Array<int32_t>> SelkaMath::QSort(Array<Array<int32_t>> data, int32_t target, bool upOrDown) {
  const int n = data.Length();
  // Runs for both directions, so `data` is reordered even when the caller asks for descending
  // order.
  QuickSort(data, 0, n - 1, target);
  if (upOrDown) return data;
  Array<Array<int32_t>> reversed(n);
  for (int i = 0; i < n; i++) reversed[i] = data[n - 1 - i];
  return reversed;
}

std::vector<SelkaMath::Point> SelkaMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  bool isXInc = false;
  return GetLine(x1, y1, x2, y2, isXInc);
}

std::vector<SelkaMath::Point> SelkaMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                 bool& isXInc) {
  const int32_t dx = std::abs(x2 - x1);
  const int32_t dy = std::abs(y2 - y1);
  const int32_t sx = x2 < x1 ? -1 : 1;
  const int32_t sy = y2 < y1 ? -1 : 1;
  // On a tie x is the major axis, so a 45-degree line reports true.
  isXInc = dx >= dy;
  // Bresenham's walk along the major axis, stepping the minor one when the error allows.
  int32_t major = isXInc ? x1 : y1;
  int32_t minor = isXInc ? y1 : x1;
  const int32_t majorEnd = isXInc ? x2 : y2;
  const int32_t majorStep = isXInc ? sx : sy;
  const int32_t minorStep = isXInc ? sy : sx;
  const int32_t dMajor = isXInc ? dx : dy;
  const int32_t dMinor = isXInc ? dy : dx;
  // The sign of e decides whether the minor coordinate moves along with the next major step. For
  // (0,0) to (4,2) it starts at 0 and alternates with -4, giving (0,0), (1,1), (2,1), (3,2),
  // (4,2).
  int32_t e = 2 * dMinor - dMajor;
  std::vector<Point> cells;
  while (true) {
    // Puts the two coordinates back in x, y order when y was the major axis.
    cells.push_back(isXInc ? Point(major, minor, 0) : Point(minor, major, 0));
    // Testing after the push includes the end cell and yields a single cell when both ends
    // coincide. The equality is sure to be met because major moves by 1 towards majorEnd.
    if (major == majorEnd) break;
    major += majorStep;
    if (e >= 0) {
      minor += minorStep;
      e += 2 * (dMinor - dMajor);
    } else {
      e += 2 * dMinor;
    }
  }
  return cells;
}

}  // namespace selka::tessel::math
