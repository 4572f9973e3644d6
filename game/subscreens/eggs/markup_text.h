#pragma once

// A line of text with colour mark-up ("<co=255,0,0>…</co>"), as the egg screens' hints write it.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

// Draws `text` in `color`, its mark-up applied, centred on `cx` with its top at `y`.
void DrawMarkupCentred(Ptr<selka::tessel::ui::Graphics> g, const String& text, int32_t cx,
                       int32_t y, int32_t color);

}  // namespace marrowtide::form
