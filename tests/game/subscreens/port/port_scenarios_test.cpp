// The port screens played against the whole game with its packed data on the headless host. Each
// scenario begins on the home port of a new play-through that has no crew yet (a new game's
// captain is made later in the game's start), and opens its screens where the game opens them,
// or through the values below where the game cannot reach them yet.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/boot/title_form.h"
#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/city.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/medal_item.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_hide.h"
#include "game/ext/cache_array.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/wharf_smith.h"
#include "game/subscreens/system/system_screens.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/clock/clock.h"
#include "library/app/i_application.h"
#include "library/io/property.h"
#include "library/render/mesh_manager.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_live_objects.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/in_locale.h"
#include "tests/support/in_window.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::data::ShipInChipModel;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

Ptr<FormManager> Forms() { return FormManager::GetInstance(); }

// Pushes `form` over the top screen, as the game's own openers do.
std::string Open(Ref<SubForm> form) {
  Forms()->GetTopForm()->Push(form);
  return "open";
}

// The facilities standing on the ship's upper storey, by anchor cell; only the finished ones with
// `finished`.
int32_t Facilities(bool finished = false) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr || player->currentShip_ == nullptr) return -1;
  Ptr<marrowtide::game::map::ShipInMap> storey = player->currentShip_->inMap_[0];
  int32_t count = 0;
  for (int32_t y = 0; y < storey->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
      Ptr<marrowtide::game::map::ShipInChip> chip = storey->GetAryChip(x, y);
      if (chip != nullptr && chip->IsBuildParentChip() &&
          chip->GetModel()->type_ != ShipInChipModel::TYPE_FLOOR &&
          chip->GetModel()->type_ != ShipInChipModel::TYPE_STAIRWAY &&
          (!finished || !chip->building_->IsBuild())) {
        ++count;
      }
    }
  }
  return count;
}

Ref<java::util::Vector<marrowtide::game::Crew>>& questPrisoners() {
  static Ref<java::util::Vector<marrowtide::game::Crew>> taken;
  return taken;
}

Ref<marrowtide::game::Human>& carpenter() {
  static Ref<marrowtide::game::Human> figure;
  return figure;
}

Ref<marrowtide::data::ItemData>& recipeItem() {
  static Ref<marrowtide::data::ItemData> item;
  return item;
}

int32_t& hiddenPart() {
  static int32_t part = -1;
  return part;
}

// What a run's values remember belongs to that run: the next starts without it, and no figure or
// item of an ended game is held.
void ForgetTheRunsFinds() {
  carpenter() = nullptr;
  recipeItem() = nullptr;
  hiddenPart() = -1;
}

// Puts a finished shop of `shopType` on the first empty plot of the home port and returns that
// area, as if the player had built it.
Ptr<marrowtide::data::WharfArea> BuildShop(int32_t shopType) {
  using marrowtide::data::WharfBlock;
  Ptr<AppData> app = AppData::GetInstance();
  int32_t blockIndex = -1;
  for (int32_t i = 0; i < app->wharfBlockList_.Length(); ++i) {
    Ptr<WharfBlock> block = app->wharfBlockList_[i];
    if (block->type_ == WharfBlock::TYPE_SHOP && block->shopType_ == shopType) {
      blockIndex = i;
      break;
    }
  }
  Ptr<marrowtide::game::map::WharfMap> map = app->player_->wharf_->wharfMap_;
  for (int32_t i = 0; blockIndex >= 0 && i < map->parentChips_->Size(); ++i) {
    Ptr<marrowtide::game::map::WharfChip> chip = map->parentChips_->ElementAt(i);
    Ptr<marrowtide::data::WharfArea> area = chip->GetArea();
    if (!chip->IsOpenArea() || area == nullptr || area->GetBlock() == nullptr ||
        area->GetBlock()->type_ != WharfBlock::TYPE_EMPTY) {
      continue;
    }
    area->blockIndex_->Set(blockIndex);
    area->isBuild_ = marrowtide::data::WharfArea::BUILT;
    app->player_->UpdataMapInfo();
    app->frmGame_->ResetOffscreen();
    return area;
  }
  return nullptr;
}

// The first hidden part that its island's port map shows a marker for.
int32_t HomeHiddenPart() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t h = 0; h < app->wharfHideList_.Length(); ++h) {
    Ptr<marrowtide::data::WharfHide> hide = app->wharfHideList_[h];
    if (hide->open_ == marrowtide::data::WharfHide::OPENED) continue;
    Ref<marrowtide::game::Wharf> port = marrowtide::game::Wharf::Create(hide->cityIndex_);
    Ptr<marrowtide::game::map::WharfMap> map = port->wharfMap_;
    for (int32_t i = 0; i < map->hideParentChip_->Size(); ++i) {
      if (map->hideParentChip_->ElementAt(i)->GetHideModel() == hide) return hide->id_;
    }
  }
  return -1;
}

// A shop of `shopType` of the home port, built on the first empty plot when there is none.
Ptr<marrowtide::data::WharfArea> ShopArea(int32_t shopType) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::map::WharfMap> map = app->player_->wharf_->wharfMap_;
  for (int32_t i = 0; i < map->parentChips_->Size(); ++i) {
    Ptr<marrowtide::data::WharfArea> area = map->parentChips_->ElementAt(i)->GetArea();
    if (area != nullptr && area->GetBlock() != nullptr &&
        area->GetBlock()->type_ == marrowtide::data::WharfBlock::TYPE_SHOP &&
        area->GetBlock()->shopType_ == shopType) {
      return area;
    }
  }
  return BuildShop(shopType);
}

std::string OpenFacility(int32_t shopType) {
  Ptr<marrowtide::data::WharfArea> area = BuildShop(shopType);
  if (area == nullptr) return "no plot";
  return Open(marrowtide::form::CreateWharfShopSelect(area));
}

// The first sword of the equipment table at its smithing limit, or back at level 1.
std::string SetFirstSwordLevel(bool top) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
    if (e->class_ != marrowtide::data::EquipData::CLASS_WEAPON || e->type_ != 0) continue;
    const int32_t lv = top ? e->GetSmithLvMax() : 1;
    e->lv_->Set(lv);
    e->exp_->Set(e->GetLvExp(lv));
    return "lv" + std::to_string(lv);
  }
  return "none";
}

Ptr<marrowtide::data::EquipData> FirstWeapon() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t e = 0; e < app->equipList_.Length(); ++e) {
    if (app->equipList_[e]->class_ == marrowtide::data::EquipData::CLASS_WEAPON) {
      return app->equipList_[e];
    }
  }
  return nullptr;
}

// The first goods of the home port's item shop, at the shop's level.
Ptr<marrowtide::data::ItemData> FirstGoods() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    const int32_t lv = app->itemList_[i]->shopLv_;
    if (lv != -1 &&
        lv <= app->player_->wharfShopLv_[marrowtide::data::WharfBlock::SHOP_TYPE_ITEM]) {
      return app->itemList_[i];
    }
  }
  return nullptr;
}

