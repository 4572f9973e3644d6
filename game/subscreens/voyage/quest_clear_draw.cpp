// The look of the result report: the banner with the team and the result sprite, then the report
// box with the title, the loot line, the event picture, the reporter and the caskets, the quest
// experience and score strips, or the net-battle win bonus. The whole screen holds the select key
// while it is touched, so a finger on the glass hurries the report.

#include <algorithm>

#include "game/data/job.h"
#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/quest_clear.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t RESWINDOW_SEB_RESULT = 41;
// The first walk sheet goes with movement from the left (0 to 34, or 0 to 57 for the reporter),
// the second with movement from the right (240 to 202). The two pose sheets replace them once the
// figures stand still.
constexpr int32_t WALK_FIRST = 1;
constexpr int32_t WALK_SECOND = 2;
constexpr int32_t POSE_FIRST = 26;
constexpr int32_t POSE_SECOND = 27;
constexpr int32_t REPORTER_OPEN_SHEET = 52;
constexpr int32_t CENTRE = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;

// Relies on the numbering of the modes: 3 and 4 both count as net battles, and a mode numbered
// above them would also get the purple band and frame 1 of the result sprite.
bool NetMode(Ptr<SubForm> form) { return form->mode_ >= CLEAR_EVENT_NET_BATTLE; }

// Never less than 1, because DrawFigure divides by this to loop a running counter over the sheet.
int32_t Frames(int32_t sheet) {
  return std::max(AppData::GetInstance()->resBody_->seb[sheet]->GetMaxFrame(), 1);
}

void DrawFigure(Ptr<Graphics> g, int32_t job, int32_t gender, int32_t x, int32_t y, int32_t sheet,
                int32_t frame) {
  Ptr<AppData> app = AppData::GetInstance();
  // A job outside the list, -1 included, draws nothing rather than indexing past the array.
  if (job < 0 || job >= app->jobList_.Length()) return;
  app->jobList_[job]->DrawSample(g, gender, static_cast<float>(x), static_cast<float>(y), sheet,
                                 IntRem(frame, Frames(sheet)));
}

// Each part appears from its own step on and stays for the later ones, so the step numbers must
// keep their order. Coordinates belong to a centred area 240 wide, while the band spans the whole
// game width.
void DrawBanner(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gw = view->GetGameWidth();
  // Half of what the game width has beyond 240. At a width of 320 this is 40, so the full band
  // starts at -40 and ends at 280; a band still 100 wide starts at -40 + 110 = 70 and is centred
  // on 120.
  const int32_t a = IntDiv(gw - 240, 2);
  const int32_t step = form->processStep_;
  int32_t w = gw;
  int32_t h = 46;
  if (step == CLEAR_STEP_BAND) {
    // The span is one less than the step's updates because frame_ counts from 0: six updates are
    // frames 0 to 5.
    w = Graph::Easing(0, gw, CLEAR_BAND_FRAMES - 1, form->frame_, 80);
    h = 8;
  } else if (step == CLEAR_STEP_BAND_TALL) {
    h = Graph::Easing(8, 46, CLEAR_BAND_FRAMES - 1, form->frame_, 80);
  }
  const int32_t x = -a + IntDiv(gw - w, 2);
  // The band grows up and down from 136: height 8 covers 132 to 140, height 46 covers 113 to 159.
  const int32_t y = 136 - IntDiv(h, 2);
  // The width eases up from 0, and at 0 neither the band nor its two edge lines are drawn.
  if (w > 0) {
    const bool net = NetMode(form);
    Lib::FillGradationRectV(g, x, y, w, h, net ? Rgb(216, 201, 237) : Rgb(246, 211, 197),
                            net ? Rgb(169, 109, 238) : Rgb(250, 143, 95), 2);
    g->FillRect(static_cast<float>(x), static_cast<float>(y - 1), static_cast<float>(w), 1,
                Rgb(243, 243, 243));
    g->FillRect(static_cast<float>(x), static_cast<float>(y + h), static_cast<float>(w), 1,
                Rgb(243, 243, 243));
  }
  if (step >= CLEAR_STEP_RESULT) {
    const int32_t rx = step == CLEAR_STEP_RESULT
                           ? Graph::Easing(-97, 73, CLEAR_BAND_FRAMES - 1, form->frame_, 80)
                           : 73;
    app->resWindow_->DrawSeb(g, static_cast<float>(rx), 125, RESWINDOW_SEB_RESULT,
                             NetMode(form) ? 1 : 0);
  }
  if (step >= CLEAR_STEP_FIGURES) {
    const bool walking = step == CLEAR_STEP_FIGURES;
    // The walk follows the step's own counter. The pose uses loopCounter_ instead, so it doesn't
    // depend on frame_, which the effect step needs for its sparkle.
    const int32_t f = walking ? form->frame_ : form->loopCounter_;
    const int32_t x1 = walking ? Graph::Easing(0, 34, CLEAR_BAND_FRAMES - 1, form->frame_, 80) : 34;
    DrawFigure(g, form->value1_, form->value6_, x1, 150, walking ? WALK_FIRST : POSE_FIRST, f);
    // The second figure needs both its job (value2_) and its gender (value7_); -1 in either leaves
    // the first figure alone.
    if (form->value2_ != -1 && form->value7_ != -1) {
      const int32_t x2 =
          walking ? Graph::Easing(240, 202, CLEAR_BAND_FRAMES - 1, form->frame_, 80) : 202;
      DrawFigure(g, form->value2_, form->value7_, x2, 150, walking ? WALK_SECOND : POSE_SECOND, f);
    }
  }
  if (step == CLEAR_STEP_EFFECT) {
    const int32_t cycle = std::max(app->GetEffectMaxFrame(CLEAR_EFFECT), 1);
    // The sparkle plays one round at 67, over the first figure, and then moves to 176. With a
    // sheet of 20 frames, frame_ 25 shows frame 5 at 176.
    const bool first = form->frame_ < cycle;
    app->DrawEffect(g, first ? 67.0f : 176.0f, 123, ResEffect::RESEFFECT_SEB_GET_EFFECT,
                    IntRem(form->frame_, cycle), false);
  }
}

