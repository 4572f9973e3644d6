// The geometry of the chip grids: the isometric view against the top view, crossings of grid
// lines, quarter turns, a point in a polygon, rectangle unions and even divisions of a span.
// The maps and screens depend on the integer rounding of each rule, so every division here
// truncates toward zero as written, and results come back in the object's shared buffers.

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/state/app_data.h"
#include "library/core/numbers.h"
#include "library/util/fast_math.h"
#include "library/util/selka_math.h"

namespace marrowtide::main {

using selka::tessel::m3d4::util3d::FastMath;
using selka::tessel::math::SelkaMath;

namespace {

// The cell grid's aspect: a rotated cell is stretched by the first factor, moved back into the
// sheet by the offsets when it leaves it, and squeezed by the last.
constexpr float CELL_STRETCH = 2.107f;
constexpr float CELL_OFFSET_X = 59.0f;
constexpr float CELL_OFFSET_Y = 58.996f;
constexpr float CELL_SQUEEZE = 0.474f;
constexpr int32_t FRAMES_PER_SECOND = 20;
constexpr int32_t IMAGE_RECT_SIZE = 32;

// Made on the first call and never freed, so no destructor runs on it at exit. Each kind of circle
// has a buffer of its own, so that working out one kind leaves the result of another alone.
Array<float>& InscribedCircleResult() {
  static Array<float>* const result = new Array<float>(3);
  return *result;
}
Array<float>& CircumscribedCircleResult() {
  static Array<float>* const result = new Array<float>(3);
  return *result;
}
Array<float>& EscribedCircleResult() {
  static Array<float>* const result = new Array<float>(3);
  return *result;
}
Array<int32_t>& ImageRectResult() {
  static Array<int32_t>* const result = new Array<int32_t>(4);
  return *result;
}

// Rectangles are x, y, width, height: (0, 0, 10, 10) with (5, 5, 10, 10) gives (0, 0, 15, 15). The
// numbers come in by value, so `out` may be the array that one of the rectangles was read from.
template <typename T>
void Union(const Array<T>& out, int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
           int32_t y2, int32_t w2, int32_t h2) {
  const int32_t x = std::min(x1, x2);
  const int32_t y = std::min(y1, y2);
  out[0] = static_cast<T>(x);
  out[1] = static_cast<T>(y);
  out[2] = static_cast<T>(std::max(x1 + w1, x2 + w2) - x);
  out[3] = static_cast<T>(std::max(y1 + h1, y2 + h2) - y);
}

// Keeps the low 16 bits, so a value outside -32768 to 32767 wraps: 40000 becomes -25536.
int16_t Short(int32_t v) { return static_cast<int16_t>(v); }

}  // namespace

// Undone by TransormIsometricViewX and Y: (10, 20) goes to (50, 15) and comes back as (10, 20). An
// odd `isoX` can lose its half on the way: (3, 0) goes to (3, -1) and comes back as (2, 0).
int32_t AppData::TransormTopViewX(int32_t isoX, int32_t isoY) const { return isoX + isoY * 2; }

int32_t AppData::TransormTopViewY(int32_t isoX, int32_t isoY) const { return isoY - isoX / 2; }

// The answer is the object's own buffer, so the next call overwrites it; a caller that needs two
// points at once must copy the first.
Array<int32_t> AppData::TransormTopView(int32_t isoX, int32_t isoY) {
  transormTopView_tmp[0] = TransormTopViewX(isoX, isoY);
  transormTopView_tmp[1] = TransormTopViewY(isoX, isoY);
  return transormTopView_tmp;
}

int32_t AppData::TransormIsometricViewX(int32_t topX, int32_t topY) const {
  return topX / 2 - topY;
}

int32_t AppData::TransormIsometricViewY(int32_t topX, int32_t topY) const {
  return (topY + topX / 2) / 2;
}

Array<int32_t> AppData::TransormIsometricView(int32_t topX, int32_t topY) {
  transormIsometricView_tmp[0] = TransormIsometricViewX(topX, topY);
  transormIsometricView_tmp[1] = TransormIsometricViewY(topX, topY);
  return transormIsometricView_tmp;
}

// With `side` the -1/2 line through point 2 meets the +1/2 line through point 1; without it the
// points swap roles.
Array<int32_t> AppData::GetCrossPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool side) {
  if (!side) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // `c` is x / 2 + y, which stays the same all along the -1/2 line; the +1/2 line keeps y - x / 2.
  // From (0, 0) and (0, 10), `c` is 10 and the lines meet at (10, 5); with the points swapped they
  // meet at (-10, 5).
  const int32_t c = (x2 + y2 * 2) / 2;
  crossPointTmp_[0] = c + x1 / 2 - y1;
  crossPointTmp_[1] = (c + y1 - x1 / 2) / 2;
  return crossPointTmp_;
}

