// The start of a land survey: the player has picked a survey area on the land map; the departure
// dialog shows it, and on "set sail" the screen checks that the fleet is free and the stamina
// suffices, pays, sends the current ship to the area and opens the sailing screen.
//
// Slots: `landChip_` the parent chip of the chosen survey area.

#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/input/canvas.h"

namespace marrowtide::form {

using data::FixEvent;
using game::Player;
using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

Ptr<data::LandArea> Area(Ptr<SubForm> form) { return form->landChip_->GetArea(); }

// Only the chosen area loses its "new" mark when the screen closes, whether the ship sails or
// not.
void InitLandSearchArea(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->landAreaList_.Length(); ++i) app->landAreaList_[i]->newDelete_ = 1;
  Area(form)->newDelete_ = 0;
}

void SetSail(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ref<SubForm> busy = player->CheckChangeEventArea();
  if (busy != nullptr) {
    form->Push(busy);
    return;
  }
  const int32_t cost = Area(form)->GetUseStamina();
  if (player->GetStamina() < cost) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, cost));
    return;
  }
  player->UseStamina(cost);
  player->currentShip_->parent_.Get()->GoSearchArea(form->landChip_);
  app->eventList_[FixEvent::EV_FIRST_SURVEY]->ExeEvent();
  form->Push(New<SubForm>(SubForm::TYPE_SAIL));
  form->Pop();
}

bool ProLandSearchArea(Ptr<SubForm> form, bool) {
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    SetSail(form);
  } else if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else {
    KeyUpdateWeeklyBonusBox(form);
  }
  return true;
}

void DrawLandSearchArea(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  Ptr<data::LandArea> area = Area(form);
  _drawSailDialog(form, g, nullptr, area->GetNameA(false), area->enemyLv_, area->GetUseStamina(),
                  form->loopCounter_, area->new_ == 0);
}

}  // namespace

Ref<SubForm> CreateLandSearchArea(Ptr<game::map::LandChip> chip) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_LAND_SEARCH_AREA);
  form->landChip_ = chip;
  return form;
}

SubFormScreen LandSearchAreaScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitLandSearchArea,
                       .step = ProLandSearchArea,
                       .draw = DrawLandSearchArea};
}

}  // namespace marrowtide::form
