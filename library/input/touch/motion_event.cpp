#include "library/input/touch/motion_event.h"

#include <utility>

namespace selka::tessel::surface {

namespace {
constexpr int32_t POS_STRIDE = 2;
constexpr int32_t DELTA_STRIDE = 3;
}  // namespace

MotionEvent::MotionEvent(int32_t action, Array<int32_t> pointerIds, Array<float> pointerPos,
                         Array<float> pointerDelta, bool isMousePointer)
    : action(action),
      pointerIds(std::move(pointerIds)),
      pointerPos(std::move(pointerPos)),
      pointerDelta(std::move(pointerDelta)),
      isMousePointer(isMousePointer) {}

float MotionEvent::GetX(int32_t index) const { return pointerPos[index * POS_STRIDE]; }
float MotionEvent::GetY(int32_t index) const { return pointerPos[index * POS_STRIDE + 1]; }

float MotionEvent::Delta(int32_t index, int32_t part) const {
  if (pointerDelta.IsNull()) return 0;
  return pointerDelta[index * DELTA_STRIDE + part];
}

int32_t MotionEvent::GetPointerCount() const {
  return pointerIds.IsNull() ? 0 : pointerIds.Length();
}
int32_t MotionEvent::GetPointerId(int32_t index) const { return pointerIds[index]; }

}  // namespace selka::tessel::surface
