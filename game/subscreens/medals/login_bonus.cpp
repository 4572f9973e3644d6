// The daily start bonus: the first time the game runs on a new day (the day turns at four in the
// morning) a golden band opens over the field, the guide shows how many days in a row the player
// has come back, and the medals roll up. Closing it pays the medals and saves; the select key
// also opens the save screen, Back does not.
//
// Slots: `value2_` the medals of this bonus, `value1_` 0 until the arrival sound has played,
// `processStep_` 0 the band opens, 1 the title slides in, 2 the medals roll up, 3 it waits for
// the player; `frame_` counts the updates of a step.

#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_BAND = 0;
constexpr int32_t STEP_TITLE = 1;
constexpr int32_t STEP_ROLL = 2;
constexpr int32_t STEP_WAIT = 3;
// Each opening step lasts this many updates; the drawing eases over one update less.
constexpr int32_t STEP_FRAMES = 11;
constexpr int32_t EASE_FRAMES = 10;
constexpr int32_t SE_ARRIVED = 26;
// From this many medals the roll-up shows the "max" mark beside the count.
constexpr int32_t MARK_FROM = 20;

// A day's bonus grows by one medal every second day in a row, up to 20.
int32_t LoginBonusMedals(int32_t loginDays) {
  return loginDays < 16 ? IntDiv(loginDays, 2) + 13 : 20;
}

void InitLoginBonus(Ptr<SubForm> form) {
  form->value2_ = LoginBonusMedals(AppData::GetInstance()->player_->loginDays_->Get());
}

// The medals are paid only now, as the banner closes, and the game is saved at once.
void PayAndClose(Ptr<SubForm> form, bool openSave) {
  Ptr<AppData> app = AppData::GetInstance();
  app->player_->AddResearchPoint(Player::RESEARCH_ADD_BOOT, Player::POINT_MEDAL, form->value2_);
  form->Pop();
  app->AutoSave();
  if (openSave) form->Push(New<SubForm>(SubForm::TYPE_SAVE));
}

bool ProLoginBonus(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->value1_ == 0) {
    form->value1_ = 1;
    app->PlaySe(SE_ARRIVED);
  }
  form->DrawAllForms();
  if (form->processStep_ < STEP_WAIT) {
    if (++form->frame_ >= STEP_FRAMES) {
      form->frame_ = 0;
      form->processStep_ += 1;
    }
    return true;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    PayAndClose(form, true);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    PayAndClose(form, false);
  }
  return true;
}

void DrawBand(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  Lib::FillGradationRectV(g, x, y, w, h, Rgb(247, 218, 114), Rgb(255, 253, 201), 2);
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), 1,
              Rgb(214, 152, 41));
  g->FillRect(static_cast<float>(x), static_cast<float>(y + h - 1), static_cast<float>(w), 1,
              Rgb(214, 152, 41));
}

void DrawBanner(Ptr<SubForm> form, Ptr<Graphics> g, int32_t top) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t step = form->processStep_;
  DrawBand(g, 0, top + 90, 240, 60);
  const int32_t x = step == STEP_TITLE ? Graph::Easing(240, 13, EASE_FRAMES, form->frame_, 80) : 13;
  app->DrawSubBox(g, x, 70, 213, 26);
  g->DrawString(SubForm::LT(u"毎日起動 ボーナス"), static_cast<float>(x + 106), 78,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  if (app->jobList_.Length() > 0) {
    const int32_t frames =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
    app->jobList_[0]->DrawSample(g, 0, static_cast<float>(x + 18), 93,
                                 ResBody::RESBODY_SEB_JOY_JUMP_RIGHT,
                                 IntRem(form->loopCounter_, frames));
  }
  app->resGame_->DrawSeb(g, static_cast<float>(x + 193), 93, ResGame::RESGAME_SEB_OPERATOR);
  g->DrawString(SubForm::LT(u"<0> 日連続!!", app->player_->loginDays_->Get()), 120,
                static_cast<float>(top + 94), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_GRAY);
  g->DrawRect(73, static_cast<float>(top + 108), 82, 20, Rgb(254, 250, 246));
  g->FillRect(74, static_cast<float>(top + 109), 81, 19, Rgb(255, 246, 108));
  app->resCom_->DrawSeb(g, 77, static_cast<float>(top + 111),
                        ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  int32_t shown = form->value2_;
  if (step == STEP_TITLE) shown = 0;
  if (step == STEP_ROLL) shown = Graph::Easing(0, form->value2_, EASE_FRAMES, form->frame_, 80);
  // Centred, as the net battle's bonus field draws it: two digits set from 105 would run into
  // the GET beside them.
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_3_0, shown, 105, static_cast<float>(top + 113), 0,
                    Graphics::ANCHOR_CENTER);
  app->resCom_->DrawSeb(g, 120, static_cast<float>(top + 113), ResCom::RESCOM_SEB_GET);
  if (shown >= MARK_FROM && IntRem(IntDiv(form->loopCounter_, 12), 2) == 0) {
    app->resCom_->DrawSeb(g, 151, static_cast<float>(top + 114), ResCom::RESCOM_SEB_MAX);
  }
  if (step != STEP_WAIT) return;
  g->FillRect(74, static_cast<float>(top + 131), 82, 15, AppData::COLOR_COMMAND_BG);
  g->DrawString(SubForm::LT(u"セーブ"), 116, static_cast<float>(top + 133),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  app->resCom_->DrawSeb(g, 162, static_cast<float>(top + 139), ResCom::RESCOM_SEB_FINGER_L);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, top + 90, 240, 60, 0);
}

void DrawLoginBonus(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  const int32_t top = MyFormBase::WINDOW_OFFSET_Y;
  if (form->processStep_ == STEP_BAND) {
    const int32_t w = Graph::Easing(1, 240, EASE_FRAMES, form->frame_, 80);
    const int32_t h = Graph::Easing(1, 60, EASE_FRAMES, form->frame_, 80);
    DrawBand(g, 120 - IntDiv(w, 2), top + 120 - IntDiv(h, 2), w, h);
    return;
  }
  DrawBanner(form, g, top);
}

}  // namespace

SubFormScreen LoginBonusScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitLoginBonus,
                       .step = ProLoginBonus,
                       .draw = DrawLoginBonus};
}

}  // namespace marrowtide::form
