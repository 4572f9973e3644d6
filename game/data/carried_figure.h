#pragma once

// A figure that a record draws as part of its own: the captive that a walker or an enemy carries
// in its arms. A crew member implements it.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::data {

class CarriedFigure {
 public:
  virtual ~CarriedFigure() = default;
  // Draws the figure with body sheet `seb` at `frame`, `h` above (x, y), holding item element
  // `itemElementID` (-1 for none).
  virtual void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                    int32_t frame, int32_t itemElementID = -1) = 0;
};

}  // namespace marrowtide::data