void AddIslandValues(scenario::Driver& driver) {
  using marrowtide::data::WharfBlock;
  driver.AddValue("open-city-info", [] { return Open(marrowtide::form::CreateCityInfo(nullptr)); });
  // Every survey area of the world counts as surveyed, so that every port can be sailed to.
  driver.AddValue("survey-all", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->landAreaList_.Length(); ++i) {
      app->landAreaList_[i]->clear_ = 0;
      app->landAreaList_[i]->show_ = 0;
    }
    return std::string("surveyed");
  });
  // The world map with its cursor on the port of the second island.
  driver.AddValue("world-map-second-port", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::map::LandMap> map = app->player_->landMap_;
    Ptr<marrowtide::game::map::LandChip> chip = map->GetPortChip(1);
    if (chip == nullptr) return std::string("no port");
    app->player_->SetShipStorey(Player::STOREY_LAND_MAP);
    app->frmGame_->ResetOffscreen();
    const auto p = map->GetCellCenter(chip->GetAX(), chip->GetAY());
    app->frmGame_->SetCursor(p.x, p.y);
    return std::string("shown");
  });
  // The second port as one the fleet has called at: its page then bears the port's own name.
  driver.AddValue("second-port-visited", [] {
    Ptr<marrowtide::game::map::LandChip> chip =
        AppData::GetInstance()->player_->landMap_->GetPortChip(1);
    if (chip == nullptr || chip->GetCity() == nullptr) return std::string("no port");
    chip->GetCity()->isArraive_ = 0;
    return std::string("visited");
  });
  driver.AddValue("storey",
                  [] { return std::to_string(AppData::GetInstance()->player_->shipStorey_); });
  driver.AddValue("stamina",
                  [] { return std::to_string(AppData::GetInstance()->player_->GetStamina()); });
  driver.AddValue("open-hidden-part", [] {
    const int32_t part = HomeHiddenPart();
    if (part < 0) return std::string("none");
    hiddenPart() = part;
    return Open(marrowtide::form::CreateHideAreaOpen(part));
  });
  driver.AddValue("hidden-part", [] {
    const int32_t part = hiddenPart();
    if (part < 0) return std::string("none");
    return std::string(AppData::GetInstance()->wharfHideList_[part]->open_ == 0 ? "open"
                                                                                : "hidden");
  });
  // The home island one size larger, as a reserved enlargement leaves it on arrival.
  driver.AddValue("grow-home", [] {
    Ptr<AppData> app = AppData::GetInstance();
    app->cityList_[0]->LvUp();
    app->player_->wharf_ = marrowtide::game::Wharf::Create(0);
    app->player_->UpdataMapInfo();
    app->frmGame_->ResetOffscreen();
    return std::to_string(app->cityList_[0]->lv_);
  });
  driver.AddValue("open-size-up", [] { return Open(marrowtide::form::CreateCitySizeUp(0)); });
  driver.AddValue("open-item-shop", [] { return OpenFacility(WharfBlock::SHOP_TYPE_ITEM); });
  driver.AddValue("open-item-shop-itself", [] {
    return Open(marrowtide::form::CreateWharfItem(ShopArea(WharfBlock::SHOP_TYPE_ITEM)));
  });
  // An item shop of an island far away, whose visitors do not walk the port on show.
  driver.AddValue("open-far-item-shop", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
      Ptr<marrowtide::data::WharfArea> area = app->wharfAreaList_[i];
      if (area->cityIndex_ == 0) continue;
      for (int32_t b = 0; b < app->wharfBlockList_.Length(); ++b) {
        Ptr<WharfBlock> block = app->wharfBlockList_[b];
        if (block->type_ == WharfBlock::TYPE_SHOP &&
            block->shopType_ == WharfBlock::SHOP_TYPE_ITEM) {
          area->blockIndex_->Set(b);
          return Open(marrowtide::form::CreateWharfItem(area));
        }
      }
    }
    return std::string("none");
  });
  driver.AddValue("open-exchange-itself",
                  [] { return Open(New<SubForm>(SubForm::TYPE_CORINA_SHOP)); });
  driver.AddValue("open-smithy", [] { return OpenFacility(WharfBlock::SHOP_TYPE_SMITH); });
  // The building screen's block in the middle with none in stock, its warning balloon and the
  // build window's focus.
  driver.AddValue("middle-block-none-in-stock", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    Ptr<WharfBlock> block = Cast<WharfBlock>(top->ary1_->ElementAt(top->select_));
    block->num_ = 0;
    return std::to_string(block->num_);
  });
  driver.AddValue("middle-block-one-in-stock", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    Ptr<WharfBlock> block = Cast<WharfBlock>(top->ary1_->ElementAt(top->select_));
    block->num_ = 1;
    return std::to_string(block->num_);
  });
  // A carpenter aboard, in no battle team, free to be sent to a building site; and whether one
  // has been sent to a site.
  driver.AddValue("carpenter-aboard", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t j = 0; j < app->jobList_.Length(); ++j) {
      if (!app->jobList_[j]->IsCarpenter()) continue;
      Ref<marrowtide::game::Character> c =
          New<marrowtide::game::Character>(app->charList_[0]->CreateChar(), 5, false);
      c->jobID_ = j;
      c->birthJobID_ = j;
      Ref<marrowtide::game::Human> h = New<marrowtide::game::Human>(c);
      c->human_ = h;
      app->humans_[0]->AddElement(h);
      carpenter() = h;
      return std::string("aboard");
    }
    return std::string("no carpenter's job");
  });
  driver.AddValue("carpenter-sent", [] {
    return std::string(carpenter() != nullptr && carpenter()->wharfBuildAreaID_ != -1 ? "yes"
                                                                                      : "no");
  });
  driver.AddValue("build-warning",
                  [] { return std::to_string(Cast<SubForm>(Forms()->GetTopForm())->value3_); });
  driver.AddValue("build-carpenters",
                  [] { return std::to_string(Cast<SubForm>(Forms()->GetTopForm())->value5_); });
  driver.AddValue("build-focus",
                  [] { return std::to_string(Cast<SubForm>(Forms()->GetTopForm())->value4_); });
  // The menu of the smithy already built, so that its level stays.
  driver.AddValue("reopen-smithy", [] {
    return Open(marrowtide::form::CreateWharfShopSelect(ShopArea(WharfBlock::SHOP_TYPE_SMITH)));
  });
  driver.AddValue("open-exchange", [] { return OpenFacility(WharfBlock::SHOP_TYPE_CHANGE_ITEM); });
  driver.AddValue("open-prison-office", [] { return OpenFacility(WharfBlock::SHOP_TYPE_PRIZON); });
  // Four pieces of the first sword of the equipment table.
  driver.AddValue("give-swords", [] {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t given = 0;
    for (int32_t i = 0; i < app->equipList_.Length() && given < 1; ++i) {
      Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
      if (e->class_ != marrowtide::data::EquipData::CLASS_WEAPON || e->type_ != 0) continue;
      e->Add(4);
      ++given;
    }
    return std::to_string(given);
  });
  driver.AddValue("first-sword-at-limit", [] { return SetFirstSwordLevel(true); });
  driver.AddValue("first-sword-at-level-1", [] { return SetFirstSwordLevel(false); });
  // One piece of every weapon and shield of the sword tab: more kinds than its list shows.
  driver.AddValue("give-every-sword-kind", [] {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t kinds = 0;
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
      const bool armed = e->class_ == marrowtide::data::EquipData::CLASS_WEAPON ||
                         e->class_ == marrowtide::data::EquipData::CLASS_SHIELD;
      if (!armed || e->type_ != 0) continue;
      e->Add(1);
      ++kinds;
    }
    return std::to_string(kinds);
  });
  // Whether the top screen's list has moved from its first row.
  driver.AddValue("list-moved", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    return std::string(top->scrollValue_ > 0 || top->camY_ > 0 ? "yes" : "no");
  });
  // How many materials the smithy has chosen for the merge.
  driver.AddValue("smith-chosen", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    return std::to_string(marrowtide::form::Smith(top)->chosen.size());
  });
  driver.AddValue("first-sword", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
      if (e->class_ == marrowtide::data::EquipData::CLASS_WEAPON && e->type_ == 0 &&
          e->GetNum() > 0) {
        return "lv" + std::to_string(e->GetLv()) + " x" + std::to_string(e->GetNum());
      }
    }
    return std::string("none");
  });
  // Three enemies just taken on a quest, of the first character models.
  driver.AddValue("open-quest-prisoners", [] {
    Ptr<AppData> app = AppData::GetInstance();
    auto taken = New<java::util::Vector<marrowtide::game::Crew>>();
    for (int32_t i = 0; i < 3 && i < app->charList_.Length(); ++i) {
      taken->AddElement(New<marrowtide::game::Character>(app->charList_[i]->CreateChar(), 5, true));
    }
    questPrisoners() = taken;
    return Open(marrowtide::form::CreateQuestClearPrizon(taken));
  });
  // The same three prisoners each time, whose figures the drawing caches once.
  driver.AddValue("open-same-prisoners", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (questPrisoners() == nullptr) {
      auto taken = New<java::util::Vector<marrowtide::game::Crew>>();
      for (int32_t i = 0; i < 3 && i < app->charList_.Length(); ++i) {
        taken->AddElement(
            New<marrowtide::game::Character>(app->charList_[i]->CreateChar(), 5, true));
      }
      questPrisoners() = taken;
    }
    return Open(marrowtide::form::CreateQuestClearPrizon(questPrisoners()));
  });
  // Every coin spent, so that a shop refuses a sale.
  driver.AddValue("no-money", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->AddMoney(Player::MONEY_TYPE_OTHER, -player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  // The money back at the 500 a game begins with, so that the top bar shows the same figure.
  driver.AddValue("reset-money", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->AddMoney(Player::MONEY_TYPE_OTHER, 500 - player->GetMoney());
    return std::string("reset");
  });
  driver.AddValue("quest-prisoners", [] {
    return questPrisoners() == nullptr ? std::string("none")
                                       : std::to_string(questPrisoners()->Size());
  });
  // Whether a bounty was paid since the game began with its 500.
  driver.AddValue("richer", [] {
    return std::string(AppData::GetInstance()->player_->GetMoney() > 500 ? "yes" : "no");
  });
  driver.AddValue("world-power",
                  [] { return std::to_string(AppData::GetInstance()->player_->worldPow_->Get()); });
  // The content's items have no recipes yet: the third item is made of two of the first and
  // one of the second, whose stock is enough for three.
  driver.AddValue("give-recipe", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::data::ItemData> item = app->itemList_[2];
    item->changeScript_ =
        Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 2}), Array<int32_t>::Of({1, 1})});
    app->itemList_[0]->Add(6);
    app->itemList_[1]->Add(3);
    recipeItem() = item;
    return std::string("given");
  });
  driver.AddValue("recipe-item", [] {
    return recipeItem() == nullptr ? std::string("none") : std::to_string(recipeItem()->GetNum());
  });
  // Eight items made of more of the first item than anyone holds: a list of goods longer than
  // the post shows, none of them makeable. Answers the name of the first in the list's order.
  driver.AddValue("give-many-recipes", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::data::ItemData> first;
    for (int32_t i = 2; i < 10 && i < app->itemList_.Length(); ++i) {
      Ptr<marrowtide::data::ItemData> item = app->itemList_[i];
      item->changeScript_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 1000})});
      if (first == nullptr || item->sortID_ < first->sortID_) first = item;
    }
    return marrowtide::form::MyFormBase::LT(first->name_).ToUtf8();
  });
  // The cheering drum of the medal shop, as bought: the cheer battles open.
  driver.AddValue("drum", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
      if (app->medalList_[i]->type_ == marrowtide::data::MedalItem::TYPE_CHEER_BATTLE) {
        app->medalList_[i]->buyCount_ = 1;
      }
    }
    return std::string(app->player_->CheerBattleEnable() ? "bought" : "none");
  });
  // The kind of cheer level-up the exchange post has chosen, or what stands over it.
  driver.AddValue("cheer-kind", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    if (top->type_ != SubForm::TYPE_CORINA_SHOP) return std::string("a dialog");
    return std::to_string(top->value3_);
  });
  // The recipe's item one short of its capacity, and its first material all spent.
  driver.AddValue("recipe-item-nearly-full", [] {
    recipeItem()->Add(recipeItem()->GetMaxNum() - 1 - recipeItem()->GetNum());
    return std::to_string(recipeItem()->GetNum());
  });
  driver.AddValue("spend-first-material", [] {
    Ptr<marrowtide::data::ItemData> material = AppData::GetInstance()->itemList_[0];
    material->Add(-material->GetNum());
    return std::to_string(material->GetNum());
  });
  // The first weapon of the equipment table, which the strengthening lists first: a level short of
  // its limit, and its level of the limit.
  driver.AddValue("first-weapon-one-below-limit", [] {
    Ptr<marrowtide::data::EquipData> weapon = FirstWeapon();
    const int32_t lv = weapon->GetSmithLvMax() - 1;
    weapon->lv_->Set(lv);
    weapon->exp_->Set(weapon->GetLvExp(lv));
    return std::to_string(lv);
  });
  driver.AddValue("first-weapon-level", [] {
    Ptr<marrowtide::data::EquipData> weapon = FirstWeapon();
    return std::to_string(weapon->GetLv()) + " of " + std::to_string(weapon->GetSmithLvMax());
  });
  driver.AddValue("ticket-strength", [] { return std::to_string(recipeItem()->smithValue_); });
  // The tickets held now, and how many have been spent since.
  static int32_t ticketsHeld = 0;
  driver.AddValue("count-tickets", [] {
    ticketsHeld = recipeItem()->GetNum();
    return std::to_string(ticketsHeld);
  });
  driver.AddValue("tickets-spent",
                  [] { return std::to_string(ticketsHeld - recipeItem()->GetNum()); });
  // The number chooser of the top screen: the number chosen, of the most that may be.
  driver.AddValue("number-chooser", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    return std::to_string(top->selectX_) + " of " + std::to_string(top->value2_);
  });
  // Two smithing tickets and the first piece of their class, opened as the item list does.
  driver.AddValue("open-strengthening", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      Ptr<marrowtide::data::ItemData> ticket = app->itemList_[i];
      if (!ticket->IsSmithItem() || ticket->smithType_ != 0) continue;
      ticket->Add(2);
      recipeItem() = ticket;
      for (int32_t e = 0; e < app->equipList_.Length(); ++e) {
        if (app->equipList_[e]->class_ == marrowtide::data::EquipData::CLASS_WEAPON) {
          app->equipList_[e]->Add(1);
          break;
        }
      }
      return Open(marrowtide::form::CreateWharfSmith2(ticket));
    }
    return std::string("no ticket");
  });
  // An armourer on the home port at the top of its levels, whose goods run past the rows that
  // its list shows, opened at its facility menu.
  driver.AddValue("open-top-armourer", [] {
    Ptr<marrowtide::data::WharfArea> area = BuildShop(WharfBlock::SHOP_TYPE_GUARD);
    if (area == nullptr) return std::string("no plot");
    area->GetBlock()->isUnLock_ = WharfBlock::UNLOCKED;
    area->lv_->Set(area->GetBlock()->GetLvMax());
    return Open(marrowtide::form::CreateWharfShopSelect(area));
  });
  // How many of the armourer's last goods the ship holds.
  driver.AddValue("owned-last-armour", [] {
    Ptr<AppData> app = AppData::GetInstance();
    app->player_->UpdateWharfShopLv();
    Ptr<marrowtide::data::EquipData> last;
    for (const Ref<marrowtide::data::EquipData>& e : app->equipList_) {
      if (e->shopType_ == WharfBlock::SHOP_TYPE_GUARD && e->shopLv_ != -1 &&
          e->shopLv_ <= app->player_->wharfShopLv_[WharfBlock::SHOP_TYPE_GUARD]) {
        last = e;
      }
    }
    return last == nullptr ? std::string("none")
                           : marrowtide::form::MyFormBase::LT(last->name_).ToUtf8() + " " +
                                 std::to_string(last->GetNum());
  });
  driver.AddValue("owned-first-item", [] {
    Ptr<marrowtide::data::ItemData> item = FirstGoods();
    return item == nullptr ? std::string("none") : std::to_string(item->GetNum());
  });
  // The item shop's first goods at its capacity, and the money for exactly one more of them.
  driver.AddValue("fill-first-goods", [] {
    Ptr<marrowtide::data::ItemData> item = FirstGoods();
    item->Add(item->GetMaxNum() - item->GetNum());
    return std::to_string(item->GetNum());
  });
  driver.AddValue("money-for-one-first-goods", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->AddMoney(Player::MONEY_TYPE_OTHER, FirstGoods()->GetBuyPrice() - player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  // Nothing owned but three of the item shop's first goods, the whole of the sell list.
  driver.AddValue("only-three-first-goods", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      app->equipList_[i]->Add(-app->equipList_[i]->GetNum());
    }
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      app->itemList_[i]->Add(-app->itemList_[i]->GetNum());
    }
    FirstGoods()->Add(3);
    return std::string("three");
  });
  // The quantity that the top screen's number box shows.
  driver.AddValue("quantity",
                  [] { return std::to_string(Cast<SubForm>(Forms()->GetTopForm())->value2_); });
}

