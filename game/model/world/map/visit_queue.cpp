// The lines in front of the facilities: the last place taken in front of a cell and where each
// place of the line stands. They are the game object's operations, written here beside the
// facilities, since they read the walkers that queue.

#include <algorithm>

#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::main {

namespace {

// One step along the line: half a cell's half steps.
constexpr int32_t QUEUE_STEP_X = 8;
constexpr int32_t QUEUE_STEP_Y = 4;
constexpr int32_t QUEUE_LIFT = 10;
constexpr int32_t QUEUE_PLACES = 5;

template <typename Walker>
int32_t LastQueueIndex(Ptr<java::util::Vector<Walker>> walkers, int32_t level, int32_t xi,
                       int32_t yi) {
  int32_t last = -1;
  if (walkers == nullptr) return last;
  for (Ptr<Walker> w : *walkers) {
    if (w == nullptr || w->visitChipAx_ != xi || w->visitChipAy_ != yi || w->visitLevel_ != level) {
      continue;
    }
    last = std::max<int32_t>(last, w->visitQueueIndex_);
  }
  return last;
}

}  // namespace

int32_t AppData::GetVisitLastLineQueueIndex(int32_t humanType, int32_t level, int32_t xi,
                                            int32_t yi) {
  if (humans_.IsNull() || humanType < 0 || humanType >= humans_.Length()) return -1;
  return LastQueueIndex<game::Human>(humans_[humanType], level, xi, yi);
}

int32_t AppData::GetVisitMerchantLastLineQueueIndex(int32_t, int32_t level, int32_t xi,
                                                    int32_t yi) {
  return LastQueueIndex<game::Merchant>(merchants_, level, xi, yi);
}

Array<int32_t> AppData::GetVisitOrderPosition(Ptr<game::map::MapBase> map, int32_t ax, int32_t ay,
                                              int32_t index, int32_t dir) {
  const int32_t place = std::clamp(index, 0, QUEUE_PLACES - 1);
  const int32_t ox = VISIT_QUEUE_OFFSET[place][0];
  const int32_t oy = VISIT_QUEUE_OFFSET[place][1];
  int32_t b, a;
  switch (dir) {
    case 0:
      b = ox, a = oy;
      break;
    case 2:
      b = -ox, a = -oy;
      break;
    case 1:
      b = -oy, a = ox;
      break;
    default:
      b = oy, a = -ox;
      break;
  }
  const game::map::GridPoint centre = map->GetCellCenter(ax, ay);
  return Array<int32_t>::Of(
      {centre.x + (b - a) * QUEUE_STEP_X, centre.y + (b + a) * QUEUE_STEP_Y + QUEUE_LIFT});
}

}  // namespace marrowtide::main
