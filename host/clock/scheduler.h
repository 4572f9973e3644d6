#pragma once

// The state behind the clock, the threads and the monitors: one lock, one
// record a thread.
//
// Every blocking wait of the host parks the calling thread on its record under
// the scheduler's lock; whoever wakes it (a notification, a monitor hand-over,
// an interruption, a deadline) marks it running again in the same step, so the
// virtual clock never sees a woken thread as settled.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "host/clock/thread.h"

namespace host::detail {

inline constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

struct ThreadRecord {
  // Guarded by the scheduler's lock.
  std::condition_variable wake;
  ThreadState state = ThreadState::kRunning;
  bool counted = false;  // started through host::Thread: the virtual clock waits for it
  bool token = false;    // a wake-up is pending
  bool interrupted = false;
  bool timedOut = false;
  int64_t deadline = kNever;
  ThreadPriority priority = ThreadPriority::kNormal;
  int nativeId = 0;
  std::function<void()> work;
  std::string name;
};

enum class WakeReason { kToken, kTimeout, kInterrupted, kUiTask };

class Scheduler {
 public:
  static Scheduler& Get();

  std::mutex mutex;

  // The calling thread's record, made on first use for threads that the host
  // did not start.
  static ThreadRecord& Self();
  static std::shared_ptr<ThreadRecord> SelfShared();
  static void AdoptSelf(std::shared_ptr<ThreadRecord> record);

  int64_t Now() const;  // monotonic nanoseconds of the current clock; lock held
  int64_t WallMillis() const;

  // Blocks `self` until it is woken, interrupted or `deadline` passes; with
  // `serveUi`, also when a UI task is posted. The lock is held on entry and on
  // return.
  WakeReason Park(std::unique_lock<std::mutex>& lock, ThreadRecord& self, int64_t deadline,
                  bool serveUi = false);

  // Called after `self` started or woke another thread; lock held. Under the virtual clock the UI
  // thread then waits until the others have run to their next wait, as it does after its own
  // waits, so that none runs beside it.
  void SettleBehind(std::unique_lock<std::mutex>& lock, ThreadRecord& self);

  // Wakes a parked (or soon to park) thread; lock held.
  void Wake(ThreadRecord& record);
  void Interrupt(ThreadRecord& record);

  // Thread bookkeeping; lock held.
  void OnStarted(ThreadRecord& record);
  void OnFinished(ThreadRecord& record);

  void SetVirtual(bool on, int64_t startMillis);
  bool IsVirtual() const { return virtual_; }

  ThreadRecord* ui = nullptr;
  std::shared_ptr<ThreadRecord> uiKeep;
  std::function<void()> uiHook;
  bool uiPosted = false;
  int holds = 0;

  void NotifyUi();  // lock held: the UI thread re-examines its wait

 private:
  Scheduler() = default;
  WakeReason ParkUntilWoken(std::unique_lock<std::mutex>& lock, ThreadRecord& self,
                            int64_t deadline, bool serveUi);
  // The UI thread under the virtual clock: waits until no other counted thread runs.
  void AwaitOthers(std::unique_lock<std::mutex>& lock, ThreadRecord& self);
  void Block(ThreadRecord& record, int64_t deadline);
  void Unblock(ThreadRecord& record);
  bool Settled() const { return running_ == 0 && holds == 0; }
  void AdvanceVirtual(int64_t deadline);
  int64_t EarliestDeadline(const ThreadRecord* except) const;

  bool virtual_ = false;
  int64_t virtualNanos_ = 0;
  int64_t virtualStartMillis_ = 0;
  int running_ = 0;                // counted threads that are neither blocked nor finished
  std::set<ThreadRecord*> timed_;  // blocked threads with a deadline
};

}  // namespace host::detail
