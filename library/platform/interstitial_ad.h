#pragma once

// Interstitial advertisements.

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::native {

class InterstitialAd {
 public:
  // The countdown overlay while one is pending.
  static void DrawLoading(Ptr<ui::Graphics> g);
};

}  // namespace selka::tessel::native
