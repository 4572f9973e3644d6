#pragma once

#include <cstdint>
#include <vector>

#include "library/core/object.h"

namespace marrowtide::data {
class LandArea;
}  // namespace marrowtide::data
namespace marrowtide::game::map {
class LandChip;
}  // namespace marrowtide::game::map

namespace marrowtide::form {

// A chip of a land area and its ring: how many cells it lies from the area's centre, the chip
// that the survey searches from.
struct RingChip {
  Ref<game::map::LandChip> chip;
  int32_t ring = 0;
};

// The chips of `landArea` on the player's land map, the centre's ring first, in the order
// in which a wave spreads over the area ring by ring (the screens' exchange sort by ring).
std::vector<RingChip> AreaChipsByRing(Ptr<data::LandArea> landArea);

}  // namespace marrowtide::form
