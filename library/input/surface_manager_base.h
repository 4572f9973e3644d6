#pragma once

// The touch surfaces of the screen and the touch areas registered while drawing.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
class KeyEvent;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::surface {

class TouchEvent;

class TouchOption : public Object {
 public:
  // The area takes part with every other area of its id.
  static constexpr int32_t FLAG_SAME_ID = 1024;
  using EventHandler = std::function<void(Ptr<TouchEvent> e)>;
  // An option from the shared pool, valid until the next frame's registration begins.
  static Ptr<TouchOption> Create(int32_t flags);
  // Called with every event of the area.
  void SetEventHandler(EventHandler handler);

  Array<int32_t> keys;
  Array<int32_t> extendValues;
  int32_t hasCount = 0;
};

class TouchComponent : public Object {
 public:
  TouchComponent() = default;
  // A copy of another area.
  explicit TouchComponent(Ptr<TouchComponent> copy)
      : id(copy->id),
        value(copy->value),
        x(copy->x),
        y(copy->y),
        width(copy->width),
        height(copy->height),
        hasCount(copy->hasCount),
        option(copy->option) {}
  int32_t id = 0;
  int32_t value = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t hasCount = 0;
  Ref<TouchOption> option;
};

class TouchEvent : public Object {
 public:
  static constexpr int32_t TYPE_DOWN = 0;
  static constexpr int32_t TYPE_UP = 1;
  static constexpr int32_t TYPE_ENTER = 2;
  static constexpr int32_t TYPE_LEAVE = 3;
  static constexpr int32_t TYPE_MOVE = 4;
  static constexpr int32_t TYPE_CLICK = 5;

  int32_t type = TYPE_DOWN;
  Ref<TouchComponent> component;
};

class SurfaceBase : public Object {
 public:
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  // Percent; the touch areas that images carry are scaled by it.
  float scaleRatio_ = 100;

  using TouchEventHook = std::function<bool(Ptr<TouchEvent> e)>;

  virtual bool IsGameSurface();
  // Whether the area (id, value) is being touched.
  bool CheckTouch(int32_t id, int32_t value);
  // How the wheel acts on this surface: 1 scrolls, 2 zooms, else as the screen decides.
  int32_t GetMouseWheelMode();
  // 1 vertical, another non-zero value horizontal, 0 as the screen's key queries decide.
  int32_t GetMouseWheelOrientation();
  void ClearTouchComponent();
  int32_t GetGameWidth();
  int32_t GetGameHeight();
  bool GetRegistTouch();
  void SetTouchRegistEnable(bool enable);
  virtual bool CanForceRegistTouch(Ptr<form::FormBase> form);
  void AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t value, Ptr<TouchOption> option);
  // Registers a prepared area; inside an open stretch area it is mapped as the drawing is.
  void AddTouchComponent(Ptr<TouchComponent> component);
  // Whether an equal area (same id and value) is registered.
  bool ExistTouchComponent(Ptr<TouchComponent> component);
  void RegistTouchEventHook(Ptr<form::FormBase> form, TouchEventHook method);
  void UnregistTouchEventHook(Ptr<form::FormBase> form);
};

class SurfaceManagerBase : public Object {
 public:
  std::vector<Ref<SurfaceBase>> surfaceList;
  // The surface being drawn now; none outside surface drawing.
  static inline Shared<Ref<SurfaceBase>> currentSurface_;
  // Each surface's drawing is wrapped in a batched block.
  static inline std::atomic<bool> autoGLRender_{false};
  // No effect on this platform.
  void CheckScreenRotation();

  void DoAdjustSurfaceLayout();
  void DoEvents();
  // A raw key event by engine key code, and the key bits it pressed or released.
  void OnKeyDown(int32_t keyCode, Ptr<ui::KeyEvent> evt);
  void OnKeyDown(int32_t keyBits);
  void OnKeyUp(int32_t keyBits);
  void ClearTouchComponent();
  void BeginTouchRegist(Ptr<ui::Graphics> g);
  void EndTouchRegist(Ptr<ui::Graphics> g);
  void Draw(Ptr<ui::Graphics> g);
  virtual void DrawComponents(Ptr<ui::Graphics> g);
};

}  // namespace selka::tessel::surface
