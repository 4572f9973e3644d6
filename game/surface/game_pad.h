#pragma once

// The pad surface: the soft keys and the optional direction pad, beside or over the game.

#include <cstdint>

#include "library/core/object.h"
#include "library/input/touch/surface_base.h"

namespace marrowtide::surface {

class GamePad : public selka::tessel::surface::SurfaceBase {
 public:
  // Where the pad sits: below the game, a plain bar, or over the game's sides.
  static constexpr int32_t MODE_FULL = 0;
  static constexpr int32_t MODE_PLAIN = 1;
  static constexpr int32_t MODE_OVERLAP = 2;

  GamePad();

  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> evt) override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override;

  int32_t mode_ = MODE_FULL;
};

}  // namespace marrowtide::surface
