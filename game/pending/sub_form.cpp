// The factory of a sub-screen that a feature builds: a treasure's rewards (with the port
// screens).

#include "game/form/sub_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> SubForm::CreateTreasurePrize(Ptr<data::Treasure>, const Array<int32_t>&) {
  NotBuilt("SubForm::CreateTreasurePrize");
}

}  // namespace marrowtide::form
