// The glide to where something happens: the screen fades over to the map of the event, zooms
// in, glides the camera to the spot and starts the fixed event there, then zooms back. Walker
// scripts and the player's effects open it.

#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/field/camera_scene.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/system/system_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;

namespace {

// The steps run in this order and the last one pops the form. A form whose map is already the
// current one enters at STEP_GLIDE.
constexpr int32_t STEP_FADE_OUT = 0;
constexpr int32_t STEP_FADE_IN = 1;
constexpr int32_t STEP_GLIDE = 2;
constexpr int32_t STEP_ZOOM_BACK = 3;

constexpr int32_t FADE_FRAMES = 10;

void InitCameraMoveToEvent(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->backAlpha_ = false;
  form->orgScale_ = app->frmGame_->GetScale();
  // No change of map is needed here, so both fades and ArriveOnMap are skipped, and the storey and
  // cursor stay as the player left them.
  if (app->player_->GetCurrentMap() == Ptr<game::map::MapBase>(form->map_)) {
    form->processStep_ = STEP_GLIDE;
  }
}

// The storey of the event's map, and the point from which the camera starts gliding there.
void ArriveOnMap(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  app->frmGame_->ChangeState(GameForm::STATE_MAIN);
  Array<int32_t> where = player->MapIndexOf(form->map_);
  // The first entry of the index tells the kind of map and the third the storey on the ship. A
  // storey outside 0 to 2 leaves the current one in place.
  if (where[0] == Player::MAP_TYPE_SHIP) {
    switch (where[2]) {
      case 0:
        player->SetShipStorey(Player::STOREY_DECK_MAP);
        break;
      case 1:
        player->SetShipStorey(Player::STOREY_IN_UP_MAP);
        break;
      case 2:
        player->SetShipStorey(Player::STOREY_IN_DOWN_MAP);
        break;
      default:
        break;
    }
  } else {
    player->SetShipStorey(Player::STOREY_DECK_MAP);
  }
  // The current cursor is the fallback start, kept when neither case below applies or the deck has
  // no doors.
  Array<int32_t> cursor = player->GetCursor();
  int32_t x = cursor[0];
  int32_t y = cursor[1];
  if (Is<game::map::ShipInMap>(form->map_)) {
    const game::map::GridPoint p = form->map_->GetCellCenter(0, 0);
    x = p.x;
    y = p.y;
  } else if (Is<game::map::DeckMap>(form->map_) && player->currentShip_ != nullptr) {
    // The door is looked up on the current ship's deck, not on the form's own map, and only the
    // first door counts.
    Ptr<game::map::DeckMap> deck = player->currentShip_->deck_;
    if (deck != nullptr && deck->doorChips_ != nullptr && deck->doorChips_->Size() > 0) {
      Ptr<game::map::DeckChip> door = deck->doorChips_->ElementAt(0);
      const game::map::GridPoint p = deck->GetCellCenter(door->GetAX(), door->GetAY());
      x = p.x;
      y = p.y;
      // The wharf's position is taken off the door's centre: a door at x 300 with the wharf at x
      // 120 starts the camera at 180.
      if (player->wharf_ != nullptr) {
        x -= FloatToInt(player->wharf_->x_);
        y -= FloatToInt(player->wharf_->y_);
      }
    }
  }
  // The counter stands past FADE_FRAMES after the fade-out; without this reset the fade-in would
  // end on its first step.
  form->fadeFrame_ = 0;
  app->frmGame_->SetCursor(x, y);
  form->processStep_ = STEP_FADE_IN;
}

void StepGlide(Ptr<SubForm> form) {
  if (!GlideCameraIn(form)) return;
  Ptr<AppData> app = AppData::GetInstance();
  // An event number outside the list starts nothing, but the camera still zooms back and the form
  // still closes.
  if (ext::util::Lib::CheckLength(app->eventList_, form->value1_)) {
    app->StartEvent(form->value1_);
  }
  form->scaleFrame_ = 0;
  // Leaving the glide step in the same call keeps the event from being started a second time.
  form->processStep_ = STEP_ZOOM_BACK;
}

void StepZoomBack(Ptr<SubForm> form) {
  // The map information and the offscreen are renewed once, after the zoom has finished, and only
  // then does the form close.
  if (!ZoomCameraBack(form)) return;
  Ptr<AppData> app = AppData::GetInstance();
  app->player_->UpdataMapInfo();
  app->frmGame_->ResetOffscreen();
  form->Pop();
}

bool ProCameraMoveToEvent(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case STEP_FADE_OUT:
      // Counting from 0, the steps that reach 1 to 10 only darken the screen; the eleventh makes
      // 11 and changes the map.
      if (++form->fadeFrame_ > FADE_FRAMES) ArriveOnMap(form);
      break;
    case STEP_FADE_IN:
      if (++form->fadeFrame_ > FADE_FRAMES) form->processStep_ = STEP_GLIDE;
      break;
    case STEP_GLIDE:
      StepGlide(form);
      break;
    case STEP_ZOOM_BACK:
      StepZoomBack(form);
      break;
    default:
      break;
  }
  return true;
}

// The screen darkens to black while it fades out and clears again while it fades in.
void DrawCameraMoveToEvent(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  switch (form->processStep_) {
    case STEP_FADE_OUT:
      ext::util::Lib::FillFade(g, form->fadeFrame_, FADE_FRAMES);
      break;
    case STEP_FADE_IN:
      // The count is turned round, so the fade-in starts as dark as the fade-out ended: frame 0
      // gives 10 of 10, frame 3 gives 7, frame 10 gives 0.
      ext::util::Lib::FillFade(g, FADE_FRAMES - form->fadeFrame_, FADE_FRAMES);
      break;
    default:
      break;
  }
}

}  // namespace

// The target is kept in whole numbers, and the map given here decides in the init whether the
// fades are needed.
Ref<SubForm> CreateCameraMoveToEvent(int32_t eventID, Ptr<game::map::MapBase> map, float x,
                                     float y) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_CAMERA_MOVE_TO_EVENT);
  form->endX_ = FloatToInt(x);
  form->endY_ = FloatToInt(y);
  form->map_ = map;
  form->value1_ = eventID;
  return form;
}

// The index travels in value1_, the slot that holds the event number in a camera move, so its
// meaning depends on the form's type.
Ref<SubForm> CreateCitySizeUp(int32_t index) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_CITY_SIZE_UP);
  form->value1_ = index;
  return form;
}

Ref<SubForm> CreateOpenLandArea(Ptr<data::LandArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_OPEN_LAND_AREA);
  form->landArea_ = area;
  return form;
}

SubFormScreen CameraMoveToEventScreen() {
  return SubFormScreen{
      .init = InitCameraMoveToEvent, .step = ProCameraMoveToEvent, .draw = DrawCameraMoveToEvent};
}

}  // namespace marrowtide::form
