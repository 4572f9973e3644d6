// The map the main screen shows (the port before the first ship, then one of four storeys), the
// cursor of each map, the lookups of maps and deck chips for the battles and the renderer, and a
// few figures of the home port: its shop levels, the smithy's level, the world power and the
// total quest score.

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/item_data.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;

namespace {

// GetCurrentMap has a case for four storeys and ChangeShipStorey wraps at this number, so a new
// storey needs both changed.
constexpr int32_t STOREYS = 4;
// AddSmithCountExp adds one point per call, so counting from 0 the hundredth call takes
// GetSmithCountLv from 0 to 1.
constexpr int32_t SMITH_LEVEL_EXP = 100;
constexpr int32_t WHARF_BLOCK_SHOP = 1;
constexpr int32_t PLAYER_KING = 0;

// The inner storey of a ship for a storey number, or none.
Ptr<map::ShipInMap> InnerStorey(Ptr<Ship> ship, int32_t index) {
  // Storey numbers arrive here unchecked. A ship with a single inner storey yields null for index
  // 1, and callers have to expect that.
  if (ship->inMap_.IsNull() || index < 0 || index >= ship->inMap_.Length()) return nullptr;
  return ship->inMap_[index];
}

}  // namespace

Ptr<map::MapBase> Player::GetCurrentMap() {
  // Until the flag is set and a ship is current, shipStorey_ plays no part and the port is the
  // map, or null when there is no port either.
  if (!CheckEventFlag(FLAG_GET_SHIP) || currentShip_ == nullptr) {
    if (wharf_ == nullptr) return nullptr;
    return wharf_->wharfMap_;
  }
  switch (shipStorey_) {
    case STOREY_LAND_MAP:
      return landMap_;
    case STOREY_DECK_MAP:
      return currentShip_->deck_;
    case STOREY_IN_UP_MAP:
      return InnerStorey(currentShip_, 0);
    case STOREY_IN_DOWN_MAP:
      return InnerStorey(currentShip_, 1);
    default:
      return nullptr;
  }
}

String Player::GetStoreyName() {
  // Before the ship flag is set the label is a fixed one, whatever shipStorey_ holds.
  if (CheckEventFlag(FLAG_GET_SHIP)) return STOREY_LIST()[shipStorey_];
  return Language::TranslateText(u"桟橋", false);
}

void Player::ChangeShipStorey(bool next) {
  // STOREYS is added before the remainder because % keeps a negative sign: stepping back from 0
  // gives (0 + 4 - 1) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0.
  shipStorey_ = (shipStorey_ + STOREYS + (next ? 1 : -1)) % STOREYS;
  Ptr<map::MapBase> map = GetCurrentMap();
  // Only the map now shown is recomputed, while SetShipStorey refreshes them all. A storey without
  // a map is still selected, hence the null check.
  if (map != nullptr) map->UpdataMapInfo();
}

void Player::SetShipStorey(int32_t type) {
  // The value is stored as given, without the wrapping of ChangeShipStorey; for one outside the
  // cases of GetCurrentMap, that method returns null once a ship is in use.
  shipStorey_ = type;
  UpdataMapInfo();
}

Array<int32_t> Player::GetCursor() {
  // The cursor is kept in the map itself, so switching storeys brings back the position each one
  // had. This method and SetCursor both need a current map to exist.
  Ptr<map::MapBase> map = GetCurrentMap();
  corsorTmp_[0] = map->curX_;
  corsorTmp_[1] = map->curY_;
  return corsorTmp_;
}

void Player::SetCursor(int32_t x, int32_t y) {
  Ptr<map::MapBase> map = GetCurrentMap();
  map->curX_ = x;
  map->curY_ = y;
}

Ptr<data::Land> Player::GetCountry() { return AppData::GetInstance()->landList_[countryIndex_]; }

Ptr<map::LandMap> Player::GetLandMap() { return landMap_; }

void Player::ChangeCountry(int32_t index) {
  landMap_ = nullptr;
  // The index has to be set before the next line, since GetCountry looks the country up by it.
  countryIndex_ = index;
  landMap_ = map::LandMap::Create(GetCountry()->mapIndex_);
  if (currentShip_ != nullptr) {
    // The ship holds its vehicle through a weak reference; the locked one keeps the vehicle alive
    // while it is moved. Without a vehicle the placing is skipped.
    Ref<WorldVehicle> vehicle = currentShip_->parent_.Lock();
    if (vehicle != nullptr) {
      const map::GridPoint base = landMap_->basePos_;
      const map::GridPoint centre = landMap_->GetCellCenter(base.x, base.y);
      // The qualified call runs the base class's SetPosition even if the vehicle overrides it. The
      // arrival cell is then set to the same base cell, so that the vehicle's position and its
      // destination agree on the new map.
      vehicle->ScriptObjectBase::SetPosition(static_cast<float>(centre.x),
                                             static_cast<float>(centre.y), vehicle->dir_);
      vehicle->arriveAx_ = base.x;
      vehicle->arriveAy_ = base.y;
    }
    PlayerHooks& screens = PlayerHooks::Get();
    // This follows the move, because the camera would otherwise centre on the ship's place on the
    // old map. The hook is optional here and is skipped when not handed over.
    if (screens.centreOnShip) screens.centreOnShip();
  }
  netManager_->DecideNetShipPos();
  UpdataMapInfo();
}

