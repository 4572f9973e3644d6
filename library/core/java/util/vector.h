#pragma once

// The growable list in which the library and the game keep almost every collection of objects.
//
// A `Vector<T>` is a thin handle on a backing list of object references: several handles may
// share one list, and two handles are equal exactly when they do. `Vector<>` is the untyped
// handle, and `Untyped()` gives one on the same list, which is how a typed list is passed where an
// untyped one is expected. Elements that are not counted objects live in the list boxed: an int
// as a `JInteger`, a String or an array in a `ValueBox`, so wrapped ints and texts match by value.
//
// Reading an element checks that it is a `T` (ClassCastException otherwise). The list remembers
// when every element was written through handles of one type, and reads through such a handle
// skip the check, so a walk costs little more than one over plain pointers.
//
// Indexes are checked: IndexOutOfBoundsException outside the range each operation names. Walking
// a list with range-for raises IllegalStateException at the next step after the list changed.
// There is no locking: a list shared between threads is serialised by its users.

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/core/core.h"
#include "library/core/java/lang/j_number.h"

namespace java::util {

// A value that is not a counted object, held in a list of objects.
template <typename T>
class ValueBox final : public Object {
 public:
  explicit ValueBox(T value) : value_(std::move(value)) {}
  const T& Value() const { return value_; }

  bool Equals(Ptr<Object> other) const override {
    const auto* box = dynamic_cast<const ValueBox*>(other.Get());
    return box != nullptr ? box->value_ == value_ : other.Get() == this;
  }
  int32_t GetHashCode() const override {
    if constexpr (std::is_same_v<T, String>) {
      return value_.GetHashCode();
    } else {
      return Object::GetHashCode();
    }
  }
  String ToString() const override {
    if constexpr (std::is_same_v<T, String>) {
      return value_;
    } else {
      return Object::ToString();
    }
  }

 private:
  const T value_;
};

template <typename T>
class Vector;

// The backing list of vectors: read-only to all but the vector handles, which keep its element
// kind up to date.
class VectorList final : public Object {
 public:
  int32_t Size() const { return static_cast<int32_t>(items_.size()); }
  int32_t Capacity() const { return static_cast<int32_t>(items_.capacity()); }
  // Advanced by every change of the elements: while it reads the same, the list holds the same
  // elements in the same order.
  int64_t Changes() const { return changes_; }
  String ToString() const override;

 private:
  template <typename T>
  friend class Vector;

  std::vector<Ref<Object>> items_;
  // Advanced by every change of the elements; walks compare it.
  int64_t changes_ = 0;
  // The element type that every element was written as, nullptr for none yet, or MIXED.
  const void* kind_ = nullptr;
};

// The one property that every vector handle offers: its backing list.
class IVector {
 public:
  virtual ~IVector() = default;
  virtual Ptr<VectorList> List() const = 0;
};

namespace vector_detail {

[[noreturn]] void ThrowIndex(const char* operation, int32_t index, int32_t size);
[[noreturn]] void ThrowModified();
[[noreturn]] void ThrowCast(const Object* element, const char* type);

inline const char MIXED_KIND = 0;

template <typename T>
inline const char KIND = 0;

// How a T lives in the backing list: an object as itself, an int as a JInteger, anything else in
// a ValueBox. `fast` says that the list's elements were all written as T.
template <typename T, typename = void>
struct Element {
  using Value = T;
  using Read = T;
  using Param = const T&;

