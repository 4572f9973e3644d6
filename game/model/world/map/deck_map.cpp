// A deck built from its file, its swell, its lists of buildings, the places that battles ask for,
// the depth of a point on it and its record.

#include "game/model/world/map/deck_map.h"

#include <algorithm>
#include <climits>

#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using data::DeckObjModel;
using ext::util::Lib;
using Chips = java::util::Vector<DeckChip>;

namespace {

// The deck's camera range reaches this far above its box, for the masts.
constexpr int32_t MAST_ROOM = 64;

}  // namespace

// Builds a deck from its map file or its saved record, and answers questions about the grid: the
// cell at a point, free cells, cannons, enemy places and drawing depth. UpdataMapInfo sets the
// camera range and sorts the anchor cells into lists of cannons, doors and objects. Frame ticks
// the buildings on the object list and GetCannonChip filters the cannon list, so both work from
// the state of the last update. A loaded deck also needs LoadFinal, because until then its
// buildings know just their anchors.
Ref<DeckMap> DeckMap::Create(Ptr<Ship> parent, int32_t modelID, int32_t ofx, int32_t ofy) {
  Ref<DeckMap> map = New<DeckMap>(GetStringArrayStream(modelID), ofx, ofy);
  map->modelID_ = modelID;
  // The first update sees no ship yet, and so takes the deck's own camera range.
  map->UpdataMapInfo();
  map->parentShip_ = parent;
  return map;
}

Ref<ext::util::StringArrayStream> DeckMap::GetStringArrayStream(int32_t modelID) {
  return ReadMapFile(main::ResourceIds::RSRES_DECK_MAP, modelID).lines;
}

// Decks from a file and from a record both start here. The lists exist from the beginning, so they
// can be walked before UpdataMapInfo first fills them.
DeckMap::DeckMap() : MapBase(TYPE_DECK, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  connectPoint_ = Array<Array<int32_t>>::Of({Array<int32_t>(2), Array<int32_t>(2)});
  doorChips_ = New<Chips>();
  objChips_ = New<Chips>();
  cannonChips_ = New<Chips>();
}

DeckMap::DeckMap(Ptr<ext::util::StringArrayStream> sa, int32_t, int32_t) : DeckMap() {
  // The file gives, on one line each, the size, the two connect points, the boss position and the
  // enemy positions, and then one line per cell, row by row. The NextLine calls must keep this
  // order.
  Ref<ext::util::StringArrayStream> line = NextLine(sa);
  const int32_t width = line->GetInt();
  const int32_t height = line->GetInt();
  line = NextLine(sa);
  for (int32_t side = CONNECT_LEFT; side <= CONNECT_RIGHT; ++side) {
    connectPoint_[side][0] = line->GetInt();
    connectPoint_[side][1] = line->GetInt();
  }
  line = NextLine(sa);
  const int32_t bossX = line->GetInt();
  bossPos_ = Array<int32_t>::Of({bossX, line->GetInt()});
  enemyPos_ = NextLine(sa)->GetDoubleArray();
  mapchips_ = Array<Array<Ref<ChipBase>>>(height);
  for (int32_t i = 0; i < height; ++i) {
    mapchips_[i] = Array<Ref<ChipBase>>(width);
    // The grid is stored as [row][column], while the cell's constructor and GetAryChip take the
    // column first.
    for (int32_t j = 0; j < width; ++j) mapchips_[i][j] = New<DeckChip>(NextLine(sa), j, i);
  }
  // A building covers cells before its anchor, which then already carry it.
  for (int32_t i = 0; i < height; ++i) {
    for (int32_t j = 0; j < width; ++j) {
      Ptr<DeckChip> chip = GetAryChip(j, i);
      if (chip->building_ == nullptr && chip->obj_ >= 0) chip->Build(this, chip->obj_);
    }
  }
}

Ptr<DeckChip> DeckMap::GetAryChip(int32_t ax, int32_t ay) {
  // Callers that may reach past the deck's edge, such as DeckBuild::SetAreaChips, test the result
  // for null.
  return Cast<DeckChip>(GetAryBaseChip(ax, ay));
}

