// The boxes of the monster book: a species' box in the grid, its parameter box, and the panel of
// the egg colours it hatches from.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/monster_book.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EnemyModel;
using main::AppData;
using main::ResCom;
using main::ResEnemy;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

// Draws everything straight from the model on each call and keeps no state between frames; the one
// thing written back is the model's newDelete_. IsFind decides how much of a species a box
// reveals, and IsBirth whether the colour panel has gauges at all. The panel works as a chain:
// DrawMonsterColorRatio lays out a cell for each colour with a usable range, DrawMonsterColorMater
// draws the gauge in it, and ColorGaugeSegments turns the range into the segments to light.
constexpr int32_t PARAM_NUM = 6;
// Five segments of 100 points let a gauge span 0 to 500; ranges that reach further are held to the
// end segments.
constexpr int32_t SEGMENTS = 5;
constexpr int32_t SEGMENT_POINTS = 100;
// The room for a colour's name before its gauge in the monster book.
constexpr int32_t COLOR_NAME_W = 15;

// The result is used as a divisor for the loop counter, so it is kept at 1 or more even if the
// sheet reports no frames.
int32_t WalkFrames() {
  return std::max(
      AppData::GetInstance()->resEnemy_->seb[ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame(), 1);
}

}  // namespace

// A touchValue of -1 marks a box that takes no touches and shows left and right arrows while
// focused; other values are registered as a touch area. With a null model only the focus frame,
// arrows and touch area remain.
void DrawPictureBookBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EnemyModel> model, int32_t x,
                        int32_t y, int32_t w, int32_t h, bool focus, int32_t touchValue) {
  Ptr<AppData> app = AppData::GetInstance();
  if (touchValue != -1) form->AddTouchSlipClick(g, x, y, w, h, touchValue);
  {
    // Within the clip of a scrolled grid, so a box dragged past the grid's edge is cut there.
    g->ClipRect(F(x), F(y), F(w), F(h), true);
    // Pops the clip when the inner block ends, which has to happen before the arrows are drawn
    // below.
    ScopeGuard unclip([&] { g->PopClip(); });
    if (model != nullptr) {
      g->DrawRect(F(x), F(y), F(w - 1), F(h - 1), Rgb(165, 162, 165));
      g->DrawRect(F(x + 1), F(y + 1), F(w - 3), F(h - 3), Rgb(132, 130, 132));
      g->FillRect(F(x + 2), F(y + 2), F(w - 4), F(h - 4),
                  model->IsFind() ? Rgb(221, 239, 255) : Rgb(107, 109, 107));
      if (model->IsFind()) {
        // Only the focused box animates; the others stand still on frame 0.
        const int32_t frame = focus ? IntRem(form->loopCounter_, WalkFrames()) : 0;
        model->Draw(g, x + 20, y + h - 7, 0, ResEnemy::RESENEMY_SEB_WALK_DOWN, frame);
      } else {
        app->resCom_->DrawSeb(g, F(x + 14), F(y + IntDiv(h - 16, 2)), ResCom::RESCOM_SEB_LOCK, 0);
      }
    }
    if (focus) {
      for (int32_t k = 0; k < 5; ++k) {
        // Five nested outlines make the focus frame: rings 0, 3 and 4 are green, rings 1 and 2
        // yellow.
        const bool outer = k == 0 || k >= 3;
        // An outline of width w - 1 covers w pixels, and each ring moves in by one on both sides:
        // for w = 50, ring 2 starts at x + 2 with width 45.
        g->DrawRect(F(x + k), F(y + k), F(w - 2 * k - 1), F(h - 2 * k - 1),
                    outer ? Rgb(123, 255, 0) : Rgb(233, 255, 75));
      }
    }
    // The badge and number come after the focus frame so that its rings don't paint over them.
    if (model != nullptr) {
      if (model->IsFind() && model->new_ == 0) {
        // The badge is centred on its origin; its corner stands at the box's, inside the clip.
        app->resCom_->DrawSebAnchor(g, F(x), F(y), ResCom::RESCOM_SEB_NEW, 0,
                                    Graphics::ANCHOR_TOP_LEFT);
        // Drawing has a side effect here: the mark is written only when the badge is really drawn,
        // not for unfound species.
        model->newDelete_ = 0;
      }
      // sortID_ counts from 0, the printed book number from 1.
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, model->sortID_ + 1, F(x + 36),
                        F(y + 3), 0, Graphics::ANCHOR_RIGHT);
    }
  }
  if (touchValue == -1 && focus) form->DrawLRArrow(g, x + 6, y + IntDiv(h, 2), w - 12, false);
}

