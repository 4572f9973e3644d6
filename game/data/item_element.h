#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Image;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

// An item element: a crate or find that crew members carry on deck and break open with work. Each
// level of it has its own prize table.
class ItemElement : public BaseData {
 public:
  static constexpr int32_t TYPE_POINT = 0;
  static constexpr int32_t TYPE_ITEM = 1;
  static constexpr int32_t TYPE_EQUIP = 2;
  static constexpr int32_t TYPE_MONEY = 3;
  static constexpr int32_t TYPE_SUGOROKU = 4;

  static constexpr int32_t LEVELS = 14;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  Ptr<selka::tessel::ui::Image> GetImg() const;
  int32_t GetLength() const { return items_.Length(); }
  // `num` prizes drawn from the table of level `lv` (clamped into the levels); a row once drawn is
  // less likely to come again in the same call.
  Array<Array<int32_t>> GetChoice(int32_t lv, int32_t num) const;
  // Draws the element, with its level label unless `level` is −1.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t level = -1);

  String name_;
  int32_t imgID_ = 0;
  int32_t breakPoint_ = 0;
  Array<Array<Array<int32_t>>> items_;
};

}  // namespace marrowtide::data
