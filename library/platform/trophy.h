#pragma once

// The game's trophies.

namespace selka::tessel::native {

class Trophy {
 public:
  // The per-frame trophy update.
  static void Update();
};

}  // namespace selka::tessel::native