// The empty frame is drawn first, so a null or unfound species still shows a blank box instead of
// a gap.
void DrawPictureBookParamBox(Ptr<Graphics> g, Ptr<EnemyModel> model, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawParamBoxEmpty(g, x, y, false);
  if (model == nullptr || !model->IsFind()) return;
  model->DrawIcon(g, F(x + 9), F(y + 4));
  g->DrawString(model->name_, F(x + 28), F(y + 5), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  const Array<String>& sizes = EnemyModel::SIZE_STR();
  // size_ is checked against the table before it is used as an index.
  const String size =
      model->size_ >= 0 && model->size_ < sizes.Length() ? sizes[model->size_] : String(u"");
  g->DrawString(SubForm::LT(u"ｻｲｽﾞ:") + size, F(x + 130), F(y + 5), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  for (int32_t i = 0; i < PARAM_NUM; ++i) {
    // Ranks 0 and 1 share the upper row at x + 46 and x + 142; ranks 2 to 5 fill the lower row
    // from x + 28 in steps of 48.
    const int32_t px = i < 2 ? x + 46 + 96 * i : x + 28 + 48 * (i - 2);
    const int32_t py = i < 2 ? y + 21 : y + 37;
    app->resCom_->DrawSeb(g, F(px), F(py), ResCom::RESCOM_SEB_GRADE, model->GetParamRank(i));
  }
}

GaugeSegments ColorGaugeSegments(const Array<int32_t>& range) {
  GaugeSegments lit;
  // A missing, short or {0, 0} range means the colour is not used, and the result is returned as
  // constructed.
  if (range.IsNull() || range.Length() < 2 || (range[0] == 0 && range[1] == 0)) return lit;
  const int32_t low = range[0];
  const int32_t high = range[1];
  // The lower bound picks the segment it falls in: 250 gives 2. Bounds of -100 or less start at
  // segment 0, and 500 or more at segment 4.
  lit.first = std::min(low > -SEGMENT_POINTS ? IntDiv(low, SEGMENT_POINTS) : 0, SEGMENTS - 1);
  int32_t last = IntDiv(high, SEGMENT_POINTS);
  // An upper bound lying exactly on a border belongs to the segment below it: {0, 200} lights 0
  // and 1, while {0, 250} lights 0 to 2.
  if (IntRem(high, SEGMENT_POINTS) == 0) last -= 1;
  lit.last = std::clamp(last, 0, SEGMENTS - 1);
  return lit;
}

void DrawMonsterColorMater(Ptr<Graphics> g, int32_t colorType, const Array<int32_t>& range,
                           int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resWindow_->DrawSeb(g, F(x), F(y), ResWindow::RESWINDOW_SEB_COLOR_GAUGE, 0);
  const GaugeSegments lit = ColorGaugeSegments(range);
  Ptr<selka::tessel::ui::Seb> back = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_COLOR_GAUGE];
  // Frame s + 1 of the gauge sheet serves as a layout for segment s: entries 6 and 7 of its sprite
  // give the offset from the gauge's corner.
  for (int32_t s = lit.first; s <= lit.last; ++s) {
    if (s + 1 >= back->GetMaxFrame()) break;
    const Array<int32_t> mark = back->GetSprite(s + 1, 1);
    // Entry 7 is read below, so a sprite with fewer than 8 entries is skipped.
    if (mark.IsNull() || mark.Length() < 8) continue;
    // The colour type is also the frame number in the segment sheet.
    app->resWindow_->DrawSeb(g, F(x + mark[6]), F(y + mark[7]),
                             ResWindow::RESWINDOW_SEB_COLOR_SEGMENT, colorType);
  }
}

void DrawMonsterColorRatio(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EnemyModel> model, int32_t x,
                           int32_t y) {
  if (model == nullptr) return;
  // Species that don't hatch from eggs get a two-line notice in place of the panel.
  if (!model->IsBirth()) {
    g->SetColor(Rgb(0, 0, 255));
    g->DrawStringBold(SubForm::LT(u"このモンスターは"), F(x + 111), F(y + 2),
                      AppData::COLOR_FONT_WHITE, Graphics::ANCHOR_CENTER);
    g->SetColor(Rgb(0, 0, 255));
    g->DrawStringBold(SubForm::LT(u"たまごから孵化しません"), F(x + 111), F(y + 17),
                      AppData::COLOR_FONT_WHITE, Graphics::ANCHOR_CENTER);
    return;
  }
  g->DrawRect(F(x), F(y), 33, 31, AppData::COLOR_FONT_WHITE);
  g->FillRect(F(x + 1), F(y + 1), 32, 30, Rgb(0, 104, 255));
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"色素"), F(x + 17), F(y + 2),
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"範囲"), F(x + 17), F(y + 17),
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  const Array<Array<int32_t>>& egg = model->egg_;
  // Bounded by the model's table as well as the colour count, so a shorter table is not read past
  // its end.
  for (int32_t c = 0; !egg.IsNull() && c < std::min(egg.Length(), game::Egg::COLOR_NUM); ++c) {
    const Array<int32_t>& range = egg[c];
    // The same test as in ColorGaugeSegments; a skipped colour leaves its cell empty and the
    // others keep their places.
    if (range.IsNull() || range.Length() < 2 || (range[0] == 0 && range[1] == 0)) continue;
    // Colours run down, then across, two to a column: c = 3 lands at x + 97, y + 16. A 62-wide
    // outline covers 63 pixels, hence the step of 63.
    const int32_t ex = x + 34 + 63 * IntDiv(c, 2);
    const int32_t fy = y + 16 * IntRem(c, 2);
    g->DrawRect(F(ex), F(fy), 62, 15, AppData::COLOR_FONT_WHITE);
    g->FillRect(F(ex + 1), F(fy + 1), 61, 14, Rgb(149, 235, 255));
    const game::Egg::ColorLabel& label = game::Egg::COLOR_STR()[c];
    g->SetColor(AppData::COLOR_FONT_WHITE);
    if (SubForm::Jp()) {
      g->DrawStringBold(label.name, F(ex + 3), F(fy + 2), label.color);
    } else {
      // The names of other languages are longer than the one character before the gauge: they
      // are set smaller to end where the gauge begins rather than run under it.
      g->DrawStringBold(form->LF(u"10,,+1", g, label.name, COLOR_NAME_W), label.name, F(ex + 3),
                        F(fy + 2), label.color);
    }
    // The name starts at ex + 3 and has 15 pixels, so it ends just before the gauge at ex + 19.
    DrawMonsterColorMater(g, c, range, ex + 19, fy + 3);
  }
}

}  // namespace marrowtide::form
