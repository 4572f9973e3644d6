// The bodies of what the rest of the game calls of the human crew members before they are built.

#include "game/model/actors/character.h"
#include "library/core/exception.h"

namespace marrowtide::game {

bool Character::IsCarpenter() { NotBuilt("Character::IsCarpenter"); }
void Character::SaveTake(Ptr<java::io::DataOutputStream>) { NotBuilt("Character::SaveTake"); }
Ptr<data::Skill> Character::GetSetSkill(int32_t) { NotBuilt("Character::GetSetSkill"); }
int32_t Character::GetModelID() { NotBuilt("Character::GetModelID"); }

}  // namespace marrowtide::game
