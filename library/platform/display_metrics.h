#pragma once

// The display's density and size.

namespace selka::tessel::native {

class DisplayMetrics {
 public:
  // Reads the display metrics again.
  static void Update();
};

}  // namespace selka::tessel::native
