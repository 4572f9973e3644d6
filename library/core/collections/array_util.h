#pragma once

// The same in-place sorts, linear searches and small array operations for every part of the
// system, over arrays, vectors and fast vectors alike.
//
// Two sorts stand side by side: a stable adjacent-exchange sort for short lists (the
// configuration's file list, debug tables, the points of an arc, a balloon's rectangles) and an
// iterative quicksort for the atlases' height points. Either takes an optional exchange method,
// which then does every exchange itself, so a caller can keep other data in step. Without a
// comparison, texts sort with nulls first and numbers by value; any other element type needs
// one, and asking without one raises Exception("比較メソッドを指定してください。").

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/core/collections/fast_vector.h"
#include "library/core/core.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/j_tool.h"
#include "library/core/java/util/vector.h"
#include "library/core/types/rect.h"

namespace selka::tessel::util {

namespace array_util_detail {

// The lists that the operations take: arrays, java::util vectors and fast vectors, by handle or
// by reference, and standard vectors.
template <typename T>
bool Absent(const Array<T>& a) {
  return a.IsNull();
}
template <typename T>
int32_t Count(const Array<T>& a) {
  return a.Length();
}
template <typename T>
T Get(const Array<T>& a, int32_t i) {
  return a[i];
}
template <typename T, typename V>
void Set(const Array<T>& a, int32_t i, V&& v) {
  a[i] = std::forward<V>(v);
}

template <typename T>
bool Absent(const std::vector<T>&) {
  return false;
}
template <typename T>
int32_t Count(const std::vector<T>& a) {
  return static_cast<int32_t>(a.size());
}
template <typename T>
T Get(const std::vector<T>& a, int32_t i) {
  return a.at(static_cast<size_t>(i));
}
template <typename T, typename V>
void Set(std::vector<T>& a, int32_t i, V&& v) {
  a.at(static_cast<size_t>(i)) = std::forward<V>(v);
}

// A handle (Ptr or Ref) on a vector or fast vector.
template <typename H>
concept ListHandle = requires(const H& h) {
  h.Get();
  h->Size();
  h->ElementAt(0);
};
template <ListHandle H>
bool Absent(const H& h) {
  return h.Get() == nullptr;
}
template <ListHandle H>
int32_t Count(const H& h) {
  return h->Size();
}
template <ListHandle H>
auto Get(const H& h, int32_t i) {
  return h->ElementAt(i);
}
template <ListHandle H, typename V>
void Set(const H& h, int32_t i, V&& v) {
  h->SetElementAt(std::forward<V>(v), i);
}

template <typename L>
using ElementOf = std::decay_t<decltype(Get(std::declval<L&>(), 0))>;

[[noreturn]] void ThrowNoComparison();

// A method (element, key) → bool, as opposed to a three-way comparison.
template <typename M, typename E, typename K>
concept MatchTest = std::is_invocable_v<M, const E&, const K&> &&
                    std::is_same_v < std::invoke_result_t<M, const E&, const K&>,
bool > ;

int64_t Sign(int64_t v);

// Texts with nulls first; numbers by value; boxed texts and ints by their values.
template <typename E, typename L>
std::function<int64_t(const E&, const E&)> DefaultCompare(L& ary) {
  if constexpr (std::is_same_v<E, String>) {
    return [](const String& x, const String& y) -> int64_t {
      if (x.IsNull()) return y.IsNull() ? 0 : -1;
      if (y.IsNull()) return 1;
      return Sign(x.CompareTo(y));
    };
  } else if constexpr (std::is_arithmetic_v<E>) {
    return [](const E& x, const E& y) -> int64_t { return x < y ? -1 : (y < x ? 1 : 0); };
  } else if constexpr (requires(const E& e) { e.GetObject(); }) {
    // Only boxed texts and ints have a natural order among the objects.
    if (Count(ary) > 0) {
      Object* first = Get(ary, 0).GetObject();
      if (dynamic_cast<java::util::ValueBox<String>*>(first) != nullptr) {
        return [](const E& x, const E& y) -> int64_t {
          const auto& a = dynamic_cast<java::util::ValueBox<String>&>(*x.GetObject());
          if (y.GetObject() == nullptr) return 1;
          const auto& b = dynamic_cast<java::util::ValueBox<String>&>(*y.GetObject());
          return Sign(a.Value().CompareTo(b.Value()));
        };
      }
      if (dynamic_cast<java::lang::JInteger*>(first) != nullptr) {
        return [](const E& x, const E& y) -> int64_t {
          const auto& a = dynamic_cast<java::lang::JInteger&>(*x.GetObject());
          if (y.GetObject() == nullptr) return 1;
          const auto& b = dynamic_cast<java::lang::JInteger&>(*y.GetObject());
          return a.IntValue() < b.IntValue() ? -1 : (b.IntValue() < a.IntValue() ? 1 : 0);
        };
      }
    }
    ThrowNoComparison();
  } else {
    ThrowNoComparison();
  }
}

// The range a ranged operation covers: −1 for the length means to the end.
inline int32_t RangeLength(int32_t count, int32_t index, int32_t length) {
  return length == -1 ? count - index : length;
}

}  // namespace array_util_detail

class ArrayUtil {
 public:
  ArrayUtil() = delete;

