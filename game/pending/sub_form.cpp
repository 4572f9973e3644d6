// The factories of two sub-screens that the features build: the reward pop-up of a reward
// script (with the voyage screens) and a treasure's rewards (with the port screens).

#include "game/form/sub_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> SubForm::CretateGetEvent(const Array<int32_t>&, bool, int32_t) {
  NotBuilt("SubForm::CretateGetEvent");
}
Ref<SubForm> SubForm::CreateTreasurePrize(Ptr<data::Treasure>, const Array<int32_t>&) {
  NotBuilt("SubForm::CreateTreasurePrize");
}

}  // namespace marrowtide::form