// Row 0 is the crossing with `side`, row 1 the one without. Both calls answer in the same buffer,
// so each point is copied out before the next call.
Array<Array<int32_t>> AppData::GetCrossPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t row = 0; row < 2; ++row) {
    const Array<int32_t> point = GetCrossPoint(x1, y1, x2, y2, row == 0);
    crossPoint2Tmp_[row][0] = point[0];
    crossPoint2Tmp_[row][1] = point[1];
  }
  return crossPoint2Tmp_;
}

namespace {

// `dir` counts quarter turns that carry the x axis onto the y axis: (3, 1) becomes (-1, 3), (-3,
// -1) and (1, -3) for 1, 2 and 3. Another `dir` writes nothing, and `out` keeps what it held.
template <typename T>
void Turn(const Array<T>& out, T x, T y, int32_t dir) {
  switch (dir) {
    case 0:
      out[0] = x;
      out[1] = y;
      break;
    case 1:
      out[0] = -y;
      out[1] = x;
      break;
    case 2:
      out[0] = -x;
      out[1] = -y;
      break;
    case 3:
      out[0] = y;
      out[1] = -x;
      break;
    default:
      break;
  }
}

}  // namespace

Array<int32_t> AppData::RotatePoint(int32_t x, int32_t y, int32_t dir) {
  Turn(rotatePoint_tmp, x, y, dir);
  return rotatePoint_tmp;
}

Array<float> AppData::RotatePoint(float x, float y, int32_t dir) {
  Turn(rotatePointF_tmp, x, y, dir);
  return rotatePointF_tmp;
}

// The stretch makes the cell square enough for a quarter turn to swap its axes, and the squeeze
// takes it back. For (10, 5) and `dir` 1, y becomes 10.535, the turn gives (-10.535, 10), the
// offset moves x to 48.465, the squeeze makes y 4.74, and rounding gives (48, 5). The float buffer
// of RotatePoint is overwritten on the way.
Array<int32_t> AppData::RotateCellPoint(float x, float y, int32_t dir) {
  const Array<float> turned = RotatePoint(x, y * CELL_STRETCH, dir);
  float nx = turned[0];
  float ny = turned[1];
  // Only a coordinate below zero is moved, so one that lies on the axis stays at 0 in all four
  // directions.
  if (nx < 0) nx += CELL_OFFSET_X;
  if (ny < 0) ny += CELL_OFFSET_Y;
  ny *= CELL_SQUEEZE;
  rotateCellPoint_tmp[0] = FloatToInt(nx + 0.5f);
  rotateCellPoint_tmp[1] = FloatToInt(ny + 0.5f);
  return rotateCellPoint_tmp;
}

// A winding count: each edge that crosses the horizontal line through the point on its right
// counts -1 going down and +1 going up.
bool AppData::CheckPointInPolygon(int32_t x, int32_t y, const Array<Array<int32_t>>& aPoint) const {
  const int32_t n = aPoint.IsNull() ? 0 : aPoint.Length();
  if (n < 1) return false;
  int32_t px = aPoint[0][0];
  int32_t py = aPoint[0][1];
  // A corner level with the point counts as above it, so a line that passes through a corner
  // shared by two edges is not counted twice.
  bool above = py >= y;
  bool right = px >= x;
  int32_t sum = 0;
  // The index wraps at `n` to close the outline, so the caller need not repeat the first corner at
  // the end.
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t qx = aPoint[i % n][0];
    const int32_t qy = aPoint[i % n][1];
    const bool qAbove = qy >= y;
    const bool qRight = qx >= x;
    if (qAbove != above) {
      // Where both ends lie on one side of the point, that side decides. Otherwise the edge's x at
      // the height of the point is worked out; `qy - py` cannot be 0 here, since the ends lie on
      // different sides of the line.
      const bool counts = qRight == right ? right : px + IntDiv((qx - px) * (y - py), qy - py) >= x;
      if (counts) sum += above ? -1 : 1;
    }
    above = qAbove;
    right = qRight;
    px = qx;
    py = qy;
  }
  return sum != 0;
}

// A null rectangle adds nothing: the other one comes back as it is, not in the shared buffer, and
// two nulls give null. `rc1` may be the last result, so a union can be built up over a loop.
Array<int32_t> AppData::CompositeRect(const Array<int32_t>& rc1, const Array<int32_t>& rc2) {
  if (rc1.IsNull()) return rc2;
  if (rc2.IsNull()) return rc1;
  return CompositeRect(rc1[0], rc1[1], rc1[2], rc1[3], rc2[0], rc2[1], rc2[2], rc2[3]);
}

