// The bar's three candidates of one rank tier. The curtain rises on three people drawn at random
// from the tier's rows; the player may reshuffle them three times, picks one, and the other two
// are blown off the stage while the chosen one walks to its centre. "決定" pays the medals and
// the chosen one joins in the welcome scene. The candidates are not saved: leaving forgets them.
//
// Slots: `value1_`, `value2_` the tier, and `value1_` also the frames of the walk to the centre;
// `value3_` the price in medals; `ary1_` the three `BarCandidate`s; `select_` the highlighted
// candidate; `value4_` the reshuffles left; `value5_` −1 while the cursor is on the candidates,
// 0 on the reshuffle button; `value6_` the candidate that one tap decides (−1 once the cursor
// moved); `frame_` the curtain's frame; `focus_` 0 "決定", 1 "戻る"; `resEvent_` the bar's stage.

#include <algorithm>

#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;

using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t SELECT_NEW_CREW_OPEN = 0;
constexpr int32_t SELECT_NEW_CREW_SELECT = 1;
constexpr int32_t SELECT_NEW_CREW_EXPLOSION = 2;
constexpr int32_t SELECT_NEW_CREW_CENTER = 3;
constexpr int32_t SELECT_NEW_CREW_DECIDE = 4;
constexpr int32_t SELECT_NEW_CREW_SUFFLE = 5;
constexpr int32_t CANDIDATES = 3;
constexpr int32_t RESHUFFLES = 3;
constexpr int32_t ON_CANDIDATES = -1;
constexpr int32_t ON_SHUFFLE = 0;
constexpr int32_t DECIDE = 0;
constexpr int32_t EVENT_BAR = 1;
constexpr int32_t SE_CHOSEN = 32;

// Frames that the curtain keeps shut while the chosen candidate walks to the centre.
constexpr int32_t CURTAIN_SHUT = 7;
constexpr int32_t FLY_HEIGHT = 100;
constexpr int32_t CENTER_X = 120;
constexpr int32_t STAGE_Y = 82;
constexpr int32_t STAGE_H = 82;
// How much higher than the rest the title and the stage are drawn, and where the highlighted
// candidate's details begin.
constexpr int32_t STAGE_LIFT = 20;
constexpr int32_t DETAILS_Y = 148;
// The paper strip under the decision's two commands.
constexpr int32_t DECIDE_BOX_X = 40;
constexpr int32_t DECIDE_BOX_Y = 69;
constexpr int32_t DECIDE_BOX_W = 160;
// The {base x, base y, x offset, y offset, effect frame} of a candidate's animation.
constexpr int32_t ANIM_X = 0;
constexpr int32_t ANIM_Y = 1;
constexpr int32_t ANIM_DX = 2;
constexpr int32_t ANIM_DY = 3;
constexpr int32_t ANIM_EFFECT = 4;

Ptr<BarCandidate> Candidate(Ptr<SubForm> form, int32_t i) {
  if (form->ary1_ == nullptr || i < 0 || i >= form->ary1_->Size()) return nullptr;
  return Cast<BarCandidate>(form->ary1_->ElementAt(i));
}

int32_t CurtainFrames() {
  return std::max(
      AppData::GetInstance()->resWindow_->seb[ResWindow::RESWINDOW_SEB_CURTAIN]->GetMaxFrame(), 1);
}

int32_t BlastFrames() {
  return std::max(
      AppData::GetInstance()->resEffect_->seb[ResEffect::RESEFFECT_SEB_EXPLOSION]->GetMaxFrame(),
      1);
}

void CloseAndOpen(Ptr<SubForm> form, Ref<SubForm> next) {
  form->Pop();
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->Push(next);
}

void InitBarSelectNewCrew(Ptr<SubForm> form) {
  SuffleBarChar(form);
  form->SetEvent(EVENT_BAR);
  form->value4_ = RESHUFFLES;
}

// Every candidate back in its place, none of them chosen.
void ResetCandidates(Ptr<SubForm> form, int32_t effect) {
  for (int32_t i = 0; i < CANDIDATES; ++i) {
    Ptr<BarCandidate> c = Candidate(form, i);
    if (c == nullptr) continue;
    c->anim_[ANIM_DX] = 0;
    c->anim_[ANIM_DY] = 0;
    c->anim_[ANIM_EFFECT] = effect;
  }
}

