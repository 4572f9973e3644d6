// The host's clock, threads and monitors, under the real and the virtual clock.

#include "host/clock/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "host/clock/monitor.h"
#include "host/clock/thread.h"

namespace host {
namespace {

constexpr int64_t kStart = 1'700'000'000'000;  // an arbitrary wall time for the virtual clock

// Each test that wants virtual time gets it, and leaves the real clock behind.
class VirtualClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindUiThread();
    UseVirtualClock(kStart);
  }
  void TearDown() override {
    SetUiTaskHook(nullptr);
    UseRealClock();
  }
};

TEST(RealClockTest, SleepWaitsAtLeastItsTimeAndWallTimeIsNow) {
  UseRealClock();
  const auto before = std::chrono::system_clock::now();
  const int64_t start = TickMillis();
  Sleep(20);
  EXPECT_GE(TickMillis() - start, 20);
  const int64_t wall = NowMillis();
  EXPECT_GE(
      wall,
      std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count());
  EXPECT_THROW(Sleep(-2), std::invalid_argument);
}

TEST(RealClockTest, MonitorWaitTimesOutAndNotifyWakes) {
  UseRealClock();
  Monitor monitor;
  {
    Monitor::Guard guard(monitor);
    EXPECT_FALSE(monitor.Wait(10));
  }
  bool ready = false;
  Thread worker([&] {
    Monitor::Guard guard(monitor);
    ready = true;
    monitor.NotifyAll();
  });
  Monitor::Guard guard(monitor);
  worker.Start();
  while (!ready) EXPECT_TRUE(monitor.Wait(5000));
  EXPECT_TRUE(worker.Join(5000));
}

TEST_F(VirtualClockTest, SleepersWakeAtTheirOwnMomentsWhileTheUiThreadSleeps) {
  std::vector<int64_t> wakes;
  Monitor monitor;
  Thread worker([&] {
    for (int i = 0; i < 5; ++i) {
      Sleep(100);
      Monitor::Guard guard(monitor);
      wakes.push_back(NowMillis() - kStart);
    }
  });
  worker.Start();
  Sleep(1000);
  EXPECT_EQ(NowMillis(), kStart + 1000);
  EXPECT_TRUE(worker.Join());
  Monitor::Guard guard(monitor);
  EXPECT_EQ(wakes, (std::vector<int64_t>{100, 200, 300, 400, 500}));
}

TEST_F(VirtualClockTest, TimeWaitsForABusyThreadToSettle) {
  std::atomic<int64_t> seen{-1};
  Thread worker([&] {
    // Real work that takes real time, then a sleep: time must not have moved
    // meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    seen = NowMillis() - kStart;
    EXPECT_THROW(Sleep(10'000), Interrupted);
  });
  worker.Start();
  Sleep(1);
  EXPECT_EQ(seen.load(), 0);
  worker.Interrupt();
  worker.Join();
}

TEST_F(VirtualClockTest, OnlyTheUiThreadMovesTime) {
  std::atomic<bool> done{false};
  Thread worker([&] {
    Sleep(50);
    done = true;
  });
  worker.Start();
  // Real time passes, virtual time does not: the worker stays asleep.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(done.load());
  EXPECT_EQ(worker.State(), ThreadState::kBlocked);
  EXPECT_EQ(NowMillis(), kStart);
  Sleep(50);
  worker.Join();
  EXPECT_TRUE(done.load());
}

TEST_F(VirtualClockTest, TimedWaitOnTheUiThreadMovesTimeToItsDeadline) {
  Monitor monitor;
  Monitor::Guard guard(monitor);
  EXPECT_FALSE(monitor.Wait(250));
  EXPECT_EQ(MonotonicNanos(), 250'000'000);
}

TEST_F(VirtualClockTest, JoiningASleepingWorkerMovesTime) {
  Thread worker([] { Sleep(5000); });
  worker.Start();
  EXPECT_TRUE(worker.Join());
  EXPECT_EQ(NowMillis(), kStart + 5000);
}

// A loader thread that asks the UI thread for every step, polling every
// millisecond as the library's task queue does, advances one step per
// millisecond, not one per frame.
TEST_F(VirtualClockTest, TheUiQueueIsServedWhileAFrameIsDue) {
  Monitor queueLock;
  std::vector<std::function<void()>> queue;
  SetUiTaskHook([&] {
    std::vector<std::function<void()>> now;
    {
      Monitor::Guard guard(queueLock);
      now.swap(queue);
    }
    for (auto& task : now) task();
  });
  std::atomic<int> steps{0};
  Thread loader([&] {
    for (int i = 0; i < 20; ++i) {
      std::atomic<bool> ran{false};
      {
        Monitor::Guard guard(queueLock);
        queue.push_back([&] {
          EXPECT_TRUE(IsUiThread());
          ran = true;
        });
      }
      NotifyUiTask();
      while (!ran) Sleep(1);
      ++steps;
    }
  });
  loader.Start();
  ServeUiUntil(MonotonicNanos() + 50'000'000);  // one frame at 20 per second
  EXPECT_EQ(steps.load(), 20);
  EXPECT_EQ(NowMillis(), kStart + 50);
  loader.Join();
}

// What the UI thread reads of another thread does not depend on how fast that one ran: a thread
// that the UI thread starts, that becomes due when the UI thread's own sleep ends, or that the UI
// thread hands a monitor to, runs to its next wait before the UI thread goes on.
TEST_F(VirtualClockTest, TheUiThreadGoesOnOnceTheThreadsItWokeHaveSettled) {
  std::atomic<int> steps{0};
  auto work = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++steps;
  };
  Monitor monitor;
  monitor.Lock();
  Thread worker([&] {
    work();
    Sleep(10);
    work();
    Monitor::Guard guard(monitor);
    work();
  });
  worker.Start();
  EXPECT_EQ(steps.load(), 1);
  Sleep(10);
  EXPECT_EQ(steps.load(), 2);
  monitor.Unlock();
  EXPECT_EQ(steps.load(), 3);
  EXPECT_EQ(NowMillis(), kStart + 10);
  worker.Join();
}

TEST_F(VirtualClockTest, AHoldKeepsTimeStillUntilReleased) {
  std::atomic<bool> released{false};
  auto hold = std::make_unique<ClockHold>();
  std::thread helper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    released = true;
    hold.reset();
  });
  Sleep(10);
  EXPECT_TRUE(released.load());
  EXPECT_EQ(NowMillis(), kStart + 10);
  helper.join();
}

