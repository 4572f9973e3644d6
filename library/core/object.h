#pragma once

// The object model that every part of the game and the library shares.
//
// The game's objects form a web: a screen is still read after it has closed, a walker is held
// after it has left the ship, a command clears the queue that holds it. Every counted object
// derives from Object and is made by New<T>(). It is owned through Ref<T>, borrowed through
// Ptr<T> and linked back to through Weak<T>. An object whose last Ref goes is not destroyed at
// once: it is queued, and the UI thread destroys it in Collect() at the end of the frame if no
// Ref has taken it up again meanwhile. So a Ptr held on the UI thread stays valid for the whole
// frame, whatever the callee does to the web; that is what makes an uncounted borrow safe.
//
// Handles keep the Object* beside the T*, so a Ref<T>, Ptr<T> or Weak<T> can be copied, moved,
// compared and destroyed where T is only forward-declared. Only making a handle from a raw
// pointer, converting between types and casting need T complete.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Object;
class String;
template <typename T>
class Ref;
template <typename T>
class Ptr;
template <typename T>
class Weak;

namespace core_detail {

// Raises NullPointerException; out of line so that a dereference stays a compare and a branch.
[[noreturn]] void ThrowNull();
// Raises ClassCastException naming both types.
[[noreturn]] void ThrowCast(const Object* from, const char* to);
inline void Retain(Object* obj) noexcept;
inline void Release(Object* obj) noexcept;

// The counted object behind p: a static cast for classes derived from Object, a cross cast for
// interfaces (abstract classes that do not derive from Object). An interface pointer to
// something that is not a counted object raises ClassCastException.
template <typename T>
Object* ToObject(T* p) {
  if (p == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
    return const_cast<Object*>(static_cast<const Object*>(p));
  } else {
    Object* obj = dynamic_cast<Object*>(const_cast<std::remove_cv_t<T>*>(p));
    if (obj == nullptr) ThrowCast(nullptr, "Object");
    return obj;
  }
}

// Shared by Weak<T>: the cell that outlives its object and tells whether the object is alive.
struct WeakCell {
  std::atomic<int32_t> refs{1};
  std::atomic<Object*> target{nullptr};
};
WeakCell* CellOf(Object* obj);
void RetainCell(WeakCell* cell) noexcept;
void ReleaseCell(WeakCell* cell) noexcept;
// Takes a count on the cell's object if it is still alive and not being destroyed.
Object* LockCell(WeakCell* cell) noexcept;

struct AdoptTag {};

}  // namespace core_detail

// Registers the calling thread as the UI thread: the only one that destroys queued objects. Call
// it once at start-up; a program that never calls it gets the first thread that calls Collect().
void SetUiThread();
// Whether the calling thread is the registered UI thread (false when none is registered).
bool IsUiThread();
// Destroys the queued objects whose count is still zero, and those their destruction releases in
// turn, and returns how many it destroyed. The UI thread calls it at the end of each frame;
// tools, tests and fuzzers, which have no frame, call it themselves. Calling it from another
// thread than the UI thread raises IllegalStateException.
int64_t Collect();
// The number of counted objects made and not yet destroyed (queued ones included). A test that
// repeats a screen or a load compares it before and after, around Collect().
int64_t LiveObjects();

// The base of every counted object. Its count lives in the object; a handle is a pointer.
//
// An Object starts with a count of one, which New<T>() hands to the Ref it returns, so making a
// Ref from `this` inside a constructor does not queue the half-built object. An object made
// otherwise (a member, a local) keeps that count for ever and is never destroyed through a
// handle: do not make counted objects that way. Dispose-like operations release resources and
// never delete.
class Object {
 public:
  Object() noexcept;
  // A copy is a new object with a count of its own.
  Object(const Object&) noexcept;
  Object& operator=(const Object&) noexcept { return *this; }
  virtual ~Object();

  // The name of the object's class, for messages and the small registries that stand in for
  // reflection. By default the demangled C++ name of the dynamic type.
  virtual const char* TypeName() const;
  // Value equality where a class defines one; identity by default.
  virtual bool Equals(Ptr<Object> other) const;
  // Agrees with Equals; by default derived from the identity.
  virtual int32_t GetHashCode() const;
  // A text for logs: by default the type name and the hash.
  virtual String ToString() const;

  // The current count (for tests and diagnostics: another thread may change it at any time).
  int32_t RefCount() const noexcept;

 private:
  friend void core_detail::Retain(Object* obj) noexcept;
  friend void core_detail::Release(Object* obj) noexcept;
  friend core_detail::WeakCell* core_detail::CellOf(Object* obj);
  friend Object* core_detail::LockCell(core_detail::WeakCell* cell) noexcept;
  friend int64_t Collect();

