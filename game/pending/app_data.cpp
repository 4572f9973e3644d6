// The game object's parts that come with later work: the auto-save with its screen, the event
// start with the event script, the depth-sorted map effects with the maps, and the route and
// visitor-queue helpers of the world.

#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::AutoSave() { NotBuilt("AppData::AutoSave"); }
void AppData::RegistZSortEffect(Ptr<game::map::MapBase>, int32_t, int32_t) {
  NotBuilt("AppData::RegistZSortEffect");
}
bool AppData::StartEvent(int32_t) { NotBuilt("AppData::StartEvent"); }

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
