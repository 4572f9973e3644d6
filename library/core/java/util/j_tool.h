#pragma once

// Nested arrays of any depth built from a list of counts: nearly every two-dimensional table of
// the system (resource tables, save data, holder arrays, byte lists) is made this way.

#include <cstdint>
#include <type_traits>

#include "library/core/core.h"

namespace java::util {

class JTool {
 public:
  JTool() = delete;

  // `T` is an array type, possibly nested (Array<Array<int32_t>>). Null for an empty `counts`;
  // otherwise every level that `counts` reaches is filled, counts[0] arrays of counts[1]…, and
  // deeper levels stay null. Counts beyond the depth of `T` are ignored.
  template <typename T>
  static T MakeArray(const Array<int32_t>& counts) {
    if (counts.Length() == 0) return T();
    return MakeArrayRecursive<T>(counts, 0);
  }

 private:
  template <typename T>
  struct ElementOf {
    using Type = void;
  };
  template <typename E>
  struct ElementOf<Array<E>> {
    using Type = E;
  };

  template <typename T>
  static T MakeArrayRecursive(const Array<int32_t>& counts, int32_t index) {
    T level(counts[index]);
    if (index + 1 >= counts.Length()) return level;
    using Element = typename ElementOf<T>::Type;
    if constexpr (!std::is_same_v<typename ElementOf<Element>::Type, void>) {
      for (Element& slot : level) slot = MakeArrayRecursive<Element>(counts, index + 1);
    }
    return level;
  }
};

}  // namespace java::util