void StepOpen(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (!player->IsCrewAddCheck()) {
    CloseAndOpen(form, SubForm::MakeDialog(SubForm::LT(u"これ以上船員を増やせません")));
    return;
  }
  if (player->GetResearchPoint(Player::POINT_MEDAL) < form->value3_) {
    CloseAndOpen(form, Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, form->value3_));
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t frames = CurtainFrames();
  form->frame_ = IntRem(form->frame_ + 1, frames);
  if (form->frame_ == 0 || canvas->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      canvas->CheckKeyPulse(KeyBits::KEY_LEFT) || canvas->CheckKeyPulse(KeyBits::KEY_RIGHT)) {
    form->frame_ = frames - 1;
    form->processStep_ = SELECT_NEW_CREW_SELECT;
  }
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (form->select_ != form->value6_) form->value6_ = -1;
  const bool vertical =
      canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN);
  const bool left = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  if (form->value5_ == ON_CANDIDATES) {
    if (vertical && form->value4_ > 0) {
      form->value5_ = ON_SHUFFLE;
    } else if (left) {
      form->select_ = IntRem(form->select_ + CANDIDATES - 1, CANDIDATES);
    } else if (right) {
      form->select_ = IntRem(form->select_ + 1, CANDIDATES);
    }
  } else if (vertical || left || right) {
    form->value5_ = ON_CANDIDATES;
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (select && form->value5_ == ON_CANDIDATES) {
    ResetCandidates(form, 0);
    Candidate(form, form->select_)->anim_[ANIM_EFFECT] = -1;
    form->value6_ = form->select_;
    AppData::GetInstance()->PlaySe(SE_CHOSEN);
    form->processStep_ = SELECT_NEW_CREW_EXPLOSION;
  } else if ((select && form->value5_ == ON_SHUFFLE) || canvas->CheckKeyPulse(KeyBits::KEY_1)) {
    if (form->value4_ > 0) {
      form->value4_ -= 1;
      form->processStep_ = SELECT_NEW_CREW_SUFFLE;
    }
    form->value5_ = ON_CANDIDATES;
  }
}

void StepExplosion(Ptr<SubForm> form) {
  const int32_t frames = BlastFrames();
  bool done = true;
  for (int32_t i = 0; i < CANDIDATES; ++i) {
    Ptr<BarCandidate> c = Candidate(form, i);
    if (c == nullptr || i == form->value6_) continue;
    const int32_t t = c->anim_[ANIM_EFFECT];
    if (t < 0 || t >= frames) continue;
    c->anim_[ANIM_DY] = Graph::Easing(0, -FLY_HEIGHT, frames, t, 100);
    c->anim_[ANIM_EFFECT] = t + 1;
    done = false;
  }
  if (!done) return;
  form->value1_ = 0;
  form->processStep_ = SELECT_NEW_CREW_CENTER;
}

void StepCenter(Ptr<SubForm> form) {
  const int32_t shut = std::max(CurtainFrames() - CURTAIN_SHUT, 1);
  form->frame_ -= 1;
  form->value1_ += 1;
  Ptr<BarCandidate> chosen = Candidate(form, form->value6_);
  if (chosen != nullptr) {
    const int32_t target = CENTER_X - chosen->anim_[ANIM_X];
    chosen->anim_[ANIM_DX] =
        Graph::Easing(chosen->anim_[ANIM_DX], target, shut, std::min(form->value1_, shut), 80);
  }
  if (form->value1_ <= shut) return;
  form->focus_ = DECIDE;
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  form->frame_ = shut;
  form->value1_ = shut;
  form->processStep_ = SELECT_NEW_CREW_DECIDE;
}

void StepDecide(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->focus_ = 1 - form->focus_;
    return;
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (select && form->focus_ == DECIDE) {
    Ptr<BarCandidate> chosen = Candidate(form, form->value6_);
    if (chosen == nullptr) return;
    app->player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -form->value3_);
    CloseAndOpen(form, CreateDecideNewFriend(chosen->character_));
  } else if (select || app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    ResetCandidates(form, -1);
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
    form->frame_ = CurtainFrames() - 1;
    form->processStep_ = SELECT_NEW_CREW_SELECT;
  }
}

void StepSuffle(Ptr<SubForm> form) {
  form->frame_ -= 1;
  if (form->frame_ >= 0) return;
  form->frame_ = 0;
  SuffleBarChar(form);
  form->processStep_ = SELECT_NEW_CREW_OPEN;
}

bool ProBarSelectNewCrew(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case SELECT_NEW_CREW_OPEN:
      StepOpen(form);
      break;
    case SELECT_NEW_CREW_SELECT:
      StepSelect(form);
      break;
    case SELECT_NEW_CREW_EXPLOSION:
      StepExplosion(form);
      break;
    case SELECT_NEW_CREW_CENTER:
      StepCenter(form);
      break;
    case SELECT_NEW_CREW_DECIDE:
      StepDecide(form);
      break;
    case SELECT_NEW_CREW_SUFFLE:
      StepSuffle(form);
      break;
    default:
      break;
  }
  return true;
}

