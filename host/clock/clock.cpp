/*
 * Thin entry points over the one shared `Scheduler`: each call that reads or changes its state
 * takes `s.mutex` first. The calling thread is known by its `ThreadRecord`, and the UI thread is
 * the one whose record `s.ui` points to. `Sleep` and `ServeUiUntil` block through `Park` and act
 * on the reason it returns.
 */
#include "host/clock/clock.h"

#include <stdexcept>
#include <thread>

#include "host/clock/scheduler.h"

namespace host {

using detail::Scheduler;
using detail::WakeReason;

int64_t NowMillis() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  return s.WallMillis();
}

int64_t MonotonicNanos() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  return s.Now();
}

int64_t TickMillis() { return MonotonicNanos() / 1'000'000; }

void UseVirtualClock(int64_t startMillis) {
  Scheduler& s = Scheduler::Get();
  auto self = Scheduler::SelfShared();
  std::lock_guard lock(s.mutex);
  // An earlier binding stays, whereas `BindUiThread` replaces it.
  if (!s.ui) {
    s.ui = self.get();
    s.uiKeep = self;
  }
  s.SetVirtual(true, startMillis);
}

void UseRealClock() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  s.SetVirtual(false, 0);
}

bool IsVirtualClock() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  return s.IsVirtual();
}

void BindUiThread() {
  Scheduler& s = Scheduler::Get();
  auto self = Scheduler::SelfShared();
  std::lock_guard lock(s.mutex);
  s.ui = self.get();
  s.uiKeep = self;
}

bool IsUiThread() {
  Scheduler& s = Scheduler::Get();
  detail::ThreadRecord* self = &Scheduler::Self();
  std::lock_guard lock(s.mutex);
  return s.ui == self;
}

void Sleep(int64_t millis) {
  if (millis < -1) throw std::invalid_argument("negative sleep time");
  Scheduler& s = Scheduler::Get();
  detail::ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  // This path never parks, so a pending interruption is read and cleared here, which reports it
  // once.
  if (millis == 0) {
    const bool interrupted = self.interrupted;
    self.interrupted = false;
    lock.unlock();
    if (interrupted) throw Interrupted();
    std::this_thread::yield();
    return;
  }
  // Absolute, so a stray wake-up does not lengthen the sleep: 250 ms begun at 1,000,000,000 ns
  // ends at 1,250,000,000 however often the loop parks.
  const int64_t deadline = millis == -1 ? detail::kNever : s.Now() + millis * 1'000'000;
  for (;;) {
    const WakeReason reason = s.Park(lock, self, deadline);
    if (reason == WakeReason::kInterrupted) throw Interrupted();
    if (reason == WakeReason::kTimeout) return;
    // A stray wake-up: a sleep ends only by its time or an interruption.
  }
}

void YieldThread() { std::this_thread::yield(); }

void SetUiTaskHook(std::function<void()> hook) {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  s.uiHook = std::move(hook);
}

void NotifyUiTask() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  s.uiPosted = true;
  s.NotifyUi();
}

void ServeUiUntil(int64_t deadlineNanos) {
  Scheduler& s = Scheduler::Get();
  detail::ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  for (;;) {
    // Cleared before the hook runs: a task posted during the hook sets it again, and `Park` then
    // returns at once for another round.
    s.uiPosted = false;
    if (std::function<void()> hook = s.uiHook) {
      // The hook runs from a copy and without the lock, since a hook that calls `NotifyUiTask` or
      // reads the clock takes this mutex itself.
      lock.unlock();
      hook();
      lock.lock();
    }
    const WakeReason reason = s.Park(lock, self, deadlineNanos, true);
    if (reason == WakeReason::kTimeout) return;
    if (reason == WakeReason::kInterrupted) throw Interrupted();
  }
}

ClockHold::ClockHold() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  ++s.holds;
}

ClockHold::~ClockHold() {
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  // Holds nest; the last one to go wakes the UI thread, which may be waiting to move time.
  if (--s.holds == 0) s.NotifyUi();
}

}  // namespace host
