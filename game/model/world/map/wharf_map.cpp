// The home port built from its file and the city's plots, its slopes, lists and camera range, its
// animation, the depth of a point on it and the lookups of its cells.

#include "game/model/world/map/wharf_map.h"

#include <algorithm>
#include <climits>

#include "game/data/city.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/data/wharf_hide.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using ext::util::Lib;
using Chips = java::util::Vector<WharfChip>;

namespace {

Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// The view leaves this much room right of the map, and stretches past the port by this much when
// it would end short of it.
constexpr int32_t VIEW_RIGHT_MARGIN = 120;
constexpr int32_t VIEW_PORT_REACH = 999;
constexpr int32_t VIEW_PORT_MARGIN = 1120;
// The sand and the ships advance one frame every this many frames of the game screen.
constexpr int32_t BEACH_FRAME_TICKS = 20;

// Ships rock with the sand and buildings run their own animation; other models stand still.
bool IsAnimated(Ptr<data::WharfChipModel> model) {
  return model != nullptr && (model->type_ == data::WharfChipModel::TYPE_SHIP ||
                              model->type_ == data::WharfChipModel::TYPE_BUILD);
}

}  // namespace

// The constructor lays out the cells, the plots and the animated cells, but not the slopes or the
// lists of anchors and shops. UpdataMapInfo makes those and can only run on a finished grid, so it
// is called here before the map is handed out.
Ref<WharfMap> WharfMap::Create(int32_t modelID) {
  const MapFile file = ReadMapFile(main::ResourceIds::RSRES_WHARF_MAP, modelID);
  Lib::Log(String(u"----- load=") + file.name + u" -----");
  Ref<WharfMap> map = New<WharfMap>(file.lines);
  map->UpdataMapInfo();
  return map;
}

// The four lists exist from the start, so Frame and the lookups that walk them find empty lists on
// an empty map, not null ones.
WharfMap::WharfMap() : MapBase(TYPE_WHARF, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  parentChips_ = New<Chips>();
  hideParentChip_ = New<Chips>();
  shopChips_ = New<Chips>();
  frameChips_ = New<Chips>();
}

