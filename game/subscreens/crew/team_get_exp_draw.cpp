// The drawing of the team experience: the window of the page with each member's portrait, its
// experience counting down to the next level and its gauge, and the window of the member
// reported on with what its parameters rose by.

#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/team_get_exp.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::form {

using ext::util::Digits;
using ext::util::Lib;
using game::Crew;
using game::Monster;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

// Both the page window and the report window open over this many frames, each counted by `frame_`.
constexpr int32_t WINDOW_FRAMES = 6;
constexpr int32_t ANCHOR_CENTER_TOP = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;

// How far the drawing got, for the log of a drawing that failed.
enum Stage : int32_t {
  // The log shows the bare number, so the order matters to whoever reads it: "err=3" is a
  // portrait, "err=5" an experience count.
  STAGE_START,
  STAGE_TITLE,
  STAGE_MEMBERS,
  STAGE_PORTRAIT,
  STAGE_LEVEL,
  STAGE_EXPERIENCE,
  STAGE_WINDOW_TITLE,
  STAGE_WINDOW,
  STAGE_GAINS,
};

// On while `value1_` is 0 to 7, off for 8 to 15, then on again from 16.
bool BlinkOn(Ptr<SubForm> form) { return IntRem(IntDiv(form->value1_, 8), 2) == 0; }

// `page_` counts from 0, so the first of three pages ends in " 1/3"; a single page gets no suffix.
String Title(Ptr<SubForm> form) {
  String title = SubForm::LT(u"経験値<0>ゲット!", AppData::CommaSeparate(form->value2_));
  const int32_t pages = TeamExp(form)->pages_.Length();
  if (pages > 1) {
    title = title + u" " + String::FromInt(form->page_ + 1) + u"/" + String::FromInt(pages);
  }
  return title;
}

// The clip stays fixed on the cell while EXP_SLIDE shifts tile and figure together inside it, so a
// sliding member comes into view at the cell's edge without covering its neighbours.
void DrawPortrait(Ptr<Graphics> g, Ptr<ExpMember> m, int32_t cx, int32_t cy) {
  const Array<int32_t>& s = m->state_;
  g->PushClip(F(cx + 10), F(cy + 20), 30, 30);
  // The guard pops the clip even when a draw below throws. DrawTeamGetExp catches the exception
  // and the frame goes on, so a clip left pushed would cut off what is drawn afterwards.
  ScopeGuard unclip([&] { g->PopClip(); });
  g->FillRect(F(cx + 10 + s[EXP_SLIDE]), F(cy + 20), 30, 30, Rgb(153, 172, 237));
  Ptr<Crew> crew = m->crew_;
  const bool joy = s[EXP_JOY] == 1;
  // Monsters and other crew take their animations from different sheets, so the index has to be
  // chosen by kind as well as by mood.
  const int32_t seb =
      Is<Monster>(crew)
          ? (joy ? ResEnemy::RESENEMY_SEB_JOY_JUMP_RIGHT : ResEnemy::RESENEMY_SEB_WALK_RIGHT)
          : (joy ? ResBody::RESBODY_SEB_JOY_JUMP_RIGHT : ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT);
  crew->Draw(g, F(cx + 25 + s[EXP_SLIDE]), F(cy + 48 + crew->GetHeightOff()), 0, seb, s[EXP_FRAME]);
}

void DrawExperience(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ExpMember> m, int32_t cx, int32_t cy) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t>& s = m->state_;
  Ptr<Crew> crew = m->crew_;
  // Number and gauge enter from the left over 8 frames. At the start the number's right edge is at
  // cx + 91 - 51 = cx + 40, just left of the clip at cx + 41, so none of it shows yet.
  const int32_t slide = Graph::Easing(-51, 0, 8, s[EXP_SLIDE_FRAME], 80);
  g->PushClip(F(cx + 41), F(cy + 28), 50, 20);
  ScopeGuard unclip([&] { g->PopClip(); });
  // Tested before the step, so a member at the top level shows MAX even while the others show the
  // experience they are about to get.
  if (crew->IsLvMax()) {
    app->resCom_->DrawSeb(g, F(cx + 53 + slide), F(cy + 30), ResCom::RESCOM_SEB_MAX, 0);
  } else if (form->processStep_ == TEAM_GET_EXP_APPEAR_CHAR) {
    const int32_t sheet =
        s[EXP_NOT_DOUBLED] == 0 ? ResCom::RESCOM_SEB_NUM_YELLOW_2 : ResCom::RESCOM_SEB_NUM_BLUE;
    // The symbol before the number moves left 8 pixels per digit: for 120, three digits, it stands
    // at cx + 57, and the number ends at cx + 91.
    app->resCom_->DrawSeb(g, F(cx + 81 + slide - 8 * Digits(s[EXP_TO_ADD])), F(cy + 31), sheet, 14);
    app->DrawNumImage(g, sheet, s[EXP_TO_ADD], F(cx + 91 + slide), F(cy + 30), 0,
                      Graphics::ANCHOR_RIGHT);
  } else {
    // Read from the crew member on each draw, so the count follows the experience as it is added.
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, crew->GetNextExp(), F(cx + 91 + slide),
                      F(cy + 30), 0, Graphics::ANCHOR_RIGHT);
  }
  Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_LVUP_GAUGE, cx + 41 + slide, cy + 40,
                 crew->GetNextExpRatio());
}

