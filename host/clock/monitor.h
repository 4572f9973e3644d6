#pragma once

// A re-entrant lock with a condition, like a Java monitor: the lock that game
// code holds across waits for other threads. Blocking on it is a host wait, so
// it can be interrupted (while waiting for a notification) and, under the
// virtual clock, counts as settled.

#include <cstdint>
#include <memory>

namespace host {

namespace detail {
struct MonitorState;
}

class Monitor {
 public:
  Monitor();
  ~Monitor();
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  // Takes the lock, waiting for its holder if needed; the holder may take it
  // again.
  void Lock();
  bool TryLock();
  // Throws std::logic_error when the calling thread does not hold the lock.
  void Unlock();

  // Releases the lock entirely and waits for a notification, at most
  // `timeoutMillis` when that is not −1, then takes the lock back as deeply as
  // it was held. Returns false when the time ran out. The caller must hold the
  // lock (else std::logic_error); throws `Interrupted` after taking the lock
  // back.
  bool Wait(int64_t timeoutMillis = -1);

  // Wake one, or every, thread waiting in `Wait`. The caller should hold the
  // lock.
  void NotifyOne();
  void NotifyAll();

  // Holds the lock for a scope.
  class Guard {
   public:
    explicit Guard(Monitor& monitor) : monitor_(monitor) { monitor_.Lock(); }
    ~Guard() { monitor_.Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    Monitor& monitor_;
  };

 private:
  std::unique_ptr<detail::MonitorState> state_;
};

}  // namespace host
