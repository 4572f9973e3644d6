#pragma once

// The game's helper library. This part holds its exchange sort by a numeric key, with which the
// boot loader puts the largest images first before packing them into atlases.

#include <cmath>
#include <cstdint>
#include <functional>

#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::ext::util {

class Lib {
 public:
  template <typename T>
  using SortJudge = std::function<double(typename java::util::Vector<T>::Read obj)>;

  // Sorts `list` in place by the key that `judge` gives each element, descending when `upsort`
  // is true and ascending otherwise, and returns it. Not stable; a NaN key never moves.
  template <typename T>
  static Ptr<java::util::Vector<T>> Sort(bool upsort, Ptr<java::util::Vector<T>> list,
                                         const SortJudge<T>& judge) {
    const int32_t count = list->Size();
    for (int32_t i = 0; i < count - 1; ++i) {
      for (int32_t j = count - 1; j > i; --j) {
        const double a = judge(list->ElementAt(i));
        const double b = judge(list->ElementAt(j));
        if (upsort ? a < b : a > b) {
          auto held = list->ElementAt(i);
          list->SetElementAt(list->ElementAt(j), i);
          list->SetElementAt(held, j);
        }
      }
    }
    return list;
  }
};

}  // namespace marrowtide::ext::util
