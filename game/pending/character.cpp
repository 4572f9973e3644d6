// The person made from a model waits for the main screen's drawing: a new game started with it
// runs into that screen.

#include "game/model/actors/character.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Character::Character(Ptr<data::CharModel>, int32_t, bool) : Character() {
  NotBuilt("Character::Character");
}

}  // namespace marrowtide::game
