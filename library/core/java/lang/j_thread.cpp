#include "library/core/java/lang/j_thread.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "host/clock/clock.h"

namespace java::lang {

namespace {

// A registry this long is pruned of the wrappers of threads that are not running.
constexpr size_t REGISTRY_PRUNE_SIZE = 6;

// The registry of wrappers handed out by CurrentThread(). Every thread may ask at once, so it is
// guarded; the lock is held only to walk the list, never across a wait.
struct Registry {
  std::mutex mutex;
  std::vector<Ref<JThread>> threadBuffer_;
};

Registry& GetRegistry() {
  static Registry* registry = new Registry;  // lives as long as any thread may ask
  return *registry;
}

// An aborted thread ends its work with ThreadAbort, which its entry function swallows.
void RunAbortable(const std::function<void()>& work) {
  try {
    work();
  } catch (const ThreadAbort&) {
  }
}

}  // namespace

std::atomic<bool> JThread::abort_{false};

JThread::JThread() = default;

JThread::JThread(std::function<void()> start)
    : thread_(host::Thread([work = std::move(start)] { RunAbortable(work); })) {}

void JThread::Start() {
  try {
    thread_.Start();
  } catch (const std::logic_error& e) {
    throw IllegalStateException(String::FromUtf8(e.what()));
  }
}

void JThread::Interrupt() { thread_.Interrupt(); }

void JThread::SetPriority(int32_t newPriority) {
  priority_ = newPriority;
  if (thread_.IsEmpty()) return;
  switch (newPriority) {
    case NORM_PRIORITY:
      thread_.SetPriority(host::ThreadPriority::kNormal);
      break;
    case MAX_PRIORITY:
      thread_.SetPriority(host::ThreadPriority::kHighest);
      break;
    case MIN_PRIORITY:
      thread_.SetPriority(host::ThreadPriority::kLowest);
      break;
    default:
      break;
  }
}

void JThread::Sleep(int64_t millis) {
  const int32_t count = static_cast<int32_t>(millis);
  if (count < -1) {
    throw IllegalArgumentException(
        String::FromUtf8("Sleep: negative count " + std::to_string(count)));
  }
  try {
    host::Sleep(count);
  } catch (const host::Interrupted&) {
    throw InterruptedException(u"Thread was interrupted from a waiting state.");
  }
  if (abort_.load()) throw ThreadAbort();
}

void JThread::Yield() { host::YieldThread(); }

Ref<JThread> JThread::CurrentThread() {
  host::Thread self = host::Thread::Current();
  Registry& registry = GetRegistry();
  std::vector<Ref<JThread>> dropped;  // released outside the lock
  std::lock_guard lock(registry.mutex);
  std::vector<Ref<JThread>>& buffer = registry.threadBuffer_;
  for (const Ref<JThread>& t : buffer) {
    if (t->thread_ == self) return t;
  }
  if (buffer.size() > REGISTRY_PRUNE_SIZE) {
    for (size_t i = buffer.size(); i-- > 0;) {
      if (buffer[i]->thread_.State() != host::ThreadState::kRunning) {
        dropped.push_back(std::move(buffer[i]));
        buffer.erase(buffer.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  Ref<JThread> made = New<JThread>(std::move(self));
  buffer.push_back(made);
  return made;
}

bool JThread::IsCurrentThread(Ptr<JThread> thread) {
  return thread.Get() != nullptr && thread->thread_.IsCurrent();
}

bool JThread::Equals(Ptr<Object> obj) const {
  if (const auto* other = dynamic_cast<const JThread*>(obj.Get())) {
    return thread_ == other->thread_;
  }
  return obj.Get() == this;
}

bool operator==(Ptr<JThread> a, Ptr<JThread> b) {
  if (a.Get() == nullptr || b.Get() == nullptr) return a.Get() == b.Get();
  return a->Equals(Ptr<Object>(b));
}

}  // namespace java::lang
