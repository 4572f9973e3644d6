#include "game/model/actors/monster.h"

namespace marrowtide::game {

Monster::Monster() : Crew(TYPE_MONSTER), GetSkillListTmp_(2) {}

}  // namespace marrowtide::game
