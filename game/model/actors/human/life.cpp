/*
 * Constructs a walker in its bare state.
 */
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"

namespace marrowtide::game {

// Sets no crew member; _init does that through SetCrew.
Human::Human() : drawOfs_(2) {}

}  // namespace marrowtide::game
