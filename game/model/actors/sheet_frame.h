#pragma once

// The frame of a sprite sheet that a running counter shows, the one rule for every figure that
// loops a sheet: walkers, merchants and crew members.

#include <cstdint>

#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game {

// A sheet that a set lacks counts as -1 frames.
inline int32_t SheetFrames(Ptr<selka::tessel::ui::ResourceManager> set, int32_t sheet) {
  if (set == nullptr || set->seb.IsNull() || sheet < 0 || sheet >= set->seb.Length() ||
      set->seb[sheet] == nullptr) {
    return -1;
  }
  return set->seb[sheet]->GetMaxFrame();
}

// `frame` wrapped onto a sheet of `maxFrame` frames; a sheet of no frames leaves it as it is, and
// a missing one shows frame 0.
inline int32_t SheetFrame(int32_t frame, int32_t maxFrame) {
  if (maxFrame < 0) return 0;
  if (maxFrame == 0) return frame;
  // Most ticks step within the sheet or from a loop's last frame back to its first, and need no
  // division. Which of the two a tick takes is chosen without a branch: a walking figure steps back
  // every few ticks, and a branch on it would be guessed wrong as often.
  if (frame >= 0 && frame <= maxFrame) return frame == maxFrame ? 0 : frame;
  return frame % maxFrame;
}

}  // namespace marrowtide::game
