// The list window of a facility: the window headed by the area's block and, below it, three rows
// of the facility's list (the quest board's courses, the bar's hiring tiers) under a slip scroll,
// the chosen row framed when the window is in front.

#include "game/data/course_data.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_links.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::WharfArea;
using data::WharfBlock;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t LIST_WINDOW_W = 229;
constexpr int32_t LIST_WINDOW_H = 182;
constexpr int32_t ROW_H = 54;
constexpr int32_t ROWS_SHOWN = 4;
// The rows' clip, three whole rows of the window.
constexpr int32_t CLIP_X = 6;
constexpr int32_t CLIP_Y = 19;
constexpr int32_t CLIP_W = 223;
constexpr int32_t CLIP_H = 162;
// The tip of the finger right of the chosen row; its cuff reaches six pixels past the clip.
constexpr int32_t FINGER_TIP_X = 219;
// How far a course's NEW badge bobs above the row's top, where it stands on the row above.
constexpr int32_t BADGE_REACH = 5;
// The quest board's strip of the week's bonus, under its list window.
constexpr int32_t STRIP_Y = 182;
constexpr int32_t STRIP_H = 37;

// The header of the quest board: an untitled window raised by 21, the board's name and its
// quest counts.
void DrawQuestBoardHeader(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<WharfArea> area,
                          Ptr<WharfBlock> block, int32_t drop) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawWindow(g, LIST_WINDOW_W, LIST_WINDOW_H, 0, MyFormBase::WINDOW_OFFSET_Y - 21 + drop, u"",
                  true);
  if (SubForm::Jp()) {
    g->DrawString(block->name_, 38, -2, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
    area->DrawQuestNum(g, 120, 0, false);
  } else {
    g->DrawString(form->LF(u"10,,+1"), block->name_, 120, -1,
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, Graphics::WHITE);
    area->DrawQuestNum(g, 126, 0, false);
  }
}

void DrawShopHeader(Ptr<Graphics> g, Ptr<WharfBlock> block) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  const bool bar =
      block->type_ == WharfBlock::TYPE_SHOP && block->shopType_ == WharfBlock::SHOP_TYPE_BAR;
  String title = block->name_;
  if (bar) {
    title = title + SubForm::LT(u"     <0>/<1>名", String::FromInt(player->GetCrewNum()) + u"\t" +
                                                       String::FromInt(player->GetCrewMax()));
  }
  app->DrawWindow(g, LIST_WINDOW_W, LIST_WINDOW_H, 0, MyFormBase::WINDOW_OFFSET_Y, title, true);
  Ptr<selka::tessel::ui::Seb> desk = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_SHOP_DESK];
  const int32_t frames = std::max(desk->GetMaxFrame(), 1);
  app->resWindow_->DrawSeb(g, 51, 15, ResWindow::RESWINDOW_SEB_SHOP_DESK, block->type_ % frames);
  if (bar && player->CheckWeeklyBonus(data::WeeklyBonus::TYPE_BAR_SALE)) {
    app->resGame_->DrawSeb(g, 114, -23, ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE);
  }
}

}  // namespace

void DrawWharfDestSelectListWindow(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<WharfArea> area,
                                   Ptr<java::util::Vector<Object>> vec, bool front,
                                   int32_t boardDrop) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<WharfBlock> block = area->GetBlock();
  const bool board = block->type_ == WharfBlock::TYPE_SEARCH;
  if (board) {
    DrawQuestBoardHeader(form, g, area, block, boardDrop);
  } else {
    DrawShopHeader(g, block);
  }
  const int32_t n = vec->Size();
  if (front) {
    form->AddTouchSlipScroll(g, CLIP_X, CLIP_Y, CLIP_W, CLIP_H, ROW_H, n, ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 220, CLIP_Y, 161, n, ROWS_SHOWN, form->select_, form->scrollValue_, 1);
  }
  {
    g->PushClip(CLIP_X, CLIP_Y, CLIP_W, CLIP_H);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t k = 0; k < ROWS_SHOWN; ++k) {
      const int32_t i = form->scrollValue_ + k;
      if (i >= n) break;
      const int32_t y = CLIP_Y + ROW_H * i - FloatToInt(form->camY_);
      Ptr<Object> entry = vec->ElementAt(i);
      // A row that starts inside the list is drawn in a clip that reaches as far above it as its
      // badge does: the list's top edge cut the first row's badge in half as it bobbed up.
      const bool whole = y >= CLIP_Y;
      if (whole) g->PushClip(CLIP_X, CLIP_Y - BADGE_REACH, CLIP_W, CLIP_H + BADGE_REACH);
      {
        ScopeGuard rowClip([&] {
          if (whole) g->PopClip();
        });
        DrawWharfListSelectBox(form, g, 6, y, block->type_, block->shopType_, entry);
      }
      if (front) form->AddTouchSlipClick(g, 63, y, 154, 55, GameView::VALUE_SELECT | i, false);
      if (board && Is<data::CourseData>(entry) && Cast<data::CourseData>(entry)->IsNightmare()) {
        selka::tessel::ui::TextLayout::Draw(g, SubForm::LT(u"とても危険な状態です"), 67, y + 35,
                                            146, 12, AppData::COLOR_FONT_RED, 0,
                                            MyFormBase::ANCHOR_CENTER_MIDDLE, false);
      }
      if (!front || i != form->select_) continue;
      for (int32_t f = 0; f < 5; ++f) {
        const int32_t color = f == 1 || f == 2 ? Rgb(226, 255, 77) : Rgb(126, 255, 3);
        g->DrawRect(F(63 + f), F(y - 1 + f), F(153 - 2 * f), F(54 - 2 * f), color);
      }
    }
  }
  // The finger right of the chosen row is drawn over the clip's edge, which cut off its cuff,
  // while the row's middle is in sight.
  const int32_t middle = CLIP_Y + ROW_H * form->select_ - FloatToInt(form->camY_) + ROW_H / 2;
  if (front && form->select_ >= 0 && form->select_ < n && middle >= CLIP_Y &&
      middle < CLIP_Y + CLIP_H) {
    app->resCom_->DrawSeb(g, FINGER_TIP_X, F(middle + 1), ResCom::RESCOM_SEB_FINGER_L);
  }
  if (!board) return;
  if (app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_QUEST_STAMINA_HALF)) {
    app->resGame_->DrawSeb(g, 33, 26, ResGame::RESGAME_SEB_EVENT_DAY);
  }
  // In a view too short for the whole strip it is left out rather than cut.
  if (!QuestBoardStripFits(g->GetOriginY())) return;
  PortLinks::Need(PortLinks::Get().drawWeeklyBonusBox, "drawWeeklyBonusBox")(form, g, 3, STRIP_Y);
}

bool QuestBoardStripFits(int32_t windowTop) {
  return windowTop + STRIP_Y + STRIP_H <= GameView::GetInstance()->GetGameHeight();
}

}  // namespace marrowtide::form
