// The bodies of what the rest of the game calls of the side-view battle field before it is built.

#include "game/model/battle/field_base.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void FieldBase::RegistZSort(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("FieldBase::RegistZSort");
}

}  // namespace marrowtide::game
