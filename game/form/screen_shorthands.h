#pragma once

// The two shorthands that the sub-screens' drawing and steps use on nearly every line: a pixel
// position for the drawing calls, and the game in progress.

#include <cstdint>

#include "game/state/app_data.h"
#include "library/core/object.h"

namespace marrowtide::form {

// A pixel position for the drawing calls.
inline float F(int32_t v) { return static_cast<float>(v); }

// The game object of the moment. Read it each time: a new game replaces it.
inline Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

}  // namespace marrowtide::form
