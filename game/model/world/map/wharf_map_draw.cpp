// The home port's visible cells with their cliff sides, and their registration for the
// depth-sorted drawing.

#include <algorithm>

#include "game/data/city.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/numbers.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using Z = main::ZSortIds;

namespace {

// A cliff side stands this much taller than the drop it covers, to reach under the cell's rim.
constexpr int32_t CLIFF_RIM = 15;
// The slope pieces follow the cliff sides in their sheet set.
constexpr int32_t SLOPE_SEB_OFFSET = 7;
// Cliff frames come in threes per height level: lower side, right side, both.
constexpr int32_t CLIFF_FRAMES_PER_LEVEL = 3;

// `frame` within a sheet's frames; a sheet without animation shows frame 0.
int32_t Wrap(int32_t frame, int32_t frames) { return frames < 1 ? 0 : frame % frames; }

}  // namespace

// Fills drawChips_ with the visible cells and optInfo_ with their cliff sides, two arrays that
// share one index and are valid up to drawChipCount_. RegistZSort then reads them. While the view
// stands still the old list is kept, so a change in which cells or cliff sides belong to it needs
// `force` to show at once.
void WharfMap::SetDrawArea(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t camX,
                           int32_t camY, int32_t chipOfX, int32_t chipOfY, bool force) {
  // The options are made on first use at the length of drawChips_, since the growth test below
  // checks that length alone for both arrays.
  if (optInfo_.IsNull()) {
    optInfo_ = Array<Array<int32_t>>(drawChips_.Length());
    for (int32_t i = 0; i < optInfo_.Length(); ++i) optInfo_[i] = Array<int32_t>(OPT_END);
  }
  const int32_t areaX = viewX + camX;
  const int32_t areaY = viewY + camY;
  if (!force && areaX == oldViewAreaX_ && areaY == oldViewAreaY_ && viewW == oldViewAreaW_ &&
      viewH == oldViewAreaH_) {
    return;
  }
  oldViewAreaX_ = areaX;
  oldViewAreaY_ = areaY;
  oldViewAreaW_ = viewW;
  oldViewAreaH_ = viewH;
  drawChipCount_ = 0;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      if (chip == nullptr) continue;
      Ptr<data::WharfChipModel> model = chip->GetModel();
      if (model == nullptr) continue;
      const Rect box = chip->GetBBox();
      const int32_t bx = box.X + chipOfX;
      const int32_t by = box.Y + chipOfY;
      // The comparisons are strict, so a cell whose box just touches the edge of the view is still
      // listed.
      if (bx > areaX + viewW || by > areaY + viewH || bx + box.Width < areaX ||
          by + box.Height < areaY) {
        continue;
      }
      // Both arrays grow together. The option rows in use are carried over, and each new place
      // gets a row of its own, because the code below writes into the row without testing for one.
      if (drawChipCount_ == drawChips_.Length()) {
        const int32_t grown = drawChipCount_ + DRAW_CHIPS_STEP;
        Array<GridPoint> chips(grown);
        Array<Array<int32_t>> opts(grown);
        for (int32_t k = 0; k < grown; ++k) {
          if (k < drawChipCount_) {
            chips[k] = drawChips_[k];
            opts[k] = optInfo_[k];
          } else {
            opts[k] = Array<int32_t>(OPT_END);
          }
        }
        drawChips_ = chips;
        optInfo_ = opts;
      }
      const int32_t index = drawChipCount_++;
      drawChips_[index] = GridPoint{j, i};
      Array<int32_t> opt = optInfo_[index];
      // The rows are used again from one view to the next, so a cliff left by an earlier cell must
      // be wiped. RegistZSort takes -1 in OPT_FRAME as no cliff.
      opt[OPT_FRAME] = opt[OPT_H_RIGHT] = opt[OPT_H_DOWN] = -1;
      const int32_t e = chip->GetHeight();
      // Ground level has nothing to cover, and in the flat debug view GetHeight is 0 for every
      // cell, so no cliff sides appear there either.
      if (e < 1 || model->heightSeb_ == data::WharfChipModel::HEIGHT_TYPE_NONE) continue;
      Ptr<WharfChip> right = GetAryChip(j + 1, i);
      Ptr<WharfChip> down = GetAryChip(j, i + 1);
      // The edge of the map counts as lower ground. Such a side is part of the chosen frame, but
      // its length stays 0.
      const bool rightLower = right == nullptr || right->GetHeight() < e;
      const bool downLower = down == nullptr || down->GetHeight() < e;
      if (!rightLower && !downLower) continue;
      // A neighbour without a model is lower ground, not a bridge.
      auto bridge = [](Ptr<WharfChip> next) {
        Ptr<data::WharfChipModel> m = next->GetModel();
        return m != nullptr && m->heightSeb_ == data::WharfChipModel::HEIGHT_TYPE_BRIDGE;
      };
      opt[OPT_FRAME] = rightLower && downLower ? 2 : (rightLower ? 1 : 0);
      opt[OPT_H_RIGHT] = 0;
      opt[OPT_H_DOWN] = 0;
      if (rightLower && right != nullptr) {
        // A cell of height 64 beside one of height 8 gets 64 - 8 + 15 = 71. Beside a bridge the
        // side runs down to ground level instead, 64 + 15 = 79.
        opt[OPT_H_RIGHT] = bridge(right) ? e + CLIFF_RIM : e - right->GetHeight() + CLIFF_RIM;
      }
      if (downLower && down != nullptr) {
        if (bridge(down)) {
          opt[OPT_H_RIGHT] = e + CLIFF_RIM;
        } else {
          opt[OPT_H_DOWN] = e - down->GetHeight() + CLIFF_RIM;
        }
      }
    }
  }
}

