/*
 * Gives the canvas size getters bodies that end in NotBuilt, not a size.
 */
#include "library/input/canvas.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

int32_t Canvas::GetWidth() { NotBuilt("Canvas::GetWidth"); }
int32_t Canvas::GetHeight() { NotBuilt("Canvas::GetHeight"); }

}  // namespace selka::tessel::ui
