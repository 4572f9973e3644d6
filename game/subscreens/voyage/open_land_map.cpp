// The fog lifting from a surveyed area of the land map: the screen fades over to the land map and
// the fog clears from the area's chips in a wave that spreads out from its centre, each ring
// starting two updates after the ring inside it.
//
// Slots: `landArea_` the area surveyed; `object_` its chips in the wave's order (`FogWave`);
// `processStep_` STEP_FADE_OUT, STEP_FADE_IN or STEP_WAVE; `fadeFrame_` the fade's counter.

#include <cstdlib>
#include <vector>

#include "game/data/land_area.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/area_rings.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using game::map::LandChip;
using main::AppData;

namespace {

constexpr int32_t STEP_FADE_OUT = 0;
constexpr int32_t STEP_FADE_IN = 1;
constexpr int32_t STEP_WAVE = 2;
constexpr int32_t FADE_FRAMES = 10;
// A chip is half clear from this count of the wave and clear from the next threshold; the ring
// outside starts once a chip of this ring has counted three.
constexpr int32_t HALF_AT = 8;
constexpr int32_t OPEN_AT = 12;
constexpr int32_t NEXT_RING_AT = 3;
constexpr int8_t DONE = 0;

// The area's chips, nearest the centre first.
class FogWave : public Object {
 public:
  struct Chip {
    Ref<LandChip> chip;
    int32_t counter = 0;
    int32_t distance = 0;
  };
  const char* TypeName() const override { return "FogWave"; }
  std::vector<Chip> chips;
};

Ptr<FogWave> Wave(Ptr<SubForm> form) { return Cast<FogWave>(form->object_); }

void InitOpenLandMap(Ptr<SubForm> form) {
  Ref<FogWave> wave = New<FogWave>();
  for (const RingChip& c : AreaChipsByRing(form->landArea_)) {
    wave->chips.push_back({.chip = c.chip, .distance = c.ring});
  }
  form->object_ = wave;
  form->backAlpha_ = false;
}

// One update of the wave; true once the outermost ring is half clear.
bool WavePass(Ptr<SubForm> form) {
  std::vector<FogWave::Chip>& chips = Wave(form)->chips;
  int32_t reach = 0;
  for (FogWave::Chip& c : chips) {
    if (c.distance > reach) continue;
    c.counter += 1;
    const int8_t target = c.counter >= OPEN_AT   ? LandChip::OPEN_STATE_OPEN
                          : c.counter >= HALF_AT ? LandChip::OPEN_STATE_HALF
                                                 : LandChip::OPEN_STATE_CLOSE;
    if (target < c.chip->openState_) c.chip->openState_ = target;
    if (c.counter >= NEXT_RING_AT) reach = c.distance + 1;
  }
  return chips.empty() || chips.back().counter > HALF_AT;
}

bool ProOpenLandMap(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  switch (form->processStep_) {
    case STEP_FADE_OUT:
      if (++form->fadeFrame_ > FADE_FRAMES) {
        player->SetShipStorey(game::Player::STOREY_LAND_MAP);
        Ptr<game::WorldVehicle> ship = player->currentShip_->parent_.Get();
        app->frmGame_->SetCursor(FloatToInt(ship->x_), FloatToInt(ship->y_));
        form->fadeFrame_ = 0;
        form->processStep_ = STEP_FADE_IN;
      }
      break;
    case STEP_FADE_IN:
      if (++form->fadeFrame_ > FADE_FRAMES) form->processStep_ = STEP_WAVE;
      break;
    case STEP_WAVE:
      app->frmGame_->ResetOffscreen();
      if (!WavePass(form)) break;
      form->landArea_->open_ = DONE;
      form->landArea_->clear_ = DONE;
      form->landArea_->show_ = DONE;
      player->landMap_->UpdateOpenState(true);
      player->landMap_->UpdataMapInfo();
      form->Pop();
      break;
    default:
      break;
  }
  return true;
}

void DrawOpenLandMap(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  if (form->processStep_ == STEP_FADE_OUT || form->processStep_ == STEP_FADE_IN) {
    FadeEffect(g, form->processStep_ == STEP_FADE_OUT, form->fadeFrame_);
  }
}

}  // namespace

Ref<SubForm> CreateOpenLandMap(Ptr<data::LandArea> landArea) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_OPEN_LAND_MAP);
  form->landArea_ = landArea;
  return form;
}

SubFormScreen OpenLandMapScreen() {
  return SubFormScreen{.init = InitOpenLandMap, .step = ProOpenLandMap, .draw = DrawOpenLandMap};
}

}  // namespace marrowtide::form
