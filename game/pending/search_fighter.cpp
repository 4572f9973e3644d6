// The bodies of what the rest of the game calls of the field fighters before it
// is built.

#include "game/model/battle/search_fighter.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void SearchFighter::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SearchFighter::Draw");
}

}  // namespace marrowtide::game
