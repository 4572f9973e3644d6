// The bodies of what the rest of the game calls of the egg screens before they are built.

#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

Ref<SubForm> CreateMonsterLottery() { NotBuilt("SubForm::CreateMonsterLottery"); }
Ref<SubForm> CreatePictureBookDetail(Ref<java::util::Vector<data::EnemyModel>>, int32_t) {
  NotBuilt("SubForm::CreatePictureBookDetail");
}
Ref<SubForm> CreateFinalEvo(Ptr<java::util::Vector<Object>>) {
  NotBuilt("SubForm::CreateFinalEvo");
}

}  // namespace marrowtide::form
