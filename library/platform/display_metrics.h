#pragma once

// The display's density and pixel size, read by the canvas, the drawing engine and the banner.
// Only `Update` writes them: the application object calls it at its creation, about once a second
// while no text-entry panel is open, and after each change of the rendering resolution. Until the
// first update they hold the desktop's figures.

#include <cstdint>

namespace selka::tessel::util {

class DisplayMetrics {
 public:
  // Logical density (1.0 = 160 dpi).
  static inline float Density = 1.6f;
  static inline int32_t DensityDPI = 240;
  // At the rendering resolution.
  static inline int32_t HeightPixels = 0;
  static inline int32_t WidthPixels = 0;
  static inline float ScaledDensity = 1.6f;
  static inline float XDPI = 1.6f;
  static inline float YDPI = 1.6f;

  // On the UI thread only.
  static void Update();
};

}  // namespace selka::tessel::util
