#pragma once

// The orchestration of saves on the UI thread.

#include "library/core/core.h"

namespace selka::tessel::io {

class SaveRecorder : public Object {
 public:
  // The game's save object, none until it is made.
  static Ptr<SaveRecorder> GetInstance();
  // Re-entrant for the same thread.
  void Lock();
  // `forced` releases the lock completely and runs the saves reserved meanwhile.
  void Unlock(bool forced);
};

}  // namespace selka::tessel::io