// `stage` is the caller's variable, set before each part so that it still names the part that
// failed after an exception. At the level step the level takes the place of number and gauge.
void DrawMember(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ExpMember> m, int32_t& stage) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t cx = m->state_[EXP_CELL_X];
  const int32_t cy = m->state_[EXP_CELL_Y];
  stage = STAGE_PORTRAIT;
  DrawPortrait(g, m, cx, cy);
  const int32_t step = form->processStep_;
  if (step == TEAM_GET_EXP_LOOK_LV) {
    stage = STAGE_LEVEL;
    app->resWindow_->DrawSeb(g, F(cx + 42), F(cy + 30), ResWindow::RESWINDOW_SEB_LV, 0);
    const int32_t sheet =
        m->state_[EXP_LEVELS] >= 1 ? ResCom::RESCOM_SEB_NUM_YELLOW_2 : ResCom::RESCOM_SEB_NUM_BLUE;
    app->DrawNumImage(g, sheet, m->crew_->GetLv(), F(cx + 58), F(cy + 29));
    return;
  }
  stage = STAGE_EXPERIENCE;
  DrawExperience(form, g, m, cx, cy);
  if (step == TEAM_GET_EXP_ADD_EXP && m->state_[EXP_LEVELS] > 0 && BlinkOn(form)) {
    app->resWindow_->DrawSeb(g, F(cx + 42), F(cy + 20), ResWindow::RESWINDOW_SEB_LV_UP, 0);
  }
}

// The gains of the reported member sliding up into their cells one after another.
void DrawGains(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ExpMember> m) {
  // After a level-up the rise is the present parameters less those kept in `before_`: 40 before
  // and 46 now gives 6. The other report shows `gain_` as stored.
  const bool levels = form->processStep_ == TEAM_GET_EXP_LVUP_CHECK;
  const Array<int32_t> now = m->crew_->GetParamPlane();
  Array<int32_t> gains(AppData::PARAM_END);
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) {
    gains[i] = levels ? now[i] - m->before_[i] : m->gain_[i];
  }
  DrawParamGainCells(g, gains, form->frame_);
}

// Each report has an opening step, which draws just the growing window, and a check step, which
// adds caption and gains. In any other step, or with no member to report on, nothing is drawn.
void DrawReport(Ptr<SubForm> form, Ptr<Graphics> g, int32_t& stage) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t step = form->processStep_;
  const bool opening =
      step == TEAM_GET_EXP_ADD_PARAM_UP_WINDOW_OPEN || step == TEAM_GET_EXP_LVUP_WINDOW_OPEN;
  const bool open = step == TEAM_GET_EXP_ADD_PARAM_UP_CHECK || step == TEAM_GET_EXP_LVUP_CHECK;
  if (!opening && !open) return;
  Ptr<ExpMember> m = ReportedMember(form);
  if (m == nullptr) return;
  stage = STAGE_WINDOW_TITLE;
  const bool levels = step == TEAM_GET_EXP_LVUP_WINDOW_OPEN || step == TEAM_GET_EXP_LVUP_CHECK;
  // DrawPage has moved the origin into the page window; the report window is placed from the
  // screen's origin again.
  g->SetOrigin(0, 0);
  // Once open, the window is drawn as frame 1 of 1, its full size, because `frame_` now times the
  // gains instead.
  const Array<int32_t> at =
      SubForm::DrawMoveWindow(g, m->crew_->GetName(), 0, 190, 109, opening ? form->frame_ : 1,
                              opening ? WINDOW_FRAMES : 1, false, levels ? 0 : 1);
  if (!open) return;
  stage = STAGE_WINDOW;
  g->SetOrigin(F(at[0]), F(at[1]));
  // The old level is worked out backwards: level 12 with 2 gained reads LV 10 → 12. The tab
  // separates the two values filled into the text.
  const String caption =
      levels ? SubForm::LT(u"LV <0> → <1>になった",
                           String::FromInt(m->crew_->GetLv() - m->state_[EXP_LEVELS]) + u"\t" +
                               String::FromInt(m->crew_->GetLv()))
             : SubForm::LT(u"パラメータがアップした");
  g->DrawString(caption, 95, 19, ANCHOR_CENTER_TOP, AppData::COLOR_FONT_WHITE);
  stage = STAGE_GAINS;
  DrawGains(form, g, m);
  if (form->blink_ && BlinkOn(form)) {
    app->resCom_->DrawSeb(g, 179, 100, ResCom::RESCOM_SEB_PUSH_BLINK, 0);
  }
}