// The island's own screens, opened on the same areas round after round.
void AddRepeatValues(scenario::Driver& driver) {
  using marrowtide::data::WharfBlock;
  driver.AddValue("open-store-menu", [] {
    return Open(marrowtide::form::CreateWharfShopSelect(ShopArea(WharfBlock::SHOP_TYPE_ITEM)));
  });
  driver.AddValue("open-smithy-menu", [] {
    return Open(marrowtide::form::CreateWharfShopSelect(ShopArea(WharfBlock::SHOP_TYPE_SMITH)));
  });
  driver.AddValue("open-exchange-menu", [] {
    return Open(
        marrowtide::form::CreateWharfShopSelect(ShopArea(WharfBlock::SHOP_TYPE_CHANGE_ITEM)));
  });
  // The building screen of the home port's last empty plot.
  driver.AddValue("open-block-building", [] {
    Ptr<marrowtide::game::map::WharfMap> map = AppData::GetInstance()->player_->wharf_->wharfMap_;
    Ptr<marrowtide::data::WharfArea> plot;
    for (int32_t i = 0; i < map->parentChips_->Size(); ++i) {
      Ptr<marrowtide::game::map::WharfChip> chip = map->parentChips_->ElementAt(i);
      Ptr<marrowtide::data::WharfArea> area = chip->GetArea();
      if (chip->IsOpenArea() && area != nullptr && area->GetBlock() != nullptr &&
          area->GetBlock()->type_ == WharfBlock::TYPE_EMPTY) {
        plot = area;
      }
    }
    if (plot == nullptr) return std::string("no plot");
    return Open(marrowtide::form::CreateBuildWharfBlock(plot));
  });
  // The home port's hidden part, covered again and opened once more.
  driver.AddValue("reopen-hidden-part", [] {
    if (hiddenPart() < 0) hiddenPart() = HomeHiddenPart();
    if (hiddenPart() < 0) return std::string("none");
    AppData::GetInstance()->wharfHideList_[hiddenPart()]->open_ = 1;
    return Open(marrowtide::form::CreateHideAreaOpen(hiddenPart()));
  });
}

