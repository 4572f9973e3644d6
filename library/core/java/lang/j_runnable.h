#pragma once

// The work of a thread, apart from the thread itself, so that a class that runs as a worker's
// body declares so without the whole of the thread wrapper.

namespace java::lang {

class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

}  // namespace java::lang
