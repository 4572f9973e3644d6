// The road of an egg played on the field of a play-through with its packed data: eggs in the
// ship's cargo hold, the monster farm that places and sells them, feeds them and buys more
// slots, and the hatching scene that the field opens once an egg's time is up.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"

namespace {

using marrowtide::data::ShipInChipModel;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Egg;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// A cargo hold built on the first place of the upper storey that takes one.
void BuildCargoHold() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::map::ShipInMap> storey = ThePlayer()->currentShip_->inMap_[0];
  int32_t model = -1;
  for (int32_t i = 0; i < app->shipInChipModel_.Length() && model < 0; ++i) {
    Ptr<ShipInChipModel> m = app->shipInChipModel_[i];
    if (m != nullptr && m->type_ == ShipInChipModel::TYPE_WAREHOUSE) model = i;
  }
  ASSERT_GE(model, 0);
  for (int32_t y = 0; y < storey->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
      if (!storey->CheckBuild(app->shipInChipModel_[model], x, y)) continue;
      storey->GetAryChip(x, y)->Build(storey, model, 1);
      storey->UpdataMapInfo();
      return;
    }
  }
  FAIL() << "no place for a cargo hold";
}

// The play-through gets its first ship with a cargo hold holding an egg of rank 0 and one of
// rank 1, their colours fixed.
std::string GiveEggs() {
  Ptr<Player> player = ThePlayer();
  if (player->currentShip_ == nullptr) {
    Ref<marrowtide::game::WorldVehicle> ship = marrowtide::game::WorldVehicle::CreatePlayerShip(0);
    player->ships_->AddElement(ship);
    player->currentShip_ = ship->GetShip();
  }
  BuildCargoHold();
  for (int32_t rank = 0; rank < 2; ++rank) {
    Ref<Egg> egg = Egg::CreateEgg(rank);
    for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) egg->color_[k] = 20 + 10 * k + 50 * rank;
    if (!player->AddWarehouseEgg(egg)) return "no room";
  }
  player->AddMoney(Player::MONEY_TYPE_OTHER, 400000 - player->GetMoney());
  return std::to_string(form::GetEggList()->Size());
}

Ptr<Player::FarmEntry> Slot(int32_t slot) { return ThePlayer()->GetFarmMonster(slot); }

std::string Describe(Ptr<Player::FarmEntry> entry) {
  if (entry == nullptr) return "empty";
  if (Is<Egg>(entry->content)) {
    Ptr<Egg> egg = Cast<Egg>(entry->content);
    return "egg " + std::to_string(egg->rank_) + " fed " + std::to_string(egg->growItemCount_) +
           (egg->hatchingStart_ == 0 ? " hatching" : "");
  }
  if (Is<Monster>(entry->content)) {
    Ptr<Monster> m = Cast<Monster>(entry->content);
    return "monster " + m->GetName().ToUtf8() + " lv " + std::to_string(m->GetLv());
  }
  return "other";
}

void AddEggValues(scenario::Driver& driver) {
  driver.AddValue("give-eggs", GiveEggs);
  driver.AddValue("eggs", [] { return std::to_string(form::GetEggList()->Size()); });
  driver.AddValue("money", [] { return std::to_string(ThePlayer()->GetMoney()); });
  driver.AddValue("farm-size", [] { return std::to_string(ThePlayer()->GetFarmMax()); });
  for (int32_t slot = 0; slot < 4; ++slot) {
    driver.AddValue("slot" + std::to_string(slot), [slot] { return Describe(Slot(slot)); });
  }
  driver.AddValue("step", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    if (!Is<SubForm>(top)) return std::string("field");
    Ptr<SubForm> screen = Cast<SubForm>(top);
    return std::to_string(screen->type_) + ":" + std::to_string(screen->processStep_);
  });
  // The egg shop has grown enough for the awakening and the fortune.
  driver.AddValue("grown-shop", [] {
    ThePlayer()->wharfShopLv_[marrowtide::data::WharfBlock::SHOP_TYPE_EGG] = 12;
    return std::string("grown");
  });
  driver.AddValue("open-farm",
                  [] { return test_support::PushOnTop(form::CreateWharfShopEgg(nullptr)); });
  // The first egg of the hold is placed in slot 0 of the farm.
  driver.AddValue("farm-egg", [] {
    Ref<java::util::Vector<Object>> eggs = form::GetEggList();
    if (eggs->IsEmpty()) return std::string("no egg");
    ThePlayer()->AddFarmMonster(Cast<form::WarehouseEgg>(eggs->ElementAt(0))->egg_, 0);
    return std::string("placed");
  });
  driver.AddValue("species-found", [] {
    Ptr<Player::FarmEntry> entry = Slot(0);
    if (entry == nullptr || !Is<Monster>(entry->content)) return std::string("no monster");
    return Cast<Monster>(entry->content)->GetModel()->IsFind() ? std::string("yes")
                                                               : std::string("no");
  });
  // The egg of slot 0 has started hatching and its time runs out.
  driver.AddValue("egg-due", [] {
    Ptr<Egg> egg = Cast<Egg>(Slot(0)->content);
    egg->DecideMonster();
    egg->hatchingStart_ = 0;
    egg->hatchingTime_ = 0;
    return std::string("due");
  });
}

scenario::Result Play(const std::string& file) {
  return test_support::PlayFromField(MT_SCENARIO_DIR, file, "marrowtide-eggs", AddEggValues);
}

class EggScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

// An egg is placed from the cargo hold, another sold from it, the farm grows by 20 for 300,000
// and the placed egg is sold from its slot for half its colours.
TEST_F(EggScenario, TheFarmPlacesSellsAndGrows) {
  const scenario::Result result = Play("farm");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(EggScenario, TheFarmInJapanese) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  const scenario::Result result = Play("farm_ja");
  unsetenv("LC_ALL");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The field opens the hatching scene of a due egg; the monster takes the egg's slot and its
// species counts as found.
TEST_F(EggScenario, ADueEggHatchesInItsSlot) {
  const scenario::Result result = Play("hatching");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
