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
};

}  // namespace selka::tessel::media