// The file is read strictly in sequence: city and level, width and height, port cell, number of
// plots, one line per plot, then one line per cell, row by row. The plots are kept aside in
// `areas` because their blocks can be laid only once the cells exist.
WharfMap::WharfMap(Ptr<ext::util::StringArrayStream> sa) : WharfMap() {
  Ref<ext::util::StringArrayStream> line = NextLine(sa);
  const int32_t cityIndex = line->GetInt();
  const int32_t level = line->GetInt();
  line = NextLine(sa);
  const int32_t width = line->GetInt();
  const int32_t height = line->GetInt();
  line = NextLine(sa);
  portPoint_.x = line->GetInt();
  portPoint_.y = line->GetInt();
  const int32_t areaCount = NextLine(sa)->GetInt();
  // A negative count is taken as no plots.
  Array<Array<int32_t>> areas(std::max(areaCount, 0));
  for (int32_t i = 0; i < areas.Length(); ++i) {
    line = NextLine(sa);
    const int32_t c = line->GetInt();
    const int32_t r = line->GetInt();
    // The third number is a slot in the city's own area list; the value found in that slot is what
    // indexes wharfAreaList_.
    areas[i] = Array<int32_t>::Of({c, r, line->GetInt()});
  }
  mapchips_ = Array<Array<Ref<ChipBase>>>(height);
  for (int32_t i = 0; i < height; ++i) {
    mapchips_[i] = Array<Ref<ChipBase>>(width);
    for (int32_t j = 0; j < width; ++j) {
      Ref<WharfChip> chip = New<WharfChip>(NextLine(sa), j, i);
      // GetArea and GetHideModel of a cell answer null while its city index is -1, so it must be
      // set before any model is looked up below.
      chip->cityIndex_ = cityIndex;
      mapchips_[i][j] = chip;
    }
  }
  // Each plot lays the block of its current level over the map from its top-left cell.
  Ptr<main::AppData> app = App();
  // With a city index outside the list `info` stays null: the anchors still receive their slot,
  // but no block is laid.
  Ptr<data::City::WharfInfo> info = Lib::CheckLength(app->cityList_, cityIndex)
                                        ? app->cityList_[cityIndex]->GetWharfInfo(level)
                                        : nullptr;
  for (int32_t k = 0; k < areas.Length(); ++k) {
    const int32_t c = areas[k][0];
    const int32_t r = areas[k][1];
    const int32_t slot = areas[k][2];
    Ptr<WharfChip> parent = GetAryChip(c, r);
    // A plot whose top-left cell lies outside the map is dropped whole.
    if (parent == nullptr) continue;
    parent->areaIndex_ = slot;
    if (info == nullptr || !Lib::CheckLength(info->area_, slot)) continue;
    const int32_t areaID = info->area_[slot];
    if (!Lib::CheckLength(app->wharfAreaList_, areaID)) continue;
    Ptr<data::WharfBlock::BlockInfo> block = app->wharfAreaList_[areaID]->GetBlockInfo();
    if (block == nullptr || block->block_.IsNull()) continue;
    // The first cell of the block is the anchor itself, so its areaParent_ points back at it,
    // which is how UpdataMapInfo recognises an anchor. The link is weak, so this does not keep the
    // cell alive. Where two plots overlap, the later one in the file takes the cell.
    for (int32_t i = 0; i < block->block_.Length(); ++i) {
      for (int32_t j = 0; j < block->block_[i].Length(); ++j) {
        Ptr<WharfChip> cell = GetAryChip(c + j, r + i);
        if (cell == nullptr) continue;
        cell->areaIndex_ = slot;
        cell->areaParent_ = parent;
        // Row 2, column 3 gives 2 * 256 + 3 = 515, which GetModelID splits again as 515 >> 8 = 2
        // and 515 & 0xFF = 3. This holds for columns up to 255 and, in 16 signed bits, for rows up
        // to 127.
        cell->buildID_ = static_cast<int16_t>(i * 256 + j);
      }
    }
  }
  // A model larger than one cell stands for the cells of the rows behind it.
  for (int32_t i = 0; i < height; ++i) {
    // This pass has to follow the plots, since GetModel of a plot's cell goes through the buildID_
    // and area set there.
    for (int32_t j = 0; j < width; ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      Ptr<data::WharfChipModel> model = chip->GetModel();
      if (model == nullptr || (model->sizeW_ == 1 && model->sizeH_ == 1)) continue;
      // The cell that holds the model is the lower left of its footprint. A model 2 wide and 3
      // high at column 4, row 6 marks columns 4 and 5 of rows 4 and 5; its own row is left
      // unmarked, and a model one row high marks nothing. Routes read these links to enter a
      // covered cell as the large model.
      for (int32_t y = i - model->sizeH_ + 1; y < i; ++y) {
        for (int32_t x = j; x < j + model->sizeW_; ++x) {
          if (Ptr<WharfChip> covered = GetAryChip(x, y)) covered->buildParentChips_ = chip;
        }
      }
    }
  }
  for (int32_t i = 0; i < height; ++i) {
    for (int32_t j = 0; j < width; ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      // A plot's cell is taken whatever it shows now, because its model can change with the block;
      // Frame therefore tests the model again.
      if (chip->buildID_ != -1 || IsAnimated(chip->GetModel())) frameChips_->Add(chip);
    }
  }
}

Ptr<WharfChip> WharfMap::GetAryChip(int32_t ax, int32_t ay) {
  return Cast<WharfChip>(GetAryBaseChip(ax, ay));
}

// ---- map information ----

void WharfMap::UpdataMapInfo() {
  MapBase::UpdataMapInfo();
  AdjustSlop();
  // The lists are replaced, not added to, so the pass can be repeated without doubling entries.
  // frameChips_ is left alone, as its choice of cells does not depend on what is built.
  parentChips_ = New<Chips>();
  hideParentChip_ = New<Chips>();
  shopChips_ = New<Chips>();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      if (chip == nullptr) continue;
      const bool parent = chip->areaParent_.Get() == chip;
      Ptr<data::WharfArea> area = parent ? chip->GetArea() : nullptr;
      // The shop test stands before the test for a model, so a built shop in an open area is
      // listed even if its anchor shows no model. parentChips_ below does require one.
      if (chip->IsOpenArea() && area != nullptr) {
        Ptr<data::WharfBlock> block = area->GetBlock();
        if (block != nullptr && block->type_ == data::WharfBlock::TYPE_SHOP &&
            area->isBuild_ == data::WharfArea::BUILT) {
          shopChips_->Add(chip);
        }
      }
      if (chip->IsNullModel()) continue;
      if (parent) parentChips_->Add(chip);
      if (chip->hideID_ != -1 && chip->hideParrent_ == 0) hideParentChip_->Add(chip);
    }
  }
}

