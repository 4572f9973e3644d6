// The road of an egg played on the field of a play-through with its packed data: eggs in the
// ship's cargo hold, the monster farm that places and sells them, feeds them and buys more
// slots, and the hatching scene that the field opens once an egg's time is up.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::data::ItemData;
using marrowtide::data::ShipInChipModel;
using marrowtide::data::WeeklyBonus;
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

std::pair<int64_t, int64_t>& Noted() {
  static std::pair<int64_t, int64_t> noted;
  return noted;
}

int32_t& NotedEgg() {
  static int32_t noted = -1;
  return noted;
}

std::string& DueKind() {
  static std::string kind;
  return kind;
}

int64_t& Marked() {
  static int64_t marked = 0;
  return marked;
}

Ptr<Player::FarmEntry> Slot(int32_t slot) { return ThePlayer()->GetFarmMonster(slot); }

void SetMedals(int32_t n) {
  ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                n - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
}

// The first species that an awakening makes final.
Ptr<marrowtide::data::EnemyModel> AwakeningModel() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
    Ptr<marrowtide::data::EnemyModel> model = app->enemyModelList_[i];
    if (model->evoRank_ == marrowtide::data::EnemyModel::EVO_RANK_HARD &&
        !model->GetFinalEvoMonsterModels().IsNull()) {
      return model;
    }
  }
  return nullptr;
}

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
  driver.AddValue("storey", [] { return ThePlayer()->GetStoreyName().ToUtf8(); });
  // The ship is had and the field shows its upper storey, as the storey shortcut does.
  driver.AddValue("show-upper", [] {
    ThePlayer()->EventFlagOn(Player::FLAG_GET_SHIP);
    ThePlayer()->SetShipStorey(Player::STOREY_IN_UP_MAP);
    AppData::GetInstance()->frmGame_->MapChanged();
    return std::string("shown");
  });
  driver.AddValue("eggs", [] { return std::to_string(form::GetEggList()->Size()); });
  driver.AddValue("money", [] { return std::to_string(ThePlayer()->GetMoney()); });
  // The money falls to 100,000, short of twenty more farm places.
  driver.AddValue("poor", [] {
    ThePlayer()->AddMoney(Player::MONEY_TYPE_OTHER, 100000 - ThePlayer()->GetMoney());
    return std::to_string(ThePlayer()->GetMoney());
  });
  // The farm has all its places bought.
  driver.AddValue("full-farm", [] {
    while (!ThePlayer()->IsFarmSizeMax()) ThePlayer()->AddFarmSizeMax();
    return std::to_string(ThePlayer()->GetFarmMax());
  });
  // The faster hatching and the cheaper fortune are bonuses of every day. The table holds neither
  // (the first is a retired row), so both are added.
  driver.AddValue("egg-bonuses", [] {
    Ptr<AppData> app = AppData::GetInstance();
    const Array<Ref<WeeklyBonus>> rows = app->weeklyBonusList_;
    Array<Ref<WeeklyBonus>> more(rows.Length() + 2);
    for (int32_t i = 0; i < rows.Length(); ++i) more[i] = rows[i];
    more[rows.Length()] = New<WeeklyBonus>();
    more[rows.Length()]->type_ = WeeklyBonus::TYPE_EGG_GROWUP;
    more[rows.Length() + 1] = New<WeeklyBonus>();
    more[rows.Length() + 1]->type_ = WeeklyBonus::TYPE_MONSTER_LOTTERY;
    app->weeklyBonusList_ = more;
    ThePlayer()->RefreshWeeklyBonus();
    return ThePlayer()->CheckWeeklyBonus(WeeklyBonus::TYPE_EGG_GROWUP) &&
                   ThePlayer()->CheckWeeklyBonus(WeeklyBonus::TYPE_MONSTER_LOTTERY)
               ? std::string("both")
               : std::string("missing");
  });
  // The names of the egg colours as the egg boxes draw them, in colour order.
  driver.AddValue("colour-names", [] {
    std::string names;
    for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) {
      names += (k == 0 ? "" : ",") + Egg::COLOR_STR()[k].name.ToUtf8();
    }
    return names;
  });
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
  // A level-5 monster of the first kind waits in slot 1.
  driver.AddValue("farm-monster", [] {
    Ptr<AppData> app = AppData::GetInstance();
    ThePlayer()->AddFarmMonster(New<Monster>(app->enemyModelList_[0], 5), 1);
    return std::string("placed");
  });
  driver.AddValue("aboard", [] {
    Ptr<Player::FarmEntry> entry = Slot(1);
    return entry != nullptr && Is<Monster>(entry->content) &&
                   Cast<Monster>(entry->content)->human_.Get() != nullptr
               ? std::string("yes")
               : std::string("no");
  });
  driver.AddValue("walkers",
                  [] { return std::to_string(AppData::GetInstance()->humans_[0]->Size()); });
  // The money and the monster's sale price now, and whether the money rose by that price since.
  driver.AddValue("note-price", [] {
    Noted() = {ThePlayer()->GetMoney(), Cast<Monster>(Slot(1)->content)->GetSalePrice()};
    return std::string("noted");
  });
  driver.AddValue("paid-price", [] {
    return ThePlayer()->GetMoney() - Noted().first == Noted().second ? std::string("yes")
                                                                     : std::string("no");
  });
  // Three of every power-up and one of every star-up item, found, and two grow-up items.
  driver.AddValue("give-materials", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      Ptr<ItemData> item = app->itemList_[i];
      if (item == nullptr) continue;
      if (item->type_ == ItemData::TYPE_POWER_UP || item->IsStarUp()) {
        item->find_ = 0;
        item->SetNum(item->IsStarUp() ? 1 : 3);
      }
    }
    Ptr<ItemData> growUp = app->itemList_[ItemData::EX_ID_EGG_GROW_UP];
    growUp->find_ = 0;
    growUp->SetNum(2);
    return std::string("given");
  });
  driver.AddValue("grow-ups", [] {
    return std::to_string(AppData::GetInstance()->itemList_[ItemData::EX_ID_EGG_GROW_UP]->GetNum());
  });
  driver.AddValue("slot0-time", [] {
    Ptr<Player::FarmEntry> entry = Slot(0);
    return entry != nullptr && Is<Egg>(entry->content)
               ? std::to_string(Cast<Egg>(entry->content)->hatchingTime_)
               : std::string("none");
  });
  // The started egg of slot 0 is due now.
  driver.AddValue("time-up", [] {
    Cast<Egg>(Slot(0)->content)->hatchingTime_ = 0;
    return std::string("due");
  });
  // The first monster kind that evolves, at level 20 in slot 1 (2 when named), starts to evolve;
  // `named` has been given a name of its own first.
  for (const bool named : {false, true}) {
    driver.AddValue(named ? "open-named-evolution" : "open-evolution", [named] {
      Ptr<AppData> app = AppData::GetInstance();
      for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
        Ptr<marrowtide::data::EnemyModel> model = app->enemyModelList_[i];
        if (model == nullptr || model->evolution_ < 0) continue;
        Ref<Monster> m = New<Monster>(model, 20);
        if (named) m->SetName(u"Nibbles\b");
        ThePlayer()->AddFarmMonster(m, named ? 2 : 1);
        return test_support::PushOnTop(form::CreateEvolution(m));
      }
      return std::string("no kind evolves");
    });
  }
  for (int32_t slot = 1; slot <= 3; ++slot) {
    driver.AddValue("slot" + std::to_string(slot) + "-name", [slot] {
      Ptr<Player::FarmEntry> entry = Slot(slot);
      if (entry == nullptr || !Is<Monster>(entry->content)) return std::string("none");
      Ptr<Monster> m = Cast<Monster>(entry->content);
      std::string name = m->GetName().ToUtf8();
      if (!name.empty() && name.back() == '\b') name.pop_back();
      return name + (m->GetName() == m->GetModel()->name_ ? " (its kind)" : "");
    });
  }
  driver.AddValue("title", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    return Is<SubForm>(top) ? Cast<SubForm>(top)->text_.ToUtf8() : std::string("none");
  });
  driver.AddValue("list-select", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->select_) : std::string("none");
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
  driver.AddValue("open-sale-list", [] {
    return test_support::PushOnTop(form::CreateEggListModeSale(form::GetEggList()));
  });
  driver.AddValue("open-gift", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return test_support::PushOnTop(
        form::CreateGetMonster(New<Monster>(app->enemyModelList_[0], 1)));
  });
  driver.AddValue("mark", [] {
    Collect();
    Marked() = LiveObjects();
    return std::string("marked");
  });
  driver.AddValue("since-mark", [] {
    Collect();
    return std::to_string(LiveObjects() - Marked());
  });
  // The book: a ship, the first two species found, a monster of the first kind on the farm, so
  // that the system menu lists the book, and 40 medals.
  // The third species of the book hatches from no egg.
  driver.AddValue("third-unhatchable", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      Ptr<marrowtide::data::EnemyModel> model = app->enemyModelList_[i];
      if (model->sortID_ != 2) continue;
      model->egg_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 0})});
      return std::string(model->IsBirth() ? "hatches" : "never hatches");
    }
    return std::string("none");
  });
  driver.AddValue("book-ready", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = ThePlayer();
    if (player->currentShip_ == nullptr) {
      Ref<marrowtide::game::WorldVehicle> ship =
          marrowtide::game::WorldVehicle::CreatePlayerShip(0);
      player->ships_->AddElement(ship);
      player->currentShip_ = ship->GetShip();
    }
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      app->enemyModelList_[i]->newFind_ = app->enemyModelList_[i]->sortID_ < 2 ? 1 : 0;
      app->enemyModelList_[i]->new_ = 1;
    }
    player->AddFarmMonster(New<Monster>(app->enemyModelList_[0], 5), 1);
    SetMedals(40);
    return std::string("ready");
  });
  // The first fourteen species found, so that the book's grid holds three rows and more.
  driver.AddValue("book-many", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      app->enemyModelList_[i]->newFind_ = app->enemyModelList_[i]->sortID_ < 14 ? 1 : 0;
    }
    return std::string("found");
  });
  // The book's second species not yet looked at since it was found.
  driver.AddValue("book-new", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      if (app->enemyModelList_[i]->sortID_ == 1) app->enemyModelList_[i]->new_ = 0;
    }
    return std::string("marked");
  });
  driver.AddValue(
      "medals", [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
  // The feeding of the egg of slot 0 with the first power-up item still owned.
  driver.AddValue("open-feed-one", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ref<java::util::Vector<marrowtide::data::BaseData>> items =
        New<java::util::Vector<marrowtide::data::BaseData>>();
    for (int32_t i = 0; i < app->itemList_.Length() && items->IsEmpty(); ++i) {
      Ptr<ItemData> item = app->itemList_[i];
      if (item != nullptr && item->type_ == ItemData::TYPE_POWER_UP && item->GetNum() > 0) {
        items->AddElement(item);
      }
    }
    if (items->IsEmpty()) return std::string("no material");
    return test_support::PushOnTop(form::CreateEggInItem(Cast<Egg>(Slot(0)->content), items));
  });
  // The medals set to six, one short of the fortune on its cheaper day, or to seven.
  driver.AddValue("medals-6", [] {
    SetMedals(6);
    return std::string("6");
  });
  driver.AddValue("medals-7", [] {
    SetMedals(7);
    return std::string("7");
  });
  driver.AddValue("give-medals", [] {
    SetMedals(40);
    return std::string("40");
  });
  // The book numbers of the found species.
  driver.AddValue("found", [] {
    Ptr<AppData> app = AppData::GetInstance();
    std::string found;
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      if (!app->enemyModelList_[i]->IsFind()) continue;
      if (!found.empty()) found += " ";
      found += std::to_string(app->enemyModelList_[i]->sortID_ + 1);
    }
    return found.empty() ? std::string("none") : found;
  });
  driver.AddValue("entries", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    return Is<SubForm>(top) && Cast<SubForm>(top)->ary1_ != nullptr
               ? std::to_string(Cast<SubForm>(top)->ary1_->Size())
               : std::string("none");
  });
  driver.AddValue("page", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    if (!Is<SubForm>(top)) return std::string("none");
    Ptr<SubForm> page = Cast<SubForm>(top);
    if (page->ary1_ == nullptr || page->focus_ < 0 || page->focus_ >= page->ary1_->Size())
      return std::string("none");
    return Cast<marrowtide::data::EnemyModel>(page->ary1_->ElementAt(page->focus_))->name_.ToUtf8();
  });
  driver.AddValue("lottery", [] {
    Ptr<Player> player = ThePlayer();
    return std::to_string(player->lotteryStep_) + ":" + std::to_string(player->lotteryIndex_);
  });
  // The species of the fortune's chosen egg.
  driver.AddValue("lottery-egg", [] {
    Ptr<Player> player = ThePlayer();
    const int32_t id = player->lotteryList_[player->lotteryIndex_];
    return AppData::GetInstance()->enemyModelList_[id]->name_.ToUtf8();
  });
  // The farm monster of `slot` as the fortune makes it: its level, evolutions, racial level and
  // whether its species counts as found.
  for (int32_t slot = 0; slot < 3; ++slot) {
    driver.AddValue("born" + std::to_string(slot), [slot] {
      Ptr<Player::FarmEntry> entry = Slot(slot);
      if (entry == nullptr || !Is<Monster>(entry->content)) return std::string("none");
      Ptr<Monster> m = Cast<Monster>(entry->content);
      return "lv " + std::to_string(m->GetLv()) + " evolutions " +
             std::to_string(m->evolutionCount_) + " racial " + std::to_string(m->racialLv_) +
             (m->GetModel()->IsFind() ? " found" : " unfound");
    });
  }
  // The species of the monster in `slot` is the one of the egg chosen last.
  driver.AddValue("noted-egg", [] {
    Ptr<Player> player = ThePlayer();
    NotedEgg() = player->lotteryList_[player->lotteryIndex_];
    return std::string("noted");
  });
  for (int32_t slot = 0; slot < 5; ++slot) {
    driver.AddValue("slot" + std::to_string(slot) + "-is-noted", [slot] {
      Ptr<Player::FarmEntry> entry = Slot(slot);
      return entry != nullptr && Is<Monster>(entry->content) &&
                     Cast<Monster>(entry->content)->modelID_ == NotedEgg()
                 ? std::string("yes")
                 : std::string("no");
    });
  }
  // A fortune paid for and left behind the curtain, or left with its egg chosen.
  driver.AddValue("lottery-paid", [] {
    ThePlayer()->InitLotteryState();
    ThePlayer()->lotteryStep_ = 1;
    return std::string("paid");
  });
  driver.AddValue("lottery-chosen", [] {
    ThePlayer()->InitLotteryState();
    ThePlayer()->lotteryStep_ = 2;
    ThePlayer()->lotteryIndex_ = 4;
    NotedEgg() = ThePlayer()->lotteryList_[4];
    return std::string("chosen");
  });
  driver.AddValue("bonus-day", [] { return std::to_string(marrowtide::form::GetLotteryCost()); });
  driver.AddValue("lottery-resume",
                  [] { return test_support::PushOnTop(form::CreateMonsterLottery()); });
  // The awakening: the egg shop grown, the awakening species at level 50 in slot 0, one monster
  // of level 10 of each of its materials from slot 2 on, and the rank that it needs.
  driver.AddValue("awaken-ready", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = ThePlayer();
    player->wharfShopLv_[marrowtide::data::WharfBlock::SHOP_TYPE_EGG] = 12;
    Ptr<marrowtide::data::EnemyModel> model = AwakeningModel();
    if (model == nullptr) return std::string("no species awakens");
    player->AddFarmMonster(New<Monster>(model, 50), 0);
    const Array<Ref<marrowtide::data::EnemyModel>> materials = model->GetFinalEvoMonsterModels();
    for (int32_t i = 0; i < materials.Length(); ++i) {
      materials[i]->newFind_ = 1;
      player->AddFarmMonster(New<Monster>(materials[i], 10), 2 + i);
    }
    player->stamina_[Player::STAMINA_RANK]->Set(model->GetFinalEvoUseStaminaRank());
    player->stamina_[Player::STAMINA_EXP]->Set(
        Player::GetStaminaLvExp(model->GetFinalEvoUseStaminaRank()));
    (void)app;
    return std::to_string(materials.Length());
  });
  // The player's stamina rank set one below what the awakening species needs, or back to it.
  driver.AddValue("awaken-rank-short", [] {
    Ptr<marrowtide::data::EnemyModel> model = AwakeningModel();
    const int32_t rank = model->GetFinalEvoUseStaminaRank() - 1;
    ThePlayer()->stamina_[Player::STAMINA_RANK]->Set(rank);
    ThePlayer()->stamina_[Player::STAMINA_EXP]->Set(Player::GetStaminaLvExp(rank));
    return std::to_string(ThePlayer()->GetStaminaRank());
  });
  driver.AddValue("awaken-rank-enough", [] {
    const int32_t rank = AwakeningModel()->GetFinalEvoUseStaminaRank();
    ThePlayer()->stamina_[Player::STAMINA_RANK]->Set(rank);
    ThePlayer()->stamina_[Player::STAMINA_EXP]->Set(Player::GetStaminaLvExp(rank));
    return std::to_string(ThePlayer()->GetStaminaRank());
  });
  // The first material of the awakening leaves the farm.
  driver.AddValue("awaken-material-gone", [] {
    Ptr<java::util::Vector<Player::FarmEntry>> farm = ThePlayer()->farmMonsters_;
    for (int32_t i = 0; i < farm->Size(); ++i) {
      if (farm->ElementAt(i)->slot != 2) continue;
      farm->RemoveElementAt(i);
      return std::string("gone");
    }
    return std::string("none");
  });
  // The level-99 values of the monster in slot 0, noted before its awakening; then whether each
  // rose by its species' bonus, and whether its level-1 values came back full.
  static std::vector<int32_t> notedLimits;
  driver.AddValue("note-limits", [] {
    Ptr<Monster> m = Cast<Monster>(Slot(0)->content);
    notedLimits.clear();
    for (int32_t i = 0; i < m->param_.Length(); ++i) {
      notedLimits.push_back(m->param_[i][Monster::PARAM_LIMIT]);
    }
    return std::to_string(notedLimits.size());
  });
  driver.AddValue("limits-rose", [] {
    Ptr<Monster> m = Cast<Monster>(Slot(0)->content);
    const Array<int32_t>& bonus = m->GetModel()->finalEvoParam_;
    std::string risen;
    for (int32_t i = 0; i < m->param_.Length() && i < static_cast<int32_t>(notedLimits.size());
         ++i) {
      const int32_t add = !bonus.IsNull() && i < bonus.Length() ? bonus[i] : 0;
      risen += m->param_[i][Monster::PARAM_LIMIT] == notedLimits[i] + add ? "+" : "-";
    }
    const bool full = m->battleHP_ == m->GetParam(AppData::PARAM_HP) &&
                      m->battleSP_ == m->GetParam(AppData::PARAM_SP);
    return risen + (full ? " full" : " not full");
  });
  driver.AddValue("awakened", [] {
    Ptr<Player::FarmEntry> entry = Slot(0);
    if (entry == nullptr || !Is<Monster>(entry->content)) return std::string("none");
    Ptr<Monster> m = Cast<Monster>(entry->content);
    return m->GetName().ToUtf8() + " lv " + std::to_string(m->GetLv()) + " flag " +
           std::to_string(m->finalEvoFlag_);
  });
  driver.AddValue("farm-monsters",
                  [] { return std::to_string(ThePlayer()->farmMonsters_->Size()); });
  driver.AddValue("open-book",
                  [] { return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_PICTURE_BOOK)); });
  driver.AddValue("open-lottery", [] {
    return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_MONSTER_LOTTERY));
  });
  driver.AddValue("open-awakening", [] {
    Ref<java::util::Vector<Object>> list = New<java::util::Vector<Object>>();
    list->AddElement(Slot(0));
    return test_support::PushOnTop(form::CreateFinalEvo(list));
  });
  // The egg of slot 0 has started hatching and its time runs out; the kind it will hatch is noted.
  driver.AddValue("egg-due", [] {
    Ptr<Egg> egg = Cast<Egg>(Slot(0)->content);
    egg->DecideMonster();
    egg->hatchingStart_ = 0;
    egg->hatchingTime_ = 0;
    DueKind() = AppData::GetInstance()->enemyModelList_[egg->decideMonsterIndex_]->name_.ToUtf8();
    return std::string("due");
  });
  // Slot 0 holds a new monster of the noted kind, bearing that kind's name.
  driver.AddValue("slot0-born", [] {
    const std::string born = Describe(Slot(0));
    return born == "monster " + DueKind() + " lv 1" ? std::string("yes") : born;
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
// and the placed egg is sold from its slot for half its colours. The price reads "300,000": its
// comma stands between the digits at their foot, not under them.
TEST_F(EggScenario, TheFarmPlacesSellsAndGrows) {
  const auto blue = [](int r, int, int b) { return r < 120 && b > 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"farm.png", "ink or gold under the price's digits", 160, 228, 222, 235,
       [](int r, int, int b) { return !(r < 120 && b > 200); }, 0, 0},
      {"farm.png", "the comma's room between 300 and 000", 188, 216, 189, 224, blue, 8, 8},
      {"farm.png", "the comma at the digits' foot", 189, 224, 193, 228,
       [](int r, int g, int b) { return r > 200 && g > 130 && b < 160; }, 2, 6},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "farm", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The colour names of the egg boxes are those of the language in use, also when a game in one
// language follows a game in another in the same run, in either order.
TEST_F(EggScenario, TheColourNamesFollowTheLanguageOfEachGame) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Play("colours").passed) << "round " << round;
    const test_support::InLocale inLocale("ja_JP.UTF-8");
    EXPECT_TRUE(Play("colours_ja").passed) << "round " << round;
  }
}

