// A call at a port of the later lands, sailed from the world map of a play-through whose fleet
// has come that far: the first call at Driftbell Harbour, whose two shops add their goods to the
// lists of their kinds.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/city.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "tests/game/story/voyage_to_port.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::City;
using marrowtide::data::WharfBlock;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::main::AppData;
using story_test::PortNamed;

// The first call's event at a port: the one whose only condition is a visit there.
int32_t ArrivalEvent(const char* name) {
  Ptr<City> port = PortNamed(name);
  const Array<Ref<marrowtide::data::FixEvent>>& events = AppData::GetInstance()->eventList_;
  for (int32_t i = 0; port != nullptr && i < events.Length(); ++i) {
    if (events[i] == nullptr || events[i]->TermScript().IsNull()) continue;
    bool visit = false, other = false;
    for (const Array<int32_t>& line : events[i]->TermScript()) {
      const bool here =
          line[0] == marrowtide::data::FixEvent::TERM_VISIT_CITY && line[1] == port->id_;
      visit = visit || here;
      other = other || !here;
    }
    if (visit && !other) return i;
  }
  return -1;
}

constexpr const char* DRIFTBELL = "流れ鐘の港";

// The blade shops' level before the call, kept for the goods that it adds.
int32_t& BladeLevelBefore() {
  static int32_t level = 0;
  return level;
}

Ptr<marrowtide::data::WharfArea> ShopOf(Ptr<City> city, int32_t shopType) {
  const Array<Ref<marrowtide::data::WharfArea>>& areas = AppData::GetInstance()->wharfAreaList_;
  for (const Ref<marrowtide::data::WharfArea>& area : areas) {
    if (area == nullptr || area->cityIndex_ != city->id_) continue;
    Ptr<WharfBlock> block = area->GetBlock();
    if (block != nullptr && block->shopType_ == shopType) return area;
  }
  return nullptr;
}

// The field position of the first plot of the port on show whose building is a shop of the kind.
Array<int32_t> ShopPlotPos(int32_t shopType) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_ || !app->player_->wharf_) return nullptr;
  Ptr<marrowtide::game::map::WharfMap> map = app->player_->wharf_->wharfMap_;
  for (int32_t i = 0; i < map->parentChips_->Size(); ++i) {
    Ptr<marrowtide::game::map::WharfChip> chip = map->parentChips_->ElementAt(i);
    Ptr<marrowtide::data::WharfArea> area = chip->GetArea();
    if (area != nullptr && area->GetBlock() != nullptr &&
        area->GetBlock()->type_ == WharfBlock::TYPE_SHOP &&
        area->GetBlock()->shopType_ == shopType) {
      return map->GetChipPos(chip->GetAX(), chip->GetAY());
    }
  }
  return nullptr;
}

void AddPortValues(scenario::Driver& driver) {
  story_test::AddVoyageValues(driver);
  driver.AddValue("reached-driftbell", [] {
    BladeLevelBefore() =
        AppData::GetInstance()->player_->wharfShopLv_[WharfBlock::SHOP_TYPE_WEAPON_SWORD];
    return story_test::ReachedLandOf(DRIFTBELL, ArrivalEvent(DRIFTBELL));
  });
  // The view scrolled to the port's blade shop, as a player drags it there.
  driver.AddValue("look-at-blades", [] {
    const Array<int32_t> pos = ShopPlotPos(WharfBlock::SHOP_TYPE_WEAPON_SWORD);
    if (pos.IsNull()) return std::string("no shop");
    AppData::GetInstance()->frmGame_->SetCursor(pos[0], pos[1]);
    return std::string("looking");
  });
  driver.AddValue("open-driftbell-blades", [] {
    Ptr<marrowtide::data::WharfArea> shop =
        ShopOf(PortNamed(DRIFTBELL), WharfBlock::SHOP_TYPE_WEAPON_SWORD);
    if (shop == nullptr) return std::string("no shop");
    FormManager::GetInstance()->GetTopForm()->Push(marrowtide::form::CreateWharfItem(shop));
    return std::string("open");
  });
  // The blade shops' goods that the call added to the list: those of a level above the one
  // before it, up to the level now.
  driver.AddValue("new-blades", [] {
    Ptr<AppData> app = AppData::GetInstance();
    const int32_t now = app->player_->wharfShopLv_[WharfBlock::SHOP_TYPE_WEAPON_SWORD];
    std::string names;
    for (const Ref<marrowtide::data::EquipData>& equip : app->equipList_) {
      if (equip == nullptr || equip->shopType_ != WharfBlock::SHOP_TYPE_WEAPON_SWORD) continue;
      if (equip->shopLv_ <= BladeLevelBefore() || equip->shopLv_ > now) continue;
      names += (names.empty() ? "" : ", ") + equip->GetName().ToUtf8();
    }
    return names.empty() ? std::string("none") : names;
  });
}

scenario::Result Play(const std::string& file, const char* locale) {
  const test_support::InLocale inLocale(locale);
  scenario::Result result = test_support::PlayFromField(std::filesystem::path(MT_SCENARIO_DIR),
                                                        file, "marrowtide-ports", AddPortValues);
  return result;
}

class PortCalls : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(PortCalls, DriftbellHarbourIsReachedByShipAndItsBladeShopSellsNewGoods) {
  const scenario::Result result = Play("driftbell_call", "en_US.UTF-8");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
