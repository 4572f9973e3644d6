// A new survey area comes into sight on the land map: the screen fades over to the land map at
// full size, the camera glides from the ship to the area, and the area's chips appear in a wave
// that spreads out from its centre, each ring starting two updates after the ring inside it.
// An area that is already in sight closes the screen at once.
//
// Slots: `landArea_` the area; `object_` its chips in the wave's order (`RevealWave`);
// `processStep_` STEP_FADE_OUT, STEP_FADE_IN, STEP_GLIDE or STEP_WAVE; `fadeFrame_` the fades'
// counter; `frame_` the glide's counter.

#include <cstdlib>
#include <vector>

#include "game/data/land_area.h"
#include "game/ext/lib.h"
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
#include "library/core/scope_guard.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::map::LandChip;
using main::AppData;
using selka::tessel::graph::Graph;

namespace {

constexpr int32_t STEP_FADE_OUT = 0;
constexpr int32_t STEP_FADE_IN = 1;
constexpr int32_t STEP_GLIDE = 2;
constexpr int32_t STEP_WAVE = 3;
constexpr int32_t FADE_FRAMES = 10;
constexpr int32_t GLIDE_FRAMES = 15;
constexpr int32_t FULL_SIZE = 100;
// A chip shows half from this count of the wave and fully from the next threshold; the ring
// outside starts once a chip of this ring has counted three.
constexpr int32_t HALF_AT = 8;
constexpr int32_t FULL_AT = 12;
constexpr int32_t NEXT_RING_AT = 3;
constexpr int32_t HALF_ALPHA = 128;
constexpr int8_t DONE = 0;

// The area's chips, nearest the centre first, with how far each has appeared.
class RevealWave : public Object {
 public:
  enum Shown { HIDDEN = 0, HALF = 1, FULL = 2 };
  struct Chip {
    Ref<LandChip> chip;
    int32_t x = 0;
    int32_t y = 0;
    int32_t counter = 0;
    int32_t state = HIDDEN;
    int32_t distance = 0;
  };
  const char* TypeName() const override { return "RevealWave"; }
  std::vector<Chip> chips;
};

Ptr<RevealWave> Wave(Ptr<SubForm> form) { return Cast<RevealWave>(form->object_); }

Ptr<game::WorldVehicle> CurrentShip() {
  return AppData::GetInstance()->player_->currentShip_->parent_.Get();
}

void InitOpenLandArea(Ptr<SubForm> form) {
  Ref<RevealWave> wave = New<RevealWave>();
  for (const RingChip& c : AreaChipsByRing(form->landArea_)) {
    wave->chips.push_back(
        {.chip = c.chip, .x = c.chip->GetDrawX(), .y = c.chip->GetDrawY(), .distance = c.ring});
  }
  form->object_ = wave;
  form->backAlpha_ = false;
}

// One update of the wave; true once the outermost ring shows half.
bool WavePass(Ptr<SubForm> form) {
  std::vector<RevealWave::Chip>& chips = Wave(form)->chips;
  int32_t reach = 0;
  for (RevealWave::Chip& c : chips) {
    if (c.distance > reach) continue;
    c.counter += 1;
    const int32_t target = c.counter >= FULL_AT   ? RevealWave::FULL
                           : c.counter >= HALF_AT ? RevealWave::HALF
                                                  : RevealWave::HIDDEN;
    if (target > c.state) c.state = target;
    if (c.counter >= NEXT_RING_AT) reach = c.distance + 1;
  }
  return chips.empty() || chips.back().counter > HALF_AT;
}

// Shows the land map at full size with the ship in the middle.
void TurnToLandMap() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  app->frmGame_->ChangeState(GameForm::STATE_MAIN);
  player->SetShipStorey(game::Player::STOREY_LAND_MAP);
  player->landMap_->UpdateMapChipView(true);
  app->frmGame_->SetScale(FULL_SIZE);
  Ptr<game::WorldVehicle> ship = CurrentShip();
  app->frmGame_->SetCursor(FloatToInt(ship->x_), FloatToInt(ship->y_), false);
}

void Glide(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<LandChip> target = app->player_->landMap_->GetSearchParent(form->landArea_);
  if (target == nullptr) return;
  Ptr<game::WorldVehicle> ship = CurrentShip();
  const int32_t x =
      Graph::Easing(FloatToInt(ship->x_), target->GetDrawX(), GLIDE_FRAMES, form->frame_, 100);
  const int32_t y =
      Graph::Easing(FloatToInt(ship->y_), target->GetDrawY(), GLIDE_FRAMES, form->frame_, 100);
  app->frmGame_->SetCursor(x, y, false);
  app->frmGame_->ResetOffscreen(false);
}

void Finish(Ptr<SubForm> form) {
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  AppData::GetInstance()->frmGame_->ResetOffscreen();
  form->landArea_->show_ = DONE;
  player->landMap_->UpdateOpenState(true);
  player->UpdataMapInfo();
  form->Pop();
}

bool ProOpenLandArea(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->processStep_) {
    case STEP_FADE_OUT:
      if (form->landArea_->show_ == DONE) {
        form->Pop();
        break;
      }
      if (++form->fadeFrame_ > FADE_FRAMES) {
        TurnToLandMap();
        form->fadeFrame_ = 0;
        form->processStep_ = STEP_FADE_IN;
      }
      break;
    case STEP_FADE_IN:
      if (++form->fadeFrame_ > FADE_FRAMES) {
        form->frame_ = 0;
        form->processStep_ = STEP_GLIDE;
      }
      break;
    case STEP_GLIDE:
      app->frmGame_->ResetOffscreen();
      if (++form->frame_ > GLIDE_FRAMES) {
        form->processStep_ = STEP_WAVE;
      } else {
        Glide(form);
      }
      break;
    case STEP_WAVE:
      app->frmGame_->ResetOffscreen();
      if (WavePass(form)) Finish(form);
      break;
    default:
      break;
  }
  return true;
}

// The area is still out of sight on the map below, so its chips are drawn here as they appear.
void DrawOpenLandArea(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  if (form->processStep_ == STEP_FADE_OUT || form->processStep_ == STEP_FADE_IN) {
    FadeEffect(g, form->processStep_ == STEP_FADE_OUT, form->fadeFrame_);
  }
  Ptr<GameForm> field = AppData::GetInstance()->frmGame_;
  const int32_t ofsX = field->GetViewOffsetX();
  const int32_t ofsY = field->GetViewOffsetY();
  for (const RevealWave::Chip& c : Wave(form)->chips) {
    if (c.state == RevealWave::HIDDEN) continue;
    if (c.state == RevealWave::HALF) ext::util::Lib::SetAlpha(g, HALF_ALPHA);
    ScopeGuard clear([&] { ext::util::Lib::ClearAlpha(g); });
    c.chip->Draw(g, c.x + ofsX, c.y + ofsY);
  }
}

}  // namespace

SubFormScreen OpenLandAreaScreen() {
  return SubFormScreen{.init = InitOpenLandArea, .step = ProOpenLandArea, .draw = DrawOpenLandArea};
}

}  // namespace marrowtide::form
