// What a walker does with the things it finds on the deck: it picks up an item or a captive that
// it claimed, stores it in a warehouse or a prison, throws it overboard when there is no room, and
// opens a dropped reward where it stands.

#include "game/data/drop_item.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/ex_int.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/human/get_item_motion.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using walk::ThePlayer;

namespace {

// {211 or 214, cell x, cell y}
constexpr int32_t CELL_X = 1;
constexpr int32_t CELL_Y = 2;
// {212, step, counter}: the walker stands a moment after a throw.
constexpr int32_t THROW_STEP = 1;
constexpr int32_t THROW_COUNTER = 2;
constexpr int32_t THROW_PAUSE_TICKS = 10;
// {213, step, motion frame, marker, progress, kind, id, amount}
constexpr int32_t DROP_STEP = 1;
constexpr int32_t DROP_FRAME = 2;
constexpr int32_t DROP_MARKER = 3;
constexpr int32_t DROP_PROGRESS = 4;
constexpr int32_t DROP_KIND = 5;
constexpr int32_t DROP_ID = 6;
constexpr int32_t DROP_AMOUNT = 7;
constexpr int32_t DROP_LENGTH = 8;
// The reward flies up in GOOD_FLYING_FRAME ticks of this many progress units, then shows a moment.
constexpr int32_t FLIGHT_STEP = 273;
constexpr int32_t FLIGHT_END = 3824;
constexpr int32_t SHOW_TICKS = 20;
// Crew skills that raise a dropped reward by their percentage, and the weekly bonus that doubles
// the money.
constexpr int32_t SKILL_MONEY_UP = 22;
constexpr int32_t SKILL_RESEARCH_UP = 23;
constexpr int32_t WEEKLY_BONUS_DROP_MONEY = 13;

// The chip at a cell of the storey the walker stands on, or null off a storey.
Ptr<map::ShipInChip> StoreyChip(Ptr<map::MapBase> map, int32_t ax, int32_t ay) {
  if (!Is<map::ShipInMap>(map)) return nullptr;
  return Cast<map::ShipInMap>(map)->GetAryChip(ax, ay);
}

// The first time a store fills up, the camera goes to it with the event that explains it.
void ShowFullStore(int32_t event, Ptr<map::MapBase> map, float x, float y) {
  Ptr<main::AppData> app = ScriptObjectBase::apdat_;
  if (app->eventList_.IsNull() || event >= app->eventList_.Length() ||
      app->eventList_[event]->CheckEvent()) {
    return;
  }
  PlayerHooks& hooks = PlayerHooks::Get();
  Ref<form::SubForm> camera = PlayerHooks::Call(hooks.cameraMoveToEvent,
                                                "PlayerHooks::cameraMoveToEvent", event, map, x, y);
  PlayerHooks::Call(hooks.push, "PlayerHooks::push", camera);
}

// `amount` raised by the percentage of the crew member's skill of that type, when it has one.
int32_t WithSkill(Ptr<Crew> crew, int32_t skillType, int32_t amount) {
  Ptr<data::Skill> skill = crew->GetSetSkill(skillType);
  return skill == nullptr ? amount : amount + amount * skill->value_ / 100;
}

}  // namespace

ScriptStep Human::RunCatchItem(const Array<int32_t>& /*command*/) {
  Ptr<java::util::Vector<DeckFighter>> items = ThePlayer()->dropItems_;
  for (int32_t i = items == nullptr ? -1 : items->Size() - 1; i >= 0; --i) {
    Ref<DeckFighter> item = items->ElementAt(i);
    if (item->itemCatchHumanID_ != id_) continue;
    itemCapture_ = item->itemCapture_;
    itemElementType_ = item->itemType_;
    itemElementID_ = item->itemID_;
    itemElementLv_ = item->itemLv_;
    items->RemoveElementAt(i);
    break;
  }
  return ScriptStep::REMOVE;
}

ScriptStep Human::RunWarehouseAddItem(const Array<int32_t>& command) {
  Ptr<map::MapBase> map = map_.Get();
  Ptr<map::ShipInChip> chip = StoreyChip(map, command[CELL_X], command[CELL_Y]);
  Ptr<map::ShipInBuild> store = chip == nullptr ? nullptr : Ptr<map::ShipInBuild>(chip->building_);
  const bool carriesItem = itemElementType_ == DeckFighter::ITEM_TYPE_ANALYZE &&
                           itemElementID_ != -1 && itemElementLv_ != -1;
  if (store != nullptr && store->IsWarehouseModel() && store->IsWarehouseEmpty() && carriesItem) {
    store->AddWarehouseAnalyze(itemElementID_, itemElementLv_);
    Ptr<Player> player = ThePlayer();
    if (player->GetWarehouseItemNum() >= player->warehouseMax_->Get()) {
      ShowFullStore(data::FixEvent::EV_FIRST_WAREHOUSE_FULL, map, x_, y_);
    }
    DisposeItem();
    ChangeState(STATE_NORMAL);
  }
  return ScriptStep::REMOVE;
}