  static Ref<Object> Store(const T& v) {
    if constexpr (requires { v.IsNull(); }) {
      if (v.IsNull()) return nullptr;
    }
    return New<ValueBox<T>>(v);
  }
  static const ValueBox<T>* Box(Object* o, bool fast) {
    if (fast) return static_cast<const ValueBox<T>*>(o);
    const auto* box = dynamic_cast<const ValueBox<T>*>(o);
    if (box == nullptr) ThrowCast(o, typeid(T).name());
    return box;
  }
  static T Load(Object* o, bool fast) {
    if (o == nullptr) return T();
    return Box(o, fast)->Value();
  }
  static T Default() { return T(); }
  static bool IsNull(const T& v) {
    if constexpr (requires { v.IsNull(); }) {
      return v.IsNull();
    } else {
      return false;
    }
  }
  static bool Matches(Object* e, const T& x, Ref<Object>& boxed) {
    if (e == nullptr) return IsNull(x);
    if (const auto* box = dynamic_cast<const ValueBox<T>*>(e)) return box->Value() == x;
    if (!boxed) boxed = Store(x);
    return e->Equals(boxed);
  }
};

template <>
struct Element<int32_t> {
  using Value = int32_t;
  using Read = int32_t;
  using Param = int32_t;

  static Ref<Object> Store(int32_t v) { return New<java::lang::JInteger>(v); }
  static int32_t Load(Object* o, bool fast) {
    if (fast) return static_cast<const java::lang::JInteger*>(o)->IntValue();
    if (o == nullptr) core_detail::ThrowNull();
    const auto* i = dynamic_cast<const java::lang::JInteger*>(o);
    if (i == nullptr) ThrowCast(o, "JInteger");
    return i->IntValue();
  }
  static int32_t Default() { return 0; }
  static bool Matches(Object* e, int32_t x, Ref<Object>& boxed) {
    if (e == nullptr) return false;
    if (const auto* i = dynamic_cast<const java::lang::JInteger*>(e)) return i->IntValue() == x;
    if (!boxed) boxed = Store(x);
    return e->Equals(boxed);
  }
};

template <typename T>
struct Element<T, std::enable_if_t<std::is_class_v<T> && std::is_polymorphic_v<T> &&
                                   !std::is_same_v<T, String>>> {
  using Value = Ref<T>;
  using Read = Ptr<T>;
  using Param = Ptr<T>;

  static Ref<Object> Store(const Ptr<T>& v) { return Ref<Object>(v.GetObject()); }
  static Ptr<T> Load(Object* o, bool fast) {
    if constexpr (std::is_same_v<T, Object>) {
      return Ptr<Object>(o);
    } else {
      if constexpr (requires { static_cast<T*>(o); }) {
        if (fast) return Ptr<T>(static_cast<T*>(o));
      }
      if (o == nullptr) return nullptr;
      T* t = dynamic_cast<T*>(o);
      if (t == nullptr) ThrowCast(o, typeid(T).name());
      return Ptr<T>(t);
    }
  }
  static Ptr<T> Default() { return nullptr; }
  static bool Matches(Object* e, const Ptr<T>& x, Ref<Object>&) {
    if (e == nullptr) return x.Get() == nullptr;
    return e->Equals(Ptr<Object>(x.GetObject()));
  }
};

}  // namespace vector_detail

template <typename T = Object>
class Vector : public Object, public IVector {
  using E = vector_detail::Element<T>;

 public:
  using Value = typename E::Value;
  using Read = typename E::Read;
  using Param = typename E::Param;

  // A walk over the list as it is at the first step; a step after the list changed raises
  // IllegalStateException.
  class Enumerator {
   public:
    explicit Enumerator(Ptr<VectorList> list) : list_(list) {}
    bool MoveNext() {
      if (!list_) return false;
      if (!started_) {
        started_ = true;
        changes_ = list_->changes_;
      } else if (list_->changes_ != changes_) {
        vector_detail::ThrowModified();
      }
      if (++index_ >= list_->Size()) {
        list_ = nullptr;
        return false;
      }
      current_ = E::Load(list_->items_[static_cast<size_t>(index_)].Get(), Fast(*list_));
      return true;
    }
    Read Current() const { return current_; }
    [[noreturn]] void Reset() { throw UnsupportedOperationException(u"Vector::Enumerator::Reset"); }
    void Dispose() { list_ = nullptr; }

