#pragma once

// Controller input of the desktop build.

namespace selka::tessel::input {

class SteamInputManager {
 public:
  static void Update();
};

}  // namespace selka::tessel::input
