#pragma once

// What the game object and the screen framework see of the main screen, which ranks above them:
// the field's rectangle, the redraw of its offscreen, whether it stands in the build state and
// whether its camera stands still. The main screen implements it; Of finds it behind the game
// object's handle to that screen.

#include <cstdint>

#include "game/state/screen_view.h"
#include "library/core/object.h"

namespace marrowtide::main {

class FieldScreen {
 public:
  // The field's rectangle on the logical screen; the width and height follow the layout. While the
  // field renders into its offscreen they hold its size in map units.
  static inline int32_t VIEW_X = 0;
  static inline int32_t VIEW_Y = 25;
  static inline int32_t VIEW_W = 0;
  static inline int32_t VIEW_H = 0;

  virtual ~FieldScreen() = default;

  // The main screen that `screen` holds, or null when it holds none; `screen` is any handle, so
  // the caller needs no more of the main screen than its name.
  template <typename Handle>
  static Ptr<FieldScreen> Of(const Handle& screen) {
    return ScreenViewOf<FieldScreen>(screen);
  }

  // Asks for a full redraw of the field and the top bar at the next draw and puts the cursor back
  // on the map; nothing before a game is in progress.
  virtual void ResetOffscreen(bool limit = true) = 0;
  virtual bool IsBuildState() const = 0;
  // The camera stands still: the map is being chosen or the log is being read.
  virtual bool IsCameraNoneState() = 0;
  // Restarts the frame-rate averaging of the logic-tick catch-up; the tick list stays.
  virtual void InitFpsBoost() = 0;
  // Set while a sub-screen that closes asks for the field to be drawn again.
  virtual void SetResetOffscreenSubFormFinish(bool finish) = 0;
};

}  // namespace marrowtide::main