GridPoint DeckMap::GetShipOffsetCellLocation(int32_t x, int32_t y) {
  Ptr<Ship> ship = GetParentShip();
  if (ship == nullptr) return GetCellLocation(x, y);
  // The grid is counted from the ship's position: with the ship at (100, 40), the point (130, 55)
  // is looked up as (30, 15).
  return GetCellLocation(x - FloatToInt(ship->GetX()), y - FloatToInt(ship->GetY()));
}

Ptr<DeckChip> DeckMap::GetChip(int32_t x, int32_t y) {
  const GridPoint cell = GetShipOffsetCellLocation(x, y);
  return GetAryChip(cell.x, cell.y);
}

Array<Array<int32_t>> DeckMap::GetEnemyPos() {
  const int32_t enemies = enemyPos_.IsNull() ? 0 : enemyPos_.Length();
  // The boss takes the first record, so two enemy groups give three records, and a deck without
  // groups still gives one.
  Array<Array<int32_t>> records(enemies + 1);
  records[0] = Array<int32_t>::Of({ENEMY_POS_BOSS, bossPos_[0], bossPos_[1]});
  for (int32_t i = 0; i < enemies; ++i) {
    records[i + 1] = Array<int32_t>::Of({ENEMY_POS_GROUP, enemyPos_[i][0], enemyPos_[i][1]});
  }
  return records;
}

Ref<java::util::Vector<DeckChip>> DeckMap::GetCannonChip(int32_t dir) {
  Ref<Chips> chips = New<Chips>();
  // Direction 3 asks for the left cannons and 1 for the right ones. Other values get an empty
  // list, not null.
  const int32_t type = dir == 3   ? DeckObjModel::TYPE_CANNON_LEFT
                       : dir == 1 ? DeckObjModel::TYPE_CANNON_RIGHT
                                  : -1;
  if (type == -1) return chips;
  for (Ptr<DeckChip> chip : *cannonChips_) {
    // A cannon disposed of since the last UpdataMapInfo may still be listed, but its cell no
    // longer has an object model.
    if (chip->GetObjModel() != nullptr && chip->GetObjModel()->type_ == type) chips->Add(chip);
  }
  return chips;
}

void DeckMap::ClearWorkFlag() {
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->workFlag_ = 1;
  }
}

Ref<java::util::Vector<DeckChip>> DeckMap::GetEmptyChip() {
  Ref<Chips> chips = New<Chips>();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<DeckChip> chip = GetAryChip(j, i);
      Ptr<data::DeckChipModel> model = chip->GetModel();
      // A cell under a stairway counts as occupied. workFlag_ is not looked at, so a cell where a
      // fighter works can still be returned.
      if (model != nullptr && model->walk_ != 1 && chip->GetObjModel() == nullptr) chips->Add(chip);
    }
  }
  return chips;
}

// ---- ticks and map information ----

void DeckMap::Frame() {
  // 0 stands for a deck that has not started to move. The random start lets decks differ in their
  // place in the swell.
  if (frame_ == 0) frame_ = Lib::Random(100);
  const int32_t step = Lib::GetRand(0, 2);
  // Comparing before adding keeps the sum from overflowing: close to INT_MAX the counter restarts
  // at step.
  frame_ = frame_ > INT_MAX - step ? step : frame_ + step;
  // Each entry of the wave table lasts for WAVE_STEP_COUNTS counts of frame_, and the remainder
  // leads back to the first entry after the last.
  waveHeight_ = waveHeight[(frame_ / WAVE_STEP_COUNTS) % WAVE_STEPS];
  Ptr<Ship> ship = GetParentShip();
  const bool player = ship != nullptr && ship->type_ == Ship::TYPE_PLAYER;
  for (Ptr<DeckChip> chip : *objChips_) {
    Ptr<DeckBuild> build = chip->building_;
    // The list may be older than the cells, so a building removed since the last update is passed
    // over.
    if (build == nullptr || build->modelID_ < 0) continue;
    build->Updata();
    // Updata does nothing for a steering gear. Its frame and its sail call advance here, and only
    // on the player's ship; after SailCall the count goes from 20 down to 0.
    if (!player || build->GetModel()->type_ != DeckObjModel::TYPE_STEERING_GEAR) continue;
    const int32_t frames =
        main::AppData::GetInstance()->resDeckObj_->seb[build->GetModel()->seb_]->GetMaxFrame();
    build->frame_ = frames < 1 ? 0 : (build->frame_ + 1) % frames;
    build->workFrame_ = std::max(build->workFrame_ - 1, 0);
  }
}