   private:
    Ref<VectorList> list_;
    int64_t changes_ = 0;
    int32_t index_ = -1;
    bool started_ = false;
    Read current_{};
  };

  class Iterator {
   public:
    explicit Iterator(Ptr<VectorList> list) : walk_(list), more_(false) {}
    Iterator() : walk_(nullptr), more_(false) {}
    Read operator*() const { return walk_.Current(); }
    Iterator& operator++() {
      more_ = walk_.MoveNext();
      return *this;
    }
    bool operator!=(const Iterator&) const { return more_; }

   private:
    friend class Vector;
    Enumerator walk_;
    bool more_;
  };

  Vector() : list_(New<VectorList>()) {}
  // Raises IndexOutOfBoundsException for a negative capacity.
  explicit Vector(int32_t initialCapacity) : Vector() {
    if (initialCapacity < 0) vector_detail::ThrowIndex("Vector", initialCapacity, 0);
    list_->items_.reserve(static_cast<size_t>(initialCapacity));
  }
  // The increment is accepted and ignored.
  Vector(int32_t initialCapacity, int32_t /*capacityIncrement*/) : Vector(initialCapacity) {}
  // A second handle on an existing backing list.
  explicit Vector(Ptr<VectorList> list) : list_(list) {
    if (!list_) core_detail::ThrowNull();
  }

  // An untyped handle on the same list.
  Ref<Vector<>> Untyped() const { return New<Vector<>>(Ptr<VectorList>(list_)); }

  void AddElement(Param obj) {
    NoteWrite();
    list_->items_.push_back(E::Store(obj));
    ++list_->changes_;
  }
  void Add(Param obj) { AddElement(obj); }
  // Note the argument order, unlike `InsertElementAt`.
  void Add(int32_t index, Param obj) { InsertElementAt(obj, index); }
  // From 0 to Size(); elements from `index` on move one place back.
  void InsertElementAt(Param obj, int32_t index) {
    if (index < 0 || index > Size()) vector_detail::ThrowIndex("InsertElementAt", index, Size());
    Ref<Object> stored = E::Store(obj);
    NoteWrite();
    list_->items_.insert(list_->items_.begin() + index, std::move(stored));
    ++list_->changes_;
  }

  Read ElementAt(int32_t index) const {
    const VectorList& list = *list_;
    if (static_cast<uint32_t>(index) >= list.items_.size()) [[unlikely]]
      vector_detail::ThrowIndex("ElementAt", index, list.Size());
    return E::Load(list.items_[static_cast<size_t>(index)].Get(), Fast(list));
  }
  Read Get(int32_t index) const { return ElementAt(index); }
  // The default value (null, 0) for an empty vector.
  Read FirstElement() const { return IsEmpty() ? E::Default() : ElementAt(0); }
  Read LastElement() const { return IsEmpty() ? E::Default() : ElementAt(Size() - 1); }

  // Element first, index second.
  void SetElementAt(Param obj, int32_t index) {
    if (static_cast<uint32_t>(index) >= list_->items_.size()) {
      vector_detail::ThrowIndex("SetElementAt", index, Size());
    }
    Ref<Object> stored = E::Store(obj);
    NoteWrite();
    list_->items_[static_cast<size_t>(index)] = std::move(stored);
    ++list_->changes_;
  }
  void Set(Param obj, int32_t index) { SetElementAt(obj, index); }

  void RemoveElementAt(int32_t index) {
    if (static_cast<uint32_t>(index) >= list_->items_.size()) {
      vector_detail::ThrowIndex("RemoveElementAt", index, Size());
    }
    list_->items_.erase(list_->items_.begin() + index);
    Removed();
  }
  void Remove(int32_t index) { RemoveElementAt(index); }
  // The first element that matches `obj`; whether there was one.
  bool RemoveElement(Param obj) {
    const int32_t at = IndexOf(obj);
    if (at < 0) return false;
    RemoveElementAt(at);
    return true;
  }
  bool Remove(Param obj) requires(!std::is_same_v<T, int32_t>) { return RemoveElement(obj); }
  void RemoveAllElements() {
    list_->items_.clear();
    Removed();
  }
  void Clear() { RemoveAllElements(); }

