// Work handed to the UI thread and to the next update step, waits, and delayed posts.

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/clock/clock.h"
#include "library/app/handler.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using java::lang::JSystem;
using java::lang::JThread;

class TaskTest : public StackTest {
 protected:
  // Frames until `done`, serving the UI queue as the host does while it waits.
  template <typename Done>
  void FramesUntil(Done done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) {
      host::Sleep(FRAME_MILLIS);
      app_->ExecuteUIMethods();
    }
  }
};

TEST_F(TaskTest, OnTheUiThreadWorkRunsAtOnce) {
  int ran = 0;
  IApplication::RunOnUiThread([&ran] { ++ran; }, true);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(IApplication::RunOnUiThread([] { return 7; }, true), 7);
  EXPECT_EQ(app_->ExecuteUIMethods(), 0);
  EXPECT_THROW(IApplication::RunOnUiThread([] { throw IllegalStateException(u"x"); }, true),
               IllegalStateException);
  EXPECT_NO_THROW(IApplication::RunOnUiThread([] { throw IllegalStateException(u"x"); }, false));
}

// A waiting caller gets the result or the failure; a caller that does not wait never hears of
// the failure, and the drain does not count it.
TEST_F(TaskTest, FromAWorkerWorkIsQueuedAndWaitedFor) {
  std::atomic<int> answer{0};
  std::atomic<bool> caught{false}, done{false};
  Ref<JThread> worker = New<JThread>(std::function<void()>([&] {
    answer = IApplication::RunOnUiThread([] { return 42; }, true);
    IApplication::RunOnUiThread([] { throw IllegalStateException(u"lost"); }, false);
    try {
      IApplication::RunOnUiThread([] { throw IllegalArgumentException(u"back"); }, true);
    } catch (const IllegalArgumentException&) {
      caught = true;
    }
    done = true;
  }));
  worker->Start();
  int counted = 0;
  for (int i = 0; i < 200 && !done; ++i) {
    host::Sleep(FRAME_MILLIS);
    counted += app_->ExecuteUIMethods();
  }
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(caught);
  EXPECT_EQ(counted, 1);
}

// A failure that is not one of the library's (a host store that cannot be written) reaches the
// waiting worker too, and the UI thread goes on with the next task.
TEST_F(TaskTest, AnyFailureOfAQueuedTaskReachesItsWorker) {
  std::atomic<bool> caught{false}, after{false}, done{false};
  Ref<JThread> worker = New<JThread>(std::function<void()>([&] {
    try {
      IApplication::RunOnUiThread([]() -> int { throw std::runtime_error("disk full"); }, true);
    } catch (const std::runtime_error& e) {
      caught = std::string(e.what()) == "disk full";
    }
    IApplication::RunOnUiThread([&after] { after = true; }, true);
    done = true;
  }));
  worker->Start();
  EXPECT_NO_THROW(FramesUntil([&done] { return done.load(); }));
  EXPECT_TRUE(caught);
  EXPECT_TRUE(after);
  EXPECT_TRUE(done) << "the worker still waits for its failed task";
}

// A screen that waits on the UI thread in slices of its own serves a worker's call as soon as it
// is posted, not at the end of the slice: the worker's trips take no more than its own polls.
TEST_F(TaskTest, AScreenWaitingInSlicesServesAPostedCallAtOnce) {
  constexpr int TRIPS = 20;
  constexpr int64_t SLICE_MILLIS = 10;
  host::SetUiTaskHook([app = app_.Get()] { app->ExecuteUIMethods(); });
  std::atomic<int64_t> elapsed{-1};
  std::atomic<int> ran{0};
  std::atomic<bool> done{false};
  Ref<JThread> worker = New<JThread>(std::function<void()>([&] {
    const int64_t start = host::MonotonicNanos();
    for (int i = 0; i < TRIPS; ++i) IApplication::RunOnUiThread([&ran] { ++ran; }, true);
    elapsed = host::MonotonicNanos() - start;
    done = true;
  }));
  worker->Start();
  for (int i = 0; i < 200 && !done; ++i) {
    app_->Wait([&done] { return done.load(); }, SLICE_MILLIS, FRAME_MILLIS);
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(ran, TRIPS);
  EXPECT_LT(elapsed, TRIPS * SLICE_MILLIS * 1'000'000 / 2)
      << "virtual nanoseconds over " << TRIPS << " trips";
}

TEST_F(TaskTest, RunOnUpdateWaitsForTheUpdateStep) {
  std::vector<int> order;
  EXPECT_FALSE(app_->RunOnUpdate([&order] { order.push_back(1); }));
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(app_->ExecuteUpdateMethods(), 1);
  EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST_F(TaskTest, AFailingUpdateTaskLeavesTheRestForTheNextStep) {
  int ran = 0;
  app_->RunOnUpdate([] { throw IllegalStateException(u"x"); });
  app_->RunOnUpdate([&ran] { ++ran; });
  EXPECT_THROW(app_->ExecuteUpdateMethods(), IllegalStateException);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(app_->ExecuteUpdateMethods(), 1);
  EXPECT_EQ(ran, 1);
}

TEST_F(TaskTest, WaitGivesUpAfterItsTimeout) {
  std::atomic<int64_t> waited{0};
  std::atomic<bool> result{true}, done{false};
  Ref<JThread> worker = New<JThread>(std::function<void()>([&] {
    const int64_t start = JSystem::CurrentTimeMillis();
    result = IApplication::GetCurrentApp()->Wait([] { return false; }, 10, 100);
    waited = JSystem::CurrentTimeMillis() - start;
    done = true;
  }));
  worker->Start();
  FramesUntil([&] { return done.load(); });
  EXPECT_FALSE(result);
  EXPECT_GT(waited, 100);
  EXPECT_LT(waited, 200);
}

// Delayed posts run on the UI thread, the shorter delay first.
TEST_F(TaskTest, DelayedPostsRunInTheOrderTheyFallDue) {
  std::vector<int> order;
  const int64_t start = JSystem::CurrentTimeMillis();
  std::vector<int64_t> at;
  Ptr<selka::tessel::ui::Handler> handler = app_->GetHandler();
  handler->PostDelayed(
      [&] {
        order.push_back(500);
        at.push_back(JSystem::CurrentTimeMillis() - start);
      },
      500);
  handler->PostDelayed(
      [&] {
        order.push_back(100);
        at.push_back(JSystem::CurrentTimeMillis() - start);
      },
      100);
  FramesUntil([&] { return order.size() == 2; });
  EXPECT_EQ(order, (std::vector<int>{100, 500}));
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[0], 100);
  EXPECT_GE(at[1], 500);
  FramesUntil([&] { return handler->PendingCount() == 0; });
}

// Without an application (a tool, or a test that loads resources on workers) the asking thread
// runs its task itself; tasks asked for at once by several threads still take turns, as they
// would on one UI thread, so none finds another's work half done. The counts are plain on
// purpose: only the turns guard them.
TEST(TasksWithoutAnApplication, TasksAskedForAtOnceTakeTurns) {
  ASSERT_FALSE(IApplication::GetCurrentApp());
  constexpr int THREADS = 4;
  constexpr int TASKS = 2000;
  int inside = 0, most = 0, ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < TASKS; ++i) {
        IApplication::RunOnUiThread(
            [&] {
              most = std::max(most, ++inside);
              ++ran;
              // Leaves room for another thread to come in, were the tasks not taking turns.
              std::this_thread::yield();
              --inside;
            },
            true);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(most, 1);
  EXPECT_EQ(ran, THREADS * TASKS);
}

}  // namespace
}  // namespace app_test
