// The map effects in the depth-sorted drawing: the smoke of the shown map only, at its place
// against the view, above everything else of the map.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

using marrowtide::game::map::DeckMap;
using marrowtide::main::AppData;

namespace {

TEST(MapEffects, OnlyTheSmokeOfTheShownMapIsRegisteredLastAddedFirst) {
  Ptr<AppData> app = AppData::CreateForTools();
  app->ClearZSortObjects();
  app->effect_->RemoveAllElements();
  Ref<DeckMap> map = New<DeckMap>();
  // Three of the four effects below are added for this map's type and one for type 1.
  map->baseType_ = 2;
  app->AddEffect(AppData::EFF_TYPE_DESTRUCT, 2, 10, 20, 5);
  app->AddEffect(AppData::EFFECT_CHIP_PARAM_UP, 2, 30, 40, 5);
  app->AddEffect(AppData::EFF_TYPE_DESTRUCT, 1, 50, 60, 5);
  app->AddEffect(AppData::EFF_TYPE_DESTRUCT, 2, 70, 80, 5);
  // Element 3 is the effect added last, at (70, 80). Its frame of 4 marks it, so that the check on
  // entry 0 can tell that the newest effect was registered first.
  app->effect_->ElementAt(3)[AppData::EFFECT_FRAME] = 4;

  app->RegistZSortEffect(map, 100, 200);

  const int32_t L = AppData::ZLIST_NORMAL;
  std::vector<std::pair<int32_t, int32_t>> places;
  for (int32_t i = 0; i < app->gameObjectSize_[L]; ++i) {
    const Array<int32_t>& entry = app->gameObjects_[L][i];
    EXPECT_EQ(entry[AppData::GOBJP_TYPE], AppData::GOBJTYPE_EFFECT);
    EXPECT_EQ(entry[AppData::GOBJP_SEB], 23);
    places.emplace_back(entry[AppData::GOBJP_X], entry[AppData::GOBJP_Y]);
  }
  // The offset is added to each place: 70 + 100 and 80 + 200 give (170, 280), 10 + 100 and 20 +
  // 200 give (110, 220). The effect at (30, 40) is dropped for its type, the one at (50, 60) for
  // its map.
  EXPECT_EQ(places, (std::vector<std::pair<int32_t, int32_t>>{{170, 280}, {110, 220}}));
  EXPECT_EQ(app->gameObjects_[L][0][AppData::GOBJP_FRAME], 4);
  app->ClearZSortObjects();
  app->effect_->RemoveAllElements();
}

}  // namespace
