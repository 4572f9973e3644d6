#pragma once

// What several system screens share and nobody else needs: asking for a redraw of the whole
// stack, and the keys and soft keys as the screens read them.

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"

namespace marrowtide::form {

// Every screen of the stack is drawn again this frame.
inline void RedrawAll(Ptr<SubForm> form) {
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->DrawAllForms();
}

}  // namespace marrowtide::form
