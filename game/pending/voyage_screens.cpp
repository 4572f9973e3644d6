// The bodies of what the rest of the game calls of the voyage screens before they are built.

#include "game/subscreens/voyage/voyage_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreatePirateShipBattle(Ptr<game::NetBattle>) {
  NotBuilt("SubForm::CreatePirateShipBattle");
}

}  // namespace marrowtide::form
