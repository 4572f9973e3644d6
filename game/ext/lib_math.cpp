// The helper library's codes, chance, ratios, curves, directions and the depth sort.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/ext/lib.h"
#include "library/core/collections/key_split.h"
#include "library/core/java/util/j_random.h"
#include "library/util/graph.h"

namespace marrowtide::ext::util {

namespace {

// Fixed point of the curves: 4096 stands for 1.
constexpr int64_t FIXED_ONE = 4096;
constexpr int32_t PERCENT = 100;

// The sort's range stack: it only grows, and its records are reused by later sorts.
struct QuickSortStack {
  // Each record is a pair of first and last index. Records at or past quickSortBufferSize_ are
  // leftovers, which a later push overwrites.
  std::vector<Array<int32_t>> quickSortBuffer_;
  // The number of ranges still waiting, and so also the index of the slot that the next push
  // fills.
  int32_t quickSortBufferSize_ = 0;
};

// One stack serves every sort, so a sort must end before another begins. It is never deleted, so
// it stays usable until the process ends.
QuickSortStack& SortStack() {
  static auto* stack = new QuickSortStack();
  return *stack;
}

}  // namespace

// num1 stands on the left of each test, so COMPARA_OVER asks whether num2 reaches num1: Comp(5,
// COMPARA_OVER, 7) is true. An unknown sign gives false.
bool Lib::Comp(int64_t num1, int32_t sign, int64_t num2) {
  switch (sign) {
    case COMPARA_OVER_UP:
      return num1 < num2;
    case COMPARA_OVER:
      return num1 <= num2;
    case COMPARA_UNDER:
      return num1 >= num2;
    case COMPARA_LESS:
      return num1 > num2;
    case COMPARA_EQUAL:
      return num1 == num2;
    case COMPARA_NOT_EQUAL:
      return num1 != num2;
    default:
      return false;
  }
}

// A random code ignores base, and an unknown code returns base unchanged. A zero operand never
// reaches the division: COL_DIV then gives 0 and COL_MOD gives base.
int32_t Lib::Col(int32_t code, int32_t base, int32_t operand) {
  switch (code) {
    case COL_RND:
      return Random(operand);
    case COL_ADD:
      return base + operand;
    case COL_SUB:
      return base - operand;
    case COL_MUL:
      return base * operand;
    case COL_DIV:
      return operand == 0 ? 0 : IntDiv(base, operand);
    case COL_MOD:
      return operand == 0 ? base : IntRem(base, operand);
    default:
      return base;
  }
}

// The result runs from 0 to one below the magnitude of range, since a remainder of -2 is turned
// into 2. A zero range returns before drawing and leaves the generator where it was.
int32_t Lib::Random(int32_t range) {
  if (range == 0) return 0;
  const int32_t r = IntRem(random().NextInt(), range);
  return r < 0 ? -r : r;
}

// Unlike Random, this keeps the sign of the remainder, and a zero range hands back the raw draw.
int32_t Lib::GetRand(int32_t range) {
  const int32_t drawn = random().NextInt();
  return range == 0 ? drawn : IntRem(drawn, range);
}

// The ends may come in either order and both can be drawn: for 5 and 2 it returns 2 + Random(4),
// which is 2 to 5. Equal ends use up no draw.
int32_t Lib::GetRand(int32_t range1, int32_t range2) {
  const int32_t lo = std::min(range1, range2);
  const int32_t hi = std::max(range1, range2);
  if (lo == hi) return lo;
  return lo + Random(hi - lo + 1);
}

Array<int32_t> Lib::GetRandTable(int32_t min, int32_t max) {
  if (min == max) return Array<int32_t>::Of({min});
  const int32_t n = std::abs(max - min);
  Array<int32_t> table(n);
  // The shuffle below only swaps entries, so the table goes on holding each number from 0 to n - 1
  // exactly once.
  for (int32_t i = 0; i < n; ++i) table[i] = i;
  // Every position draws once; the slight bias of this shuffle is the game's own.
  for (int32_t i = 0; i < n; ++i) ArrayChange(table, i, Random(n));
  return table;
}

int32_t Lib::GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio) {
  const int32_t p = GetRand(minRatio, maxRatio);
  const int32_t scaled = value * p;
  // A value other than zero never shrinks to nothing: 3 at 20 percent gives 60, which would divide
  // down to 0, so 1 is returned. A negative value gives -1 in the same way.
  if (value != 0 && std::abs(scaled) < PERCENT) return value > 0 ? 1 : -1;
  return scaled / PERCENT;
}

int32_t Lib::GetRatio(int64_t now, int64_t max) { return GetRatio(now, max, int64_t{PERCENT}); }

int32_t Lib::GetRatio(double now, double max) {
  return GetRatio(FloatToLong(now), FloatToLong(max), int64_t{PERCENT});
}

// Multiplying before dividing keeps the precision: 3 of 8 on a range of 100 is 300 / 8 = 37. The
// product now * range must fit 64 bits. The result stays within 0 and range, even when now exceeds
// max.
int32_t Lib::GetRatio(int64_t now, int64_t max, int64_t range) {
  if (range < 1 || now < 1 || max < 1) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(now * range / max, 0, range));
}

int32_t Lib::GetRatio(double now, double max, int64_t range) {
  return GetRatio(FloatToLong(now), FloatToLong(max), range);
}

// Rounds up, so 21 entries at 10 a page need 3 pages. An empty list still has one page.
int32_t Lib::GetPageMax(int32_t size, int32_t onePageMax) {
  if (size < 1 || onePageMax < 1) return 1;
  return size / onePageMax + (size % onePageMax != 0 ? 1 : 0);
}

