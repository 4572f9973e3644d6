#pragma once

// Waits for one of the platform's asynchronous tasks: starts it with a static method and polls
// it on the UI thread until it has ended, then answers its result text. There is no time limit.
// From a worker each poll waits for the UI thread's next drain, so the polls come at the frame
// rate; on the UI thread they run back to back and the frame stands still meanwhile.

#include "library/platform/java_handle.h"

namespace selka::tessel::native::util {

class AsyncThread {
 public:
  AsyncThread() = delete;

  // None off the phone platform, or when the method gives no task.
  static String CallStatic(Ptr<JavaClass> javaClass, const char* methodName, const JavaArgs& args);
};

}  // namespace selka::tessel::native::util
