#include "host/clock/scheduler.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace host::detail {

namespace {

// How long the UI thread waits, in real time, for the other threads to settle
// before it moves the virtual clock regardless. Only a thread blocked outside
// the host (a plain mutex, a socket) can make it wait that long; the line it
// prints names the cause.
constexpr auto kSettleGuard = std::chrono::seconds(20);

thread_local std::shared_ptr<ThreadRecord> tSelf;

int64_t RealMonotonicNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Scheduler& Scheduler::Get() {
  // Never destroyed: threads may still park while the process exits.
  static Scheduler* scheduler = new Scheduler();
  return *scheduler;
}

ThreadRecord& Scheduler::Self() { return *SelfShared(); }

std::shared_ptr<ThreadRecord> Scheduler::SelfShared() {
  if (!tSelf) {
    tSelf = std::make_shared<ThreadRecord>();
    tSelf->nativeId = static_cast<int>(gettid());
  }
  return tSelf;
}

void Scheduler::AdoptSelf(std::shared_ptr<ThreadRecord> record) {
  record->nativeId = static_cast<int>(gettid());
  tSelf = std::move(record);
}

int64_t Scheduler::Now() const { return virtual_ ? virtualNanos_ : RealMonotonicNanos(); }

int64_t Scheduler::WallMillis() const {
  if (virtual_) return virtualStartMillis_ + virtualNanos_ / 1'000'000;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Scheduler::SetVirtual(bool on, int64_t startMillis) {
  const int64_t before = Now();
  virtual_ = on;
  if (on) {
    virtualNanos_ = 0;
    virtualStartMillis_ = startMillis;
  }
  const int64_t after = Now();
  // Sleepers keep what is left of their time.
  for (ThreadRecord* record : timed_) record->deadline = after + (record->deadline - before);
  for (ThreadRecord* record : timed_) record->wake.notify_all();
  NotifyUi();
}

void Scheduler::NotifyUi() {
  if (ui) ui->wake.notify_all();
}

void Scheduler::Block(ThreadRecord& record, int64_t deadline) {
  record.state = ThreadState::kBlocked;
  record.deadline = deadline;
  if (deadline != kNever) timed_.insert(&record);
  if (record.counted && --running_ == 0) NotifyUi();
}

void Scheduler::Unblock(ThreadRecord& record) {
  if (record.state != ThreadState::kBlocked) return;
  record.state = ThreadState::kRunning;
  timed_.erase(&record);
  record.deadline = kNever;
  if (record.counted) ++running_;
}

void Scheduler::Wake(ThreadRecord& record) {
  record.token = true;
  Unblock(record);
  record.wake.notify_all();
}

void Scheduler::Interrupt(ThreadRecord& record) {
  record.interrupted = true;
  Unblock(record);
  record.wake.notify_all();
}

void Scheduler::OnStarted(ThreadRecord& record) {
  record.state = ThreadState::kRunning;
  record.counted = true;
  ++running_;
}

void Scheduler::OnFinished(ThreadRecord& record) {
  record.state = ThreadState::kFinished;
  if (record.counted && --running_ == 0) NotifyUi();
}

int64_t Scheduler::EarliestDeadline(const ThreadRecord* except) const {
  int64_t earliest = kNever;
  for (const ThreadRecord* record : timed_) {
    if (record != except && record->deadline < earliest) earliest = record->deadline;
  }
  return earliest;
}

// Moves time to the UI thread's deadline or to the first sleeper's, whichever
// comes first, and wakes whoever is due. Time never moves past a sleeper's
// deadline, so each wakes at its own moment and sees the others as they were
// then.
void Scheduler::AdvanceVirtual(int64_t deadline) {
  const int64_t target = std::min(deadline, EarliestDeadline(ui));
  if (target == kNever) return;
  if (target > virtualNanos_) virtualNanos_ = target;
  std::vector<ThreadRecord*> due;
  for (ThreadRecord* record : timed_) {
    if (record != ui && record->deadline <= virtualNanos_) due.push_back(record);
  }
  for (ThreadRecord* record : due) {
    record->timedOut = true;
    Unblock(*record);
    record->wake.notify_all();
  }
}

// Under the virtual clock the UI thread goes on from a wait only once every other thread has
// settled: those that its wait woke (a sleeper due at the moment it moved time to, a thread that
// handed it a monitor) run first to their next wait. What the UI thread then reads of them, and
// whether a task that one of them posts is served in this slice or the next, is the same on any
// machine, however fast the threads ran beside it.
WakeReason Scheduler::Park(std::unique_lock<std::mutex>& lock, ThreadRecord& self, int64_t deadline,
                           bool serveUi) {
  const WakeReason reason = ParkUntilWoken(lock, self, deadline, serveUi);
  if (virtual_ && &self == ui) AwaitOthers(lock, self);
  return reason;
}

void Scheduler::SettleBehind(std::unique_lock<std::mutex>& lock, ThreadRecord& self) {
  if (virtual_ && &self == ui) AwaitOthers(lock, self);
}

void Scheduler::AwaitOthers(std::unique_lock<std::mutex>& lock, ThreadRecord& self) {
  while (virtual_ && running_ > 0) {
    if (self.wake.wait_for(lock, kSettleGuard) == std::cv_status::timeout && running_ > 0) {
      std::fprintf(stderr, "host: virtual clock: %d thread(s) stayed busy for %lld s; going on\n",
                   running_, static_cast<long long>(kSettleGuard.count()));
      return;
    }
  }
}

WakeReason Scheduler::ParkUntilWoken(std::unique_lock<std::mutex>& lock, ThreadRecord& self,
                                     int64_t deadline, bool serveUi) {
  // Every caller re-checks what it waits for, so one reason stands for all that
  // are pending.
  auto consume = [&self]() -> std::optional<WakeReason> {
    std::optional<WakeReason> reason;
    if (self.timedOut) reason = WakeReason::kTimeout;
    if (self.token) reason = WakeReason::kToken;
    if (self.interrupted) reason = WakeReason::kInterrupted;
    self.timedOut = self.token = self.interrupted = false;
    return reason;
  };
  if (auto reason = consume()) return *reason;
  if (serveUi && uiPosted) return WakeReason::kUiTask;
  if (deadline != kNever && Now() >= deadline) return WakeReason::kTimeout;

  Block(self, deadline);
  bool warned = false;
  for (;;) {
    if (self.interrupted || self.token || self.timedOut) break;
    if (serveUi && uiPosted) break;
    if (deadline != kNever && Now() >= deadline) {
      self.timedOut = true;
      break;
    }
    if (virtual_ && &self == ui) {
      // The UI thread moves time once everyone else has settled.
      if (Settled()) {
        if (deadline == kNever && EarliestDeadline(ui) == kNever) {
          self.wake.wait(lock);  // nothing is due: only another thread can end this wait
        } else {
          AdvanceVirtual(deadline);
        }
        continue;
      }
      if (self.wake.wait_for(lock, kSettleGuard) == std::cv_status::timeout && !Settled()) {
        if (!warned) {
          std::fprintf(stderr,
                       "host: virtual clock: %d thread(s) stayed busy for %lld "
                       "s; moving time on\n",
                       running_, static_cast<long long>(kSettleGuard.count()));
          warned = true;
        }
        AdvanceVirtual(deadline);
      }
    } else if (virtual_ || deadline == kNever) {
      self.wake.wait(lock);
    } else {
      self.wake.wait_until(
          lock, std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline)));
    }
  }
  Unblock(self);
  if (auto reason = consume()) return *reason;
  return WakeReason::kUiTask;
}

}  // namespace host::detail
