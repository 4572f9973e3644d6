/*
 * Keeps the server's time in the platform plugin where that accepts it, and otherwise in a counter
 * whose thread adds elapsed system time. SetTime tries the plugin first; GetTime reads the counter
 * when there is one and asks the plugin when there is none. UpdateServerTime runs Refresh on a
 * thread of its own, which asks the service until a call succeeds or fails with a 404. The counter
 * and the refresh thread sit in shared holders, whose being empty or filled tells the other
 * methods what is running.
 */
#include "library/util/clock_time.h"

#include <algorithm>

#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/core/shared.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::util {

using java::lang::JSystem;
using java::lang::JThread;
using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::system::SelkaBase;

namespace {

constexpr int64_t kMaxStepMillis = 1000;
// Pauses between failed refreshes, in seconds; the last one repeats.
constexpr int kRetryPauses[] = {5, 15, 30, 60};
constexpr int kRetryPauseCount = sizeof kRetryPauses / sizeof kRetryPauses[0];
constexpr int kMillisPerSecond = 1000;
constexpr char16_t kNotFound[] = u"404";

}  // namespace

void ClockTime::ClockTimeCounter::Set(int64_t time, int32_t precision) {
  std::lock_guard guard(lock_);
  now_ = time;
  // Restarts the measuring point with the new time; otherwise the next advance would add system
  // time that passed before the set.
  lastUpdateTime_ = JSystem::CurrentTimeMillis();
  precision_ = precision;
}

void ClockTime::ClockTimeCounter::Advance() {
  std::lock_guard guard(lock_);
  const int64_t t = JSystem::CurrentTimeMillis();
  // With the last step at 10,000 and the system clock at 14,500, the difference of 4,500 adds only
  // 1,000, and the other 3,500 is dropped because the measuring point still moves to 14,500. A
  // pause longer than 1,000 ms therefore makes the counter run slow.
  const int64_t d = std::clamp(t - lastUpdateTime_.load(), int64_t{0}, kMaxStepMillis);
  now_ += d;
  lastUpdateTime_ = t;
}

void ClockTime::ClockTimeCounter::Start() {
  Ref<JThread> thread;
  {
    std::lock_guard guard(lock_);
    if (th_) return;
    // The thread keeps the counter alive until it ends.
    Ref<ClockTimeCounter> self(this);
    thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
    // Stored before the thread starts, so a second Start already finds it and leaves.
    th_ = thread;
  }
  // Started outside the lock: its first step takes the lock, and under the virtual clock the
  // start waits until the new thread has run to its first pause.
  thread->Start();
}

bool ClockTime::ClockTimeCounter::IsRunning() const {
  std::lock_guard guard(lock_);
  return static_cast<bool>(th_);
}

void ClockTime::ClockTimeCounter::Run() {
  ScopeGuard finish([this] {
    std::lock_guard guard(lock_);
    th_ = nullptr;
  });
  while (!stop_) {
    Advance();
    JThread::Sleep(precision_);
  }
}

void ClockTime::SetTime(int64_t time, int32_t precision) {
  if (!SelkaPlugin::SetClockTime(time, precision)) {
    // One lock around the making, so that two first sets share one counter.
    static std::mutex making;
    std::unique_lock lock(making);
    Ref<ClockTimeCounter> counter = counter_.Get();
    if (!counter) {
      counter = New<ClockTimeCounter>();
      counter_.Set(counter);
    }
    lock.unlock();
    counter->Set(time, precision);
    counter->Start();
  }
  // Set last: had GetTime seen the flag earlier on a first set, it could have read a new counter
  // still at 0.
  isSetTime_ = true;
}

int64_t ClockTime::GetTime() {
  if (!isSetTime_) return JSystem::CurrentTimeMillis();
  if (Ref<ClockTimeCounter> counter = counter_.Get()) return counter->Now();
  return SelkaPlugin::GetClockTime();
}

Ref<ClockTime::ClockTimeCounter> ClockTime::Counter() { return counter_.Get(); }

bool ClockTime::IsRefreshing() { return static_cast<bool>(thServer_.Get()); }

void ClockTime::UpdateServerTime() {
  if (thServer_.Get() || !isSetTime_ || !counter_.Get()) return;
  Ref<JThread> thread = New<JThread>(std::function<void()>(&ClockTime::Refresh));
  // Stored before the start, because Refresh empties the holder when it ends; stored afterwards, a
  // finished thread could stay there and block later refreshes.
  thServer_.Set(thread);
  thread->Start();
}

void ClockTime::Refresh() {
  ScopeGuard finish([] {
    thServer_.Set(nullptr);
    serverTimeUpdating_ = false;
  });
  int pause = 0;
  serverTimeUpdating_ = true;
  while (serverTimeUpdating_) {
    Ptr<SelkaBase> service = SelkaBase::GetInstance();
    Ref<SelkaBase::ConnectObject> connection = service->ReadyConnection();
    // The pause waits for this flag outside the block, so the connection is disposed of before the
    // thread sleeps.
    bool retry = false;
    {
      ScopeGuard release([&connection] { connection->Dispose(); });
      try {
        service->ConnectTime();
        serverTimeUpdating_ = false;
      } catch (const Exception& e) {
        const String message = e.Message().IsNull() ? String(u"") : e.Message();
        if (message.View().find(kNotFound) != std::u16string_view::npos) {
          if (Config::PRINT) Log::Info(String(u"time.php : ") + message);
          isServerConnection_ = false;
          serverTimeUpdating_ = false;
        } else {
          retry = true;
        }
      }
    }
    if (retry) {
      JThread::Sleep(int64_t{kRetryPauses[pause]} * kMillisPerSecond);
      // The index stops at 3, so the fourth failure and those after it wait 60 seconds.
      pause = std::min(pause + 1, kRetryPauseCount - 1);
    }
  }
}

void ClockTime::Destroy() {
  if (Ref<ClockTimeCounter> counter = counter_.Exchange(nullptr)) counter->Stop();
}

}  // namespace selka::tessel::util