void AddPortValues(scenario::Driver& driver) {
  AddIslandValues(driver);
  driver.AddValue("money",
                  [] { return std::to_string(AppData::GetInstance()->player_->GetMoney()); });
  driver.AddValue("points",
                  [] { return std::to_string(AppData::GetInstance()->player_->GetSelkaPoint()); });
  driver.AddValue("has-ship", [] {
    return AppData::GetInstance()->player_->currentShip_ != nullptr ? "yes" : "no";
  });
  driver.AddValue("ship-script", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    if (player->ships_ == nullptr || player->ships_->Size() == 0) return std::string("none");
    Ptr<marrowtide::game::WorldVehicle> v = player->ships_->ElementAt(0);
    return std::to_string(v->GetFirstScriptID());
  });
  driver.AddValue("field-state",
                  [] { return std::to_string(AppData::GetInstance()->frmGame_->state_); });
  driver.AddValue("facilities", [] { return std::to_string(Facilities()); });
  driver.AddValue("finished-facilities", [] { return std::to_string(Facilities(true)); });
  // What each walker is doing: its state and the command at the head of its queue.
  driver.AddValue("walkers", [] {
    Ptr<AppData> app = AppData::GetInstance();
    std::string out;
    for (int32_t i = 0; i < app->humans_[0]->Size(); ++i) {
      Ptr<marrowtide::game::Human> h = app->humans_[0]->ElementAt(i);
      out += std::to_string(h->state_) + ":" +
             (h->script_->Size() == 0 ? std::string("-")
                                      : std::to_string(h->script_->ElementAt(0)[0])) +
             " ";
    }
    return out;
  });
  // The crew as after a night's sleep: work power, life and skill points full, out of bed.
  driver.AddValue("rested", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->humans_[0]->Size(); ++i) {
      Ptr<marrowtide::game::Human> h = app->humans_[0]->ElementAt(i);
      Ptr<marrowtide::game::Crew> crew = h->GetCrew();
      crew->workPow_ = crew->GetWorkPowMax();
      crew->battleHP_ = crew->GetParam(0);
      crew->battleSP_ = crew->GetParam(1);
      h->Clear();
    }
    return std::string("rested");
  });
  // The walkers that stand on one of the ship's storeys.
  driver.AddValue("walkers-aboard", [] {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t aboard = 0;
    for (int32_t i = 0; i < app->humans_[0]->Size(); ++i) {
      Ptr<marrowtide::game::map::MapBase> map = app->humans_[0]->ElementAt(i)->map_.Get();
      if (map != nullptr && Is<marrowtide::game::map::ShipInMap>(map)) ++aboard;
    }
    return std::to_string(aboard);
  });
  driver.AddValue("step", [] {
    Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
    return std::to_string(top->type_) + ":" + std::to_string(top->processStep_);
  });
  // The one-shot events count as told, so that the tutorial stays quiet.
  driver.AddValue("quiet-events", [] {
    const Array<Ref<marrowtide::data::FixEvent>>& events = AppData::GetInstance()->eventList_;
    for (int32_t i = 0; i < events.Length(); ++i) {
      if (events[i] != nullptr && events[i]->OneLimit() == 0) events[i]->SetExeNum(1);
    }
    return std::string("quiet");
  });
  // The content sells nothing for points yet: the cargo hold is offered for 10, found.
  driver.AddValue("price-cargo-hold", [] {
    const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
    for (int32_t i = 0; i < models.Length(); ++i) {
      if (models[i] != nullptr && models[i]->type_ == ShipInChipModel::TYPE_WAREHOUSE) {
        models[i]->selkaPoint_ = 10;
        models[i]->find_ = 0;
        return std::string("priced");
      }
    }
    return std::string("none");
  });
  driver.AddValue("give-money", [] {
    AppData::GetInstance()->player_->AddMoney(Player::MONEY_TYPE_OTHER, 100000);
    return std::string("given");
  });
  driver.AddValue("give-points", [] {
    AppData::GetInstance()->player_->AddSelkaPoint(500);
    return std::string("given");
  });
  driver.AddValue("open-first-ship",
                  [] { return Open(New<SubForm>(SubForm::TYPE_SHIP_GET_EVENT)); });
  // As the main menu's building entry does: the field moves to the upper storey first.
  driver.AddValue("open-build", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ref<SubForm> screen = New<SubForm>(SubForm::TYPE_BUILD);
    screen->resetOffscreenMapChange_ = true;
    app->player_->SetShipStorey(Player::STOREY_IN_UP_MAP);
    app->frmGame_->ResetOffscreen();
    app->frmGame_->ClearAlphaImg();
    return Open(screen);
  });
  // The sheet of an unplaced shop facility (the first shop model) whose neighbours add 15 to
  // the price of each piece it sells.
  driver.AddValue("open-shop-sheet", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->shipInChipModel_.Length(); ++i) {
      Ptr<ShipInChipModel> model = app->shipInChipModel_[i];
      if (model == nullptr || !model->IsShop()) continue;
      Ref<marrowtide::game::map::ShipInBuild> shop =
          New<marrowtide::game::map::ShipInBuild>(model->id_);
      shop->exAddParam_[ShipInChipModel::EX_EFF_TYPE_SHOPPING] = 15;
      return Open(marrowtide::form::CreateBuildInfo(shop));
    }
    return std::string("no shop model");
  });
  // A plain hammock room set down finished on the upper storey as the first figure's room,
  // and its sheet opened, as a tap on the room opens it.
  driver.AddValue("open-room-sheet", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Human> h = app->humans_[0]->ElementAt(0);
    Ptr<marrowtide::game::map::ShipInMap> storey = app->player_->currentShip_->inMap_[0];
    for (int32_t i = 0; i < app->shipInChipModel_.Length(); ++i) {
      Ptr<ShipInChipModel> room = app->shipInChipModel_[i];
      if (room == nullptr || room->type_ != ShipInChipModel::TYPE_HOUSE ||
          room->bedRoomType_ != ShipInChipModel::BED_TYPE_NORMAL) {
        continue;
      }
      for (int32_t y = storey->GetHeightNum() - 2; y > 0; --y) {
        for (int32_t x = storey->GetWidthNum() - 2; x > 0; --x) {
          if (!storey->CheckBuild(room, x, y)) continue;
          Ptr<marrowtide::game::map::ShipInChip> chip = storey->GetAryChip(x, y);
          chip->Build(storey, room->id_, 1);
          chip->building_->humanHouseID_ = h->id_;
          h->homeX_ = static_cast<int16_t>(x);
          h->homeY_ = static_cast<int16_t>(y);
          h->homeLevel_ = static_cast<int16_t>(storey->level_);
          app->player_->UpdataMapInfo();
          return Open(marrowtide::form::CreateBuildInfo(chip->building_));
        }
      }
    }
    return std::string("no room");
  });
  // The first figure's favourite facilities become known, as a chest or a shop would make them.
  driver.AddValue("find-favourites", [] {
    Ptr<marrowtide::game::Human> h = AppData::GetInstance()->humans_[0]->ElementAt(0);
    Ref<java::util::Vector<ShipInChipModel>> good =
        Cast<marrowtide::game::Character>(Ptr<marrowtide::game::Crew>(h->GetCrew()))
            ->GetGoodChips();
    for (int32_t i = 0; i < good->Size(); ++i) good->ElementAt(i)->find_ = 0;
    return std::to_string(good->Size()) + " found";
  });
  driver.AddValue("open-point-shop", [] {
    return Open(marrowtide::form::CreateSelkaShop(AppData::GetInstance()->wharfAreaList_[0]));
  });
  driver.AddValue("open-cannons", [] { return Open(New<SubForm>(SubForm::TYPE_SELECT_CANNON)); });
  driver.AddValue("cannon", [] {
    return std::to_string(AppData::GetInstance()->player_->currentShip_->cannonID_);
  });
  driver.AddValue("reserve-extension", [] {
    AppData::GetInstance()->player_->shipExtensionReserveNum_->Set(1);
    return std::string("reserved");
  });
  driver.AddValue("storey-size", [] {
    Ptr<marrowtide::game::map::ShipInMap> storey =
        AppData::GetInstance()->player_->currentShip_->inMap_[0];
    return std::to_string(storey->GetWidthNum()) + "x" + std::to_string(storey->GetHeightNum());
  });
  driver.AddValue("open-destinations",
                  [] { return Open(New<SubForm>(SubForm::TYPE_WHARH_DEST_SELECT)); });
}

// The money and medals at the last mark of the chain from a new game.
struct Purse {
  int64_t money = 0;
  int32_t medals = 0;
  int64_t hireMoney = 0;
  int32_t hireMedals = 0;
  int32_t tickets = 0;
  int32_t prisoners = 0;
};

Purse& Marked() {
  static Purse purse;
  return purse;
}

Purse Now() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  return Purse{.money = player->GetMoney(), .medals = player->GetMedalNum()};
}

// "as priced" when the money and medals spent since the mark are `money` and `medals`; else what
// was spent.
std::string Paid(int64_t money, int32_t medals = 0) {
  const Purse now = Now();
  const int64_t spent = Marked().money - now.money;
  const int32_t spentMedals = Marked().medals - now.medals;
  if (spent == money && spentMedals == medals) return "as priced";
  return "spent " + std::to_string(spent) + " and " + std::to_string(spentMedals) +
         " medals, priced " + std::to_string(money) + " and " + std::to_string(medals);
}

bool Bonus(int32_t type) { return AppData::GetInstance()->player_->CheckWeeklyBonus(type); }

// The first block of the table that sells in shops of `shopType`.
Ptr<marrowtide::data::WharfBlock> ShopBlock(int32_t shopType) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfBlockList_.Length(); ++i) {
    Ptr<marrowtide::data::WharfBlock> block = app->wharfBlockList_[i];
    if (block->type_ == marrowtide::data::WharfBlock::TYPE_SHOP && block->shopType_ == shopType) {
      return block;
    }
  }
  return nullptr;
}

// The plot that the home port's last enlargement added: the last plot of its areas.
Ptr<marrowtide::data::WharfArea> NewestPlot() {
  Ptr<marrowtide::game::map::WharfMap> map = AppData::GetInstance()->player_->wharf_->wharfMap_;
  Ptr<marrowtide::data::WharfArea> last;
  for (int32_t i = 0; i < map->parentChips_->Size(); ++i) {
    Ptr<marrowtide::data::WharfArea> area = map->parentChips_->ElementAt(i)->GetArea();
    if (area != nullptr && area->type_ == marrowtide::data::WharfArea::TYPE_FREE &&
        (last == nullptr || area->id_ > last->id_)) {
      last = area;
    }
  }
  return last;
}

// The steps of one game from its start, priced as the tables and the rules make them.
void AddChainValues(scenario::Driver& driver) {
  using marrowtide::data::WeeklyBonus;
  using marrowtide::data::WharfBlock;
  driver.AddValue("mark-purse", [] {
    Marked().money = Now().money;
    Marked().medals = Now().medals;
    return std::string("marked");
  });
  driver.AddValue("medals", [] { return std::to_string(Now().medals); });
  // A shop block's price: its table price, halved in the week of half-price building, and
  // never below 10.
  driver.AddValue("paid-for-general-store", [] {
    int32_t price = ShopBlock(WharfBlock::SHOP_TYPE_ITEM)->buildCost_;
    if (Bonus(WeeklyBonus::TYPE_WHARF_BUILD_PRICE_HALF)) price /= 2;
    return Paid(std::max(price, 10));
  });
  driver.AddValue("newest-plot", [] {
    Ptr<marrowtide::data::WharfArea> area = NewestPlot();
    if (area == nullptr) return std::string("none");
    Ptr<WharfBlock> block = area->GetBlock();
    return area->name_.ToUtf8() + ": " + block->name_.ToUtf8() +
           (area->isBuild_ == marrowtide::data::WharfArea::BUILT ? "" : " building");
  });
  // The king's prizes for the money on hand: 1,000 gold and three medals among them.
  driver.AddValue("paid-prizes", [] { return Paid(-1000, -3); });
  driver.AddValue("plans", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
      Ptr<marrowtide::data::Treasure> t = app->treasureList_[i];
      if (t->name_ != u"船大工の設計図") continue;
      return "found " + std::to_string(t->find_ == 0 ? 1 : 0) + " extensions " +
             std::to_string(app->player_->shipExtensionReserveNum_->Get());
    }
    return std::string("none");
  });
  // Two of the item shop's first goods: twice the table price, halved in the week of the item
  // sale, and never below 5.
  driver.AddValue("paid-for-two-first-goods", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      const int32_t lv = app->itemList_[i]->shopLv_;
      if (lv == -1 || lv > app->player_->wharfShopLv_[WharfBlock::SHOP_TYPE_ITEM]) continue;
      int32_t price = app->itemList_[i]->shopPrice_->Get();
      if (Bonus(WeeklyBonus::TYPE_ITEM_SALE)) price /= 2;
      return Paid(2 * std::max(price, 5));
    }
    return std::string("no goods");
  });
  // One sword fed to the swords at their first smithing level: half its table price, 5 when
  // that price is below 10.
  driver.AddValue("paid-for-one-sword", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
      if (e->class_ != marrowtide::data::EquipData::CLASS_WEAPON || e->type_ != 0) continue;
      const int32_t price = e->shopPrice_->Get();
      return Paid(price < 10 ? 5 : price / 2);
    }
    return std::string("no sword");
  });
  driver.AddValue("mark-tickets", [] {
    Marked().tickets = recipeItem()->GetNum();
    return std::string("marked");
  });
  driver.AddValue("tickets-used",
                  [] { return std::to_string(Marked().tickets - recipeItem()->GetNum()); });
  driver.AddValue("paid-nothing", [] { return Paid(0); });
  // An enemy just taken on a quest whom the purse can hire: of the first character model that
  // asks no more medals than it holds.
  driver.AddValue("open-hireable-prisoner", [] {
    Ptr<AppData> app = AppData::GetInstance();
    auto taken = New<java::util::Vector<marrowtide::game::Crew>>();
    for (int32_t i = 0; taken->Size() < 1 && i < app->charList_.Length(); ++i) {
      Ref<marrowtide::game::Character> c =
          New<marrowtide::game::Character>(app->charList_[i]->CreateChar(), 5, true);
      if (c->GetFriendMedalCost() > Now().medals || c->GetPrizeFriendPrice() > Now().money) {
        continue;
      }
      taken->AddElement(c);
    }
    questPrisoners() = taken;
    return Open(marrowtide::form::CreateQuestClearPrizon(taken));
  });
  // The first prisoner's hiring price in money and medals, as the list quotes it, taken before
  // the hire.
  driver.AddValue("price-first-prisoner", [] {
    Ptr<marrowtide::game::Character> c = Cast<marrowtide::game::Character>(
        Ptr<marrowtide::game::Crew>(questPrisoners()->ElementAt(0)));
    Marked().hireMoney = c->GetPrizeFriendPrice();
    Marked().hireMedals = c->GetFriendMedalCost();
    Marked().prisoners = questPrisoners()->Size();
    return std::string("priced");
  });
  // The quest's list, which the event stack keeps, without the prisoner hired.
  driver.AddValue("prisoner-left-the-list", [] {
    const int32_t left = questPrisoners()->Size();
    return std::string(left == Marked().prisoners - 1 ? "yes" : std::to_string(left) + " left");
  });
  driver.AddValue("paid-for-prisoner",
                  [] { return Paid(Marked().hireMoney, Marked().hireMedals); });
  driver.AddValue("crew",
                  [] { return std::to_string(AppData::GetInstance()->humans_[0]->Size()); });
  // The clock moves on by the general store's building time.
  driver.AddValue("general-store-time", [] {
    host::Sleep(int64_t{ShopBlock(WharfBlock::SHOP_TYPE_ITEM)->buildTime_} * 60 * 1000);
    return std::string("passed");
  });
}

