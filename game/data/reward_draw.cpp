// Drawing of the reward tables: treasure icons, level-up costs and campaign prizes.

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/reward_item.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

namespace {

using ext::util::Lib;
using main::ResCom;
using main::ResEnemy;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

constexpr int32_t SEB_TREASURE_ICON = 37;
// The stars drawn for a monster prize, lit or not.
constexpr int32_t RANK_STARS = 5;
// Each digit of a cost takes this many pixels, after an icon of ICON_WIDTH.
constexpr int32_t DIGIT_WIDTH = 8;
// Also the offset from the icon to the name or the number, so the measured width and the drawing
// must use the same value.
constexpr int32_t ICON_WIDTH = 18;
constexpr char16_t ITEM_NAME_FORMAT[] = u"9,,+1";
constexpr bool BOLD = true;
constexpr int32_t ANCHOR_CENTRED = 2;

}  // namespace

void Treasure::Draw(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<ResourceManager> res = apdat_->resWindow_;
  // Only the size and texture of the sprite are used. iconU_ and iconV_ count cells, not pixels:
  // cell (2, 1) of a 24 by 24 sprite starts at (48, 24). The sprite's offset is not applied, so
  // (x, y) is the top left corner.
  const Array<int32_t> sp = res->seb[SEB_TREASURE_ICON]->GetSprite(0, 0);
  const int32_t w = sp[Seb::SP_W];
  const int32_t h = sp[Seb::SP_H];
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], static_cast<float>(x), static_cast<float>(y),
               iconU_ * w, iconV_ * h, static_cast<float>(w), static_cast<float>(h));
}

Array<int32_t> Treasure::DrawMyCost(Ptr<Graphics> g, int32_t x, int32_t y, int32_t anchor) {
  const Array<int32_t>& cost = GetInfo()->costInfo_;
  // The second cost element is an item index only for food; other costs pass 0, which DrawCost
  // does not look up.
  const int32_t item = cost[0] == COST_TYPE_FOOD ? cost[1] : 0;
  return DrawCost(g, cost[0], item, GetCostMax(), x, y, anchor, false);
}

Array<int32_t> Treasure::DrawCost(Ptr<Graphics> g, int32_t type, int32_t index, int64_t num,
                                  int32_t x, int32_t y, int32_t anchor, bool shortName) {
  // Element 0 receives the left edge and element 1 the right edge of what is drawn. It is a
  // scratch array, so read the edges before the next cost is drawn.
  const Array<int32_t>& box = drawCost_tmp();
  if (type == COST_TYPE_MONEY) {
    const Array<int32_t> money =
        Lib::DrawMoney(g, num, static_cast<float>(x), static_cast<float>(y + 2), anchor, true);
    box[0] = money[0];
    box[1] = money[1];
    return box;
  }
  // An unknown type draws nothing and leaves the box as it was.
  if (type < COST_TYPE_MONEY || type > COST_TYPE_FOOD) return box;
  const int32_t digits = Lib::GetNumWidth(num);
  // Only food has a record; a null item below means a plain icon and number.
  Ptr<ItemData> item = type == COST_TYPE_FOOD ? Ptr<ItemData>(apdat_->itemList_[index]) : nullptr;
  int32_t nameWidth = 0;
  if (item && !shortName) {
    // Measured with the same format that draws the name, plus a gap of 2 before the number.
    nameWidth = g->GetFont()->StringWidth(Lib::LFs(ITEM_NAME_FORMAT), item->GetName()) + 2;
  }
  // Three digits without a name take 8 * 3 + 18 = 42 pixels. Centred on x = 100, they start at 79
  // and the box is 79 to 121.
  const int32_t width = nameWidth + DIGIT_WIDTH * digits + ICON_WIDTH;
  // Centring wins when both bits are set; with neither, x is already the left edge.
  if ((anchor & ANCHOR_CENTER) != 0) {
    x -= width / 2;
  } else if ((anchor & ANCHOR_RIGHT) != 0) {
    x -= width;
  }
  box[0] = x;
  box[1] = x + width;
  if (item) {
    item->DrawIcon(g, static_cast<float>(x), static_cast<float>(y - 1));
    if (!shortName) {
      g->SetColor(Graphics::WHITE);
      g->DrawStringBold(Lib::LFs(ITEM_NAME_FORMAT), item->GetName(),
                        static_cast<float>(x + ICON_WIDTH), static_cast<float>(y + 2),
                        Graphics::GetColorOfRGB(128, 128, 128));
    }
    // With shortName the name width is 0, so the number follows the icon directly.
    apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, num,
                         static_cast<float>(x + nameWidth + ICON_WIDTH), static_cast<float>(y + 3));
  } else {
    const int32_t icon = type == COST_TYPE_RESOURCES ? 0 : 1;
    apdat_->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y - 1),
                             ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, icon);
    apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, num,
                         static_cast<float>(x + ICON_WIDTH), static_cast<float>(y + 2));
  }
  return box;
}

void Campaign::DrawPrize(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame) {
  switch (bonus_[0]) {
    case BONUS_MONSTER: {
      // The frame count wraps the caller's counter; a sheet without frames shows frame 0.
      const int32_t frames =
          apdat_->resEnemy_->seb[ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame();
      apdat_->enemyModelList_[bonus_[1]]->Draw(g, x, y, 0, ResEnemy::RESENEMY_SEB_WALK_DOWN,
                                               frames > 0 ? frame % frames : 0);
      for (int32_t i = 0; i < RANK_STARS; ++i) {
        // The stars stand 14 pixels apart, from x - 34 to x + 22. The rank counts from 0, so a
        // rank of 2 lights three stars.
        apdat_->resWindow_->DrawSeb(g, static_cast<float>(x + 14 * i - 34),
                                    static_cast<float>(y + 3), ResWindow::RESWINDOW_SEB_RANK_STAR,
                                    i <= bonus_[2] ? 1 : 0);
      }
      return;
    }
    case BONUS_MEDAL:
      // The scratch entry has the layout RewardItem::Draw expects, [kind, record, count]. Medals
      // go in as points (kind 0) with icon 1, and the amount is the count.
      drawTmp_[0] = 0;
      drawTmp_[1] = 1;
      drawTmp_[2] = bonus_[1];
      break;
    case BONUS_EQUIP:
      // Kind 2 is RewardItem::KIND_EQUIP, and kind 1 below is KIND_ITEM; the record and count are
      // copied from the bonus.
      drawTmp_[0] = 2;
      drawTmp_[1] = bonus_[1];
      drawTmp_[2] = bonus_[2];
      break;
    case BONUS_ITEM:
      drawTmp_[0] = 1;
      drawTmp_[1] = bonus_[1];
      drawTmp_[2] = bonus_[2];
      break;
    default:
      // Leaving here keeps an unknown bonus from drawing the entry left in drawTmp_ by an earlier
      // call.
      return;
  }
  // The -1 asks for the usual number sheet, and BOLD gives the name its kind's colour.
  RewardItem::Draw(g, drawTmp_, static_cast<float>(x), static_cast<float>(y - 16), ANCHOR_CENTRED,
                   BOLD, -1, false);
}

}  // namespace marrowtide::data
