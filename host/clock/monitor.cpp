/*
 * Builds a re-entrant lock and its condition from scheduler parking, with `s.mutex` guarding every
 * `MonitorState`. A contended `Lock` queues in `entering` until `Release` names it owner; `Wait`
 * gives the monitor up, parks in `waiting`, then goes through `Acquire` again. `SettleBehind`
 * follows a handover or a notification, once the state is consistent, because it may let go of the
 * mutex.
 */
#include "host/clock/monitor.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

#include "host/clock/scheduler.h"
#include "host/clock/thread.h"

namespace host {

using detail::Scheduler;
using detail::ThreadRecord;
using detail::WakeReason;

namespace detail {

// Guarded by the scheduler's lock. The lock passes straight from its holder to
// the first thread in line, so a waiter never has to compete again for what it
// was given.
struct MonitorState {
  ThreadRecord* owner = nullptr;
  int depth = 0;
  // Non-empty only while there is an owner, so a thread that finds the monitor free overtakes
  // nobody.
  std::deque<ThreadRecord*> entering;
  std::vector<ThreadRecord*> waiting;
};

}  // namespace detail

namespace {

// Takes the monitor for `self` at `depth`; an interruption meanwhile is kept
// for the next wait.
void Acquire(detail::MonitorState& m, std::unique_lock<std::mutex>& lock, ThreadRecord& self,
             int depth) {
  Scheduler& s = Scheduler::Get();
  if (m.owner == nullptr) {
    m.owner = &self;
    m.depth = depth;
    return;
  }
  m.entering.push_back(&self);
  bool interrupted = false;
  // Ownership alone ends the loop, so a stray wake-up just parks again.
  while (m.owner != &self) {
    if (s.Park(lock, self, detail::kNever) == WakeReason::kInterrupted) interrupted = true;
  }
  // Set by the new owner, as a handover leaves the old count behind.
  m.depth = depth;
  // Put back only after the loop: set inside it, the flag would make each following `Park` return
  // at once.
  if (interrupted) self.interrupted = true;
}

// Gives the monitor up entirely, to the first thread in line if any; true when one took it.
bool Release(detail::MonitorState& m) {
  if (m.entering.empty()) {
    m.owner = nullptr;
    m.depth = 0;
    return false;
  }
  m.owner = m.entering.front();
  m.entering.pop_front();
  Scheduler::Get().Wake(*m.owner);
  return true;
}

}  // namespace

Monitor::Monitor() : state_(std::make_unique<detail::MonitorState>()) {}

Monitor::~Monitor() = default;

void Monitor::Lock() {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (state_->owner == &self) {
    ++state_->depth;
    return;
  }
  Acquire(*state_, lock, self, 1);
}

bool Monitor::TryLock() {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::lock_guard lock(s.mutex);
  if (state_->owner == &self) {
    ++state_->depth;
    return true;
  }
  if (state_->owner != nullptr) return false;
  state_->owner = &self;
  state_->depth = 1;
  return true;
}

void Monitor::Unlock() {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (state_->owner != &self) throw std::logic_error("monitor unlocked by a thread not holding it");
  // Going from depth 2 to 1 keeps the owner; from 1 to 0 releases, and settling follows only if a
  // queued thread took over.
  if (--state_->depth == 0 && Release(*state_)) s.SettleBehind(lock, self);
}

bool Monitor::Wait(int64_t timeoutMillis) {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (state_->owner != &self)
    throw std::logic_error("monitor waited on by a thread not holding it");
  const int depth = state_->depth;
  const int64_t deadline = timeoutMillis < 0 ? detail::kNever : s.Now() + timeoutMillis * 1'000'000;
  // The mutex stays held from here until `Park` blocks, so no notification can slip in between.
  Release(*state_);
  state_->waiting.push_back(&self);
  const WakeReason reason = s.Park(lock, self, deadline);
  // Still listed after a timeout or an interruption; a notifier has already removed those it woke.
  std::erase(state_->waiting, &self);
  Acquire(*state_, lock, self, depth);
  // The second test catches an interruption that `Acquire` kept while this thread queued for the
  // monitor.
  if (reason == WakeReason::kInterrupted || self.interrupted) {
    self.interrupted = false;
    throw Interrupted();
  }
  return reason != WakeReason::kTimeout;
}

void Monitor::NotifyOne() {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (state_->waiting.empty()) return;
  ThreadRecord* first = state_->waiting.front();
  // Removed by the notifier, so a second call made before this thread runs wakes the next in line.
  state_->waiting.erase(state_->waiting.begin());
  s.Wake(*first);
  s.SettleBehind(lock, self);
}

void Monitor::NotifyAll() {
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (state_->waiting.empty()) return;
  for (ThreadRecord* waiter : state_->waiting) s.Wake(*waiter);
  // Cleared before settling, or a woken thread that waits again meanwhile would be dropped from
  // the list.
  state_->waiting.clear();
  s.SettleBehind(lock, self);
}

}  // namespace host
