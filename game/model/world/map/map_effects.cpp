// The game object's map effects in the depth-sorted drawing: written here beside the maps, since
// an effect belongs to the map whose base type it names.

#include "game/ids/zsort_ids.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::main {

namespace {

// Every effect of a map is drawn by the destruction smoke's sheet, above all else of the map.
constexpr int32_t EFFECT_SHEET = 23;
constexpr int32_t EFFECT_DEPTH = 2147483647;

}  // namespace

void AppData::RegistZSortEffect(Ptr<game::map::MapBase> map, int32_t ofx, int32_t ofy) {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    const Array<int32_t> e = effect_->ElementAt(i);
    if (e[EFFECT_ID] != EFF_TYPE_DESTRUCT || e[EFFECT_MAP_ID] != map->baseType_) continue;
    InsertGameObject(ZSortIds::ZLIST_NORMAL, ZSortIds::GOBJTYPE_EFFECT, -1, EFFECT_DEPTH,
                     EFFECT_SHEET, e[EFFECT_FRAME], ofx + e[EFFECT_X], ofy + e[EFFECT_Y]);
  }
}

}  // namespace marrowtide::main
