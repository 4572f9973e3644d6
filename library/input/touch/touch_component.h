#pragma once

// What screens register while they draw and what they receive when a finger touches it: the
// touch area (`TouchComponent`), its options (`TouchOption`, handed out from a shared pool for one
// frame), the pooled touch event and the optional touch value. An area is known to screens by
// its key: id in the upper 32 bits, value in the lower 32.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::component {
class UIComponent;
}

namespace selka::tessel::surface {

class SurfaceBase;
class TouchEvent;

class TouchOption : public Object {
 public:
  static constexpr int32_t FLAG_THROUGH = 1;
  static constexpr int32_t FLAG_MIN_PRIORITY = 2;
  static constexpr int32_t FLAG_MAX_PRIORITY = 4;
  static constexpr int32_t FLAG_TOP_PRIORITY = 8;
  static constexpr int32_t FLAG_MARKER = 16;
  static constexpr int32_t FLAG_CANCEL_SCREEN_LIMIT = 32;
  static constexpr int32_t FLAG_CANCEL_COMPONENT = 64;
  static constexpr int32_t FLAG_TOUCH_RECT = 128;
  static constexpr int32_t FLAG_TOUCH_F_RECT = 256;
  static constexpr int32_t FLAG_SCROLL_BAR_ADD_MARGIN = 512;
  // Moves and releases count only when the touch began on an area with the same id.
  static constexpr int32_t FLAG_SAME_ID = 1024;
  static constexpr int32_t FLAG_TOUCH_LIGHT = 2048;
  static constexpr int32_t FLAG_RIGHT_CLICK = 4096;
  static constexpr int32_t FLAG_CANCEL_TOUCH = 8192;

  using OnTouchEventMethod = std::function<void(Ptr<TouchEvent> e)>;

  // An empty option outside the pool.
  TouchOption();
  // A locked copy with its own arrays.
  explicit TouchOption(Ptr<TouchOption> copy);

  // Options from the shared pool, valid until the next frame's registration begins.
  static Ptr<TouchOption> Create();
  static Ptr<TouchOption> Create(Array<int32_t> args);
  static Ptr<TouchOption> Create(Array<int32_t> args, int32_t flag);
  static Ptr<TouchOption> Create(int32_t flag);
  static Ptr<TouchOption> Drag(float gridX, float gridY);
  static Ptr<TouchOption> Drag(float gridX, float gridY, int32_t flag);
  static Ptr<TouchOption> Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                               int32_t ycells);
  static Ptr<TouchOption> Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                               int32_t ycells, int32_t flag);
  // Unlocks every pooled option that no cached image holds.
  static void ReleaseBuffer();

  Ptr<TouchOption> Arg(Array<int32_t> values);
  Ptr<TouchOption> Flag(int32_t bits);
  Ptr<TouchOption> DenyFlag(int32_t bits);
  Ptr<TouchOption> Margin(int32_t left, int32_t right, int32_t top, int32_t bottom);
  Ptr<TouchOption> Collision(int32_t bits);
  Ptr<TouchOption> ExtendValues(Array<int32_t> values);
  Ptr<TouchOption> ExtendValues(int32_t value);
  Ptr<TouchOption> Keys(Array<int32_t> values);
  Ptr<TouchOption> Keys(int32_t key);
  Ptr<TouchOption> OnTouchEvent(OnTouchEventMethod method);
  // No button when `btn` is -1.
  Ptr<TouchOption> Button(int32_t btn, int32_t bx, int32_t by, int32_t anchor, int32_t scale);

  bool Check(int32_t bit) const { return (bit & (flag & ~denyFlag)) != 0; }
  void Dispose();
  bool IsDragBoundSet(float bound) const { return bound == bound; }

  static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();

  int32_t flag = 0;
  int32_t denyFlag = 0;
  float dragGridW = 0;
  float dragGridH = 0;
  float dragTop = UNSET;
  float dragBottom = UNSET;
  float dragLeft = UNSET;
  float dragRight = UNSET;
  Array<int32_t> dragCell;
  Array<int32_t> args;
  Array<int32_t> margin;
  int32_t collisionBits = 0;
  Array<int32_t> extendValues;
  Array<int32_t> keys;
  Array<int32_t> button;
  Array<int32_t> keysBuf_ = Array<int32_t>(1);
  bool Lock = false;
  int32_t hasCount = 0;
  OnTouchEventMethod onTouchEvent;

  static inline std::vector<Ref<TouchOption>> buffer;

 private:
  void Init();
};