// With `captain`, a new game as the set-up starts it, its story told; without, the home port of
// a new play-through with no crew.
void StartPort(bool captain) {
  if (!captain) {
    test_support::MakeHomePort();
    return;
  }
  test_support::MakeNewGame();
  test_support::MarkStorySeen();
}

// Plays the scenario `file` (or `script` when given); its screenshots must pass `shots`, which
// are measured at `width` x `height` (240 x 280 unless named).
void Expect(const std::string& file, const std::string& script = "",
            const std::function<void(scenario::Driver&)>& more = {}, bool captain = false,
            const std::vector<test_support::ShotCheck>& shots = {}, int width = 240,
            int height = 280) {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  if (std::getenv("MT_PRINT")) selka::common::cfg::Config::PRINT = true;
  const std::filesystem::path out = test_support::MakeTempFolder("port-screens-" + file + "-");
  scenario::Driver driver(
      [captain] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<test_support::StartOnTitle>(IApplication::MakeEngineCallbacks(game),
                                                            [captain] { StartPort(captain); });
      },
      out);
  scenario::AddGameValues(driver);
  AddPortValues(driver);
  if (more) more(driver);
  ForgetTheRunsFinds();
  const scenario::Result result =
      script.empty() ? driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"))
                     : driver.Run(script);
  ForgetTheRunsFinds();
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << out.string();
  const bool shown = !result.passed || test_support::ShotsHold(out, shots, width, height);
  EXPECT_TRUE(shown) << "screenshots in " << out.string();
  if (result.passed && shown && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  }
}

class PortScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(PortScenario, TheFirstShipSailsIntoTheHomePortAndHoldingATouchHurriesIt) {
  Expect("first_ship");
}

TEST_F(PortScenario, AFacilityChosenInTheCatalogueIsPlacedByTouchAndBuilt) {
  // The tool that clears an area, named in red letters ringed in white; the cargo hold's sheet:
  // its area effects under their badge, and its explanation at the foot in letters that read on
  // the window's pale paper.
  const std::vector<test_support::ShotCheck> shots = {
      {"tools.png", "red letters of Clear area", 140, 150, 205, 172,
       [](int r, int g, int b) { return r > 200 && g < 90 && b < 90; }, 40, 110},
      {"information.png", "badge of the area effects", 30, 160, 52, 180,
       [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; }, 30, 200},
      {"information.png", "dark letters of the explanation", 20, 205, 220, 225,
       [](int r, int g, int b) { return r < 90 && g < 90 && b < 90; }, 30, 600},
  };
  Expect("build_interior", "", {}, false, shots);
}

TEST_F(PortScenario, ThePointShopSellsPiecesThroughTheNumberChooser) {
  // After the trade the keeper stands left of the tabs, and her "Thank you!" balloon lies over
  // them.
  const std::vector<test_support::ShotCheck> shots = {
      {"bought.png", "the keeper's jacket", 8, 20, 42, 50,
       [](int r, int g, int b) {
         return std::abs(r - 31) < 12 && std::abs(g - 138) < 14 && std::abs(b - 128) < 14;
       },
       20, 400},
      {"bought.png", "the reply's white balloon over the tabs", 100, 26, 140, 42,
       [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; }, 300, 640},
  };
  Expect("point_shop", "", {}, false, shots);
}

TEST_F(PortScenario, TheIslandInformationOpensNothingForTheShipsDestinationOrWhileItSurveys) {
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("ship-sails-for-second-port", [] {
      Ptr<marrowtide::game::WorldVehicle> ship =
          AppData::GetInstance()->player_->currentShip_->parent_.Get();
      ship->arriveCityIndex_ = 1;
      ship->state_ = marrowtide::game::WorldVehicle::SHIP_STATE_GO;
      return std::string("sailing");
    });
    driver.AddValue("open-second-port-info", [] {
      return Open(marrowtide::form::CreateCityInfo(AppData::GetInstance()->cityList_[1]));
    });
    driver.AddValue("ship-surveys", [] {
      Ptr<marrowtide::game::WorldVehicle> ship =
          AppData::GetInstance()->player_->currentShip_->parent_.Get();
      ship->arriveAreaIndex_ = 0;
      return std::string("surveying");
    });
  };
  Expect("city_info_at_sea", "", values);
}

TEST_F(PortScenario, AFacilityUnderConstructionTellsItsRemainingTimeInPlaceOfItsMenu) {
  using marrowtide::data::FixEvent;
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("tavern-under-construction", [] {
      Ptr<marrowtide::data::WharfArea> tavern =
          ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR);
      tavern->isBuild_ = marrowtide::data::WharfArea::BUILDING;
      tavern->buildMax_->Set(600);
      tavern->buildNow_->Set(0);
      AppData::GetInstance()->eventList_[FixEvent::EV_WHARF_BUILD_NOW]->SetExeNum(0);
      return std::string("building");
    });
    driver.AddValue("open-tavern-menu", [] {
      return Open(marrowtide::form::CreateWharfShopSelect(
          ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR)));
    });
    driver.AddValue("building-talk", [] {
      const bool told =
          AppData::GetInstance()->eventList_[FixEvent::EV_WHARF_BUILD_NOW]->ExeNum() > 0;
      return std::string(told ? "told" : "not told");
    });
  };
  Expect("facility_building", "", values);
}

TEST_F(PortScenario, AFacilitysLevelUpNamesItsNewLevelAndPowerAndAtTheCapRunsTheCapsEvent) {
  using marrowtide::data::FixEvent;
  // The tavern one level higher at each call, from its second level on, in each run; the event
  // of the cap not yet told.
  const auto values = [](scenario::Driver& driver) {
    auto level = std::make_shared<int32_t>(1);
    driver.AddValue("tavern-raised-to", [level] {
      Ptr<marrowtide::data::WharfArea> tavern =
          ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR);
      tavern->lv_->Set(*level);
      AppData::GetInstance()->eventList_[FixEvent::EV_WHARF_BLOCK_LIMIT]->SetExeNum(0);
      return std::to_string(++*level);
    });
    driver.AddValue("open-level-up", [] {
      return Open(marrowtide::form::CreateWharfBlockLvUp(
          ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR)));
    });
    driver.AddValue("notice-text",
                    [] { return Cast<SubForm>(Forms()->GetTopForm())->eventText_.ToUtf8(); });
    driver.AddValue("cap-event-told", [] {
      const bool told =
          AppData::GetInstance()->eventList_[FixEvent::EV_WHARF_BLOCK_LIMIT]->ExeNum() > 0;
      return std::string(told ? "yes" : "no");
    });
  };
  Expect("facility_level_up", "", values);
}

