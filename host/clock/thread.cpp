/*
 * Runs platform threads behind shared handles, with the state of each kept in a record under the
 * scheduler's lock. Start registers the record and detaches a platform thread into RunThread,
 * which takes the work out of the record, runs it, marks the record finished and wakes the joiners
 * listed for it. Join makes no use of the platform's join: it parks the caller and rereads the
 * record's state.
 */
#include "host/clock/thread.h"

#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "host/clock/scheduler.h"

namespace host {

using detail::Scheduler;
using detail::ThreadRecord;
using detail::WakeReason;

namespace {

// Niceness for each priority. Raising one above normal needs a privilege that a
// game rarely has; the call then fails and the thread keeps its niceness.
int NiceOf(ThreadPriority priority) {
  switch (priority) {
    case ThreadPriority::kHighest:
      return -5;
    case ThreadPriority::kLowest:
      return 10;
    case ThreadPriority::kNormal:
      break;
  }
  // Going back from kLowest to kNormal lowers the niceness from 10 to 0, which Linux also counts
  // as a raise and may refuse.
  return 0;
}

void ApplyPriority(int nativeId, ThreadPriority priority) {
  if (nativeId == 0) return;  // not running yet: the thread applies it when it starts
  setpriority(PRIO_PROCESS, static_cast<id_t>(nativeId), NiceOf(priority));
}

// The joiners of each record, waiting for it to finish; guarded by the
// scheduler's lock.
std::vector<std::pair<ThreadRecord*, ThreadRecord*>>& Joiners() {
  // Pairs of (awaited thread, waiting thread). The vector is not destroyed at exit, so detached
  // threads that end late can still use it.
  static auto* joiners = new std::vector<std::pair<ThreadRecord*, ThreadRecord*>>();
  return *joiners;
}

void RunThread(const std::shared_ptr<ThreadRecord>& record) {
  Scheduler& s = Scheduler::Get();
  std::function<void()> work;
  {
    std::lock_guard lock(s.mutex);
    Scheduler::AdoptSelf(record);
    work = std::move(record->work);
    // Linux takes at most 15 bytes and a terminator, and refuses a longer name outright instead of
    // cutting it.
    if (!record->name.empty())
      pthread_setname_np(pthread_self(), record->name.substr(0, 15).c_str());
    if (record->priority != ThreadPriority::kNormal)
      ApplyPriority(record->nativeId, record->priority);
  }
  try {
    work();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "host: thread %s ended by an exception: %s\n", record->name.c_str(),
                 e.what());
  } catch (...) {
    std::fprintf(stderr, "host: thread %s ended by an exception\n", record->name.c_str());
  }
  work = nullptr;  // its captures go before the thread counts as finished
  // Finishing and waking share one hold of the lock. Join checks the state and lists itself under
  // the same lock, so a joiner either sees the thread finished or is found here.
  std::lock_guard lock(s.mutex);
  s.OnFinished(*record);
  auto& joiners = Joiners();
  for (auto it = joiners.begin(); it != joiners.end();) {
    if (it->first == record.get()) {
      s.Wake(*it->second);
      it = joiners.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

Thread::Thread() = default;

Thread::Thread(std::shared_ptr<ThreadRecord> record) : record_(std::move(record)) {}

Thread::Thread(std::function<void()> work, std::string name)
    : record_(std::make_shared<ThreadRecord>()) {
  // A new record defaults to kRunning, which would make Start throw.
  record_->state = ThreadState::kNotStarted;
  record_->work = std::move(work);
  record_->name = std::move(name);
}

Thread Thread::Current() { return Thread(Scheduler::SelfShared()); }

void Thread::Start() {
  if (!record_) return;
  Scheduler& s = Scheduler::Get();
  {
    std::lock_guard lock(s.mutex);
    if (record_->state != ThreadState::kNotStarted) {
      throw std::logic_error("thread started twice");
    }
    s.OnStarted(*record_);
  }
  // The lambda's copy of the pointer keeps the record alive even when the caller drops its last
  // handle.
  std::thread([record = record_] { RunThread(record); }).detach();
  std::unique_lock lock(s.mutex);
  s.SettleBehind(lock, Scheduler::Self());
}

bool Thread::Join(int64_t timeoutMillis) {
  if (!record_) return true;
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  // Any negative timeout waits without limit; 250 gives a deadline 250,000,000 ns from now.
  const int64_t deadline = timeoutMillis < 0 ? detail::kNever : s.Now() + timeoutMillis * 1'000'000;
  auto& joiners = Joiners();
  while (record_->state != ThreadState::kFinished && record_->state != ThreadState::kNotStarted) {
    joiners.emplace_back(record_.get(), &self);
    const WakeReason reason = s.Park(lock, self, deadline);
    // After a timeout or an interruption the entry is still listed, and RunThread would later wake
    // a thread that no longer waits here. It must go before the throw below.
    std::erase(joiners, std::make_pair(record_.get(), &self));
    if (reason == WakeReason::kInterrupted) throw Interrupted();
    if (reason == WakeReason::kTimeout) return record_->state == ThreadState::kFinished;
  }
  return true;
}

void Thread::Interrupt() {
  if (!record_) return;
  Scheduler& s = Scheduler::Get();
  ThreadRecord& self = Scheduler::Self();
  std::unique_lock lock(s.mutex);
  if (record_->state == ThreadState::kRunning || record_->state == ThreadState::kBlocked) {
    s.Interrupt(*record_);
    s.SettleBehind(lock, self);
  }
}

void Thread::SetPriority(ThreadPriority priority) {
  if (!record_) return;
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  record_->priority = priority;
  // Before the start the priority is only stored, for RunThread to apply. After the end the native
  // id may belong to another thread, so it is left alone.
  if (record_->state == ThreadState::kRunning || record_->state == ThreadState::kBlocked) {
    ApplyPriority(record_->nativeId, priority);
  }
}

ThreadState Thread::State() const {
  if (!record_) return ThreadState::kNotStarted;
  Scheduler& s = Scheduler::Get();
  std::lock_guard lock(s.mutex);
  return record_->state;
}

bool Thread::IsCurrent() const { return record_ && record_.get() == &Scheduler::Self(); }

}  // namespace host
