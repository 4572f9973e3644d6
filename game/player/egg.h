#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::game {

// A monster egg: found on quests, won in net battles, hatched on the farm.
class Egg : public Object {
 public:
  // A new egg of a rank.
  static Ref<Egg> CreateEgg(int32_t rank);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t seb, int32_t frame);
};

}  // namespace marrowtide::game
