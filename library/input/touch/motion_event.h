#pragma once

// One pointer report from the canvas: an action and, per pointer, its id, its position in screen
// pixels (top-left origin) and optionally its movement since the last report. The surfaces copy
// it into their own records, so a report may be reused or dropped once it has been handed on.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::surface {

class MotionEvent : public Object {
 public:
  static constexpr int32_t ACTION_DOWN = 0;
  static constexpr int32_t ACTION_UP = 1;
  static constexpr int32_t ACTION_MOVE = 2;
  static constexpr int32_t ACTION_CANCEL = 3;
  static constexpr int32_t ACTION_OUTSIDE = 4;
  static constexpr int32_t ACTION_POINTER_DOWN = 5;
  static constexpr int32_t ACTION_POINTER_UP = 6;
  // The n-th pointer's constant carries n - 1 from bit 8 up.
  static constexpr int32_t POINTER_SHIFT = 8;
  static constexpr int32_t ACTION_POINTER_1_DOWN = ACTION_POINTER_DOWN;
  static constexpr int32_t ACTION_POINTER_2_DOWN = ACTION_POINTER_DOWN | (1 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_3_DOWN = ACTION_POINTER_DOWN | (2 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_4_DOWN = ACTION_POINTER_DOWN | (3 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_5_DOWN = ACTION_POINTER_DOWN | (4 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_1_UP = ACTION_POINTER_UP;
  static constexpr int32_t ACTION_POINTER_2_UP = ACTION_POINTER_UP | (1 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_3_UP = ACTION_POINTER_UP | (2 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_4_UP = ACTION_POINTER_UP | (3 << POINTER_SHIFT);
  static constexpr int32_t ACTION_POINTER_5_UP = ACTION_POINTER_UP | (4 << POINTER_SHIFT);

  // `pointerDelta` may be empty: the report then carries no movement.
  MotionEvent(int32_t action, Array<int32_t> pointerIds, Array<float> pointerPos,
              Array<float> pointerDelta, bool isMousePointer);

  int32_t GetAction() const { return action; }
  float GetX() const { return GetX(0); }
  float GetY() const { return GetY(0); }
  float GetX(int32_t index) const;
  float GetY(int32_t index) const;
  float GetDeltaX() const { return GetDeltaX(0); }
  float GetDeltaY() const { return GetDeltaY(0); }
  float GetDeltaTime() const { return GetDeltaTime(0); }
  float GetDeltaX(int32_t index) const { return Delta(index, 0); }
  float GetDeltaY(int32_t index) const { return Delta(index, 1); }
  float GetDeltaTime(int32_t index) const { return Delta(index, 2); }
  bool IsMousePointer() const { return isMousePointer; }
  int32_t GetPointerCount() const;
  int32_t GetPointerId(int32_t index) const;

  int32_t action;
  Array<int32_t> pointerIds;
  Array<float> pointerPos;
  Array<float> pointerDelta;
  bool isMousePointer;
  // Set by the maker: the right mouse button over an area that accepts right clicks.
  bool isRightClick = false;

 private:
  float Delta(int32_t index, int32_t part) const;
};

}  // namespace selka::tessel::surface
