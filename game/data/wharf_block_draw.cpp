/*
 * Draws a block as an isometric grid of port cells. Draw picks the ordinary or snow sheet for each
 * cell; in a shop block, cells that use a shop level sheet go through DrawShopCell, which swaps in
 * the signboard, and the others are drawn whole.
 */
#include "game/data/game_tables.h"
#include "game/data/sprite_parts.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::data {

using main::ResWharf;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {

// The sprite of a shop's level sheet that the signboard replaces.
constexpr int32_t SIGNBOARD_LINE = 1;

// Tests two closed id ranges, so the sheet ids between the named ends must stay consecutive.
bool IsShopLevelSheet(int32_t sheet) {
  return (sheet >= ResWharf::RESWHARF_SEB_SHOP_LV_00 &&
          sheet <= ResWharf::RESWHARF_SEB_SHOP_LV_04) ||
         (sheet >= ResWharf::RESWHARF_SEB_SHOP_LV_00_CORINA &&
          sheet <= ResWharf::RESWHARF_SEB_SHOP_LV_01_SELKA);
}

bool HasSheet(Ptr<selka::tessel::ui::ResourceManager> set, int32_t sheet) {
  // The lower bound turns away a `snowSeb_` of -1, so Draw falls back to the ordinary sheet.
  return sheet >= 0 && !set->seb.IsNull() && sheet < set->seb.Length() &&
         set->seb[sheet] != nullptr;
}

// A shop's level picture with the shop's own signboard in place of the sheet's second sprite.
void DrawShopCell(Ptr<Graphics> g, Ptr<selka::tessel::ui::ResourceManager> set, int32_t sheet,
                  int32_t shopType, float x, float y) {
  const Array<Array<int32_t>> sprites = set->seb[sheet]->GetSprites(0);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    const float px = x + static_cast<float>(sp[Seb::SP_TRANS_X]);
    const float py = y + static_cast<float>(sp[Seb::SP_TRANS_Y]);
    // The signboard takes over the replaced sprite's offset, and the shop type selects its
    // picture.
    if (i == SIGNBOARD_LINE) {
      set->DrawSeb(g, px, py, ResWharf::RESWHARF_SEB_SIGNBORD, shopType);
    } else if (sp[Seb::SP_TEX_ID] >= 0) {
      sprite_parts::DrawPart(g, set->GetImage(sp[Seb::SP_TEX_ID]), px, py, sp[Seb::SP_U],
                             sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H], sprite_parts::FlipOf(sp));
    }
  }
}

}  // namespace

void WharfBlock::Draw(Ptr<Graphics> g, float x, float y, Array<Array<int32_t>> info, bool isSnow) {
  const Array<Array<int32_t>> grid = info.IsNull() ? blockInfo_[0]->block_ : info;
  auto set = apdat_->resWharfChip_;
  const auto& cells = apdat_->wharfChipModelList_;
  // The first row sets the column count, so the grid needs a row and no row may be shorter than
  // it.
  for (int32_t c = 0; c < grid[0].Length(); ++c) {
    for (int32_t r = 0; r < grid.Length(); ++r) {
      const int32_t n = grid[r][c];
      if (n == -1) continue;
      Ptr<WharfChipModel> cell = cells[n];
      const int32_t sheet = isSnow && HasSheet(set, cell->snowSeb_) ? cell->snowSeb_ : cell->seb_;
      // A column step goes right and down, a row step left and down: column 2, row 1 lands at
      // (+30, +45).
      const float px = x + static_cast<float>(30 * (c - r));
      const float py = y + static_cast<float>(15 * (c + r));
      if (type_ == TYPE_SHOP && IsShopLevelSheet(sheet)) {
        DrawShopCell(g, set, sheet, shopType_, px, py);
      } else {
        set->DrawSeb(g, px, py, sheet, 0);
      }
    }
  }
}

}  // namespace marrowtide::data
