#pragma once

// The game's arrays: shared, nullable and bounds-checked.
//
// An Array<T> is a handle: copies share the elements, and the elements are freed as soon as the
// last copy goes. Null and empty differ (the saves keep the difference). Indexing outside the
// array raises IndexOutOfBoundsException, and touching a null array NullPointerException, so a
// damaged save or a short reply shows up as the error it raises. Elements may be numbers,
// Strings, Refs or other arrays; objects held by a freed array are released, and their own
// destruction is deferred as usual.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace core_detail {
[[noreturn]] void ThrowNull();
[[noreturn]] void ThrowIndex(int64_t index, int64_t length);
// Raises IllegalArgumentException for a negative length.
[[noreturn]] void ThrowNegativeLength(int64_t length);
}  // namespace core_detail

template <typename T>
class Array {
 public:
  // Null.
  constexpr Array() noexcept = default;
  constexpr Array(std::nullptr_t) noexcept {}
  // `length` value-initialised elements (zeros, nulls); a negative length raises
  // IllegalArgumentException.
  explicit Array(int32_t length) {
    if (length < 0) core_detail::ThrowNegativeLength(length);
    rep_ = Rep::Make(length);
  }
  // The given elements: Array<int>::Of({1, 2, 3}).
  static Array Of(std::initializer_list<T> items) {
    Array a(static_cast<int32_t>(items.size()));
    T* out = a.rep_->Items();
    for (const T& item : items) *out++ = item;
    return a;
  }

  Array(const Array& other) noexcept : rep_(other.rep_) {
    if (rep_ != nullptr) rep_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  Array(Array&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
  Array& operator=(const Array& other) noexcept {
    Array(other).Swap(*this);
    return *this;
  }
  Array& operator=(Array&& other) noexcept {
    Array(std::move(other)).Swap(*this);
    return *this;
  }
  Array& operator=(std::nullptr_t) noexcept {
    Array().Swap(*this);
    return *this;
  }
  ~Array() {
    if (rep_ != nullptr && rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Rep::Free(rep_);
  }

  bool IsNull() const noexcept { return rep_ == nullptr; }
  // How many handles share the elements, this one included; 0 for null. A holder that finds
  // itself alone knows that nobody else can write them.
  int32_t UseCount() const noexcept {
    return rep_ == nullptr ? 0 : rep_->refs.load(std::memory_order_relaxed);
  }
  int32_t Length() const {
    if (rep_ == nullptr) [[unlikely]]
      core_detail::ThrowNull();
    return rep_->length;
  }
  // Elements are shared by every copy of the handle, so a const handle still yields them.
  T& operator[](int32_t index) const {
    if (rep_ == nullptr) [[unlikely]]
      core_detail::ThrowNull();
    // Written as two signed tests, which the optimiser drops inside a loop bounded by Length().
    if (index < 0 || index >= rep_->length) [[unlikely]]
      core_detail::ThrowIndex(index, rep_->length);
    return rep_->Items()[index];
  }
  // The elements, for bulk copies; null for null.
  T* Data() const noexcept { return rep_ ? rep_->Items() : nullptr; }
  // Range-for over the elements; a null array raises NullPointerException.
  T* begin() const {
    if (rep_ == nullptr) [[unlikely]]
      core_detail::ThrowNull();
    return rep_->Items();
  }
  T* end() const { return begin() + rep_->length; }

  // A new array with the same elements (a shallow copy, as Java's clone); null stays null.
  Array Clone() const {
    if (rep_ == nullptr) return nullptr;
    Array copy(rep_->length);
    for (int32_t i = 0; i < rep_->length; ++i) copy.rep_->Items()[i] = rep_->Items()[i];
    return copy;
  }

  // Identity, as Java arrays compare: two arrays are equal only if they are the same array.
  friend bool operator==(const Array& a, const Array& b) noexcept { return a.rep_ == b.rep_; }
  friend bool operator==(const Array& a, std::nullptr_t) noexcept { return a.rep_ == nullptr; }

  void Swap(Array& other) noexcept { std::swap(rep_, other.rep_); }

 private:
  // The count and the length, followed by the elements in the same allocation.
  struct Rep {
    std::atomic<int32_t> refs{1};
    int32_t length = 0;

    static constexpr size_t HeaderSize() {
      return (sizeof(Rep) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    T* Items() noexcept {
      return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(this) + HeaderSize()));
    }
    static constexpr std::align_val_t Alignment() {
      return std::align_val_t(alignof(T) > alignof(Rep) ? alignof(T) : alignof(Rep));
    }
    static Rep* Make(int32_t length) {
      void* block =
          ::operator new(HeaderSize() + sizeof(T) * static_cast<size_t>(length), Alignment());
      Rep* rep = new (block) Rep;
      rep->length = length;
      T* items = reinterpret_cast<T*>(static_cast<char*>(block) + HeaderSize());
      if constexpr (std::is_trivially_default_constructible_v<T>) {
        for (int32_t i = 0; i < length; ++i) new (items + i) T();
      } else {
        int32_t made = 0;
        try {
          for (; made < length; ++made) new (items + made) T();
        } catch (...) {
          for (int32_t i = 0; i < made; ++i) items[i].~T();
          rep->~Rep();
          ::operator delete(block, Alignment());
          throw;
        }
      }
      return rep;
    }
    static void Free(Rep* rep) noexcept {
      if constexpr (!std::is_trivially_destructible_v<T>) {
        T* items = rep->Items();
        for (int32_t i = 0; i < rep->length; ++i) items[i].~T();
      }
      rep->~Rep();
      ::operator delete(static_cast<void*>(rep), Alignment());
    }
  };

  Rep* rep_ = nullptr;
};
