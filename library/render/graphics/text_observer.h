#pragma once

// What a tool that reads the screen learns of the texts drawn: every plain text drawn straight to
// the window, with its box in the window's pixels. A scripted player finds a button by its
// caption this way. Unset, nothing is told and nothing is measured.

#include <functional>

#include "library/core/string.h"

namespace selka::tessel::ui {

using TextObserver =
    std::function<void(const String& text, float left, float top, float right, float bottom)>;

// Replaces the observer; an empty one stops the telling. Set it from the drawing thread.
void SetTextObserver(TextObserver observer);

}  // namespace selka::tessel::ui
