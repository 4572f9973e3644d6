#include "library/app/handler.h"

#include <algorithm>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"

namespace selka::tessel::ui {

using java::lang::JSystem;
using java::lang::JThread;

Handler::~Handler() = default;

bool Handler::Post(std::function<void()> start) {
  IApplication::RunOnUiThread(std::move(start), false);
  return true;
}

bool Handler::PostAtTime(std::function<void()> start, int64_t uptimeMillis) {
  PostData data;
  data.start = std::move(start);
  data.uptimeMillis = uptimeMillis;
  data.beginTime = JSystem::CurrentTimeMillis();
  Append(std::move(data));
  return true;
}

bool Handler::PostDelayed(std::function<void()> start, int64_t delayMillis) {
  PostData data;
  data.start = std::move(start);
  data.delayMillis = delayMillis;
  data.beginTime = JSystem::CurrentTimeMillis();
  Append(std::move(data));
  return true;
}

int32_t Handler::PendingCount() {
  host::Monitor::Guard guard(lock_);
  return static_cast<int32_t>(postQueue_.size());
}

// The thread is started, and forgotten when it ends, under the queue's lock, so a post that
// arrives as the thread finds the queue empty either is seen by that thread or starts a new one.
void Handler::Append(PostData data) {
  host::Monitor::Guard guard(lock_);
  postQueue_.push_back(std::move(data));
  if (!thread_) {
    Ref<Handler> self(this);
    thread_ = New<JThread>(std::function<void()>([self] { self->Run(); }));
    thread_->Start();
  } else {
    lock_.NotifyAll();
  }
}

void Handler::Run() {
  std::vector<std::function<void()>> due;
  for (;;) {
    int64_t wait = MAX_WAIT_MILLIS;
    {
      host::Monitor::Guard guard(lock_);
      const int64_t now = JSystem::CurrentTimeMillis();
      for (size_t i = 0; i < postQueue_.size();) {
        const PostData& post = postQueue_[i];
        int64_t left;
        if (post.uptimeMillis != NOT_SET) {
          left = post.uptimeMillis - now;
        } else {
          left = post.beginTime + post.delayMillis - now;
        }
        if (left <= 0) {
          due.push_back(std::move(postQueue_[i].start));
          postQueue_.erase(postQueue_.begin() + static_cast<ptrdiff_t>(i));
        } else {
          wait = std::min(wait, left);
          ++i;
        }
      }
      if (due.empty()) {
        if (postQueue_.empty()) {
          thread_ = nullptr;
          return;
        }
        // A new post wakes the wait, so a shorter delay is not held up by a longer one.
        lock_.Wait(wait);
        if (JThread::abort_) {
          thread_ = nullptr;
          return;
        }
        continue;
      }
    }
    for (auto& start : due) Post(std::move(start));
    due.clear();
  }
}

}  // namespace selka::tessel::ui
