#pragma once

// The count of live objects that a test compares around a repeated screen, less the touch
// feedback's pool: that pool keeps as many effects, each with the picture it last showed, as ever
// ran at once, which the rhythm of the taps sets, and never shrinks.

#include <cstddef>
#include <cstdint>

#include "game/surface/touch_effect.h"
#include "library/core/object.h"

namespace test_support {

inline int64_t LiveObjectsBesideTouchPool() {
  Collect();
  int64_t live = LiveObjects();
  Ptr<marrowtide::surface::TouchEffectManager> touches =
      marrowtide::surface::TouchEffectManager::GetInstance();
  for (size_t i = 0; i < touches->effectsBuffer_.size(); ++i) {
    live -= touches->effectsBuffer_[i]->arg_ == nullptr ? 1 : 2;
  }
  return live;
}

}  // namespace test_support
