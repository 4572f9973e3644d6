#pragma once

#include <atomic>

namespace selka::tessel::ui {

// The input recorder, which records a session's input or plays one back. While it is not idle
// the storage layer writes no files and the debug overlays stay off.
class ActionReplay {
 public:
  enum class Modes { None = 0, Record = 1, Play = 2 };

  static inline std::atomic<Modes> Mode{Modes::None};
};

}  // namespace selka::tessel::ui
