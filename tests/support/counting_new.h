#pragma once

// A replacement of the global allocation functions that counts the heap allocations of the thread
// that switched counting on. Include it in one source file of a program, and only one: it
// defines the functions that every other file of the program then calls.
//
// Every form of plain and array allocation is replaced, the `nothrow` ones too, so that memory is
// always released by the same allocator that handed it out. The sanitizers check that pairing,
// and a driver that allocates with `new (std::nothrow)` would otherwise free through ours.

#include <cstdint>
#include <cstdlib>
#include <new>

namespace counting_new {

inline thread_local bool enabled = false;
inline thread_local int64_t allocations = 0;

// Counts from zero while it lives.
class Counter {
 public:
  Counter() {
    allocations = 0;
    enabled = true;
  }
  ~Counter() { enabled = false; }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  int64_t Count() const { return allocations; }
};

inline void* Allocate(std::size_t size) noexcept {
  if (enabled) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

inline void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}

}  // namespace counting_new

// The allocator pairs malloc with free itself; the compiler cannot see that, in this file or in
// the calls that it inlines into the file that includes it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return counting_new::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return counting_new::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return counting_new::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return counting_new::Allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
