#pragma once

// The touch surfaces of the screen and the touch areas registered while drawing.

#include "library/input/touch/motion_event.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
