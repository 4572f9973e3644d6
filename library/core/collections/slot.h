#pragma once

// How the library's array-backed lists hold an element of type T: a counted object as a Ref and
// lent out as a Ptr; a String, an array or another value as itself. Lists of objects and lists of
// texts thus share one implementation.

#include <cstdint>
#include <type_traits>

#include "library/core/core.h"

namespace selka::tessel::util::slot_detail {

template <typename T, typename = void>
struct Slot {
  using Stored = T;
  using Read = T;
  using Param = const T&;

  static Read Get(const Stored& s) { return s; }
  static Stored Null() { return T(); }
  static bool IsNull(const Stored& s) {
    if constexpr (requires { s.IsNull(); }) {
      return s.IsNull();
    } else {
      return false;
    }
  }
  // The same reference: one String or array shared by both handles.
  static bool Identical(const Stored& s, Param x) {
    if constexpr (std::is_same_v<T, String>) {
      return s.Data() == x.Data() && (s.IsNull() || s.Length() == x.Length());
    } else {
      return s == x;
    }
  }
  // The searched value's own equality: texts by content, arrays by identity.
  static bool Equal(const Stored& s, Param x) { return s == x; }
};

template <typename T>
struct Slot<T, std::enable_if_t<std::is_polymorphic_v<T>>> {
  using Stored = Ref<T>;
  using Read = Ptr<T>;
  using Param = Ptr<T>;

  static Read Get(const Stored& s) { return s; }
  static Stored Null() { return nullptr; }
  static bool IsNull(const Stored& s) { return s.Get() == nullptr; }
  static bool Identical(const Stored& s, Param x) { return s.GetObject() == x.GetObject(); }
  // Identical, or `x`'s own equality test answers true for the element.
  static bool Equal(const Stored& s, Param x) {
    if (s.GetObject() == x.GetObject()) return true;
    return x.Get() != nullptr && x->Equals(Ptr<Object>(s.GetObject()));
  }
};

}  // namespace selka::tessel::util::slot_detail
