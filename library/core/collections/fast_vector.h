#pragma once

// The library's array-backed list for code that runs every frame: touch points and effects, the
// touch options, an atlas's source images, the text layout's blocks, the compressor's work lists
// and the string splitter.
//
// It differs from java::util::Vector on purpose: it grows by a fixed step (2 unless the
// constructor says otherwise) instead of doubling; it never checks an index against its count,
// only against its storage, so a slot behind the count can still be read; it searches by identity
// in the operations whose names end in `Fast`; and `RemoveAllElementsKeep` empties it while
// keeping storage and contents. An access outside the storage, or any access while there is none,
// raises IndexOutOfBoundsException.

#include <algorithm>
#include <cstdint>
#include <string>

#include "library/core/collections/slot.h"
#include "library/core/core.h"

namespace selka::tessel::util {

namespace fast_vector_detail {
[[noreturn]] void ThrowIndex(int32_t index, int32_t length);
[[noreturn]] void ThrowIncrement(int32_t increment);
}  // namespace fast_vector_detail

template <typename T = Object>
class FastVector : public Object {
  using S = slot_detail::Slot<T>;

 public:
  using Stored = typename S::Stored;
  using Read = typename S::Read;
  using Param = typename S::Param;

  // A walk over the storage present at its first step, spare slots included.
  class Enumerator {
   public:
    explicit Enumerator(const FastVector* owner) : owner_(owner) {}
    bool MoveNext() {
      if (!started_) {
        started_ = true;
        data_ = owner_->elementData;
        length_ = owner_->bufSize_;
      }
      if (++index_ >= length_) return false;
      current_ = S::Get(data_[index_]);
      return true;
    }
    Read Current() const { return current_; }
    [[noreturn]] void Reset() {
      throw UnsupportedOperationException(u"FastVector::Enumerator::Reset");
    }
    void Dispose() {
      started_ = true;
      length_ = 0;
    }

   private:
    const FastVector* owner_;
    Array<Stored> data_;
    int32_t length_ = 0;
    int32_t index_ = -1;
    bool started_ = false;
    Read current_{};
  };

  class Iterator {
   public:
    Iterator() : walk_(nullptr) {}
    explicit Iterator(const FastVector* owner) : walk_(owner) { more_ = walk_.MoveNext(); }
    Read operator*() const { return walk_.Current(); }
    Iterator& operator++() {
      more_ = walk_.MoveNext();
      return *this;
    }
    bool operator!=(const Iterator&) const { return more_; }

   private:
    Enumerator walk_;
    bool more_ = false;
  };

  static constexpr int32_t DEFAULT_INCREMENT = 2;

  FastVector() = default;
  explicit FastVector(int32_t initialCapacity) {
    if (initialCapacity >= 1) {
      elementData = Array<Stored>(initialCapacity);
      bufSize_ = initialCapacity;
    }
  }
  FastVector(int32_t initialCapacity, int32_t increment) : FastVector(initialCapacity) {
    capacityIncrement = increment;
  }

  void AddElement(Param obj) {
    if (elementCount + 1 > bufSize_) Grow();
    elementData[elementCount++] = Stored(obj);
  }
  void Add(Param obj) { AddElement(obj); }
  int32_t Capacity() const { return bufSize_; }
  void CopyInto(const Array<Stored>& anArray) const {
    for (int32_t i = 0; i < elementCount; ++i) anArray[i] = Slot(i);
  }
  Read ElementAt(int32_t index) const { return S::Get(Slot(index)); }
  // Does nothing: the vector grows by its own step.
  void EnsureCapacity(int32_t) {}
  Read FirstElement() const { return ElementAt(0); }
  Read LastElement() const { return ElementAt(elementCount - 1); }

