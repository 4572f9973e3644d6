// The bodies of what the rest of the game calls of the port screens before they are built.

#include "game/subscreens/port/port_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateCityInfo(Ptr<data::City>) { NotBuilt("SubForm::CreateCityInfo"); }
Ref<SubForm> CreateWharfItem(Ptr<data::WharfArea>) { NotBuilt("SubForm::CreateWharfItem"); }
Ref<SubForm> CreatePrizonShop() { NotBuilt("SubForm::CreatePrizonShop"); }

}  // namespace marrowtide::form
