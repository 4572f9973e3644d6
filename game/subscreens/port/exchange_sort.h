#pragma once

// The order in which the port screens list prizes, treasures, lands and goods: an exchange sort
// that compares each place with every later one, from the last back, and swaps whenever the later
// key is strictly smaller. Equal keys are never swapped with each other, but a swap with a third
// element can reorder them, and the lists show exactly that order; so this sort, and not a stable
// one, fixes what the player sees.

#include <cstdint>
#include <utility>
#include <vector>

#include "library/core/java/util/vector.h"
#include "library/core/object.h"

namespace marrowtide::form {

// Sorts `list` in place by ascending `key(element)`.
template <typename T, typename Key>
void ExchangeSort(Ptr<java::util::Vector<T>> list, Key key) {
  const int32_t size = list->Size();
  for (int32_t i = 0; i < size - 1; ++i) {
    for (int32_t j = size - 1; j > i; --j) {
      if (key(list->ElementAt(j)) < key(list->ElementAt(i))) {
        Ref<T> low = list->ElementAt(j);
        list->SetElementAt(list->ElementAt(i), j);
        list->SetElementAt(low, i);
      }
    }
  }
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
