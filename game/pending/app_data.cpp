// The game object's parts that come with later work: the auto-save with its screen, the event
// start with the event script, the depth-sorted map effects with the maps, and the depth-sorted
// renderer with the route and visitor-queue helpers of the world.

#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::AutoSave() { NotBuilt("AppData::AutoSave"); }
void AppData::RegistZSortEffect(Ptr<game::map::MapBase>, int32_t, int32_t) {
  NotBuilt("AppData::RegistZSortEffect");
}
bool AppData::StartEvent(int32_t) { NotBuilt("AppData::StartEvent"); }

void AppData::ClearZSortObjects() { NotBuilt("AppData::ClearZSortObjects"); }
void AppData::ClearZSortObjects(int32_t) { NotBuilt("AppData::ClearZSortObjects"); }
void AppData::InsertGameObject(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                               int32_t, int32_t, int32_t, int32_t, Ptr<Object>) {
  NotBuilt("AppData::InsertGameObject");
}
void AppData::InsertGameObject(int32_t, int32_t, int32_t, int32_t, int32_t, Ptr<Object>) {
  NotBuilt("AppData::InsertGameObject");
}
void AppData::InsertGameObject(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                               Ptr<Object>) {
  NotBuilt("AppData::InsertGameObject");
}
void AppData::Zsort(int32_t, bool) { NotBuilt("AppData::Zsort"); }
void AppData::DrawZSortObjects(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("AppData::DrawZSortObjects");
}
void AppData::ShellSort(const Array<Array<int32_t>>&, int32_t) { NotBuilt("AppData::ShellSort"); }
void AppData::QuickSort(const Array<Array<int32_t>>&, int32_t) { NotBuilt("AppData::QuickSort"); }
int32_t AppData::Pivot(const Array<Array<int32_t>>&, int32_t, int32_t) {
  NotBuilt("AppData::Pivot");
}
int32_t AppData::Partition(const Array<Array<int32_t>>&, int32_t, int32_t, int32_t) {
  NotBuilt("AppData::Partition");
}

Ptr<game::map::RouteNode> AppData::GetNearNeighborNode(
    Ptr<game::map::MapBase>, const Array<Array<Ref<game::map::RouteNode>>>&, int32_t, int32_t,
    int32_t) {
  NotBuilt("AppData::GetNearNeighborNode");
}
Ptr<game::map::ChipBase> AppData::GetLowestMapChip(Ptr<game::map::MapBase>,
                                                   const Array<Array<Ref<game::map::RouteNode>>>&,
                                                   int32_t, int32_t) {
  NotBuilt("AppData::GetLowestMapChip");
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
