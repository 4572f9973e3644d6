#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// An island resident who speaks in talks, drawn from the character sheet by an icon cell.
class Resident : public BaseData {
 public:
  // The size of an icon cell of the character sheet.
  static constexpr int32_t ICON_STEP = 30;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  // Draws the resident's figure at the character sheet's current frame.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y);

  String name_;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
};

}  // namespace marrowtide::data
