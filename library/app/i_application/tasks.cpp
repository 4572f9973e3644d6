// How other threads hand work to the UI thread, and how work waits for the next update step.

#include <mutex>

#include "host/clock/clock.h"
#include "host/clock/monitor.h"
#include "host/clock/thread.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;

namespace {

// How often a thread that waits for its task on the UI thread looks at the abort flag; the UI
// thread wakes it as soon as the task is done.
constexpr int64_t POLL_MILLIS = 1;
constexpr int64_t NANOS_PER_MILLI = 1'000'000;
// A configuration value computed at class initialisation that calls into the UI.
// clang-format off
constexpr char16_t NOT_CREATED_MESSAGE[] = u"アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？";
// clang-format on
constexpr int64_t SLEEP_SLICE_MILLIS = 50;

String ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.ToString();
  } catch (const std::exception& e) {
    return String::FromUtf8(e.what());
  } catch (...) {
    return u"unknown";
  }
}

void LogFailure(const char16_t* where, const std::exception_ptr& error) {
  if (Config::PRINT) util::Log::Info(String::FromUtf16(where) + u":" + ExceptionText(error));
}

// Held while a task runs on a worker that asked for it where the application knows no UI thread:
// without an application (the tools and tests that load resources on workers) or before it knows
// its UI thread, each asking thread stands in for the UI thread, and tasks asked for at once by
// several workers would run side by side over what only the UI thread may touch (the images made
// so far, the atlases); they take turns instead. Recursive, since a task may ask for another.
std::recursive_mutex& InPlaceLock() {
  static auto* lock = new std::recursive_mutex();
  return *lock;
}

// Signalled by the UI thread after each task of its queue.
host::Monitor& TaskDone() {
  static auto* done = new host::Monitor();
  return *done;
}

// As `JThread::Sleep` ends a wait: an interruption raises InterruptedException, and once the
// application terminates the thread ends with ThreadAbort. Under the virtual clock the waiter
// keeps to its polls, which end only when time moves after the UI thread's frame: a scripted
// session then serves a worker one call a frame, the same way every time.
void WaitForTask(const std::atomic<bool>& finished) {
  if (host::IsVirtualClock()) {
    while (!finished.load(std::memory_order_acquire)) JThread::Sleep(POLL_MILLIS);
    return;
  }
  host::Monitor& done = TaskDone();
  host::Monitor::Guard hold(done);
  while (!finished.load(std::memory_order_acquire)) {
    try {
      done.Wait(POLL_MILLIS);
    } catch (const host::Interrupted&) {
      throw java::lang::InterruptedException(u"Thread was interrupted from a waiting state.");
    }
    if (JThread::abort_.load()) throw ThreadAbort();
  }
}

void AdjustSurfaceLayout() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (!canvas) return;
  Ptr<surface::SurfaceManagerBase> surfaces = canvas->GetSurfaceManager();
  if (surfaces) surfaces->DoAdjustSurfaceLayout();
}

}  // namespace

bool IApplication::CheckUiThread() {
  if (!uiThread_) return true;
  if (!created_) {
    util::Log::Info(NOT_CREATED_MESSAGE);
  }
  return JThread::IsCurrentThread(uiThread_);
}

void IApplication::Enqueue(Ref<MethodTask> task) {
  {
    std::lock_guard lock(lockUITask_);
    uiMethodTasks_.push_back(std::move(task));
  }
  host::NotifyUiTask();
}

void IApplication::RunTask(Task start, bool wait, bool logOnUiThread) {
  Ptr<IApplication> app = GetCurrentApp();
  if (!app || app->CheckUiThread()) {
    // The UI thread that the application or the object model knows runs its tasks without
    // turns: only the workers that stand in for it take them.
    std::unique_lock inPlace(InPlaceLock(), std::defer_lock);
    if ((!app || !app->uiThread_) && !::IsUiThread()) inPlace.lock();
    try {
      start();
    } catch (const Exception&) {
      if (logOnUiThread) LogFailure(u"RunOnUiThread", std::current_exception());
      if (wait) throw;
    }
    return;
  }
  Ref<MethodTask> task = New<MethodTask>(std::move(start));
  app->Enqueue(task);
  if (!wait) return;
  // The abort flag set at termination ends this wait.
  WaitForTask(task->finished);
  if (task->error) std::rethrow_exception(task->error);
}