ScriptStep Human::RunPrizonAdd(const Array<int32_t>& command) {
  Ptr<map::MapBase> map = map_.Get();
  Ptr<map::ShipInChip> chip = StoreyChip(map, command[CELL_X], command[CELL_Y]);
  Ptr<map::ShipInBuild> prison = chip == nullptr ? nullptr : Ptr<map::ShipInBuild>(chip->building_);
  if (prison == nullptr || !prison->IsPrizonModel() || !prison->IsPrizonEmpty() ||
      itemCapture_ == nullptr) {
    return ScriptStep::REMOVE;
  }
  prison->captureCrew_->AddElement(itemCapture_);
  Ptr<Player> player = ThePlayer();
  if (player->GetPrisonCrewNum() >= player->prizonCrewMax_->Get()) {
    ShowFullStore(data::FixEvent::EV_FIRST_PRIZON_FULL, map, x_, y_);
  }
  DisposeItem();
  ChangeState(STATE_NORMAL);
  return ScriptStep::REMOVE_WAIT;
}

ScriptStep Human::RunThrowAwayItem(const Array<int32_t>& command) {
  if (command[THROW_STEP] != 0) {
    return command[THROW_COUNTER]++ >= THROW_PAUSE_TICKS ? ScriptStep::REMOVE : ScriptStep::WAIT;
  }
  Ptr<Player> player = ThePlayer();
  const Array<int32_t> pos = GetDrawPos();
  const int32_t y = pos[1] - GetHeight()[0];
  if (itemCapture_ == nullptr) {
    if (player->warehouseMax_->Get() != 0 && !player->IsWarehouseMax()) return ScriptStep::REMOVE;
    player->AddEffectThrowAwayItem(itemElementID_, pos[0], y);
  } else {
    if (player->prizonCrewMax_->Get() != 0 && !player->IsPrisonMax()) return ScriptStep::REMOVE;
    Ptr<Crew> captive = itemCapture_;
    if (Is<Character>(captive)) {
      Ptr<Character> person = Cast<Character>(captive);
      player->AddEffectThrowAwayCrew(captive->Type(), person->jobID_, person->gender_, pos[0], y);
    } else {
      player->AddEffectThrowAwayCrew(captive->Type(), captive->modelID_, 0, pos[0], y);
    }
  }
  command[THROW_STEP] = 1;
  DisposeItem();
  ChangeState(STATE_NORMAL);
  return ScriptStep::WAIT;
}

ScriptStep Human::RunGetDropItem(const Array<int32_t>& command) {
  // A command that lacks its reward fields has nothing to give.
  if (command.Length() < DROP_LENGTH) return ScriptStep::REMOVE;
  if (!get_item::Play(*this, command, DROP_FRAME, DROP_MARKER)) return ScriptStep::WAIT;
  Ptr<Player> player = ThePlayer();
  if (command[DROP_STEP] == 0) {
    const int32_t before = command[DROP_PROGRESS];
    command[DROP_PROGRESS] += FLIGHT_STEP;
    if (before < FLIGHT_END) return ScriptStep::WAIT;
    const Array<int32_t> reward = apdat_->dropItemList_[itemElementLv_]->Get(itemElementID_);
    int32_t amount = reward[2];
    if (reward[0] == data::DropItem::SCR_MONEY) {
      amount = WithSkill(crew_, SKILL_MONEY_UP, amount);
      if (player->CheckWeeklyBonus(WEEKLY_BONUS_DROP_MONEY)) amount *= 2;
    } else if (reward[0] == data::DropItem::SCR_RESOURCES) {
      amount = WithSkill(crew_, SKILL_RESEARCH_UP, amount);
    }
    command[DROP_KIND] = reward[0];
    command[DROP_ID] = reward[1];
    command[DROP_AMOUNT] = amount;
    command[DROP_PROGRESS] = 0;
    command[DROP_STEP] = 1;
    return ScriptStep::WAIT;
  }
  if (command[DROP_PROGRESS]++ < SHOW_TICKS) return ScriptStep::WAIT;
  const int32_t amount = command[DROP_AMOUNT];
  switch (command[DROP_KIND]) {
    case data::DropItem::SCR_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, amount);
      break;
    case data::DropItem::SCR_RESOURCES:
      player->AddResearchPoint(0, command[DROP_ID], amount);
      break;
    case data::DropItem::SCR_ITEM: {
      Ptr<data::ItemData> item = apdat_->itemList_[command[DROP_ID]];
      if (item->IsMaxNum()) {
        apdat_->AddPopup(selka::tessel::util::Language::LT(
            String(u"<0> <co=255,0,0>所持数が最大</co>です"), item->GetName()));
      } else {
        item->Add(amount);
      }
      break;
    }
    default:
      break;
  }
  DisposeItem();
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
