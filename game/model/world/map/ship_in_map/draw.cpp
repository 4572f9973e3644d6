// A storey's depth of a point, its registration for the depth-sorted drawing, its walls and floor
// in the offscreen, and the diagnostic view of its route links.

#include <algorithm>
#include <climits>

#include "game/data/item_element.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/player/egg.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using data::ShipInChipModel;
using selka::tessel::ui::Seb;
using Z = main::ZSortIds;

namespace {

// Splits a storey's picture in two: floor and walls are painted straight away in a fixed order,
// while what stands on them goes into the application's depth list. DrawOffScreen and RegistZSort
// walk the same drawChips_ list and divide it by model type, so a new floor-like type must be
// handled in both. A step along either grid axis moves 30 pixels sideways and 15 down, and adds 29
// to the depth besides the pixel height. The road warnings and animation frames shown here are
// advanced by the storey's tick, not by drawing.
constexpr int32_t ALPHA_PLAIN = 255;
// The no-road balloon of the balloon table.
constexpr int32_t FUKIDASHI_NO_ROAD = 53;
// The diagnostic view steps each open link this far down.
constexpr int32_t NODE_STEP = 10;

}  // namespace

// Takes a point in the storey's own pixels, without the screen offset. A missing chip, or a
// facility still being built, counts as a single cell at its own place. For a finished 2 by 2
// block with its parent at (5, 4), w is 2 and c is 1, giving (9 - 2 - 1) * 29 + y + 14 + 29 = y +
// 217; a plain cell there gives y + 256.
int32_t ShipInMap::GetDepth(int32_t x, int32_t y) {
  GridPoint cell = GetCellLocation(x, y);
  int32_t w = 1, h = 1;
  if (Ptr<ShipInChip> chip = GetAryChip(cell.x, cell.y)) {
    Ptr<ShipInBuild> build = chip->building_;
    if (build == nullptr) {
      if (Ptr<ShipInChipModel> model = chip->GetModel()) {
        w = std::max(model->sizeW_, 1);
        h = model->sizeH_;
      }
    } else if (!build->IsBuild()) {
      // A finished facility sorts as a whole at its parent chip.
      Ptr<ShipInChipModel> model = build->GetModel();
      if (Ptr<ShipInChip> parent = build->parentChip_.Get())
        cell = {parent->GetAX(), parent->GetAY()};
      w = std::max(model->sizeW_, 1);
      h = model->sizeH_;
    }
  }
  const int32_t c = h >= 2 ? h - 1 : 0;
  // A block of two or more cells both ways sorts a little nearer.
  const int32_t depth = (cell.x + cell.y - w - c) * 29 + y + (29 * c) / 2;
  return depth + (w < 2 || h < 2 ? 24 : 29);
}

