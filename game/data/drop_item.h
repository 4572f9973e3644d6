#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A drop table that turns a defeated enemy into money, resources or an item. The battle code
// tries its lines in order, each by its chance.
class DropItem : public BaseData {
 public:
  static constexpr int32_t SCR_MONEY = 0;
  static constexpr int32_t SCR_RESOURCES = 1;
  static constexpr int32_t SCR_ITEM = 2;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // The reward [kind, id, amount] of line `line`, amounts drawn between the line's bounds.
  Array<int32_t> Get(int32_t line) const;
  // Draws the symbol of line `line` centred on (x, y).
  void DrawCenter(Ptr<selka::tessel::ui::Graphics> g, int32_t line, float x, float y);

  Array<Array<int32_t>> script_;
};

}  // namespace marrowtide::data
