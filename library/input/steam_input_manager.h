#pragma once

// Controller input of the desktop build.

namespace selka::tessel::input {

class SteamInputManager {
 public:
  static void Update();
  // Whether a controller is connected.
  static bool HasController();
};

}  // namespace selka::tessel::input