void DeckMap::UpdataMapInfo() {
  MapBase::UpdataMapInfo();
  Ptr<main::AppData> app = main::AppData::GetInstance();
  // Without cells or a player the three lists stay as they were.
  if (GetHeightNum() == 0 || app->player_ == nullptr) return;
  Ptr<Player> player = app->player_;
  Ptr<Ship> ship = GetParentShip();
  Ptr<WorldVehicle> vehicle =
      player->currentShip_ == nullptr ? nullptr : player->currentShip_->parent_.Get();
  Ptr<Wharf> wharf = player->wharf_;
  // Moored at home, the deck scrolls with the port.
  if (wharf != nullptr && wharf->wharfMap_ != nullptr && vehicle != nullptr && ship != nullptr &&
      vehicle->ship_ == ship && vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY) {
    Ptr<WharfMap> port = wharf->wharfMap_;
    // The port's view is brought up to date before its values are copied.
    port->UpdateMapChipView();
    viewX_ = port->viewX_ + FloatToInt(wharf->x_);
    viewY_ = port->viewY_ + FloatToInt(wharf->y_);
    viewW_ = port->viewW_;
    viewH_ = std::max(port->viewH_, GameView().y);
  } else {
    // The range starts 64 higher and is 64 taller, so its lower edge stays in place: a box at -100
    // with height 400 becomes -164 with height 464, and both end at 300.
    viewY_ = mapBBoxY_ - MAST_ROOM;
    viewH_ = mapBBoxH_ + MAST_ROOM;
  }
  cannonChips_ = New<Chips>();
  doorChips_ = New<Chips>();
  objChips_ = New<Chips>();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<DeckChip> chip = GetAryChip(j, i);
      // Only anchors are listed, so a building that covers several cells is ticked once per frame.
      if (!chip->IsBuildParentChip() || chip->building_->modelID_ < 0) continue;
      Ptr<DeckObjModel> model = chip->building_->GetModel();
      if (model->IsCannnon()) cannonChips_->Add(chip);
      if (model->type_ == DeckObjModel::TYPE_DOOR) doorChips_->Add(chip);
      // Stairways stay off this list, so Frame does not tick them.
      if (!model->IsStairway()) objChips_->Add(chip);
    }
  }
}

// No step is refused here. Closed sides and differences in height are already in the costs that
// DeckChip::UpdateNeighborRouteCost sets.
int32_t DeckMap::CheckRoute(Ptr<ChipBase>, int32_t) { return ROUTE_CHECK_OK; }

void DeckMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                            int32_t, int32_t) {}

