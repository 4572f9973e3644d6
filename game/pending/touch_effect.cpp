// The bodies of what the rest of the game calls of the touch effects before they are built.

#include "game/surface/touch_effect.h"
#include "library/core/exception.h"

namespace marrowtide::surface {

// Placed on the interior map's cells under the field camera's zoom, which come with that map.
void TouchEffect::DrawMapChip(Ptr<selka::tessel::ui::Graphics>, int32_t, float, float, float) {
  NotBuilt("TouchEffect::DrawMapChip");
}

}  // namespace marrowtide::surface