// The sign is not counted: -1234 gives 4, and 0 gives 1. Callers that draw a sign add its room
// themselves.
int32_t Lib::GetNumWidth(int64_t num) {
  // Counted on the negative side, where the lowest value still has a magnitude.
  int64_t rest = num > 0 ? -num : num;
  int32_t digits = 1;
  while (rest <= -10) {
    rest /= 10;
    ++digits;
  }
  return digits;
}

// loop is the exponent and comes first: Pow(3, 2) is 8. A loop below 1 still returns value itself.
int32_t Lib::Pow(int32_t loop, int32_t value) {
  int32_t result = value;
  for (int32_t i = 1; i < loop; ++i) result *= value;
  return result;
}

// A quadratic curve from x1 to x3, pulled towards x2. With 0, 100, 0 and t = 2048 the result is
// 50. A t outside 0 to 4096 gives an end point, and the 64-bit sums leave room for the squared
// fixed point.
int32_t Lib::Bezier(int32_t x1, int32_t x2, int32_t x3, int32_t t) {
  const int64_t u = std::clamp<int64_t>(t, 0, FIXED_ONE);
  const int64_t v = FIXED_ONE - u;
  const int64_t sum = u * u * x3 + v * (int64_t{x1} * v + 2 * int64_t{x2} * u);
  return static_cast<int32_t>(sum / (FIXED_ONE * FIXED_ONE));
}

// Goes from start to end and back again. The second leg takes the frame left over by an odd
// length: with length 7, frames 0 to 3 go out and frames 4 to 7 are frames 1 to 4 of the way back.
int32_t Lib::Easing2(int32_t start, int32_t end, int32_t length, int32_t frame, int32_t edging) {
  using selka::tessel::graph::Graph;
  const int32_t half = length / 2;
  if (frame <= half) return Graph::Easing(start, end, half, frame, edging);
  return Graph::Easing(end, start, length - half, frame - half, -edging);
}

// The angle is in degrees, and the table is read only at 0 to 90, in ten-thousandths. 210 lies in
// the negative half and folds to 30; -30 first becomes 330, then folds through 150 to 30, negative
// as well.
float Lib::Sin(int32_t angle) {
  if (angle < 0) angle = 360 - IntRem(-angle, 360);
  const bool negative = (angle / 180) % 2 == 1;
  int32_t i = angle % 180;
  if (i > 90) i = 180 - i;
  const float value = static_cast<float>(sin_angle()[i]) / 10000.0f;
  return negative ? -value : value;
}

// This is the squared distance, with no root taken: a step of 3 and 4 gives 25. Compare it with
// squared limits.
int64_t Lib::Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const int64_t dx = x1 - x2;
  const int64_t dy = y1 - y2;
  return dx * dx + dy * dy;
}

float Lib::Length(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return dx * dx + dy * dy;
}

Array<int32_t> Lib::GetCopyIntArray(const Array<int32_t>& ary) {
  Array<int32_t> copy(ary.Length());
  for (int32_t i = 0; i < ary.Length(); ++i) copy[i] = ary[i];
  return copy;
}

// The array is const only as a handle, so the swap changes the caller's elements. Equal indexes
// leave it as it was, which the shuffle relies on.
void Lib::ArrayChange(const Array<int32_t>& list, int32_t index1, int32_t index2) {
  const int32_t held = list[index1];
  list[index1] = list[index2];
  list[index2] = held;
}

// Only an exact match with a stored step counts, so a longer difference along the same direction
// gives -1.
int8_t Lib::GetDir(int32_t x, int32_t y) {
  const Array<Array<int32_t>>& steps = DIR_LIST();
  for (int32_t dir = 0; dir < steps.Length(); ++dir) {
    if (steps[dir][0] == x && steps[dir][1] == y) return static_cast<int8_t>(dir);
  }
  return -1;
}

void Lib::PushQuickSortBuffer(int32_t first, int32_t last) {
  QuickSortStack& stack = SortStack();
  while (static_cast<int32_t>(stack.quickSortBuffer_.size()) < stack.quickSortBufferSize_ + 1) {
    stack.quickSortBuffer_.push_back(Array<int32_t>(2));
  }
  const Array<int32_t>& record = stack.quickSortBuffer_[stack.quickSortBufferSize_];
  record[0] = first;
  record[1] = last;
  ++stack.quickSortBufferSize_;
}

Array<int32_t> Lib::PopQuickSortBuffer() {
  QuickSortStack& stack = SortStack();
  if (stack.quickSortBufferSize_ == 0) return nullptr;
  --stack.quickSortBufferSize_;
  return stack.quickSortBuffer_[stack.quickSortBufferSize_];
}

void Lib::QuickSort(const Array<int64_t>& buf, int32_t size, const Array<Array<int32_t>>& obj) {
  // Drops ranges that a sort ended by an exception may have left behind.
  SortStack().quickSortBufferSize_ = 0;
  PushQuickSortBuffer(0, size - 1);
  for (Array<int32_t> range = PopQuickSortBuffer(); !range.IsNull(); range = PopQuickSortBuffer()) {
    // The popped record is the slot that the next push writes: its bounds are read first.
    const int32_t l = range[0];
    const int32_t r = range[1];
    const int32_t split = selka::tessel::util::SplitByKeys(
        buf, l, r, [&obj](int32_t x, int32_t y) { std::swap(obj[x], obj[y]); });
    if (split < 0) continue;
    // The right part is pushed first, so the left one is popped next. The two parts meet at split
    // without overlapping.
    PushQuickSortBuffer(split, r);
    PushQuickSortBuffer(l, split - 1);
  }
}

}  // namespace marrowtide::ext::util
