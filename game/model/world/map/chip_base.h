#pragma once

// One cell of a chip map: a deck cell, a cell of an interior storey, a tile of the world map or a
// cell of the home port. Every kind knows its place in the grid, the cost of stepping to each of
// its four neighbours (which the route search reads), how far its top stands above its anchor, the
// box it covers on screen, whether it is shown, and how to draw itself.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/core/types/rect.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::game::map {

class MapBase;

// A cell of a grid (column, row), or a point in map pixels: what the geometry answers.
struct GridPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const GridPoint&) const = default;
};

class ChipBase : public Object {
 public:
  using Rect = selka::tessel::type::Rect;

  // Chip kinds.
  static constexpr int32_t TYPE_SHIP_IN_CHIP = 0;
  static constexpr int32_t TYPE_DECK_CHIP = 1;
  static constexpr int32_t TYPE_LAND_CHIP = 2;
  static constexpr int32_t TYPE_WHARF_CHIP = 3;

  // The two layers of neighbour costs: whether a step is possible at all, and what it costs.
  static constexpr int32_t NROUTE_DFS = 0;
  static constexpr int32_t NROUTE_DIJKSTRA = 1;
  static constexpr int32_t NROUTE_END = 2;
  static constexpr int32_t DIRECTIONS = 4;
  // Neighbour costs: outside the grid or not enterable, and closed although enterable.
  static constexpr int16_t ROUTE_NONE = -2;
  static constexpr int16_t ROUTE_CLOSED = -1;

  // A chip at (ax, ay); a grid has at most 256 columns and rows.
  ChipBase(int32_t ax, int32_t ay)
      : address_(static_cast<uint16_t>(((ay & 0xFF) << 8) | (ax & 0xFF))) {}

  // The column and the row, read back as unsigned bytes.
  int32_t GetAX() const { return address_ & 0xFF; }
  int32_t GetAY() const { return (address_ >> 8) & 0xFF; }

  // x and y of the chip's draw anchor: the top-left corner of the rectangle around its diamond.
  virtual int32_t GetDrawX() = 0;
  virtual int32_t GetDrawY() = 0;
  // How far the chip's top is drawn above its anchor, in pixels.
  virtual int32_t GetHeight() = 0;
  // GetDrawY() less GetHeight().
  virtual int32_t GetDrawHeightY() { return GetDrawY() - GetHeight(); }
  // The cell has no model (an empty cell).
  virtual bool IsNullModel() = 0;
  // The chip's box on screen relative to the map origin.
  virtual Rect GetBBox() = 0;
  // Fills both layers of neighbour costs toward the four directions: ROUTE_NONE where the
  // neighbour lies outside the grid, holds no chip or cannot be entered, ROUTE_CLOSED where this
  // edge is shut, else the step's cost. The route search relies on it to close every edge that
  // leads outside the grid.
  virtual void UpdateNeighborRouteCost(Ptr<MapBase> map) = 0;
  // Whether the chip counts for the draw area and the boxes.
  virtual bool IsShow() = 0;
  // Draws the chip at its anchor plus the offset.
  virtual void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) = 0;

  // Column in the low byte, row in the high byte.
  uint16_t address_ = 0;
  // [layer][direction], directions in the order up, right, down, left; negative closes the edge.
  int16_t neighborRouteCost_[NROUTE_END][DIRECTIONS] = {
      {ROUTE_CLOSED, ROUTE_CLOSED, ROUTE_CLOSED, ROUTE_CLOSED},
      {ROUTE_CLOSED, ROUTE_CLOSED, ROUTE_CLOSED, ROUTE_CLOSED}};
};

}  // namespace marrowtide::game::map
