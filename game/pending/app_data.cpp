// The game object's parts that come with later work: the depth-sorted map effects with the maps,
// and the route and visitor-queue helpers of the world.

#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::RegistZSortEffect(Ptr<game::map::MapBase>, int32_t, int32_t) {
  NotBuilt("AppData::RegistZSortEffect");
}

int32_t AppData::GetVisitLastLineQueueIndex(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("AppData::GetVisitLastLineQueueIndex");
}
int32_t AppData::GetVisitMerchantLastLineQueueIndex(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("AppData::GetVisitMerchantLastLineQueueIndex");
}
Array<int32_t> AppData::GetVisitOrderPosition(Ptr<game::map::MapBase>, int32_t, int32_t, int32_t,
                                              int32_t) {
  NotBuilt("AppData::GetVisitOrderPosition");
}

}  // namespace marrowtide::main
