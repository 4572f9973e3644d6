#pragma once

// An egg that a record draws where it lies: a monster egg left on a quest course. The egg of the
// game in progress implements it.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

class EggFigure {
 public:
  virtual ~EggFigure() = default;
  // Draws the egg at (x, y) with frame `frame` of egg sheet `seb`.
  virtual void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t seb,
                    int32_t frame) = 0;
};

}  // namespace marrowtide::data
