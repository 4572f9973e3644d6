#pragma once

// A touch event as the touch surface hands one to a screen, for the tests that drive a screen's
// touch handling directly.

#include <cstdint>

#include "library/core/object.h"
#include "library/input/touch/touch_component.h"

namespace test_support {

// An event of kind `type` at (x, y) that moved by (dx, dy) since the last one.
inline Ref<selka::tessel::surface::TouchEvent> TouchAt(int32_t type, int32_t x, int32_t y,
                                                       int32_t dx = 0, int32_t dy = 0) {
  Ref<selka::tessel::surface::TouchEvent> e = New<selka::tessel::surface::TouchEvent>();
  e->type = type;
  e->x = x;
  e->y = y;
  e->dx = dx;
  e->dy = dy;
  return e;
}

}  // namespace test_support