// The slope bits are gathered from the four neighbours and replace the old ones. A cell of level 2
// whose neighbours in directions 0 and 2 are lower gets 1 | 4 = 5. Cells without a model are
// passed over and keep their bits, which the drawing does not read.
void WharfMap::AdjustSlop() {
  const int32_t width = GetWidthNum();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < width; ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      if (chip == nullptr || chip->IsNullModel()) continue;
      const int32_t level = chip->GetHeightLevel();
      int32_t bits = 0;
      for (int32_t k = 0; k < ChipBase::DIRECTIONS; ++k) {
        // The right edge of the map is open sea behind the port: no slope faces it.
        if (k == 1 && j == width - 1) continue;
        Ptr<WharfChip> next =
            GetAryChip(j + main::AppData::DIRECT1[k][0], i + main::AppData::DIRECT1[k][1]);
        Ptr<data::WharfChipModel> nextModel = next == nullptr ? nullptr : next->GetModel();
        if (nextModel == nullptr) {
          // A missing neighbour, or one without a model, counts as the lowest ground: a raised
          // cell slopes toward it, a cell of level 0 does not.
          if (level == 0) continue;
        } else if (next->GetHeightLevel() >= level ||
                   nextModel->type_ == data::WharfChipModel::TYPE_STAIRWAY) {
          // Only a strictly lower neighbour earns a slope, and a stairway earns none even when it
          // is lower.
          continue;
        }
        bits |= WharfChip::SLOPE_DIR_LIST[k];
      }
      chip->SetSlopeBits(bits);
    }
  }
}

void WharfMap::UpdateMapChipView() {
  MapBase::UpdateMapChipView(false);
  int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = NONE_AREA_SIZE; j < GetWidthNum(); ++j) {
      const int32_t dx = GetIsometricX(j, i);
      const int32_t dy = GetIsometricY(j, i);
      left = std::min(left, dx);
      top = std::min(top, dy - CHIP_H);
      right = std::max(right, dx + STEP_X);
      bottom = std::max(bottom, dy + CHIP_H);
    }
  }
  portPointX_ = GetIsometricX(portPoint_.x, portPoint_.y);
  portPointY_ = GetIsometricY(portPoint_.x, portPoint_.y);
  const int32_t originRow = GetHeightNum() / 2 - 1;
  viewX_ = GetIsometricX(0, originRow);
  viewY_ = GetIsometricY(0, originRow);
  // Without a player the range is that of a player who has no ship: the width is then measured
  // from viewX_, not from the leftmost cell.
  Ptr<Player> player = App()->player_;
  const bool ship = player != nullptr && player->CheckEventFlag(Player::FLAG_GET_SHIP);
  int32_t width = std::max(right - (ship ? left : viewX_) + VIEW_RIGHT_MARGIN, GameView().x);
  // With the port at x 600, a width of 1500 leaves 900, so it becomes 600 + 1120 = 1720; a width
  // of 1600 leaves 1000 and stays.
  if (width - portPointX_ <= VIEW_PORT_REACH) width = portPointX_ + VIEW_PORT_MARGIN;
  const int32_t height = top + bottom - viewY_;
  viewW_ = mapBBoxW_ = width;
  viewH_ = mapBBoxH_ = height;
  mapBBoxX_ = left;
  mapBBoxY_ = top;
}

// ---- ticks ----

void WharfMap::Frame() {
  // Loop counts 40 to 59 give 2, and 60 gives 3. The value is not wrapped here, because sand,
  // waves and ships have different numbers of frames; each user wraps it for itself.
  beachFrame_ = GetLoopCounter() / BEACH_FRAME_TICKS;
  Ptr<main::AppData> app = App();
  for (int32_t k = 0; k < frameChips_->Size(); ++k) {
    Ptr<WharfChip> chip = frameChips_->Get(k);
    Ptr<data::WharfChipModel> model = chip->GetModel();
    if (!IsAnimated(model)) continue;
    const int32_t frames = app->resWharfChip_->seb[model->seb_]->GetMaxFrame();
    // Ships share the one counter and so rock in step, at one frame per BEACH_FRAME_TICKS. Each
    // building cell counts from its own stored frame and moves on at every call.
    const int32_t next =
        model->type_ == data::WharfChipModel::TYPE_SHIP ? beachFrame_ : chip->GetFrame() + 1;
    // With 4 frames, a counter of 6 is stored as 2. The test keeps a sheet that reports no frames
    // from dividing by zero.
    chip->SetFrame(frames > 0 ? next % frames : next);
  }
}

