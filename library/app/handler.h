#pragma once

// Work posted to the UI thread after a delay or at a time.
//
// A loader or a screen that wants something done on the UI thread a little later posts it here.
// While posts are pending one handler thread watches the clock and hands each due post to the UI
// thread's queue; it ends when the queue is empty, and the next post starts a new one.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "host/clock/monitor.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_thread.h"

namespace selka::tessel::ui {

class Handler : public Object {
 public:
  // A time field that holds this is not set.
  static constexpr int64_t NOT_SET = std::numeric_limits<int64_t>::max();

  // One pending post: due at an absolute time (`uptimeMillis`, on the clock of
  // JSystem::CurrentTimeMillis) or `delayMillis` after `beginTime`.
  struct PostData {
    std::function<void()> start;
    int64_t uptimeMillis = NOT_SET;
    int64_t delayMillis = NOT_SET;
    int64_t beginTime = 0;
  };

  Handler() = default;
  ~Handler() override;

  // Queues `start` on the UI thread at once.
  bool Post(std::function<void()> start);
  bool PostAtTime(std::function<void()> start, int64_t uptimeMillis);
  bool PostDelayed(std::function<void()> start, int64_t delayMillis);
  // The number of posts not yet handed to the UI thread.
  int32_t PendingCount();

 private:
  static constexpr int64_t MAX_WAIT_MILLIS = 1000;

  void Append(PostData data);
  void Run();

  host::Monitor lock_;
  std::vector<PostData> postQueue_;
  Ref<java::lang::JThread> thread_;
};

}  // namespace selka::tessel::ui
