#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::surface {
class TouchEvent;
}  // namespace selka::tessel::surface
namespace selka::tessel::m3d4::util3d {
class Vector3D;
}  // namespace selka::tessel::m3d4::util3d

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

}  // namespace marrowtide::form::camera_drag