int32_t DeckMap::GetDepth(int32_t x, int32_t y) {
  Ptr<Ship> ship = GetParentShip();
  const int32_t sx = ship == nullptr ? 0 : FloatToInt(ship->GetX());
  const int32_t sy = ship == nullptr ? 0 : FloatToInt(ship->GetY());
  GridPoint cell = GetCellLocation(x - sx, y - sy);
  int32_t w = 1, h = 1;
  // A point off the deck, or on a cell without a building, is treated as an object of one cell.
  Ptr<DeckChip> chip = GetAryChip(cell.x, cell.y);
  if (chip != nullptr && chip->GetObjModel() != nullptr) {
    // A point on a building sorts with the building's anchor.
    Ptr<DeckBuild> build = chip->building_;
    if (Ptr<DeckChip> anchor = build->parentChip_.Get()) cell = {anchor->GetAX(), anchor->GetAY()};
    w = std::max(build->GetModel()->sizeW_, 1);
    h = build->GetModel()->sizeH_;
  }
  const int32_t rows = h > 1 ? h : 1;
  const GridPoint shipCell = GetCellLocation(sx, sy);
  // With the ship's cell at (0, 0), a plain cell (3, 2) and y = 80 give 3 * 29 + 80 + 0 + 58 =
  // 225. A 2 by 2 building anchored at (4, 3) gives 3 * 29 + 80 + 14 + 58 = 239 for the same y.
  int32_t depth = (cell.x + cell.y - rows - w + shipCell.x + shipCell.y) * 29 + (y - sy) +
                  (29 * rows - 29) / 2 + 58 + sy;
  // The extra height is that of the cell under the point, even when the position came from a
  // building's anchor.
  if (chip != nullptr && chip->height_ == 0) depth += chip->GetHeight() - DeckChip::BASE_HEIGHT;
  return depth;
}

// ---- record ----

void DeckMap::Save(Ptr<java::io::DataOutputStream> os) {
  // Load reads these values back in the same order. The camera range and the lists are not
  // written, since UpdataMapInfo works them out again.
  os->WriteInt(frame_);
  os->WriteInt(waveHeight_);
  os->WriteInt(GetWidthNum());
  os->WriteInt(GetHeightNum());
  for (int32_t side = CONNECT_LEFT; side <= CONNECT_RIGHT; ++side) {
    os->WriteInt(connectPoint_[side][0]);
    os->WriteInt(connectPoint_[side][1]);
  }
  Lib::WriteIntDoubleArray(os, enemyPos_);
  Lib::WriteIntArray(os, bossPos_);
  // The size has to come before the cells. Their records differ in length, as an anchor's holds
  // its building too, so the cells can only be read one after another.
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->Save(os);
  }
  os->WriteInt(curX_);
  os->WriteInt(curY_);
}

Ref<DeckMap> DeckMap::Load(Ptr<java::io::DataInputStream> is) {
  Ref<DeckMap> map = New<DeckMap>();
  map->frame_ = is->ReadInt();
  map->waveHeight_ = is->ReadInt();
  const int32_t width = is->ReadInt();
  const int32_t height = is->ReadInt();
  for (int32_t side = CONNECT_LEFT; side <= CONNECT_RIGHT; ++side) {
    map->connectPoint_[side][0] = is->ReadInt();
    map->connectPoint_[side][1] = is->ReadInt();
  }
  map->enemyPos_ = Lib::ReadIntDoubleArray(is);
  map->bossPos_ = Lib::ReadIntArray(is);
  // Buildings are gathered here because their areas cannot be linked yet: SetAreaChips looks cells
  // up in the map, and the grid is set only after the last cell is read.
  map->loadFinalScr_ = New<java::util::Vector<DeckBuild>>();
  Array<Array<Ref<ChipBase>>> rows(height);
  for (int32_t i = 0; i < height; ++i) {
    rows[i] = Array<Ref<ChipBase>>(width);
    for (int32_t j = 0; j < width; ++j) {
      Ref<DeckChip> chip = DeckChip::Load(is, j, i);
      if (chip->building_ != nullptr) map->loadFinalScr_->Add(chip->building_);
      rows[i][j] = chip;
    }
  }
  map->mapchips_ = rows;
  map->curX_ = is->ReadInt();
  map->curY_ = is->ReadInt();
  return map;
}

void DeckMap::LoadFinal() {
  // A deck built from its file has no such list, and neither has one that was already completed,
  // so a repeated call does nothing.
  if (loadFinalScr_ == nullptr) return;
  // Until this loop has run, a loaded building is carried by its anchor cell alone, and the other
  // cells it covers look free.
  for (Ptr<DeckBuild> build : *loadFinalScr_) build->SetAreaChips(this);
  UpdataMapInfo();
  loadFinalScr_ = nullptr;
}

}  // namespace marrowtide::game::map