TEST_F(PortScenario, TheCameraFollowsALodgerOntoTheLowerStoreyAndTheDeck) {
  const auto values = [](scenario::Driver& driver) {
    // The first figure, the lodger of the room that the sheet shows, walks to the middle of the
    // lower storey or of the deck.
    driver.AddValue("lodger-to", [] {
      Ptr<AppData> app = AppData::GetInstance();
      Ptr<marrowtide::game::Human> h = app->humans_[0]->ElementAt(0);
      Ptr<marrowtide::game::Ship> ship = app->player_->currentShip_;
      const bool lower = h->map_.Get() != Ptr<marrowtide::game::map::MapBase>(ship->inMap_[1]);
      Ptr<marrowtide::game::map::MapBase> map =
          lower ? Ptr<marrowtide::game::map::MapBase>(ship->inMap_[1])
                : Ptr<marrowtide::game::map::MapBase>(ship->deck_);
      h->SetMap(map);
      const auto centre = map->GetCellCenter(map->GetWidthNum() / 2, map->GetHeightNum() / 2);
      h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), marrowtide::game::Human::DIR_DOWN);
      return std::string(lower ? "lower" : "deck");
    });
    driver.AddValue("field-follows", [] {
      Ptr<AppData> app = AppData::GetInstance();
      const bool follows = app->frmGame_->cameraMode_ == 1 &&
                           app->frmGame_->focus_.Get() == app->humans_[0]->ElementAt(0);
      return std::string(follows ? "lodger" : "nobody");
    });
  };
  Expect("room_follow", "", values, true);
}

TEST_F(PortScenario, TheCataloguesBuildAssistFollowsTheFieldsSetting) {
  const auto setAssist = [](int32_t value) {
    AppData::GetInstance()->save_->ints[AppData::SAVEI_BUILD_ASSIST] = value;
    return std::to_string(value);
  };
  const auto values = [setAssist](scenario::Driver& driver) {
    driver.AddValue("assist-set-to-0", [setAssist] { return setAssist(0); });
    driver.AddValue("assist-set-to-1", [setAssist] { return setAssist(1); });
  };
  const auto band = [](int r, int g, int b) {
    return b > 200 && r > 100 && r < 190 && g > 100 && g < 190;
  };
  const std::vector<test_support::ShotCheck> shots = {
      {"assist_shown.png", "the effect strip's blue band", 190, 188, 205, 197, band, 120, 135},
      {"assist_hidden.png", "no effect strip", 190, 188, 205, 197, band, 0, 0},
  };
  Expect("catalogue_assist", "", values, false, shots);
}

// In a window no larger than the game area, the catalogue's bottom bar is shrunk with the side
// view between the soft keys' 18-pixel columns and stands at the game area's foot with the
// focused facility's price and name; it was scaled to a hundredth of that and could not be seen.
TEST_F(PortScenario, TheCataloguesBottomBarStandsAtTheFootOfASmallWindow) {
  auto label = [](int r, int g, int b) { return r > 170 && g > 190 && b < 140 && b > 60; };
  auto wood = [](int r, int g, int b) { return r == 156 && g == 90 && b == 46; };
  const std::vector<test_support::ShotCheck> shots = {
      {"small_window_bar.png", "the bar's wood at the foot", 20, 224, 220, 240, wood, 1000, 3200},
      {"small_window_bar.png", "the facility's name on the bar", 120, 225, 222, 239, label, 20,
       600},
      {"small_window_bar.png", "the bar's wood over the side keys", 0, 224, 17, 240, wood, 0, 0},
  };
  const test_support::InWindow window("240x240");
  Expect("catalogue_small_window", "", {}, false, shots, 240, 240);
}

TEST_F(PortScenario, TheCataloguesMoveToolAsksTwentyGold) {
  using marrowtide::data::FixEvent;
  static int32_t toldBefore = 0;
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("money-set-to-19", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      player->AddMoney(Player::MONEY_TYPE_OTHER, 19 - player->GetMoney());
      toldBefore = AppData::GetInstance()->eventList_[FixEvent::EV_NO_MONEY]->ExeNum();
      return std::string("19");
    });
    driver.AddValue("money-set-to-20", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      player->AddMoney(Player::MONEY_TYPE_OTHER, 20 - player->GetMoney());
      return std::string("20");
    });
    driver.AddValue("focused-tool", [] {
      Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
      const Array<Array<int32_t>> list = top->buildList_[top->buildCategory_];
      if (top->select_ >= list.Length()) return std::string("none");
      return std::string(list[top->select_][0] == -2 ? "move" : "other");
    });
    driver.AddValue("short-money-talk", [] {
      const int32_t now = AppData::GetInstance()->eventList_[FixEvent::EV_NO_MONEY]->ExeNum();
      return std::string(now > toldBefore ? "told" : "not told");
    });
  };
  Expect("catalogue_tools", "", values);
}

// The interior's cargo hold, the model that the point shop's scenarios price.
Ptr<ShipInChipModel> CargoHold() {
  const Array<Ref<ShipInChipModel>>& models = AppData::GetInstance()->shipInChipModel_;
  for (int32_t i = 0; i < models.Length(); ++i) {
    if (models[i] != nullptr && models[i]->type_ == ShipInChipModel::TYPE_WAREHOUSE) {
      return models[i];
    }
  }
  return nullptr;
}

TEST_F(PortScenario, ThePointShopRefusesAHoldPastNinetyNineAndBuysPiecesBackForFivePoints) {
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("cargo-holds-set-to-98", [] {
      Ptr<ShipInChipModel> hold = CargoHold();
      hold->Add(98 - hold->GetNum());
      return std::to_string(hold->GetNum());
    });
    driver.AddValue("cargo-holds", [] { return std::to_string(CargoHold()->GetNum()); });
    driver.AddValue("chooser", [] {
      Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
      return std::to_string(top->selectX_) + " of " + std::to_string(top->value2_);
    });
    // The keeper's reply, in the words the shop was written in.
    driver.AddValue("reply", [] {
      Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
      for (const char16_t* reply : {u"最大を超えちゃうよ", u"まいどー", u"いらっしゃい"}) {
        if (top->text_ == SubForm::LT(String::FromUtf16(reply))) {
          return String::FromUtf16(reply).ToUtf8();
        }
      }
      return top->text_.ToUtf8();
    });
    driver.AddValue("focused-model", [] {
      Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
      const Array<Array<int32_t>> list = top->buildList_[top->buildCategory_];
      if (top->select_ >= list.Length()) return std::string("none");
      Ptr<ShipInChipModel> m = AppData::GetInstance()->shipInChipModel_[list[top->select_][1]];
      return m == CargoHold() ? std::string("cargo hold") : m->name_.ToUtf8();
    });
  };
  Expect("point_shop_trades", "", values);
}

TEST_F(PortScenario, TheIslandsDestinationsOpenTheMenuOfAFacility) { Expect("island"); }

// The tavern of the home port with its level cap lifted, at level `level` of its six and
// `exp` experience toward the next.
std::string GrowTavern(int32_t level, int32_t exp) {
  Ptr<marrowtide::data::WharfArea> area = ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR);
  if (area == nullptr) return "no tavern";
  area->GetBlock()->isUnLock_ = marrowtide::data::WharfBlock::UNLOCKED;
  area->lv_->Set(level - 1);
  area->exp_->Set(exp);
  AppData::GetInstance()->player_->UpdataMapInfo();
  return "grown";
}

// The figures of sprite digits keep their plus sign and their commas: the tavern's 1,500
// experience and its +700 power in the facility menu, its +1,060 power at the top level, and
// that power on the island's list of facilities.
TEST_F(PortScenario, TheIslandsFiguresShowTheirPlusSignsAndCommas) {
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("tavern-level-5-of-6", [] { return GrowTavern(5, 1500); });
    driver.AddValue("tavern-level-6-of-6", [] { return GrowTavern(6, 0); });
    driver.AddValue("open-tavern-menu", [] {
      return Open(marrowtide::form::CreateWharfShopSelect(
          ShopArea(marrowtide::data::WharfBlock::SHOP_TYPE_BAR)));
    });
  };
  const auto gold = [](int r, int g, int b) { return r > 200 && g > 120 && b < 160; };
  const auto blue = [](int r, int g, int b) { return r < 150 && g > 140 && b > 220; };
  const auto inked = [](int r, int, int) { return r < 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"halfway.png", "the comma of the experience 1,500", 196, 82, 201, 88, gold, 2, 10},
      {"halfway.png", "the plus sign before the power", 188, 98, 198, 108, blue, 10, 30},
      {"top.png", "the comma of the power 1,060", 193, 104, 198, 109, inked, 5, 20},
      {"facilities.png", "the comma of the tavern's power", 185, 62, 191, 67, gold, 2, 10},
  };
  Expect("island_figures", "", values, false, shots);
}

// The chosen block's price stands whole on its box's floor: its outline's top row two pixels
// higher than before, and nothing of it left under the row that the box's clip would cut.
TEST_F(PortScenario, ABlockIsRefusedForMoneyFirstThenForStockAndWithoutCarpentersOnlyDecided) {
  Expect("island_build_refusals");
}

TEST_F(PortScenario, TheBuildWindowsRowsAreChosenByTouchWithACarpenterAboard) {
  Expect("island_build_touch");
}

TEST_F(PortScenario, AShopIsBuiltOnTheIslandsEmptyPlot) {
  const auto outline = [](int r, int g, int b) { return r < 60 && g < 40 && b > 50 && b < 75; };
  const auto paper = [](int r, int g, int b) { return r > 235 && g > 225 && b > 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"carousel.png", "the top of the price's digits", 102, 125, 136, 126, outline, 8, 20},
      {"carousel.png", "the price under its floor", 102, 136, 136, 138, outline, 0, 0},
      // Without carpenters the window has three rows; the carpenters' hint keeps its place 110
      // below the window's top, on the block's description, not right under the short window.
      {"window.png", "the hint right under the window", 20, 180, 220, 196, paper, 0, 0},
      {"window.png", "the hint in its place", 20, 203, 220, 218, paper, 1800, 2400},
  };
  Expect("island_build", "", {}, false, shots);
}

TEST_F(PortScenario, AShopFacilitysSheetShowsWhatItsNeighboursAddToItsPrices) {
  // "+15" and the coin in blue digits right of the goods slots; the knowledge it gives, its
  // English label set small enough to start inside the yield box.
  const std::vector<test_support::ShotCheck> shots = {
      {"shop_sheet.png", "the knowledge label's letters at the yield box's left edge", 88, 70, 97,
       86, [](int r, int g, int b) { return r > 150 && g > 170 && b > 200 && r > b - 60; }, 0, 2},
      {"shop_sheet.png", "ink of the digits of the price bonus", 200, 124, 236, 139,
       [](int r, int g, int b) { return r < 70 && g < 50 && b > 40 && b < 100; }, 50, 300},
  };
  Expect("shop_sheet", "", {}, false, shots);
}

