// What the canvas and the key polling call of the touch surfaces, the touch intake, the
// controller glyphs, UI components, mesh managers, offscreens, the GUI dialogs, languages and the
// platform before those are built.

#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/render/ui_component.h"

namespace selka::tessel::ui {}  // namespace selka::tessel::ui
