// The treasure list drawn: the grid of caskets with their levels, new marks and running
// improvements, the selected treasure's reward and cost, the payment panel and the crew bonus.

#include <algorithm>

#include "game/data/item_data.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/treasure_list.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::Treasure;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// The NEW badge is centred on its origin and bobs up to 9 pixels above it: this far below a
// cell's top it stays whole inside its own cell, under the list's top edge and clear of the row
// above.
constexpr int32_t NEW_BADGE_Y = 10;

constexpr int32_t CENTRE_TOP = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t RIGHT_TOP = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;

// Covers the lower part of a cell with the time left. The three parts of the time are two digits
// each, 15 pixels apart at x + 10, x + 25 and x + 40, and the separators stand in the gaps at x +
// 20 and x + 35.
void DrawImprovement(Ptr<Graphics> g, Ptr<Treasure> treasure, int32_t x, int32_t y,
                     Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 42), 53, 24, Rgb(0, 39, 144));
  g->DrawString(form->LF(u"8,,+2"), SubForm::LT(u"強化..."), static_cast<float>(x + 29),
                static_cast<float>(y + 43), CENTRE_TOP, Rgb(14, 131, 240));
  const Array<int32_t> time = Lib::GetTimeSplit(treasure->lvupTime_);
  for (int32_t k = 0; k < 3; ++k) {
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, SubForm::Format(time[k], 2, u'0'),
                      static_cast<float>(x + 10 + 15 * k), static_cast<float>(y + 56));
  }
  app->resCom_->DrawSeb(g, static_cast<float>(x + 20), static_cast<float>(y + 56),
                        ResCom::RESCOM_SEB_NUM_MINI_TIME, 10);
  app->resCom_->DrawSeb(g, static_cast<float>(x + 35), static_cast<float>(y + 56),
                        ResCom::RESCOM_SEB_NUM_MINI_TIME, 10);
}

// The arrows at the grid's sides pulse over 30 frames while there is more to either side.
void DrawScrollArrows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // 12 degrees a frame makes a full turn in 30 frames. The sine, scaled to -100..100, is turned
  // round into an opacity: -100 gives 255, 0 gives 127 and 100 gives 0, where nothing needs
  // drawing.
  const int32_t s = FloatToInt(100 * Lib::Sin(12 * form->loopCounter_));
  const int32_t a = IntDiv(IntDiv(100 - s, 2) * 255, 100);
  if (a < 1) return;
  Lib::SetAlpha(g, a);
  // The opacity is cleared on leaving, or the finger that DrawGrid draws next would fade with the
  // arrows.
  ScopeGuard alpha([&] { Lib::ClearAlpha(g); });
  if (form->camX_ > 0) {
    // The left bar is stretched to 10 by 136 pixels from its own bounding size; the max with 1
    // avoids a division by zero for an empty picture.
    const Array<int16_t> bar =
        app->resGame_->seb[ResGame::RESGAME_SEB_TOUCH_SCR_BAR]->GetBoundingRect(3);
    Lib::DrawScaleSeb(g, app->resGame_, 4, 48, ResGame::RESGAME_SEB_TOUCH_SCR_BAR, 3,
                      10.0f / static_cast<float>(std::max<int32_t>(bar[2], 1)),
                      136.0f / static_cast<float>(std::max<int32_t>(bar[3], 1)));
    app->resGame_->DrawSeb(g, 4, 116, ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 3);
  }
  if (form->camX_ < static_cast<float>(form->scrollMax_)) {
    app->resGame_->DrawSeb(g, 238, 48, ResGame::RESGAME_SEB_TOUCH_SCR_BAR, 1);
    app->resGame_->DrawSeb(g, 238, 116, ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 1);
  }
}

