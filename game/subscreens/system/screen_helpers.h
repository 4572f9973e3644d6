#pragma once

// What several system screens share and nobody else needs: the worker of the data transfer.

#include "game/form/sub_form.h"

namespace marrowtide::form {

// The worker of the data-transfer screens: the task `thMode_` on the service.
void RunMigrationThread(Ptr<SubForm> form);
// Keeps the state the service reported for this device's data code, writing the system save
// only when it changed.
void StoreMigrationState(Ptr<SubForm> form);

}  // namespace marrowtide::form
