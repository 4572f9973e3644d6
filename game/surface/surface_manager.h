#pragma once

// The game's surface manager: it makes the game surface, the pad and the bottom banner once at
// start-up and lays them out for every drawn frame.

#include "library/core/object.h"
#include "library/input/touch/surface_manager_base.h"

namespace marrowtide::surface {

class GameView;
class GamePad;

class SurfaceManager : public selka::tessel::surface::SurfaceManagerBase {
 public:
  // Makes the three surfaces with their settings.
  static void Setup();

  static Ref<GameView> view_;
  static Ref<GamePad> gpad_;
};

}  // namespace marrowtide::surface
