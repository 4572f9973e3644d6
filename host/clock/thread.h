#pragma once

// Threads of the host: the only threads that the clock knows as the game's own.
//
// A `Thread` is a shared handle: copies refer to the same platform thread, and
// two handles are equal when they do. `Thread::Current()` gives a handle on the
// calling thread, whether or not the host started it. Sleeps, monitor waits and
// joins of these threads are host waits, so they can be interrupted and, under
// the virtual clock, let time move.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace host {

namespace detail {
struct ThreadRecord;
}

// Thrown out of a sleep, a monitor wait or a join when the waiting thread was
// interrupted. The interruption is used up by the throw.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("thread interrupted") {}
};

enum class ThreadState {
  kNotStarted,
  kRunning,
  kBlocked,  // in a host sleep, monitor wait, monitor entry or join
  kFinished,
};

enum class ThreadPriority { kNormal, kHighest, kLowest };

class Thread {
 public:
  // A handle without a thread: starting, interrupting and joining it do
  // nothing.
  Thread();

  // A new thread, not yet started, that will run `work`. An exception that
  // escapes `work` ends the thread and is reported on the standard error
  // stream. `name` shows in debuggers (15 bytes).
  explicit Thread(std::function<void()> work, std::string name = {});

  // The calling thread.
  static Thread Current();

  // Starts the thread; nothing for a handle without a thread. Throws
  // std::logic_error when the thread has been started before.
  void Start();

  // Waits until the thread has finished (at once when it never started), at
  // most `timeoutMillis` when that is not −1. Returns whether it has finished.
  // Throws `Interrupted`.
  bool Join(int64_t timeoutMillis = -1);

  // Wakes the thread from a host sleep or wait with `Interrupted`; a thread
  // that is not waiting gets it at its next one.
  void Interrupt();

  // Best effort: the platform may refuse to raise a priority, which is then
  // left as it is.
  void SetPriority(ThreadPriority priority);

  ThreadState State() const;

  // Whether this is a handle on the calling thread.
  bool IsCurrent() const;

  bool IsEmpty() const { return !record_; }

  friend bool operator==(const Thread& a, const Thread& b) { return a.record_ == b.record_; }

 private:
  explicit Thread(std::shared_ptr<detail::ThreadRecord> record);

  std::shared_ptr<detail::ThreadRecord> record_;
};

}  // namespace host
