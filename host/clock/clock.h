#pragma once

// The host's clock, sleeps and the UI thread's task hook.
//
// Everything in the game that measures or waits for time asks this clock, never
// the system directly, so that a test can swap the real clock for a virtual one
// and run a month of play in a moment, the same way twice. Under the virtual
// clock only the UI thread moves time forward, by a frame or by its own sleep
// or timed wait; before it does, it serves the UI task queue until every thread
// started through `host::Thread` has ended or is blocked in a host sleep or
// wait, and no `ClockHold` is active. A thread that sleeps under the virtual
// clock wakes when the UI thread has moved time to its deadline. No thread
// spins while it waits.
//
// Nor does any of those threads run beside the UI thread under the virtual
// clock: after each of its own waits, and after it starts, interrupts or hands
// a monitor to another thread, the UI thread goes on only once the others have
// run to their next wait. So what the UI thread sees of them at each moment of
// the clock, and the moment at which it sees it, is the same on every run,
// however fast the machine.
//
// Locks that a thread may hold while another sleeps or waits should be
// `host::Monitor`s: a thread blocked on a plain mutex looks busy to the virtual
// clock, which then waits for it.

#include <cstdint>
#include <functional>

namespace host {

// Milliseconds since 1970-01-01 00:00:00 UTC (the fraction dropped).
int64_t NowMillis();

// A monotonic count of nanoseconds from an arbitrary origin, for stopwatches
// and frame pacing.
int64_t MonotonicNanos();

// `MonotonicNanos` in whole milliseconds.
int64_t TickMillis();

// Switches to the virtual clock, whose wall time starts at `startMillis` and
// whose monotonic time starts at 0. Binds the calling thread as the UI thread
// when none is bound yet. Meant for tests, before the threads of the test
// start; threads already sleeping keep their remaining time.
void UseVirtualClock(int64_t startMillis);

// Switches back to the real clock; sleeping threads keep their remaining time.
void UseRealClock();

bool IsVirtualClock();

// Makes the calling thread the UI thread: the one that runs the frame, serves
// the UI task queue and, under the virtual clock, moves time.
void BindUiThread();

bool IsUiThread();

// Sleeps the calling thread for `millis` milliseconds; −1 sleeps until
// interrupted and 0 only yields. Throws `host::Interrupted` when the thread is
// interrupted before or during the sleep, and std::invalid_argument for any
// other negative count. On the UI thread it does not run UI tasks (that would
// re-enter the game); `ServeUiUntil` does.
void Sleep(int64_t millis);

// Gives up the rest of the time slice.
void YieldThread();

// The function that runs the UI thread's queued tasks. The host calls it on the
// UI thread while it waits for a frame to be due, and, under the virtual clock,
// while it waits for the other threads to settle before time moves. The hook
// must not block.
void SetUiTaskHook(std::function<void()> hook);

// Tells the UI thread that a task has been queued, so that a waiting UI thread
// runs the hook now rather than at its next frame. Callable from any thread.
void NotifyUiTask();

// On the UI thread: runs the UI task hook, then waits until the monotonic time
// `deadlineNanos`, running the hook again whenever `NotifyUiTask` is called
// meanwhile. Returns at once when the deadline has passed.
void ServeUiUntil(int64_t deadlineNanos);

// While a hold is active the virtual clock does not move: an operation that
// completes in real time (a request in flight, say) keeps the game from seeing
// time pass that it did not see. No effect under the real clock.
class ClockHold {
 public:
  ClockHold();
  ~ClockHold();
  ClockHold(const ClockHold&) = delete;
  ClockHold& operator=(const ClockHold&) = delete;
};

}  // namespace host
