// What a feeding material changes in an egg, as the feeding's preview, its projection and the
// feeding itself read it: a colour vector that is missing or not six long changes no colour, and
// the material's hatching time counts all the same.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/egg_materials.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::data::EquipData;
using marrowtide::data::ItemData;
namespace form = marrowtide::form;

std::vector<int32_t> Colors(const Array<int32_t>& colors) {
  return std::vector<int32_t>(colors.begin(), colors.end());
}

// The records count what is owned through the game object.
class EggMaterials : public ::testing::Test {
 protected:
  void SetUp() override { marrowtide::main::AppData::CreateForTools(); }
  test_support::FreshGame fresh_;
};

TEST_F(EggMaterials, AColourVectorMissingOrNotSixLongChangesNothingButTheTimeStillCounts) {
  for (const Array<int32_t>& colors : {Array<int32_t>(), Array<int32_t>::Of({5, 5, 5}),
                                       Array<int32_t>::Of({1, 2, 3, 4, 5, 6, 7})}) {
    Ref<ItemData> item = New<ItemData>();
    item->eggColor_ = colors;
    item->eggHatchingTime_ = -120;
    EXPECT_EQ(Colors(form::MaterialColors(item)), std::vector<int32_t>(6, 0));
    EXPECT_EQ(form::MaterialTime(item), -120);
  }
}

TEST_F(EggMaterials, EquipmentAndItemsGiveTheirSixColoursAndTheirTime) {
  Ref<EquipData> piece = New<EquipData>();
  piece->eggColor_ = Array<int32_t>::Of({10, -5, 0, 0, 3, 0});
  piece->eggHatchingTime_ = 30;
  EXPECT_EQ(Colors(form::MaterialColors(piece)), (std::vector<int32_t>{10, -5, 0, 0, 3, 0}));
  EXPECT_EQ(form::MaterialTime(piece), 30);
  EXPECT_FALSE(form::IsStarUpMaterial(piece));
  Ref<ItemData> star = New<ItemData>();
  star->type_ = ItemData::TYPE_DRUG;
  star->allType_ = ItemData::DRUG_STAR_UP;
  EXPECT_TRUE(form::IsStarUpMaterial(star));
}

}  // namespace
