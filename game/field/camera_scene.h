#pragma once

// The camera scene that a sub-screen plays over the field to show the player where something
// happens: the camera zooms in on the cursor, the cursor and the camera glide to the screen's
// point (`endX_`, `endY_`), and when the screen has done its part there the camera zooms back out
// to the scale it had (`orgScale_`). The screen keeps the scene's counters (`scaleFrame_`,
// `frame_`) and the glide's start (`selectX_`, `selectY_`); it zeroes `scaleFrame_` before each
// of the two zooms.

#include "library/core/object.h"

namespace marrowtide::form {

class SubForm;

// One update of the way in: true once the cursor stands at the screen's point.
bool GlideCameraIn(Ptr<SubForm> form);
// One update of the way back: true once the camera is at its former scale again.
bool ZoomCameraBack(Ptr<SubForm> form);

}  // namespace marrowtide::form
