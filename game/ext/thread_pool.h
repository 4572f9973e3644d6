#pragma once

// The work queue of the resource loader: callbacks run on a small pool of worker threads whose
// size the loader chooses (one while sets load one after another, the processor count while
// images are placed into atlases). An item counts as pending from its queuing until its callback
// has returned; what an item raises is kept and raised again by `IsWork` once the pool is idle.
//
// Workers are host threads and waits are host waits, so that under the virtual clock a loader
// that waits for its items counts as settled and time moves on.

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "library/core/object.h"

namespace marrowtide::ext::util {

class ThreadPool {
 public:
  using Callback = std::function<void(Ptr<Object> state)>;

  ThreadPool() = delete;

  // Queues one item; false when the pool cannot take it.
  static bool QueueThread(Callback callback, Ptr<Object> state);
  static void SetThreadMin() { SetThreadCount(1); }
  // As many workers as the machine has processors.
  static void SetThreadMax();
  static void SetThreadCount(int32_t count);
  static int32_t GetWorkCount();
  // True while items are pending; once none is, the first exception an item raised, if any.
  static bool IsWork();
  // Blocks until the number of pending items differs from `pending`, or none is left.
  static void WaitForChange(int32_t pending);
  // Forgets what earlier items raised, so that a new load reports only its own failures.
  static void ForgetExceptions();

 private:
  struct Item {
    Callback callback;
    Ref<Object> state;
  };
  struct Pool;

  static Pool& P();
  // One item on a worker: its exception is kept and logged, and it leaves the pending list.
  static void CallBack(const Item& item);
  static void Worker();
};

}  // namespace marrowtide::ext::util