  bool Contains(Param elem) const { return IndexOf(elem) >= 0; }
  int32_t IndexOf(Param elem) const { return IndexOf(elem, 0); }
  // From `index` on; `index` from 0 to Size().
  int32_t IndexOf(Param elem, int32_t index) const {
    if (index < 0 || index > Size()) vector_detail::ThrowIndex("IndexOf", index, Size());
    Ref<Object> boxed;
    for (int32_t i = index; i < Size(); ++i) {
      if (E::Matches(list_->items_[static_cast<size_t>(i)].Get(), elem, boxed)) return i;
    }
    return -1;
  }
  int32_t LastIndexOf(Param elem) const { return IsEmpty() ? -1 : LastIndexOf(elem, Size() - 1); }
  // At or before `index`, which runs from 0 to Size() − 1.
  int32_t LastIndexOf(Param elem, int32_t index) const {
    if (index < 0 || index >= Size()) vector_detail::ThrowIndex("LastIndexOf", index, Size());
    Ref<Object> boxed;
    for (int32_t i = index; i >= 0; --i) {
      if (E::Matches(list_->items_[static_cast<size_t>(i)].Get(), elem, boxed)) return i;
    }
    return -1;
  }

  int32_t Size() const { return list_->Size(); }
  // The backing list's change count (see `VectorList::Changes`).
  int64_t Changes() const { return list_->changes_; }
  bool IsEmpty() const { return list_->items_.empty(); }
  int32_t Capacity() const { return list_->Capacity(); }
  void EnsureCapacity(int32_t minCapacity) {
    if (minCapacity > Capacity()) list_->items_.reserve(static_cast<size_t>(minCapacity));
  }
  void TrimToSize() { list_->items_.shrink_to_fit(); }
  // Appends default values, or drops the last elements, one at a time.
  void SetSize(int32_t newSize) {
    if (newSize < 0) vector_detail::ThrowIndex("SetSize", newSize, Size());
    while (Size() < newSize) AddElement(E::Default());
    while (Size() > newSize) RemoveElementAt(Size() - 1);
  }

  // Copies as many elements as both hold; a null array does nothing.
  void CopyInto(const Array<Value>& anArray) const {
    if (anArray.IsNull()) return;
    const int32_t n = std::min(Size(), anArray.Length());
    for (int32_t i = 0; i < n; ++i) anArray[i] = ElementAt(i);
  }
  Array<Value> ToArray() const {
    Array<Value> out(Size());
    for (int32_t i = 0; i < Size(); ++i) out[i] = ElementAt(i);
    return out;
  }

  Enumerator GetEnumerator() const { return Enumerator(list_); }
  Iterator begin() const {
    Iterator it{Ptr<VectorList>(list_)};
    ++it;
    return it;
  }
  Iterator end() const { return Iterator(); }

  String ToString() const override { return list_->ToString(); }
  // True for any vector on the same backing list; otherwise identity.
  bool Equals(Ptr<Object> obj) const override {
    if (const auto* other = dynamic_cast<const IVector*>(obj.Get())) {
      return other->List().Get() == list_.Get();
    }
    return obj.Get() == this;
  }
  Ptr<VectorList> List() const override { return list_; }

 private:
  static const void* Kind() { return &vector_detail::KIND<T>; }
  static bool Fast(const VectorList& list) { return list.kind_ == Kind(); }

  // Before an element is written through this handle: the list stays of one kind only while
  // every write comes through handles of one element type.
  void NoteWrite() {
    VectorList& list = *list_;
    if (list.kind_ == Kind()) return;
    list.kind_ = list.items_.empty() ? Kind() : &vector_detail::MIXED_KIND;
  }
  void Removed() {
    if (list_->items_.empty()) list_->kind_ = nullptr;
    ++list_->changes_;
  }

