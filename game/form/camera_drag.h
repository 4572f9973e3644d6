#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "library/core/array.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

// How a list or a map that the finger drags follows it and coasts on after it lifts, alike on
// the sub-screens and in the shop: the drag's last moves are kept newest first, a press that
// wanders further than a tap allows no longer picks a row, and the flick that the release starts
// slows at every update until it stops.
namespace marrowtide::form::camera_drag {

using DragSteps = java::util::Vector<Array<int32_t>>;

// Whether the finger, which went down at `start` {x, y}, has moved further from it than a tap
// may.
bool PastClickSlop(const Array<int32_t>& start, Ptr<selka::tessel::surface::TouchEvent> e);

// Puts the drag's move {dx, dy} of `e` at the head of `steps`, which keeps at most `kept`; the
// oldest record is reused for it.
void KeepStep(Ptr<DragSteps> steps, int32_t kept, Ptr<selka::tessel::surface::TouchEvent> e);

// Starts the flick at the release `e` of a drag whose last move heads `steps` (none: no flick).
// The release carries no movement of its own, so the flick goes on the way the finger moved
// last; `rest`, the fraction of a pixel not yet moved, starts at nothing.
void StartFlick(Ptr<selka::tessel::m3d4::util3d::Vector3D> speed,
                Ptr<selka::tessel::m3d4::util3d::Vector3D> rest, Ptr<DragSteps> steps,
                Ptr<selka::tessel::surface::TouchEvent> e);

// Carries the flick on by one update and slows it: the whole pixels {x, y} by which the view
// moves, the fraction kept in `rest` for the next; nothing when there is no flick.
std::optional<std::array<int32_t, 2>> Coast(Ptr<selka::tessel::m3d4::util3d::Vector3D> speed,
                                            Ptr<selka::tessel::m3d4::util3d::Vector3D> rest);

// ---- a view that follows the finger ----
//
// A view type V that the finger drags keeps its drag in the fields that the sub-screens and the
// shop name alike: `touchCameraPoint_` (the last moves), `touchCameraSpeed_` and
// `touchCameraDecimal_` (the flick), `touchDragCamera_`, `touchDrugStart_` and
// `touchCommandCnacel_`, and moves its view from `camX_`, `camY_` by `SetCamera(x, y, value)`.

// A press starts a drag: no moves kept, no flick, the press's point as the drag's start, and a tap
// still possible.
template <class V>
void BeginDrag(V& v, Ptr<selka::tessel::surface::TouchEvent> e) {
  v.touchCameraPoint_->RemoveAllElements();
  v.touchCameraSpeed_->x_ = 0;
  v.touchCameraSpeed_->y_ = 0;
  v.touchCameraSpeed_->z_ = 0;
  v.touchDragCamera_ = true;
  v.touchDrugStart_ = Array<int32_t>::Of({e->x, e->y});
  v.touchCommandCnacel_ = false;
}

template <class V>
void EndDrag(V& v) {
  v.touchDragCamera_ = false;
  v.touchDrugStart_ = nullptr;
  v.touchCommandCnacel_ = false;
}

// A move of the drag: a tap is off once the finger has wandered too far, and the move is kept
// newest first, at most `kept` of them.
template <class V>
void RecordDragStep(V& v, Ptr<selka::tessel::surface::TouchEvent> e, int32_t kept) {
  if (v.touchDrugStart_ != nullptr && !v.touchCommandCnacel_) {
    v.touchCommandCnacel_ = PastClickSlop(v.touchDrugStart_, e);
  }
  KeepStep(v.touchCameraPoint_, kept, e);
}

// A touch of event kind `type` on the view's drag area, whose value is the scroll limit: the view
// moves against the finger while it drags and coasts on the way it went once it lifts.
template <class V>
void FollowFinger(V& v, int32_t type, int32_t value, Ptr<selka::tessel::surface::TouchEvent> e,
                  int32_t kept) {
  using selka::tessel::surface::TouchEvent;
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      BeginDrag(v, e);
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      if (v.touchDragCamera_) {
        v.SetCamera(v.camX_ - static_cast<float>(e->dx), v.camY_ - static_cast<float>(e->dy),
                    value);
      }
      RecordDragStep(v, e, kept);
      break;
    case TouchEvent::TYPE_UP:
      if (v.touchDragCamera_) {
        StartFlick(v.touchCameraSpeed_, v.touchCameraDecimal_, v.touchCameraPoint_, e);
      }
      EndDrag(v);
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::form::camera_drag
