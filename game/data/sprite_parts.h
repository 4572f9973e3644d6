#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
class Image;
class ResourceManager;
}  // namespace selka::tessel::ui

namespace marrowtide::data::sprite_parts {

// The records' drawings place single parts of images as the lines of their sheets describe them.

// Line `line` of frame `frame` of sheet `seb` in `set`.
Array<int32_t> Line(Ptr<selka::tessel::ui::ResourceManager> set, int32_t seb, int32_t frame = 0,
                    int32_t line = 0);
// The flip mode of a line: its horizontal flag plus twice its vertical flag.
int32_t FlipOf(const Array<int32_t>& sp);
// Draws the part (u, v, w, h) of `image` at (x, y) with flip mode `flip`, resetting the flip
// after; nothing for a null image.
void DrawPart(Ptr<selka::tessel::ui::Graphics> g, Ptr<selka::tessel::ui::Image> image, float x,
              float y, int32_t u, int32_t v, int32_t w, int32_t h, int32_t flip = 0);
// Draws the icon cell (column, row) of the image that the first line of sheet `seb` names, the
// cell as large as that line's part.
void DrawIconCell(Ptr<selka::tessel::ui::Graphics> g, Ptr<selka::tessel::ui::ResourceManager> set,
                  int32_t seb, float x, float y, int32_t column, int32_t row);

}  // namespace marrowtide::data::sprite_parts
