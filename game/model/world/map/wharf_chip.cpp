#include "game/model/world/map/wharf_chip.h"

#include "game/config/my_config.h"
#include "game/data/city.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/data/wharf_hide.h"
#include "game/ext/lib.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"

namespace marrowtide::game::map {

using ext::util::Lib;

namespace {

Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// The place in an area block packed in buildID_: row in the high byte, column in the low one.
constexpr int32_t BUILD_ID_ROW_SHIFT = 8;
constexpr int32_t BUILD_ID_COLUMN_MASK = 0xFF;

}  // namespace

WharfChip::WharfChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) {}

WharfChip::WharfChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy)
    : ChipBase(ix, iy) {
  const int32_t model = sa->GetInt();
  // A cell without a model still holds its height and stairway values, which nothing reads.
  const int8_t height = sa->GetByte();
  const int32_t stairway = sa->GetInt();
  if (model >= 0) {
    drawInfo_ = Array<int8_t>(INFO_MAX);
    drawInfo_[HEIGHT] = height;
    drawInfo_[STAIRRWAY_DIR] = static_cast<int8_t>(stairway);
    modelID_ = model;
  }
  hideID_ = sa->GetInt();
  hideParrent_ = sa->GetByte();
}

// A cell whose file gives no model has no draw information, yet its area block may give it a
// model: it then reads as level ground without stairway, slope or frame, and keeps nothing written.

int32_t WharfChip::GetHeightLevel() const { return drawInfo_.IsNull() ? 0 : drawInfo_[HEIGHT]; }

int32_t WharfChip::GetStairwayDir() const {
  return drawInfo_.IsNull() ? 0 : drawInfo_[STAIRRWAY_DIR];
}

int32_t WharfChip::GetSlopeBits() const { return drawInfo_.IsNull() ? 0 : drawInfo_[SLOPE_FRAME]; }

int32_t WharfChip::GetFrame() const { return drawInfo_.IsNull() ? 0 : drawInfo_[FRAME]; }

void WharfChip::SetSlopeBits(int32_t bits) {
  if (!drawInfo_.IsNull()) drawInfo_[SLOPE_FRAME] = static_cast<int8_t>(bits);
}

void WharfChip::SetFrame(int32_t frame) {
  if (!drawInfo_.IsNull()) drawInfo_[FRAME] = static_cast<int8_t>(frame);
}

int32_t WharfChip::GetLevelHeight() const {
  const int32_t level = GetHeightLevel();
  return level >= 0 && level < HEIGHT_LEVELS ? heightList[level] : 0;
}

// ---- the model, the plot and the hidden area ----

Ptr<data::WharfChipModel> WharfChip::GetModel() {
  const int32_t id = GetModelID();
  const auto& models = App()->wharfChipModelList_;
  return Lib::CheckLength(models, id) ? Ptr<data::WharfChipModel>(models[id]) : nullptr;
}

int32_t WharfChip::GetModelID() {
  const int32_t own = drawInfo_.IsNull() ? -1 : modelID_;
  if (buildID_ == -1) return own;
  Ptr<data::WharfArea> area = GetArea();
  if (area == nullptr) return own;
  Ptr<data::WharfBlock::BlockInfo> info = area->GetBlockInfo();
  if (info == nullptr) return own;
  // The block's model is shown whether or not the block is built yet.
  const int32_t row = buildID_ >> BUILD_ID_ROW_SHIFT;
  const int32_t column = buildID_ & BUILD_ID_COLUMN_MASK;
  const int32_t block =
      Lib::CheckLength(info->block_, column, row) ? info->block_[row][column] : -1;
  return block != -1 ? block : own;
}

bool WharfChip::IsNullModel() { return GetModel() == nullptr; }

Ptr<data::WharfArea> WharfChip::GetArea() {
  if (areaIndex_ == -1 || cityIndex_ == -1) return nullptr;
  Ptr<main::AppData> app = App();
  if (!Lib::CheckLength(app->cityList_, cityIndex_)) return nullptr;
  Ptr<data::City::WharfInfo> info = app->cityList_[cityIndex_]->GetWharfInfo();
  if (info == nullptr || !Lib::CheckLength(info->area_, areaIndex_)) return nullptr;
  const int32_t id = info->area_[areaIndex_];
  return Lib::CheckLength(app->wharfAreaList_, id) ? Ptr<data::WharfArea>(app->wharfAreaList_[id])
                                                   : nullptr;
}