// Short of 300,000 the farm's "+20" only says so; at 240 places it offers nothing more; the day's
// faster hatching and cheaper fortune blink on the farm and in the mode menu.
TEST_F(EggScenario, TheFarmsLimitsAndTheDaysBonuses) {
  const auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
  const auto red = [](int r, int g, int b) { return r > 180 && g < 120 && b < 120; };
  const std::vector<test_support::ShotCheck> shots = {
      {"full.png", "the full farm's line in the middle of its box", 70, 216, 220, 224, white, 20,
       400},
      {"full.png", "nothing over it", 70, 209, 220, 215, white, 0, 0},
      {"bonus_a.png", "the line raised for the speed-up's note", 70, 209, 220, 215, white, 5, 400},
      {"bonus_a.png", "the note blinked off", 70, 224, 220, 232, white, 0, 2},
      {"bonus_b.png", "the note blinked on", 70, 224, 220, 232, white, 20, 400},
      {"modes_a.png", "the fortune's discount in red", 60, 165, 160, 190, red, 20, 400},
      {"modes_b.png", "the discount blinked off", 60, 165, 160, 190, red, 0, 0},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "farm_limits", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The hold's eggs are drawn on the storey beside it, each by its own picture.
TEST_F(EggScenario, EggsInTheCargoHoldStandOnItsShelf) {
  const scenario::Result result = Play("hold");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(EggScenario, TheFarmInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = Play("farm_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(EggScenario, ACarelessPlayerOnTheFarmRaisesNothing) {
  const scenario::Result result = Play("careless");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A farm monster goes aboard the ship, comes back to the farm and is parted with for its price.
// Its slot says so on a grey band, whose "Ship" stands whole inside the chosen slot's clip: at
// the list's size its foot and descender were cut off at the clip, and it read "Shin".
TEST_F(EggScenario, AFarmMonsterGoesAboardComesBackAndIsPartedWith) {
  const auto ink = [](int r, int, int) { return r < 120; };
  const std::vector<test_support::ShotCheck> shots = {
      {"aboard.png", "the label on the band", 20, 137, 50, 145, ink, 20, 200},
      {"aboard.png", "the label's foot at the clip", 20, 145, 50, 147, ink, 0, 0},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "monsters", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The whole road of an egg: placed from the hold, fed its five materials, its time shortened by a
// grow-up item, its hatching started, and, once its time is up, hatched into its monster.
TEST_F(EggScenario, AnEggIsFedStartedAndHatches) {
  // The queued material's change in time is signed, and the time field's label ends before the
  // sign.
  const std::vector<test_support::ShotCheck> shots = {
      {"queued.png", "the plus of the change in time", 170, 162, 174, 169,
       [](int r, int g, int b) { return r < 70 && g < 50 && b < 90; }, 6, 20},
      {"queued.png", "the label's outline beside the sign", 169, 161, 172, 173,
       [](int r, int g, int b) { return r > 100 && r < 200 && r == g && g == b; }, 0, 0},
      // The white colour names of the feeding screen are edged in their own colours.
      {"feed.png", "the green edge of the name Green", 24, 176, 54, 190,
       [](int r, int g, int b) { return g > r + 80 && g > b + 80; }, 50, 300},
      // The finger at the chosen material stands against the screen's right edge, its blue cuff
      // whole, where the edge cut the cuff off.
      {"feed.png", "the finger's cuff at the screen's right edge", 224, 39, 240, 55,
       [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }, 10, 40},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "egg_road", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The full egg's first command names the tonic it uses: its Japanese name leaves the command
// inside its button, where a longer name ran out past the button's ends.
TEST_F(EggScenario, TheFeedingAndTheHatchingInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const auto ink = [](int r, int g, int b) { return r > 190 && g < 200 && b < 150; };
  const std::vector<test_support::ShotCheck> shots = {
      {"full.png", "the first command left of its button", 56, 72, 70, 88, ink, 0, 0},
      {"full.png", "the first command on its button", 70, 72, 170, 88, ink, 1, 2000}};
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "egg_road_ja", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// A monster that bears its kind's name takes the new kind's name as it evolves; a named one
// keeps its own, and a new name given in the scene shows in its title. A title longer than its
// box, "Snapper crab grew into Great snapper!!", is set smaller and stays inside the box.
TEST_F(EggScenario, AnEvolvingMonsterKeepsOrTakesItsName) {
  const auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"evolve_puff.png", "the title over the box's left edge", 0, 40, 18, 70, white, 0, 0},
      {"evolve_puff.png", "the title over the box's right edge", 222, 40, 240, 70, white, 0, 0},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "evolution", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The field opens the hatching scene of a due egg; the monster takes the egg's slot and its
// species counts as found.
TEST_F(EggScenario, ADueEggHatchesInItsSlot) {
  const scenario::Result result = Play("hatching");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The book from the system menu: the grid of the species up to one past the highest found,
// a found one's pages, and a locked one opened for its price in medals.
TEST_F(EggScenario, TheBookShowsItsSpeciesAndOpensAPageForMedals) {
  // A species not yet looked at carries the whole "NEW" badge at its box's corner.
  const std::vector<test_support::ShotCheck> shots = {
      {"book.png", "the new species' badge", 57, 62, 89, 74,
       [](int r, int g, int b) { return r > 180 && g < 100 && b < 100; }, 150, 1000},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "book", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The book's grid dragged part of a row: a box that leaves the grid is cut at the grid's edge, as
// the rows are, and shows nothing over the window above it; dragged to its end, the last row
// stands whole at the grid's foot.
TEST_F(EggScenario, TheBooksBoxesStayInsideTheGridWhenDragged) {
  const auto box = [](int r, int g, int b) {
    return (r > 210 && g > 230 && b > 245) || (r > 155 && r < 175 && g > 152 && g < 172 && b > 155);
  };
  const auto locked = [](int r, int g, int b) {
    return r > 100 && r < 115 && g > 102 && g < 117 && b > 100 && b < 115;
  };
  const std::vector<test_support::ShotCheck> shots = {
      {"book_dragged.png", "a box above the grid", 10, 46, 218, 62, box, 0, 0},
      {"book_dragged.png", "a box below the grid", 10, 170, 218, 173, box, 0, 0},
      {"book_dragged.png", "the boxes inside the grid", 10, 62, 218, 170, box, 2000, 40000},
      {"book_end.png", "the locked last entry whole at the grid's foot", 178, 118, 218, 170, locked,
       1000, 2080},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "book_drag", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The monster fortune: paid for from the farm, an egg chosen, a monster of level 50 born and
// named; a fortune left paid for or with its egg chosen goes on from the field.
TEST_F(EggScenario, TheFortuneHatchesTheChosenEggIntoALevel50Monster) {
  const scenario::Result result = Play("lottery");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The awakening: a farm monster of level 50 uses up its two materials, starts again at level 1
// and bears the mark of the awakened.
TEST_F(EggScenario, AMonsterAwakensUsingUpItsMaterials) {
  const scenario::Result result = Play("awakening");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A monster that may not awaken yet is refused with the reason, and no awakening opens: a stamina
// rank too low runs its fixed event, a material missing from the farm is named in a message.
TEST_F(EggScenario, AnAwakeningIsRefusedWithItsReason) {
  const scenario::Result result = Play("awakening_refused");
  EXPECT_TRUE(result.passed) << result.Report();
}

// On the fortune's cheaper day the fee is 7 medals, in red while the player holds fewer; one
// short of it the medals are asked for and none is taken, and with 7 the fortune is paid.
TEST_F(EggScenario, TheFortuneOnItsCheaperDay) {
  const auto red = [](int r, int g, int b) { return r > 200 && g < 140 && b < 120; };
  const std::vector<test_support::ShotCheck> shots = {
      {"short.png", "the fee in red", 144, 184, 162, 200, red, 8, 400},
      {"enough.png", "the fee no longer red", 144, 184, 162, 200, red, 0, 0},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "lottery_bonus", "marrowtide-eggs", AddEggValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// A locked species that hatches from no egg cannot be opened for medals: the box below the grid
// says so, the select key shows it as a message, and no medal is taken.
TEST_F(EggScenario, TheBookRefusesMedalsForASpeciesThatNeverHatches) {
  const scenario::Result result = Play("book_unhatchable");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(EggScenario, TheBookTheFortuneAndTheAwakeningInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = Play("monsters_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Feeding several of one material at once: three fed in one go, then two more that fill the
// egg, a grow-up item that shortens its time, and the start of its hatching.
TEST_F(EggScenario, SeveralOfOneMaterialAreFedAtOnce) {
  const scenario::Result result = Play("feed_several");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The farm, the hold's egg list, a gift's scene and the feeding of one material, each opened and
// closed 20 times.
TEST_F(EggScenario, OpeningAndClosingTheEggScreensLeavesNothingBehind) {
  const std::string farm =
      "expect open-farm pushed\nframes 10\npress return\nuntil step 71:1\nframes 3\n"
      "tap-on touch SOFT2\nframes 10\npress return\nuntil step field\n";
  const std::string list =
      "expect open-sale-list pushed\nuntil step 72:0\nframes 3\ntap-on touch SOFT2\n"
      "until step field\n";
  const std::string gift =
      "expect open-gift pushed\nuntil step 76:4\nframes 3\npress return\nuntil step field\n";
  const std::string feeding =
      "expect open-feed-one pushed\nuntil step 74:0\nframes 3\ntap-on touch SOFT2\n"
      "until step field\n";
  std::string script =
      "screen GameForm 3000\nuntil step 36:3\nframes 5\npress return\nuntil step 36:4\n"
      "frames 5\npress return\nframes 30\nexpect give-eggs 2\nexpect farm-egg placed\n"
      "expect give-materials given\n";
  script += farm + list + gift + feeding + "frames 5\nexpect mark marked\n";
  for (int round = 0; round < 20; ++round) script += farm + list + gift + feeding;
  script += "frames 5\nexpect since-mark 0\n";
  const std::filesystem::path file =
      test_support::MakeTempFolder("marrowtide-eggs-repeat-") / "repeat.txt";
  std::ofstream(file) << script;
  const scenario::Result result =
      test_support::PlayFromField(file.parent_path(), "repeat", "marrowtide-eggs", AddEggValues);
  EXPECT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(file.parent_path());
}

// The book and a page of it, the fortune, and the three screens of the awakening, each opened
// and closed 20 times.
TEST_F(EggScenario, OpeningAndClosingTheMonsterScreensLeavesNothingBehind) {
  const std::string book =
      "expect open-book pushed\nuntil step 96:0\nframes 3\npress return\nuntil step 97:0\n"
      "frames 3\ntap-on touch SOFT2\nuntil step 96:0\nframes 3\ntap-on touch SOFT2\n"
      "until step field\n";
  const std::string lottery =
      "expect open-lottery pushed\nuntil step 122:0\nframes 3\ntap-on touch SOFT2\n"
      "until step field\n";
  const std::string awakening =
      "expect open-awakening pushed\nuntil step 111:0\nframes 3\npress return\n"
      "until step 112:0\nframes 3\npress return\nuntil step 113:0\nframes 3\n"
      "tap-on touch SOFT2\nframes 5\npress return\nuntil step 112:0\nframes 3\n"
      "tap-on touch SOFT2\nuntil step 111:0\nframes 3\ntap-on touch SOFT2\nuntil step field\n";
  std::string script =
      "screen GameForm 3000\nuntil step 36:3\nframes 5\npress return\nuntil step 36:4\n"
      "frames 5\npress return\nframes 30\nexpect book-ready ready\nexpect awaken-ready 2\n";
  script += book + lottery + awakening + "frames 5\nexpect mark marked\n";
  for (int round = 0; round < 20; ++round) script += book + lottery + awakening;
  script += "frames 5\nexpect since-mark 0\nexpect farm-monsters 4\nexpect medals 40\n";
  const std::filesystem::path file =
      test_support::MakeTempFolder("marrowtide-monsters-repeat-") / "repeat.txt";
  std::ofstream(file) << script;
  const scenario::Result result =
      test_support::PlayFromField(file.parent_path(), "repeat", "marrowtide-eggs", AddEggValues);
  EXPECT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