  bool Contains(Param elem) const { return IndexOf(elem) >= 0; }
  int32_t IndexOf(Param elem) const { return IndexOf(elem, 0); }
  int32_t IndexOf(Param elem, int32_t index) const {
    for (int32_t i = index; i < elementCount; ++i) {
      if (S::Equal(Slot(i), elem)) return i;
    }
    return -1;
  }
  bool ContainsFast(Param elem) const { return IndexOfFast(elem) >= 0; }
  int32_t IndexOfFast(Param elem) const { return IndexOfFast(elem, 0); }
  int32_t IndexOfFast(Param elem, int32_t index) const {
    if (index >= elementCount) return -1;
    for (int32_t i = index; i < elementCount; ++i) {
      if (S::Identical(Slot(i), elem)) return i;
    }
    return -1;
  }
  int32_t LastIndexOfFast(Param elem) const {
    for (int32_t i = elementCount - 1; i >= 0; --i) {
      if (S::Identical(Slot(i), elem)) return i;
    }
    return -1;
  }
  int32_t LastIndexOfFast(Param elem, int32_t index) const {
    for (int32_t i = index; i >= 0; --i) {
      if (S::Identical(Slot(i), elem)) return i;
    }
    return -1;
  }
  bool RemoveElementFast(Param obj) {
    const int32_t at = IndexOfFast(obj);
    if (at < 0) return false;
    RemoveElementAt(at);
    return true;
  }
  // Elements from `index` up move one place up; `index` is meant to lie from 0 to the count.
  void InsertElementAt(Param obj, int32_t index) {
    if (elementCount + 1 > bufSize_) Grow();
    for (int32_t k = elementCount; k > index; --k) Slot(k) = Slot(k - 1);
    Slot(index) = Stored(obj);
    ++elementCount;
  }
  bool IsEmpty() const { return elementCount == 0; }
  int32_t LastIndexOf(Param elem) const { return LastIndexOf(elem, elementCount - 1); }
  int32_t LastIndexOf(Param elem, int32_t index) const {
    for (int32_t i = index; i >= 0; --i) {
      if (S::Equal(Slot(i), elem)) return i;
    }
    return -1;
  }
  bool RemoveElement(Param obj) {
    const int32_t at = IndexOf(obj);
    if (at < 0) return false;
    RemoveElementAt(at);
    return true;
  }
  bool Remove(Param obj) { return RemoveElement(obj); }
  // Releases every element and the storage.
  void RemoveAllElements() {
    for (int32_t i = 0; i < bufSize_; ++i) elementData[i] = S::Null();
    elementData = nullptr;
    elementCount = 0;
    bufSize_ = 0;
  }
  void RemoveAll() { RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }
  // Empties the vector and keeps its storage and contents for reuse.
  void RemoveAllElementsKeep() { elementCount = 0; }
  // The slot behind the new count keeps the former last element.
  void RemoveElementAt(int32_t index) {
    Slot(index) = S::Null();
    for (int32_t k = index + 1; k < elementCount; ++k) Slot(k - 1) = Slot(k);
    --elementCount;
  }
  void Remove(int32_t index) { RemoveElementAt(index); }
  void SetElementAt(Param obj, int32_t index) { Slot(index) = Stored(obj); }
  void SetSize(int32_t newSize) {
    if (newSize > bufSize_ || newSize < elementCount) {
      Reallocate(newSize, std::min(elementCount, newSize));
    }
    elementCount = newSize;
  }
  int32_t Size() const { return elementCount; }
  void TrimToSize() {
    if (elementCount == bufSize_) return;
    if (elementCount == 0) {
      elementData = nullptr;
      bufSize_ = 0;
      return;
    }
    Reallocate(elementCount, elementCount);
  }

  int32_t GetHashCode() const override { return Object::GetHashCode(); }
  // The type name, ":size=" and the storage length.
  String ToString() const override {
    return String::FromUtf8(std::string(TypeName()) + ":size=" + std::to_string(bufSize_));
  }
  Enumerator GetEnumerator() const { return Enumerator(this); }
  Iterator begin() const { return Iterator(this); }
  Iterator end() const { return Iterator(); }

  int32_t capacityIncrement = DEFAULT_INCREMENT;
  int32_t elementCount = 0;
  Array<Stored> elementData;
  int32_t bufSize_ = 0;

 private:
  Stored& Slot(int32_t index) const {
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(bufSize_)) [[unlikely]]
      fast_vector_detail::ThrowIndex(index, bufSize_);
    return elementData.Data()[index];
  }
  void Grow() {
    if (capacityIncrement < 1) fast_vector_detail::ThrowIncrement(capacityIncrement);
    Reallocate(bufSize_ + capacityIncrement, bufSize_);
  }
  // New storage of `length` slots holding the first `keep` slots of the old.
  void Reallocate(int32_t length, int32_t keep) {
    if (length < 0) fast_vector_detail::ThrowIndex(length, bufSize_);
    Array<Stored> data(length);
    for (int32_t i = 0; i < keep; ++i) data.Data()[i] = elementData.Data()[i];
    elementData = data;
    bufSize_ = length;
  }
};

}  // namespace selka::tessel::util
