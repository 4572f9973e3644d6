// Clamps, extremes, numbers as text, the draws of the game object's own generator and the weighted
// choice.

#include <algorithm>

#include "game/state/app_data.h"
#include "library/core/java/lang/j_math.h"
#include "library/core/java/util/j_random.h"
#include "library/core/numbers.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

using java::lang::JMath;
using selka::tessel::util::StringUtil;

// The lower bound is applied last and wins when the bounds are crossed: 5 between 10 and 3 gives
// 10.
float AppData::Clamp(float val, float min, float max) { return std::max(std::min(val, max), min); }

int64_t AppData::Clamp(int64_t val, int64_t min, int64_t max) {
  return std::max(std::min(val, max), min);
}

int32_t AppData::ClampMin(int32_t val, int32_t min) { return val < min ? min : val; }
int64_t AppData::ClampMin(int64_t val, int64_t min) { return val < min ? min : val; }
float AppData::ClampMin(float val, float min) { return val < min ? min : val; }
int32_t AppData::ClampMax(int32_t val, int32_t max) { return val > max ? max : val; }
int64_t AppData::ClampMax(int64_t val, int64_t max) { return val > max ? max : val; }
float AppData::ClampMax(float val, float max) { return val > max ? max : val; }
int32_t AppData::Max(int32_t v1, int32_t v2) { return std::max(v1, v2); }
int32_t AppData::Min(int32_t v1, int32_t v2) { return std::min(v1, v2); }

String AppData::Format(int64_t v, int32_t len, char16_t pad) {
  return StringUtil::FormatString(v, len, pad);
}

// The same seed repeats the same run of draws, for Random and RandomChoice alike, as they share
// this generator.
void AppData::Randomize(int64_t seed) { random().SetSeed(seed); }

// A bound below 1 is a caller's fault: it is logged and still answered.
int32_t AppData::Random(int32_t n) {
  // Drawn before the bound is looked at, so a call with a bad bound also moves the generator on by
  // one step.
  const int32_t r = random().NextInt();
  if (n < 1) GetInstance()->AddErrorLog(String(u"random(") + String::FromInt(n) + u")");
  if (n == 0) return JMath::Abs(r);
  // The remainder takes the sign of the draw, so its size is used: -17 with a bound of 5 leaves -2
  // and gives 2. The answer lies in 0 to n - 1 for a positive bound.
  return JMath::Abs(IntRem(r, n));
}

int32_t AppData::RandomChoice(const Array<int32_t>& ratio) {
  if (ratio.IsNull() || ratio.Length() == 0) return -1;
  return RandomChoice(ratio, Sum(ratio));
}

// A total above the real sum leaves the excess unchosen: -1.
int32_t AppData::RandomChoice(const Array<int32_t>& ratio, int32_t ratioTotal) {
  // A total of 0 gives -1 without using up a draw.
  if (ratio.IsNull() || ratio.Length() == 0 || ratioTotal == 0) return -1;
  const int32_t r = Random(ratioTotal);
  int32_t running = 0;
  for (int32_t i = 0; i < ratio.Length(); ++i) {
    // Each entry owns as many draws as its weight: with 1, 3 and 6, a draw of 0 picks index 0, 1
    // to 3 pick index 1, and 4 to 9 pick index 2. An entry of weight 0 is never picked.
    running += ratio[i];
    if (running > r) return i;
  }
  return -1;
}

int64_t AppData::Sum(const Array<int64_t>& list) {
  int64_t sum = 0;
  if (!list.IsNull()) {
    for (int32_t i = 0; i < list.Length(); ++i) sum += list[i];
  }
  return sum;
}

// Adds up in 32 bits, so the total has to fit; a null list counts as 0.
int32_t AppData::Sum(const Array<int32_t>& list) {
  int32_t sum = 0;
  if (!list.IsNull()) {
    for (int32_t i = 0; i < list.Length(); ++i) sum += list[i];
  }
  return sum;
}

int32_t AppData::Avg(const Array<int32_t>& list) {
  if (list.IsNull() || list.Length() == 0) return 0;
  // The fraction is dropped: 1 and 2 average to 1.
  return IntDiv(Sum(list), list.Length());
}

int64_t AppData::IntsToLong(int32_t hi, int32_t lo) { return int64_t{hi | lo}; }

}  // namespace marrowtide::main
