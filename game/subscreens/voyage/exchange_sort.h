#pragma once

// The exchange sort by which the voyage orders its lists: each position in turn takes the
// smallest key of the rest, found by walking from the end, and equal keys are never exchanged
// with each other directly. It is not stable, and the order it leaves among equal keys is the
// order the player sees.

#include <cstdint>
#include <utility>

namespace marrowtide::form {

// Sorts the elements 0 … size − 1 of `list`, reached by `at(list, i)` and swapped by
// `swap(list, i, j)`, by the ascending `key(element)`.
template <typename List, typename At, typename Swap, typename Key>
void ExchangeSort(List& list, int32_t size, At at, Swap swap, Key key) {
  for (int32_t p = 0; p < size - 1; ++p) {
    for (int32_t q = size - 1; q > p; --q) {
      if (key(at(list, q)) < key(at(list, p))) swap(list, p, q);
    }
  }
}

}  // namespace marrowtide::form