void Player::UpdataMapInfo() {
  UpdateWharfShopLv();
  if (currentShip_ != nullptr) {
    int32_t warehouse = 0;
    int32_t prison = 0;
    for (int32_t i = 0; i < currentShip_->inMap_.Length(); i++) {
      Ptr<map::ShipInMap> storey = currentShip_->inMap_[i];
      // Each storey is refreshed before its chip lists are read, so the totals rest on its updated
      // state.
      storey->UpdataMapInfo();
      for (int32_t j = 0; j < storey->warehouseChips_->Size(); j++) {
        warehouse += storey->warehouseChips_->ElementAt(j)->building_->GetWareHouseStockMax();
      }
      for (int32_t j = 0; j < storey->prisonChips_->Size(); j++) {
        prison += storey->prisonChips_->ElementAt(j)->building_->GetPrizonCrewMax();
      }
    }
    currentShip_->deck_->UpdataMapInfo();
    // The sums start from zero and replace the old limits, so repeated calls do not pile up:
    // warehouses of 20 and 30 give 50 each time. With no current ship both limits keep their last
    // values.
    warehouseMax_->Set(warehouse);
    prizonCrewMax_->Set(prison);
  }
  if (landMap_ != nullptr) landMap_->UpdataMapInfo();
  if (wharf_ != nullptr) wharf_->wharfMap_->UpdataMapInfo();
}

void Player::UpdateWharfShopLv() {
  // The levels are rebuilt from nothing on each call, so a shop that is gone or changed leaves no
  // remainder.
  for (int32_t i = 0; i < wharfShopLv_.Length(); i++) wharfShopLv_[i] = 0;
  const Array<Ref<data::WharfArea>>& areas = AppData::GetInstance()->wharfAreaList_;
  for (int32_t i = 0; i < areas.Length(); i++) {
    Ptr<data::WharfArea> area = areas[i];
    // A shop in a city not reached yet serves nobody.
    Ptr<data::City> city = area->GetCity();
    // A value of 1 marks a city as not yet reached. An area that belongs to no city is counted.
    if (city != nullptr && city->isArraive_ == 1) continue;
    Ptr<data::WharfBlock> block = area->GetBlock();
    if (block == nullptr || block->type_ != WHARF_BLOCK_SHOP) continue;
    // The shop type indexes the level table directly, so types outside it are passed over.
    if (block->shopType_ < 0 || block->shopType_ >= wharfShopLv_.Length()) continue;
    // The stored level counts from 0, hence the 1: two shops of one type at levels 0 and 2 add 1 +
    // 3 = 4.
    wharfShopLv_[block->shopType_] += area->lv_->Get() + 1;
  }
}

// The reverse of GetMap: a ship's map gives {MAP_TYPE_SHIP, position in ships_, index within the
// ship}, the port {MAP_TYPE_WHARF, -1, -1}, and a map found in neither {-1, -1, -1}. The result is
// written into one member array that the next call overwrites.
Array<int32_t> Player::MapIndexOf(Ptr<map::MapBase> map) {
  for (int32_t i = 0; i < ships_->Size(); i++) {
    Ptr<Ship> ship = ships_->ElementAt(i)->GetShip();
    // An entry without a ship is skipped but keeps its number, so the position stays valid for
    // GetMap.
    if (ship == nullptr) continue;
    const int32_t index = ship->IndexOf(map);
    if (index < 0) continue;
    mapIndexOf_tmp[0] = MAP_TYPE_SHIP;
    mapIndexOf_tmp[1] = i;
    mapIndexOf_tmp[2] = index;
    return mapIndexOf_tmp;
  }
  // The port is recognised by identity, with both pointers compared as Object because their static
  // types differ.
  const bool port = wharf_ != nullptr && map != nullptr &&
                    map.GetObject() == static_cast<Object*>(wharf_->wharfMap_.GetObject());
  mapIndexOf_tmp[0] = port ? MAP_TYPE_WHARF : -1;
  mapIndexOf_tmp[1] = -1;
  mapIndexOf_tmp[2] = -1;
  return mapIndexOf_tmp;
}