Array<int32_t> AppData::CompositeRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                                      int32_t y2, int32_t w2, int32_t h2) {
  Union(compositeRect_, x1, y1, w1, h1, x2, y2, w2, h2);
  return compositeRect_;
}

Array<int16_t> AppData::CompositeRect(const Array<int16_t>& rc1, const Array<int16_t>& rc2) {
  if (rc1.IsNull()) return rc2;
  if (rc2.IsNull()) return rc1;
  return CompositeRectShort(rc1[0], rc1[1], rc1[2], rc1[3], rc2[0], rc2[1], rc2[2], rc2[3]);
}

// The inputs are narrowed before the union, but the far edges are added up in 32 bits. It has a
// name of its own because its parameters are those of the 32-bit CompositeRect.
Array<int16_t> AppData::CompositeRectShort(int32_t x1, int32_t y1, int32_t w1, int32_t h1,
                                           int32_t x2, int32_t y2, int32_t w2, int32_t h2) {
  Union(compositeRectShort_, Short(x1), Short(y1), Short(w1), Short(h1), Short(x2), Short(y2),
        Short(w2), Short(h2));
  return compositeRectShort_;
}

Array<int32_t> AppData::GetEvenlyDivisionArea(int32_t left, int32_t right, int32_t padding,
                                              int32_t index, int32_t max) {
  if (max == 1) {
    getEvenlyDivisionArea_tmp_[0] = left;
    getEvenlyDivisionArea_tmp_[1] = right;
    return getEvenlyDivisionArea_tmp_;
  }
  // The gaps between the parts are taken off before the division: 0 to 100 in 3 parts with padding
  // 5 gives a width of 30, and index 1 covers 35 to 65. What the division leaves over stays unused
  // at the right end.
  const int32_t w = IntDiv(right + (1 - max) * padding - left, max);
  const int32_t start = left + index * (padding + w);
  getEvenlyDivisionArea_tmp_[0] = start;
  getEvenlyDivisionArea_tmp_[1] = start + w;
  return getEvenlyDivisionArea_tmp_;
}

Array<int32_t> AppData::GetImageRect(Ptr<selka::tessel::ui::Image>) {
  Array<int32_t>& rect = ImageRectResult();
  rect[0] = 0;
  rect[1] = 0;
  rect[2] = IMAGE_RECT_SIZE;
  rect[3] = IMAGE_RECT_SIZE;
  return Array<int32_t>::Of({0, 0, IMAGE_RECT_SIZE, IMAGE_RECT_SIZE});
}

Array<float> AppData::GetInscribedCircle(float ax, float ay, float bx, float by, float cx,
                                         float cy) {
  return SelkaMath::GetInscribedCircle(ax, ay, bx, by, cx, cy, InscribedCircleResult());
}

Array<float> AppData::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                             float cy) {
  return SelkaMath::GetCircumscribedCircle(ax, ay, bx, by, cx, cy, CircumscribedCircleResult());
}

Array<float> AppData::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        int32_t side) {
  return SelkaMath::GetEscribedCircle(ax, ay, bx, by, cx, cy, side, EscribedCircleResult());
}

// Rounds halves away from zero, so that both signs behave alike: 2.5 gives 3 and -2.5 gives -3.
int32_t AppData::RoundFloat(float value) {
  const int32_t magnitude = FloatToInt(std::fabs(value) + 0.5f);
  return value < 0 ? -magnitude : magnitude;
}

int32_t AppData::RotaryMotion(float angle, float scale) const {
  const float v = FastMath::Sin(angle) * scale;
  return v == 0 ? 0 : RoundFloat(v);
}

// A frame lasts 50 ms, so 3 frames give 150. The product is 32-bit, which holds up to 2147483
// frames.
int32_t AppData::FrameToMilliSecond(int32_t frame) const {
  return frame * 1000 / FRAMES_PER_SECOND;
}

// `day` is weighed in whole weeks, like `week` in DateToDays. The factors are widened before they
// are multiplied, so that a late year does not overflow 32 bits. Nothing is checked or subtracted,
// so counts from zero give the time since the start.
int64_t AppData::DateToTime(int32_t year, int32_t month, int32_t day, int32_t time) const {
  return int64_t{day} * SECONDS_PER_WEEK + int64_t{month} * SECONDS_PER_MONTH +
         int64_t{year} * SECONDS_PER_YEAR + time;
}

int32_t AppData::DateToDays(int32_t year, int32_t month, int32_t week) const {
  return year * DAYS_PER_YEAR + month * DAYS_PER_MONTH + week * DAYS_PER_WEEK;
}

}  // namespace marrowtide::main
