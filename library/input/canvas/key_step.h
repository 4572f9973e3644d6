#pragma once

// What the parts of the canvas's key step share: the wheel's modes and the application's state
// that the step asks about.

#include <cstdint>

#include "library/app/i_application.h"
#include "library/util/config.h"

namespace selka::tessel::ui::key_step {

// The wheel presses the arrow keys, or zooms.
constexpr int32_t WHEEL_SCROLLS = 1;
constexpr int32_t WHEEL_ZOOMS = 2;

// Only the builds that use the engine's GUI dialogs or text input can be in that mode.
inline bool InGuiMode() {
  using common::cfg::Config;
  if (!Config::GUI_DIALOG && !Config::GUI_INPUTPANEL) return false;
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app && app->IsGuiMode();
}

inline bool IsPaintModeEnable() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app && app->IsPaintModeEnable();
}

}  // namespace selka::tessel::ui::key_step