class TouchComponent : public Object {
 public:
  static constexpr int32_t PAINT_UNSET = 2147483647;
  static constexpr int32_t PRIORITY_HELD_BY_IMAGE = -10;

  TouchComponent() = default;
  // A locked copy; the option is copied into a new one.
  explicit TouchComponent(Ptr<TouchComponent> copy);

  static int64_t GetKey(int32_t id, int32_t value) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) |
                                static_cast<uint32_t>(value));
  }
  static int32_t GetId(int64_t key) { return static_cast<int32_t>(key >> 32); }
  static int32_t GetValue(int64_t key) { return static_cast<int32_t>(key); }
  int64_t GetKey() const { return GetKey(id, value); }

  bool Check(int32_t bit) const { return option && option->Check(bit); }
  int32_t GetPriority() const;
  void SetPaint(int32_t px, int32_t py) {
    paintX = px;
    paintY = py;
  }
  void SetPaint(int32_t px, int32_t py, int32_t frame) {
    SetPaint(px, py);
    paintFrame = frame;
  }
  void Init();

  // The surface that registered the area; it owns its areas, so this link does not hold it.
  Weak<SurfaceBase> surface_;
  int32_t id = -1;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t value = 0;
  Ref<TouchOption> option;
  int32_t paintX = PAINT_UNSET;
  int32_t paintY = PAINT_UNSET;
  int32_t paintFrame = 0;
  bool isLock = false;
  int32_t hasCount = 0;
  Ref<component::UIComponent> component;
};

class TouchEvent : public Object {
 public:
  static constexpr int32_t TYPE_DOWN = 0;
  static constexpr int32_t TYPE_UP = 1;
  static constexpr int32_t TYPE_ENTER = 2;
  static constexpr int32_t TYPE_LEAVE = 3;
  static constexpr int32_t TYPE_MOVE = 4;
  static constexpr int32_t TYPE_CLICK = 5;
  static constexpr int32_t TYPE_LOST = 6;
  static constexpr int32_t TYPE_DRAG = 7;
  static constexpr int32_t TYPE_GRID_DRAG = 8;
  static constexpr int32_t TYPE_CELL_DRAG = 9;
  static constexpr int32_t TYPE_CANCEL = 10;
  static constexpr int32_t TYPE_PINCH_START = 11;
  static constexpr int32_t TYPE_PINCH = 12;
  static constexpr int32_t TYPE_ON = 13;

  TouchEvent() = default;
  TouchEvent(int32_t eventType, Ptr<TouchComponent> area) : type(eventType), component(area) {}

  void Init();
  bool IsPositive() const { return IsPositive(type); }
  // The pointer is on the area: down, enter, move and the three drags.
  static bool IsPositive(int32_t type);
  int32_t GetHashCode() const override;
  String ToString() const override;

  int32_t type = TYPE_DOWN;
  int32_t x = 0;
  int32_t y = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  float speedX = 0;
  float speedY = 0;
  int32_t pinch = 0;
  // Both fingers (screen pixels) when the pinch began and now; pinch events only.
  Array<Array<int32_t>> pinchPointBegin_;
  Array<Array<int32_t>> pinchPointNow_;
  Ref<TouchComponent> component;
};

// The answer of a touch-value query that may have none.
struct TouchValue {
  TouchValue(int32_t v) : Value(v), Active(true) {}      // NOLINT: converts as the values do
  TouchValue(bool active) : Value(0), Active(active) {}  // NOLINT
  operator int32_t() const { return Value; }             // NOLINT
  explicit operator bool() const { return Active; }
  String ToString() const;
  static const TouchValue Empty;

  int32_t Value;
  bool Active;
};
inline const TouchValue TouchValue::Empty{false};

}  // namespace selka::tessel::surface
