// The drag and flick of a dragged view, shared by the sub-screens and the shop.

#include "game/form/camera_drag.h"

#include <cmath>

#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

namespace marrowtide::form::camera_drag {

using selka::tessel::m3d4::util3d::Vector3D;
using selka::tessel::surface::TouchEvent;

namespace {

// A drag that has moved more than this from where it began no longer clicks rows.
constexpr int32_t CLICK_SLOP = 3;

// The flick loses a fifth of its speed each update and stops below half a pixel.
constexpr float CAMERA_FRICTION = 1.25f;
constexpr float CAMERA_STOP = 0.5f;

}  // namespace

bool PastClickSlop(const Array<int32_t>& start, Ptr<TouchEvent> e) {
  const int64_t dx = e->x - start[0];
  const int64_t dy = e->y - start[1];
  const auto distance = static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  return distance > CLICK_SLOP;
}

void KeepStep(Ptr<DragSteps> steps, int32_t kept, Ptr<TouchEvent> e) {
  if (steps->Size() < kept) {
    steps->InsertElementAt(Array<int32_t>::Of({e->dx, e->dy}), 0);
    return;
  }
  const int32_t last = steps->Size() - 1;
  Array<int32_t> reused = steps->ElementAt(last);
  steps->RemoveElementAt(last);
  reused[0] = e->dx;
  reused[1] = e->dy;
  steps->InsertElementAt(reused, 0);
}

void StartFlick(Ptr<Vector3D> speed, Ptr<Vector3D> rest, Ptr<DragSteps> steps, Ptr<TouchEvent> e) {
  if (steps->Size() < 1) return;
  Array<int32_t> newest = steps->ElementAt(0);
  speed->x_ = static_cast<float>(e->dx - newest[0]);
  speed->y_ = 0;
  speed->z_ = static_cast<float>(e->dy - newest[1]);
  rest->x_ = 0;
  rest->y_ = 0;
  rest->z_ = 0;
}

std::optional<std::array<int32_t, 2>> Coast(Ptr<Vector3D> speed, Ptr<Vector3D> rest) {
  if (speed->x_ == 0 && speed->z_ == 0) return std::nullopt;
  rest->x_ += speed->x_;
  rest->y_ += speed->y_;
  rest->z_ += speed->z_;
  speed->x_ /= CAMERA_FRICTION;
  speed->y_ /= CAMERA_FRICTION;
  speed->z_ /= CAMERA_FRICTION;
  if (std::abs(speed->x_) < CAMERA_STOP) speed->x_ = 0;
  if (std::abs(speed->z_) < CAMERA_STOP) speed->z_ = 0;
  const int32_t ix = FloatToInt(rest->x_);
  const int32_t iz = FloatToInt(rest->z_);
  rest->x_ -= static_cast<float>(ix);
  rest->z_ -= static_cast<float>(iz);
  return std::array<int32_t, 2>{ix, iz};
}

}  // namespace marrowtide::form::camera_drag