  // The low bits count the Refs; the two high bits mark an object in the queue and one being
  // destroyed. One word, so that the count and the marks change together.
  static constexpr uint32_t COUNT_MASK = 0x3fffffffu;
  static constexpr uint32_t DYING = 0x40000000u;
  static constexpr uint32_t QUEUED = 0x80000000u;

  // The last Ref has gone: queue the object unless another handle has taken it up.
  void LastReleased() noexcept;

  mutable std::atomic<uint32_t> state_{1};
  mutable std::atomic<core_detail::WeakCell*> weak_{nullptr};
};

namespace core_detail {

inline void Retain(Object* obj) noexcept {
  if (obj != nullptr) obj->state_.fetch_add(1, std::memory_order_relaxed);
}

inline void Release(Object* obj) noexcept {
  if (obj != nullptr && obj->state_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    obj->LastReleased();
  }
}

}  // namespace core_detail

// The uncounted borrow: for parameters, locals, getters and element access on the UI thread.
// Passed by value; dereferencing null raises NullPointerException. It is valid until the end of
// the frame unless something still owns the object; a worker keeps a Ref instead.
template <typename T>
class Ptr {
 public:
  constexpr Ptr() noexcept = default;
  constexpr Ptr(std::nullptr_t) noexcept {}
  // From a raw pointer, usually `this`.
  Ptr(T* p) : ptr_(p), obj_(core_detail::ToObject(p)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ptr<U>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ref<U>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {}
  Ptr(const Ref<T>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {}

  T* operator->() const {
    if (ptr_ == nullptr) [[unlikely]]
      core_detail::ThrowNull();
    return ptr_;
  }
  T& operator*() const { return *operator->(); }
  // The raw pointer, null included; for code that checks it itself.
  T* Get() const noexcept { return ptr_; }
  Object* GetObject() const noexcept { return obj_; }
  explicit operator bool() const noexcept { return ptr_ != nullptr; }

 private:
  template <typename U>
  friend class Ptr;
  template <typename U>
  friend class Ref;
  template <typename U>
  friend class Weak;

  T* ptr_ = nullptr;
  Object* obj_ = nullptr;
};

// The owning handle: for fields, callbacks, workers and anything that outlives the frame. The
// count is atomic, so a Ref may be copied on any thread; a Ref variable that one thread writes
// while another reads it is a Shared<Ref<T>>.
template <typename T>
class Ref {
 public:
  constexpr Ref() noexcept = default;
  constexpr Ref(std::nullptr_t) noexcept {}
  // Takes up an object by its raw pointer, usually `this`.
  explicit Ref(T* p) : ptr_(p), obj_(core_detail::ToObject(p)) { core_detail::Retain(obj_); }
  Ref(const Ref& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) { core_detail::Retain(obj_); }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {
    other.ptr_ = nullptr;
    other.obj_ = nullptr;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {
    core_detail::Retain(obj_);
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {
    other.ptr_ = nullptr;
    other.obj_ = nullptr;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ptr<U>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {
    core_detail::Retain(obj_);
  }
  Ref(const Ptr<T>& other) noexcept : ptr_(other.ptr_), obj_(other.obj_) {
    core_detail::Retain(obj_);
  }
  // New<T>() hands over the count that the object starts with.
  Ref(core_detail::AdoptTag, T* p, Object* obj) noexcept : ptr_(p), obj_(obj) {}
  ~Ref() { core_detail::Release(obj_); }

  Ref& operator=(const Ref& other) noexcept {
    Ref(other).Swap(*this);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref(std::move(other)).Swap(*this);
    return *this;
  }
  Ref& operator=(std::nullptr_t) noexcept {
    Ref().Swap(*this);
    return *this;
  }

  T* operator->() const {
    if (ptr_ == nullptr) [[unlikely]]
      core_detail::ThrowNull();
    return ptr_;
  }
  T& operator*() const { return *operator->(); }
  T* Get() const noexcept { return ptr_; }
  Object* GetObject() const noexcept { return obj_; }
  explicit operator bool() const noexcept { return ptr_ != nullptr; }

  void Swap(Ref& other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(obj_, other.obj_);
  }

 private:
  template <typename U>
  friend class Ptr;
  template <typename U>
  friend class Ref;
  template <typename U>
  friend class Weak;

  T* ptr_ = nullptr;
  Object* obj_ = nullptr;
};

// The back link of a cycle: a child's link to the parent it cannot be used without. It does not
// keep the object alive; once the object is destroyed it reads as null. Dereferencing it then
// raises NullPointerException.
template <typename T>
class Weak {
 public:
  constexpr Weak() noexcept = default;
  constexpr Weak(std::nullptr_t) noexcept {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Ptr<U>& p) : ptr_(p.ptr_), cell_(p.obj_ ? core_detail::CellOf(p.obj_) : nullptr) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Ref<U>& p) : ptr_(p.ptr_), cell_(p.obj_ ? core_detail::CellOf(p.obj_) : nullptr) {}
  Weak(const Weak& other) noexcept : ptr_(other.ptr_), cell_(other.cell_) {
    if (cell_ != nullptr) core_detail::RetainCell(cell_);
  }
  Weak(Weak&& other) noexcept : ptr_(other.ptr_), cell_(other.cell_) {
    other.ptr_ = nullptr;
    other.cell_ = nullptr;
  }
  ~Weak() {
    if (cell_ != nullptr) core_detail::ReleaseCell(cell_);
  }
  Weak& operator=(Weak other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(cell_, other.cell_);
    return *this;
  }

  // The object on the UI thread, or null once it has been destroyed.
  Ptr<T> Get() const noexcept {
    Ptr<T> p;
    if (cell_ != nullptr) {
      p.obj_ = cell_->target.load(std::memory_order_acquire);
      if (p.obj_ != nullptr) p.ptr_ = ptr_;
    }
    return p;
  }
  // A counted handle to the object, or null once it has been destroyed; safe on any thread.
  Ref<T> Lock() const noexcept {
    if (cell_ == nullptr) return nullptr;
    Object* obj = core_detail::LockCell(cell_);
    if (obj == nullptr) return nullptr;
    return Ref<T>(core_detail::AdoptTag{}, ptr_, obj);
  }
  // Whether the handle stands for p: the same answer as `Get().Get() == p`, for a live p, a
  // dead one or null. The object is never reached; the cell, which tells whether the object is
  // alive, is read only when p is the address the handle was made from (or null). An object made
  // later at the address of a dead one is not held: the handle's cell still reads as dead. A pass
  // that looks for the walkers of one place compares this way and so skips the cells of all the
  // others.
  bool Holds(const T* p) const noexcept {
    if (p != ptr_ && p != nullptr) return false;
    const bool alive = cell_ != nullptr && cell_->target.load(std::memory_order_acquire) != nullptr;
    return p == nullptr ? !alive : alive;
  }
  T* operator->() const { return Get().operator->(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const noexcept { return Get().Get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  core_detail::WeakCell* cell_ = nullptr;
};

// Makes a counted object. The object's own starting count is held while the constructor runs
// and then handed to the returned Ref.
template <typename T, typename... Args>
Ref<T> New(Args&&... args) {
  T* p = new T(std::forward<Args>(args)...);
  return Ref<T>(core_detail::AdoptTag{}, p, static_cast<Object*>(p));
}

// Identity comparison, across handle kinds and types; null equals nullptr.
template <typename A, typename B>
requires requires(const A& a, const B& b) {
  a.GetObject();
  b.GetObject();
}
bool operator==(const A& a, const B& b) noexcept { return a.GetObject() == b.GetObject(); }
template <typename T>
bool operator==(const Ptr<T>& a, std::nullptr_t) noexcept {
  return a.Get() == nullptr;
}
template <typename T>
bool operator==(const Ref<T>& a, std::nullptr_t) noexcept {
  return a.Get() == nullptr;
}
template <typename T>
bool operator==(const Weak<T>& a, std::nullptr_t) noexcept {
  return a.Get() == nullptr;
}

// The checked cast of a mixed slot: null stays null; an object of another type raises
// ClassCastException.
template <typename T, typename U>
Ptr<T> Cast(const Ptr<U>& p) {
  if (p.Get() == nullptr) return nullptr;
  T* t = dynamic_cast<T*>(p.Get());
  if (t == nullptr) core_detail::ThrowCast(p.GetObject(), typeid(T).name());
  return Ptr<T>(t);
}
template <typename T, typename U>
Ptr<T> Cast(const Ref<U>& p) {
  return Cast<T>(Ptr<U>(p));
}
// Whether p holds an object of type T (false for null).
template <typename T, typename U>
bool Is(const Ptr<U>& p) {
  return p.Get() != nullptr && dynamic_cast<T*>(p.Get()) != nullptr;
}
template <typename T, typename U>
bool Is(const Ref<U>& p) {
  return Is<T>(Ptr<U>(p));
}

// Handles hash by identity, so they can key standard containers.
template <typename T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& r) const noexcept { return std::hash<Object*>()(r.GetObject()); }
};
template <typename T>
struct std::hash<Ptr<T>> {
  size_t operator()(const Ptr<T>& r) const noexcept { return std::hash<Object*>()(r.GetObject()); }
};
