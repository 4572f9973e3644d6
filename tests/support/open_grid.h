#pragma once

// Plain grids of deck-sized cells for the tests of the chip maps and the walking figures: every
// cell a diamond of 60 × 29 pixels, drawn nowhere, on a map that keeps no z-order.

#include <cstdint>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace open_grid {

using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;

// The geometry every cell of a plain grid shares; a test's own cell says how its route costs and
// its showing behave.
class PlainCell : public ChipBase {
 public:
  PlainCell(int32_t ax, int32_t ay) : ChipBase(ax, ay) {}
  int32_t GetDrawX() override { return 30 * (GetAX() - GetAY()); }
  int32_t GetDrawY() override { return 15 * (GetAX() + GetAY()); }
  int32_t GetHeight() override { return 0; }
  bool IsNullModel() override { return false; }
  Rect GetBBox() override { return {GetDrawX(), GetDrawY(), 60, 29}; }
  bool IsShow() override { return true; }
  void Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) override {}
};

// A map of w × h cells of the type `CellT`, of the map type given; every route is allowed.
template <typename CellT>
class PlainGrid : public MapBase {
 public:
  PlainGrid(int32_t mapType, int32_t w, int32_t h) : MapBase(mapType, 60, 29, 30, 15) {
    mapchips_ = Array<Array<Ref<ChipBase>>>(h);
    for (int32_t y = 0; y < h; ++y) {
      mapchips_[y] = Array<Ref<ChipBase>>(w);
      for (int32_t x = 0; x < w; ++x) mapchips_[y][x] = New<CellT>(x, y);
    }
  }
  void Frame() override {}
  int32_t CheckRoute(Ptr<ChipBase>, int32_t) override { return ROUTE_CHECK_OK; }
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t,
                     int32_t) override {}
  void RegistZSort(int32_t, int32_t) override {}
};

// The points of a walk's lines, each {x, y}.
inline std::vector<std::vector<int32_t>> Points(Ptr<MapBase::Lines> lines) {
  std::vector<std::vector<int32_t>> points;
  for (int32_t i = 0; i < lines->Size(); ++i) {
    points.push_back({lines->ElementAt(i)[0], lines->ElementAt(i)[1]});
  }
  return points;
}

// One open cell: one step to each neighbour inside the grid.
class Cell : public PlainCell {
 public:
  Cell(int32_t ax, int32_t ay) : PlainCell(ax, ay) {}
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override {
    for (int32_t d = 0; d < 4; ++d) {
      const bool inside = map->GetAryBaseChip(GetAX() + AppData::DIRECT1[d][0],
                                              GetAY() + AppData::DIRECT1[d][1]) != nullptr;
      neighborRouteCost_[0][d] = neighborRouteCost_[1][d] =
          inside ? static_cast<int16_t>(MapBase::ONE_STEP_COST) : ROUTE_NONE;
    }
  }
};

// An open grid of w × h cells on a map that is neither a deck, a storey nor the port.
class Field : public PlainGrid<Cell> {
 public:
  Field(int32_t w, int32_t h) : PlainGrid<Cell>(TYPE_LAND, w, h) {}
};

}  // namespace open_grid
