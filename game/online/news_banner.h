#pragma once

// The news banner: the service's news scrolling in a strip at the top or the bottom of a screen.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::news {

class NewsBanner : public Object {
 public:
  // The keys that scroll the banner and open its link.
  struct KeyConfig {
    int32_t scrollNext = 0;
    int32_t scrollPrev = 0;
    int32_t openBrowser = 0;
  };

  NewsBanner(KeyConfig keyConfig, float drawingScale, int32_t flag);
  void Update();
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t anchor, bool drawBg);
};

}  // namespace marrowtide::news
