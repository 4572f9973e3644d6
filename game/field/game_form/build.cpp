// The build modes of the ship's interior: entering them from the build screen, the floor line
// and the demolition rectangle they work on, and whether a reserved ship extension may be fitted
// now.

#include <cstdlib>

#include "game/data/ship_in_chip_model.h"
#include "game/field/game_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using data::ShipInChipModel;
using game::Player;
using game::map::ChipBase;
using game::map::GridPoint;
using game::map::MapBase;
using game::map::ShipInChip;
using main::AppData;

namespace {

// A floor line runs along a row (direction 2) or a column (direction 1).
constexpr int32_t ROAD_ALONG_ROW = 2;
constexpr int32_t ROAD_ALONG_COLUMN = 1;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// An id outside the table gives null instead of an index error, so callers must handle null;
// BuildMode then goes to STATE_BUILD and GetBuildRoadPrice answers 0.
Ptr<ShipInChipModel> ModelOf(int32_t id) {
  Array<Ref<ShipInChipModel>> models = AppData::GetInstance()->shipInChipModel_;
  return id >= 0 && id < models.Length() ? Ptr<ShipInChipModel>(models[id]) : nullptr;
}

// The model type of the chip at a cell, −1 for none.
int32_t ModelTypeAt(Ptr<MapBase> map, int32_t x, int32_t y) {
  // The kind of chip is tested before the cast, so a cell holding some other ChipBase counts as
  // empty here.
  Ptr<ChipBase> chip = map->GetAryBaseChip(x, y);
  if (!chip || !Is<ShipInChip>(chip)) return -1;
  Ptr<ShipInChipModel> model = Cast<ShipInChip>(chip)->GetModel();
  return model ? model->type_ : -1;
}

}  // namespace

// The start cell is reset to −1, which GetBuildRoadList and GetDestructRect read as "no start
// fixed yet"; a stale start would draw a line from the previous session. Only a floor model enters
// STATE_BUILD_ROAD, where a line is laid; other models go to STATE_BUILD.
bool GameForm::BuildMode(int32_t no) {
  buildNo_ = no;
  buildRoadStartX_ = -1;
  buildRoadStartY_ = -1;
  constructBlinkWait_ = 0;
  buildNoHouseHumanWait_ = 0;
  focus_ = nullptr;
  trackingFocus_ = false;
  Ptr<ShipInChipModel> model = ModelOf(no);
  if (model) model->new_ = 1;
  ChangeState(model && model->type_ == ShipInChipModel::TYPE_FLOOR ? STATE_BUILD_ROAD
                                                                   : STATE_BUILD);
  return true;
}

bool GameForm::DestructMode(int32_t destructNo) {
  ChangeState(STATE_DESTRUCT);
  buildNo_ = destructNo;
  buildRoadStartX_ = -1;
  buildRoadStartY_ = -1;
  focus_ = nullptr;
  trackingFocus_ = false;
  return true;
}

// Unlike the two demolition modes, this one keeps its argument in destructID_ and leaves buildNo_
// as it was.
void GameForm::ReplaceMode(int32_t des) {
  ChangeState(STATE_REPLACE);
  buildRoadStartX_ = -1;
  buildRoadStartY_ = -1;
  replaceX_ = -1;
  replaceY_ = -1;
  replaceLevel_ = -1;
  replaceModel_ = -1;
  destructID_ = des;
}

void GameForm::AreaDestruct(int32_t destructNo) {
  ChangeState(STATE_AREA_DESTRUCT);
  buildNo_ = destructNo;
  buildRoadStartX_ = -1;
  buildRoadStartY_ = -1;
  focus_ = nullptr;
  trackingFocus_ = false;
}

// Builds a straight line from the start cell along the longer axis and ignores the cursor's offset
// on the other one. From (2,5) to (6,4) the differences are 4 and 1, so the cells are (2,5) to
// (6,5), each with direction 2. Cells come out in ascending order whichever way the cursor lies,
// so the start is either the first or the last entry; GetBuildRoadLastLocation relies on that.
std::vector<Array<int32_t>> GameForm::RoadLine(int32_t sx, int32_t sy, int32_t cx, int32_t cy) {
  std::vector<Array<int32_t>> cells;
  // A tie runs along the column.
  if (std::abs(cy - sy) < std::abs(cx - sx)) {
    for (int32_t x = std::min(sx, cx); x <= std::max(sx, cx); x++) {
      cells.push_back(Array<int32_t>::Of({x, sy, ROAD_ALONG_ROW}));
    }
  } else {
    for (int32_t y = std::min(sy, cy); y <= std::max(sy, cy); y++) {
      cells.push_back(Array<int32_t>::Of({sx, y, ROAD_ALONG_COLUMN}));
    }
  }
  return cells;
}