TEST(ThreadTest, InterruptionWakesASleeperOrWaitsForItsNextWait) {
  UseRealClock();
  std::atomic<int> caught{0};
  Thread sleeper([&] {
    try {
      Sleep(-1);
    } catch (const Interrupted&) {
      ++caught;
    }
    // Interrupted before it sleeps: the sleep throws at once.
    Thread::Current().Interrupt();
    try {
      Sleep(60'000);
    } catch (const Interrupted&) {
      ++caught;
    }
    Sleep(0);  // the interruption was used up
  });
  sleeper.Start();
  while (sleeper.State() != ThreadState::kBlocked) std::this_thread::yield();
  sleeper.Interrupt();
  EXPECT_TRUE(sleeper.Join(10'000));
  EXPECT_EQ(caught.load(), 2);
}

TEST(ThreadTest, HandlesAndStates) {
  UseRealClock();
  Thread empty;
  empty.Start();
  empty.Interrupt();
  EXPECT_TRUE(empty.Join());
  EXPECT_TRUE(empty.IsEmpty());

  Thread self = Thread::Current();
  EXPECT_TRUE(self == Thread::Current());
  EXPECT_TRUE(self.IsCurrent());
  EXPECT_EQ(self.State(), ThreadState::kRunning);

  Thread seenInside;
  Thread worker([&] { seenInside = Thread::Current(); }, "worker");
  EXPECT_EQ(worker.State(), ThreadState::kNotStarted);
  EXPECT_TRUE(worker.Join());  // never started: nothing to wait for
  worker.Start();
  EXPECT_THROW(worker.Start(), std::logic_error);
  worker.Join();
  EXPECT_EQ(worker.State(), ThreadState::kFinished);
  EXPECT_TRUE(seenInside == worker);
  EXPECT_FALSE(worker.IsCurrent());
  worker.SetPriority(ThreadPriority::kLowest);  // finished: nothing to change
}

TEST(MonitorTest, ReentrantAndHeldByOneThreadAtATime) {
  UseRealClock();
  Monitor monitor;
  monitor.Lock();
  monitor.Lock();
  EXPECT_TRUE(monitor.TryLock());
  std::atomic<bool> other{false};
  Thread contender([&] {
    EXPECT_FALSE(monitor.TryLock());
    EXPECT_THROW(monitor.Unlock(), std::logic_error);
    monitor.Lock();
    other = true;
    monitor.Unlock();
  });
  contender.Start();
  while (contender.State() != ThreadState::kBlocked) std::this_thread::yield();
  monitor.Unlock();
  monitor.Unlock();
  EXPECT_FALSE(other.load());
  // A wait gives up every level of the lock, lets the contender in, and takes
  // them all back.
  EXPECT_FALSE(monitor.Wait(1));
  monitor.Unlock();
  contender.Join();
  EXPECT_TRUE(other.load());
  EXPECT_THROW(monitor.Wait(1), std::logic_error);
}

TEST(MonitorTest, AnInterruptedWaiterTakesTheLockBackBeforeItThrows) {
  UseRealClock();
  Monitor monitor;
  std::atomic<bool> heldAfterThrow{false};
  Thread waiter([&] {
    Monitor::Guard guard(monitor);
    try {
      monitor.Wait();
    } catch (const Interrupted&) {
      std::atomic<bool> free{true};
      std::thread probe([&] { free = monitor.TryLock(); });
      probe.join();
      heldAfterThrow = !free;
    }
  });
  waiter.Start();
  while (waiter.State() != ThreadState::kBlocked) std::this_thread::yield();
  waiter.Interrupt();
  waiter.Join();
  EXPECT_TRUE(heldAfterThrow.load());
  EXPECT_TRUE(monitor.TryLock());
  monitor.Unlock();
}

}  // namespace
}  // namespace host