void DrawGrid(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Touch areas, the scroll bar, the arrows and the cursor belong to the selection step only.
  // Behind the payment panel the grid is still drawn, but takes no taps.
  const bool live = form->processStep_ == TREASURE_LIST_SELECT;
  const int32_t cells = TreasureCells(form);
  // One whole-pixel camera is shared by the cells and the finger, so they move together while
  // scrolling.
  const int32_t camera = FloatToInt(form->camX_);
  if (live) {
    form->AddTouchSlipScroll(g, 4, 47, 232, 138, TREASURE_COLUMN_W, cells, TREASURE_DRAWN_CELLS,
                             TREASURE_ROWS);
    form->DrawHorizontallScroll(g, 13, 41, 213, cells, TREASURE_DRAWN_CELLS, TREASURE_ROWS);
  }
  g->PushClip(4, 47, 232, 138);
  {
    // The inner block ends the clip before the arrows and the finger are drawn, since the finger
    // may reach past the list's right edge.
    ScopeGuard clip([&] { g->PopClip(); });
    // The 232-pixel view holds exactly four columns of 58. The fifth column drawn fills the gap
    // when the camera stands between two columns.
    for (int32_t k = 0; k < TREASURE_DRAWN_CELLS; ++k) {
      const int32_t cell = form->scrollValue_ + k;
      if (cell >= cells) break;
      // The position comes from the cell's own number, not from its place in the loop: cell 5 with
      // the camera at 20 is in column 2, so x = 116 - 20 + 4 = 100, and in the lower row, y = 116.
      const int32_t x = IntDiv(cell, 2) * TREASURE_COLUMN_W - camera + 4;
      const int32_t y = IntRem(cell, 2) == 0 ? 47 : 116;
      Ptr<Treasure> treasure = TreasureAt(form, cell);
      DrawTreasureBox(form, g, treasure, x, y, true, true, live && cell == form->select_);
      // Added before the null check below, so empty cells can be tapped too; the cell's number
      // travels in the touch value.
      if (live) {
        form->AddTouchSlipClick(g, x, y, 57, 68, GameView::VALUE_SELECT | cell, true);
      }
      if (treasure == nullptr) continue;
      if (treasure->new_ == 0) {
        app->resCom_->DrawSeb(g, static_cast<float>(x + 37), static_cast<float>(y + NEW_BADGE_Y),
                              ResCom::RESCOM_SEB_NEW);
        // Drawing changes state here: this clears the mark InitTreasureList set. Treasures the
        // player never scrolls to keep their 1.
        treasure->newDelete_ = 0;
      }
      if (treasure->lvupStart_ == 0) DrawImprovement(g, treasure, x, y, form);
    }
  }
  if (!live) return;
  if (cells > TREASURE_MIN_CELLS) DrawScrollArrows(form, g);
  // For cell 3 with the camera at 0 the finger is at x = 58 + 57 = 115, y = 69 + 85 = 154. The 69
  // is the distance between the rows, 47 and 116. It is left out once its cell lies too far to the
  // right.
  const int32_t fx = IntDiv(form->select_, 2) * TREASURE_COLUMN_W - camera + 57;
  if (fx <= 243) {
    app->resCom_->DrawSeb(g, static_cast<float>(fx),
                          static_cast<float>(IntRem(form->select_, 2) * 69 + 85),
                          ResCom::RESCOM_SEB_FINGER_L);
  }
}

// Laid out from right to left, since the widths of the numbers vary: the total ends at 225, and
// the slash, the amount paid and the icon each take their place from the left edge of what was
// drawn before. A total starting at 200 puts the slash at 191 and the end of the paid amount at
// 180.
void DrawCostLine(Ptr<Graphics> g, Ptr<Treasure> treasure) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t>& cost = treasure->GetInfo()->costInfo_;
  // An item cost holds {kind, item, amount}, the others {kind, amount}, so the total sits one
  // place further on for items.
  const int32_t total = cost[0] == Treasure::COST_TYPE_FOOD ? cost[2] : cost[1];
  const Array<int32_t> box =
      cost[0] == Treasure::COST_TYPE_MONEY
          ? Lib::DrawMoney(g, total, 225, 222, Graphics::ANCHOR_RIGHT, true)
          : Lib::DrawCommaNum(g, total, 225, 222, Graphics::ANCHOR_RIGHT, true, true);
  const int32_t slash = box[0] - 9;
  app->resCom_->DrawSeb(g, static_cast<float>(slash), 222, ResCom::RESCOM_SEB_NUM_YELLOW_2, 16);
  const Array<int32_t> paid =
      Lib::DrawCommaNum(g, treasure->subCost_, static_cast<float>(slash - 11), 222,
                        Graphics::ANCHOR_RIGHT, true, true);
  const int32_t icon = paid[0] - 18;
  // Only points and items get an icon here; a money total is drawn by DrawMoney instead.
  switch (cost[0]) {
    case Treasure::COST_TYPE_RESOURCES:
    case Treasure::COST_TYPE_MEDAL:
      app->resCom_->DrawSeb(g, static_cast<float>(icon), 220,
                            ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                            cost[0] == Treasure::COST_TYPE_RESOURCES ? 0 : 1);
      break;
    case Treasure::COST_TYPE_FOOD:
      app->itemList_[cost[1]]->DrawIcon(g, static_cast<float>(icon), 219);
      break;
    default:
      break;
  }
}

