#pragma once

// What the rules and the drawing of the building catalogue (`TYPE_BUILD`) share: its modes,
// steps and tool entries, and the reading of its lists. Included only by build.cpp and
// build_draw.cpp.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class ShipInChipModel;
}

namespace marrowtide::form {

class SubForm;

namespace build {

// `mode_`: placing facilities for money, the point shop of an island facility, and a crew
// member's favourite facilities.
constexpr int32_t BUILD_MODE_NORMAL = 0;
constexpr int32_t BUILD_MODE_SHOP = 1;
constexpr int32_t BUILD_MODE_AFFINITY = 2;

// `processStep_`.
constexpr int32_t BUILD_STEP_SELECT_MODE = -1;
constexpr int32_t BUILD_STEP_SELECT = 0;
constexpr int32_t BUILD_STEP_SELECT_NUM = 1;

// The first value of the tool entries of the placing mode's first category.
constexpr int32_t TOOL_REMOVE = -1;
constexpr int32_t TOOL_MOVE = -2;
constexpr int32_t TOOL_AREA_REMOVE = -3;

// `value3_` of the point shop.
constexpr int32_t SHOP_BUY = 0;
constexpr int32_t SHOP_SELL = 1;

constexpr int32_t CATEGORIES = 3;
// The grid is two cells wide and never shorter than three rows.
constexpr int32_t COLUMNS = 2;
constexpr int32_t MIN_CELLS = 6;
constexpr int32_t ROW_H = 54;
constexpr int32_t CELLS_SHOWN = 8;
// The keeper's reply stays this many updates.
constexpr int32_t REPLY_FRAMES = 20;

// The entries {count, model index} of the shown category; empty when there are none.
Array<Array<int32_t>> Entries(Ptr<SubForm> form);
// The entry of cell `cell` of the shown category, or null for a cell past the list.
Array<int32_t> EntryAt(Ptr<SubForm> form, int32_t cell);
// The model an entry names, or null when the table has no such row.
Ptr<data::ShipInChipModel> ModelOf(const Array<int32_t>& entry);
// The cells of the shown category: its entries rounded up to whole rows, at least six.
int32_t Cells(Ptr<SubForm> form);
// Whether the build assist is switched on: the setting holds 0 then, as the field reads it.
bool AssistOn();

void DrawBuild(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace build
}  // namespace marrowtide::form
