// The grid of a chip map: cells and map pixels both ways, the depth of a point, the boxes and the
// camera range over the chips, and the list of chips inside the draw area.

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/model/world/map/map_base.h"
#include "library/core/numbers.h"

namespace marrowtide::game::map {

namespace {

// The visible field of the base screen layout, until the game screen tells its own.
constexpr GridPoint BASE_GAME_VIEW{240, 280};

// The least and the greatest draw position of a set of chips; INT_MAX and INT_MIN while it holds
// none.
struct Extremes {
  int32_t minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  bool any = false;
  void Add(int32_t x, int32_t y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    any = true;
  }
};

// The box (x, y, width, height) over chips with these extremes and these chip sizes. Each chip's
// box reaches chipW left of its draw x and chipW / 2 right of it, chipH above and below its draw
// y, so the box over the chips follows from their extremes. With no chip it keeps the starting
// extremes; the sums below then wrap as they do on the phone.
struct Corners {
  int32_t x, y, w, h;
};
Corners BoxOver(const Extremes& e, int32_t chipW, int32_t chipH) {
  Corners box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  if (e.any) box = {e.minX - chipW, e.minY - chipH, e.maxX + chipW / 2, e.maxY + chipH};
  box.w = box.w + 2 * chipW - box.x;
  box.h = box.h + 4 * chipH - box.y;
  box.y = box.y - (15 * chipH) / 10;
  return box;
}

}  // namespace

MapBase::MapBase(int32_t type, int32_t chipW, int32_t chipH, int32_t stepX, int32_t stepY)
    : baseType_(type), CHIP_W(chipW), CHIP_H(chipH), STEP_X(stepX), STEP_Y(stepY) {}

void MapBase::SetGameViewSize(std::function<GridPoint()> size) { GameViewSize() = std::move(size); }

std::function<GridPoint()>& MapBase::GameViewSize() {
  static std::function<GridPoint()> size;
  return size;
}

GridPoint MapBase::GameView() { return GameViewSize() ? GameViewSize()() : BASE_GAME_VIEW; }

void MapBase::SetLoopCounter(std::function<int32_t()> counter) {
  LoopCounter() = std::move(counter);
}

std::function<int32_t()>& MapBase::LoopCounter() {
  static std::function<int32_t()> counter;
  return counter;
}

int32_t MapBase::GetLoopCounter() { return LoopCounter() ? LoopCounter()() : 0; }

// ---- the steps of every map ----

void MapBase::UpdataMapInfo() {
  UpdateMapChipView();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    const Array<Ref<ChipBase>>& row = mapchips_[i];
    for (int32_t j = 0; j < row.Length(); ++j) {
      if (row[j]) row[j]->UpdateNeighborRouteCost(this);
    }
  }
  // The costs of every cell of the grid, row by row, in a table of ROUTE_TABLE_STRIDE a cell
  // (ROUTE_TABLE_ABSENT where a cell holds no chip), followed by the rows' lengths.
  std::vector<int16_t> costs;
  const bool keeps = RoutesFollowCosts();
  const int32_t height = GetHeightNum();
  const int32_t width = GetWidthNum();
  if (keeps) {
    costs.reserve(static_cast<size_t>(height) * static_cast<size_t>(width) * ROUTE_TABLE_STRIDE +
                  static_cast<size_t>(height));
    for (int32_t i = 0; i < height; ++i) {
      const Array<Ref<ChipBase>>& row = mapchips_[i];
      for (int32_t j = 0; j < width; ++j) {
        Ptr<ChipBase> chip = j < row.Length() ? Ptr<ChipBase>(row[j]) : nullptr;
        if (chip == nullptr) {
          costs.insert(costs.end(), ROUTE_TABLE_STRIDE, ROUTE_TABLE_ABSENT);
          continue;
        }
        for (const auto& layer : chip->neighborRouteCost_) {
          costs.insert(costs.end(), std::begin(layer), std::end(layer));
        }
      }
    }
    for (int32_t i = 0; i < height; ++i)
      costs.push_back(static_cast<int16_t>(mapchips_[i].Length()));
  }
  // The kept walks hold while every cost is as it was.
  if (!keeps || costs != keptRouteCosts_ || keptRouteChips_ != mapchips_.Data()) {
    ForgetWalks();
    keptRouteCosts_ = std::move(costs);
    keptRouteChips_ = mapchips_.Data();
    PackRouteSteps();
  }
}

Array<Array<Ref<ChipBase>>> MapBase::GetMapChips() { return mapchips_; }

void MapBase::SetDrawArea(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t camX,
                          int32_t camY) {
  SetDrawArea(viewX, viewY, viewW, viewH, camX, camY, 0, 0, false);
}

