#include "game/ext/thread_pool.h"

#include <deque>
#include <thread>

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::ext::util {

using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;

// The items wait in `queue` for a worker; `pending` counts them from queuing until their end.
// Workers are started as items arrive, never more than `maxWorkers` at once, and end when the
// queue is empty.
struct ThreadPool::Pool {
  std::mutex queueLock;
  std::condition_variable changed;
  std::deque<Item> queue;
  int32_t pending = 0;
  int32_t workers = 0;
  int32_t maxWorkers = 1;
  int32_t threadMax = 0;
  std::vector<std::exception_ptr> exceptions;
};

ThreadPool::Pool& ThreadPool::P() {
  // Never destroyed: workers may still be ending when the process exits.
  static Pool* pool = new Pool();
  return *pool;
}

bool ThreadPool::QueueThread(Callback callback, Ptr<Object> state) {
  Pool& p = P();
  std::lock_guard lock(p.queueLock);
  p.queue.push_back(Item{std::move(callback), Ref<Object>(state)});
  ++p.pending;
  if (p.workers < p.maxWorkers) {
    ++p.workers;
    try {
      std::thread(Worker).detach();
    } catch (const std::system_error&) {
      --p.workers;
      if (p.workers == 0) {
        p.queue.pop_back();
        --p.pending;
        return false;
      }
    }
  }
  return true;
}

void ThreadPool::Worker() {
  Pool& p = P();
  for (;;) {
    Item item;
    {
      std::lock_guard lock(p.queueLock);
      if (p.queue.empty() || p.workers > p.maxWorkers) {
        --p.workers;
        return;
      }
      item = std::move(p.queue.front());
      p.queue.pop_front();
    }
    CallBack(item);
  }
}

void ThreadPool::CallBack(const Item& item) {
  std::exception_ptr failure;
  try {
    item.callback(item.state);
  } catch (const Exception& e) {
    Log::Info(&e);
    failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
  }
  Pool& p = P();
  {
    std::lock_guard lock(p.queueLock);
    if (failure) p.exceptions.push_back(failure);
    --p.pending;
  }
  p.changed.notify_all();
}

void ThreadPool::SetThreadMax() {
  Pool& p = P();
  if (p.threadMax == 0) {
    IApplication::RunOnUiThread(
        [&p] {
          const int32_t count =
              std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
          const String text = u"processorCount = " + String::FromInt(count);
          Log::Println(text);
          if (Config::DEBUG) SelkaPlugin::ShowToast(text, 0);
          p.threadMax = count;
        },
        true);
  }
  SetThreadCount(p.threadMax);
}

void ThreadPool::SetThreadCount(int32_t count) {
  Pool& p = P();
  int32_t start = 0;
  {
    std::lock_guard lock(p.queueLock);
    p.maxWorkers = std::max(1, count);
    // Items already queued may use the new workers at once.
    const int32_t wanted = std::min<int32_t>(p.maxWorkers, static_cast<int32_t>(p.queue.size()));
    start = std::max(0, wanted - p.workers);
    p.workers += start;
  }
  for (int32_t i = 0; i < start; ++i) std::thread(Worker).detach();
}

int32_t ThreadPool::GetWorkCount() {
  Pool& p = P();
  std::lock_guard lock(p.queueLock);
  return p.pending;
}

bool ThreadPool::IsWork() {
  Pool& p = P();
  std::exception_ptr first;
  {
    std::lock_guard lock(p.queueLock);
    if (p.pending > 0) return true;
    if (p.exceptions.empty()) return false;
    first = p.exceptions.front();
  }
  std::rethrow_exception(first);
}

void ThreadPool::ForgetExceptions() {
  Pool& p = P();
  std::lock_guard lock(p.queueLock);
  p.exceptions.clear();
}

void ThreadPool::WaitForChange(int32_t pending) {
  Pool& p = P();
  std::unique_lock lock(p.queueLock);
  p.changed.wait(lock, [&p, pending] { return p.pending != pending || p.pending == 0; });
}

}  // namespace marrowtide::ext::util
