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
  // Most ticks step within the sheet, and need no division; nor does the step from a loop's last
  // frame to its first, which a walking figure takes every few ticks.
  if (frame >= 0 && frame < maxFrame) return frame;
  if (frame == maxFrame) return 0;
  return frame % maxFrame;
}

}  // namespace marrowtide::game
