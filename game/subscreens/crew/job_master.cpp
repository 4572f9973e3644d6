// The job master notice: a person has reached the master level of its job. The crew cheers, the
// notice names the skill it learns, and the next page shows the master bonus that its
// parameters gain; mastering as many jobs as there are brings the all-jobs announcement.
//
// Slots: `crew_` the member; `processStep_` 0 for the notice, 1 for the bonus; `frame_` the
// frames of the bonus page; `resEvent_` the celebration's background.

#include "game/data/balloon.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/crew/team_get_exp.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Job;
using ext::util::Lib;
using game::Character;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t STEP_NOTICE = 0;
constexpr int32_t STEP_BONUS = 1;
constexpr int32_t JINGLE_MASTER = 44;
constexpr int32_t EVENT_CELEBRATION = 0;
// The bonus page takes the keys from its 20th frame.
constexpr int32_t BONUS_WAIT = 20;
constexpr int32_t WINDOW_FRAMES = 6;

Ptr<Character> Member(Ptr<SubForm> form) { return As<Character>(form->crew_); }

void InitJobMaster(Ptr<SubForm> form) {
  form->jingle_ = JINGLE_MASTER;
  form->SetEvent(EVENT_CELEBRATION);
}

bool Confirmed(Ptr<SubForm> form) {
  return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
         AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU);
}

// The bonus is added once the player has seen it; all jobs mastered is announced after.
void Finish(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  RunTutorial(data::FixEvent::EV_FIRST_JOB_MASTER);
  Ptr<Character> c = Member(form);
  form->Pop();
  if (c == nullptr) return;
  c->AddJobMasterBonus(c->GetJob());
  if (c->masterJob_->Size() >= app->jobList_.Length()) {
    Ptr<FormManager> manager = form->formMan_.Get();
    if (manager != nullptr) manager->Push(CreateAllJobMaster(form->crew_));
  }
}

bool ProJobMaster(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->processStep_ == STEP_NOTICE) {
    if (Confirmed(form)) {
      form->processStep_ = STEP_BONUS;
      form->frame_ = 0;
    }
    return true;
  }
  form->frame_ += 1;
  if (form->frame_ >= BONUS_WAIT && Confirmed(form)) Finish(form);
  return true;
}

void DrawBonus(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Job> job) {
  Ptr<AppData> app = AppData::GetInstance();
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  Array<int32_t> at = SubForm::DrawMoveWindow(g, SubForm::LT(u"マスターボーナス"), 0, 190, 109,
                                              form->frame_, WINDOW_FRAMES, false, 0);
  if (form->frame_ < 7) return;
  g->SetOrigin(F(at[0]), F(at[1]));
  // The bonus shows in the cells of the team experience's report, sliding in the same way.
  DrawParamGainCells(g, job->masterBonus_, form->frame_);
  if (form->frame_ >= 21) app->resCom_->DrawSeb(g, 179, 100, ResCom::RESCOM_SEB_PUSH_BLINK, 0);
}

void DrawJobMaster(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Member(form);
  if (c == nullptr) return;
  Ptr<Job> job = c->GetJob();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  AddSelectAnywhere(form, g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(c->GetName(), 119, 46, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  Ptr<Job> first = app->jobList_.Length() > 0 ? Ptr<Job>(app->jobList_[0]) : Ptr<Job>();
  if (first != nullptr) {
    const int32_t frames =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
    const int32_t f = IntRem(form->loopCounter_, frames);
    first->DrawSample(g, 0, 37, 157, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT, f);
    first->DrawSample(g, 1, 210, 157, ResBody::RESBODY_SEB_JOY_JUMP_LEFT, f);
  }
  // The member on its stand.
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION, 0);
  const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  c->Draw(g, 120, 153, 0, seb, IntRem(form->loopCounter_, frames));
  data::Balloon::DrawFukidashi(g, data::Balloon::FUKIDASHI_YATTANE, 120, 130);
  SubForm::DrawMiniBox(g, 57, 93, 126);
  g->DrawString(form->LF(u"10,-4,+2"), job->name_, 67, 96,
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
  const bool jp = SubForm::Jp();
  app->resWindow_->DrawSeb(g, F(jp ? 125 : 131), F(jp ? 97 : 98), ResWindow::RESWINDOW_SEB_LV, 0);
  app->resCom_->DrawSeb(g, F(jp ? 147 : 151), F(jp ? 96 : 97), ResCom::RESCOM_SEB_MAX, 0);
  if (!c->CheckLearnSKill()) {
    app->DrawSubBox(g, 22, 173, 193, 26);
    g->DrawString(SubForm::LT(u"ｽｷﾙ:<0>を習得!", job->GetSkillName()), 120, 181,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  }
  if (form->processStep_ == STEP_BONUS) {
    AddSelectAnywhere(form, g);
    DrawBonus(form, g, job);
  }
}

}  // namespace

SubFormScreen JobMasterScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitJobMaster,
                       .step = ProJobMaster,
                       .draw = DrawJobMaster};
}

}  // namespace marrowtide::form
