// The pirate raid: the player has picked an enemy pirate ship on the land map and sets out against
// it for its stamina (mode SELECT); the ships have met and the player starts the fight or edits
// the team first (mode START); the pirate ship is beaten and the raid's report follows (mode
// DESTROY).
//
// Slots: `mode_` the moment of the raid; `landChip_` (SELECT) the chip that carries the pirate
// ship; `shipData_` (DESTROY, START) the pirate ship's model; `processStep_` and `frame_` (START)
// the opening and its updates; `value1_` (START) the command, COMMAND_FIGHT or COMMAND_EDIT.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/char_model.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t PIRATE_SHIP_MODE_SELECT = 0;
constexpr int32_t PIRATE_SHIP_MODE_DESTROY = 1;
constexpr int32_t PIRATE_SHIP_MODE_START = 2;

constexpr int32_t COMMAND_FIGHT = 0;
constexpr int32_t COMMAND_EDIT = 1;
// Steps 0 and 1 are the timed opening; from step 2 on the keys are read.
constexpr int32_t STEP_COMMANDS = 2;
// One more than SHIFT_FRAMES, so `frame_` gets to 12, the last frame of a slide, before the step
// changes. Making this smaller alone would cut the slides short.
constexpr int32_t STEP_UPDATES = 13;
// The report waits so that the select key that beat the pirate does not skip it.
constexpr int32_t DESTROY_SELECT_AFTER = 40;
constexpr int32_t JINGLE_DESTROY = 37;
constexpr int32_t EVENT_SEA = 3;
constexpr int32_t BGM_FIELD = 0;
// The weekly bonus that lowers the raid's stamina.
constexpr int32_t WEEKLY_BONUS_RAID = 3;

void InitPirateShip(Ptr<SubForm> form) {
  // The jingle belongs to the destroy mode alone, while the event below is set in all three modes.
  if (form->mode_ == PIRATE_SHIP_MODE_DESTROY) form->jingle_ = JINGLE_DESTROY;
  form->SetEvent(EVENT_SEA);
}