TEST_F(PortScenario, ARoomsSheetShowsItsLodgerAndItsLodgersFavouriteFacilities) {
  // In English the room's long name is set small enough to end before the lodger's head, and
  // its use cost in resources has no Japanese counter word after it.
  const auto pale = [](int r, int g, int b) { return r > 150 && g > 170 && b > 200 && r > b - 60; };
  const std::vector<test_support::ShotCheck> shots = {
      {"room_sheet.png", "the title's letters under the head", 102, 28, 120, 46, pale, 0, 3},
      {"room_sheet.png", "a counter word after the use cost", 192, 118, 208, 140, pale, 0, 5},
  };
  Expect("room_sheet", "", {}, true, shots);
}

TEST_F(PortScenario, TheMainMenusBuildingEntryPreviewsTheCatalogue) { Expect("catalogue_preview"); }

TEST_F(PortScenario, TheItemShopsKeeperSaysWhyHeWillNotSell) {
  // The strip's tail is a small wedge towards the keeper: no piece of the strip hangs below it.
  const std::vector<test_support::ShotCheck> shots = {
      {"shop_no_money.png", "white below the strip's left end", 41, 43, 47, 47,
       [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; }, 0, 1},
  };
  Expect("shop_refusal", "", {}, false, shots);
}

TEST_F(PortScenario, ACannonIsBoughtAndMountedInTheCannonShop) {
  const auto ink = [](int r, int g, int b) { return r < 120 && g < 120 && b < 120; };
  // The bought carronade's row: "Mounted" in blue letters ringed in white over its picture, and
  // "Upgrade" in yellow letters ringed in brown.
  const std::vector<test_support::ShotCheck> shots = {
      {"mounted.png", "blue letters of Mounted", 8, 84, 56, 100,
       [](int r, int g, int b) { return b > 200 && r < 100 && g < 100; }, 1, 30},
      {"mounted.png", "white ring of Mounted", 8, 84, 56, 100,
       [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; }, 65, 200},
      {"mounted.png", "brown ring of Upgrade", 140, 95, 210, 115,
       [](int r, int g, int b) { return r > 140 && r < 210 && g > 50 && g < 110 && b < 40; }, 60,
       400},
      // The bronze gun's note, its row no longer focused, keeps clear of both five-pixel bands
      // where the focused row's glow is drawn over it: its first and last letters lay under them.
      {"mounted.png", "the note under the glow's left band", 68, 66, 74, 80, ink, 0, 0},
      {"mounted.png", "the note under the glow's right band", 216, 66, 222, 80, ink, 0, 0},
      {"mounted.png", "the note between the bands", 74, 66, 216, 80, ink, 60, 2000},
  };
  Expect("cannons", "", {}, false, shots);
}

TEST_F(PortScenario, AFacilitysLevelCapIsRaisedForMoneyAndTheFacilityDemolishedForMedals) {
  using marrowtide::data::WharfBlock;
  // The tavern's block, found by its kind: its plot is empty after the demolition.
  static Ptr<marrowtide::data::WharfArea> tavern;
  const auto values = [](scenario::Driver& driver) {
    driver.AddValue("limit-flag", [] {
      AppData::GetInstance()->player_->EventFlagOn(Player::FLAG_WHARF_LIMIT);
      return std::string("on");
    });
    driver.AddValue("open-tavern-menu", [] {
      tavern = ShopArea(WharfBlock::SHOP_TYPE_BAR);
      return Open(marrowtide::form::CreateWharfShopSelect(tavern));
    });
    driver.AddValue("menu-entries", [] {
      Ptr<SubForm> top = Cast<SubForm>(Forms()->GetTopForm());
      std::string out;
      for (int32_t i = 0; i < top->list1_.Length(); ++i) {
        out += (i > 0 ? " " : "") + std::to_string(top->list1_[i]);
      }
      return out;
    });
    driver.AddValue("tavern-cap", [] {
      Ptr<WharfBlock> block = tavern->GetBlock();
      return std::to_string(block->GetLvMax() + 1) + " of " +
             std::to_string(block->blockInfo_.Length());
    });
    driver.AddValue("medals-set-to-3", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                               3 - player->GetResearchPoint(Player::POINT_MEDAL));
      return std::to_string(player->GetResearchPoint(Player::POINT_MEDAL));
    });
    driver.AddValue("medals-left", [] {
      return std::to_string(AppData::GetInstance()->player_->GetResearchPoint(Player::POINT_MEDAL));
    });
    driver.AddValue("tavern-plot", [] {
      Ptr<WharfBlock> block = tavern->GetBlock();
      return std::string(block->type_ == WharfBlock::TYPE_EMPTY ? "empty" : "built");
    });
  };
  // The label and the price of the level cap stand centred in their row together; the scene's
  // push mark shows once its message is out, not while it unrolls.
  const auto mark = [](int r, int g, int b) { return r > 240 && g > 190 && b < 160; };
  const auto ink = [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; };
  const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
  const std::vector<test_support::ShotCheck> shots = {
      {"cap.png", "the label's first letters at the row's left", 58, 176, 76, 192, white, 15, 80},
      {"cap.png", "nothing of the price at the row's right end", 178, 176, 196, 192, ink, 0, 0},
      {"investment.png", "the push mark while the message unrolls", 206, 218, 222, 230, mark, 0, 0},
      {"investment_told.png", "the push mark under the message", 206, 218, 222, 230, mark, 20, 40},
  };
  Expect("facility_menu", "", values, true, shots);
  tavern = nullptr;
}

// The carronade's upgrades, one figure a value: interval, power, load.
std::string CarronadeUpgrades() {
  Ptr<marrowtide::data::Cannon> carronade = AppData::GetInstance()->cannonList_[1];
  std::string out;
  for (int32_t t = 0; t < 3; ++t) {
    out += (t > 0 ? " " : "") + std::to_string(carronade->stateLv_[t]);
  }
  return out;
}

// The note of the price hangs under the command box, which shows its last row whole.
TEST_F(PortScenario, ACannonsValueIsUpgradedAfterAYesForAGrowingPrice) {
  const std::vector<test_support::ShotCheck> shots = {
      {"commands.png", "the command box's pale body beside its last row", 58, 152, 66, 166,
       [](int r, int g, int b) { return r > 190 && r < 220 && g > 220 && b > 245; }, 100, 112},
  };
  Expect(
      "cannon_upgrade", "",
      [](scenario::Driver& driver) { driver.AddValue("carronade-upgrades", CarronadeUpgrades); },
      false, shots);
}

TEST_F(PortScenario, TheShipIsExtendedInPortAndItsStoreysGrow) { Expect("extension"); }

// The sub-page bar beside the page is the list's own thin bar, drawn once: its dark thumb over
// the overview, and none of the brown track of the sprite bar that the lists of rows draw.
TEST_F(PortScenario, TheIslandInformationOpensFromTheWorldMapAndSailsOrGoesAshore) {
  const auto barThumb = [](int r, int g, int b) { return r == 72 && g == 33 && b == 35; };
  const auto spriteTrack = [](int r, int g, int b) { return r == 110 && g == 59 && b == 38; };
  const std::vector<test_support::ShotCheck> shots = {
      {"island.png", "the bar's thumb over the overview", 225, 32, 230, 100, barThumb, 250, 400},
      {"island.png", "a second bar under the first", 226, 32, 234, 168, spriteTrack, 0, 0},
      {"island_facilities.png", "a second bar under the first", 226, 32, 234, 168, spriteTrack, 0,
       0},
  };
  Expect("city_info", "", {}, false, shots);
}

// The enlargement's push mark shows once its message is out, not while it unrolls.
TEST_F(PortScenario, AHiddenPartOfThePortOpensAndTheIslandGrows) {
  const auto mark = [](int r, int g, int b) { return r > 240 && g > 190 && b < 160; };
  const std::vector<test_support::ShotCheck> shots = {
      {"size_up_early.png", "the push mark while the message unrolls", 206, 218, 222, 230, mark, 0,
       0},
      {"size_up.png", "the push mark under the message", 206, 218, 222, 230, mark, 20, 40},
  };
  Expect("island_events", "", {}, false, shots);
}

TEST_F(PortScenario, TheItemShopBuysByKeysAndSellsByTouch) {
  // The keeper's greeting stands beside his head in the header, below the status bar, whose rank
  // and stamina it covered in the smallest screen.
  const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; };
  // A sale shows the quantity sold in red digits after a minus, in place of the owned count.
  const auto minusRed = [](int r, int g, int b) { return r > 230 && g > 90 && g < 135 && b < 110; };
  // The finger at the chosen goods row shows its blue cuff right of the list, whose clip cut it.
  const auto cuff = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"shop_buy.png", "the greeting over the status bar", 10, 0, 70, 25, white, 0, 40},
      {"shop_buy.png", "the greeting beside the keeper", 50, 27, 100, 41, white, 300, 700},
      {"shop_buy.png", "the finger's cuff right of the list", 216, 89, 240, 105, cuff, 10, 40},
      {"shop_sold.png", "the minus before the quantity sold", 188, 90, 197, 100, minusRed, 8, 40},
  };
  Expect("item_shop", "", {}, false, shots);
}

// In a tall screen the keeper's greeting hangs over his head, centred on him near the screen's
// left edge: the Japanese one, wider than twice that distance, stands right of the edge whole, its
// rim inside the screen, where it ran off the edge and lost its left end.
TEST_F(PortScenario, TheShopKeepersJapaneseGreetingStaysInsideATallScreen) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const test_support::InWindow inWindow("240x320");
  const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; };
  const auto rim = [](int r, int g, int b) { return r < 90 && g < 90 && b < 110; };
  const std::vector<test_support::ShotCheck> shots = {
      {"shop_greeting.png", "the greeting at the screen's edge", 0, 18, 1, 38, white, 0, 0},
      {"shop_greeting.png", "the greeting's left rim", 0, 18, 3, 38, rim, 10, 60},
      {"shop_greeting.png", "the greeting", 3, 18, 100, 38, white, 600, 1900},
  };
  Expect("shop_greeting", "", {}, false, shots, 240, 320);
}