// A line typed a character every two updates, in Japanese; the other languages show it whole.
String Typing(Ptr<SubForm> form, const String& text, bool typing) {
  // A null text is returned before its length is asked for. At frame_ 9 four characters show, and
  // the minimum keeps the end inside the text once the counter has passed it.
  if (!typing || !SubForm::Jp() || text.IsNull()) return text;
  return java::lang::StringEx::SubstringJ(text, 0,
                                          std::min(text.Length(), IntDiv(form->frame_, 2)));
}

void DrawSubBoxText(Ptr<Graphics> g, int32_t y, const String& text) {
  AppData::GetInstance()->DrawSubBox(g, 14, y, 213, 26);
  g->DrawString(text, 120, static_cast<float>(y + 7), CENTRE, AppData::COLOR_FONT_WHITE);
}

void DrawReporter(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t sheet, int32_t frame) {
  if (form->crew_ == nullptr) return;
  const int32_t frames = std::max(AppData::GetInstance()->resBody_->seb[sheet]->GetMaxFrame(), 1);
  form->crew_->Draw(g, static_cast<float>(x), 154, 0, sheet, IntRem(frame, frames));
}

// A report without an event picture leaves resEvent_ null and simply shows no picture.
void DrawPicture(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x) {
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, static_cast<float>(x), 83, 0, 0);
}

// The caskets waiting behind the one that opens, which slides and flies to the reporter. Only
// that one plays the opening's steps: the waiting ones stay shut, or each egg in the row would
// grumble that the hold is full while a purse opens.
void DrawCaskets(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  // Index 0 is the casket being opened; the row waiting behind it starts at index 1.
  const int32_t n = player->reserveCasket_->Size();
  const Array<int32_t> shut = Array<int32_t>(3);
  // The whole row slides in from the right along with the reporter, and casket i comes to rest at
  // 57 + 20 * i.
  if (form->processStep_ == CLEAR_STEP_REPORTER) {
    const int32_t slide = Graph::Easing(240, 0, CLEAR_SLIDE_FRAMES - 1, form->frame_, 80);
    for (int32_t i = 0; i < n; ++i) player->DrawReserveCasket(g, i, 57 + 20 * i + slide, 37, shut);
    return;
  }
  // False only on the very first frame of a drop, when the row still stands where the slide left
  // it. After that it closes up by 20, so casket 1 moves from 77 to 57, the place casket 0 has
  // left.
  const bool opening = form->value1_ != CASKET_DROP || form->frame_ > 0;
  // Drawn from the back, so that a casket nearer the front overlaps the one behind it and the
  // opening casket, drawn last, lies on top.
  for (int32_t i = n - 1; i >= 1; --i) {
    player->DrawReserveCasket(g, i, 77 + 20 * (i - 1) - (opening ? 20 : 0), 37, shut);
  }
  if (n == 0) return;
  switch (form->value1_) {
    case CASKET_DROP:
      player->DrawReserveCasket(
          g, 0, 57, Graph::Easing(37, 137, CLEAR_SLIDE_FRAMES - 1, form->frame_, 80), form->list1_);
      break;
    case CASKET_LAND:
      player->DrawReserveCasket(g, 0, 57, 136, form->list1_);
      break;
    case CASKET_FLY: {
      // Scales frames 0 to 10 to a curve position of 0 to 4096, multiplying first so the integer
      // division keeps its precision: frame 5 gives 2048. The cap holds the casket at 120, 153,
      // where the opening step draws it as well.
      const int32_t t = std::min(form->frame_, 10) * 4096 / 10;
      const Array<int32_t> at = Graph::Bezier(57, 136, 90, 96, 120, 153, t);
      player->DrawReserveCasket(g, 0, at[0], at[1], form->list1_);
      break;
    }
    default:
      player->DrawReserveCasket(g, 0, 120, 153, form->list1_);
      break;
  }
}