  template <typename T>
  using CompareMethod = std::function<int64_t(const T& x, const T& y)>;
  template <typename TVal, typename TKey>
  using EqualsMethod = std::function<bool(const TVal& x, const TKey& y)>;
  using ChangeMethod = std::function<void(int32_t x, int32_t y)>;
  using CheckTrimMethod = std::function<bool(int32_t xi, int32_t yi)>;

  template <typename L>
  using Compare = CompareMethod<array_util_detail::ElementOf<L>>;

  // Stable: equal elements are never exchanged.
  template <typename L>
  static void Sort(L&& ary, std::type_identity_t<Compare<L>> compare,
                   const ChangeMethod& change = nullptr) {
    if (array_util_detail::Absent(ary)) return;
    Sort(ary, 0, array_util_detail::Count(ary), std::move(compare), change);
  }
  template <typename L>
  static void Sort(L&& ary, int32_t index, int32_t length, std::type_identity_t<Compare<L>> compare,
                   const ChangeMethod& change = nullptr) {
    using namespace array_util_detail;
    if (Absent(ary)) return;
    length = RangeLength(Count(ary), index, length);
    if (length < 1) return;
    if (!compare) compare = GetCompareMethod(ary);
    const int32_t last = index + length - 1;
    for (int32_t i = index; i < last; ++i) {
      for (int32_t j = last; j > i; --j) {
        if (compare(Get(ary, j - 1), Get(ary, j)) > 0) Exchange(ary, j - 1, j, change);
      }
    }
  }

  // Not stable; keeps its pending ranges in one stack per thread, so a comparison or exchange
  // method must not itself call QuickSort.
  template <typename L>
  static void QuickSort(L&& ary, std::type_identity_t<Compare<L>> compare,
                        const ChangeMethod& change = nullptr) {
    if (array_util_detail::Absent(ary)) return;
    QuickSort(ary, 0, array_util_detail::Count(ary), std::move(compare), change);
  }
  template <typename L>
  static void QuickSort(L&& ary, int32_t index, int32_t length,
                        std::type_identity_t<Compare<L>> compare,
                        const ChangeMethod& change = nullptr) {
    using namespace array_util_detail;
    if (Absent(ary)) return;
    length = RangeLength(Count(ary), index, length);
    if (length < 1) return;
    if (!compare) compare = GetCompareMethod(ary);
    quickBufferSize_ = 0;
    PushQuickBuffer(index, index + length - 1);
    while (quickBufferSize_ > 0) {
      --quickBufferSize_;
      const int32_t l = quickBuffer_[static_cast<size_t>(quickBufferSize_)][0];
      const int32_t r = quickBuffer_[static_cast<size_t>(quickBufferSize_)][1];
      if (l == r) continue;
      int32_t i = l + 1;
      while (i <= r && compare(Get(ary, l), Get(ary, i)) == 0) ++i;
      if (i > r) continue;
      const auto pivot = compare(Get(ary, l), Get(ary, i)) < 0 ? Get(ary, i) : Get(ary, l);
      int32_t lo = l;
      int32_t hi = r;
      while (true) {
        while (lo <= r && compare(Get(ary, lo), pivot) < 0) ++lo;
        while (hi >= l && compare(Get(ary, hi), pivot) >= 0) --hi;
        if (lo > hi) break;
        Exchange(ary, lo, hi, change);
        ++lo;
        --hi;
        if (lo > hi) break;
      }
      PushQuickBuffer(lo, r);
      PushQuickBuffer(l, lo - 1);
    }
  }

  // The lowest index whose element matches `key`: with a comparison (or nullptr for the default
  // one), an element that compares 0; with a match test (element, key) → bool, one it accepts.
  // −1 for none and for an absent list.
  template <typename L, typename K, typename M>
  static int32_t Search(L&& ary, const K& key, M&& method) {
    if (array_util_detail::Absent(ary)) return -1;
    return Search(ary, key, 0, array_util_detail::Count(ary), std::forward<M>(method));
  }
  template <typename L, typename K, typename M>
  static int32_t Search(L&& ary, const K& key, int32_t index, int32_t length, M&& method) {
    using namespace array_util_detail;
    using E = ElementOf<L>;
    using array_util_detail::MatchTest;
    if (Absent(ary)) return -1;
    length = RangeLength(Count(ary), index, length);
    if (length < 1) return -1;
    if constexpr (MatchTest<M, E, K>) {
      for (int32_t i = index; i < index + length; ++i) {
        if (method(Get(ary, i), key)) return i;
      }
    } else {
      CompareMethod<E> compare;
      if constexpr (!std::is_null_pointer_v<std::decay_t<M>>) compare = method;
      if (!compare) compare = GetCompareMethod(ary);
      const E k = key;
      for (int32_t i = index; i < index + length; ++i) {
        if (compare(Get(ary, i), k) == 0) return i;
      }
    }
    return -1;
  }

