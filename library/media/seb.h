#pragma once

// Sprite sheets of the library's own set.

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::media {

class Seb : public Object {
 public:
  // Fills the whole display with the desktop background sprite, repeated both ways.
  static void DrawDesktopBackground(Ptr<ui::Graphics> g);
  // Advances the animations drawn in the last frame, and starts a frame's record afresh.
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();
};

}  // namespace selka::tessel::media
