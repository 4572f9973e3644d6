#pragma once

#include <atomic>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::ui {

// The input recorder, which records a session's input or plays one back. While it is not idle
// the storage layer writes no files and the debug overlays stay off.
class ActionReplay {
 public:
  enum class Modes { None = 0, Record = 1, Play = 2 };

  static inline std::atomic<Modes> Mode{Modes::None};

  // Starts recording the input of a session that begins with `form`.
  static void Start(Ptr<form::FormBase> form);
  static void Create();
  static void Init();
  // A replay file is there to be played.
  static bool CheckReplayFile();
  // Writes the recording to that file, and puts the recorder back as it was before.
  static void Save(const String& file);
  static void Restore();
};

}  // namespace selka::tessel::ui