void ShipInMap::RegistZSort(int32_t ofX, int32_t ofY) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  auto insert = [&](int32_t type, int32_t id, int32_t depth, int32_t seb, int32_t frame, int32_t x,
                    int32_t y, int32_t flag, int32_t layer, Ptr<Object> obj) {
    app->InsertGameObject(Z::ZLIST_NORMAL, type, id, depth, seb, frame, x, y, flag, layer,
                          ALPHA_PLAIN, obj);
  };
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    const GridPoint cell = drawChips_[k];
    Ptr<ShipInChip> chip = GetAryChip(cell.x, cell.y);
    Ptr<ShipInChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
    // Floor cells are left out because DrawOffScreen has painted them.
    if (model == nullptr || model->type_ == ShipInChipModel::TYPE_FLOOR) continue;
    const int32_t dx = (cell.x - cell.y) * 30;
    const int32_t dy = (cell.x + cell.y) * 15;
    const int32_t x = ofX + dx;
    const int32_t y = ofY + dy;
    // The 58 cancels the size of a 1 by 1 model, so its depth is (x + y) * 29 + dy, the same as a
    // building site's below. At cell (3, 1) that is 176, while a 2 by 2 model gets 118.
    const int32_t d = (cell.x + cell.y - model->sizeW_ - model->sizeH_) * 29 + dy + 58;
    // The balloon blinks, showing while the quotient is odd. The refresh starts the clock at
    // NO_ROAD_SHOW_TIME, so it appears at once. Its height shifts by a pixel every 12 ticks over
    // three positions.
    if (chip->noRoad_ == 0 && (chip->noRoadTime_ / ShipInChip::NO_ROAD_SHOW_TIME) % 2 == 1) {
      insert(Z::GOBJTYPE_BALLOON, FUKIDASHI_NO_ROAD, INT_MAX, 0, 0, x + 30,
             y + (chip->noRoadTime_ / 12) % 3 - 15, 0, -1, nullptr);
    }
    Ptr<ShipInBuild> build = chip->building_;
    // This comes before the parent test, so each listed cell of a site gets its own sprite at its
    // own depth. The continue below keeps the finished look, stored items and prisoners out until
    // building ends.
    if (build != nullptr && build->IsBuild()) {
      insert(Z::GOBJTYPE_GAME, 0, (cell.x + cell.y) * 29 + dy, main::ResGame::RESGAME_SEB_BUILD,
             build->GetBuildFrame(), x, y, 0, -1, nullptr);
      if (build->reBuild_ == 0) {
        insert(Z::GOBJTYPE_GAME, 0, INT_MAX, main::ResGame::RESGAME_SEB_REFORM,
               app->resGame_->seb[main::ResGame::RESGAME_SEB_REFORM]->GetCurFrame(), x + 30, y - 20,
               0, -1, nullptr);
      }
      continue;
    }
    // A finished facility is registered once, by its parent chip; without this test a 2 by 2 block
    // would appear four times. The code below uses build without a null test and relies on a
    // parent chip having one.
    if (!chip->IsBuildParentChip()) continue;
    const bool house = model->type_ == ShipInChipModel::TYPE_HOUSE;
    const bool empty = house && build->GetHouseHuman() == nullptr;
    const int32_t flag = empty ? 0 : 1;
    if (model->type_ == ShipInChipModel::TYPE_FARM ||
        model->type_ == ShipInChipModel::TYPE_WOOD_TREE) {
      insert(Z::GOBJTYPE_SHIP_IN_CHIP, model->id_, d, 0, build->GetHarvestFrame(), x, y, flag, -1,
             nullptr);
    } else {
      // Each layer of the current frame becomes its own entry, so other objects can sort between
      // the base and the upper parts.
      const Array<Array<int32_t>> layers =
          app->resShipInChip_->seb[model->seb_]->GetSprites(chip->frame_);
      const bool flat = model->type_ == ShipInChipModel::TYPE_RANCH ||
                        model->type_ == ShipInChipModel::TYPE_FACILITY;
      for (int32_t layer = 0; layer < layers.Length(); ++layer) {
        const Array<int32_t> sp = layers[layer];
        if (sp.IsNull() || sp[Seb::SP_TEX_ID] < 0) continue;
        int32_t depth = d;
        if (layer > 0 && flat) depth = d + 1;
        if (layer > 0 && !flat) {
          // A tall layer sorts by the ground under its foot.
          const int32_t top =
              GetDepth(dx + sp[Seb::SP_TRANS_X], dy + sp[Seb::SP_TRANS_Y] + sp[Seb::SP_H]) -
              (3 * sp[Seb::SP_H]) / 4;
          // Three quarters of the sprite's height are taken off the foot's depth, 30 for a height
          // of 40. The lower bound of d + 1 keeps an upper layer from sorting behind its own base.
          depth = std::max(d + 1, top);
        }
        insert(Z::GOBJTYPE_SHIP_IN_CHIP, model->id_, depth, 0, chip->frame_, x, y, flag, layer,
               nullptr);
      }
    }
    if (build->IsWarehouseModel()) {
      const bool huge = model->type_ == ShipInChipModel::TYPE_HUGE_WAREHOUSE;
      for (int32_t i = 0; i < build->GetWarehouseItemSize(); ++i) {
        Ptr<WarehouseItem> item = build->GetWarehouseItem()->ElementAt(i);
        // A huge warehouse stacks items three high, 12 pixels apart, with the first twelve forming
        // four piles in a diamond. Item 7 is second in the third pile and lands at (x, y - 2).
        // Other warehouses use one pile with 16 pixels between items.
        const int32_t ix = huge ? x + 30 + ((i / 3 % 2) - i / 6) * 30 : x + 30;
        const int32_t iy =
            huge ? y + ((i / 3 % 2) + i / 6) * 15 - (i % 3) * 12 - 5 : y - 16 * i + 25;
        if (item->kind_ == ShipInBuild::WAREHOUSE_ITEM_TYPE_EGG) {
          app->InsertGameObject(Z::ZLIST_NORMAL, Z::GOBJTYPE_EGG, d, ix, iy, Ptr<Egg>(item->egg_));
        } else if (item->kind_ == ShipInBuild::WAREHOUSE_ITEM_TYPE_ANALYZE &&
                   ext::util::Lib::CheckLength(app->itemElementList_, item->analyze_[0])) {
          app->InsertGameObject(Z::ZLIST_NORMAL, Z::GOBJTYPE_ITEM_ELEMENT, d, ix, iy,
                                Ptr<data::ItemElement>(app->itemElementList_[item->analyze_[0]]));
        }
      }
    }
    if (build->IsPrizonModel()) {
      // Captives beyond the prison's capacity are not drawn. Four of them form a small diamond:
      // offsets from (x, y) are (30, 3), (45, 10), (15, 10) and (30, 18).
      const int32_t count = std::min(build->captureCrew_->Size(), build->GetPrizonCrewMax());
      for (int32_t i = 0; i < count; ++i) {
        insert(Z::GOBJTYPE_CREW_OBJ, -1, d, main::ResBody::RESBODY_SEB_CAPTURE, 0,
               x + 30 + ((i % 2) - i / 2) * 15, y + ((i % 2) + i / 2) * 15 / 2 + 3, 0, -1,
               build->captureCrew_->ElementAt(i));
      }
    }
    if (empty) {
      insert(Z::GOBJTYPE_GAME, 0, d + 10, main::ResGame::RESGAME_SEB_VACANT_HOUSE, 0, x + 30,
             y - 10, 0, -1, nullptr);
    }
  }
}

void ShipInMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t, int32_t, int32_t,
                              int32_t, int32_t ofx, int32_t ofy) {
  Ptr<selka::tessel::ui::ResourceManager> res = main::AppData::GetInstance()->resShipInChip_;
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  auto draw = [&](int32_t seb, int32_t frame, int32_t x, int32_t y) {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
  };
  // The back walls along the first row and column, then the hull's sides in front.
  for (int32_t i = 0; i < h; ++i) draw(1, 0, ofx - 30 * i, ofy + 15 * i);
  for (int32_t j = 0; j < w; ++j) draw(1, 1, ofx + 30 * j, ofy + 15 * j);
  // These follow the last column and then the last row: with w = 5, the first piece sits at cell
  // (4, 0), 120 across and 60 down. The floor comes afterwards and paints over them where they
  // overlap.
  for (int32_t k = 0; k < h; ++k) draw(0, 0, ofx + (w - 1 - k) * 30, ofy + (w - 1 + k) * 15);
  for (int32_t k = 0; k < w; ++k) draw(0, 1, ofx + (k - h + 1) * 30, ofy + (h - 1 + k) * 15);
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    Ptr<ShipInChip> chip = GetAryChip(drawChips_[k].x, drawChips_[k].y);
    Ptr<ShipInChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
    if (model != nullptr && model->type_ == ShipInChipModel::TYPE_FLOOR) chip->Draw(g, ofx, ofy);
  }
}

// Row by row, left to right, a cell comes after the neighbours behind it, so no sorting is needed.
// It covers the whole grid rather than drawChips_, and every place must hold a chip.
void ShipInMap::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->Draw(g, ofx, ofy);
  }
}

void ShipInMap::DrawNode(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  Ptr<selka::tessel::ui::ResourceManager> res = main::AppData::GetInstance()->resGame_;
  for (int32_t k = 0; k < drawChipCount_; ++k) {
    Ptr<ShipInChip> chip = GetAryChip(drawChips_[k].x, drawChips_[k].y);
    if (chip == nullptr) continue;
    for (int32_t d = 0; d < ChipBase::DIRECTIONS; ++d) {
      // A negative cost marks a direction without a link; a cost of zero is still an open one and
      // gets its mark.
      if (chip->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][d] < 0) continue;
      res->DrawSeb(g, static_cast<float>(ofx + chip->GetDrawX()),
                   static_cast<float>(ofy + chip->GetDrawY() + NODE_STEP * d),
                   main::ResGame::RESGAME_SEB_ROUTE_MARK, d);
    }
  }
}

}  // namespace marrowtide::game::map
