// The pirate raid: the player has picked an enemy pirate ship on the land map and sets out against
// it for its stamina (mode SELECT); the ships have met and the player starts the fight or edits
// the team first (mode START); the pirate ship is beaten and the raid's report follows (mode
// DESTROY).
//
// Slots: `mode_` the moment of the raid; `landChip_` (SELECT) the chip that carries the pirate
// ship; `shipData_` (DESTROY, START) the pirate ship's model; `processStep_` and `frame_` (START)
// the opening and its updates; `value1_` (START) the command, COMMAND_FIGHT or COMMAND_EDIT.

#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t PIRATE_SHIP_MODE_SELECT = 0;
constexpr int32_t PIRATE_SHIP_MODE_DESTROY = 1;
constexpr int32_t PIRATE_SHIP_MODE_START = 2;

constexpr int32_t COMMAND_FIGHT = 0;
constexpr int32_t COMMAND_EDIT = 1;
constexpr int32_t STEP_COMMANDS = 2;
constexpr int32_t STEP_UPDATES = 13;
// The report waits so that the select key that beat the pirate does not skip it.
constexpr int32_t DESTROY_SELECT_AFTER = 40;
constexpr int32_t JINGLE_DESTROY = 37;
constexpr int32_t EVENT_SEA = 3;
constexpr int32_t BGM_FIELD = 0;

void InitPirateShip(Ptr<SubForm> form) {
  if (form->mode_ == PIRATE_SHIP_MODE_DESTROY) form->jingle_ = JINGLE_DESTROY;
  form->SetEvent(EVENT_SEA);
}

// Set out against the pirate: a busy fleet and too little stamina say so, and nothing is paid.
void SetOut(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<data::ShipData> pirate = form->landChip_->GetEnemyPirate();
  Ref<SubForm> busy = player->CheckChangeEventArea();
  if (busy != nullptr) {
    form->Push(busy);
    return;
  }
  const int32_t cost = pirate->GetUseStamina();
  if (player->GetStamina() < cost) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, cost));
    return;
  }
  player->UseStamina(cost);
  player->currentShip_->parent_.Get()->GoPirateShip(form->landChip_);
  form->Push(New<SubForm>(SubForm::TYPE_SAIL));
  form->Pop();
}

void StepStart(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  app->PlayBgm(BGM_FIELD);
  if (form->processStep_ < STEP_COMMANDS) {
    if (++form->frame_ > STEP_UPDATES - 1) {
      form->frame_ = 0;
      form->processStep_ += 1;
    }
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = form->value1_ == COMMAND_FIGHT ? COMMAND_EDIT : COMMAND_FIGHT;
  }
  if (!canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  form->Pop();
  if (form->value1_ == COMMAND_EDIT) form->Push(CreateSurveyStart(0));
}

bool ProPirateShip(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  RedrawAll(form);
  switch (form->mode_) {
    case PIRATE_SHIP_MODE_SELECT:
      if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        SetOut(form);
      } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        form->Pop();
      }
      break;
    case PIRATE_SHIP_MODE_DESTROY:
      if (app->IsPushSoftLabel(AppData::SOFT_MODORU) ||
          (form->loopCounter_ > DESTROY_SELECT_AFTER &&
           form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT))) {
        form->Pop();
        app->Push(CreatePirateClear(form->shipData_));
      }
      break;
    case PIRATE_SHIP_MODE_START:
      StepStart(form);
      break;
    default:
      break;
  }
  return true;
}

// A banner with the pirate's name over the sea of the event picture.
void DrawBanner(Ptr<SubForm> form, Ptr<Graphics> g, const String& text) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 39, 214, 26);
  g->DrawString(text, 120, 46, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  form->resEvent_->DrawSeb(g, 0, 83, 0);
}

void DrawPirateShip(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  ext::util::Lib::SetCenterOrigin(g);
  switch (form->mode_) {
    case PIRATE_SHIP_MODE_SELECT: {
      Ptr<data::ShipData> pirate = form->landChip_->GetEnemyPirate();
      DrawBanner(form, g, pirate->name_);
      form->_drawSelectBox(g, SubForm::LT(u"討伐に向かう"), 70, 160, true, SubForm::Click());
      app->DrawSubBox(g, 24, 190, 193, 26);
      g->DrawString(SubForm::LT(u"ｽﾀﾐﾅ <0>　使用", pirate->GetUseStamina()), 120, 197,
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
      break;
    }
    case PIRATE_SHIP_MODE_DESTROY:
      DrawBanner(form, g, SubForm::LT(u"<0>を撃破!!", form->shipData_->name_));
      GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                         form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(), 0);
      break;
    case PIRATE_SHIP_MODE_START: {
      DrawBanner(form, g, SubForm::LT(u"<0>が現れた!", form->shipData_->name_));
      if (form->processStep_ < STEP_COMMANDS) break;
      static const char16_t* const COMMANDS[] = {u"対決開始!!", u"チーム編集"};
      for (int32_t row = 0; row < 2; ++row) {
        form->DrawSubMenuBox(g, SubForm::LT(String::FromUtf16(COMMANDS[row])), 70, 160 + 26 * row,
                             101, 22, form->value1_ == row, SubForm::Drug(GameView::VALUE_1 | row));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

Ref<SubForm> CreatePirateShip(Ptr<game::map::LandChip> shipChip) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PIRATE_SHIP);
  form->mode_ = PIRATE_SHIP_MODE_SELECT;
  form->landChip_ = shipChip;
  return form;
}

Ref<SubForm> CreatePirateDestroyShip(Ptr<data::ShipData> ship) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PIRATE_SHIP);
  form->mode_ = PIRATE_SHIP_MODE_DESTROY;
  form->shipData_ = ship;
  return form;
}

Ref<SubForm> CreatePirateBattleStart(Ptr<data::ShipData> ship) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PIRATE_SHIP);
  form->mode_ = PIRATE_SHIP_MODE_START;
  form->shipData_ = ship;
  return form;
}

SubFormScreen PirateShipScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitPirateShip,
                       .step = ProPirateShip,
                       .draw = DrawPirateShip};
}

}  // namespace marrowtide::form