  // Mixes the list in place with a new generator seeded from the clock.
  template <typename L>
  static void Shuffle(L&& ary) {
    using namespace array_util_detail;
    const int32_t count = Count(ary);
    if (count == 0) return;
    java::util::JRandom random;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t r = random.NextInt();
      int32_t j = r % count;
      if (j < 0) j = -j;
      Exchange(ary, i, j, nullptr);
    }
  }

  template <typename T>
  static Array<T> Copy(const Array<T>& ary) {
    return ary.Clone();
  }
  // The first elements of `ary` in a new array of `newLength`; `ary` must not be null.
  template <typename T>
  static Array<T> Expand(const Array<T>& ary, int32_t newLength) {
    Array<T> out(newLength);
    const int32_t n = std::min(ary.Length(), newLength);
    for (int32_t i = 0; i < n; ++i) out[i] = ary[i];
    return out;
  }
  template <typename T>
  static Array<T> Insert(const Array<T>& ary, int32_t index, const T& item) {
    if (ary.IsNull()) return nullptr;
    if (index < 0 || index > ary.Length()) core_detail::ThrowIndex(index, ary.Length());
    Array<T> out(ary.Length() + 1);
    for (int32_t i = 0; i < index; ++i) out[i] = ary[i];
    out[index] = item;
    for (int32_t i = index; i < ary.Length(); ++i) out[i + 1] = ary[i];
    return out;
  }
  template <typename T>
  static Array<T> Add(const Array<T>& ary, const T& item) {
    if (ary.IsNull()) return nullptr;
    return Insert(ary, ary.Length(), item);
  }
  template <typename T>
  static Array<T> Remove(const Array<T>& ary, int32_t index) {
    if (ary.IsNull()) return nullptr;
    if (index < 0 || index >= ary.Length()) core_detail::ThrowIndex(index, ary.Length());
    Array<T> out(ary.Length() - 1);
    for (int32_t i = 0; i < index; ++i) out[i] = ary[i];
    for (int32_t i = index + 1; i < ary.Length(); ++i) out[i - 1] = ary[i];
    return out;
  }
  template <typename T, typename V>
  static void Init(const Array<T>& ary, const V& value) {
    for (T& e : ary) e = value;
  }
  template <array_util_detail::ListHandle H, typename V>
  static void Init(const H& list, const V& value) {
    for (int32_t i = 0; i < list->Size(); ++i) list->SetElementAt(value, i);
  }
  // The same array, or equal lengths and equal elements by the elements' own equality.
  template <typename T>
  static bool Equals(const Array<T>& a, const Array<T>& b) {
    if (a == b) return true;
    if (a.IsNull() || b.IsNull() || a.Length() != b.Length()) return false;
    for (int32_t i = 0; i < a.Length(); ++i) {
      if (!ElementsEqual(a[i], b[i])) return false;
    }
    return true;
  }
  template <typename T>
  static T MakeArray(const Array<int32_t>& counts) {
    return java::util::JTool::MakeArray<T>(counts);
  }
  // Exchanges two elements of a vector, a fast vector (in its storage, with no count test) or
  // any indexable list.
  template <typename L>
  static void Change(L&& list, int32_t index1, int32_t index2) {
    Exchange(list, index1, index2, nullptr);
  }

  // The largest element; −2147483648 for an empty array.
  static int32_t GetHigh(const Array<int32_t>& ary);
  // The smallest element; 2147483647 for an empty array.
  static int32_t GetLow(const Array<int32_t>& ary);
  static int32_t GetHighIndex(const Array<int32_t>& ary);
  static int32_t GetLowIndex(const Array<int32_t>& ary);
  static Array<int32_t> GetHighIndices(const Array<int32_t>& ary);
  static Array<int32_t> GetLowIndices(const Array<int32_t>& ary);
  // The bounding rectangle of the cells for which `method` answers false; (−1, −1, 1, 1) when
  // there is none.
  static selka::tessel::type::Rect GetTrimArea(int32_t width, int32_t height,
                                               const CheckTrimMethod& method);

 private:
  template <typename L>
  static CompareMethod<array_util_detail::ElementOf<L>> GetCompareMethod(L& ary) {
    return array_util_detail::DefaultCompare<array_util_detail::ElementOf<L>>(ary);
  }

  template <typename L>
  static void Exchange(L& ary, int32_t x, int32_t y, const ChangeMethod& change) {
    using namespace array_util_detail;
    if (change) {
      change(x, y);
      return;
    }
    auto held = Get(ary, x);
    Set(ary, x, Get(ary, y));
    Set(ary, y, std::move(held));
  }

  template <typename T>
  static bool ElementsEqual(const T& a, const T& b) {
    if constexpr (requires { a.GetObject(); }) {
      if (a.GetObject() == nullptr || b.GetObject() == nullptr)
        return a.GetObject() == b.GetObject();
      return a->Equals(Ptr<Object>(b.GetObject()));
    } else {
      return a == b;
    }
  }

  static void PushQuickBuffer(int32_t v1, int32_t v2);

  static thread_local int32_t quickBufferSize_;
  static thread_local std::vector<std::array<int32_t, 2>> quickBuffer_;
};

}  // namespace selka::tessel::util