Ptr<map::MapBase> Player::GetMap(int32_t type, int32_t groupID, int32_t index) {
  if (type == MAP_TYPE_WHARF) return wharf_ == nullptr ? nullptr : wharf_->wharfMap_;
  // The group is checked here; the index goes to the ship as it is.
  if (type != MAP_TYPE_SHIP || groupID < 0 || groupID >= ships_->Size()) return nullptr;
  Ptr<Ship> ship = ships_->ElementAt(groupID)->GetShip();
  if (ship == nullptr) return nullptr;
  return ship->GetMap(index);
}

Ptr<Ship> Player::GetDeckParentShip(float x, float y) {
  // The casts cut towards zero, so 12.9 is tested as 12.
  const int32_t ix = static_cast<int32_t>(x);
  const int32_t iy = static_cast<int32_t>(y);
  for (int32_t i = 0; i < ships_->Size(); i++) {
    Ptr<Ship> ship = ships_->ElementAt(i)->GetShip();
    // The first match in list order wins where ships overlap.
    if (ship != nullptr && ship->HitCheckRough(ix, iy)) return ship;
  }
  return nullptr;
}

Ptr<map::DeckChip> Player::GetDeckChip(float x, float y) {
  // Only that first ship is asked for a chip; a second one under the same point is not tried.
  Ptr<Ship> ship = GetDeckParentShip(x, y);
  if (ship == nullptr) return nullptr;
  return ship->deck_->GetChip(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

int32_t Player::GetDeckDepth(float x, float y) {
  Ptr<Ship> ship = GetDeckParentShip(x, y);
  if (ship == nullptr) return 0;
  return ship->deck_->GetDepth(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

Ptr<map::ShipInChip> Player::GetShipInChip(int32_t level, int32_t ax, int32_t ay) {
  if (currentShip_ == nullptr) return nullptr;
  // Level 0 is the storey that GetCurrentMap shows for STOREY_IN_UP_MAP, level 1 the one for
  // STOREY_IN_DOWN_MAP.
  Ptr<map::ShipInMap> storey = InnerStorey(currentShip_, level);
  if (storey == nullptr) return nullptr;
  return storey->GetAryChip(ax, ay);
}

int32_t Player::GetSmithCountLv() { return smithCountExp_->Get() >= SMITH_LEVEL_EXP ? 1 : 0; }

void Player::AddSmithCountExp() { smithCountExp_->Add(1); }

bool Player::IsExtSmith() {
  // At level 0 the answer is no whatever is in stock, so the item list is not searched.
  if (GetSmithCountLv() <= 0) return false;
  const Array<Ref<data::ItemData>>& items = AppData::GetInstance()->itemList_;
  for (int32_t i = 0; i < items.Length(); i++) {
    Ptr<data::ItemData> item = items[i];
    // One item is enough: it must be found (find_ is not 1), in stock, and fit for the smithy.
    if (item->find_ != 1 && item->GetNum() > 0 && item->IsSmithItem()) return true;
  }
  return false;
}

int32_t Player::GetWorldPow() {
  // The areas' power is added to a local copy, so worldPow_ keeps the base alone and repeated
  // calls give the same sum.
  int32_t power = worldPow_->Get();
  const Array<Ref<data::WharfArea>>& areas = AppData::GetInstance()->wharfAreaList_;
  for (int32_t i = 0; i < areas.Length(); i++) {
    // The buildings of a port that the fleet has not reached yet add nothing to its power.
    Ptr<data::City> city = areas[i]->GetCity();
    if (city != nullptr && city->isArraive_ == 1) continue;
    power += areas[i]->GetPower();
  }
  return power;
}

int32_t Player::GetTotalQuestScore() {
  Ptr<AppData> apdat = AppData::GetInstance();
  int32_t score = 0;
  for (int32_t i = 0; i < apdat->courseDataList_.Length(); i++) {
    score += apdat->courseDataList_[i]->questScore_->Get();
  }
  for (int32_t i = 0; i < apdat->landAreaList_.Length(); i++) {
    score += apdat->landAreaList_[i]->questScore_->Get();
  }
  return score;
}

void Player::DrawMyKingWait(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left) {
  data::Land::DrawKing(g, x, y, true, left, PLAYER_KING);
}

// Differs from DrawMyKingWait only in the fourth argument, false here.
void Player::DrawKingShit(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left) {
  data::Land::DrawKing(g, x, y, false, left, PLAYER_KING);
}

}  // namespace marrowtide::game
