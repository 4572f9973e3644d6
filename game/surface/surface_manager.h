#pragma once

namespace marrowtide::surface {

// The game's touch surfaces: the game view, the pad and the banner.
class SurfaceManager {
 public:
  // Creates the surfaces with their settings.
  static void Setup();
};

}  // namespace marrowtide::surface
