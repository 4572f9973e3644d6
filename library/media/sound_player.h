#pragma once

// Music and sound effects.

#include "library/core/core.h"

namespace selka::tessel::media {

class SoundPlayer : public Object {
 public:
  static Ptr<SoundPlayer> GetInstance();
  void Suspend();
  void Resume();
  void UpdateJingle();
};

}  // namespace selka::tessel::media
