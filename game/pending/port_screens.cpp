// The bodies of what the rest of the game calls of the port screens before they are built.

#include "game/subscreens/port/port_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreatePrizonShop() { NotBuilt("SubForm::CreatePrizonShop"); }
Ref<SubForm> CreateQuestClearPrizon(Ref<java::util::Vector<game::Crew>>) {
  NotBuilt("SubForm::CreateQuestClearPrizon");
}
Ref<SubForm> CreatVisitCityPrizon() { NotBuilt("SubForm::CreatVisitCityPrizon"); }

}  // namespace marrowtide::form