void MapBase::SetDrawArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t camX, int32_t camY,
                          int32_t chipOfX, int32_t chipOfY, bool force) {
  const int32_t areaX = x + camX;
  const int32_t areaY = y + camY;
  if (!force && areaX == oldViewAreaX_ && areaY == oldViewAreaY_ && w == oldViewAreaW_ &&
      h == oldViewAreaH_) {
    return;
  }
  oldViewAreaX_ = areaX;
  oldViewAreaY_ = areaY;
  oldViewAreaW_ = w;
  oldViewAreaH_ = h;
  drawChipCount_ = 0;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    const Array<Ref<ChipBase>>& row = mapchips_[i];
    for (int32_t j = 0; j < row.Length(); ++j) {
      Ptr<ChipBase> chip = row[j];
      if (chip == nullptr || !chip->IsShow()) continue;
      const Rect box = chip->GetBBox();
      const int32_t bx = box.X + chipOfX;
      const int32_t by = box.Y + chipOfY;
      // Touching counts: a chip whose box meets the area on its edge is drawn.
      if (bx > areaX + w || by > areaY + h || bx + box.Width < areaX || by + box.Height < areaY) {
        continue;
      }
      if (drawChipCount_ == drawChips_.Length()) {
        Array<GridPoint> grown(drawChipCount_ + DRAW_CHIPS_STEP);
        for (int32_t k = 0; k < drawChipCount_; ++k) grown[k] = drawChips_[k];
        drawChips_ = grown;
      }
      drawChips_[drawChipCount_++] = GridPoint{j, i};
    }
  }
}

void MapBase::UpdateMapChipView() { UpdateMapChipView(false); }

int32_t MapBase::GetDepth(float x, float y) { return GetDepth(FloatToInt(x), FloatToInt(y)); }

int32_t MapBase::GetDepth(int32_t x, int32_t y) {
  const GridPoint cell = GetCellLocation(x, y);
  return (cell.x + cell.y * GetWidthNum()) * 100 + y;
}

// ---- cells and pixels ----

GridPoint MapBase::GetIsometric(int32_t xi, int32_t yi) const {
  return GetIsometric(xi, yi, STEP_X, STEP_Y);
}

GridPoint MapBase::GetIsometric(int32_t xi, int32_t yi, int32_t stepX, int32_t stepY) {
  return {stepX * (xi - yi), stepY * (xi + yi)};
}

GridPoint MapBase::GetCellPos(int32_t xi, int32_t yi) const {
  return {STEP_X * (xi - yi), STEP_Y * (xi + yi)};
}

GridPoint MapBase::GetCellCenter(int32_t xi, int32_t yi, int32_t ofsx, int32_t ofsy) const {
  return {STEP_X * (xi - yi) + STEP_X + 2 * (ofsx - ofsy),
          STEP_Y * (xi + yi) + STEP_Y + ofsx + ofsy};
}

// ---- boxes and the camera range ----

void MapBase::InitDrawArea() {
  oldViewAreaX_ = oldViewAreaY_ = oldViewAreaW_ = oldViewAreaH_ = INT_MAX;
}

MapBase::Box MapBase::MapBox(bool all) {
  Extremes chips;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    const Array<Ref<ChipBase>>& row = mapchips_[i];
    for (int32_t j = 0; j < row.Length(); ++j) {
      Ptr<ChipBase> chip = row[j];
      if (chip == nullptr || !(all || chip->IsShow())) continue;
      chips.Add(chip->GetDrawX(), chip->GetDrawY());
    }
  }
  const Corners box = BoxOver(chips, CHIP_W, CHIP_H);
  return {box.x, box.y, box.w, box.h};
}

void MapBase::UpdateMapChipView(bool force) {
  // One look at each chip gives the extremes of the chips that count and of all of them, from
  // which follow the box, the anchors' rectangle and the box over all chips.
  Extremes counted;
  Extremes all;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    const Array<Ref<ChipBase>>& row = mapchips_[i];
    for (int32_t j = 0; j < row.Length(); ++j) {
      Ptr<ChipBase> chip = row[j];
      if (chip == nullptr) continue;
      const bool counts = force || chip->IsShow();
      const int32_t dx = chip->GetDrawX();
      const int32_t dy = chip->GetDrawY();
      all.Add(dx, dy);
      if (counts) counted.Add(dx, dy);
    }
  }
  const Corners box = BoxOver(counted, CHIP_W, CHIP_H);
  mapBBoxX_ = box.x;
  mapBBoxY_ = box.y;
  mapBBoxW_ = box.w;
  mapBBoxH_ = box.h;
  bboxX_ = counted.minX;
  bboxY_ = counted.minY;
  bboxW_ = counted.maxX - bboxX_ + CHIP_W;
  bboxH_ = counted.maxY - bboxY_ + CHIP_H;
  const Corners whole = BoxOver(all, CHIP_W, CHIP_H);
  maxMaxViewX_ = whole.x;
  maxMaxViewY_ = whole.y;
  maxMaxViewW_ = whole.w;
  maxMaxViewH_ = whole.h;
  UpdateCameraRange();
}

void MapBase::UpdateCameraRange() {
  const GridPoint view = GameView();
  viewX_ = mapBBoxX_ - view.x / 2;
  viewY_ = mapBBoxY_ - view.y / 4;
  viewW_ = mapBBoxW_ + view.x / 2 - viewX_ / 2;
  viewH_ = mapBBoxH_ + view.y / 2 + std::abs(viewY_ / 2);
  InitDrawArea();
}

void MapBase::UpdateMaxMapChipView() {
  const Box box = MapBox(true);
  maxMaxViewX_ = box.x;
  maxMaxViewY_ = box.y;
  maxMaxViewW_ = box.w;
  maxMaxViewH_ = box.h;
}

}  // namespace marrowtide::game::map
