// The report of the challenges that other players made against the uploaded team: a band opens,
// the count of challenges slides in, the medals earned count up, and a tap closes it.
//
// Slots: `value2_` the medals granted; `value1_` 0 until the first update; `processStep_` 0 the
// band opening, 1 the count sliding in, 2 the medals counting, 3 waiting for the tap; `frame_`
// the updates of the step.

#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleManager;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t SE_REPORT = 26;
// An animated step is drawn up to frame 10, where its easing ends. The eleventh update sets the
// frame back to 0 and moves on, so the three animated steps take 33 updates together.
constexpr int32_t STEP_FRAMES = 10;
constexpr int32_t STEP_WAIT = 3;
constexpr int32_t BAND_TOP = Rgb(113, 225, 255);
constexpr int32_t BAND_BOTTOM = Rgb(232, 252, 255);
constexpr int32_t BAND_EDGE = Rgb(60, 74, 255);
constexpr int32_t JOB_SAMPLE_MOTION = 26;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

// The medal count is read once, on opening, so the count-up has a fixed target. Nothing is granted
// here: StepSucceeded in the data exchange has already added the medals as research points and
// saved before it pushes this screen.
void InitNetBattleBonus(Ptr<SubForm> form) { form->value2_ = Manager()->GetNetBattleBonusMedal(); }

bool ProNetBattleBonus(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  // The sound belongs to the first update, and the flag keeps later updates from replaying it.
  if (form->value1_ == 0) {
    form->value1_ = 1;
    app->PlaySe(SE_REPORT);
  }
  // Returning here leaves the select and back keys unread while the band, the count and the medals
  // still move, so the report can't be closed before its final figures show.
  if (form->processStep_ < STEP_WAIT) {
    if (++form->frame_ > STEP_FRAMES) {
      form->frame_ = 0;
      form->processStep_ += 1;
    }
    return true;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  return true;
}

void DrawBand(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The gradient covers h rows from y, and the lower edge is drawn at y + h, directly beneath it.
  Lib::FillGradationRectV(g, x, y, w, h, BAND_TOP, BAND_BOTTOM, 2);
  g->FillRect(F(x), F(y), F(w), 1, BAND_EDGE);
  g->FillRect(F(x), F(y + h), F(w), 1, BAND_EDGE);
}

void DrawNetBattleBonus(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<NetBattleManager> m = Manager();
  const float ox = g->GetOriginFX(), oy0 = g->GetOriginFY();
  // The guard puts the caller's origin back on both ways out, including the early return of the
  // opening step.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy0); });
  Lib::SetCenterOrigin(g);
  const int32_t oy = MyFormBase::WINDOW_OFFSET_Y;
  const int32_t step = form->processStep_;
  if (step == 0) {
    // The band grows around the centre (120, oy + 120). At its full 240 by 60 that gives x = 120 -
    // 120 = 0 and y = oy + 120 - 30 = oy + 90, the same place as the fixed band below, so the
    // change of step shows no jump.
    const int32_t w = Graph::Easing(1, 240, STEP_FRAMES, form->frame_, 80);
    const int32_t h = Graph::Easing(1, 60, STEP_FRAMES, form->frame_, 80);
    DrawBand(g, 120 - w / 2, oy + 120 - h / 2, w, h);
    return;
  }
  DrawBand(g, 0, oy + 90, 240, 60);
  // The box, its text and both figures are placed relative to x, so they slide in as one group and
  // rest at 13 from step 2 on.
  const int32_t x = step == 1 ? Graph::Easing(240, 13, STEP_FRAMES, form->frame_, 100) : 13;
  app->DrawSubBox(g, x, 70, 213, 26);
  // Bonus() stored these two counts before this screen opened. It then zeroes only the uploaded
  // row, so they can still be read here.
  const int32_t challenges = m->netBattleTmpWin_ + m->netBattleTmpLose_;
  g->DrawString(SubForm::LT(u"登録ﾃﾞｰﾀが <0>戦 挑まれた!", challenges), F(x + 106), 78,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  // The sample figure is left out when the job list is empty or its first entry is null.
  if (app->jobList_.Length() > 0 && app->jobList_[0] != nullptr) {
    const int32_t frames = game::SheetFrames(app->resBody_, JOB_SAMPLE_MOTION);
    app->jobList_[0]->DrawSample(g, 0, F(x + 18), 93, JOB_SAMPLE_MOTION,
                                 game::SheetFrame(form->loopCounter_, frames));
  }
  app->resGame_->DrawSeb(g, F(x + 193), 93, ResGame::RESGAME_SEB_OPERATOR, 0);
  // LT takes several values as one string split by tabs: 3 and 2 fill <0> and <1>.
  g->DrawString(SubForm::LT(u"<0>勝 <1>敗", String::FromInt(m->netBattleTmpWin_) + u"\t" +
                                                String::FromInt(m->netBattleTmpLose_)),
                120, F(oy + 94), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_BLACK);
  g->DrawRect(73, F(oy + 108), 82, 20, Rgb(254, 250, 246));
  g->FillRect(74, F(oy + 109), 81, 19, Rgb(255, 246, 108));
  app->resCom_->DrawSeb(g, 77, F(oy + 112), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  // Step 0 has already returned, so only steps 1 to 3 get here. The last one shows value2_ itself
  // and doesn't rely on the easing.
  const int32_t shown = step == 1 ? 0
                        : step == 2
                            ? Graph::Easing(0, form->value2_, STEP_FRAMES, form->frame_, 100)
                            : form->value2_;
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_3_0, shown, 105, F(oy + 113), 0,
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  app->resCom_->DrawSeb(g, 120, F(oy + 113), ResCom::RESCOM_SEB_GET, 0);
  g->DrawString(SubForm::LT(u"(最大 <0>枚)", NetBattleManager::BONUS_MAX_NUM), 159, F(oy + 113),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, Rgb(128, 128, 128));
  // The touch area over the band is registered only once the step function reads the select key,
  // so both begin in the same step.
  if (step >= STEP_WAIT) {
    g->FillRect(74, F(oy + 131), 82, 15, AppData::COLOR_COMMAND_BG);
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, oy + 90, 240, 60, 0);
    app->resCom_->DrawSeb(g, 162, F(oy + 139), ResCom::RESCOM_SEB_FINGER_L, 0);
    g->DrawString(SubForm::LT(u"反映済み"), 116, F(oy + 133),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
  MyFormBase::DrawMiniBox(g, 13, oy + 155, 214);
  // These are the running totals, apart from the counts of this report. The number of battles is
  // summed, not stored: 12 wins and 8 losses show as 20, 12 and 8.
  g->DrawString(
      SubForm::LT(u"通算 <0>戦 <1>勝 <2>敗", String::FromInt(m->netBattleWin_ + m->netBattleLose_) +
                                                 u"\t" + String::FromInt(m->netBattleWin_) + u"\t" +
                                                 String::FromInt(m->netBattleLose_)),
      120, F(oy + 158), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

}  // namespace

// No worker is set, because the exchange is finished before this screen is pushed. The right soft
// label is the one ProNetBattleBonus checks as the second way to close.
SubFormScreen NetBattleBonusScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitNetBattleBonus,
                       .step = ProNetBattleBonus,
                       .draw = DrawNetBattleBonus};
}

}  // namespace marrowtide::form
