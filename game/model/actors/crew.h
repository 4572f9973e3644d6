#pragma once

#include <cstdint>

#include "game/model/battle/fighter_base.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::game {

class Human;

// A member of a crew: a person or a monster, on the player's side or an enemy's.
class Crew : public FighterBase {
 public:
  virtual int32_t GetLv();
  // True when the level reaches the enemy level-limit break, or hard mode is on.
  bool IsEnemyLvLimitBreak();
  // Draws the member's figure with body sheet `seb` at `frame`, `h` above (x, y).
  virtual void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                    int32_t frame);

  // The walker that stands for the member on a map, or null.
  Ref<Human> human_;
};

}  // namespace marrowtide::game