void DrawCandidates(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  g->PushClip(0, STAGE_Y, 240, STAGE_H);
  ScopeGuard unclip([&] { g->PopClip(); });
  const bool selecting = form->processStep_ == SELECT_NEW_CREW_SELECT;
  const int32_t blast = BlastFrames();
  for (int32_t i = 0; i < CANDIDATES; ++i) {
    Ptr<BarCandidate> c = Candidate(form, i);
    if (c == nullptr) continue;
    const int32_t x = c->anim_[ANIM_X] + c->anim_[ANIM_DX];
    const int32_t y = c->anim_[ANIM_Y] + c->anim_[ANIM_DY];
    const bool highlighted = i == form->select_ && form->value5_ == ON_CANDIDATES &&
                             form->processStep_ != SELECT_NEW_CREW_OPEN &&
                             form->processStep_ != SELECT_NEW_CREW_SUFFLE;
    if (highlighted) {
      g->FillRect(F(x - 16), F(y - 2), 32, 5, Rgb(255, 220, 60));
      const int32_t bob = IntRem(IntDiv(form->loopCounter_, 4), 2) * 2;
      app->resCom_->DrawSeb(g, F(x), F(y - 50 - bob), ResCom::RESCOM_SEB_BARW, 0);
    }
    const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
    const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
    c->character_->Draw(g, F(x), F(y), 0, seb,
                        highlighted ? IntRem(form->loopCounter_, frames) : 0);
    if (selecting) {
      form->AddTouchSlipClick(g, x - 30, y - 50, 60, 60, GameView::VALUE_SELECT | i,
                              i != form->value6_);
    }
    const int32_t t = c->anim_[ANIM_EFFECT];
    if (i != form->value6_ && t > 0 && t <= blast) {
      app->resEffect_->DrawSeb(g, F(x), F(c->anim_[ANIM_Y] - 20),
                               ResEffect::RESEFFECT_SEB_EXPLOSION, t - 1);
    }
  }
  app->resWindow_->DrawSeb(g, 0, STAGE_Y, ResWindow::RESWINDOW_SEB_CURTAIN,
                           std::clamp(form->frame_, 0, CurtainFrames() - 1));
}

void DrawDetails(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<BarCandidate> c = Candidate(form, form->select_);
  if (c == nullptr) return;
  Ptr<Character> person = c->character_;
  const int32_t y = DETAILS_Y;
  SubForm::DrawMiniBox(g, 21, y, 197);
  Ptr<data::Job> job = person->GetJob();
  g->DrawString(job == nullptr ? String(u"") : job->name_, 30, F(y + 3),
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
  g->DrawString(String(u"Lv") + String::FromInt(person->lv_), 208, F(y + 3),
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
  DrawParamBox(g, Ptr<game::Crew>(person), 21, y + 20);
  DrawJobExSkillBox(g, person, 13, y + 20 + PARAM_BOX_H + 2);
}

void DrawTopRow(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->processStep_ == SELECT_NEW_CREW_DECIDE) {
    // The two commands stand on a paper strip of their own: over the dark room and the closing
    // curtain the command that is not chosen could not be read.
    SubForm::DrawMiniBox(g, DECIDE_BOX_X, DECIDE_BOX_Y, DECIDE_BOX_W);
    DrawCommand(form, g, SubForm::LT(u"決定"), 80, 73, Graphics::ANCHOR_CENTER, form->focus_ == 0,
                form->focus_ == 0, SubForm::Drug(GameView::VALUE_FOCUS | 0, true));
    DrawCommand(form, g, SubForm::LT(u"戻る"), 160, 73, Graphics::ANCHOR_CENTER, form->focus_ == 1,
                form->focus_ == 1, SubForm::Drug(GameView::VALUE_FOCUS | 1, true));
    return;
  }
  if (form->processStep_ != SELECT_NEW_CREW_SELECT || form->value4_ <= 0) return;
  const bool cursor = form->value5_ == ON_SHUFFLE;
  const Array<int32_t> rect =
      DrawCommand(form, g, SubForm::LT(u"シャッフル 残<0>", String::FromInt(form->value4_)), 170,
                  73, Graphics::ANCHOR_CENTER, cursor, cursor, SubForm::Click(1));
  if (cursor && !rect.IsNull()) {
    app->resCom_->DrawSeb(g, F(rect[0] - 14), F(rect[1] + 2), ResCom::RESCOM_SEB_FINGER_R, 0);
  }
}

void DrawBarSelectNewCrew(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  Lib::SetCenterOrigin(g);
  // The title, the stage and its buttons stand a little higher, so that the candidate's special
  // ability shows under its parameters above the soft keys.
  const float centreX = g->GetOriginFX();
  const float centreY = g->GetOriginFY();
  g->SetOrigin(centreX, centreY - F(STAGE_LIFT));
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(SubForm::LT(u"新しい仲間"), 119, 46, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, STAGE_Y, 0, 0);
  DrawCandidates(form, g);
  DrawTopRow(form, g);
  g->SetOrigin(centreX, centreY);
  if (form->processStep_ >= SELECT_NEW_CREW_SELECT &&
      form->processStep_ <= SELECT_NEW_CREW_DECIDE) {
    DrawDetails(form, g);
  }
}

}  // namespace

SubFormScreen BarSelectNewCrewScreen() {
  return SubFormScreen{
      .init = InitBarSelectNewCrew, .step = ProBarSelectNewCrew, .draw = DrawBarSelectNewCrew};
}

}  // namespace marrowtide::form
