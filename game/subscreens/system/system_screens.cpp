// The rows of the system screens, each made in the file of its screen. None is built yet; the
// title already opens the new-game worker and the data-transfer state, whose factories are here.

#include "game/subscreens/system/system_screens.h"

namespace marrowtide::form {

// Restoring purchases is the shop's own business; the menus open nothing for it.
Ref<SubForm> CreateRestore(bool, Ptr<MyFormBase>) { return nullptr; }

void RegisterSystemScreens() {}

}  // namespace marrowtide::form
