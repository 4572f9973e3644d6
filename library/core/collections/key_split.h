#pragma once

// One step of the quick sort that orders a list by keys read beforehand: the steps of
// `ArrayUtil::QuickSort`, on numbers in place of a comparison. It is not stable, and callers
// rely on the very order it leaves equal keys in (where an atlas puts its images, which walker a
// sorted list names first), so every keyed sort takes its splits from here.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace selka::tessel::util {

// Splits `keys[l..r]` around the larger of its first two different keys: the lower keys before
// the returned index, the others from it on. The keys are exchanged in place, and
// `exchange(x, y)` is told of each exchange so that what the keys stand for follows them.
// −1 when the range holds no two different keys, and so needs no split.
template <typename Keys, typename Exchange>
int32_t SplitByKeys(Keys& keys, int32_t l, int32_t r, Exchange&& exchange) {
  if (l >= r) return -1;
  int32_t k = l + 1;
  while (k <= r && keys[k] == keys[l]) ++k;
  if (k > r) return -1;
  // The larger of two different keys leaves both parts non-empty, so the sort ends.
  const auto pivot = std::max(keys[l], keys[k]);
  int32_t lo = l;
  int32_t hi = r;
  while (true) {
    while (lo <= r && keys[lo] < pivot) ++lo;
    while (hi >= l && keys[hi] >= pivot) --hi;
    if (lo > hi) break;
    std::swap(keys[lo], keys[hi]);
    exchange(lo, hi);
    ++lo;
    --hi;
    if (lo > hi) break;
  }
  return lo;
}

}  // namespace selka::tessel::util
