/*
 * Runs JThread on real threads and checks starting, interrupting, aborting and identity. JThread
 * bodies report back through atomics that the tests poll, since no test here joins a JThread. The
 * abort flag is static, so a test that sets it must clear it before another test sleeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "host/clock/thread.h"
#include "library/core/java/lang/j_thread.h"

using java::lang::InterruptedException;
using java::lang::JRunnable;
using java::lang::JThread;

namespace {

// Restores the abort flag that a test set.
struct AbortReset {
  ~AbortReset() { JThread::abort_ = false; }
};

class Recorder : public Object, public JRunnable {
 public:
  // self is stored before ran, so whoever sees ran as true can read self.
  void Run() override {
    self = JThread::CurrentThread();
    ran = true;
  }
  Ref<JThread> self;
  std::atomic<bool> ran{false};
};

}  // namespace

TEST(JThread, WrapperWithoutAThread) {
  Ref<JThread> t = New<JThread>();
  // With no thread behind the wrapper these calls have no effect: the priority reads 1 even after
  // the highest was asked for.
  t->Start();
  t->Interrupt();
  t->SetPriority(JThread::MAX_PRIORITY);
  EXPECT_EQ(t->GetPriority(), 1);
  EXPECT_TRUE(t->Equals(New<JThread>()));
  EXPECT_FALSE(JThread::IsCurrentThread(t));
  EXPECT_FALSE(JThread::IsCurrentThread(nullptr));
}

TEST(JThread, RunsItsTargetAndKnowsItself) {
  Ref<Recorder> target = New<Recorder>();
  Ref<JThread> t = New<JThread>(target);
  t->SetPriority(5);
  t->Start();
  EXPECT_THROW(t->Start(), IllegalStateException);
  while (!target->ran) JThread::Sleep(1);
  EXPECT_EQ(t->GetPriority(), 5);
  // The thread's own wrapper is another object, equal to the one that started it.
  EXPECT_NE(target->self.Get(), t.Get());
  EXPECT_TRUE(Ptr<JThread>(target->self) == Ptr<JThread>(t));
  EXPECT_TRUE(target->self == t);
  EXPECT_FALSE(t == New<JThread>());
  EXPECT_TRUE(target->self->Equals(Ptr<Object>(t)));
  EXPECT_EQ(JThread::CurrentThread().Get(), JThread::CurrentThread().Get());
}

TEST(JThread, InterruptWakesASleeper) {
  std::atomic<bool> interrupted{false};
  Ref<JThread> t = New<JThread>([&] {
    try {
      JThread::Sleep(-1);
    } catch (const InterruptedException&) {
      interrupted = true;
    }
  });
  t->Start();
  // This may come before the thread has reached its sleep; it must still take effect there, or the
  // wait below never ends.
  t->Interrupt();
  while (!interrupted) JThread::Sleep(1);
  EXPECT_THROW(JThread::Sleep(-2), IllegalArgumentException);
}

TEST(JThread, ThreadsEndAtTheirNextSleepOnceAborting) {
  AbortReset reset;
  std::atomic<bool> started{false};
  std::atomic<bool> ended{false};
  std::atomic<bool> returned{false};
  Ref<JThread> t = New<JThread>([&] {
    // Runs as the stack unwinds, so once ended is seen, returned can no longer change.
    ScopeGuard unwound([&] { ended = true; });
    started = true;
    while (!JThread::abort_) JThread::Yield();
    JThread::Sleep(1);
    returned = true;  // never reached: the sleep ended the thread
  });
  t->Start();
  while (!started) std::this_thread::yield();
  // From here this thread has to wait with the standard library, because JThread::Sleep throws
  // ThreadAbort on it too; Yield does not.
  JThread::abort_ = true;
  while (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(returned);
  EXPECT_THROW(JThread::Sleep(1), ThreadAbort);
  JThread::Yield();
}

TEST(JThread, TheRegistryServesManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  std::atomic<int> mismatches{0};
  for (int i = 0; i < 16; ++i) {
    threads.emplace_back([&] {
      Ref<JThread> first = JThread::CurrentThread();
      for (int k = 0; k < 200; ++k) {
        // first keeps the wrapper alive, so an equal address means the same object.
        if (JThread::CurrentThread().Get() != first.Get()) ++mismatches;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(mismatches, 0);
}