std::vector<Array<int32_t>> GameForm::GetBuildRoadList() {
  std::vector<Array<int32_t>> cells;
  if (buildRoadStartX_ == -1) return cells;
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  Array<int32_t> cursor = ThePlayer()->GetCursor();
  // The player's cursor is in map units, while the start is a cell, so it is converted before the
  // two are compared.
  const GridPoint c = map->GetCellLocation(cursor[0], cursor[1]);
  Ptr<ShipInChipModel> model = ModelOf(buildNo_);
  const int32_t type = model ? model->type_ : -1;
  // Only the cells of the line's own kind of floor take part; the rest are stepped over.
  for (const Array<int32_t>& cell : RoadLine(buildRoadStartX_, buildRoadStartY_, c.x, c.y)) {
    // The range test comes first because the cursor's cell may lie off the map, and the chip
    // lookup should only see cells on it.
    if (map->CheckRange(cell[0], cell[1]) && ModelTypeAt(map, cell[0], cell[1]) == type) {
      cells.push_back(cell);
    }
  }
  return cells;
}

// Charges the model's cost once for each cell of the line whose floor would really change. With a
// cost of 50 and five cells, two of which already carry this model, the price is 150.
int32_t GameForm::GetBuildRoadPrice() {
  Ptr<ShipInChipModel> model = ModelOf(buildNo_);
  if (!model) return 0;
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  int32_t price = 0;
  for (const Array<int32_t>& cell : GetBuildRoadList()) {
    Ptr<ChipBase> chip = map->GetAryBaseChip(cell[0], cell[1]);
    if (Is<ShipInChip>(chip) && Cast<ShipInChip>(chip)->GetModelID() != buildNo_) {
      price += model->buildCost_->Get();
    }
  }
  return price;
}

// Returns left, top, width and height in cells, both ends included. Only the cursor end is clamped
// to the map, so the start must already be on it. On a map of 10 by 8, a start of (3,4) and a
// cursor of (12,1) clamp to (9,1) and give {3, 1, 7, 4}.
std::array<int32_t, 4> GameForm::DestructRect(int32_t sx, int32_t sy, int32_t cx, int32_t cy,
                                              int32_t columns, int32_t rows) {
  cx = AppData::Clamp(cx, 0, columns - 1);
  cy = AppData::Clamp(cy, 0, rows - 1);
  return {std::min(sx, cx), std::min(sy, cy), std::abs(sx - cx) + 1, std::abs(sy - cy) + 1};
}

// Null means that no corner has been fixed. Otherwise the result is written into one member array,
// which the next call fills again.
Array<int32_t> GameForm::GetDestructRect() {
  if (buildRoadStartX_ == -1) return nullptr;
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  Array<int32_t> cursor = ThePlayer()->GetCursor();
  const GridPoint c = map->GetCellLocation(cursor[0], cursor[1]);
  const std::array<int32_t, 4> rect = DestructRect(buildRoadStartX_, buildRoadStartY_, c.x, c.y,
                                                   map->GetWidthNum(), map->GetHeightNum());
  for (int32_t i = 0; i < 4; i++) getBuildRoadRect_tmp[i] = rect[static_cast<size_t>(i)];
  return getBuildRoadRect_tmp;
}

// Forcing skips the reservation count and the crew check, but the ship must still be in the
// city-visit state with no search under way.
bool GameForm::CheckShipExtension(bool force) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player->shipExtensionReserveNum_->Get() <= 0 && !force) return false;
  Ptr<game::WorldVehicle> vehicle =
      player->currentShip_ ? player->currentShip_->parent_.Get() : nullptr;
  if (!vehicle || vehicle->state_ != game::WorldVehicle::SHIP_STATE_VISIT_CITY) return false;
  if (player->searchState_ != Player::SEARCH_STATE_NONE) return false;
  if (force) return true;
  // The ship is not enlarged under a crew member busy in an analysis room.
  Ptr<java::util::Vector<game::Human>> walkers =
      app->humans_.Length() > 0 ? Ptr<java::util::Vector<game::Human>>(app->humans_[0]) : nullptr;
  // Only the first group of humans_ is examined, and a missing group or an empty one blocks
  // nothing.
  for (int32_t i = 0; walkers && i < walkers->Size(); i++) {
    Ptr<game::Human> h = walkers->Get(i);
    if (!h || h->GetFirstScriptID() != game::Human::SCR_VISIT_ACTION) continue;
    Ptr<ShipInChip> chip = h->GetVisitChip();
    Ptr<ShipInChipModel> model = chip ? chip->GetModel() : nullptr;
    if (model && model->type_ == ShipInChipModel::TYPE_LABO) return false;
  }
  return true;
}

}  // namespace marrowtide::form
