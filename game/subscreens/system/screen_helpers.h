#pragma once

// What several system screens share and nobody else needs: asking for a redraw of the whole
// stack, and the worker of the data transfer.

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"

namespace marrowtide::form {

// Every screen of the stack is drawn again this frame.
inline void RedrawAll(Ptr<SubForm> form) {
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->DrawAllForms();
}

// The worker of the data-transfer screens: the task `thMode_` on the service.
void RunMigrationThread(Ptr<SubForm> form);
// Keeps the state the service reported for this device's data code, writing the system save
// only when it changed.
void StoreMigrationState(Ptr<SubForm> form);

}  // namespace marrowtide::form