// Set out against the pirate: a busy fleet and too little stamina say so, and nothing is paid.
void SetOut(Ptr<SubForm> form) {
  // The order matters: both refusals return before UseStamina, and they leave this form open under
  // the pushed one, so the player can try again.
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<data::ShipData> pirate = form->landChip_->GetEnemyPirate();
  Ref<SubForm> busy = player->CheckChangeEventArea();
  if (busy != nullptr) {
    form->Push(busy);
    return;
  }
  // Read once, so that the test, the dialog and the payment use the same number. Stamina equal to
  // the cost is enough: with a cost of 20, a player with 20 sails and one with 19 gets the dialog.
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

// Runs the timed opening, then reads the two commands. It clears both soft labels on each update,
// because PirateShipScreen gives the form a return label for all modes and this mode is left only
// by choosing a command.
void StepStart(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  app->PlayBgm(BGM_FIELD);
  if (form->processStep_ < STEP_COMMANDS) {
    // `frame_` goes up before the test: updates 1 to 12 leave it at 1 to 12, and the 13th resets
    // it to 0 and moves on. The two steps thus take 26 updates, during which no key is read.
    if (++form->frame_ > STEP_UPDATES - 1) {
      form->frame_ = 0;
      form->processStep_ += 1;
    }
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // With only two commands, up and down do the same thing: each swaps the choice, so the cursor
  // wraps at both ends.
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = form->value1_ == COMMAND_FIGHT ? COMMAND_EDIT : COMMAND_FIGHT;
  }
  if (!canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  // Both commands close this form. Editing also pushes the survey start form; fighting pushes
  // nothing.
  form->Pop();
  if (form->value1_ == COMMAND_EDIT) form->Push(CreateSurveyStart(0));
}

bool ProPirateShip(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  switch (form->mode_) {
    case PIRATE_SHIP_MODE_SELECT:
      if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        SetOut(form);
      } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        form->Pop();
      }
      break;
    case PIRATE_SHIP_MODE_DESTROY:
      // The wait holds back the select key only; the soft key closes the screen at once. With a
      // limit of 40, select first counts when `loopCounter_` is 41.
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

// ---- drawing ----

// The bob of the two ships on the waves, a step every 8 frames.
constexpr int32_t waveTable_[] = {0, 1, 0, -1};
// SHIP_PIRATE and SHIP_OWN are frames of one sheet, RESGAME_SEB_EVENT_SHIP.
constexpr int32_t SHIP_PIRATE = 0;
constexpr int32_t SHIP_OWN = 1;
constexpr int32_t BALLOON_READY = 42;
constexpr int32_t EFFECT_BLAST = 0;
constexpr int32_t EFFECT_FIRE = 37;
constexpr int32_t LEADER_MONSTER = 0;
constexpr int32_t SHIFT_FRAMES = 12;
// The blasts on the beaten ship, at these points of its picture.
constexpr int32_t BLASTS[][2] = {{115, 111}, {146, 130}, {100, 140}, {107, 162}, {137, 150}};

// Where the two sides stand at this moment of the raid.
struct Stage {
  // Moves the whole scene sideways, background included; the two ships' own offsets are added to
  // it.
  int32_t shift = 0;
  // Offset from x 120, the middle of the 240 wide scene. The default of -50 puts the ship at x 70,
  // which leaves the right side free for the select box.
  int32_t enemyX = -50;
  int32_t sink = 0;
  int32_t ownX = 0;
  // -1 means that the player's ship, its captain and the balloon are not drawn, as in the SELECT
  // mode.
  int32_t ownSheet = -1;
  bool versus = false;
  bool bubble = false;
  bool blasts = false;
};

// Works out the positions afresh from the mode, the step and the counters and stores nothing, so
// drawing twice between updates gives the same picture. SELECT falls to the default case and keeps
// the initial values of Stage.
Stage StageOf(Ptr<SubForm> form, int32_t gameWidth) {
  Stage st;
  const int32_t loop = form->loopCounter_;
  switch (form->mode_) {
    case PIRATE_SHIP_MODE_DESTROY:
      // The beaten ship shakes between 50 and 51 on each count and sinks one pixel every three
      // counts: at count 90 it is 30 pixels down.
      st.enemyX = 50 + loop % 2;
      st.sink = loop / 3;
      st.ownX = -50;
      st.ownSheet = main::ResBody::RESBODY_SEB_JOY_JUMP_RIGHT;
      st.blasts = true;
      break;
    case PIRATE_SHIP_MODE_START:
      st.ownSheet = main::ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
      if (form->processStep_ == 0) {
        // The empty sea slides in first. The ships wait at x 280 and -40, outside the 240 wide
        // clip, and step 1 starts from the same offsets, so they do not jump when the step
        // changes.
        st.shift = Graph::Easing(gameWidth, 0, SHIFT_FRAMES, form->frame_, 80);
        st.enemyX = 160;
        st.ownX = -160;
      } else if (form->processStep_ == 1) {
        st.enemyX = Graph::Easing(160, 50, SHIFT_FRAMES, form->frame_, 80);
        st.ownX = Graph::Easing(-160, -50, SHIFT_FRAMES, form->frame_, 80);
        st.versus = true;
      } else {
        st.enemyX = 50;
        st.ownX = -50;
        st.versus = true;
        st.bubble = true;
      }
      break;
    default:
      break;
  }
  return st;
}

// Each factory fills only the slot of its own mode: SELECT has a chip and asks it for the ship,
// the other modes hold the ship itself.
Ptr<data::ShipData> Pirate(Ptr<SubForm> form) {
  return form->mode_ == PIRATE_SHIP_MODE_SELECT ? form->landChip_->GetEnemyPirate()
                                                : Ptr<data::ShipData>(form->shipData_);
}

// "Lv" and the pirate's level and name, with what is happening to it.
void DrawTitle(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::ShipData> ship) {
  Ptr<AppData> app = AppData::GetInstance();
  String title = SubForm::LT(u"Lv") + (SubForm::Jp() ? String(u"") : String(u" ")) +
                 String::FromInt(ship->enemyLv_) + u" " + SubForm::LT(ship->name_);
  // Stays null in SELECT, which is what the IsNull test below relies on to leave the title as it
  // is.
  String event;
  if (form->mode_ == PIRATE_SHIP_MODE_DESTROY) event = SubForm::LT(u" 撃破");
  if (form->mode_ == PIRATE_SHIP_MODE_START) event = SubForm::LT(u" 討伐開始!");
  // Thai puts the event before the name and needs the extra space between them; elsewhere the
  // event follows, with the space it already starts with.
  if (!event.IsNull()) title = app->isTH() ? event + u" " + title : title + event;
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(title, 120, 45, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  app->resWindow_->DrawSeb(g, 100, 22, main::ResWindow::RESWINDOW_SEB_PIRATE_HUT, 0);
  // Half the title's width plus 8 pixels, measured after the event is added so that the cutlasses
  // clear the full text. A title 104 wide gives 60, with the cutlasses at x 36 and 180.
  const int32_t h = (g->StringWidth(title) + 16) / 2;
  app->resWindow_->DrawSeb(g, static_cast<float>(96 - h), 36,
                           main::ResWindow::RESWINDOW_SEB_CUTLASS, 0);
  app->resWindow_->DrawSeb(g, static_cast<float>(120 + h), 36,
                           main::ResWindow::RESWINDOW_SEB_CUTLASS, 1);
}

// The pirate's leader stands on its deck: a monster, or a named crew model.
void DrawLeader(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::ShipData> ship, int32_t e, int32_t y,
                int32_t b) {
  Ptr<AppData> app = AppData::GetInstance();
  // A group number outside the list, such as -1, leaves the deck empty; the ship is still drawn.
  if (ship->groupLeader_ < 0 || ship->groupLeader_ >= app->enemyGroupList_.Length()) return;
  const Array<int32_t> leader = app->enemyGroupList_[ship->groupLeader_]->GetGroupLeader();
  const int32_t loop = form->loopCounter_;
  // The first entry tells which list the second one indexes: `enemyModelList_` for a monster,
  // `charList_` otherwise.
  if (leader[0] == LEADER_MONSTER) {
    // The clip follows the ship sideways and in its bob but not in its sinking. `y` includes the
    // sinking, so the leader of a beaten ship slips down out of the clip and disappears.
    g->PushClip(static_cast<float>(e + 68), static_cast<float>(65 - b), 105, 72);
    ScopeGuard unclip([&] { g->PopClip(); });
    const int32_t sheet = main::ResEnemy::RESENEMY_SEB_WALK_DOWN;
    app->enemyModelList_[leader[1]]->Draw(
        g, e + 125, y - 12, 0, sheet,
        game::SheetFrame(loop, game::SheetFrames(app->resEnemy_, sheet)));
    return;
  }
  g->PushClip(static_cast<float>(e + 68), static_cast<float>(63 - b), 105, 72);
  ScopeGuard unclip([&] { g->PopClip(); });
  const int32_t sheet = main::ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN;
  app->charList_[leader[1]]->Draw(g, static_cast<float>(e + 110), static_cast<float>(y - 10), sheet,
                                  game::SheetFrame(loop, game::SheetFrames(app->resBody_, sheet)));
}

// The first member of the expedition on the player's own deck.
void DrawCaptain(Ptr<SubForm> form, Ptr<Graphics> g, int32_t o, int32_t b, int32_t sheet) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<game::Human>> force = app->player_->GetSearceForce(false);
  // With no expedition the player's ship sails without a figure on deck.
  if (force == nullptr || force->Size() == 0) return;
  // Clip and figure both move with `b`, so the same part of the captain stays visible through the
  // bob.
  g->PushClip(static_cast<float>(o + 88), static_cast<float>(b + 63), 105, 72);
  ScopeGuard unclip([&] { g->PopClip(); });
  Cast<game::Crew>(force->ElementAt(0)->GetCrew())
      ->Draw(g, static_cast<float>(o + 130), static_cast<float>(b + 137), 0, sheet,
             game::SheetFrame(form->loopCounter_, game::SheetFrames(app->resBody_, sheet)));
}

void DrawScene(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::ShipData> ship, const Stage& st) {
  Ptr<AppData> app = AppData::GetInstance();
  // Counts 0 to 7 give 0, 8 to 15 give 1, 16 to 23 give 0 and 24 to 31 give -1; count 32 starts
  // again.
  const int32_t b = waveTable_[form->loopCounter_ / 8 % 4];
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(ox + static_cast<float>(st.shift), oy);
  g->PushClip(0, 83, 240, 80);
  ScopeGuard unclip([&] { g->PopClip(); });
  form->resEvent_->DrawSeb(g, 11, 83, 0);
  {
    // The ships are cut at y 158, five pixels above the end of the outer clip, so a sinking hull
    // does not show below the sea strip drawn later.
    g->PushClip(0, 83, 240, 75);
    ScopeGuard deck([&] { g->PopClip(); });
    const int32_t e = st.enemyX;
    // The bob is subtracted here and added for the player's ship, so the two rock in opposite
    // directions: with `b` at 1 they stand at 146 and 148.
    app->resGame_->DrawSeb(g, static_cast<float>(e + 120), static_cast<float>(st.sink - b + 147),
                           main::ResGame::RESGAME_SEB_EVENT_SHIP, SHIP_PIRATE);
    DrawLeader(form, g, ship, e, st.sink - b + 147, b);
    if (st.blasts) {
      for (int32_t i = 0; i < 5; ++i) {
        const int32_t effect = i % 2 == 0 ? EFFECT_BLAST : EFFECT_FIRE;
        // At least 1, because the count divides in IntRem below.
        const int32_t frames = std::max(app->GetEffectMaxFrame(effect), 1);
        // Each point runs two frames ahead of the one before, so the effects do not play in step.
        // With 10 frames at count 7, the first three points show frames 7, 9 and 1.
        app->DrawEffect(g, static_cast<float>(e + BLASTS[i][0]),
                        static_cast<float>(st.sink + BLASTS[i][1] - 10), effect,
                        IntRem(2 * i + form->loopCounter_, frames), false);
      }
    }
    if (st.ownSheet >= 0) {
      app->resGame_->DrawSeb(g, static_cast<float>(st.ownX + 120), static_cast<float>(b + 147),
                             main::ResGame::RESGAME_SEB_EVENT_SHIP, SHIP_OWN);
      DrawCaptain(form, g, st.ownX, b, st.ownSheet);
      if (st.bubble) {
        data::Balloon::DrawFukidashi(g, BALLOON_READY, st.ownX + 130, b + 117);
      }
    }
  }
  // Drawn after the inner clip is closed, so that it lies over the lower edge of the ships; it
  // moves on once every four counts.
  DrawSeaStrip(g, 10, b + 159, 240, form->loopCounter_ / 4);
  if (st.versus) app->resGame_->DrawSeb(g, 108, 112, main::ResGame::RESGAME_SEB_VS, 0);
}

void DrawPirateShip(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  ext::util::Lib::SetCenterOrigin(g);
  Ptr<data::ShipData> ship = Pirate(form);
  DrawTitle(form, g, ship);
  DrawScene(form, g, ship, StageOf(form, form->view_.Get()->GetGameWidth()));
  switch (form->mode_) {
    case PIRATE_SHIP_MODE_SELECT: {
      form->_drawSelectBox(g, SubForm::LT(u"討伐に向かう"), 116, 114, true, SubForm::Click());
      app->DrawSubBox(g, 13, 180, 213, 26);
      const int32_t cost = ship->GetUseStamina();
      g->DrawString(
          cost < 1 ? SubForm::LT(u"ｽﾀﾐﾅはかかりません") : SubForm::LT(u"ｽﾀﾐﾅ <0>　使用", cost), 120,
          187, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
      // The badge only announces the bonus; the cost shown is whatever GetUseStamina returned.
      if (app->player_->CheckWeeklyBonus(WEEKLY_BONUS_RAID)) {
        app->resGame_->DrawSeb(g, 120, 168, main::ResGame::RESGAME_SEB_BONUS_WEEKLY, 0);
      }
      break;
    }
    case PIRATE_SHIP_MODE_DESTROY:
      // The origin was moved to centre the scene, so it is taken off again to make the touch area
      // cover the whole game view.
      GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                         form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(), 0);
      break;
    case PIRATE_SHIP_MODE_START: {
      app->DrawSubBox(g, 13, 165, 213, 75);
      // The order must match COMMAND_FIGHT and COMMAND_EDIT, since the row number is compared with
      // `value1_` and passed on as the touch value.
      static const char16_t* const COMMANDS[] = {u"対決開始!!", u"チーム編集"};
      for (int32_t row = 0; row < 2; ++row) {
        const int32_t y = 181 + 29 * row;
        form->FillCommandArea(g, form->value1_ == row, 35, y - 3, 166, 16,
                              SubForm::Drug(GameView::VALUE_1 | row));
        g->DrawString(SubForm::LT(String::FromUtf16(COMMANDS[row])), 120, static_cast<float>(y),
                      Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The chip must carry an enemy pirate, because drawing and setting out both use the ship it
// returns.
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

// The opening counts on `processStep_`, `frame_` and `value1_` being zero in a new form; neither
// this function nor InitPirateShip sets them.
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
