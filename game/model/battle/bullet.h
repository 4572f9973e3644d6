#pragma once

#include <cstdint>

#include "game/state/app_data_link.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main

namespace marrowtide::game {

// A cannon ball crossing the sea between two ships in a cannon duel. It flies a few pixels a
// frame along the deck grid's diagonal, sinks slowly, and bursts on the first deck chip in its
// way, knocking a slope off the chip and shaking the ship it hits. The play-through keeps the
// balls in flight and saves them.
class Bullet : public Object {
 public:
  // Height gained each frame, toward the sea.
  static constexpr float G = 0.25f;
  // Steps of flight in one frame.
  static constexpr int32_t STEPS_PER_FRAME = 4;

  // An empty ball, filled by Load.
  Bullet();
  // A ball of bullet model `modelID`; `dir` 1 or 3 flies, any other stays where it is.
  Bullet(int32_t modelID, float x, float y, float h, int8_t dir);
  // A cannon ball of model 0 leaving the muzzle at (x, y).
  static Ref<Bullet> CreateCannon(float x, float y, int8_t dir);

  // One frame of flight; true when the ball has burst or sunk and must be removed.
  bool Updata();
  // Draws the ball's sprite at (x, y).
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);

  static inline main::AppDataLink apdat_;
  // The row of the bullet table.
  int32_t modelID_ = 0;
  float x_ = 0, y_ = 0;
  // Negative above the surface.
  float h_ = 0;
  float vx_ = 0, vy_ = 0;
  int8_t dir_ = 0;
  float pow_ = 0;
  int32_t frame_ = 0;
};

}  // namespace marrowtide::game