// What may not be walked is expressed in the neighbour costs of the cells alone. RoutesFollowCosts
// promises this, so a condition added here would make kept walks wrong.
int32_t WharfMap::CheckRoute(Ptr<ChipBase>, int32_t) { return ROUTE_CHECK_OK; }

void WharfMap::DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t) {}

// The dock's position is taken off only to find the cell; the depth itself is built on the
// unshifted y. At cell (10, 5) a single-cell model gives (15 - 1) * 29 + 29 = 435 plus y, and a
// model 2 wide and 3 high gives 11 * 29 + 29 + 29 = 377 plus y. RegistZSort reaches the same
// offsets in its `s`, so both formulas must change together.
int32_t WharfMap::GetDepth(int32_t x, int32_t y) {
  Ptr<Wharf> wharf = parent_.Get();
  const int32_t px = wharf == nullptr ? 0 : FloatToInt(wharf->x_);
  const int32_t py = wharf == nullptr ? 0 : FloatToInt(wharf->y_);
  const GridPoint cell = GetCellLocation(x - px, y - py);
  int32_t w = 1, h = 1;
  Ptr<WharfChip> chip = GetAryChip(cell.x, cell.y);
  if (Ptr<data::WharfChipModel> model = chip == nullptr ? nullptr : chip->GetModel()) {
    w = std::max(model->sizeW_, 1);
    h = model->sizeH_;
  }
  const int32_t c = h >= 2 ? h - 1 : 0;
  return (cell.x + cell.y - w - c) * 29 + y + (29 * c) / 2 + 29;
}

// ---- lookups ----

Ptr<WharfChip> WharfMap::GetAreaParentChip(Ptr<data::WharfArea> area) {
  // parentChips_ holds the anchors found by the last UpdataMapInfo, so an anchor without a model
  // at that time is not found.
  for (Ptr<WharfChip> chip : *parentChips_) {
    if (chip->GetArea() == area) return chip;
  }
  return nullptr;
}

GridPoint WharfMap::GetWharfOffsetCellLocation(int32_t x, int32_t y) {
  Ptr<Wharf> wharf = parent_.Get();
  const int32_t px = wharf == nullptr ? 0 : FloatToInt(wharf->x_);
  const int32_t py = wharf == nullptr ? 0 : FloatToInt(wharf->y_);
  return GetCellLocation(x - px, y - py);
}

Array<int32_t> WharfMap::GetChipPos(int32_t ax, int32_t ay) {
  Ptr<WharfChip> chip = GetAryChip(ax, ay);
  if (chip == nullptr) return nullptr;
  Ptr<Wharf> wharf = parent_.Get();
  const int32_t px = wharf == nullptr ? 0 : FloatToInt(wharf->x_);
  const int32_t py = wharf == nullptr ? 0 : FloatToInt(wharf->y_);
  // A cell at column 3, row 1 on level 2 lies at 30 * 2 = 60 and 15 * 4 - 36 = 24, before the
  // dock's position is added.
  return Array<int32_t>::Of({chip->GetDrawX() + px, chip->GetDrawY() - chip->GetHeight() + py});
}

Ref<java::util::Vector<WharfChip>> WharfMap::GetHideAreaChips(int32_t index) {
  Ref<Chips> chips = New<Chips>();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<WharfChip> chip = GetAryChip(j, i);
      if (chip == nullptr || chip->IsNullModel()) continue;
      Ptr<data::WharfHide> hide = chip->GetHideModel();
      // `index` is compared with the id of the hidden area, not with the cell's hideID_, which is
      // a slot in the city's list. Areas already opened are returned as well; without a match the
      // list is empty, not null.
      if (hide != nullptr && hide->id_ == index) chips->Add(chip);
    }
  }
  return chips;
}

}  // namespace marrowtide::game::map
