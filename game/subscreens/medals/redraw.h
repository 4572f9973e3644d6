#pragma once

// The medal screens open over the field and keep it animating: each update asks the stack to
// draw every screen again.

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"

namespace marrowtide::form {

inline void RedrawStack(Ptr<SubForm> form) {
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->DrawAllForms();
}

}  // namespace marrowtide::form