// A drag that starts on a row of the goods scrolls the list and chooses nothing; the rows below
// come into view in their places and are bought by taps.
TEST_F(PortScenario, TheShopsGoodsAreDraggedIntoViewAndBoughtByTouch) { Expect("shop_drag"); }

TEST_F(PortScenario, TheItemShopKeepsItsQuantitiesWithinTheMoneyTheHoldAndTheStock) {
  Expect("shop_limits");
}

// The finger at the chosen piece of the main list stands over the list's right edge, its blue cuff
// whole: drawn inside the rows' clip, only its tip showed.
TEST_F(PortScenario, TheSmithyMergesMaterialsIntoTheMainPiece) {
  const auto cuff = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"smith_main.png", "the finger's cuff right of the list", 203, 37, 222, 53, cuff, 10, 40},
  };
  Expect("smithy", "", {}, false, shots);
}

TEST_F(PortScenario, TheSmithysMainListIsDraggedWithoutChoosingARow) { Expect("smithy_drag"); }

TEST_F(PortScenario, ASmithyMaterialIsFocusedByATapAndChosenByASecond) {
  Expect("smithy_material_taps");
}

TEST_F(PortScenario, TheSmithyRefusesAMergeWithoutPiecesMaterialsOrMoneyAndAPieceAtItsLimit) {
  Expect("smithy_refusals");
}

TEST_F(PortScenario, APrisonerIsNotHiredWithoutTheMoneyAndAnEmptyBrigDoesNotOpen) {
  Expect("prisoner_refusals");
}

// The finger at the chosen row shows its blue cuff right of the list's clip, which cut it off.
TEST_F(PortScenario, QuestPrisonersAreReleasedAndHandedOverForTheirBounties) {
  const auto cuff = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"prison_list.png", "the cuff of the chosen row's finger", 228, 90, 240, 108, cuff, 12, 40},
  };
  Expect("prisoners", "", {}, false, shots);
}

TEST_F(PortScenario, TheExchangePostTradesMaterialsForAnItem) { Expect("exchange"); }

TEST_F(PortScenario, ACheerLevelUpKindIsMarkedByATapAndAskedForByASecond) {
  Expect("exchange_cheer_taps");
}

TEST_F(PortScenario, TheExchangePostsGoodsAreDraggedWithoutChoosingARow) {
  Expect("exchange_drag");
}

TEST_F(PortScenario, TheExchangePostCountsWhatItsMaterialsMakeAndRefusesWhatWouldNotFit) {
  Expect("exchange_limits");
}

// The finger at the chosen piece stands over the list's right edge, its blue cuff whole: drawn
// inside the rows' clip, only its tip showed.
TEST_F(PortScenario, ASmithingTicketStrengthensAPiece) {
  const auto cuff = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"strengthen_list.png", "the finger's cuff right of the list", 203, 74, 222, 90, cuff, 10,
       40},
  };
  Expect("strengthening", "", {}, false, shots);
}

TEST_F(PortScenario, TheStrengtheningsListIsDraggedWithoutChoosingARow) {
  Expect("strengthening_drag");
}

TEST_F(PortScenario, StrengtheningStopsAtThePiecesLimitAndRefusesAPieceAtIt) {
  Expect("strengthening_limits");
}

TEST_F(PortScenario, FromANewGameTheShipAndTheIslandAreBuiltUpAndEachStepCostsItsPrice) {
  Expect("new_game", "", AddChainValues, true);
}

TEST_F(PortScenario, ThePortScreensShowInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("japanese");
}

TEST_F(PortScenario, TheIslandScreensShowInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("island_ja");
}

// The rounds of the repeat tests below; the sanitizers play each frame many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t kRepeatRounds = 5;
#else
constexpr int32_t kRepeatRounds = 20;
#endif

// Plays `round` twice to warm its sheets and texts, then twenty times more, on the first ship's
// port after `opening`; the rounds leave no object behind, all objects counted after a collection.
void ExpectRoundsLeaveNoObjects(const std::string& name, const std::string& opening,
                                const std::string& round) {
  int64_t before = 0;
  int64_t after = 0;
  std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship "
      "open\nframes 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n" +
      opening;
  script += round + round + "frames 5\nexpect mark read\n";
  for (int32_t i = 0; i < kRepeatRounds; ++i) script += round;
  script += "frames 5\nexpect measure read\n";
  Expect(name, script, [&](scenario::Driver& driver) {
    driver.AddValue("mark", [&] {
      Collect();
      before = LiveObjects();
      return std::string("read");
    });
    driver.AddValue("measure", [&] {
      Collect();
      after = LiveObjects();
      return std::string("read");
    });
  });
  EXPECT_GT(before, 0);
  // The field drops a few objects of its own on its timers meanwhile; nothing may be added.
  EXPECT_LE(after, before);
}

// The island's information, its shops, the strengthening and the prisoners opened and closed
// twenty times each leave no object behind.
TEST_F(PortScenario, OpeningAndClosingTheIslandScreensLeavesNoObjectsBehind) {
  // Each round hands its prisoners over and then takes the bounty back out, so that the top
  // bar's figures, whose texts the drawing keeps, stay the same.
  ExpectRoundsLeaveNoObjects(
      "island-repeat", "expect give-money given\n",
      "expect open-city-info open\nframes 5\ntap-on touch SOFT2\nframes 5\n"
      "expect open-far-item-shop open\nframes 5\ntap-on touch SOFT2\nframes 5\n"
      "expect open-strengthening open\nframes 5\ntap-on touch SOFT2\nframes 5\n"
      "expect open-same-prisoners open\nwait 300\npress return\nwait 300\npress return\n"
      "wait 300\npress return\nwait 300\nexpect reset-money reset\nframes 10\n"
      "expect screen GameForm\n");
}

// Plays `round` twice to warm its sheets and texts, then twenty times more, on the home port
// grown three times (four free plots: three for the shops and one to build on); the rounds leave
// no object behind.
void ExpectRoundsLeaveNothing(const std::string& name, const std::string& round) {
  int64_t before = 0;
  int64_t after = 0;
  std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship "
      "open\nframes 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n"
      "expect grow-home 1\nexpect grow-home 2\nexpect grow-home 3\n";
  // A closed screen's drawing batches stay until the field has drawn that many frames without
  // them: both counts are read once they have gone.
  const std::string settle =
      "frames " + std::to_string(selka::tessel::ui::MeshManager::EMPTY_FRAMES_MAX + 10) + "\n";
  script += round + round + settle + "expect mark read\n";
  for (int32_t i = 0; i < kRepeatRounds; ++i) script += round;
  script += settle + "expect measure read\n";
  Expect(name, script, [&](scenario::Driver& driver) {
    AddRepeatValues(driver);
    driver.AddValue("mark", [&] {
      before = test_support::LiveObjectsBesideTouchPool();
      return std::string("read");
    });
    driver.AddValue("measure", [&] {
      after = test_support::LiveObjectsBesideTouchPool();
      return std::string("read");
    });
  });
  EXPECT_GT(before, 0);
  EXPECT_LE(after, before);
}

// The facility menu, the smithy, the exchange post and block building opened and closed twenty
// times each leave no object behind.
TEST_F(PortScenario, OpeningAndClosingTheIslandsShopsLeavesNoObjectsBehind) {
  ExpectRoundsLeaveNothing(
      "shops-repeat",
      "expect open-store-menu open\nframes 10\ntap-on touch SOFT2\nframes 10\n"
      "expect screen GameForm\n"
      "expect open-smithy-menu open\nframes 10\npress return\nwait 500\ntap 120 140\nwait 500\n"
      "tap-on touch SOFT2\nwait 500\ntap 120 140\nwait 500\nexpect screen GameForm\n"
      "expect open-exchange-menu open\nframes 10\npress return\nwait 500\ntap 120 140\n"
      "wait 500\ntap-on touch SOFT2\nwait 500\ntap 120 140\nwait 500\nexpect screen GameForm\n"
      "expect open-block-building open\nframes 20\ntap 120 140\nframes 10\n"
      "tap-on touch SOFT2\nframes 10\nexpect screen GameForm\n");
}

// The hidden part's reveal, the enlargement and the point shop opened and closed twenty times
// each leave no object behind.
TEST_F(PortScenario, OpeningAndClosingTheIslandsScenesLeavesNoObjectsBehind) {
  ExpectRoundsLeaveNothing(
      "scenes-repeat",
      "expect reopen-hidden-part open\nframes 5\nuntil screen GameForm\n"
      "expect open-size-up open\nframes 30\npress return\nwait 1000\ntap 120 140\nwait 1000\n"
      "tap-on touch SOFT2\nframes 10\nuntil screen GameForm\n"
      "expect open-point-shop open\nframes 10\ntap 120 140\nframes 10\ntap-on touch SOFT2\n"
      "frames 20\ntap 120 140\nframes 10\nuntil screen GameForm\n");
}

// The catalogue, the destinations and the cannon shop opened and closed twenty times each leave
// no object behind.
TEST_F(PortScenario, OpeningAndClosingThePortScreensLeavesNoObjectsBehind) {
  ExpectRoundsLeaveNoObjects("repeat", "",
                             "expect open-build open\nframes 5\ntap-on touch SOFT2\nframes 5\n"
                             "expect open-destinations open\nframes 5\ntap-on touch SOFT2\n"
                             "frames 5\nexpect open-cannons open\nframes 5\n"
                             "tap-on touch SOFT2\nframes 5\nexpect screen GameForm\n");
}

}  // namespace
