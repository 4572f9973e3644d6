#pragma once

// What the helper library and the game object see of the game's touch surface, which ranks above
// them: the logical size that every screen lays out against, whether an area is touched, and the
// touch areas that their drawing registers. The game's view implements it; the start-up hands
// over the finder of the one view.

#include <cstdint>
#include <functional>

#include "library/core/exception.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace selka::tessel::surface {
class TouchComponent;
class TouchOption;
}  // namespace selka::tessel::surface

namespace marrowtide::ext::util {

class GameSurface {
 public:
  // The touch-area ids of the scroll bars that the game object draws: a sub-window's list and a
  // list across.
  static constexpr int32_t ID_SCROLL_SUB = 36;
  static constexpr int32_t ID_HSCROLLBAR = 37;

  virtual ~GameSurface() = default;

  // The game's view, made on first use.
  static Ptr<GameSurface> Get() {
    if (!find_) MissingHook("GameSurface::find_");
    return find_();
  }
  static inline std::function<Ptr<GameSurface>()> find_;

  virtual int32_t GetGameWidth() = 0;
  virtual int32_t GetGameHeight() = 0;
  // Whether the area `id` of `value` is touched now, or touched for the first time.
  virtual bool IsTouched(int32_t id, int32_t value) = 0;
  virtual bool IsFirstTouched(int32_t id) = 0;
  // A touch area of `id` and `value` at (x, y), w × h in the origin of `g`.
  virtual Ptr<selka::tessel::surface::TouchComponent> AddTouchArea(
      Ptr<selka::tessel::ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
      int32_t value, Ptr<selka::tessel::surface::TouchOption> opt) = 0;
};

}  // namespace marrowtide::ext::util
