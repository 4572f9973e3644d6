#include "library/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "library/core/exception.h"
#include "library/core/string.h"

namespace {

std::atomic<int64_t> liveObjects{0};

// The queue of objects whose last Ref has gone. Made at first use and never destroyed, so that
// Refs released while the program exits still find it.
struct DestroyQueue {
  std::mutex mutex;
  std::vector<Object*> objects;
};

DestroyQueue& Queue() {
  static DestroyQueue* queue = new DestroyQueue;
  return *queue;
}

// Guards the link from a weak cell to its object while one thread takes up the object through a
// Weak and another destroys it.
std::mutex& WeakMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

std::mutex uiThreadMutex;
std::thread::id uiThread;
std::atomic<bool> uiThreadSet{false};

std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

namespace core_detail {

void ThrowNull() { throw NullPointerException(); }

void ThrowCast(const Object* from, const char* to) {
  std::string message = from ? from->TypeName() : std::string("an object that is not counted");
  message += " cannot be cast to ";
  message += Demangle(to);
  throw ClassCastException(String::FromUtf8(message));
}

WeakCell* CellOf(Object* obj) {
  WeakCell* cell = obj->weak_.load(std::memory_order_acquire);
  if (cell == nullptr) {
    // The object holds one count on its cell, dropped when it is destroyed.
    auto* fresh = new WeakCell;
    fresh->target.store(obj, std::memory_order_relaxed);
    if (obj->weak_.compare_exchange_strong(cell, fresh, std::memory_order_acq_rel)) {
      cell = fresh;
    } else {
      delete fresh;
    }
  }
  RetainCell(cell);
  return cell;
}

void RetainCell(WeakCell* cell) noexcept { cell->refs.fetch_add(1, std::memory_order_relaxed); }

void ReleaseCell(WeakCell* cell) noexcept {
  if (cell->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete cell;
}

Object* LockCell(WeakCell* cell) noexcept {
  std::lock_guard lock(WeakMutex());
  Object* obj = cell->target.load(std::memory_order_acquire);
  if (obj == nullptr) return nullptr;
  uint32_t state = obj->state_.load(std::memory_order_relaxed);
  do {
    if (state & Object::DYING) return nullptr;
  } while (!obj->state_.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel));
  return obj;
}

}  // namespace core_detail

void SetUiThread() {
  std::lock_guard lock(uiThreadMutex);
  uiThread = std::this_thread::get_id();
  uiThreadSet.store(true, std::memory_order_release);
}

bool IsUiThread() {
  if (!uiThreadSet.load(std::memory_order_acquire)) return false;
  std::lock_guard lock(uiThreadMutex);
  return uiThread == std::this_thread::get_id();
}

int64_t Collect() {
  {
    std::lock_guard lock(uiThreadMutex);
    if (!uiThreadSet.load(std::memory_order_relaxed)) {
      uiThread = std::this_thread::get_id();
      uiThreadSet.store(true, std::memory_order_release);
    } else if (uiThread != std::this_thread::get_id()) {
      throw IllegalStateException(u"Collect() called outside the UI thread");
    }
  }
  DestroyQueue& queue = Queue();
  int64_t destroyed = 0;
  std::vector<Object*> batch;
  for (;;) {
    {
      std::lock_guard lock(queue.mutex);
      if (queue.objects.empty()) break;
      batch.swap(queue.objects);
    }
    for (Object* obj : batch) {
      // Either mark it dying (no Ref took it up) or take it out of the queue (one did); one step
      // on the word that holds both, so a worker's last release cannot slip in between.
      uint32_t state = obj->state_.load(std::memory_order_acquire);
      bool dying;
      do {
        dying = (state & Object::COUNT_MASK) == 0;
      } while (!obj->state_.compare_exchange_weak(
          state, dying ? (state | Object::DYING) : (state & ~Object::QUEUED),
          std::memory_order_acq_rel));
      if (dying) {
        delete obj;
        ++destroyed;
      }
    }
    batch.clear();
  }
  return destroyed;
}

int64_t LiveObjects() { return liveObjects.load(std::memory_order_relaxed); }

Object::Object() noexcept { liveObjects.fetch_add(1, std::memory_order_relaxed); }

Object::Object(const Object&) noexcept : Object() {}

Object::~Object() {
  core_detail::WeakCell* cell = weak_.load(std::memory_order_acquire);
  if (cell != nullptr) {
    {
      std::lock_guard lock(WeakMutex());
      cell->target.store(nullptr, std::memory_order_release);
    }
    core_detail::ReleaseCell(cell);
  }
  liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

const char* Object::TypeName() const {
  // Names are made once for each type and kept for the life of the program.
  static std::mutex mutex;
  static auto* names = new std::map<std::type_index, std::string>;
  std::lock_guard lock(mutex);
  const std::type_info& type = typeid(*this);
  auto it = names->find(type);
  if (it == names->end()) it = names->emplace(type, Demangle(type.name())).first;
  return it->second.c_str();
}

bool Object::Equals(Ptr<Object> other) const { return other.Get() == this; }

int32_t Object::GetHashCode() const {
  const auto bits = reinterpret_cast<uintptr_t>(this);
  return static_cast<int32_t>(static_cast<uint32_t>(bits >> 4) ^ static_cast<uint32_t>(bits >> 36));
}

String Object::ToString() const {
  char hex[16];
  std::snprintf(hex, sizeof hex, "@%x", static_cast<uint32_t>(GetHashCode()));
  return String::FromUtf8(std::string(TypeName()) + hex);
}

int32_t Object::RefCount() const noexcept {
  return static_cast<int32_t>(state_.load(std::memory_order_relaxed) & COUNT_MASK);
}

void Object::LastReleased() noexcept {
  // From zero and unmarked to queued; if another handle took the object up meanwhile, its own
  // last release queues it.
  uint32_t expected = 0;
  if (!state_.compare_exchange_strong(expected, QUEUED, std::memory_order_acq_rel)) return;
  DestroyQueue& queue = Queue();
  std::lock_guard lock(queue.mutex);
  queue.objects.push_back(this);
}
