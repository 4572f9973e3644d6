// The built-in GUI dialog, text input and server post of the application object.

#include "library/app/i_application.h"

namespace selka::tessel::ui {

void IApplication::InitGUI(float) { NotBuilt("IApplication::InitGUI"); }
void IApplication::DrawGUI() { NotBuilt("IApplication::DrawGUI"); }

}  // namespace selka::tessel::ui
