// The ship's extension (`TYPE_ADD_SHIP_SIZE`): after the opening talk the screen fades to black,
// the crew go ashore, the deck becomes the next larger deck and every storey grows by a row and
// two columns with its facilities, prisoners and stored goods carried over; then the screen
// clears and the closing talk runs.
//
// Slots: `processStep_` the step, `fadeFrame_` the fade counter of the fading steps.

#include <vector>

#include "game/data/fix_event.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::FixEvent;
using data::ShipInChipModel;
using game::Human;
using game::Player;
using game::map::ShipInChip;
using game::map::ShipInMap;
using main::AppData;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t ADD_SHIP_SIZE_START_TALK = 0;
constexpr int32_t ADD_SHIP_SIZE_FADE_IN = 1;
constexpr int32_t ADD_SHIP_SIZE_FADE_OUT = 2;
constexpr int32_t ADD_SHIP_SIZE_END_TALK = 3;

constexpr int32_t FADE_END = 11;
constexpr int32_t FADE_FRAMES = 10;
// The floors that the crew walk faster on keep their look through the growth.
constexpr int32_t FAST_FLOOR = 3;
constexpr int32_t FASTER_FLOOR = 58;
// The pillar that the first extension raises in the middle of each storey's new last row.
constexpr int32_t PILLAR = 2;

// What a cell held before the growth, at its cell after it.
struct Kept {
  int32_t level, row, column, modelID, frame;
  bool facility;
  Ref<java::util::Vector<game::Crew>> prisoners;
  Ref<java::util::Vector<game::map::WarehouseItem>> goods;
};

Ptr<java::util::Vector<Human>> Walkers() {
  Ptr<AppData> app = AppData::GetInstance();
  return app->humans_.Length() > 0 ? Ptr<java::util::Vector<Human>>(app->humans_[0]) : nullptr;
}

// Every figure goes ashore, restored in full, and its home moves with the storey's columns.
void SendAshore(Ptr<Player> player) {
  Ptr<game::map::WharfMap> port =
      player->wharf_ != nullptr ? Ptr<game::map::WharfMap>(player->wharf_->wharfMap_) : nullptr;
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Human> h = walkers->ElementAt(i);
    h->Clear();
    h->DisposeItem();
    h->ClearScript();
    h->SetState(Human::STATE_NORMAL);
    h->homeX_ = static_cast<int16_t>(h->homeX_ + 1);
    if (port != nullptr) {
      h->SetMap(port);
      const game::map::GridPoint quay = port->GetCellCenter(port->portPoint_.x, port->portPoint_.y);
      h->SetPosition(Array<int32_t>::Of({quay.x, quay.y}), Human::DIR_RIGHT);
    }
    if (h->GetCrew() != nullptr) {
      h->GetCrew()->battleHP_ = h->GetCrew()->GetParam(0);
      h->GetCrew()->battleSP_ = h->GetCrew()->GetParam(1);
    }
  }
}

// The figures that have a room aboard.
std::vector<Ptr<Human>> HousedWalkers() {
  std::vector<Ptr<Human>> housed;
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    if (walkers->ElementAt(i)->GetHouseChip() != nullptr) housed.push_back(walkers->ElementAt(i));
  }
  return housed;
}