bool IApplication::RunOnUpdate(Task start) {
  if (update_) {
    start();
    return true;
  }
  updateMethodTasks_.push_back(New<MethodTask>(std::move(start)));
  return false;
}

int32_t IApplication::ExecuteUIMethods() {
  int32_t count = 0;
  for (;;) {
    Ref<MethodTask> task;
    {
      std::lock_guard lock(lockUITask_);
      if (uiMethodTasks_.empty()) return count;
      task = std::move(uiMethodTasks_.front());
      uiMethodTasks_.erase(uiMethodTasks_.begin());
    }
    try {
      if (task->method1) {
        task->result = task->method1();
      } else if (task->method2) {
        task->method2();
      }
      ++count;
    } catch (const ThreadAbort&) {
      throw;
    } catch (...) {
      // Whatever the failure, it belongs to the waiting caller, and the next task still runs.
      task->error = std::current_exception();
      LogFailure(u"ExecuteUIMethods", task->error);
    }
    task->finished.store(true, std::memory_order_release);
    host::Monitor::Guard hold(TaskDone());
    TaskDone().NotifyAll();
  }
}

int32_t IApplication::ExecuteUpdateMethods() {
  int32_t count = 0;
  while (!updateMethodTasks_.empty()) {
    Ref<MethodTask> task = std::move(updateMethodTasks_.front());
    updateMethodTasks_.erase(updateMethodTasks_.begin());
    if (!task) continue;
    try {
      if (task->method1) {
        task->result = task->method1();
      } else if (task->method2) {
        task->method2();
      }
    } catch (const Exception&) {
      // The rest of the queue waits for the next update step; the frame loop reports this one.
      task->error = std::current_exception();
      task->finished = true;
      LogFailure(u"ExecuteUpdateMethods", task->error);
      throw;
    }
    task->finished = true;
    ++count;
  }
  return count;
}

bool IApplication::Wait(const WaitMethod& wait, int64_t interval, int64_t timeout) {
  const bool onUi = CheckUiThread();
  const int64_t start = JSystem::CurrentTimeMillis();
  ScopeGuard notWaiting([this, onUi] {
    if (onUi) isWaiting_ = false;
  });
  for (;;) {
    const bool done = wait();
    if (done) return true;
    if (timeout >= 1 && JSystem::CurrentTimeMillis() - start > timeout) return false;
    if (onUi) {
      isWaiting_ = true;
      ExecuteUIMethods();
      AdjustSurfaceLayout();
    }
    if (interval > 0 && onUi) {
      // A task posted meanwhile is served at once rather than at the end of the slice; the
      // abort flag ends the wait as a sleep's would.
      try {
        host::ServeUiUntil(host::MonotonicNanos() + interval * NANOS_PER_MILLI);
      } catch (const host::Interrupted&) {
        throw java::lang::InterruptedException(u"Thread was interrupted from a waiting state.");
      }
      JThread::Sleep(0);
    } else if (interval > 0) {
      JThread::Sleep(interval);
    } else {
      JThread::Yield();
    }
  }
}

void IApplication::Sleep(int64_t ms) {
  const int64_t start = JSystem::CurrentTimeMillis();
  for (;;) {
    const int64_t now = JSystem::CurrentTimeMillis();
    if (now < start || now - start > ms) return;
    const int64_t t = now;
    Ptr<Canvas> canvas = Canvas::GetInstance();
    if (canvas && canvas->GetSurfaceManager()) {
      try {
        canvas->GetSurfaceManager()->DoAdjustSurfaceLayout();
      } catch (const Exception&) {
        canvas->LockAndUnlock();
      }
    }
    const int64_t slice = SLEEP_SLICE_MILLIS - (JSystem::CurrentTimeMillis() - t);
    if (slice >= 0) {
      try {
        host::Sleep(std::min(SLEEP_SLICE_MILLIS, slice));
      } catch (const host::Interrupted&) {
      }
    }
    JThread::Yield();
  }
}

}  // namespace selka::tessel::ui
