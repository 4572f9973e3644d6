// The bodies of what the rest of the game calls of the system screens before they are built.

#include "game/subscreens/system/system_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateBuyedMedalReceive() { NotBuilt("SubForm::CreateBuyedMedalReceive"); }

}  // namespace marrowtide::form
