#pragma once

// The exchange sort by which the screens order their lists (prizes, treasures, lands, goods,
// items, courses and the crew): for each position from the first, every later position from the
// last back is compared with it, and the two swap when the later one belongs before it. Equal
// entries are never swapped with each other, but a swap with a third element can reorder them,
// and the lists show exactly that order; so this sort, and not a stable one, fixes what the
// player sees.

#include <cstdint>
#include <utility>
#include <vector>

#include "library/core/java/util/vector.h"
#include "library/core/object.h"

namespace marrowtide::form {

// Sorts `list` in place: an earlier and a later entry swap when `outOfOrder(earlier, later)`.
template <typename T, typename OutOfOrder>
void ExchangeSortBy(Ptr<java::util::Vector<T>> list, OutOfOrder outOfOrder) {
  const int32_t size = list->Size();
  for (int32_t i = 0; i < size - 1; ++i) {
    for (int32_t j = size - 1; j > i; --j) {
      Ref<T> earlier = list->ElementAt(i);
      Ref<T> later = list->ElementAt(j);
      if (!outOfOrder(Ptr<T>(earlier), Ptr<T>(later))) continue;
      list->SetElementAt(later, i);
      list->SetElementAt(earlier, j);
    }
  }
}

// Sorts `list` in place by ascending `key(element)`.
template <typename T, typename Key>
void ExchangeSort(Ptr<java::util::Vector<T>> list, Key key) {
  ExchangeSortBy(list, [&key](Ptr<T> earlier, Ptr<T> later) { return key(later) < key(earlier); });
}

// The same order over a screen's own records.
template <typename T, typename Key>
void ExchangeSort(std::vector<T>& list, Key key) {
  const size_t size = list.size();
  for (size_t i = 0; i + 1 < size; ++i) {
    for (size_t j = size - 1; j > i; --j) {
      if (key(list[j]) < key(list[i])) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace marrowtide::form
