#pragma once

// What the sub-screen framework draws of the port screens: a row of a facility list.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

class SubForm;

// A row of a facility list at (x, y) for the block of `blockID`, or for `data` when the id is −1.
void DrawWharfListSelectBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                            int32_t y, int32_t blockID, int32_t mode, Ptr<Object> data);

}  // namespace marrowtide::form
