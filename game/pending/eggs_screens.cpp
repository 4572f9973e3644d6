// The bodies of what the rest of the game calls of the egg screens before they are built.

#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateEggHatching(Ptr<Object>) { NotBuilt("SubForm::CreateEggHatching"); }
Ref<SubForm> CreateWharfShopEgg(Ptr<data::WharfArea>) { NotBuilt("SubForm::CreateWharfShopEgg"); }
Ref<SubForm> CreateMonsterLottery() { NotBuilt("SubForm::CreateMonsterLottery"); }
Ref<SubForm> CreateGetMonster(Ptr<game::Monster>) { NotBuilt("SubForm::CreateGetMonster"); }

}  // namespace marrowtide::form
