// The bodies of what the rest of the game calls of the battle fighters before
// it is built.

#include "game/model/battle/fighter_base.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void FighterBase::DrawChar(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                           int32_t) {
  NotBuilt("FighterBase::DrawChar");
}
void FighterBase::DrawEffect(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("FighterBase::DrawEffect");
}

}  // namespace marrowtide::game
