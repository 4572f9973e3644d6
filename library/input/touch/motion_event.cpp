#include "library/input/touch/motion_event.h"

#include <utility>

namespace selka::tessel::surface {

namespace {
constexpr int32_t POS_STRIDE = 2;
constexpr int32_t DELTA_STRIDE = 3;
}  // namespace

MotionEvent::MotionEvent(int32_t eventAction, Array<int32_t> ids, Array<float> positions,
                         Array<float> deltas, bool mouse)
    : action(eventAction),
      pointerIds(std::move(ids)),
      pointerPos(std::move(positions)),
      pointerDelta(std::move(deltas)),
      isMousePointer(mouse) {}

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
