/*
 * Takes the first chip of a land area whose searchParent_ is 0 as the centre, gives every chip its
 * distance from it, and returns them sorted by that distance.
 */
#include "game/subscreens/voyage/area_rings.h"

#include <cstdlib>

#include "game/form/exchange_sort.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using game::map::LandChip;

std::vector<RingChip> AreaChipsByRing(Ptr<data::LandArea> landArea) {
  Ptr<game::map::LandMap> map = main::AppData::GetInstance()->player_->landMap_;
  Ref<java::util::Vector<LandChip>> area = map->GetAreaChips(landArea);
  int32_t cx = 0;
  int32_t cy = 0;
  for (int32_t i = 0; i < area->Size(); ++i) {
    // If no chip qualifies, the centre stays at (0, 0).
    if (area->ElementAt(i)->searchParent_ != 0) continue;
    cx = area->ElementAt(i)->GetAX();
    cy = area->ElementAt(i)->GetAY();
    break;
  }
  std::vector<RingChip> chips;
  for (int32_t i = 0; i < area->Size(); ++i) {
    Ptr<LandChip> chip = area->ElementAt(i);
    // Steps along both axes are added: from a centre at (10, 4), a chip at (12, 3) is in ring 3.
    chips.push_back(
        {.chip = chip, .ring = std::abs(chip->GetAX() - cx) + std::abs(chip->GetAY() - cy)});
  }
  ExchangeSort(chips, [](const RingChip& c) { return c.ring; });
  return chips;
}

}  // namespace marrowtide::form
