#pragma once

// The display's density and size.

#include <cstdint>

namespace selka::tessel::native {

class DisplayMetrics {
 public:
  // Reads the display metrics again.
  static void Update();

  // The display's size in pixels.
  static inline int32_t WidthPixels = 0;
  static inline int32_t HeightPixels = 0;
  // Dots per inch of the display.
  static inline float Xdpi = 160;
};

}  // namespace selka::tessel::native