// What the storeys hold that outlasts the growth, each at its cell one column further right: the
// fast floors with their look, and every facility but the stairways, with the prisoners of a
// prison and the goods of a warehouse.
std::vector<Kept> KeepWhatStands(Ptr<game::Ship> ship) {
  std::vector<Kept> kept;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<ShipInMap> storey = ship->inMap_[level];
    for (int32_t j = 0; j < storey->GetHeightNum(); ++j) {
      for (int32_t k = 0; k < storey->GetWidthNum(); ++k) {
        Ptr<ShipInChip> chip = storey->GetAryChip(k, j);
        if (chip->modelID_ == FAST_FLOOR || chip->modelID_ == FASTER_FLOOR) {
          kept.push_back({level, j, k + 1, chip->modelID_, chip->frame_, false, nullptr, nullptr});
        }
        if (!chip->IsBuildParentChip()) continue;
        Ptr<game::map::ShipInBuild> build = chip->building_;
        Ptr<ShipInChipModel> model = chip->GetModel();
        if (model == nullptr || model->type_ == ShipInChipModel::TYPE_STAIRWAY) continue;
        Kept entry{level, j, k + 1, model->id_, 0, true, nullptr, nullptr};
        if (build->IsPrizonModel()) entry.prisoners = build->captureCrew_;
        if (build->IsWarehouseModel()) entry.goods = build->warehouseItem_;
        kept.push_back(entry);
      }
    }
  }
  return kept;
}

// Every storey gets a bare grid one row taller and two columns wider.
void WidenStoreys(Ptr<game::Ship> ship) {
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<ShipInMap> storey = ship->inMap_[level];
    const int32_t height = storey->GetHeightNum() + 1;
    const int32_t width = storey->GetWidthNum() + 2;
    Array<Array<Ref<game::map::ChipBase>>> grid(height);
    for (int32_t j = 0; j < height; ++j) {
      grid[j] = Array<Ref<game::map::ChipBase>>(width);
      for (int32_t k = 0; k < width; ++k) grid[j][k] = New<ShipInChip>(k, j, level);
    }
    storey->SetGrid(grid);
  }
}

// What was kept goes back on the wider storeys: the floors are laid again and the facilities
// built again, the prisons and warehouses with what they held.
void PutBack(Ptr<game::Ship> ship, const std::vector<Kept>& kept) {
  for (const Kept& entry : kept) {
    Ptr<ShipInChip> chip = ship->inMap_[entry.level]->GetAryChip(entry.column, entry.row);
    if (chip == nullptr) continue;
    if (!entry.facility) {
      chip->SetModelID(entry.modelID);
      chip->frame_ = entry.frame;
      continue;
    }
    chip->Build(ship->inMap_[entry.level], entry.modelID, 1);
    if (chip->building_ == nullptr) continue;
    if (entry.prisoners != nullptr) chip->building_->captureCrew_ = entry.prisoners;
    if (entry.goods != nullptr) chip->building_->warehouseItem_ = entry.goods;
  }
}

// The first extension raises a pillar in the middle of each storey's new last row.
void RaisePillars(Ptr<Player> player, Ptr<game::Ship> ship) {
  if (player->shipExtensionNum_->Get() != 1) return;
  if (AppData::GetInstance()->shipInChipModel_.Length() <= PILLAR) return;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<ShipInMap> storey = ship->inMap_[level];
    Ptr<ShipInChip> middle =
        storey->GetAryChip(storey->GetWidthNum() / 2, storey->GetHeightNum() - 1);
    if (middle != nullptr) middle->Build(storey, PILLAR, 1);
  }
}

// A figure that had a room takes it back, if a room of its kind still stands at its home.
void GiveBackRooms(Ptr<game::Ship> ship, const std::vector<Ptr<Human>>& housed) {
  for (Ptr<Human> h : housed) {
    if (h->homeLevel_ < 0 || h->homeLevel_ >= ship->inMap_.Length()) continue;
    Ptr<ShipInChip> home = ship->inMap_[h->homeLevel_]->GetAryChip(h->homeX_, h->homeY_);
    if (home == nullptr || home->building_ == nullptr) continue;
    Ptr<ShipInChipModel> model = home->GetModel();
    if (model != nullptr && (model->type_ == ShipInChipModel::TYPE_HOUSE ||
                             model->type_ == ShipInChipModel::TYPE_MONSTER_HOUSE)) {
      home->building_->humanHouseID_ = h->id_;
    }
  }
}

}  // namespace