// The strip is centred on 120 and the label stands 8 inside its left edge. While the width grows
// from 0 to 116 the label therefore moves from 128 to 70.
void DrawStrip(Ptr<Graphics> g, int32_t y, int32_t width, const String& label) {
  Lib::DrawWide(g, AppData::GetInstance()->resWindow_, main::ResWindow::RESWINDOW_SEB_MINI_BOX,
                120 - IntDiv(width, 2), y, width);
  g->DrawString(label, static_cast<float>(120 - IntDiv(width, 2) + 8), static_cast<float>(y + 3),
                Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
}

// value5_ has two meanings here. In the experience step it is a phase: 0 the sparkle, 1 the
// growing strip, anything else the full strip. In the score step it is a counter that reveals one
// more part at 10, 20, 30 and 40.
void DrawExpAndScore(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->DrawSeb(g, 104, 74, ResCom::RESCOM_SEB_GET);
  if (form->processStep_ == CLEAR_STEP_EXP) {
    if (form->value5_ == 0) {
      app->DrawEffect(g, 119, 80, ResEffect::RESEFFECT_SEB_GET_EFFECT, form->frame_, false);
      return;
    }
    // Only phase 1 ties the width to frame_: frame 5 gives 116 * 5 / 10 = 58. Later phases keep
    // the full strip whatever frame_ holds.
    const int32_t grow = form->value5_ == 1 ? std::min(form->frame_, 10) : 10;
    const int32_t width = 116 * grow / 10;
    DrawStrip(g, 79, width, SubForm::LT(u"ｸｴｽﾄ経験値"));
    app->resCom_->DrawSeb(g, 170, 80, ResCom::RESCOM_SEB_PUSH_BLINK);
    g->DrawString(String::FromInt(form->questExp_), 170, 82,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, AppData::COLOR_FONT_BLACK);
    return;
  }
  if (form->value5_ >= 10) {
    DrawStrip(g, 79, 116, SubForm::LT(u"ｸｴｽﾄｽｺｱ"));
    Lib::DrawCommaNum(g, form->value4_, 170, 82, Graphics::ANCHOR_RIGHT, true, true);
  }
  if (form->value5_ >= 20) {
    DrawStrip(g, 106, 143, SubForm::LT(u"累計"));
    // The sum is made for display only. Widening the total before the addition keeps a large score
    // from overflowing 32 bits.
    Lib::DrawCommaNum(g, int64_t{app->player_->GetTotalQuestScore()} + form->value4_, 184, 109,
                      Graphics::ANCHOR_RIGHT, true, true);
  }
  if (form->value5_ >= 30) DrawSubBoxText(g, 188, SubForm::LT(u"初ｸﾘｱ時 残りHP(%)×人数のｽｺｱ加算"));
  if (form->value5_ >= 40) app->resCom_->DrawSeb(g, 214, 207, ResCom::RESCOM_SEB_NEXT);
}

void DrawBonus(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // The bonus step uses list1_, which holds the casket's state in the casket step, for its own
  // counters: [3] is the stage that reveals the parts, [2] the sparkle's frame and [1] goes to the
  // bonus drawing. It needs at least four elements.
  const Array<int32_t>& c = form->list1_;
  DrawSubBoxText(g, 39, SubForm::LT(u"Free対戦勝利ボーナス"));
  DrawPicture(form, g, 0);
  DrawReporter(form, g, 57, POSE_FIRST, form->loopCounter_);
  DrawStrip(g, 79, 116, SubForm::LT(u"勝利ﾎﾞｰﾅｽ"));
  // netBattleBonus_ must hold its first entry before the stage reaches 1.
  if (c[3] >= 1) {
    app->player_->netManager_->DrawBonus(g, Cast<data::NetBonus::Bonus>(form->netBattleBonus_[0]),
                                         120, 109, c[1]);
  }
  if (c[3] >= 2) {
    app->resCom_->DrawSeb(g, 104, 74, ResCom::RESCOM_SEB_GET);
    app->DrawEffect(g, 119, 80, ResEffect::RESEFFECT_SEB_GET_EFFECT, c[2], false);
  }
  DrawSubBoxText(g, 188, SubForm::LT(u"対戦するたびに賞品が変わります"));
  if (c[3] >= 3) app->resCom_->DrawSeb(g, 214, 207, ResCom::RESCOM_SEB_NEXT);
}

void DrawReport(Ptr<SubForm> form, Ptr<Graphics> g) {
  const int32_t step = form->processStep_;
  // Has to come before the test for CLEAR_STEP_EXP: the bonus step is 200 and would pass that test
  // too.
  if (step == CLEAR_STEP_BONUS) {
    DrawBonus(form, g);
    return;
  }
  if (step >= CLEAR_STEP_EXP) {
    DrawSubBoxText(g, 39, form->text_);
    DrawPicture(form, g, 0);
    DrawReporter(form, g, 57, POSE_FIRST, form->loopCounter_);
    DrawExpAndScore(form, g);
    return;
  }
  DrawSubBoxText(g, 39, Typing(form, form->text_, step == CLEAR_STEP_TITLE));
  if (step >= CLEAR_STEP_LOOT_LINE) {
    AppData::GetInstance()->DrawSubBox(g, 14, 188, 213, 26);
    g->DrawString(Typing(form, form->text2_, step == CLEAR_STEP_LOOT_LINE), 120, 195, CENTRE,
                  AppData::COLOR_FONT_WHITE);
  }
  if (step >= CLEAR_STEP_PICTURE) {
    DrawPicture(form, g,
                step == CLEAR_STEP_PICTURE
                    ? Graph::Easing(-240, 0, CLEAR_SLIDE_FRAMES - 1, form->frame_, 80)
                    : 0);
  }
  if (step == CLEAR_STEP_REPORTER) {
    DrawReporter(form, g, Graph::Easing(0, 57, CLEAR_SLIDE_FRAMES - 1, form->frame_, 80),
                 WALK_FIRST, form->frame_);
    DrawCaskets(form, g);
  }
  if (step == CLEAR_STEP_CASKETS) {
    // The cap holds the reporter at frame 4; the bare counter would make DrawReporter loop the
    // sheet.
    DrawReporter(form, g, 57, REPORTER_OPEN_SHEET, std::min(form->frame_, 4));
    DrawCaskets(form, g);
    form->DrawExButton(g, SubForm::LT(u"報告早送り"), AppData::COLOR_FONT_WHITE, 120, 218,
                       Graphics::ANCHOR_CENTER, true, -1, true);
  }
}

}  // namespace

void DrawQuestClear(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<GameView> view = GameView::GetInstance();
  // Registered before the origin moves, so that 0, 0 is the corner of the screen, and before the
  // early returns, so that the key works in the closing step too.
  GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                     0);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Puts the origin back on every return path, so it must be set up before the first change of
  // origin.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  if (form->processStep_ <= CLEAR_STEP_EFFECT) {
    // Drawn before centring, because the veil covers the whole screen from its corner.
    Lib::FillAlpha(g, Graphics::WHITE, 0, 0, view->GetGameWidth(), view->GetGameHeight(), 96);
    Lib::SetCenterOrigin(g);
    DrawBanner(form, g);
    return;
  }
  // The closing step is 98, so without this return DrawReport would take it for a step past the
  // experience and draw that layout.
  if (form->processStep_ == CLEAR_STEP_CLOSE) return;
  Lib::SetCenterOrigin(g);
  g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 12);
  DrawReport(form, g);
}

}  // namespace marrowtide::form
