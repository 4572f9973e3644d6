#pragma once

// What a screen's news banner is to the screen framework: it moves one frame and draws at an
// anchor point of the screen. The banner belongs to the service-facing code above the screens;
// a screen gets it from MyFormBase::NewsBannerManage::makeBanner_, which the start-up hands over.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

class NewsBannerView {
 public:
  virtual ~NewsBannerView() = default;

  // One frame of keys, timer and motion.
  virtual void Update() = 0;
  // Draws at the anchor point (`x`, `y`) of the screen, on its background when `drawBg`.
  virtual void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t anchor,
                    bool drawBg) = 0;
};

}  // namespace marrowtide::form
