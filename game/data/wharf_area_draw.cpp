/*
 * Draws a plot on the home-port map: its block or construction site, and the small labels over it.
 * DrawBlock lays the level's cell grid out as a diamond through ForEachCell, while the label
 * methods place pictures and digits at fixed offsets from the given point. What appears depends on
 * the block type and on whether a construction runs, and a method with nothing to show returns
 * without drawing. None of them changes the plot; counts and times are worked out again on each
 * call.
 */
#include <algorithm>

#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/prize.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::ui::Graphics;

namespace {

// Grid steps of the home-port cells.
constexpr int32_t COLUMN_DX = 30;
constexpr int32_t ROW_DY = 15;
// The bar's grade picture tops out at this frame, which level 10 shows.
constexpr int32_t GRADE_TOP_FRAME = 6;
constexpr int32_t BAR_TOP_LEVEL = 10;
constexpr int32_t COLON_FRAME = 10;
constexpr int32_t SEPARATOR_FRAME = 16;
constexpr int32_t NOT_SOLD = -1;
constexpr int32_t FIRST_ITEM_SHOP_LEVEL = 1;

float Fx(int32_t v) { return static_cast<float>(v); }

template <class Visit>
void ForEachCell(const Array<Array<int32_t>>& grid, float x, float y, Visit visit) {
  // Expects at least one row, with every row as long as the first.
  for (int32_t c = 0; c < grid[0].Length(); ++c) {
    for (int32_t r = 0; r < grid.Length(); ++r) {
      // A step along a column index moves right and down, a step along a row index left and down.
      // Cell c 2, r 1 lands at x + 30, y + 45. Columns are the outer loop, so cells of later
      // columns are drawn over earlier ones.
      visit(grid[r][c], x + Fx(COLUMN_DX * (c - r)), y + Fx(ROW_DY * (c + r)));
    }
  }
}

// How many goods the shop standing on a plot offers at the player's shop level.
int32_t CountGoods(Ptr<GameTables> app, int32_t shopType) {
  Ptr<PlayerFacts> player = app->GetPlayer();
  int32_t count = 0;
  if (shopType == WharfBlock::SHOP_TYPE_ITEM) {
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      const int32_t lv = app->itemList_[i]->shopLv_;
      // NOT_SOLD has to be tested by itself: as -1 it would pass the comparison with any shop
      // level from 0 up.
      if (lv != NOT_SOLD && lv <= player->GetWharfShopLv(FIRST_ITEM_SHOP_LEVEL)) ++count;
    }
  } else if (shopType == WharfBlock::SHOP_TYPE_POINT) {
    for (int32_t i = 0; i < app->shipInChipModel_.Length(); ++i) {
      Ptr<ShipInChipModel> chip = app->shipInChipModel_[i];
      // Point goods depend on find_ and on a positive point price; the shop level plays no part.
      if (chip->find_ != 1 && chip->GetBuyPoint() > 0) ++count;
    }
  } else {
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<EquipData> equip = app->equipList_[i];
      // Equipment is sold by several shops, so its own shop type must match before the level is
      // compared.
      if (equip->shopType_ == shopType && equip->shopLv_ != NOT_SOLD &&
          equip->shopLv_ <= player->GetWharfShopLv(shopType)) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

void WharfArea::DrawBlock(Ptr<Graphics> g, float x, float y) {
  // Build resets the level to 0, so a construction covers the cells of the block's first level.
  auto info = GetBlockInfo();
  if (IsBuilding()) {
    // Taken once, so all cells of the site show the same stage.
    const int32_t frame = GetBuildFrame();
    ForEachCell(info->block_, x, y, [&](int32_t, float px, float py) {
      apdat_->resGame_->DrawSeb(g, px, py, ResGame::RESGAME_SEB_BUILD, frame);
    });
    return;
  }
  const auto& cells = apdat_->wharfChipModelList_;
  ForEachCell(info->block_, x, y, [&](int32_t n, float px, float py) {
    // -1 marks a cell without a picture and must not be used as an index.
    if (n != -1) apdat_->resWharfChip_->DrawSeb(g, px, py, cells[n]->seb_, 0);
  });
}

void WharfArea::DrawQuestNum(Ptr<Graphics> g, float x, float y, bool showWeeklyBonus) {
  auto block = GetBlock();
  int32_t shown = 0, total = 0, label = 0, labelDx = 0, numberDx = 0;
  bool raised = false;
  if (block->type_ == WharfBlock::TYPE_SEARCH) {
    shown = GetClearCourseNum();
    total = GetCourseMax();
    label = ResWindow::RESWINDOW_SEB_QUEST_FONT;
    labelDx = apdat_->isKO() ? -5 : 0;
    raised = apdat_->isSC() || apdat_->isKO();
  } else if (block->type_ == WharfBlock::TYPE_ROYAL_FAMILY) {
    const auto& prizes = apdat_->prizeList_;
    for (int32_t i = 0; i < prizes.Length(); ++i) {
      // Prizes whose find_ is not 0 count in neither number, so shown never exceeds total.
      if (prizes[i]->find_ != 0) continue;
      ++total;
      if (prizes[i]->isGet_ == 0) ++shown;
    }
    label = ResWindow::RESWINDOW_SEB_PRIZE_FONT;
    labelDx = -2;
    raised = true;
    numberDx = 4;
  } else {
    return;
  }
  apdat_->resWindow_->DrawSeb(g, x + Fx(labelDx), raised ? y - 1 : y, label, 0);
  // Anchored on the right, so a longer number grows to the left and the separator after it can
  // stay in place.
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, shown, x + Fx(numberDx + 46), y - 1, 0,
                       Graphics::ANCHOR_RIGHT);
  apdat_->resCom_->DrawSeb(g, x + Fx(numberDx + 49), y - 1, ResCom::RESCOM_SEB_NUM_YELLOW_2,
                           SEPARATOR_FRAME);
  const int32_t digits = ext::util::Lib::GetNumWidth(total);
  // The total is anchored on the right as well, so beyond two digits its anchor moves 8 to the
  // right per digit: three digits give 8, four give 16. Without this it would grow back over the
  // separator.
  const int32_t wide = digits > 2 ? 8 * digits - 16 : 0;
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, total, x + Fx(numberDx + wide + 73),
                       y - 1, 0, Graphics::ANCHOR_RIGHT);
  // The order matters: the player is tested for null before being asked about the bonus. Prize
  // counters never get the event mark.
  if (block->type_ == WharfBlock::TYPE_SEARCH && showWeeklyBonus &&
      apdat_->GetPlayer() != nullptr &&
      apdat_->GetPlayer()->CheckWeeklyBonus(WeeklyBonus::TYPE_QUEST_STAMINA_HALF)) {
    apdat_->resGame_->DrawSeb(g, x + 37, y - 3, ResGame::RESGAME_SEB_EVENT_DAY);
  }
}

