#pragma once

// A jingle is a short fanfare that holds the music down while it plays. The one that plays is
// kept here; the application's frame brings the music back a little after it has ended.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class SoundBase;
}

namespace marrowtide::main {

class Jingle {
 public:
  // Frames after a jingle stops before the music comes back; the jingle request uses it.
  static constexpr int32_t WAIT = 20;
  // The music channel of the sound player, and the volume of one step of the music level.
  static constexpr int32_t BGM_CHANNEL = 0;
  static constexpr int32_t VOLUME_PER_LEVEL = 51;

  // Holds the music down while `sound` plays (null ends the jingle and restores the music at
  // the saved level); the music returns `wait` + 1 frames after the jingle has stopped.
  static void Set(Ptr<selka::tessel::ui::SoundBase> sound, int32_t wait);
  static Ptr<selka::tessel::ui::SoundBase> Get();
  // Once a frame: counts down after the jingle has stopped, then brings the music back.
  static void Advance();

 private:
  static Ref<selka::tessel::ui::SoundBase>& Sound();
  static int32_t wait_;
};

}  // namespace marrowtide::main