// The selected treasure's description stands centred on one line inside the detail box. One
// longer than the box's inside scrolls there: it rests with its start showing, slides a pixel a
// frame until its end shows, rests again and starts over; the box's sides cut it, never the
// screen's.
constexpr int32_t DESCRIPTION_LEFT = 7;
constexpr int32_t DESCRIPTION_WIDTH = 226;
constexpr int32_t DESCRIPTION_TOP = 190;
constexpr int32_t DESCRIPTION_REST = 45;

void DrawDescription(Ptr<SubForm> form, Ptr<Graphics> g, const String& text) {
  const int32_t colour = Rgb(144, 220, 255);
  // Measured against the clip's width, so a shift of exactly `overflow` brings the text's end to
  // the box's right side. Text that fits is centred on 120, the middle of the same span (7 + 113).
  const int32_t overflow = g->StringWidth(text) - DESCRIPTION_WIDTH;
  if (overflow <= 0) {
    g->DrawString(text, 120, DESCRIPTION_TOP, CENTRE_TOP, colour);
    return;
  }
  // With 30 pixels too many the cycle is 120 frames: the shift stays 0 up to step 45, grows from 1
  // to 30 over steps 46 to 75, and stays at 30 until step 119, after which it jumps back to 0.
  const int32_t step = IntRem(form->loopCounter_, 2 * DESCRIPTION_REST + overflow);
  const int32_t shift = std::clamp(step - DESCRIPTION_REST, 0, overflow);
  // Starts 2 pixels above the text to leave room for its height; the guard below removes the clip
  // when the function ends, so later drawing is not cut.
  g->PushClip(DESCRIPTION_LEFT, DESCRIPTION_TOP - 2, DESCRIPTION_WIDTH, 16);
  ScopeGuard clip([&] { g->PopClip(); });
  g->DrawString(text, static_cast<float>(DESCRIPTION_LEFT - shift), DESCRIPTION_TOP,
                Graphics::ANCHOR_TOP_LEFT, colour);
}

void DrawDetail(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Drawn before the null check, so an empty cell shows an empty box and not a hole in the screen.
  app->DrawSubBox(g, 3, 185, 234, 53);
  Ptr<Treasure> treasure = TreasureAt(form, form->select_);
  if (treasure == nullptr) return;
  Ptr<Treasure::TreasureInfo> info = treasure->GetInfo();
  DrawDescription(
      form, g,
      selka::tessel::util::StringUtil::Replace(info->explain_, treasure->GetReplaceParam()));
  g->DrawString(SubForm::LT(u"<0>pt", SubForm::Comma(info->clearPoint_)), 228, 205, RIGHT_TOP,
                AppData::COLOR_FONT_WHITE);
  // At the last level there is no next cost to show, so the message takes the place of the cost
  // line.
  if (treasure->IsLvMax()) {
    g->DrawString(SubForm::LT(u"レベルは最大に達しています"), 120, 220, CENTRE_TOP,
                  Rgb(240, 255, 0));
  } else {
    DrawCostLine(g, treasure);
  }
}

