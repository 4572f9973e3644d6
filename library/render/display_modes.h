#pragma once

#include <cstdint>

namespace selka::tessel::component {

// How a UI component is shown: updated and drawn by its screen; drawn above all screens and
// visible to every screen's searches; updated by its screen and drawn only by its owner.
enum class DisplayModes : int32_t { Form = 0, Float = 1, Manual = 2 };

}  // namespace selka::tessel::component
