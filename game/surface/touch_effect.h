#pragma once

// The short flashes that show where a button, a build tab, a walker or an interior cell was
// touched. A surface starts one with TouchEffectManager::AddEffect; it grows and fades over 400
// milliseconds, drawn over every surface after they have drawn, and then ends by itself.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
class Image;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class SurfaceBase;
class TouchComponent;
}  // namespace selka::tessel::surface

namespace marrowtide::surface {

class TouchEffect : public Object {
 public:
  // Kinds of effect, and what their argument holds.
  // A button's pressed picture (a ButtonPicture), growing and fading.
  static constexpr int32_t ID_BUTTON = 0;
  // The build panel's tab, growing and fading; no argument.
  static constexpr int32_t ID_BUILDTAB = 1;
  // A touched walker, set by the caller; nothing is drawn.
  static constexpr int32_t ID_HUMAN = 2;
  // The model just placed on an interior cell (a MapChip), growing and fading.
  static constexpr int32_t ID_MAPCHIP = 3;

  // How long an effect lives, and the steps in which it grows.
  static constexpr int64_t LIFE_MS = 400;
  static constexpr int64_t STEP_MS = 50;

  // The argument of a button effect: the pressed picture, and its drawn width and height
  // (logical pixels) and its source rectangle in the picture {w, h, u, v, w, h}.
  class ButtonPicture : public Object {
   public:
    ButtonPicture(Ref<selka::tessel::ui::Image> image, Array<float> cell)
        : image_(std::move(image)), cell_(std::move(cell)) {}
    Ref<selka::tessel::ui::Image> image_;
    Array<float> cell_;
  };
  // The argument of an interior-cell effect: the cell and the interior model placed on it.
  class MapChip : public Object {
   public:
    MapChip(int32_t x, int32_t y, int32_t model) : x_(x), y_(y), model_(model) {}
    int32_t x_, y_, model_;
  };

  // Draws a placed-chip effect at step `b` of its life, with the surface's scale `k` and origin
  // (sx, sy). The field, which knows its interiors, sets it at start-up.
  using MapChipDrawer = std::function<void(Ptr<selka::tessel::ui::Graphics> g, const MapChip& chip,
                                           int32_t b, float k, float sx, float sy)>;
  static inline MapChipDrawer mapChipDrawer_;

  // Starts the effect now at (x, y) of `surface`, still; `component` is the touch area that
  // started it, or none.
  void Init(Ptr<selka::tessel::surface::SurfaceBase> surface, int32_t id, float x, float y,
            Ptr<selka::tessel::surface::TouchComponent> component, Ptr<Object> arg = nullptr);
  // Moves the effect on by the time since the last step.
  void Frame();
  // Whether the effect has outlived its time.
  bool IsEnd() const;
  void Draw(Ptr<selka::tessel::ui::Graphics> g);

  Ref<selka::tessel::surface::SurfaceBase> surface_;
  float x_ = 0, y_ = 0;
  // Speed in logical pixels a second, and its change a second.
  float vx_ = 0, vy_ = 0;
  float ax_ = 0, ay_ = 0;
  int64_t time_ = 0;
  // The key of the touch area that started the effect, 0 without one.
  int64_t key_ = 0;
  int32_t id_ = ID_BUTTON;
  Ref<Object> arg_;
  int64_t lastFrameTime_ = 0;

 private:
  void DrawButton(Ptr<selka::tessel::ui::Graphics> g, int32_t b, float k, float sx, float sy);
  void DrawBuildTab(Ptr<selka::tessel::ui::Graphics> g, int32_t b, float k, float sx, float sy);
  void DrawMapChip(Ptr<selka::tessel::ui::Graphics> g, int32_t b, float k, float sx, float sy);
};

// The effects running now, in the order they were started, which is also their drawing order.
// Finished effects go back to a pool that never shrinks, so that touches allocate nothing once
// the pool holds as many effects as were ever running at once.
class TouchEffectManager : public Object {
 public:
  static Ptr<TouchEffectManager> GetInstance();

  // Starts an effect from the pool and returns it, so that the caller can set its speed.
  Ptr<TouchEffect> AddEffect(Ptr<selka::tessel::surface::SurfaceBase> surface, int32_t id, float x,
                             float y, Ptr<selka::tessel::surface::TouchComponent> component,
                             Ptr<Object> arg = nullptr);
  void Add(Ptr<TouchEffect> effect);
  void RemoveEffect(int32_t index);
  void RemoveEffect(Ptr<TouchEffect> effect);
  void Clear();
  // Removes the effects of a surface; of a kind; of a surface whose touch area has the area id
  // `componentId`; of a surface whose touch area has exactly the key `componentKey`.
  void RemoveSurface(Ptr<selka::tessel::surface::SurfaceBase> surface);
  void RemoveId(int32_t id);
  void RemoveComponentId(Ptr<selka::tessel::surface::SurfaceBase> surface, int32_t componentId);
  void RemoveComponentKey(Ptr<selka::tessel::surface::SurfaceBase> surface, int64_t componentKey);
  // Draws every running effect; one that fails is logged and the rest still drawn.
  void Draw(Ptr<selka::tessel::ui::Graphics> g);
  // Moves the effects on and ends those that have outlived their time.
  void Frame();

  int32_t Size() const { return static_cast<int32_t>(effects.size()); }
  int32_t PoolSize() const { return static_cast<int32_t>(effectsBuffer_.size()); }
  Ptr<TouchEffect> Get(int32_t index) const { return effects.at(static_cast<size_t>(index)); }

  std::vector<Ref<TouchEffect>> effects;
  std::vector<Ref<TouchEffect>> effectsBuffer_;

 private:
  template <typename Pred>
  void RemoveIf(Pred pred);

  static inline Ref<TouchEffectManager> instance_;
};

}  // namespace marrowtide::surface