bool WharfArea::DrawShopInfo(Ptr<Graphics> g, float x, float y, bool center, bool check) {
  auto block = GetBlock();
  if (block->type_ != WharfBlock::TYPE_SHOP) return false;
  const int32_t shopType = block->shopType_;
  if (shopType == WharfBlock::SHOP_TYPE_BAR) {
    // With check set, the method only answers whether this shop has a label, before anything is
    // counted or drawn.
    if (check) return true;
    const int32_t lv = apdat_->GetPlayer()->GetWharfShopLv(WharfBlock::SHOP_TYPE_BAR);
    const float bx = center ? x - 15 : x;
    apdat_->resGame_->DrawSeb(g, bx, y, ResGame::RESGAME_SEB_RANK);
    // Halving gives frame 3 for level 7 and 4 for level 9. Level 10 would give 5, so it has its
    // own case that jumps to the top frame.
    const int32_t grade = lv == BAR_TOP_LEVEL ? GRADE_TOP_FRAME : std::min(lv / 2, GRADE_TOP_FRAME);
    apdat_->resCom_->DrawSeb(g, bx + 21, y - 2, ResCom::RESCOM_SEB_GRADE, grade);
    return true;
  }
  // The range test relies on the shop type values from the sword shop to the decoration shop being
  // consecutive; a new type numbered between them would be counted too.
  const bool counted =
      shopType == WharfBlock::SHOP_TYPE_ITEM ||
      (shopType >= WharfBlock::SHOP_TYPE_WEAPON_SWORD && shopType <= WharfBlock::SHOP_TYPE_DECO) ||
      shopType == WharfBlock::SHOP_TYPE_POINT;
  if (!counted) return false;
  if (check) return true;
  const int32_t count = CountGoods(apdat_.Get(), shopType);
  const float bx = center ? x - 20 : x;
  apdat_->resGame_->DrawSeb(g, bx, y - 1, ResGame::RESGAME_SEB_GOODS_FONT);
  const bool japanese = selka::tessel::util::Language::Japanese();
  // The number sits further right and one lower outside Japanese, to suit the label drawn before
  // it.
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, count, japanese ? bx + 32 : bx + 40,
                       japanese ? y : y + 1, 0, Graphics::ANCHOR_CENTER);
  return true;
}

void WharfArea::DrawBuildTime(Ptr<Graphics> g, float x, float y) {
  if (!IsBuilding()) return;
  // With 3909 seconds left, the split is 1, 5 and 9.
  const Array<int32_t> split = ext::util::Lib::GetTimeSplit(buildMax_->Get() - buildNow_->Get());
  const int32_t hours = split[0], minutes = split[1], seconds = split[2];
  const int32_t sheet = ResCom::RESCOM_SEB_NUM_MINI_TIME;
  // Hours are passed as a plain number without padding; they end at x, where the first colon is
  // drawn.
  apdat_->DrawNumImage(g, sheet, hours, x, y, 0, Graphics::ANCHOR_RIGHT);
  apdat_->resCom_->DrawSeb(g, x, y, sheet, COLON_FRAME);
  // Minutes and seconds always show two digits, "1:05:09".
  auto twoDigits = [](int32_t value) {
    // Passed on as text, because a plain number would lose the leading zero.
    return selka::tessel::util::StringUtil::FormatString(int64_t{value}, 2, u'0');
  };
  // Each further group ends 15 to the right of the one before, which leaves room for a colon and
  // exactly two digits.
  apdat_->DrawNumImage(g, sheet, twoDigits(minutes), x + 15, y, 0, Graphics::ANCHOR_RIGHT);
  apdat_->resCom_->DrawSeb(g, x + 15, y, sheet, COLON_FRAME);
  apdat_->DrawNumImage(g, sheet, twoDigits(seconds), x + 30, y, 0, Graphics::ANCHOR_RIGHT);
}

}  // namespace marrowtide::data