void WharfMap::RegistZSort(int32_t, int32_t) {}

// Turns the list of the last SetDrawArea into entries for the sorted drawing. A cell can give a
// cliff side, then one picture of its own, then its slopes; plots under construction, covered
// cells and stairways stop after their picture.
void WharfMap::RegistZSort(int32_t ofX, int32_t ofY, int32_t, int32_t) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<Wharf> wharf = parent_.Get();
  Ptr<data::City> city = wharf == nullptr ? nullptr : wharf->GetCity();
  const int32_t snow = city == nullptr ? 1 : city->snowLand_;
  const int32_t px = wharf == nullptr ? 0 : FloatToInt(wharf->x_);
  const int32_t py = wharf == nullptr ? 0 : FloatToInt(wharf->y_);
  const bool quality = app->CheckQuality();
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    const GridPoint cell = drawChips_[k];
    Ptr<WharfChip> chip = GetAryChip(cell.x, cell.y);
    // The list stores only columns and rows, so the model is looked up afresh and a cell that has
    // lost its model since is skipped.
    Ptr<data::WharfChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
    if (model == nullptr) continue;
    const int32_t w = model->sizeW_;
    const int32_t h = model->sizeH_;
    const int32_t dx = chip->GetDrawX();
    const int32_t dy = chip->GetDrawY();
    const int32_t t = chip->GetHeight();
    const int32_t x = dx + px + ofX;
    const int32_t y = dy + py + ofY - t;
    // This is the offset that GetDepth adds to its y. For a single-cell model at cell (10, 5) it
    // is 13 * 29 + 0 + 58 = 435.
    const int32_t s = (cell.x + cell.y - w - h) * 29 + (29 * h - 29) / 2 + 58;
    const bool open = chip->IsOpenArea();
    const Array<int32_t> opt = optInfo_[k];
    if (opt[OPT_FRAME] != -1) {
      // Both lengths travel in one number: 71 to the right and 43 downward give 71 * 65536 + 43 =
      // 4653099. Neither is negative once a frame is set, so the lower half cannot spill into the
      // upper.
      const int32_t id = ShiftLeft(opt[OPT_H_RIGHT], 16) | opt[OPT_H_DOWN];
      // Both sides of a cell on level 2 take frame 2 + 3 * 2 = 8.
      const int32_t frame = opt[OPT_FRAME] + CLIFF_FRAMES_PER_LEVEL * chip->GetHeightLevel();
      app->InsertGameObject(
          Z::ZLIST_NORMAL, open ? Z::GOBJTYPE_WHARF_CHIP_HEIGHT : Z::GOBJTYPE_WHARF_HIDE, id,
          s + dy + py, open ? model->heightSeb_ : main::ResGame::RESGAME_SEB_HIDE_HEIGHT, frame, x,
          y, 0, -1, 255, nullptr);
    }
    // The height is added here but not to the cliff side's depth, so the cell's own picture gets a
    // depth greater by its height than the cliff below it.
    const int32_t depth = s + t + dy + py;
    Ptr<data::WharfArea> area = chip->GetArea();
    auto insert = [&](int32_t type, int32_t id, int32_t seb, int32_t frame, Ptr<Object> obj) {
      app->InsertGameObject(Z::ZLIST_NORMAL, type, id, depth, seb, frame, x, y, 0, -1, 255, obj);
    };
    // This test comes before the one for hidden areas, so a plot under construction shows the
    // building picture even where it is still covered.
    if (area != nullptr && area->isBuild_ == data::WharfArea::BUILDING) {
      insert(Z::GOBJTYPE_GAME, 0, main::ResGame::RESGAME_SEB_BUILD, area->GetBuildFrame(), nullptr);
      continue;
    }
    if (!open) {
      insert(Z::GOBJTYPE_GAME, 0, main::ResGame::RESGAME_SEB_HIDE_CHIP, 0, nullptr);
      continue;
    }
    if (model->type_ == data::WharfChipModel::TYPE_STAIRWAY) {
      // The stairway's direction serves directly as the frame of its sheet.
      insert(Z::GOBJTYPE_WHARF_CHIP, chip->GetModelID(), model->seb_, chip->GetStairwayDir(),
             nullptr);
      continue;
    }
    Ptr<data::WharfBlock> block = area == nullptr ? nullptr : area->GetBlock();
    if (block != nullptr && block->type_ == data::WharfBlock::TYPE_SHOP) {
      // A shop is the one entry that carries its cell as the object; here the sheet argument holds
      // the `snow` value, not a sheet of the model.
      insert(Z::GOBJTYPE_WHARF_BUILD, -1, snow, 0, chip);
    } else {
      const int32_t frames = app->resWharfChip_->seb[model->seb_]->GetMaxFrame();
      // The frame stored by Frame is the default; waves and sand replace it with the shared
      // counter. At beachFrame_ 5 a wave shows frame 1, and sand with 4 frames shows 1 too.
      int32_t frame = Wrap(chip->GetFrame(), frames);
      if (model->type_ == data::WharfChipModel::TYPE_WAVE) frame = beachFrame_ % 2;
      if (model->type_ == data::WharfChipModel::TYPE_SAND) frame = Wrap(beachFrame_, frames);
      insert(Z::GOBJTYPE_WHARF_CHIP, chip->GetModelID(), model->seb_, frame, nullptr);
    }
    const int32_t bits = chip->GetSlopeBits();
    if (!quality || model->heightSeb_ == data::WharfChipModel::HEIGHT_TYPE_NONE || bits == 0) {
      continue;
    }
    // Up, left, right, down: the slopes in front are registered last.
    for (int32_t j = 0; j < ChipBase::DIRECTIONS; ++j) {
      // The list holds directions in drawing order, and `f` picks the bit, the depth and the frame
      // alike. With bits 5, direction 0 is registered at depth - 1, behind the cell, and direction
      // 2 at depth + 1, in front of it.
      const int32_t f = WharfChip::SLOPE_FRM_LIST[j];
      if ((bits & WharfChip::SLOPE_DIR_LIST[f]) == 0) continue;
      app->InsertGameObject(Z::ZLIST_NORMAL, Z::GOBJTYPE_WHARF_CHIP, chip->GetModelID(),
                            depth + WharfChip::SLOPE_DEPTH_LIST[f],
                            model->heightSeb_ + SLOPE_SEB_OFFSET, f, x, y, 0, -1, 255, nullptr);
    }
  }
}

}  // namespace marrowtide::game::map