Ptr<data::WharfHide> WharfChip::GetHideModel() {
  if (hideID_ == -1 || cityIndex_ == -1) return nullptr;
  Ptr<main::AppData> app = App();
  if (!Lib::CheckLength(app->cityList_, cityIndex_)) return nullptr;
  Ptr<data::City::WharfInfo> info = app->cityList_[cityIndex_]->GetWharfInfo();
  if (info == nullptr || !Lib::CheckLength(info->hide_, hideID_)) return nullptr;
  const int32_t id = info->hide_[hideID_];
  return Lib::CheckLength(app->wharfHideList_, id) ? Ptr<data::WharfHide>(app->wharfHideList_[id])
                                                   : nullptr;
}

bool WharfChip::IsOpenArea() {
  Ptr<data::WharfHide> hide = GetHideModel();
  return hide == nullptr || hide->open_ == data::WharfHide::OPENED;
}

// ---- geometry ----

int32_t WharfChip::GetDrawX() { return 30 * (GetAX() - GetAY()); }

int32_t WharfChip::GetDrawY() { return 15 * (GetAX() + GetAY()); }

int32_t WharfChip::GetHeight() {
  // The flat view of the debug build draws every cell at ground level.
  if (selka::common::cfg::Config::DEBUG && config::MyConfig::mapHeight_ != 0) return 0;
  return GetLevelHeight();
}

WharfChip::Rect WharfChip::GetBBox() {
  Ptr<data::WharfChipModel> model = GetModel();
  if (model == nullptr) return {GetDrawX(), GetDrawY(), 60, 29};
  const int32_t height = GetHeight();
  const Rect sheet = App()->resWharfChip_->seb[model->seb_]->GetBRect();
  return {sheet.X + GetDrawX(), sheet.Y + GetDrawY() - height, sheet.Width, sheet.Height + height};
}

bool WharfChip::IsShow() { return IsOpenArea(); }

void WharfChip::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {}

// ---- routes ----

void WharfChip::UpdateNeighborRouteCost(Ptr<MapBase> map) {
  Ptr<data::WharfChipModel> model = GetModel();
  const int32_t height = GetLevelHeight();
  for (int32_t d = 0; d < DIRECTIONS; ++d) {
    int16_t* dfs = &neighborRouteCost_[NROUTE_DFS][d];
    int16_t* cost = &neighborRouteCost_[NROUTE_DIJKSTRA][d];
    *dfs = *cost = ROUTE_NONE;
    Ptr<ChipBase> base = map->GetAryBaseChip(GetAX() + main::AppData::DIRECT1[d][0],
                                             GetAY() + main::AppData::DIRECT1[d][1]);
    if (base == nullptr) continue;
    // A cell under a larger model is entered as that model.
    Ptr<WharfChip> next = Cast<WharfChip>(base);
    if (Ptr<WharfChip> cover = next->buildParentChips_.Get()) next = cover;
    if (!next->IsOpenArea()) continue;
    auto open = [&](int32_t weight) {
      *dfs = MapBase::ONE_STEP_COST;
      *cost = static_cast<int16_t>(MapBase::ONE_STEP_COST * weight);
    };
    Ptr<data::WharfChipModel> nextModel = next->GetModel();
    const int32_t nextHeight = next->GetLevelHeight();
    if (nextModel == nullptr) {
      // Off the terrain: only from a cell at the foot of the slopes.
      if (model != nullptr && (drawInfo_.IsNull() || height > SLOPE_HEIGHT_MAX)) continue;
      open(WEIGHT_NO_MODEL);
      continue;
    }
    if (nextModel->walk_ == 1) continue;
    *dfs = *cost = ROUTE_CLOSED;
    if (model == nullptr) {
      if (nextHeight <= SLOPE_HEIGHT_MAX) open(WEIGHT_NO_MODEL);
      continue;
    }
    // A stairway is climbed along its own axis only.
    if (model->type_ == data::WharfChipModel::TYPE_STAIRWAY) {
      if (d % 2 == GetStairwayDir() % 2) open(WEIGHT_LEVEL);
    } else if (nextModel->type_ == data::WharfChipModel::TYPE_STAIRWAY) {
      if (d % 2 == next->GetStairwayDir() % 2) open(WEIGHT_LEVEL);
    } else if (drawInfo_.IsNull() || GetHeightLevel() == next->GetHeightLevel()) {
      open(WEIGHT_LEVEL);
    } else if (std::abs(height - nextHeight) <= SLOPE_HEIGHT_MAX) {
      open(WEIGHT_SLOPE);
    }
  }
}

}  // namespace marrowtide::game::map