void AddShipInMap() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<game::Ship> ship = player->currentShip_;
  // Only figures that had a room get it back: the others' home is a random floor cell, which may
  // now hold someone else's room or a room of the other kind.
  const std::vector<Ptr<Human>> housed = HousedWalkers();
  SendAshore(player);
  const std::vector<Kept> kept = KeepWhatStands(ship);
  WidenStoreys(ship);
  PutBack(ship, kept);
  RaisePillars(player, ship);
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    ship->inMap_[level]->BuildStairway(level);
  }
  GiveBackRooms(ship, housed);
  player->UpdataMapInfo();
}

void ExtendShip() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<game::Ship> ship = player->currentShip_;
  player->battleGroup_ = Array<Ref<java::util::Vector<game::BattleGroup>>>::Of(
      {New<java::util::Vector<game::BattleGroup>>(), New<java::util::Vector<game::BattleGroup>>()});
  player->dropItems_ = New<java::util::Vector<game::DeckFighter>>();
  app->merchants_ = New<java::util::Vector<game::Merchant>>();
  const Array<int32_t> decks = app->shipList_[0]->deckMapID_;
  ship->deck_ = game::map::DeckMap::Create(ship, decks[player->shipExtensionNum_->Get()], 0, 0);
  Ptr<game::WorldVehicle> vehicle = ship->parent_.Get();
  if (vehicle != nullptr) vehicle->AddCommandPlayerShipOpenSlope(game::WorldVehicle::SIDE_LEFT);
  Ptr<game::Wharf> dock = player->wharf_;
  if (dock != nullptr && dock->wharfMap_ != nullptr) {
    const Array<int32_t> cp = ship->deck_->connectPoint_[game::map::DeckMap::CONNECT_LEFT];
    const game::map::GridPoint at = ship->deck_->GetCellPos(
        cp[0] - dock->wharfMap_->portPoint_.x - 1, cp[1] - dock->wharfMap_->portPoint_.y);
    dock->SetPosition(static_cast<float>(at.x), static_cast<float>(at.y), 0);
  }
  AddShipInMap();
  if (player->shipExtensionNum_->Get() % 2 == 0) AddShipInMap();
  if (app->frmGame_ != nullptr) app->frmGame_->ResetOffscreen();
}

namespace {

bool ProAddShipSize(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  switch (form->processStep_) {
    case ADD_SHIP_SIZE_START_TALK:
      app->eventList_[FixEvent::EV_ADD_SHIP_SIZE_START]->ExeEvent();
      form->processStep_ = ADD_SHIP_SIZE_FADE_IN;
      break;
    case ADD_SHIP_SIZE_FADE_IN:
      if (++form->fadeFrame_ >= FADE_END) {
        form->fadeFrame_ = 0;
        ExtendShip();
        form->processStep_ = ADD_SHIP_SIZE_FADE_OUT;
      }
      break;
    case ADD_SHIP_SIZE_FADE_OUT:
      if (++form->fadeFrame_ >= FADE_END) form->processStep_ = ADD_SHIP_SIZE_END_TALK;
      break;
    default:
      form->Pop();
      app->eventList_[FixEvent::EV_ADD_SHIP_SIZE_END]->ExeEvent();
      break;
  }
  return true;
}

void DrawAddShipSize(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const int32_t frame = std::min(form->fadeFrame_, FADE_FRAMES);
  if (form->processStep_ == ADD_SHIP_SIZE_FADE_IN) {
    ext::util::Lib::FillFade(g, frame, FADE_FRAMES);
  } else if (form->processStep_ == ADD_SHIP_SIZE_FADE_OUT) {
    ext::util::Lib::FillFade(g, FADE_FRAMES - frame, FADE_FRAMES);
  }
}

}  // namespace

SubFormScreen AddShipSizeScreen() {
  return SubFormScreen{.step = ProAddShipSize, .draw = DrawAddShipSize};
}

}  // namespace marrowtide::form
