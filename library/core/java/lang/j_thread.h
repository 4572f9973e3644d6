#pragma once

// The wrapper of one platform thread that every worker of the library and the game is made,
// started and compared through, and the sleep that every polling loop waits in.
//
// The threads are the host's, so their sleeps are host sleeps: a test under the virtual clock
// sees a sleeping worker as settled and moves time for it. `abort_` is the library-wide abort
// flag: once the application begins to terminate, every thread that wakes from `Sleep` ends
// (it unwinds with ThreadAbort, which general handlers let through).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "host/clock/thread.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_runnable.h"

namespace java::lang {

// A sleep or wait was interrupted by `JThread::Interrupt`.
class InterruptedException : public Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const override { return "InterruptedException"; }
};

class JThread : public Object {
 public:
  // Priorities are not ordered by urgency: 1 is the highest, 2 the lowest, 0 normal.
  static constexpr int32_t MAX_PRIORITY = 1;
  static constexpr int32_t MIN_PRIORITY = 2;
  static constexpr int32_t NORM_PRIORITY = 0;

  // A wrapper without a thread: starting and interrupting it do nothing.
  JThread();
  // A new, unstarted thread that runs `target->Run()`; the thread keeps the target alive while
  // it runs.
  template <typename T>
  requires std::is_base_of_v<JRunnable, T>
  explicit JThread(Ptr<T> target) : JThread(Work(Ref<T>(target))) {}
  template <typename T>
  requires std::is_base_of_v<JRunnable, T>
  explicit JThread(Ref<T> target) : JThread(Work(std::move(target))) {}
  // A new, unstarted thread that runs `start`.
  explicit JThread(std::function<void()> start);
  // A wrapper of a platform thread that exists already.
  explicit JThread(host::Thread thread) : thread_(std::move(thread)) {}

  // Raises IllegalStateException when the thread has been started before.
  void Start();
  void Interrupt();
  int32_t GetPriority() const { return priority_; }
  void SetPriority(int32_t newPriority);

  // Sleeps the calling thread for the low 32 bits of `millis` (−1 sleeps until interrupted),
  // then ends it with ThreadAbort when termination has begun. Raises InterruptedException when
  // interrupted and IllegalArgumentException for another negative count.
  static void Sleep(int64_t millis);
  static void Yield();
  // The registry's wrapper of the calling thread, made and registered on the thread's first call.
  static Ref<JThread> CurrentThread();
  static bool IsCurrentThread(Ptr<JThread> thread);

  // Both wrap the same platform thread (two wrappers without a thread are equal); otherwise
  // identity.
  bool Equals(Ptr<Object> obj) const override;
  bool Equals(const host::Thread& thread) const { return thread_ == thread; }
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

  // Set once by the application's termination and never cleared.
  static std::atomic<bool> abort_;

 private:
  // The target is released as soon as its work ends, so a finished thread holds nothing.
  template <typename T>
  static std::function<void()> Work(Ref<T> target) {
    auto held = std::make_shared<Ref<T>>(std::move(target));
    return [held] {
      Ref<T> t = std::move(*held);
      t->Run();
    };
  }

  host::Thread thread_;
  int32_t priority_ = NORM_PRIORITY;
};

// Wrappers compare by their platform threads, as `Equals` does; null equals only null.
bool operator==(Ptr<JThread> a, Ptr<JThread> b);
inline bool operator==(const Ref<JThread>& a, const Ref<JThread>& b) {
  return Ptr<JThread>(a) == Ptr<JThread>(b);
}
inline bool operator==(const Ref<JThread>& a, Ptr<JThread> b) { return Ptr<JThread>(a) == b; }
inline bool operator==(Ptr<JThread> a, const Ref<JThread>& b) { return a == Ptr<JThread>(b); }

}  // namespace java::lang
