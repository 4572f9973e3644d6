#pragma once

// The treasure list's own state, which its steps (treasure_list.cpp) and its drawing
// (treasure_list_draw.cpp) share.

#include <cstdint>

#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class Treasure;
}
namespace marrowtide::form {

class SubForm;

// The steps: choosing a treasure, paying towards its next level, the crew's parameter bonus.
constexpr int32_t TREASURE_LIST_SELECT = 0;
constexpr int32_t TREASURE_LIST_LV_UP = 1;
constexpr int32_t TREASURE_LIST_PARAM = 2;

// The grid: two rows of boxes, 58 pixels a column, filled column by column; at least 8 cells,
// of which 10 are drawn at a time.
constexpr int32_t TREASURE_COLUMN_W = 58;
constexpr int32_t TREASURE_ROWS = 2;
constexpr int32_t TREASURE_MIN_CELLS = 8;
constexpr int32_t TREASURE_DRAWN_CELLS = 10;

class TreasureShelf : public Object {
 public:
  TreasureShelf();
  ~TreasureShelf() override;
  const char* TypeName() const override { return "TreasureShelf"; }

  // The found treasures: those below their last level, then those at it.
  Ref<java::util::Vector<data::Treasure>> treasures_;
};

Ptr<TreasureShelf> Shelf(Ptr<SubForm> form);
// The cells of the grid: 8, or the treasures rounded up to an even number.
int32_t TreasureCells(Ptr<SubForm> form);
// The treasure of cell `cell`, or null for an empty cell.
Ptr<data::Treasure> TreasureAt(Ptr<SubForm> form, int32_t cell);
// What the player holds of what `treasure`'s next level costs, and that up to what is still to
// pay.
int64_t TreasureHoldings(Ptr<data::Treasure> treasure);
int64_t TreasureHeld(Ptr<data::Treasure> treasure);

void DrawTreasureList(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace marrowtide::form
