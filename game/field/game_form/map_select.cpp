// The shown map and how it changes: the storey shortcuts, the selector that slides in from the
// side (the storeys and, while the ship lies at a city, the port's destinations), the follow-up
// of every change and the short balloon that names the new map.

#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using game::map::MapBase;
using main::AppData;
using selka::tessel::graph::Graph;

namespace {

constexpr int32_t STOREYS = 4;
// The entry of the port's destinations in the selector's list.
constexpr int32_t DESTINATION_ENTRY = -1;
constexpr int32_t SLIDE_FRAMES = 3;
constexpr int32_t FOCUS_FRAMES = 4;
constexpr int32_t SUB_OPEN_FRAMES = 4;
constexpr int32_t EFFECT_FRAMES = 50;
// The balloon's hop, its full width and the frame from which it names the map.
constexpr int32_t HOP_STEP = 409;
constexpr int32_t BALLOON_W = 94;
constexpr int32_t NAME_FROM = 6;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

Ptr<game::WorldVehicle> CurrentVehicle() {
  Ptr<game::Ship> ship = ThePlayer()->currentShip_;
  return ship ? ship->parent_.Get() : nullptr;
}

bool VisitsCity() {
  Ptr<game::WorldVehicle> vehicle = CurrentVehicle();
  return vehicle && vehicle->state_ == game::WorldVehicle::SHIP_STATE_VISIT_CITY;
}

}  // namespace

Array<int32_t> GameForm::GetMapChangeList() {
  const bool city = AppData::GetInstance()->player_ && VisitsCity();
  const int32_t length = city ? STOREYS + 1 : STOREYS;
  if (getMapChangeListTmp_.IsNull() || getMapChangeListTmp_.Length() != length) {
    getMapChangeListTmp_ = city ? Array<int32_t>::Of({0, 1, 2, 3, DESTINATION_ENTRY})
                                : Array<int32_t>::Of({0, 1, 2, 3});
  }
  return getMapChangeListTmp_;
}

void GameForm::InitMapSelectParam() {
  mapSelectFocus_ = 0;
  mapSelectStep_ = 0;
  mapSelectPosX_ = 0;
  mapSelectFrame_ = 0;
  mapSelectFocusFrame_ = 0;
  mapSelectSubOpenFrame_ = 0;
  mapSelectOneFrameSkip_ = false;
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player && player->currentShip_) {
    Array<int32_t> list = GetMapChangeList();
    for (int32_t i = 0; i < list.Length(); i++) {
      if (list[i] == player->shipStorey_) mapSelectFocus_ = i;
    }
    if (VisitsCity()) {
      if (mapSelectDialog_) mapSelectDialog_->Finish();
      mapSelectDialog_ = New<SubForm>(SubForm::TYPE_WHARH_DEST_SELECT);
      // The selector runs the preview as its own pane: the keys stay the selector's.
      mapSelectDialog_->parent_ = Ptr<MyFormBase>(this);
      try {
        mapSelectDialog_->Init();
      } catch (const Exception&) {
        // The preview is only a picture in the panel; a selector without it still works.
      }
    }
  }
  oldMapSelectFocus_ = mapSelectFocus_;
}

bool GameForm::ProcessMapChange(bool up, bool down) {
  if (mapSelectSubOpenFrame_ < SUB_OPEN_FRAMES) mapSelectSubOpenFrame_++;
  if (mapSelectStep_ == 0) {
    mapSelectFrame_++;
    if (mapSelectFrame_ <= SLIDE_FRAMES) {
      mapSelectPosX_ = Graph::Easing(0, MAP_SELECT_W, 4, mapSelectFrame_, 100);
      return false;
    }
    mapSelectStep_ = 1;
    mapSelectPosX_ = MAP_SELECT_W;
    mapSelectFrame_ = 0;
    mapSelectFocusFrame_ = FOCUS_FRAMES;
    return true;
  }
  if (mapSelectFocusFrame_ < FOCUS_FRAMES) mapSelectFocusFrame_++;
  oldMapSelectFocus_ = mapSelectFocus_;
  Array<int32_t> list = GetMapChangeList();
  if (mapSelectFocus_ < list.Length() && list[mapSelectFocus_] == DESTINATION_ENTRY &&
      mapSelectDialog_) {
    // Only a picture: the keys that close the selector are not the preview's to take.
    mapSelectDialog_->Update(false);
  }
  if (!up && !down) return false;
  const int32_t n = list.Length();
  if (up) mapSelectFocus_ = (mapSelectFocus_ + n - 1) % n;
  if (down) mapSelectFocus_ = (mapSelectFocus_ + 1) % n;
  const int32_t entry = list[mapSelectFocus_];
  ThePlayer()->SetShipStorey(entry == DESTINATION_ENTRY ? Player::STOREY_DECK_MAP : entry);
  MapChanged();
  return false;
}

void GameForm::MapChangeShortcut(bool up, bool down) {
  if (state_ != STATE_MAIN || (!up && !down)) return;
  Ptr<Player> player = ThePlayer();
  if (!player->currentShip_) return;
  if (focus_.Get() && cameraMode_ == CAMERA_MODE_PURSUIT) return;
  player->ChangeShipStorey(!up);
  MapChanged();
  ChangeState(STATE_MAIN);
}

void GameForm::MapChanged() {
  mapChangeEffectFrame_ = 0;
  mapSelectFocusFrame_ = 0;
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> map = player->GetCurrentMap();
  if (map && map->baseType_ == MapBase::TYPE_LAND && player->currentShip_) {
    Ptr<game::WorldVehicle> vehicle = CurrentVehicle();
    if (vehicle) {
      SetCursor(static_cast<int32_t>(vehicle->x_), static_cast<int32_t>(vehicle->y_), true);
    }
  }
  ResetOffscreen(true);
}

void GameForm::DecideMapChangeState() { ChangeState(STATE_MAIN); }

void GameForm::ProMapChangeEffect() {
  if (mapChangeEffectFrame_ < EFFECT_FRAMES) mapChangeEffectFrame_++;
}

void GameForm::DrawMapChangeEffect(Ptr<Graphics> g, int32_t x, int32_t y) {
  const int32_t f = mapChangeEffectFrame_;
  if (f > EFFECT_FRAMES - 1) return;
  const int32_t hop = Lib::Bezier(0, -10, 0, f * HOP_STEP);
  Lib::DrawWide(g, AppData::GetInstance()->resGame_, main::ResGame::RESGAME_SEB_EFFECT_BALLOON, x,
                y + hop, Graph::Easing(0, BALLOON_W, 2, f, 10), ANCHOR_CENTER);
  if (f < NAME_FROM) return;
  // Dark letters with a white edge: the balloon behind the storey's name is white.
  g->SetColor(AppData::COLOR_FONT_BLACK);
  g->DrawStringBold(ThePlayer()->GetStoreyName(), static_cast<float>(x),
                    static_cast<float>(y + hop + 4), Graphics::GetColorOfRGB(255, 255, 255),
                    ANCHOR_CENTER);
}

void GameForm::ScaleReset() {
  MyFormBase::Init();
  ResetZooms();
}

}  // namespace marrowtide::form
