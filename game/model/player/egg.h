#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace java::io {
class DataInputStream;
}  // namespace java::io

namespace marrowtide::game {

// A monster egg: found on quests, won in net battles, hatched on the farm.
class Egg : public Object {
 public:
  // A new egg of a rank.
  static Ref<Egg> CreateEgg(int32_t rank);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t seb, int32_t frame);
  // Reads the egg's record into an egg just made.
  void Load(Ptr<java::io::DataInputStream> var_is);
};

}  // namespace marrowtide::game
