/*
 * Builds a blank person of the human type whose three lists are empty objects, not null, ready for
 * use.
 */
#include "game/model/actors/character.h"

#include "library/core/java/util/vector.h"

namespace marrowtide::game {

Character::Character()
    : Crew(TYPE_HUMAN),
      skill_(New<java::util::Vector<int32_t>>()),
      learnSkill_(New<java::util::Vector<int32_t>>()),
      masterJob_(New<java::util::Vector<int32_t>>()),
      netBattleTeamName_(u"") {}

}  // namespace marrowtide::game