void DrawPage(Ptr<SubForm> form, Ptr<Graphics> g, int32_t& stage) {
  Ptr<AppData> app = AppData::GetInstance();
  AddSelectAnywhere(form, g);
  const String title = Title(form);
  stage = STAGE_TITLE;
  g->SetOrigin(0, 0);
  // While the window opens there is no content yet, so members are first drawn in the next steps.
  if (form->processStep_ == TEAM_GET_EXP_WINDOW_OPEN) {
    SubForm::DrawMoveWindow(g, title, 0, 190, 187, form->frame_, WINDOW_FRAMES, false, 0);
    return;
  }
  const Array<int32_t> at = SubForm::DrawMoveWindow(g, title, 0, 190, 187, false, 0);
  g->SetOrigin(F(at[0]), F(at[1]));
  stage = STAGE_MEMBERS;
  Ref<ExpMembers> members = ShownMembers(form);
  for (int32_t i = 0; i < members->Size(); ++i) DrawMember(form, g, members->ElementAt(i), stage);
  const int32_t step = form->processStep_;
  if ((step == TEAM_GET_EXP_ADD_EXP || step == TEAM_GET_EXP_LOOK_LV) && form->blink_ &&
      BlinkOn(form)) {
    app->resCom_->DrawSeb(g, 178, 178, ResCom::RESCOM_SEB_MINI_ARW, 3);
  }
  // Comes last: it covers the members and moves the origin, which the arrow above still needs at
  // the page window.
  DrawReport(form, g, stage);
}

}  // namespace

// Cells fill row by row: i = 3 gives col 84 and row 17, the right cell of the second row.
void DrawParamGainCells(Ptr<Graphics> g, const Array<int32_t>& gains, int32_t frame) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) {
    const int32_t col = 84 * IntRem(i, 2);
    const int32_t row = 17 * IntDiv(i, 2);
    app->resWindow_->DrawSeb(g, F(23 + col), F(34 + row),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, i);
    // A null or short array counts as no gain, so the labels still appear without numbers.
    const int32_t gain = gains != nullptr && i < gains.Length() ? gains[i] : 0;
    if (gain < 1) continue;
    g->PushClip(F(63 + col), F(30 + row), 41, 20);
    ScopeGuard unclip([&] { g->PopClip(); });
    // All gains settle at frame 20, but each starts 20 pixels lower than the one before, from 20
    // for the first to 120 for the sixth. The clip is 20 high, so the later ones come into sight
    // later.
    const int32_t drop = Graph::Easing(20 * i + 20, 0, 20, frame, 80);
    app->resCom_->DrawSeb(g, F(65 + col), F(37 + row + drop), ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, gain, F(73 + col), F(36 + row + drop));
  }
}

void DrawTeamGetExp(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ == TEAM_GET_EXP_EVOLUTION) return;
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // Set up outside the try, so the caller's origin comes back after a failed drawing too.
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  // Declared outside the try so that the handler can read how far DrawPage got.
  int32_t stage = STAGE_START;
  try {
    DrawPage(form, g, stage);
  } catch (const Exception& e) {
    Lib::Log(u"----- err=" + String::FromInt(stage) + u"  -----");
    selka::tessel::util::Log::Info(String(u"TeamGetExp draw"), &e);
  }
}

}  // namespace marrowtide::form