// Laid over the grid and the detail box, which stay visible beneath the dimming. It only shows
// `value1_`; StepLvUp changes it and makes the payment.
void DrawPayment(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Treasure> treasure = TreasureAt(form, form->select_);
  if (treasure == nullptr) return;
  {
    // The origin is saved and put back around the full-screen fill, so that the panel's
    // coordinates below still count from the centred origin.
    const float ox = g->GetOriginFX();
    const float oy = g->GetOriginFY();
    MyFormBase::FillFullAlpha(g);
    g->SetOrigin(ox, oy);
  }
  const Array<int32_t>& cost = treasure->GetInfo()->costInfo_;
  // Only an item cost has an item index; for the other kinds `costInfo_[1]` is an amount, so 0 is
  // passed instead.
  const int32_t item = cost[0] == Treasure::COST_TYPE_FOOD ? cost[1] : 0;
  app->DrawSubBox(g, 24, 29, 193, 26);
  g->DrawString(
      SubForm::LT(treasure->name_) + SubForm::LT(u"  Lv") + String::FromInt(treasure->lv_ + 1), 120,
      37, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  // Two outlines, each a pixel inside the last, frame the fill in two tones; the amount field
  // below is built the same way.
  g->DrawRect(-2, 59, 243, 52, Rgb(191, 145, 49));
  g->DrawRect(-1, 60, 241, 50, Rgb(237, 200, 105));
  g->FillRect(0, 61, 240, 49, Rgb(255, 246, 198));
  // Shows everything the player holds, not the part that can still be paid, so this figure may be
  // larger than the highest amount the arrows reach. The returned left and right edges place the
  // two labels beside a number of any width.
  const Array<int32_t> held = Treasure::DrawCost(g, cost[0], item, TreasureHoldings(treasure), 120,
                                                 67, Treasure::ANCHOR_CENTER, false);
  const int32_t left = held[0];
  const int32_t right = held[1];
  g->DrawString(SubForm::LT(u"現在"), static_cast<float>(left - 4), 68, RIGHT_TOP,
                AppData::COLOR_FONT_BLACK);
  g->DrawString(SubForm::LT(u"所持"), static_cast<float>(right + 4), 68, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  g->DrawRect(40, 85, 163, 21, Rgb(56, 115, 227));
  g->DrawRect(41, 86, 161, 19, Rgb(129, 166, 237));
  g->FillRect(42, 87, 160, 18, Rgb(225, 244, 254));
  form->FillCommandArea(g, true, 44, 88, 156, 16, nullptr);
  g->DrawString(SubForm::LT(u"投入"), 48, 90, Graphics::ANCHOR_TOP_LEFT, Rgb(9, 48, 96));
  Treasure::DrawCost(g, cost[0], item, form->value1_, 136, 89, Treasure::ANCHOR_CENTER, true);
  form->DrawLRArrow(g, 81, 96, 110);
  // With nothing chosen the button is drawn inactive and given key id -1 in place of the select
  // key.
  const bool pay = form->value1_ > 0;
  form->DrawExButton(g, SubForm::LT(u"投入"), AppData::COLOR_FONT_WHITE, 120, 114,
                     Graphics::ANCHOR_CENTER, true, pay ? MyFormBase::KEYID_SELECT : -1, pay);
  app->DrawSubBox(g, 24, 144, 193, 74);
  DrawTreasureBox(form, g, treasure, 34, 147, true, true, true);
  treasure->DrawMyCost(g, 152, 158, Treasure::ANCHOR_CENTER);
  g->DrawString(SubForm::LT(u"投入すると"), 124, 178, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  g->DrawString(SubForm::LT(u"改良を始めます"), 112, 195, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
}

void DrawParamBonus(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  form->DrawWindowBase(g, 220, 200, 0, MyFormBase::WINDOW_OFFSET_Y,
                       SubForm::LT(u"秘宝の船員への効果"), 0, true);
  app->DrawBox(g, 12, 27, 197, 148);
  g->DrawString(SubForm::LT(u"全ての仲間の能力に加算されます"), 110, 38, CENTRE_TOP,
                AppData::COLOR_FONT_BLACK);
  // The row number picks both the parameter's label picture and its entry in `paramAdd_`, so the
  // two must keep the same order. These are the totals that Grant in treasure_prize.cpp adds to.
  for (int32_t i = 0; i < 6; ++i) {
    app->resWindow_->DrawSeb(g, 81, static_cast<float>(61 + 18 * i),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, i);
    // A missing or shorter array counts as a bonus of 0, so all six rows are shown whatever the
    // player's data holds.
    const int32_t bonus = player->paramAdd_.IsNull() || i >= player->paramAdd_.Length()
                              ? 0
                              : player->paramAdd_[i]->Get();
    g->DrawString(String(u"+") + String::FromInt(bonus), 142, static_cast<float>(62 + 18 * i),
                  RIGHT_TOP, AppData::COLOR_FONT_BLACK);
  }
  form->FillCommandArea(g, true, 59, 177, 109, 18, nullptr);
  g->DrawString(SubForm::LT(u"了解"), 110, 180, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  app->resCom_->DrawSeb(g, 170, 185, ResCom::RESCOM_SEB_FINGER_L);
  // A tap on the button counts as the select key, which StepParam takes as the signal to go back
  // to the grid.
  form->AddTouch(g, 59, 177, 108, 18, MyFormBase::Click(MyFormBase::KEYID_SELECT));
}

}  // namespace

void DrawTreasureList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Restores the origin on both ways out, the early return for the bonus view included, so the
  // caller's origin is unchanged.
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  // The bonus view replaces the grid entirely and is drawn before the origin is centred, under its
  // own window.
  if (form->processStep_ == TREASURE_LIST_PARAM) {
    DrawParamBonus(form, g);
    return;
  }
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 13, 213, 26);
  // Counts the treasures themselves, not the grid's cells: with 3 found the title says 3 although
  // 8 cells are drawn.
  g->DrawString(
      SubForm::LT(u"入手した秘宝 全<0>種", String::FromInt(Shelf(form)->treasures_->Size())), 119,
      21, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  DrawGrid(form, g);
  DrawDetail(form, g);
  // Has to come last, as its dimming must fall on the grid and the detail box but not on the
  // panel.
  if (form->processStep_ == TREASURE_LIST_LV_UP) DrawPayment(form, g);
}

}  // namespace marrowtide::form
