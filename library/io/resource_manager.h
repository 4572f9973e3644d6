#pragma once

// One loaded resource set: images, sprite sheets and sounds from one archive.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::io {

class ResourceManager : public Object {
 public:
  // Draws frame 0 of sprite sheet `index` at (x, y).
  void DrawSeb(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t index);
  // Closes the reader's cached archive file.
  static void CloseJarCache();
};

}  // namespace selka::tessel::io
