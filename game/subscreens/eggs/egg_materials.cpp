// The feeding materials as the egg screens read them.

#include "game/subscreens/eggs/egg_materials.h"

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/model/player/egg.h"

namespace marrowtide::form {

// Picks the field by the material's run-time type, since items and equipment each keep their own
// colour vector. The length test covers every path, so callers can index COLOR_NUM entries without
// a check of their own.
Array<int32_t> MaterialColors(Ptr<data::BaseData> material) {
  Array<int32_t> color;
  if (Is<data::ItemData>(material)) color = Cast<data::ItemData>(material)->eggColor_;
  if (Is<data::EquipData>(material)) color = Cast<data::EquipData>(material)->eggColor_;
  if (color.IsNull() || color.Length() != game::Egg::COLOR_NUM) {
    return Array<int32_t>(game::Egg::COLOR_NUM);
  }
  return color;
}

int32_t MaterialTime(Ptr<data::BaseData> material) {
  if (Is<data::ItemData>(material)) return Cast<data::ItemData>(material)->eggHatchingTime_;
  if (Is<data::EquipData>(material)) return Cast<data::EquipData>(material)->eggHatchingTime_;
  return 0;
}

// The type test must stay first, as the cast is meant for items alone; equipment answers false
// here.
bool IsStarUpMaterial(Ptr<data::BaseData> material) {
  return Is<data::ItemData>(material) && Cast<data::ItemData>(material)->IsStarUp();
}

}  // namespace marrowtide::form