  Ref<VectorList> list_;
};

// Handles are equal when they share a backing list; null equals only null.
template <typename A, typename B>
bool SameList(const A& a, const B& b) {
  if (a.Get() == nullptr || b.Get() == nullptr) return a.Get() == nullptr && b.Get() == nullptr;
  return a->List().Get() == b->List().Get();
}
template <typename A, typename B>
bool operator==(const Ptr<Vector<A>>& a, const Ptr<Vector<B>>& b) {
  return SameList(a, b);
}
template <typename A, typename B>
bool operator==(const Ref<Vector<A>>& a, const Ref<Vector<B>>& b) {
  return SameList(a, b);
}
template <typename A, typename B>
bool operator==(const Ptr<Vector<A>>& a, const Ref<Vector<B>>& b) {
  return SameList(a, b);
}
template <typename A, typename B>
bool operator==(const Ref<Vector<A>>& a, const Ptr<Vector<B>>& b) {
  return SameList(a, b);
}

// A growable list of T itself, with vector-style names over the standard list's own operations.
template <typename T>
class VList : public Object {
  using E = vector_detail::Element<T>;

 public:
  using Value = typename E::Value;
  using Read = typename E::Read;
  using Param = typename E::Param;

  VList() = default;
  explicit VList(int32_t initialCapacity) {
    if (initialCapacity < 0) vector_detail::ThrowIndex("VList", initialCapacity, 0);
    items.reserve(static_cast<size_t>(initialCapacity));
  }
  VList(int32_t initialCapacity, int32_t /*capacityIncrement*/) : VList(initialCapacity) {}
  template <typename Range>
  requires requires(const Range& r) { r.begin(); }
  explicit VList(const Range& list) {
    for (const auto& v : list) items.push_back(v);
  }

  void AddElement(Param obj) { items.push_back(obj); }
  Read Get(int32_t index) const { return At("Get", index); }
  Read ElementAt(int32_t index) const { return At("ElementAt", index); }
  // An empty list raises IndexOutOfBoundsException, unlike Vector.
  Read FirstElement() const { return At("FirstElement", 0); }
  Read LastElement() const { return At("LastElement", Size() - 1); }
  void InsertElementAt(Param obj, int32_t index) {
    if (index < 0 || index > Size()) vector_detail::ThrowIndex("InsertElementAt", index, Size());
    items.insert(items.begin() + index, Value(obj));
  }
  bool IsEmpty() const { return items.empty(); }
  void RemoveAllElements() { items.clear(); }
  bool RemoveElement(Param obj) {
    Ref<Object> boxed;
    for (size_t i = 0; i < items.size(); ++i) {
      if (Equal(items[i], obj)) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  void Remove(int32_t index) { RemoveElementAt(index); }
  void RemoveElementAt(int32_t index) {
    At("RemoveElementAt", index);
    items.erase(items.begin() + index);
  }
  void Set(Param obj, int32_t index) { SetElementAt(obj, index); }
  void SetElementAt(Param obj, int32_t index) {
    At("SetElementAt", index);
    items[static_cast<size_t>(index)] = Value(obj);
  }
  int32_t Size() const { return static_cast<int32_t>(items.size()); }

  // The standard list itself, whose own operations stay available.
  std::vector<Value> items;

 private:
  Read At(const char* operation, int32_t index) const {
    if (static_cast<uint32_t>(index) >= items.size()) {
      vector_detail::ThrowIndex(operation, index, Size());
    }
    return items[static_cast<size_t>(index)];
  }
  static bool Equal(const Value& element, Param obj) {
    if constexpr (std::is_same_v<Value, Ref<T>>) {
      if (element.Get() == nullptr) return obj.Get() == nullptr;
      return element->Equals(Ptr<Object>(obj.GetObject()));
    } else {
      return element == obj;
    }
  }
};

}  // namespace java::util
