#include "game/ext/thread_pool.h"

#include <deque>
#include <thread>

#include "host/clock/monitor.h"
#include "host/clock/thread.h"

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
  // Guards everything below; its notification tells waiters that an item has ended.
  host::Monitor queueLock;
  std::deque<Item> queue;
  std::vector<host::Thread> threads;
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

namespace {

// Starts one worker; the handles of ended workers are dropped as new ones start.
bool StartWorker(std::vector<host::Thread>& threads, void (*worker)()) {
  std::erase_if(threads,
                [](const host::Thread& t) { return t.State() == host::ThreadState::kFinished; });
  try {
    threads.emplace_back(worker, "resource loader");
    threads.back().Start();
    return true;
  } catch (const std::system_error&) {
    threads.pop_back();
    return false;
  }
}

}  // namespace

bool ThreadPool::QueueThread(Callback callback, Ptr<Object> state) {
  Pool& p = P();
  host::Monitor::Guard lock(p.queueLock);
  p.queue.push_back(Item{std::move(callback), Ref<Object>(state)});
  ++p.pending;
  if (p.workers < p.maxWorkers) {
    if (StartWorker(p.threads, Worker)) {
      ++p.workers;
    } else if (p.workers == 0) {
      p.queue.pop_back();
      --p.pending;
      return false;
    }
  }
  return true;
}

void ThreadPool::Worker() {
  Pool& p = P();
  for (;;) {
    Item item;
    {
      host::Monitor::Guard lock(p.queueLock);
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
  host::Monitor::Guard lock(p.queueLock);
  if (failure) p.exceptions.push_back(failure);
  --p.pending;
  p.queueLock.NotifyAll();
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
  host::Monitor::Guard lock(p.queueLock);
  p.maxWorkers = std::max(1, count);
  // Items already queued may use the new workers at once.
  const int32_t wanted = std::min<int32_t>(p.maxWorkers, static_cast<int32_t>(p.queue.size()));
  for (int32_t i = p.workers; i < wanted && StartWorker(p.threads, Worker); ++i) ++p.workers;
}

int32_t ThreadPool::GetWorkCount() {
  Pool& p = P();
  host::Monitor::Guard lock(p.queueLock);
  return p.pending;
}

bool ThreadPool::IsWork() {
  Pool& p = P();
  std::exception_ptr first;
  {
    host::Monitor::Guard lock(p.queueLock);
    if (p.pending > 0) return true;
    if (p.exceptions.empty()) return false;
    first = p.exceptions.front();
  }
  std::rethrow_exception(first);
}

void ThreadPool::ForgetExceptions() {
  Pool& p = P();
  host::Monitor::Guard lock(p.queueLock);
  p.exceptions.clear();
}

void ThreadPool::WaitForChange(int32_t pending) {
  Pool& p = P();
  host::Monitor::Guard lock(p.queueLock);
  while (p.pending == pending && p.pending != 0) p.queueLock.Wait();
}

}  // namespace marrowtide::ext::util
